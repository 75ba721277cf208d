#include "dialog/event_log_export.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/attribute_set.h"
#include "core/control_object.h"
#include "core/diag_buffer_exception.h"
#include "dialog/rules/event_log_text.h"
#include "interfaces/buffer_limits.h"
#include "interfaces/data_objects.h"
#include "interfaces/event_log_labels.h"
#include "interfaces/language_string_ids.h"
#include "platform/com/bstr.h"
#include "platform/file/safe_save.h"
#include "platform/text/utf.h"
#include "platform/ui/backend.h"
#include "platform/ui/wait_cursor.h"

namespace orvo {
namespace {

using platform::ui::IBackend;

// Handed to each save through its options; null until SetEventLogFileCalls sets it. The pointer is
// not owned, so its target must outlive the saves that use it.
const platform::file::FileCalls* g_fileCalls = nullptr;

// Counted in bytes, while the blocks are counted in 16-bit units: a piece is written once the
// blocks reach 524288 units.
constexpr std::size_t kWritePiece = std::size_t{1} << 20;

// A missing attribute reads as an empty text, so a module that does not report its rack, for
// example, still gets a header.
std::u16string Value(const AttributeSet& set, std::u16string_view name) {
  return GetAttributeValue(name, set, MissingAttribute::ReadsEmpty);
}

ModuleIdentity ReadModuleIdentity(const AttributeSet& personality) {
  return ModuleIdentity{Value(personality, attributes::kName), Value(personality, attributes::kProductCode),
                        Value(personality, attributes::kSWRelease), Value(personality, attributes::kRack), Value(personality, attributes::kSlot)};
}

// The extended table's columns may differ in length; a row past the end of one reads as empty, and
// the entry's other fields are still written.
std::u16string_view Element(const std::vector<std::u16string>& column, int row) {
  return static_cast<std::size_t>(row) < column.size() ? std::u16string_view(column[static_cast<std::size_t>(row)])
                                                       : std::u16string_view();
}

// Where each entry's attributes stand in a standard reply, found for all entries at once. The
// entries' texts are read in place in the reply's values, which stay locked while the log is
// written.
class CStandardEntries {
 public:
  CStandardEntries(const AttributeSet& buffer, int count)
      : values(buffer.values),
        positions(NumberedAttributePositions(buffer.names, {attributes::kEventIdPrefix, attributes::kEventLongPrefix, attributes::kEventHexPrefix, attributes::kTimePrefix, attributes::kDatePrefix},
                                             count)) {}

  // Row counts from 0. The views point into the locked values and must not be used after this
  // object is gone.
  EventLogEntryView Entry(int row) const {
    return EventLogEntryView{Value(kId, row), Value(kLong, row), Value(kHex, row), Value(kTime, row), Value(kDate, row)};
  }

 private:
  // Unscoped, so that the enumerators convert to the index of the outer vector in positions.
  enum Field { kId, kLong, kHex, kTime, kDate };
  // As GetAttributeValue answers: the value at the name's place, "" for a name that is missing.
  std::u16string_view Value(std::size_t field, int row) const {
    // A negative position marks a name the reply does not contain.
    const std::int32_t position = positions[field][static_cast<std::size_t>(row)];
    return position >= 0 ? values.At(position).View() : std::u16string_view();
  }

  const CSafeArrayStringData::CInPlace values;
  std::vector<std::vector<std::int32_t>> positions;
};

// The entry as the host numbered it. An extended reading keeps the entries in its own table,
// so both access modes write the same blocks.
EventLogEntryView ReadEntry(const COrvoDiagnosticControl& control, const CStandardEntries* standard, int row) {
  // Standard may be null only in extended access; otherwise it is dereferenced below without a
  // test.
  if (control.extendedAccess) {
    const ExtendedTable& table = control.extendedTable;
    return EventLogEntryView{Element(table.eventIds, row), Element(table.longTexts, row), Element(table.hexTexts, row),
                             Element(table.times, row), Element(table.dates, row)};
  }
  return standard->Entry(row);
}

// Writes the whole log, or leaves whatever had the chosen name as it was and says why not.
platform::CExpected<void> WriteEventLog(const COrvoDiagnosticControl& control, const std::filesystem::path& path,
                                        const EventLogLabels& labels, std::u16string_view countText, int count) {
  platform::file::SaveOptions options;
  options.calls = g_fileCalls;
  platform::file::CSafeSave file(options);
  // Each early return from here on skips Commit, which is what leaves an existing file of that
  // name as it was.
  if (auto opened = file.Open(path); !opened) return opened;
  // The blocks gather into pieces of about a mebibyte, so a large buffer costs few writes.
  std::u16string blocks = BuildEventLogHeader(labels, ReadModuleIdentity(control.personalityAttributes));
  std::string pending;
  // Built only for standard access, and in place within the optional. It lives to the end of the
  // function, so the views handed to the writer stay valid for every row.
  std::optional<CStandardEntries> standard =
      control.extendedAccess ? std::nullopt : std::optional<CStandardEntries>(std::in_place, control.bufferAttributes, count);
  const CEventLogEntryWriter writer(countText, control.hexFormat, labels);
  for (int row = 0; row < count; ++row) {
    // Rows count from 0 but entries are numbered from 1 in the log.
    writer.Append(blocks, row + 1, ReadEntry(control, standard ? &*standard : nullptr, row));
    // The size is tested only after a whole entry, so a piece may exceed the limit by part of an
    // entry, and no entry is split between writes.
    if (blocks.size() * 2 < kWritePiece) continue;
    platform::AppendUtf16LittleEndian(pending, blocks);
    blocks.clear();
    if (auto written = file.Write(pending); !written) return written;
    pending.clear();
  }
  // Writes what the loop left over. For a small buffer this is the only write, and it carries the
  // header as well.
  platform::AppendUtf16LittleEndian(pending, blocks);
  if (auto written = file.Write(pending); !written) return written;
  return file.Commit();
}

}  // namespace

void SetEventLogFileCalls(const platform::file::FileCalls* calls) { g_fileCalls = calls; }

void COrvoDiagnosticControl::ExportEventLog() {
  IBackend* backend = platform::ui::Backend();
  if (!backend) return;
  platform::ui::SaveFileRequest request;
  request.filter = u"Text Files (*.txt)|*.txt||";
  request.defaultExtension = u"txt";
  request.initialName = u"EventLog";
  request.flags = platform::ui::OFN_OVERWRITEPROMPT | platform::ui::OFN_HIDEREADONLY | platform::ui::OFN_NOCHANGEDIR |
                  platform::ui::OFN_PATHMUSTEXIST;
  const std::optional<std::u16string> chosen = backend->GetSaveFileName(request);
  if (!chosen) return;

  bool saved = false;
  std::string error;
  try {
    const EventLogLabels labels =
        LoadEventLogLabelSet(diagLanguageAvailable ? EventLogLabelSet::LanguageOffered : EventLogLabelSet::LanguageNotOffered,
                             [this](std::uint32_t id) { return LoadText(id); });
    std::u16string countText;
    try {
      countText = GetAttributeValue(attributes::kCount, bufferAttributes, MissingAttribute::Throws);
    } catch (const CDiagBufferException&) {
      return;
    }
    const int count = AttributeInteger(countText);
    // Nothing to save, or a count no controller's buffer reaches: no file and no message.
    if (count == 0 || count > kMostBufferEntries) return;

    const platform::ui::CWaitCursor waitCursor;
    const platform::CExpected<void> status =
        WriteEventLog(*this, std::filesystem::path(platform::ToUtf8(*chosen)), labels, countText, count);
    saved = static_cast<bool>(status);
    error = status.Error();
  } catch (...) {
    // Running out of memory half-way is a failed save like any other; the file was abandoned.
    saved = false;
    error.clear();
  }
  if (saved) return;

  std::u16string message = LoadText(string_ids::kSaveFailed);
  if (!error.empty()) message.append(u"\n").append(platform::FromUtf8(error));
  platform::ui::IWindow* owner = dialogWindow && !dialogWindow->IsDestroyed() ? dialogWindow.get() : nullptr;
  backend->MessageBox(owner, message, LoadText(string_ids::kCaption),
                      platform::ui::MB_OK | platform::ui::MB_ICONERROR);
}

}  // namespace orvo
