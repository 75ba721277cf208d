#include "host/module_data_generator.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/event_vocabulary.h"
#include "host/json_string.h"
#include "host/module_data_scenario.h"
#include "host/seeded_random.h"

namespace orvo::host {
namespace {

// Writes exactly `digits` digits, highest first, with leading zeros: 0x1A at 4 digits gives 001A.
// Higher bits that do not fit are left out.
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

// A JSON string without its closing quote, for a text that an entry's own words continue.
std::string OpenJsonString(std::string_view text) {
  std::string out;
  AppendJsonString(out, text);
  out.pop_back();
  return out;
}

// A JSON string without its opening quote: the end of a string OpenJsonString began. Text
// escapes character by character, so the two halves make the string of the whole text.
void AppendJsonStringEnd(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  AppendJsonString(out, text);
  out.erase(start, 1);
}

// An entry's "texts" member in every language up to the end of each text, which the entry's own
// words give: written once per kind of event, as the rest is the same for every entry.
struct OpenWording {
  // ", " before all but the first, the language, and the short text up to its end.
  std::array<std::string, kVocabularyLanguages.size()> shortTexts;
  // The long text up to its end.
  std::array<std::string, kVocabularyLanguages.size()> longTexts;

  explicit OpenWording(const EventKind& kind) {
    for (std::size_t i = 0; i < kVocabularyLanguages.size(); ++i) {
      if (i > 0) shortTexts[i] = ", ";
      AppendJsonString(shortTexts[i], kVocabularyLanguages[i]);
      shortTexts[i] += ": {\"short\": " + OpenJsonString(kind.wording[i].shortText);
      longTexts[i] = ", \"long\": " + OpenJsonString(kind.wording[i].longText);
    }
  }
};

// An entry's own texts: the kind's wording with where the entry happened (slot and channel) in its
// short text and that with the measured value in its long one, and, for distinct texts, the entry's
// place, which no other entry shares. The values come from a generator of their own so that the
// entries' events, moments and records stay those of repeated texts.
std::string OwnTextsMember(const OpenWording& wording, std::size_t place, GeneratedTexts variety,
                           CSeededRandom& values) {
  const std::uint64_t slot = 1 + values.Below(12);
  const std::uint64_t channel = values.Below(16);
  const std::uint64_t tenths = values.Below(100000);
  char where[32];
  std::snprintf(where, sizeof where, " (%llu.%llu)", static_cast<unsigned long long>(slot),
                static_cast<unsigned long long>(channel));
  char measured[64];
  std::snprintf(measured, sizeof measured, " (%llu.%llu: %llu.%llu)", static_cast<unsigned long long>(slot),
                static_cast<unsigned long long>(channel), static_cast<unsigned long long>(tenths / 10),
                static_cast<unsigned long long>(tenths % 10));
  std::string shortOwn = where;
  std::string longOwn = measured;
  if (variety == GeneratedTexts::Distinct) {
    const std::string mark = " #" + std::to_string(place + 1);
    shortOwn += mark;
    longOwn += mark;
  }
  std::string shortEnd;
  AppendJsonStringEnd(shortEnd, shortOwn);
  std::string longEnd;
  AppendJsonStringEnd(longEnd, longOwn);
  std::string out = "\"texts\": {";
  for (std::size_t i = 0; i < kVocabularyLanguages.size(); ++i) {
    out += wording.shortTexts[i];
    out += shortEnd;
    out += wording.longTexts[i];
    out += longEnd;
    out += '}';
  }
  out += '}';
  return out;
}

void AppendTimestamp(std::string& out, std::int64_t milliseconds) {
  using namespace std::chrono;
  const sys_time<std::chrono::milliseconds> moment{std::chrono::milliseconds(milliseconds)};
  // Rounding down to the day leaves a remainder from 0 to just under 24 hours, which hh_mm_ss then
  // splits.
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

std::string GenerateModuleData(std::size_t count, std::uint32_t seed, GeneratedBehaviour behaviour,
                               GeneratedTexts variety) {
  const std::span<const EventKind> vocabulary = EventVocabulary();
  std::vector<std::string> texts;
  texts.reserve(vocabulary.size());
  for (const EventKind& kind : vocabulary) texts.push_back(TextsMember(kind));
  std::vector<OpenWording> wordings;
  if (variety != GeneratedTexts::Repeated)
    for (const EventKind& kind : vocabulary) wordings.emplace_back(kind);

  CSeededRandom random(seed);
  CSeededRandom values(~seed);
  // An entry's texts: its event's, or its own when the texts are to vary.
  const auto textsOf = [&](std::size_t kind, std::size_t place) {
    return variety == GeneratedTexts::Repeated ? texts[kind] : OwnTextsMember(wordings[kind], place, variety, values);
  };
  std::string out;
  out.reserve(1024 + count * (texts.front().size() + (variety == GeneratedTexts::Repeated ? 128 : 640)));
  AppendHeader(out, count, seed, behaviour);

  using namespace std::chrono;
  std::int64_t moment = duration_cast<milliseconds>(sys_days{year(2009) / January / 1}.time_since_epoch()).count() +
                        static_cast<std::int64_t>(random.Below(30ull * 86'400'000));
  if (behaviour == GeneratedBehaviour::Realistic) {
    const std::vector<PlannedEntry> plan = PlanRealisticBuffer(count, moment, vocabulary, random);
    for (std::size_t i = 0; i < plan.size(); ++i) {
      AppendEntry(out, vocabulary[plan[i].kind], textsOf(plan[i].kind, i), plan[i].moment, plan[i].incoming, random);
      out += i + 1 < plan.size() ? ",\n" : "\n";
    }
  } else {
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t kind = random.Below(vocabulary.size());
      const bool incoming = !(vocabulary[kind].comesAndGoes && random.Below(2) == 0);
      AppendEntry(out, vocabulary[kind], textsOf(kind, i), moment, incoming, random);
      out += i + 1 < count ? ",\n" : "\n";
      moment += NextGap(random);
    }
  }
  out += "  ]\n}\n";
  return out;
}

}  // namespace orvo::host
