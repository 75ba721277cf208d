/*
 * Drives the dialog's Save button from the click down to the bytes on disk. A test connects the
 * control to a fake host with entries of its choice, queues the answer to the save dialog, clicks
 * Save, and then examines the written file, the cursors, the message boxes and what is left in a
 * fresh temporary folder. Failures are staged by swapping the open and write calls that the export
 * uses. Those calls and the static settings of the fake devices outlive a single test, so a test
 * sets them before it saves and TearDown takes the calls back.
 */
#include "dialog/event_log_export.h"
#include "interfaces/language_string_ids.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/text/utf.h"
#include "tests/support/control_fixture.h"

namespace orvo::test {
namespace {

// The English module's message of a save that failed, before the system's reason.
const std::u16string kSaveFailedText = u"The event log could not be saved.";

namespace fs = std::filesystem;

// Plain ASCII, so size() counts UTF-16 units and twice that is the header's length in bytes. Two
// tests below compute with that length.
constexpr std::u16string_view kHeader =
    u"Diagnostic buffer of module Orvo CX-240\r\n\r\n"
    u"Order No./ Description\t\tComponent\t\tVersion\r\n"
    u"OCX-2040-1AA\t\tFirmware\t\tV3.1.4\r\n\r\n"
    u"Rack:\t\t\t\t0\r\n"
    u"Slot:\t\t\t\t2\r\n\r\n\r\n";

// What the hex text 4302FE01C40100000A3B0000 turns into. The lines do not follow the order of the
// digits: after 4302 come FE for the priority class and then 01 for the OB, and C4, the second
// DatID, precedes 01, the first. The last twelve digits are the three additional infos, four
// digits each.
constexpr std::u16string_view kHexDetails4302 =
    u"EventID:\t16# 4302\r\nOB:\t16# 01\r\nPrio. Cl.:\t16# FE\r\nDatID 1 / 2:\t16# 01  C4\r\n"
    u"Additional Info 1 / 2 / 3:\t16# 0000  0A3B  0000";

// A device that takes the first bytes it is given and then reports itself full.
struct FillingDevice {
  // Bytes still accepted. The write call is a plain function without an object, so the amount has
  // to be static; a test sets it before it saves, since the value persists from one test to the
  // next.
  static inline std::size_t room = 0;
  static ssize_t Write(int descriptor, const void* data, std::size_t size) {
    if (room == 0) {
      errno = ENOSPC;
      return -1;
    }
    // A request larger than the room is cut short, not refused: with 10 bytes left, a write of 50
    // stores 10 and returns 10, and the following call fails with ENOSPC. The caller has to
    // continue after a short count to learn of the failure.
    const std::size_t taken = std::min(size, room);
    room -= taken;
    return ::write(descriptor, data, taken);
  }
  static int Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
};
constexpr platform::file::FileCalls kFillingDevice{FillingDevice::Open, FillingDevice::Write};

// A folder that takes no new files, however privileged the process; with `existingToo` no file in
// it may be written at all.
struct ClosedFolder {
  // Keeps its value between tests, so it is set explicitly before a save through kClosedFolder.
  static inline bool existingToo = false;
  static int Open(const char* path, int flags, mode_t mode) {
    // Only an open that may create a file is refused by default. An existing file can still be
    // opened, provided the caller leaves out O_CREAT.
    if ((flags & O_CREAT) != 0 || existingToo) {
      errno = EACCES;
      return -1;
    }
    return ::open(path, flags, mode);
  }
  static ssize_t Write(int descriptor, const void* data, std::size_t size) { return ::write(descriptor, data, size); }
};
constexpr platform::file::FileCalls kClosedFolder{ClosedFolder::Open, ClosedFolder::Write};

class EventLogExportTest : public CControlFixture {
 protected:
  void SetUp() override {
    CControlFixture::SetUp();
    std::string pattern = (fs::temp_directory_path() / "orvo-export-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs the string's own buffer, and pattern
    // holds the folder's real name afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    target = folder / "EventLog.txt";
  }
  void TearDown() override {
    // Without this the next test would save through a fake device installed here.
    SetEventLogFileCalls(nullptr);
    std::error_code ignored;
    // The overload with an error_code reports failure without throwing, so the base class's
    // TearDown runs even if the folder cannot be removed.
    fs::remove_all(folder, ignored);
    CControlFixture::TearDown();
  }

  // The user presses Save and confirms the path, or cancels without one.
  void Save(std::optional<fs::path> path) {
    // Marks the end of the history before the click, so SaveCursors leaves out cursors shown while
    // connecting or by an earlier save.
    cursorsBefore = backend.CursorHistory().size();
    // Queued before the click, because the save dialog is asked for its answer while the click is
    // being handled.
    backend.QueueSaveFileAnswer(path ? std::optional<std::u16string>(path->u16string()) : std::nullopt);
    ASSERT_TRUE(ClickChild(kSaveButton));
  }
  // The same through the routing, for a buffer that leaves the button disabled.
  void SaveRegardless(const fs::path& path) {
    cursorsBefore = backend.CursorHistory().size();
    backend.QueueSaveFileAnswer(path.u16string());
    control->HandleMessage(platform::ui::CommandMessage(kSaveButton, platform::ui::BN_CLICKED));
  }

  static std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static std::u16string Utf16(const fs::path& path) {
    const std::string bytes = Bytes(path);
    std::u16string text;
    // Stepping by pairs drops an odd last byte instead of reading past the end.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
      // The low byte comes first: 44 00 becomes 0x0044, the letter D. Without the casts to
      // unsigned char, a byte from 0x80 up could be sign-extended and spoil the high half.
      text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                    (static_cast<unsigned char>(bytes[i + 1]) << 8));
    }
    return text;
  }
  // The cursors the last save showed.
  std::vector<platform::ui::Cursor> SaveCursors() const {
    const std::vector<platform::ui::Cursor>& history = backend.CursorHistory();
    return {history.begin() + static_cast<std::ptrdiff_t>(cursorsBefore), history.end()};
  }
  // The order of a directory listing is unspecified, so comparing the result with a list works for
  // one entry at most, as in the tests here.
  std::vector<fs::path> FolderEntries() const { return {fs::directory_iterator(folder), fs::directory_iterator()}; }

  static DiagnosticEntry Entry(std::u16string eventId, std::u16string hexText) {
    return DiagnosticEntry{u"14:05:09.123", u"07.03.09", u"Short", u"Long text", std::move(eventId),
                           std::move(hexText)};
  }
  // One entry's block with the module's own labels.
  static std::u16string Block(int number, std::u16string_view count, std::u16string_view eventId,
                              std::u16string_view details, std::u16string_view state,
                              std::u16string_view time = u"14:05:09.123", std::u16string_view date = u"07.03.09") {
    // An empty ID still leaves "16# " on the first line, and empty details still leave their line.
    // The three line ends after the date put two blank lines between entries.
    std::u16string block = u"Event " + Decimal(number) + u" of " + std::u16string(count) + u": Event ID 16# ";
    block.append(eventId).append(u"\r\n").append(details).append(u"\r\n").append(state).append(u"\r\n");
    block.append(time).append(u"  ").append(date).append(u"\r\n\r\n\r\n");
    return block;
  }

  fs::path folder;
  fs::path target;
  std::size_t cursorsBefore = 0;
};

TEST_F(EventLogExportTest, AsksForATextFileWithoutOwner) {
  ASSERT_EQ(ConnectStandard(StandardReply({Entry(u"4302", u"4302FE01C40100000A3B0000")})).result, S_OK);
  // Cancelling is enough, as the request is recorded whatever the answer is.
  Save(std::nullopt);
  ASSERT_EQ(backend.SaveFileRequests().size(), 1u);
  const platform::ui::SaveFileRequest& request = backend.SaveFileRequests()[0];
  EXPECT_EQ(request.owner, nullptr);
  EXPECT_EQ(request.filter, u"Text Files (*.txt)|*.txt||");
  EXPECT_EQ(request.defaultExtension, u"txt");
  EXPECT_EQ(request.initialName, u"EventLog");
  EXPECT_EQ(request.flags, 0x80Eu);
}

TEST_F(EventLogExportTest, WritesTheHeaderAndATextBlockAsUtf16WithoutAByteOrderMark) {
  ASSERT_EQ(ConnectStandard(StandardReply({Entry(u"4302", u"4302FE01C40100000A3B0000")})).result, S_OK);
  Save(target);
  EXPECT_EQ(Utf16(target), std::u16string(kHeader) + Block(1, u"1", u"4302", u"Long text", u"Incoming event"));
  // The length is given because a string made from the bare literal would stop at the first zero
  // byte. Finding D at the very start also rules out a byte order mark.
  EXPECT_EQ(Bytes(target).substr(0, 4), std::string("D\0i\0", 4));
  EXPECT_EQ(SaveCursors(), (std::vector<platform::ui::Cursor>{platform::ui::Cursor::Wait, platform::ui::Cursor::Arrow}));
  EXPECT_TRUE(backend.MessageBoxes().empty());
  // The target stands alone: a successful save leaves no helper file beside it.
  EXPECT_EQ(FolderEntries(), std::vector<fs::path>{target});
}

TEST_F(EventLogExportTest, WritesTheRawFieldsInHexFormatCutWhereTheHexTextEnds) {
  // The first entry shows that lower-case digits are written in upper case, in the ID as well as
  // in the fields. The second has 10 digits, so it ends after C4: the first DatID and the
  // additional infos stay blank while their separating spaces remain. The third has an ID of 4302
  // but a hex text starting with 4C02, and its state line follows the hex text.
  ASSERT_EQ(ConnectStandard(StandardReply({Entry(u"4302ab", u"4302fe01c40100000a3b0000"),
                                           Entry(u"", u"4302FE01C4"), Entry(u"4302", u"4C02FE01C40100000A3B")}))
                .result,
            S_OK);
  ASSERT_TRUE(ClickChild(kHexRadio));
  Save(target);
  const std::u16string expected =
      std::u16string(kHeader) +
      Block(1, u"3", u"4302AB", kHexDetails4302, u"Incoming event") +
      Block(2, u"3", u"",
            u"EventID:\t16# 4302\r\nOB:\t16# 01\r\nPrio. Cl.:\t16# FE\r\nDatID 1 / 2:\t16#   C4\r\n"
            u"Additional Info 1 / 2 / 3:\t16#     ",
            u"Incoming event") +
      Block(3, u"3", u"4302",
            u"EventID:\t16# 4C02\r\nOB:\t16# 01\r\nPrio. Cl.:\t16# FE\r\nDatID 1 / 2:\t16# 01  C4\r\n"
            u"Additional Info 1 / 2 / 3:\t16# 0000  0A3B  ",
            u"External error, Internal error, Outgoing event");
  EXPECT_EQ(Utf16(target), expected);
}

TEST_F(EventLogExportTest, TextFormatDropsTheLongTextOfAShortHexText) {
  // 20 digits instead of 24, so only the last additional info is missing; that is enough to lose
  // the long text, although the state line is still written.
  ASSERT_EQ(ConnectStandard(StandardReply({Entry(u"4302", u"4302FE01C40100000A3B")})).result, S_OK);
  Save(target);
  EXPECT_EQ(Utf16(target), std::u16string(kHeader) + Block(1, u"1", u"4302", u"", u"Incoming event"));
}

TEST_F(EventLogExportTest, KeepsTheHostsNumberingAndTheCountAsWritten) {
  CFakeFeatureHost::Reply reply = StandardReply(SampleEntries(3));
  // The blank has to survive into the file as "of  3", while the text still counts as three
  // entries.
  reply.values[0] = u" 3";
  ASSERT_EQ(ConnectStandard(reply).result, S_OK);
  // One click turns the list round to 3, 2, 1. The file must still run from 1 to 3, so it cannot
  // be written in the order of the rows.
  ASSERT_TRUE(ClickHeader(kNumberColumn));
  ASSERT_EQ(ColumnTexts(kNumberColumn), (std::vector<std::u16string>{u"3", u"2", u"1"}));
  Save(target);

  std::u16string expected(kHeader);
  for (int i = 0; i < 3; ++i) {
    const DiagnosticEntry e = SampleEntry(i);
    expected += Block(i + 1, u" 3", e.eventId, e.longText, u"Incoming event", e.time, e.date);
  }
  EXPECT_EQ(Utf16(target), expected);
}

TEST_F(EventLogExportTest, WritesTheHostsTimesEvenWhileTheListShowsThemShifted) {
  ASSERT_EQ(ConnectStandard(StandardReply({Entry(u"4302", u"4302FE01C40100000A3B0000")}, 2)).result, S_OK);
  ASSERT_TRUE(ClickChild(kTimeDiffCheck));
  ASSERT_TRUE(control->timeDiffEnabled);
  // Makes sure the list really shows another time; otherwise an unshifted time in the file would
  // prove nothing.
  ASSERT_NE(List().ItemText(0, kTimeColumn), u"14:05:09.123");
  Save(target);
  EXPECT_EQ(Utf16(target), std::u16string(kHeader) + Block(1, u"1", u"4302", u"Long text", u"Incoming event"));
}

// The German module carries the English texts as its alternatives, so a German control whose
// host offers event texts only in English writes its log in English.
TEST_F(EventLogExportTest, AlternativeLabelsWhenTheHostHasNoTextsInTheLanguage) {
  ASSERT_EQ(automation->put_LanguageIdentifier(platform::BStr(u"GERMAN")), S_OK);
  // Shows that the control's own language is German at this point, so English labels in the file
  // can only come from the alternatives.
  ASSERT_EQ(control->LoadText(string_ids::kPositionWord), u"von");
  ASSERT_EQ(ConnectStandard(StandardReply({Entry(u"4302", u"4302FE01C40100000A3B0000")}), {u"ENGLISH"}).result, S_OK);
  ASSERT_FALSE(control->diagLanguageAvailable);
  ASSERT_TRUE(ClickChild(kHexRadio));
  Save(target);
  EXPECT_EQ(Utf16(target), std::u16string(kHeader) + Block(1, u"1", u"4302", kHexDetails4302, u"Incoming event"));
}

TEST_F(EventLogExportTest, PrimaryLabelsWhenTheHostHasTextsInTheLanguage) {
  ASSERT_EQ(automation->put_LanguageIdentifier(platform::BStr(u"GERMAN")), S_OK);
  ASSERT_EQ(ConnectStandard(StandardReply({Entry(u"4302", u"4302FE01C40100000A3B0000")}), {u"GERMAN"}).result, S_OK);
  ASSERT_TRUE(control->diagLanguageAvailable);
  Save(target);
  const std::u16string log = Utf16(target);
  // The first 29 characters are the title up to and including the blank before the module's name.
  EXPECT_EQ(log.substr(0, 29), u"Diagnosepuffer der Baugruppe ");
  EXPECT_NE(log.find(u"Ereignis 1 von 1: Ereignis-ID 16# 4302\r\nLong text\r\nKommendes Ereignis\r\n"),
            std::u16string::npos);
}

// The ID label loses its colon, of either width, and the blank French typography puts before it,
// so every language's line reads as one phrase.
TEST_F(EventLogExportTest, TheIdLabelEndsCleanlyInEveryLanguage) {
  const struct {
    std::u16string_view language;
    std::u16string_view line;
  } cases[] = {
      {u"GERMAN", u"Ereignis 1 von 1: Ereignis-ID 16# 4302\r\n"},
      {u"ENGLISH", u"Event 1 of 1: Event ID 16# 4302\r\n"},
      {u"FRENCH", u"\u00C9v\u00E9nement 1 sur 1: ID d'\u00E9v\u00E9nement 16# 4302\r\n"},
      {u"SPANISH", u"Evento 1 de 1: ID de evento 16# 4302\r\n"},
      {u"ITALIAN", u"Evento 1 di 1: ID evento 16# 4302\r\n"},
      {u"JAPANESE", u"\u30A4\u30D9\u30F3\u30C8 1 / 1: \u30A4\u30D9\u30F3\u30C8 ID 16# 4302\r\n"},
      {u"CHINESE", u"\u4E8B\u4EF6 1 / 1: \u4E8B\u4EF6 ID 16# 4302\r\n"},
  };
  // The rounds share one control and one target. No line in the table occurs in another language's
  // log, so a file left over from the previous round would fail the check.
  for (const auto& entry : cases) {
    SCOPED_TRACE(platform::ToUtf8(entry.language));
    const std::u16string language(entry.language);
    ASSERT_EQ(automation->put_LanguageIdentifier(platform::BStr(language)), S_OK);
    ASSERT_EQ(ConnectStandard(StandardReply({Entry(u"4302", u"4302FE01C40100000A3B0000")}), {language}).result, S_OK);
    ASSERT_TRUE(control->diagLanguageAvailable);
    Save(target);
    EXPECT_NE(Utf16(target).find(entry.line), std::u16string::npos);
    std::int32_t error = -1;
    // Ends the connection so that the next round can change the language and connect anew.
    ASSERT_EQ(control->DisconnectFeature(&error), S_OK);
  }
}

TEST_F(EventLogExportTest, ExtendedAccessWritesTheSameFileAsStandardAccess) {
  std::vector<DiagnosticEntry> entries = SampleEntries(4);
  // A short record in the middle makes the comparison cover the dropped long text too.
  entries[2].hexText = u"4302FE01C4";
  ASSERT_EQ(ConnectStandard(StandardReply(entries)).result, S_OK);
  Save(target);
  const std::string standard = Bytes(target);

  std::int32_t error = -1;
  ASSERT_EQ(control->DisconnectFeature(&error), S_OK);
  ASSERT_EQ(ConnectExtended(ExtendedReply(entries)).result, S_OK);
  ASSERT_EQ(RowCount(), 4);
  const fs::path extended = folder / "Extended.txt";
  Save(extended);
  EXPECT_EQ(Bytes(extended), standard);
  // Two empty files, or two bare headers, would also be equal. Twice the header's size is its
  // length in bytes, so anything longer contains entries.
  EXPECT_GT(standard.size(), 2 * kHeader.size());
}

TEST_F(EventLogExportTest, CancellingLeavesAnExistingFileUntouched) {
  ASSERT_EQ(ConnectStandard(StandardReply(SampleEntries(2))).result, S_OK);
  // The temporary stream is closed at the end of the statement, so the text is on disk before the
  // save starts.
  std::ofstream(target, std::ios::binary) << "earlier log";
  Save(std::nullopt);
  EXPECT_EQ(Bytes(target), "earlier log");
  // The wait cursor appears only once a path is confirmed.
  EXPECT_TRUE(SaveCursors().empty());
  EXPECT_TRUE(backend.MessageBoxes().empty());
}

TEST_F(EventLogExportTest, ABufferWithoutEntriesWritesNothingAndSaysNothing) {
  ASSERT_EQ(ConnectStandard(StandardReply(SampleEntries(2))).result, S_OK);
  // "Count" missing, without digits, 0, or beyond what a buffer holds.
  for (const std::u16string_view count : {u"", u"x", u"0", u"100000"}) {
    SCOPED_TRACE(platform::ToUtf8(count));
    if (count.empty()) {
      // Requests "Name" in place of "Count", so that the count is absent and not merely empty. In
      // every round the list keeps its two rows: the export goes by the count, not by the rows.
      control->bufferAttributes.SetRequest(u"Name", u"3");
    } else {
      control->bufferAttributes.SetRequest(u"Count", count);
    }
    SaveRegardless(target);
    EXPECT_FALSE(fs::exists(target));
    EXPECT_TRUE(FolderEntries().empty());
    EXPECT_TRUE(SaveCursors().empty());
  }
  EXPECT_TRUE(backend.MessageBoxes().empty());
}

TEST_F(EventLogExportTest, ANegativeCountWritesTheHeaderAlone) {
  ASSERT_EQ(ConnectStandard(StandardReply(SampleEntries(2))).result, S_OK);
  // Unlike 0, a negative count does not stop the save: the file is created, but there is no entry
  // to number from 1 to -2.
  control->bufferAttributes.SetRequest(u"Count", u"-2");
  SaveRegardless(target);
  EXPECT_EQ(Utf16(target), kHeader);
}

TEST_F(EventLogExportTest, AFullDeviceKeepsTheEarlierFileAndTellsTheUserWhy) {
  ASSERT_EQ(ConnectStandard(StandardReply(SampleEntries(3))).result, S_OK);
  std::ofstream(target, std::ios::binary) << "earlier log";
  // Enough for the whole header and five more UTF-16 units, so the device fills up inside the
  // first entry, after a good part has been written.
  FillingDevice::room = 2 * kHeader.size() + 10;
  SetEventLogFileCalls(&kFillingDevice);
  Save(target);

  // The partial output must never have touched the target, and the single folder entry shows that
  // it was removed as well.
  EXPECT_EQ(Bytes(target), "earlier log");
  EXPECT_EQ(FolderEntries(), std::vector<fs::path>{target});
  ASSERT_EQ(backend.MessageBoxes().size(), 1u);
  const platform::ui::MessageBoxRecord& box = backend.MessageBoxes()[0];
  // The message belongs to the control's window, whereas the save dialog is opened without an
  // owner.
  EXPECT_EQ(box.owner, control->ControlWindow());
  EXPECT_EQ(box.caption, u"Orvo Diagnostic Buffer");
  EXPECT_EQ(box.text, kSaveFailedText + u"\n" + platform::FromUtf8(std::strerror(ENOSPC)));
  EXPECT_EQ(box.style, 0x10u);
  // The wait cursor is taken back.
  EXPECT_EQ(SaveCursors(), (std::vector<platform::ui::Cursor>{platform::ui::Cursor::Wait, platform::ui::Cursor::Arrow}));
}

TEST_F(EventLogExportTest, AFolderThatCannotBeWrittenTellsTheUserWhy) {
  ASSERT_EQ(ConnectStandard(StandardReply(SampleEntries(1))).result, S_OK);
  // The folder vanished after it was chosen.
  Save(folder / "gone" / "EventLog.txt");
  ASSERT_EQ(backend.MessageBoxes().size(), 1u);
  EXPECT_EQ(backend.MessageBoxes()[0].text,
            kSaveFailedText + u"\n" + platform::FromUtf8(std::strerror(ENOENT)));

  // The system file tree takes no files of ours, whoever we are.
  Save(fs::path("/sys") / "EventLog.txt");
  ASSERT_EQ(backend.MessageBoxes().size(), 2u);
  const std::u16string& text = backend.MessageBoxes()[1].text;
  // The reason the system gives here can depend on the user's privileges, so the test only asks
  // that some reason follows the line break.
  EXPECT_EQ(text.substr(0, kSaveFailedText.size() + 1),
            kSaveFailedText + u"\n");
  EXPECT_GT(text.size(), kSaveFailedText.size() + 1);
  EXPECT_FALSE(fs::exists("/sys/EventLog.txt"));
}

// A shared log folder: the earlier log may be written but no file may be added beside it, so the
// log is written into the earlier file itself. A folder where nothing may be written says why.
TEST_F(EventLogExportTest, AFolderThatTakesNoNewFilesStillTakesTheLog) {
  ASSERT_EQ(ConnectStandard(StandardReply({Entry(u"4302", u"4302FE01C40100000A3B0000")})).result, S_OK);
  std::ofstream(target, std::ios::binary) << "an earlier log, longer than the new one will be";
  SetEventLogFileCalls(&kClosedFolder);
  ClosedFolder::existingToo = false;
  Save(target);
  EXPECT_TRUE(backend.MessageBoxes().empty());
  EXPECT_EQ(Utf16(target), std::u16string(kHeader) + Block(1, u"1", u"4302", u"Long text", u"Incoming event"));

  ClosedFolder::existingToo = true;
  // With existing files closed as well, neither way is left: the earlier log cannot be opened and
  // the other name cannot be created. Both saves have to report, and neither may leave a new file
  // behind.
  Save(target);
  Save(folder / "Other.txt");
  ASSERT_EQ(backend.MessageBoxes().size(), 2u);
  for (const platform::ui::MessageBoxRecord& box : backend.MessageBoxes()) {
    EXPECT_EQ(box.text, kSaveFailedText + u"\nPermission denied");
  }
  EXPECT_EQ(FolderEntries(), std::vector<fs::path>{target});
}

// A device is written into and stays a device: the bytes vanish into one, the other is full.
TEST_F(EventLogExportTest, ADeviceIsWrittenIntoNeverReplaced) {
  ASSERT_EQ(ConnectStandard(StandardReply(SampleEntries(2))).result, S_OK);
  // The link leads the save from an ordinary folder to a device. Putting a finished file in its
  // place would turn the link into a regular file.
  fs::create_symlink("/dev/null", target);
  Save(target);
  EXPECT_TRUE(backend.MessageBoxes().empty());
  EXPECT_TRUE(fs::is_symlink(target));
  // symlink_status looks at the entry itself without following links, so it would notice if the
  // device had been replaced, which a privileged process could do.
  EXPECT_TRUE(fs::is_character_file(fs::symlink_status("/dev/null")));

  // Opening this device succeeds and writing to it fails with ENOSPC, so the failure comes from
  // the real system calls and not from FillingDevice.
  Save("/dev/full");
  ASSERT_EQ(backend.MessageBoxes().size(), 1u);
  EXPECT_EQ(backend.MessageBoxes()[0].text, kSaveFailedText + u"\nNo space left on device");
  EXPECT_TRUE(fs::is_character_file(fs::symlink_status("/dev/full")));
}

}  // namespace
}  // namespace orvo::test
