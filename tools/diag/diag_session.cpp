/*
 * Runs the diagnostic control in a headless window and works it as a user would, by clicks and
 * keys, reading the results from its list and boxes. Open loads the module data into a feature
 * host, creates and activates the control, connects the two and applies the view options; the
 * reading methods need all of that done. The control itself does not tell why a list is empty, so
 * the host's record of calls is used to find out, and also to match shown rows with the reply they
 * came from. Messages are pumped after each action, before its result is read.
 */
#include "tools/diag/diag_session.h"

#include <cstdio>
#include <system_error>

#include "host/data_object_replies.h"
#include "host/events/buffer_source.h"
#include "host/events/list_rows.h"
#include "host/events/reading_texts.h"
#include "host/events/saved_event_log.h"
#include "host/events/viewable_data.h"
#include "interfaces/data_objects.h"
#include "interfaces/dialog_control_ids.h"
#include "interfaces/list_columns.h"
#include "tools/diag/diag_input.h"
#include "platform/activation/activation.h"
#include "platform/com/hresult_text.h"
#include "platform/file/scratch_folder.h"
#include "platform/text/utf.h"
#include "platform/text/wide_integer.h"
#include "platform/ui/headless/headless_button.h"
#include "platform/ui/headless/headless_edit.h"
#include "platform/ui/headless/headless_list_view.h"

namespace orvo::diag {
namespace {

using control_ids::kEventList;
using control_ids::kPositionBox;
using control_ids::kEventIdBox;
using control_ids::kDetailBox;
using control_ids::kTextRadio;
using control_ids::kHexRadio;
using control_ids::kUpdateButton;
using control_ids::kSaveButton;
using control_ids::kTimeDiffCheck;
// The control's language until the host sets one.
constexpr const char* kDefaultLanguage = "ENGLISH";
constexpr platform::ui::Rect kControlPlace = platform::ui::Rect::FromXYWH(0, 0, 800, 600);

// Goes to standard error, so that warnings do not mix with rows written to standard output.
void Warn(const std::string& message) { std::fprintf(stderr, "orvo-diag: %s\n", message.c_str()); }

}  // namespace

// The constructor cannot report a failure, so the steps that may fail are in Start. When one does,
// the half-built session is destroyed here, which is why the destructor allows for a control that
// was never created.
platform::CExpected<std::unique_ptr<CDiagSession>> CDiagSession::Open(const DiagOptions& options) {
  std::unique_ptr<CDiagSession> session(new CDiagSession(options));
  ORVO_TRY(session->Start(options));
  return session;
}

// The labels are loaded once and serve both the first file and each Reload. `language` holds a
// name even when none was asked for, because loading and the warnings need one.
CDiagSession::CDiagSession(const DiagOptions& options)
    : labels(events::LoadEventLogLabels(events::SharedModuleFolder())),
      language(options.language.value_or(kDefaultLanguage)) {}

platform::CExpected<void> CDiagSession::Start(const DiagOptions& options) {
  // Missing language modules and the control's other messages reach the user here.
  backend.SetEchoMessageBoxes(true, "orvo-diag: ");
  // Loaded before any window or control exists, so an unreadable file fails first and with its own
  // reason.
  platform::CExpected<host::ModuleData> data = LoadInput(options.file, labels, platform::FromUtf8(language));
  if (!data) return data.GetFailure();
  featureHost = host::CFeatureHost::Create(std::make_shared<const host::ModuleData>(std::move(*data)));

  platform::ui::CHeadlessHostWindow& window = backend.CreateHostWindow(kControlPlace, u"orvo-diag");
  backend.SetActiveTopLevelWindow(&window);
  HRESULT hr = S_OK;
  control = host::CEmbeddedControl::Create(window, kControlPlace, hr);
  if (!control) {
    // The activation's own reason (a store that cannot be read, a module that is no full path)
    // says more than the guess that the component is not registered.
    const std::string reason = platform::ActivationFailureText();
    // These two codes mean that the class was not found. When the activation gave a reason, the
    // hint to register is added for them alone, since registering would not cure, say, a module
    // that fails to load.
    const bool unregistered = hr == CO_E_CLASSSTRING || hr == REGDB_E_CLASSNOTREG;
    std::string message = "cannot create the diagnostic control (" + platform::HResultText(hr) + "): ";
    if (reason.empty())
      message += "is OrvoDiagnosticOCX registered in the settings store? (orvo-regsvr)";
    else
      message += unregistered ? reason + " (orvo-regsvr registers it)" : reason;
    return platform::Failure{message};
  }
  hr = control->Activate();
  if (FAILED(hr) || !control->Window())
    return platform::Failure{"cannot activate the diagnostic control (" + platform::HResultText(hr) + ")"};
  if (!platform::ui::CHeadlessDialog::From(control->Window()))
    return platform::Failure{"the control has no dialog window"};
  control->SetPosition(kControlPlace);

  // Language and access mode are set before the connection, so the first reading already follows
  // them. Without a language option the control is left with its own default.
  if (options.language)
    control->Automation().put_LanguageIdentifier(platform::BStr(platform::FromUtf8(*options.language)));
  control->Automation().AccessDiagEx(options.extended ? 1 : 0);

  platform::CExpected<platform::Variant> names = featureHost->DataObjectNamesArgument();
  platform::CExpected<platform::Variant> lists = featureHost->AttributeNameListsArgument();
  if (!names) return names.GetFailure();
  if (!lists) return lists.GetFailure();
  std::int32_t available = 0;
  std::int32_t error = 0;
  hr = control->FeatureAccess().ConnectFeature(platform::BStr(u"Diagnostic Buffer"), featureHost.Get(), &*names,
                                               &*lists, &available, &error);
  // The call can succeed as a COM call and still report a failure through `error`, so both are
  // checked.
  if (FAILED(hr) || error != 0) return platform::Failure{"the control could not connect (" + platform::HResultText(hr) + ")"};
  // No matching data object is not a failure: the session opens with an empty list, and the view
  // options are still applied.
  if (available == 0)
    Warn(std::string("the module data offers no ") + platform::ToUtf8(options.extended ? data_objects::kDiagnosticEx : data_objects::kDiagnostic) +
         " data object with event-text languages; the list stays empty");
  backend.PumpMessages();
  // Judged after the messages are pumped, when the control has had its chance to read. The two
  // explanations exclude each other: an abandoned reading needs a buffer call that served entries,
  // while an unmet language shows as no buffer call at all.
  if (available != 0) SayIfAbandoned();
  if (available != 0 && !LastBufferCall()) ExplainUnmetLanguage();
  ApplyViewOptions(options);
  return {};
}

// The order matters. The control is disconnected while the host it talks to still exists, then
// released, then the host is let go; unused libraries are freed last, when this session no longer
// holds anything from them.
CDiagSession::~CDiagSession() {
  if (control) {
    std::int32_t error = 0;
    control->FeatureAccess().DisconnectFeature(&error);
    control.reset();
  }
  featureHost = nullptr;
  platform::CoFreeUnusedLibraries();
}

// Searches from the newest call back, past calls for other data objects, and accepts the ordinary
// and the extended buffer alike. Null means that no buffer has been asked for. The result points
// into the host's list of calls, so do not keep it across anything that may add a call.
const host::HostCall* CDiagSession::LastBufferCall() const {
  const std::vector<host::HostCall>& calls = featureHost->Calls();
  for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
    if (call->operation != host::HostOperation::GetDataObject) continue;
    if (call->dataObject == data_objects::kDiagnostic || call->dataObject == data_objects::kDiagnosticEx) return &*call;
  }
  return nullptr;
}

// `abandonmentSaid` remembers that the current run of bad readings was reported. For readings that
// go whole, bad, bad, whole, bad, the warning appears at the second and the fifth.
void CDiagSession::SayIfAbandoned() {
  // A reading that meets bad data leaves the list empty without a word to the user of the
  // control; the user of this command is told, once for each reading that was whole before.
  if (!ReadingWasAbandoned()) {
    abandonmentSaid = false;
    return;
  }
  if (abandonmentSaid) return;
  abandonmentSaid = true;
  Warn(timeShifted ? "the control abandoned the reading when it applied the time difference: an entry's time "
                     "is no moment it can shift (before 1970 in the local time zone, or out of range); the list "
                     "stays empty"
                   : "the control abandoned the reading: the buffer in the module data is bad data; the list stays empty");
}

// Inferred from two counts. A reply that served 20 entries with no row shown means an abandoned
// reading; one shown row is enough to rule it out, and so is a buffer that served 0 entries or was
// never asked for.
bool CDiagSession::ReadingWasAbandoned() const {
  if (Dialog().FindListView(kEventList)->ItemCount() > 0) return false;
  // An empty list after a buffer that claimed entries: a buffer that claims none fills no rows.
  const host::HostCall* call = LastBufferCall();
  return call && call->servedCount != 0;
}

void CDiagSession::ExplainUnmetLanguage() const {
  // The control asks for the buffer in a language the host offers: its own, ENGLISH, GERMAN or
  // the host's fallback. Offered none of them, it leaves the list empty without a word.
  const host::AttributeReply offered =
      host::BuildDataObjectReply(featureHost->Data(), data_objects::kDiagnosticLanguage, u"");
  std::string languages;
  for (std::size_t i = 0; i < offered.names.size() && i < offered.values.size(); ++i) {
    // The reply lists a count beside the languages; it is skipped so that it does not appear as a
    // language name.
    if (offered.names[i] == attributes::kCount) continue;
    languages += (languages.empty() ? "" : ", ") + platform::ToUtf8(offered.values[i]);
  }
  Warn("the control's language " + language + " is not among the languages the file offers event texts in (" +
       (languages.empty() ? std::string("none") : languages) +
       "), and the file names no fallback language; the list stays empty (try --language)");
}

void CDiagSession::ClickAndPump(platform::ui::ControlId id) {
  Dialog().ClickChild(id);
  backend.PumpMessages();
}

void CDiagSession::ApplyViewOptions(const DiagOptions& options) {
  platform::ui::CHeadlessDialog& dialog = Dialog();
  if (options.timeDiff) {
    // A click that is not taken changes nothing, so `timeShifted` stays false. It is set just for
    // the ordinary reading, and before SayIfAbandoned runs, because both the wording of that
    // warning and ShownDateForm depend on it.
    if (!dialog.ClickChild(kTimeDiffCheck))
      Warn("the buffer declares no time difference; --time-diff is ignored");
    else if (options.extended)
      Warn("the extended reading never shifts times; --time-diff changes nothing with --extended");
    else
      timeShifted = true;
    backend.PumpMessages();
    // The box reads the buffer again, shifted, and that reading may be abandoned in its turn.
    SayIfAbandoned();
  }
  if (options.hex) {
    dialog.ClickChild(kHexRadio);
    backend.PumpMessages();
  }
  platform::ui::CHeadlessListView* list = dialog.FindListView(kEventList);
  // Each header click is worked off before the next, so the sorts build on one another in the
  // order given. Repeats are not merged: the same column named twice is clicked twice.
  for (SortColumn column : options.sorts) {
    list->ClickHeader(column == SortColumn::Number ? list_columns::kNumber : list_columns::kEvent);
    backend.PumpMessages();
  }
}

platform::ui::CHeadlessDialog& CDiagSession::Dialog() const {
  // Start refuses a control without one.
  return *platform::ui::CHeadlessDialog::From(control->Window());
}

std::vector<std::vector<std::u16string>> CDiagSession::Rows() const { return Cells(ColumnsRead::All); }

// Each row gets its full number of cells even when one column is read, so the column constants
// index both kinds of result. Cells that were not read stay empty.
std::vector<std::vector<std::u16string>> CDiagSession::Cells(ColumnsRead read) const {
  const platform::ui::CHeadlessListView* list = Dialog().FindListView(kEventList);
  std::vector<std::vector<std::u16string>> rows(static_cast<std::size_t>(list->ItemCount()));
  for (int row = 0; row < list->ItemCount(); ++row) {
    std::vector<std::u16string>& cells = rows[static_cast<std::size_t>(row)];
    cells.resize(list_columns::kCount);
    for (int column = 0; column < list_columns::kCount; ++column) {
      if (read == ColumnsRead::All || column == list_columns::kEvent)
        cells[static_cast<std::size_t>(column)] = list->ItemText(row, column);
    }
  }
  return rows;
}

// Gives the entry number at each shown position, which differs from the position once the list is
// sorted.
std::vector<int> CDiagSession::RowNumbers() const {
  const platform::ui::CHeadlessListView* list = Dialog().FindListView(kEventList);
  std::vector<int> numbers(static_cast<std::size_t>(list->ItemCount()));
  for (int row = 0; row < list->ItemCount(); ++row)
    numbers[static_cast<std::size_t>(row)] = platform::WToI(list->ItemText(row, list_columns::kNumber));
  return numbers;
}

events::BufferConditions CDiagSession::Conditions(const std::vector<events::ConditionKey>& named) const {
  return events::ReadingConditions(*featureHost, LastBufferCall(), named, KeptViews());
}

// Keeps the views of the last buffer reply so that rows and conditions need not each build them.
// With five calls recorded, a second request gets the same views; a sixth call, even for another
// object, makes them be built again. Null means no buffer call, or a reply the host no longer
// keeps. The pointer leads into `keptViews` and is good until the next rebuild.
const events::BufferEntryViews* CDiagSession::KeptViews() const {
  const host::HostCall* call = LastBufferCall();
  const host::SharedAttributeReply* kept = call ? featureHost->KeptReply(*call) : nullptr;
  if (!kept) return nullptr;
  // Every reply the host serves is a call of its own: the views stand while no call follows.
  const std::size_t calls = featureHost->Calls().size();
  if (!keptViews || keptViewsOf != kept || keptViewsCalls != calls) {
    keptViews = events::BufferViewsOfReply(*kept, *call);
    keptViewsOf = kept;
    keptViewsCalls = calls;
  }
  return &*keptViews;
}

// Takes a row counted from 0 and does not check it: ShowRow checks the range first, and
// FillAllDetails passes positions of rows it holds.
platform::ui::CHeadlessDialog& CDiagSession::ClickRow(int row) {
  Dialog().FindListView(kEventList)->ClickRow(row);
  backend.PumpMessages();
  return Dialog();
}

// `row` counts from 0, while the message counts from 1: row 5 of a list of 5 gives "there is no
// row 6; the list has 5". The texts come back in the order position, event ID, details.
platform::CExpected<std::vector<std::u16string>> CDiagSession::ShowRow(int row) {
  const int count = Dialog().FindListView(kEventList)->ItemCount();
  if (row < 0 || row >= count)
    return platform::Failure{"there is no row " + std::to_string(row + 1) + "; the list has " + std::to_string(count)};
  const platform::ui::CHeadlessDialog& shown = ClickRow(row);
  return std::vector<std::u16string>{shown.FindEdit(kPositionBox)->Text(), shown.FindEdit(kEventIdBox)->Text(),
                                     shown.FindEdit(kDetailBox)->Text()};
}

std::vector<events::EventRow> CDiagSession::EventRows(RowDetail detail) {
  std::vector<std::vector<std::u16string>> cells = Rows();
  // Leaves early because FillAllDetails needs a first row to start from.
  if (cells.empty()) return {};
  // The Event column of the other format, by a click on its radio button and one back.
  const bool hex = Dialog().FindButton(kHexRadio)->Check() == platform::ui::CheckState::Checked;
  ClickAndPump(hex ? kTextRadio : kHexRadio);
  // This second set holds nothing but the Event column, so position is all that ties it to the
  // first. Nothing may sort or reload the list between the two reads.
  std::vector<std::vector<std::u16string>> otherCells = Cells(ColumnsRead::EventOnly);
  ClickAndPump(hex ? kHexRadio : kTextRadio);

  // The host's texts of each row's entry: from the views of the reply it served the reading and
  // still keeps, else built again.
  std::vector<events::EventRow> rows =
      events::ReadingEventRows(*featureHost, LastBufferCall(), std::move(cells), std::move(otherCells), hex, KeptViews());
  // The details are read after the format is switched back, so they are taken in the view the
  // options asked for.
  if (detail == RowDetail::WithDetails) FillAllDetails(rows);
  return rows;
}

void CDiagSession::FillAllDetails(std::vector<events::EventRow>& rows) {
  // A click on the first row, then the Down key to each next one, as a user reads them all: a
  // key shows the next row's details once, where a click shows them at its press and again at
  // its release.
  FillDetails(rows.front(), 0);
  platform::ui::CHeadlessDialog& dialog = Dialog();
  platform::ui::CHeadlessListView* list = dialog.FindListView(kEventList);
  const platform::ui::CHeadlessEdit* details = dialog.FindEdit(kDetailBox);
  for (std::size_t r = 1; r < rows.size(); ++r) {
    list->PressKey(platform::ui::VK_DOWN);
    backend.PumpMessages();
    // The details box belongs to the focused row. If the key did not land on row r, a click goes
    // there directly, so the wrong details are not stored; the next Down then starts from r again.
    if (list->FocusedRow() != static_cast<int>(r)) {
      FillDetails(rows[r], static_cast<int>(r));
      continue;
    }
    events::SetRowDetails(rows[r], details->Text());
  }
}

void CDiagSession::FillDetails(events::EventRow& row, int index) {
  events::SetRowDetails(row, ClickRow(index).FindEdit(kDetailBox)->Text());
}

std::string CDiagSession::SourceName(const std::filesystem::path& file) const {
  return events::BufferSourceName(featureHost->Data().personality, file);
}

// The date form follows whoever wrote the shown times. Shifted times take the control's language;
// others take the language of the last buffer call, which can differ. With the control set to
// FRENCH and the buffer served in ENGLISH, the form is that of ENGLISH, or of FRENCH once shifted.
events::DateTextForm CDiagSession::ShownDateForm() const {
  if (timeShifted) return events::DateTextFormOf(platform::FromUtf8(language));
  const host::HostCall* call = LastBufferCall();
  return events::DateTextFormOf(call ? std::u16string_view(call->language) : std::u16string_view());
}

// Gets the text by having the control save its log through Export, so it fails as Export does when
// the list is empty. The file is read into memory while `folder` still exists, and the decoding
// needs the bytes alone.
platform::CExpected<std::u16string> CDiagSession::SavedLogText() {
  const platform::CExpected<platform::file::CScratchFolder> folder = platform::file::CScratchFolder::Create();
  if (!folder)
    return platform::Failure{"cannot make a temporary folder for the event log: " + folder.Error(), folder.ErrorCode()};
  const std::filesystem::path saved = folder->Path() / "EventLog.txt";
  ORVO_TRY(Export(saved));
  const std::string bytes = ORVO_TRY(events::ReadFileBytes(saved));
  return events::DecodeEventLogBytes(bytes);
}

// The new data replaces the old after it has loaded whole, so a failed load leaves the host's data
// and the shown list as they were. The control stays connected and is told to update by its own
// button; the view options are not applied again.
platform::CExpected<void> CDiagSession::Reload(const std::filesystem::path& file) {
  platform::CExpected<host::ModuleData> data = events::LoadViewableData(file, labels, platform::FromUtf8(language));
  if (!data) return data.GetFailure();
  featureHost->ReplaceData(std::make_shared<const host::ModuleData>(std::move(*data)));
  ClickAndPump(kUpdateButton);
  SayIfAbandoned();
  return {};
}

platform::CExpected<void> CDiagSession::Export(const std::filesystem::path& output) {
  platform::ui::CHeadlessDialog& shown = Dialog();
  if (!shown.FindButton(kSaveButton)->IsEnabled()) return platform::Failure{"nothing to save: the list is empty"};
  // The backend's records grow over the session, so the counts from before the click tell this
  // save's request and message boxes from earlier ones.
  const std::size_t requests = backend.SaveFileRequests().size();
  const std::size_t boxes = backend.MessageBoxes().size();
  std::error_code ignored;
  // Made absolute so that the path given to the control and the one looked up afterwards do not
  // depend on the working folder.
  const std::filesystem::path target = std::filesystem::absolute(output, ignored);
  // Queued before the click, because the control may ask for the path while the click is still
  // being handled.
  backend.QueueSaveFileAnswer(platform::FromUtf8(target.string()));
  shown.ClickChild(kSaveButton);
  backend.PumpMessages();
  if (backend.SaveFileRequests().size() == requests) return platform::Failure{"the control did not ask where to save"};
  // A failed save has told the user why, on standard error.
  if (backend.MessageBoxes().size() != boxes) return platform::Failure{"the event log was not saved to " + output.string()};
  if (!std::filesystem::exists(target, ignored))
    return platform::Failure{"the event log was not written to " + output.string()};
  return {};
}

}  // namespace orvo::diag
