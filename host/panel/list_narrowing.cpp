/*
 * Builds a smaller copy of the module data that holds only the entries passing a filter. Each
 * entry is laid out as a row, tested, and copied if it passes; its text IDs are then renumbered
 * for the new text table. The indices into the whole buffer are gathered in step with the entries,
 * so that a served entry can be traced back.
 */
#include "host/panel/list_narrowing.h"

#include "host/data_object_replies.h"
#include "host/events/event_row.h"
#include "host/host_date_time.h"
#include "interfaces/hex_notation.h"
#include "platform/text/case.h"

namespace orvo::panel {
namespace {

// Marks a text not yet taken over; no table grows large enough to use this value as an ID.
constexpr host::TextId kNotTaken = ~host::TextId{0};

// The module data without entries and with the empty text only, for the passing ones to join.
host::ModuleData EmptyLike(const host::ModuleData& whole) {
  host::ModuleData data;
  data.personality = whole.personality;
  data.languages = whole.languages;
  data.fallbackLanguage = whole.fallbackLanguage;
  data.timeDiff = whole.timeDiff;
  data.textLanguages = whole.textLanguages;
  data.rawObjects = whole.rawObjects;
  data.offered = whole.offered;
  data.attributeNames = whole.attributeNames;
  return data;
}

// Takes the texts of the entries over into one table of their own, each distinct text once.
class CTextTable {
 public:
  CTextTable(const host::ModuleData& whole, host::ModuleData& narrowed)
      : whole(whole), narrowed(narrowed), taken(whole.texts.size(), kNotTaken) {
    // The empty text keeps its ID, so that comparisons with kEmptyText hold for the narrowed data
    // too.
    taken[host::kEmptyText] = host::kEmptyText;
  }
  // `id` must be an ID of the whole table. With only the empty text in the new table, at 0,
  // Take(57) stores the text at 1 and returns 1; a second Take(57) returns 1 without another copy.
  host::TextId Take(host::TextId id) {
    if (taken[id] == kNotTaken) {
      taken[id] = static_cast<host::TextId>(narrowed.texts.size());
      narrowed.texts.push_back(whole.Text(id));
    }
    return taken[id];
  }

 private:
  const host::ModuleData& whole;
  host::ModuleData& narrowed;
  std::vector<host::TextId> taken;
};

}  // namespace

NarrowedBuffer NarrowBuffer(const host::ModuleData& whole, const events::EventFilter& filter,
                            std::u16string_view language) {
  auto data = std::make_shared<host::ModuleData>(EmptyLike(whole));
  NarrowedBuffer result;
  result.wholeCount = whole.entries.size();
  const events::CEventRowTest test(filter, events::DateTextFormOf(language));
  const std::optional<std::uint32_t> languageIndex = host::TextLanguageIndex(whole, language);
  // Refers to the module data itself, which stays where it is when the pointer to it is moved at
  // the end.
  CTextTable texts(whole, *data);
  // One row, its strings' room kept from entry to entry.
  events::EventRow row;
  for (std::size_t index = 0; index < whole.entries.size(); ++index) {
    const host::ModuleEntry& entry = whole.entries[index];
    row.eventId = entry.eventId;
    row.state = events::ReadEventState(entry.hex);
    // Texts, and below them the time and date, are made only when the test reads them; otherwise
    // those fields stay empty for every row.
    if (test.ReadsTexts()) {
      const host::EntryTexts shown = host::TextsIn(entry, languageIndex);
      row.labelledId.assign(kHexNotationPrefix);
      platform::AppendUpperCase(row.labelledId, entry.eventId);
      row.shortText = whole.Text(shown.shortText);
      row.longText = whole.Text(shown.longText);
      // An event without a short text is tested by its labelled ID instead.
      row.event = row.shortText.empty() ? row.labelledId : row.shortText;
    }
    if (test.ReadsMoment()) {
      row.time = host::FormatHostTime(entry.timestamp, language);
      row.date = host::FormatHostDate(entry.timestamp, language);
    }
    const events::FilterVerdict verdict = test.Test(row);
    // Counted here, then left out by the next line like any other entry that does not pass.
    if (verdict == events::FilterVerdict::UnreadableMoment) ++result.unreadableMoments;
    if (verdict != events::FilterVerdict::Passes) continue;
    host::ModuleEntry& kept = data->entries.emplace_back(entry);
    // The copy still holds IDs of the whole table. They are replaced for every language of the
    // entry, not only the one tested.
    for (host::EntryTexts& entryTexts : kept.texts) {
      entryTexts.shortText = texts.Take(entryTexts.shortText);
      entryTexts.longText = texts.Take(entryTexts.longText);
    }
    // Added once per kept entry, so both lists stay equally long: if entries 1 and 3 of five pass,
    // this holds 1, 3 and wholeCount is 5.
    result.wholeIndices.push_back(index);
  }
  result.data = std::move(data);
  return result;
}

}  // namespace orvo::panel
