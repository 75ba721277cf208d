// Reading the diagnostic buffer from the host into the event list, in standard access (one
// attribute per field of each entry) and in extended access (all entries in one text).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "core/control_object.h"
#include "core/extended_buffer_fields.h"
#include "core/host_calls.h"
#include "interfaces/buffer_limits.h"
#include "interfaces/data_objects.h"
#include "interfaces/hex_notation.h"
#include "interfaces/language_string_ids.h"
#include "interfaces/list_columns.h"
#include "platform/com/com_error.h"
#include "platform/text/case.h"
#include "platform/ui/backend.h"
#include "platform/ui/wait_cursor.h"
#include "presentation/rules/decimal_text.h"

namespace orvo {
namespace {

constexpr std::size_t kFieldsPerEntry = 6;


// Where a step leaves the reading: go on with the next step, close it with the list as it is,
// or abandon it because the reply is not a buffer this control can show.
enum class Step { Next, Finish, Abandon };

void EnableListCommands(COrvoDiagnosticControl& control, bool enable) {
  control.saveButton.Enable(enable);
  control.closeButton.Enable(enable);
  control.eventHelpButton.Enable(enable);
}

void KeepTimeDifference(COrvoDiagnosticControl& control, std::int32_t halfHours) {
  control.timeDiffHalfHours = halfHours;
  control.timeDiffHours = halfHours / 2;
  control.timeDiffMinutes = halfHours % 2 != 0 ? 30 : 0;
}

std::int32_t IntegerAttribute(const AttributeSet& set, std::u16string_view name) {
  return AttributeInteger(GetAttributeValue(name, set, MissingAttribute::ReadsEmpty));
}

// The part of every row's ID text before the ID itself.
std::u16string IdTextLead(const COrvoDiagnosticControl& control) {
  return control.LoadText(control.diagLanguageAvailable ? string_ids::kEventIdLabel : string_ids::kAltEventIdLabel)
      .append(kHexNotationPrefix);
}

// Asks the host for the buffer data object of the access mode, in the language it has event
// texts in, after emptying the view.
Step StartReading(COrvoDiagnosticControl& control, std::u16string_view dataObject) {
  EnableListCommands(control, false);
  const std::u16string chosen = control.ChooseDiagnosticLanguage(control.languageName);
  if (chosen.empty()) return Step::Abandon;
  // Chinese event texts keep whichever font the list shows already.
  if (chosen == u"JAPANESE") {
    control.ApplyEventTextFont(control.JapaneseFont());
  } else if (chosen != u"CHINESE") {
    control.ApplyEventTextFont(control.DefaultFont());
  }
  control.ClearEventView();
  control.bufferAttributes.SetRequest(attributes::kLanguage, chosen);
  std::int32_t error = 0;
  GetDataObject(*control.featureHost, dataObject, control.bufferAttributes, error);
  return error == 0 ? Step::Next : Step::Abandon;
}

// One row per entry, each with its record, numbered from 1.
Step InsertRows(COrvoDiagnosticControl& control, std::int32_t count) {
  // The view was emptied before the request, so no row points into the room reserved here.
  if (!control.eventRecords.empty()) return Step::Abandon;
  if (count > 0) control.eventRecords.reserve(static_cast<std::size_t>(count));
  control.eventCellsHexFormat = control.hexFormat;
  for (std::int32_t row = 0; row < count; ++row) {
    EventItemRecord& record = control.eventRecords.emplace_back();
    control.eventOrderKeys.Forget();
    record.numberText = DecimalText(row + 1);
    if (control.eventList.InsertItem(row, record.numberText) != row) return Step::Abandon;
    control.eventList.SetItemData(row, reinterpret_cast<std::uintptr_t>(&record));
    // The other cells show the record's texts (see OnListDisplayText) and keep none of their own.
    for (const int column : {list_columns::kTime, list_columns::kDate, list_columns::kEvent})
      control.eventList.SetItemText(row, column, platform::ui::LPSTR_TEXTCALLBACKW);
  }
  return Step::Next;
}

// The row's record gets its short text, which the Event column shows in Text format.
Step SetShortText(COrvoDiagnosticControl& control, int row, const platform::BStr& text) {
  EventItemRecord* record = control.RowRecord(row);
  if (!record) return Step::Abandon;
  record->eventText = text;
  control.eventOrderKeys.Forget();
  return Step::Next;
}

// The row's record gets its labelled ID, which the Event column shows in Hex format and in Text
// format when there is no short text.
Step SetEventId(COrvoDiagnosticControl& control, int row, std::u16string_view idLead, std::u16string_view id) {
  EventItemRecord* record = control.RowRecord(row);
  if (!record) return Step::Abandon;
  record->idText.reserve(idLead.size() + id.size());
  record->idText.assign(idLead);
  platform::AppendUpperCase(record->idText, id);
  control.eventOrderKeys.Forget();
  return Step::Next;
}

// The numbered attributes of a standard reply that fill the list.
enum class RowField { None, Time, Date, ShortText, EventId };

struct NumberedAttribute {
  RowField field = RowField::None;
  std::int32_t row = 0;
};

NumberedAttribute ParseNumberedName(std::u16string_view name) {
  static constexpr std::pair<std::u16string_view, RowField> kPrefixes[] = {
      {attributes::kTimePrefix, RowField::Time},
      {attributes::kDatePrefix, RowField::Date},
      {attributes::kEventShortPrefix, RowField::ShortText},
      {attributes::kEventIdPrefix, RowField::EventId},
  };
  for (const auto& [prefix, field] : kPrefixes) {
    // Every prefix ends in its underscore: most names are passed over on that one code unit.
    if (name.size() < prefix.size() || name[prefix.size() - 1] != u'_') continue;
    if (const std::optional<std::int32_t> row = NumberedAttributeRow(name, prefix)) return {field, *row};
  }
  return {};
}

// With the time difference on, a date and a time are shifted together, so each waits for its
// partner; the pair goes to the row of the attribute that completes it.
class CDateTimePairing {
 public:
  explicit CDateTimePairing(COrvoDiagnosticControl& control) : control(control) {}

  // Without the time difference the row shares the reply's texts.
  Step Time(int row, const platform::BStr& value) {
    EventItemRecord* record = control.RowRecord(row);
    if (!record) return Step::Abandon;
    if (!control.timeDiffEnabled) {
      record->timeText = value;
      return Step::Next;
    }
    pendingTime = value.View();
    return pendingDate.empty() ? Step::Next : WritePair(*record);
  }

  Step Date(int row, const platform::BStr& value) {
    EventItemRecord* record = control.RowRecord(row);
    if (!record) return Step::Abandon;
    if (!control.timeDiffEnabled) {
      record->dateText = value;
      return Step::Next;
    }
    pendingDate = value.View();
    return pendingTime.empty() ? Step::Next : WritePair(*record);
  }

 private:
  Step WritePair(EventItemRecord& record) {
    if (FAILED(control.FormatEventDateTime(pendingDate, pendingTime))) return Step::Abandon;
    record.timeText = platform::BStr(std::u16string_view(pendingTime));
    record.dateText = platform::BStr(std::u16string_view(pendingDate));
    pendingDate.clear();
    pendingTime.clear();
    return Step::Next;
  }

  COrvoDiagnosticControl& control;
  std::u16string pendingDate;
  std::u16string pendingTime;
};

// In Text format a reading writes a row's Event cell as its texts arrive: every short text, and
// an ID only into a cell that is empty. The cell answers from the row's record instead, which
// comes to the same text unless the host sends an ID before an empty short text, or a row's ID
// twice; such a row's cell holds the text the writes left it, until the format is switched.
class CEventCellWrites {
 public:
  explicit CEventCellWrites(COrvoDiagnosticControl& control) : control(control) {}

  // After the row's record took a short text.
  void ShortTextTaken(int row, const EventItemRecord& record) {
    if (control.hexFormat) return;
    if (record.eventText.View().empty() && !record.idText.empty()) {
      Hold(row, u"");
    } else {
      Follow(row);
    }
  }

  // Before the row's record takes an ID: the text the cell keeps whatever the ID, when the
  // record alone would not give it.
  std::optional<std::u16string> KeptOverId(int row, const EventItemRecord& record) const {
    if (control.hexFormat) return std::nullopt;
    if (const auto held = heldTexts.find(row); held != heldTexts.end()) {
      if (held->second.empty()) return std::nullopt;
      return held->second;
    }
    if (!record.eventText.View().empty() || record.idText.empty()) return std::nullopt;
    return record.idText;
  }

  // After the row's record took an ID, with what KeptOverId said before.
  void IdTaken(int row, const EventItemRecord& record, const std::optional<std::u16string>& kept) {
    if (control.hexFormat) return;
    // A held text arises only while the record has no short text, so the record shows its ID.
    if (kept && *kept != record.idText) {
      Hold(row, *kept);
    } else {
      Follow(row);
    }
  }

 private:
  void Hold(int row, std::u16string text) {
    control.eventList.SetItemText(row, list_columns::kEvent, text);
    heldTexts.insert_or_assign(row, std::move(text));
  }
  void Follow(int row) {
    if (heldTexts.empty() || heldTexts.erase(row) == 0) return;
    control.eventList.SetItemText(row, list_columns::kEvent, platform::ui::LPSTR_TEXTCALLBACKW);
  }

  COrvoDiagnosticControl& control;
  std::unordered_map<int, std::u16string> heldTexts;
};

// Fills the rows from the numbered attributes, in the order the host delivered them.
Step WalkStandardReply(COrvoDiagnosticControl& control, std::int32_t count) {
  const AttributeSet& reply = control.bufferAttributes;
  const std::u16string idLead = IdTextLead(control);
  CDateTimePairing pairing(control);
  CEventCellWrites eventCells(control);
  // Names and values are read in place in the reply, not copied; a short text is shared.
  const CSafeArrayStringData::CInPlace names(reply.names);
  const CSafeArrayStringData::CInPlace values(reply.values);
  for (int i = 0; i < names.Count(); ++i) {
    const NumberedAttribute attribute = ParseNumberedName(names.At(i).View());
    if (attribute.field == RowField::None) continue;
    if (attribute.row < 0 || attribute.row >= count) return Step::Abandon;
    const platform::BStr& value = values.At(i);
    Step step = Step::Next;
    switch (attribute.field) {
      case RowField::Time:
        step = pairing.Time(attribute.row, value);
        break;
      case RowField::Date:
        step = pairing.Date(attribute.row, value);
        break;
      case RowField::ShortText:
        step = SetShortText(control, attribute.row, value);
        if (step == Step::Next) eventCells.ShortTextTaken(attribute.row, *control.RowRecord(attribute.row));
        break;
      case RowField::EventId: {
        const EventItemRecord* record = control.RowRecord(attribute.row);
        if (!record) return Step::Abandon;
        const std::optional<std::u16string> kept = eventCells.KeptOverId(attribute.row, *record);
        step = SetEventId(control, attribute.row, idLead, value.View());
        if (step == Step::Next) eventCells.IdTaken(attribute.row, *record, kept);
        break;
      }
      case RowField::None:
        break;
    }
    if (step == Step::Abandon) return step;
  }
  return Step::Next;
}

Step ReadStandardReply(COrvoDiagnosticControl& control) {
  const AttributeSet& reply = control.bufferAttributes;
  if (reply.names.GetCount() == 0) return Step::Finish;
  const std::int32_t count = IntegerAttribute(reply, attributes::kCount);
  KeepTimeDifference(control, IntegerAttribute(reply, attributes::kTimeDiff));
  if (count > kMostBufferEntries) return Step::Abandon;
  if (count == 0) return Step::Finish;
  // A negative count inserts no rows, so any numbered attribute then lies out of range.
  if (InsertRows(control, count) == Step::Abandon) return Step::Abandon;
  return WalkStandardReply(control, count);
}

Step ReadExtendedReply(COrvoDiagnosticControl& control) {
  const AttributeSet& reply = control.bufferAttributes;
  const std::u16string buffer = GetAttributeValue(attributes::kBuffer, reply, MissingAttribute::ReadsEmpty);
  const std::int32_t count = IntegerAttribute(reply, attributes::kCount);
  if (count < 0 || count > kMostBufferEntries) return Step::Abandon;
  const auto entries = static_cast<std::size_t>(count);
  ExtendedTable& table = control.extendedTable;
  table = ExtendedTable{};
  for (auto* column : {&table.times, &table.dates, &table.eventIds, &table.shortTexts, &table.longTexts,
                       &table.hexTexts})
    column->resize(entries);

  if (reply.names.GetCount() == 0) return Step::Finish;
  KeepTimeDifference(control, IntegerAttribute(reply, attributes::kTimeDiff));
  if (count == 0) return Step::Finish;
  if (!CExtendedBufferFields::Holds(buffer, entries * kFieldsPerEntry)) return Step::Abandon;
  if (InsertRows(control, count) == Step::Abandon) return Step::Abandon;

  const std::u16string idLead = IdTextLead(control);
  CExtendedBufferFields fields(buffer);
  for (std::size_t e = 0; e < entries; ++e) {
    const int row = static_cast<int>(e);
    EventItemRecord* record = control.RowRecord(row);
    if (!record) return Step::Abandon;
    table.times[e] = fields.Next();
    record->timeText = platform::BStr(std::u16string_view(table.times[e]));
    table.dates[e] = fields.Next();
    record->dateText = platform::BStr(std::u16string_view(table.dates[e]));
    table.shortTexts[e] = fields.Next();
    if (SetShortText(control, row, platform::BStr(table.shortTexts[e])) == Step::Abandon) return Step::Abandon;
    table.longTexts[e] = fields.Next();
    table.eventIds[e] = fields.Next();
    if (SetEventId(control, row, idLead, table.eventIds[e]) == Step::Abandon) return Step::Abandon;
    table.hexTexts[e] = fields.Next();
  }
  return Step::Next;
}

}  // namespace

std::u16string COrvoDiagnosticControl::ChooseDiagnosticLanguage(std::u16string_view language) const {
  const auto offered = [this](std::u16string_view name) { return FindAttribute(name, languageAttributes.values) >= 0; };
  if (offered(language)) return std::u16string(language);
  for (const std::u16string_view fallback : data_objects::kFallbackTextLanguages) {
    if (offered(fallback)) return std::u16string(fallback);
  }
  if (FindAttribute(attributes::kFallbackLanguage, languageAttributes.names) >= 0)
    return GetAttributeValue(attributes::kFallbackLanguage, languageAttributes, MissingAttribute::ReadsEmpty);
  return u"";
}

void COrvoDiagnosticControl::RefreshDiagnosticBuffer() {
  if (!featureHost) return;
  const platform::ui::CWaitCursor wait;
  if (extendedAccess) {
    ReadDiagnosticBufferEx();
  } else {
    ReadDiagnosticBuffer();
  }
}

void COrvoDiagnosticControl::ReadDiagnosticBuffer() { (void)ReadBuffer(BufferAccess::Standard); }

void COrvoDiagnosticControl::ReadDiagnosticBufferEx() { (void)ReadBuffer(BufferAccess::Extended); }

COrvoDiagnosticControl::ReadingOutcome COrvoDiagnosticControl::ReadBuffer(BufferAccess access) {
  if (languageName.empty() || !featureHost) return ReadingOutcome::Done;
  const bool extended = access == BufferAccess::Extended;
  try {
    Step step = StartReading(*this, extended ? data_objects::kDiagnosticEx : data_objects::kDiagnostic);
    // A host that ended the feature inside the request still hands its reply back: without a
    // host nothing of it is shown or kept.
    if (!featureHost) {
      ClearEventView();
      return ReadingOutcome::EndedByHost;
    }
    if (step == Step::Next) step = extended ? ReadExtendedReply(*this) : ReadStandardReply(*this);
    if (step == Step::Abandon) {
      AbandonReading();
      return ReadingOutcome::Done;
    }
    // A standard reading lets the list see the first row's click only once it has returned.
    FinishReading(!extended);
    return ReadingOutcome::Done;
  } catch (const platform::ComError&) {
    DropHost();
    return ReadingOutcome::HostLost;
  } catch (const std::bad_alloc&) {
    // The platform could not make the texts or arrays of a request: the host cannot be served.
    DropHost();
    return ReadingOutcome::HostLost;
  } catch (...) {
    AbandonReading();
    return ReadingOutcome::Done;
  }
}

void COrvoDiagnosticControl::FinishReading(bool queueSelection) {
  FitEventColumns();
  if (eventList.ItemCount() < 1) return;
  // The first row is selected the way a user's click selects it, so the list does its own
  // selection and notifies it. A standard reading lets the list see the press only once the
  // reading has returned.
  if (const std::optional<platform::ui::Rect> first = eventList.ItemRect(0)) {
    const platform::ui::Message press = platform::ui::LeftButtonDownMessage({first->left + 2, first->top + 2});
    if (!queueSelection) {
      eventList.SendMessage(press);
    } else if (platform::ui::IBackend* backend = platform::ui::Backend()) {
      backend->PostMessage(eventList.Window(), press);
    }
  }
  ShowEventDetails(eventList.SelectionMark(), hexFormat);
  EnableListCommands(*this, true);
  eventList.SetFocus();
}

void COrvoDiagnosticControl::AbandonReading() {
  ClearEventView();
  EnableListCommands(*this, false);
}

void COrvoDiagnosticControl::OnUpdateClicked() { RefreshDiagnosticBuffer(); }

void COrvoDiagnosticControl::OnTimeDiffClicked() {
  timeDiffEnabled = timeDiffCheck.Check() == platform::ui::CheckState::Checked;
  RefreshDiagnosticBuffer();
}

}  // namespace orvo
