#include "host/module_data_generator.h"

#include <chrono>
#include <cstdio>
#include <span>
#include <string_view>
#include <vector>

#include "host/event_vocabulary.h"
#include "host/module_data_scenario.h"
#include "host/seeded_random.h"

namespace orvo::host {
namespace {

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void AppendHex(std::string& out, std::uint64_t value, int digits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 0xF];
}

// The "texts" member of an entry never changes for a kind of event, so it is written once.
std::string TextsMember(const EventKind& kind) {
  std::string out = "\"texts\": {";
  for (std::size_t i = 0; i < kVocabularyLanguages.size(); ++i) {
    if (i > 0) out += ", ";
    AppendJsonString(out, kVocabularyLanguages[i]);
    out += ": {\"short\": ";
    AppendJsonString(out, kind.wording[i].shortText);
    out += ", \"long\": ";
    AppendJsonString(out, kind.wording[i].longText);
    out += '}';
  }
  out += '}';
  return out;
}

void AppendTimestamp(std::string& out, std::int64_t milliseconds) {
  using namespace std::chrono;
  const sys_time<std::chrono::milliseconds> moment{std::chrono::milliseconds(milliseconds)};
  const sys_days day = floor<days>(moment);
  const year_month_day date{day};
  const hh_mm_ss clock{moment - day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()));
  out += text;
}

// Events come in bursts (one fault sets off several entries within seconds) and otherwise
// minutes to hours apart.
std::int64_t NextGap(CSeededRandom& random) {
  if (random.Below(10) < 3) return 1 + static_cast<std::int64_t>(random.Below(5000));
  return 60'000 + static_cast<std::int64_t>(random.Below(4 * 3'600'000));
}

// An entry of `kind`, outgoing (its incoming bit cleared) unless `incoming`; the record's
// additional info is drawn from `random`.
void AppendEntry(std::string& out, const EventKind& kind, const std::string& texts, std::int64_t moment,
                 bool incoming, CSeededRandom& random) {
  std::uint32_t id = kind.id;
  const int stateShift = (kind.digits - 2) * 4;
  if (!incoming) id &= ~(1u << stateShift);
  std::string eventId;
  AppendHex(eventId, id, kind.digits);
  out += "    {\"timestamp\": \"";
  AppendTimestamp(out, moment);
  out += "\", \"eventId\": \"" + eventId + "\", \"hex\": \"" + eventId;
  AppendHex(out, kind.priorityClass, 2);
  AppendHex(out, kind.organizationBlock, 2);
  AppendHex(out, kind.datIdSecond, 2);
  AppendHex(out, kind.datIdFirst, 2);
  AppendHex(out, random.Below(4) == 0 ? random.Below(0x10000) : 0, 4);
  AppendHex(out, random.Below(0x10000), 4);
  AppendHex(out, random.Below(3) == 0 ? random.Below(0x10000) : 0, 4);
  out += "\", ";
  out += texts;
  out += '}';
}

// Everything before the first entry.
void AppendHeader(std::string& out, std::size_t count, std::uint32_t seed, GeneratedBehaviour behaviour) {
  out += "{\n  \"description\": \"Generated diagnostic buffer of " + std::to_string(count) + " entries, seed " +
         std::to_string(seed) + (behaviour == GeneratedBehaviour::Realistic ? ", realistic behaviour" : "") + "\",\n";
  out +=
      "  \"personality\": {\"Name\": \"Orvo CX-260\", \"ProductCode\": \"OCX-2060-2AB\", \"SWRelease\": \"V3.2.0\", "
      "\"Rack\": 0, \"Slot\": 2},\n";
  out += "  \"languages\": [";
  for (std::size_t i = 0; i < kVocabularyLanguages.size(); ++i) {
    if (i > 0) out += ", ";
    AppendJsonString(out, kVocabularyLanguages[i]);
  }
  out += "],\n  \"fallbackLanguage\": \"ENGLISH\",\n  \"timeDiff\": 2,\n  \"entries\": [\n";
}

}  // namespace

std::string GenerateModuleData(std::size_t count, std::uint32_t seed, GeneratedBehaviour behaviour) {
  const std::span<const EventKind> vocabulary = EventVocabulary();
  std::vector<std::string> texts;
  texts.reserve(vocabulary.size());
  for (const EventKind& kind : vocabulary) texts.push_back(TextsMember(kind));

  CSeededRandom random(seed);
  std::string out;
  out.reserve(1024 + count * (texts.front().size() + 128));
  AppendHeader(out, count, seed, behaviour);

  using namespace std::chrono;
  std::int64_t moment = duration_cast<milliseconds>(sys_days{year(2009) / January / 1}.time_since_epoch()).count() +
                        static_cast<std::int64_t>(random.Below(30ull * 86'400'000));
  if (behaviour == GeneratedBehaviour::Realistic) {
    const std::vector<PlannedEntry> plan = PlanRealisticBuffer(count, moment, vocabulary, random);
    for (std::size_t i = 0; i < plan.size(); ++i) {
      AppendEntry(out, vocabulary[plan[i].kind], texts[plan[i].kind], plan[i].moment, plan[i].incoming, random);
      out += i + 1 < plan.size() ? ",\n" : "\n";
    }
  } else {
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t kind = random.Below(vocabulary.size());
      const bool incoming = !(vocabulary[kind].comesAndGoes && random.Below(2) == 0);
      AppendEntry(out, vocabulary[kind], texts[kind], moment, incoming, random);
      out += i + 1 < count ? ",\n" : "\n";
      moment += NextGap(random);
    }
  }
  out += "  ]\n}\n";
  return out;
}

}  // namespace orvo::host
