#include "host/data_object_replies.h"

#include <algorithm>
#include <optional>

#include "host/host_date_time.h"

namespace orvo::host {
namespace {

constexpr char16_t kFieldEnd = u'@';
// A text may hold the field separator of "Buffer"; the full-width at sign keeps its look.
constexpr char16_t kFieldEndStandIn = u'\uFF20';

std::u16string Decimal(std::int64_t value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

std::u16string Numbered(std::u16string_view prefix, std::size_t row) {
  std::u16string name(prefix);
  name += Decimal(static_cast<std::int64_t>(row));
  return name;
}

void Add(AttributeReply& reply, std::u16string name, std::u16string value) {
  reply.names.push_back(std::move(name));
  reply.values.push_back(std::move(value));
}

void AddCountAndTimeDiff(const ModuleData& data, AttributeReply& reply) {
  Add(reply, u"Count", Decimal(static_cast<std::int64_t>(data.entries.size())));
  if (data.timeDiff) Add(reply, u"TimeDiff", Decimal(*data.timeDiff));
}

std::optional<std::uint32_t> TextLanguageIndex(const ModuleData& data, std::u16string_view language) {
  const auto it = std::find(data.textLanguages.begin(), data.textLanguages.end(), language);
  if (it == data.textLanguages.end()) return std::nullopt;
  return static_cast<std::uint32_t>(it - data.textLanguages.begin());
}

EntryTexts TextsIn(const ModuleEntry& entry, std::optional<std::uint32_t> language) {
  if (!language) return {};
  for (const EntryTexts& texts : entry.texts) {
    if (texts.language == *language) return texts;
  }
  return {};
}

constexpr std::u16string_view kEntryPrefixes[] = {u"Time_", u"Date_", u"EventShort_", u"EventID_", u"EventLong_",
                                                  u"EventHex_"};

AttributeReply Diagnostic(const ModuleData& data, std::u16string_view language) {
  AttributeReply reply;
  const std::size_t size = 2 + std::size(kEntryPrefixes) * data.entries.size();
  reply.names.reserve(size);
  reply.values.reserve(size);
  AddCountAndTimeDiff(data, reply);
  const auto languageIndex = TextLanguageIndex(data, language);
  for (std::size_t row = 0; row < data.entries.size(); ++row) {
    const ModuleEntry& entry = data.entries[row];
    const EntryTexts texts = TextsIn(entry, languageIndex);
    Add(reply, Numbered(kEntryPrefixes[0], row), FormatHostTime(entry.timestamp, language));
    Add(reply, Numbered(kEntryPrefixes[1], row), FormatHostDate(entry.timestamp, language));
    Add(reply, Numbered(kEntryPrefixes[2], row), data.Text(texts.shortText));
    Add(reply, Numbered(kEntryPrefixes[3], row), entry.eventId);
    Add(reply, Numbered(kEntryPrefixes[4], row), data.Text(texts.longText));
    Add(reply, Numbered(kEntryPrefixes[5], row), entry.hex);
  }
  return reply;
}

void AppendField(std::u16string& buffer, std::u16string_view field) {
  const std::size_t start = buffer.size();
  buffer += field;
  std::replace(buffer.begin() + static_cast<std::ptrdiff_t>(start), buffer.end(), kFieldEnd, kFieldEndStandIn);
  buffer += kFieldEnd;
}

AttributeReply DiagnosticEx(const ModuleData& data, std::u16string_view language) {
  AttributeReply reply;
  AddCountAndTimeDiff(data, reply);
  const auto languageIndex = TextLanguageIndex(data, language);
  std::u16string buffer;
  std::size_t length = 0;
  for (const ModuleEntry& entry : data.entries) {
    const EntryTexts texts = TextsIn(entry, languageIndex);
    length += 30 + data.Text(texts.shortText).size() + data.Text(texts.longText).size() + entry.eventId.size() +
              entry.hex.size();
  }
  buffer.reserve(length);
  for (const ModuleEntry& entry : data.entries) {
    const EntryTexts texts = TextsIn(entry, languageIndex);
    AppendField(buffer, FormatHostTime(entry.timestamp, language));
    AppendField(buffer, FormatHostDate(entry.timestamp, language));
    AppendField(buffer, data.Text(texts.shortText));
    AppendField(buffer, data.Text(texts.longText));
    AppendField(buffer, entry.eventId);
    AppendField(buffer, entry.hex);
  }
  Add(reply, u"Buffer", std::move(buffer));
  return reply;
}

AttributeReply DiagnosticLanguage(const ModuleData& data) {
  AttributeReply reply;
  Add(reply, u"Count", Decimal(static_cast<std::int64_t>(data.languages.size())));
  for (std::size_t i = 0; i < data.languages.size(); ++i) Add(reply, Numbered(u"Language", i), data.languages[i]);
  if (data.fallbackLanguage) Add(reply, u"Language_", *data.fallbackLanguage);
  return reply;
}

AttributeReply Personality(const ModuleData& data) {
  const ModulePersonality& p = data.personality;
  AttributeReply reply;
  Add(reply, u"Name", p.name);
  Add(reply, u"ProductCode", p.productCode);
  Add(reply, u"SWRelease", p.swRelease);
  Add(reply, u"Rack", p.rack);
  Add(reply, u"Slot", p.slot);
  return reply;
}

AttributeReply FromRaw(const RawReply& raw) { return AttributeReply{raw.names, raw.values, raw.error}; }

}  // namespace

AttributeReply BuildDataObjectReply(const ModuleData& data, std::u16string_view dataObject,
                                    std::u16string_view language) {
  if (const auto raw = data.rawObjects.find(std::u16string(dataObject)); raw != data.rawObjects.end()) {
    const auto byLanguage = raw->second.byLanguage.find(std::u16string(language));
    return FromRaw(byLanguage != raw->second.byLanguage.end() ? byLanguage->second : raw->second.reply);
  }
  if (dataObject == kDiagnosticObject) return Diagnostic(data, language);
  if (dataObject == kDiagnosticExObject) return DiagnosticEx(data, language);
  if (dataObject == kDiagnosticLanguageObject) return DiagnosticLanguage(data);
  if (dataObject == kPersonalityObject) return Personality(data);
  AttributeReply unknown;
  unknown.error = 1;
  return unknown;
}

std::vector<std::u16string> OfferedDataObjects(const ModuleData& data) {
  if (data.offered) return *data.offered;
  return {std::u16string(kDiagnosticObject), std::u16string(kDiagnosticExObject),
          std::u16string(kDiagnosticLanguageObject), std::u16string(kPersonalityObject)};
}

std::vector<std::u16string> AttributeNamesOf(const ModuleData& data, std::u16string_view dataObject) {
  const std::u16string name(dataObject);
  if (const auto given = data.attributeNames.find(name); given != data.attributeNames.end()) return given->second;
  if (const auto raw = data.rawObjects.find(name); raw != data.rawObjects.end()) return raw->second.reply.names;
  if (dataObject == kDiagnosticObject) {
    // The names do not depend on the language, only on the entries.
    std::vector<std::u16string> names;
    names.reserve(2 + std::size(kEntryPrefixes) * data.entries.size());
    names.emplace_back(u"Count");
    if (data.timeDiff) names.emplace_back(u"TimeDiff");
    for (std::size_t row = 0; row < data.entries.size(); ++row) {
      for (std::u16string_view prefix : kEntryPrefixes) names.push_back(Numbered(prefix, row));
    }
    return names;
  }
  if (dataObject == kDiagnosticExObject) {
    std::vector<std::u16string> names{u"Count"};
    if (data.timeDiff) names.emplace_back(u"TimeDiff");
    names.emplace_back(u"Buffer");
    return names;
  }
  return BuildDataObjectReply(data, dataObject, u"").names;
}

}  // namespace orvo::host
