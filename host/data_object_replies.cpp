/*
 * Builds the attribute names and values that answer a request for a data object out of the module
 * data. The builders are templates over the text type, so one body of code serves replies of
 * strings and of the platform's texts. BuildReply takes a raw object first and otherwise picks a
 * builder by the object's name. NamesOf gives the names alone and must list them in the order in
 * which the builders add them, because a "Diagnostic" reply can take its names by position from
 * such a list.
 */
#include "host/data_object_replies.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "host/host_date_time.h"
#include "interfaces/data_objects.h"

namespace orvo::host {
namespace {

constexpr char16_t kFieldEnd = u'@';
// A text may hold the field separator of "Buffer"; the full-width at sign keeps its look.
constexpr char16_t kFieldEndStandIn = u'\uFF20';

// std::to_string gives only ASCII digits and a minus sign, so widening char by char is enough:
// -120 becomes the four units of "-120".
std::u16string Decimal(std::int64_t value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

std::u16string Numbered(std::u16string_view prefix, std::size_t row) {
  std::u16string name(prefix);
  name += Decimal(static_cast<std::int64_t>(row));
  return name;
}

// A numbered name made in place, so that a reply of the platform's texts allocates only its text.
class CNumberedName {
 public:
  CNumberedName(std::u16string_view prefix, std::size_t row) {
    // The digits from the last, by hand: a formatted print of each of 600,000 names cost more
    // than making its text.
    char16_t digits[24];
    // Row 407 leaves 7, 0, 4 in `digits`, which is copied backwards behind the prefix. The loop
    // tests at its end so that row 0 still gives the digit 0.
    std::size_t count = 0;
    do {
      digits[count++] = static_cast<char16_t>(u'0' + row % 10);
      row /= 10;
    } while (row != 0);
    // A name that does not fit goes into a string of its own. Being longer than kCapacity it
    // cannot be empty, which is how View tells the two cases apart.
    if (prefix.size() + count > kCapacity) {
      spilled = std::u16string(prefix);
      spilled.append(std::reverse_iterator(digits + count), std::reverse_iterator(digits));
      return;
    }
    std::copy(prefix.begin(), prefix.end(), units);
    std::reverse_copy(digits, digits + count, units + prefix.size());
    length = prefix.size() + count;
  }
  // The view points into this object, so it must be used before the object goes; the callers turn
  // it into a text within the same expression.
  std::u16string_view View() const { return spilled.empty() ? std::u16string_view(units, length) : spilled; }

 private:
  static constexpr std::size_t kCapacity = 48;
  char16_t units[kCapacity];
  std::size_t length = 0;
  std::u16string spilled;
};

// The module data's texts as a reply of the given text type takes them: copies for a reply of
// strings; for a reply of the platform's texts each distinct text made once, when first asked for.
template <typename Text>
class CTexts {
 public:
  // Keeps a reference, so the module data must outlive this object.
  explicit CTexts(const ModuleData& data) : data(data) {}
  Text Get(TextId id) { return Text(data.Text(id)); }

 private:
  const ModuleData& data;
};

template <>
class CTexts<platform::BStr> {
 public:
  // One slot for each text of the data, indexed by its id; all start out null.
  explicit CTexts(const ModuleData& data) : data(data), made(data.texts.size()) {}
  platform::BStr Get(TextId id) {
    // An id past the table has no slot to be kept in, so its text is made anew at each request.
    if (id >= made.size()) return Made(id);
    if (made[id].IsNull()) made[id] = Made(id);
    return made[id];
  }

 private:
  // Widened into one buffer used again, so that only the platform's text is allocated.
  platform::BStr Made(TextId id) {
    data.texts.TextInto(id, widened);
    return platform::BStr(std::u16string_view(widened));
  }

  const ModuleData& data;
  // Null until made: a made text, even an empty one, is never null.
  std::vector<platform::BStr> made;
  std::u16string widened;
};

// The built replies get their attributes through here, which keeps names and values equally long
// and a name at the same index as its value.
template <typename Text>
void Add(BasicAttributeReply<Text>& reply, Text name, Text value) {
  reply.names.push_back(std::move(name));
  reply.values.push_back(std::move(value));
}

template <typename Text>
void AddCountAndTimeDiff(const ModuleData& data, BasicAttributeReply<Text>& reply) {
  Add(reply, Text(attributes::kCount), Text(Decimal(static_cast<std::int64_t>(data.entries.size()))));
  if (data.timeDiff) Add(reply, Text(attributes::kTimeDiff), Text(Decimal(*data.timeDiff)));
}

// The order is part of the reply: DiagnosticNames runs through it for each row, and Diagnostic
// picks a prefix by its index here (0 time, 1 date, 2 short text, 3 event ID, 4 long text, 5 hex).
// A change here must be made in both.
constexpr std::u16string_view kEntryPrefixes[] = {attributes::kTimePrefix,      attributes::kDatePrefix,
                                                  attributes::kEventShortPrefix, attributes::kEventIdPrefix,
                                                  attributes::kEventLongPrefix,  attributes::kEventHexPrefix};

// The names of a built "Diagnostic" reply, in its order: Count, TimeDiff when the data has one,
// then each entry's six.
template <typename Text>
std::vector<Text> DiagnosticNames(const ModuleData& data) {
  std::vector<Text> names;
  names.reserve(2 + std::size(kEntryPrefixes) * data.entries.size());
  names.emplace_back(attributes::kCount);
  if (data.timeDiff) names.emplace_back(attributes::kTimeDiff);
  for (std::size_t row = 0; row < data.entries.size(); ++row) {
    for (std::u16string_view prefix : kEntryPrefixes) names.emplace_back(CNumberedName(prefix, row).View());
  }
  return names;
}

// `listed` are the reply's own names when the data gives no list of its own for the object and
// the list has as many names as the reply: the built names depend only on the number of entries
// and on whether there is a TimeDiff, and their count (one or two, and six an entry) tells both.
template <typename Text>
std::span<const Text> OwnNames(const ModuleData& data, std::u16string_view dataObject, std::span<const Text> listed,
                               std::size_t count) {
  // An empty result means that the names have to be made. A count of 602 can only be 100 entries
  // with a TimeDiff, and 601 only 100 entries without one. A list given in the module data may
  // have the right length and still hold other names, hence the lookup.
  if (listed.size() != count || data.attributeNames.count(std::u16string(dataObject)) != 0) return {};
  return listed;
}

template <typename Text>
BasicAttributeReply<Text> Diagnostic(const ModuleData& data, std::u16string_view language,
                                     std::span<const Text> listedNames) {
  BasicAttributeReply<Text> reply;
  // Must be the exact number of attributes added below, not just an estimate, because OwnNames
  // compares the list's length with it.
  const std::size_t size = (data.timeDiff ? 2 : 1) + std::size(kEntryPrefixes) * data.entries.size();
  reply.names.reserve(size);
  reply.values.reserve(size);
  AddCountAndTimeDiff(data, reply);
  // Without an index for the language the short and long texts come out empty, while time and date
  // are still formatted by the language's name.
  const auto languageIndex = TextLanguageIndex(data, language);
  CTexts<Text> shared(data);
  const std::span<const Text> listed = OwnNames(data, data_objects::kDiagnostic, listedNames, size);
  const std::size_t first = reply.names.size();
  // Count and, if present, TimeDiff were added with names made on the spot; the listed ones
  // replace them so that these names are shared too.
  if (!listed.empty()) std::copy(listed.begin(), listed.begin() + static_cast<std::ptrdiff_t>(first), reply.names.begin());
  const auto name = [&](std::size_t prefix, std::size_t row) {
    // Finds a name by position. With a TimeDiff `first` is 2, so the short text (prefix 2) of row
    // 3 is at 2 + 3 * 6 + 2 = 22.
    if (!listed.empty()) return listed[first + row * std::size(kEntryPrefixes) + prefix];
    return Text(CNumberedName(kEntryPrefixes[prefix], row).View());
  };
  for (std::size_t row = 0; row < data.entries.size(); ++row) {
    const ModuleEntry& entry = data.entries[row];
    const EntryTexts texts = TextsIn(entry, languageIndex);
    Add(reply, name(0, row), Text(FormatHostTime(entry.timestamp, language)));
    Add(reply, name(1, row), Text(FormatHostDate(entry.timestamp, language)));
    Add(reply, name(2, row), shared.Get(texts.shortText));
    Add(reply, name(3, row), Text(entry.eventId));
    Add(reply, name(4, row), shared.Get(texts.longText));
    Add(reply, name(5, row), Text(entry.hex));
  }
  return reply;
}

// Appends one field and its separator. The replacement starts at the new field, leaving the
// separators already written alone, and runs before the new separator is added, which it would
// otherwise replace as well. A field "a@b" thus still counts as one field for a reader that splits
// at the separator.
void AppendField(std::u16string& buffer, std::u16string_view field) {
  const std::size_t start = buffer.size();
  buffer += field;
  std::replace(buffer.begin() + static_cast<std::ptrdiff_t>(start), buffer.end(), kFieldEnd, kFieldEndStandIn);
  buffer += kFieldEnd;
}

// Puts all entries into one text. A first pass adds up the lengths so that the buffer can be
// reserved in one go; the sum affects only the allocation, as the buffer grows if it falls short.
template <typename Text>
BasicAttributeReply<Text> DiagnosticEx(const ModuleData& data, std::u16string_view language) {
  BasicAttributeReply<Text> reply;
  AddCountAndTimeDiff(data, reply);
  const auto languageIndex = TextLanguageIndex(data, language);
  std::u16string buffer;
  std::size_t length = 0;
  for (const ModuleEntry& entry : data.entries) {
    const EntryTexts texts = TextsIn(entry, languageIndex);
    length += 30 + data.texts.UnitsAtMost(texts.shortText) + data.texts.UnitsAtMost(texts.longText) +
              entry.eventId.size() + entry.hex.size();
  }
  buffer.reserve(length);
  for (const ModuleEntry& entry : data.entries) {
    const EntryTexts texts = TextsIn(entry, languageIndex);
    AppendField(buffer, FormatHostTime(entry.timestamp, language));
    AppendField(buffer, FormatHostDate(entry.timestamp, language));
    AppendField(buffer, data.Text(texts.shortText));
    // The long text comes before the event ID here, unlike in a "Diagnostic" reply, where the
    // event ID stands between the two texts.
    AppendField(buffer, data.Text(texts.longText));
    AppendField(buffer, entry.eventId);
    AppendField(buffer, entry.hex);
  }
  Add(reply, Text(attributes::kBuffer), Text(std::move(buffer)));
  return reply;
}

// Count is the number of languages here, not of entries, and the languages are numbered from 0:
// two of them give Count 2 and the numbers 0 and 1. The fallback language is left out when the
// data has none.
template <typename Text>
BasicAttributeReply<Text> DiagnosticLanguage(const ModuleData& data) {
  BasicAttributeReply<Text> reply;
  Add(reply, Text(attributes::kCount), Text(Decimal(static_cast<std::int64_t>(data.languages.size()))));
  for (std::size_t i = 0; i < data.languages.size(); ++i)
    Add(reply, Text(Numbered(attributes::kLanguage, i)), Text(data.languages[i]));
  if (data.fallbackLanguage) Add(reply, Text(attributes::kFallbackLanguage), Text(*data.fallbackLanguage));
  return reply;
}

// The same five attributes are given whatever the data holds; a field without text is still
// listed.
template <typename Text>
BasicAttributeReply<Text> Personality(const ModuleData& data) {
  const ModulePersonality& p = data.personality;
  BasicAttributeReply<Text> reply;
  Add(reply, Text(attributes::kName), Text(p.name));
  Add(reply, Text(attributes::kProductCode), Text(p.productCode));
  Add(reply, Text(attributes::kSWRelease), Text(p.swRelease));
  Add(reply, Text(attributes::kRack), Text(p.rack));
  Add(reply, Text(attributes::kSlot), Text(p.slot));
  return reply;
}

template <typename Text>
std::vector<Text> TextsOf(const std::vector<std::u16string>& texts) {
  return std::vector<Text>(texts.begin(), texts.end());
}

// Names, values and error are taken over as the module data gives them, with no matching of the
// two lists' lengths.
template <typename Text>
BasicAttributeReply<Text> FromRaw(const RawReply& raw) {
  return BasicAttributeReply<Text>{TextsOf<Text>(raw.names), TextsOf<Text>(raw.values), raw.error};
}

// Only the "Diagnostic" builder uses `listedNames`; for the other objects the list is ignored.
template <typename Text>
BasicAttributeReply<Text> BuildReply(const ModuleData& data, std::u16string_view dataObject,
                                     std::u16string_view language, std::span<const Text> listedNames = {}) {
  if (const auto raw = data.rawObjects.find(std::u16string(dataObject)); raw != data.rawObjects.end()) {
    // A raw object may hold a reply for the language asked for; if not, its general reply answers.
    const auto byLanguage = raw->second.byLanguage.find(std::u16string(language));
    return FromRaw<Text>(byLanguage != raw->second.byLanguage.end() ? byLanguage->second : raw->second.reply);
  }
  if (dataObject == data_objects::kDiagnostic) return Diagnostic<Text>(data, language, listedNames);
  if (dataObject == data_objects::kDiagnosticEx) return DiagnosticEx<Text>(data, language);
  if (dataObject == data_objects::kDiagnosticLanguage) return DiagnosticLanguage<Text>(data);
  if (dataObject == data_objects::kPersonality) return Personality<Text>(data);
  // An unknown object is answered with the error alone, without names or values.
  BasicAttributeReply<Text> unknown;
  unknown.error = 1;
  return unknown;
}

// A list given in the module data wins even over a raw object, but it changes only this list:
// BuildReply still answers with its own names.
template <typename Text>
std::vector<Text> NamesOf(const ModuleData& data, std::u16string_view dataObject) {
  const std::u16string name(dataObject);
  if (const auto given = data.attributeNames.find(name); given != data.attributeNames.end())
    return TextsOf<Text>(given->second);
  if (const auto raw = data.rawObjects.find(name); raw != data.rawObjects.end()) return TextsOf<Text>(raw->second.reply.names);
  // The names do not depend on the language, only on the entries.
  if (dataObject == data_objects::kDiagnostic) return DiagnosticNames<Text>(data);
  // Written out by hand, so that the whole buffer text is not built just to learn two or three
  // names. It has to follow what DiagnosticEx adds.
  if (dataObject == data_objects::kDiagnosticEx) {
    std::vector<Text> names{Text(attributes::kCount)};
    if (data.timeDiff) names.emplace_back(attributes::kTimeDiff);
    names.emplace_back(attributes::kBuffer);
    return names;
  }
  // The built objects left here are small and take no language, so building the reply for its
  // names costs little. An unknown object gives an empty list.
  return BuildReply<Text>(data, dataObject, u"").names;
}

}  // namespace

// The comparison is exact, case included, and the index counts from 0.
std::optional<std::uint32_t> TextLanguageIndex(const ModuleData& data, std::u16string_view language) {
  const auto it = std::find(data.textLanguages.begin(), data.textLanguages.end(), language);
  if (it == data.textLanguages.end()) return std::nullopt;
  return static_cast<std::uint32_t>(it - data.textLanguages.begin());
}

// The first texts with the language's index win; an entry that has none in that language gets the
// same empty result as a missing index.
EntryTexts TextsIn(const ModuleEntry& entry, std::optional<std::uint32_t> language) {
  if (!language) return {};
  for (const EntryTexts& texts : entry.texts) {
    if (texts.language == *language) return texts;
  }
  return {};
}

AttributeReply BuildDataObjectReply(const ModuleData& data, std::u16string_view dataObject,
                                    std::u16string_view language) {
  return BuildReply<std::u16string>(data, dataObject, language);
}

// Pass the list of this same object: for "Diagnostic" only its length is checked, not the names
// themselves.
SharedAttributeReply BuildSharedDataObjectReply(const ModuleData& data, std::u16string_view dataObject,
                                                std::u16string_view language,
                                                std::span<const platform::BStr> listedNames) {
  return BuildReply<platform::BStr>(data, dataObject, language, listedNames);
}

// A list set in the module data is returned as it stands, even if it is empty; the four built
// objects are offered only when none is set.
std::vector<std::u16string> OfferedDataObjects(const ModuleData& data) {
  if (data.offered) return *data.offered;
  return {std::u16string(data_objects::kDiagnostic), std::u16string(data_objects::kDiagnosticEx),
          std::u16string(data_objects::kDiagnosticLanguage), std::u16string(data_objects::kPersonality)};
}

std::vector<std::u16string> AttributeNamesOf(const ModuleData& data, std::u16string_view dataObject) {
  return NamesOf<std::u16string>(data, dataObject);
}

std::vector<platform::BStr> SharedAttributeNamesOf(const ModuleData& data, std::u16string_view dataObject) {
  return NamesOf<platform::BStr>(data, dataObject);
}

}  // namespace orvo::host
