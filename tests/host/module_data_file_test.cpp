/*
 * Checks how module data in JSON is read into ModuleData and how faults in it are reported. Most
 * tests pass a text to ErrorOf, which writes it to a file in a folder made for that test, loads it
 * and returns the message; others call ParseModuleData on text in memory. The messages are
 * compared exactly in most tables, so wording, line, column and field path are part of the
 * contract. The remaining tests check the loaded values, how equal texts share one index into
 * data.texts, and the limits on file kind, file size and number of items.
 */
#include "host/module_data_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/text/utf.h"
#include "tests/support/read_module_data.h"

namespace orvo::host {
namespace {

namespace fs = std::filesystem;

// A fresh folder for the files of one test.
class ModuleDataFileTest : public testing::Test {
 protected:
  // The process ID and the test name together keep test processes running at the same time out of
  // each other's folders. Process IDs are reused, so a folder left by a run that was cut short is
  // removed before a new one is made.
  void SetUp() override {
    folder = fs::temp_directory_path() / ("orvo_module_data_" + std::to_string(::getpid()) + "_" +
                                          testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // Binary mode keeps line breaks as given, which matters because the tests count lines and
  // columns. The stream is a temporary, so it is closed and its data written out at the end of the
  // statement, before a caller can load the file. An existing file of the same name is
  // overwritten.
  fs::path Write(const std::string& name, const std::string& text) const {
    const fs::path file = folder / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

  // The message of the failure of loading `text`, or "" when it loads.
  std::string ErrorOf(const std::string& text) const {
    // Every call writes the same file name, so the message begins with what Name() returns and the
    // tables need to hold only the rest. A second call in the same test replaces the first text.
    const fs::path file = Write("module.json", text);
    const ModuleDataResult<ModuleData> loaded = LoadModuleDataFile(file);
    if (loaded) return "";
    // The failure must carry the path as well as the message; checking it here covers each failing
    // text that goes through this helper.
    EXPECT_EQ(loaded.GetFailure().file, file.string());
    return loaded.Error();
  }

  // The path that ErrorOf writes to, and so the prefix expected in front of its messages.
  std::string Name() const { return (folder / "module.json").string(); }

  // Set by SetUp before the test body runs and deleted with its contents by TearDown, so files
  // need no cleaning up in the tests themselves.
  fs::path folder;
};

// This test ties the sample file to fixed values: changing the sample's personality, languages,
// time difference or number of entries means changing the expectations here too.
TEST_F(ModuleDataFileTest, TheSampleDescribesARealisticModule) {
  const ModuleData data = test::Succeeded(LoadModuleDataFile(fs::path(ORVO_SAMPLES_DIR) / "module-data.json"));
  EXPECT_EQ(data.personality.name, u"Orvo CX-240");
  EXPECT_EQ(data.personality.productCode, u"OCX-2040-1AA");
  EXPECT_EQ(data.personality.swRelease, u"V3.1.4");
  EXPECT_EQ(data.personality.rack, u"0");
  EXPECT_EQ(data.personality.slot, u"2");
  EXPECT_EQ(data.languages, (std::vector<std::u16string>{u"ENGLISH", u"GERMAN", u"FRENCH", u"SPANISH", u"ITALIAN",
                                                          u"JAPANESE", u"CHINESE"}));
  EXPECT_EQ(data.timeDiff, 2);
  EXPECT_EQ(data.entries.size(), 40u);
  // The sample must hold both kinds of record: one with a 4-digit event ID and 24 hexadecimal
  // digits, and below it one with an 8-digit ID and 28 digits. The extra four digits match the
  // longer ID.
  EXPECT_TRUE(std::any_of(data.entries.begin(), data.entries.end(), [](const ModuleEntry& e) {
    return e.eventId == u"4302" && e.hex == u"4302FE01C40100000A3B0000";
  }));
  EXPECT_TRUE(std::any_of(data.entries.begin(), data.entries.end(),
                          [](const ModuleEntry& e) { return e.eventId.size() == 8 && e.hex.size() == 28; }));
  // Seven texts per entry match the seven languages listed above. Text() turns the stored index
  // into the string, so an index that leads to the empty text fails here.
  for (const ModuleEntry& entry : data.entries) {
    EXPECT_EQ(entry.texts.size(), 7u);
    for (const EntryTexts& texts : entry.texts) {
      EXPECT_FALSE(data.Text(texts.shortText).empty());
      EXPECT_FALSE(data.Text(texts.longText).empty());
    }
  }
}

// Rack is written as a number and Slot as a string on purpose: both forms are accepted and both
// end as strings, "1" and "3". A field left out, such as the product code, stays empty instead of
// causing a failure.
TEST_F(ModuleDataFileTest, FieldsAreTakenOver) {
  const ModuleData data = test::Succeeded(LoadModuleDataFile(Write("module.json", R"({
    "personality": {"Name": "CPU 1", "Rack": 1, "Slot": "3"},
    "fallbackLanguage": "ITALIAN",
    "timeDiff": -3,
    "description": "two entries",
    "entries": [
      {"timestamp": "2009-02-28T23:59:59", "eventId": "4302", "hex": "4302fe01c40100000a3b0000",
       "texts": {"ITALIAN": {"short": "Avvio", "long": "Avvio\r\nfinito"}, "GERMAN": {"short": "Avvio"}}},
      {"timestamp": "2012-02-29T00:00:00.001", "eventId": "02004302", "hex": "02004302FE01C40100000A3B0000"}
    ]
  })")));
  EXPECT_EQ(data.personality.name, u"CPU 1");
  EXPECT_EQ(data.personality.rack, u"1");
  EXPECT_EQ(data.personality.slot, u"3");
  EXPECT_EQ(data.personality.productCode, u"");
  EXPECT_EQ(data.fallbackLanguage, u"ITALIAN");
  EXPECT_EQ(data.timeDiff, -3);
  ASSERT_EQ(data.entries.size(), 2u);
  // The first timestamp has no fraction and gets 0 milliseconds, while ".001" in the second gives
  // 1. The second date also shows that 29 February is accepted in the leap year 2012. The
  // parentheses around each array below keep the macro from splitting its arguments at the commas
  // inside the braces.
  const EntryTimestamp& first = data.entries[0].timestamp;
  EXPECT_EQ((std::array{first.year, first.month, first.day, first.hour, first.minute, first.second, first.millisecond}),
            (std::array{2009, 2, 28, 23, 59, 59, 0}));
  EXPECT_EQ(data.entries[1].timestamp.millisecond, 1);
  // The digits keep the lower case they have in the file; reading checks them but does not
  // normalise them.
  EXPECT_EQ(data.entries[0].hex, u"4302fe01c40100000a3b0000");
  // Texts keep the order of the file, so index 0 is ITALIAN and index 1 is GERMAN. The GERMAN text
  // has no "long" and therefore refers to kEmptyText, whereas an entry without "texts" gets an
  // empty list.
  ASSERT_EQ(data.entries[0].texts.size(), 2u);
  EXPECT_EQ(data.Text(data.entries[0].texts[0].longText), u"Avvio\r\nfinito");
  // The same text is stored once.
  EXPECT_EQ(data.entries[0].texts[0].shortText, data.entries[0].texts[1].shortText);
  EXPECT_EQ(data.entries[0].texts[1].longText, kEmptyText);
  EXPECT_TRUE(data.entries[1].texts.empty());
}

TEST_F(ModuleDataFileTest, EachEntryKeepsItsOwnTextsAndEqualTextsAreStoredOnce) {
  // The same event ID with other texts, and a text written once plainly and once with escapes.
  const std::string head = R"({"timestamp": "2011-05-04T08:15:00.250", "eventId": "5A10", "hex": "5A10C2000000000000000000", )";
  const ModuleData data = test::Succeeded(ParseModuleData(
      R"({"entries": [)" + head + R"("texts": {"ENGLISH": {"short": "Feed pump started", "long": "Pump 1"}}},)" + head +
          R"("texts": {"ENGLISH": {"short": "Feed pump stopped", "long": "Pump 1"}}},)" + head +
          R"("texts": {"ENGLISH": {"short": "Feed pump st\u0061rted"}, "GERMAN": {"short": "Pump 1"}}}]})",
      "events.json"));
  ASSERT_EQ(data.entries.size(), 3u);
  const auto shortOf = [&](std::size_t entry) { return data.Text(data.entries[entry].texts[0].shortText); };
  EXPECT_EQ(shortOf(0), u"Feed pump started");
  EXPECT_EQ(shortOf(1), u"Feed pump stopped");
  EXPECT_EQ(shortOf(2), u"Feed pump started");
  // These lines compare the stored indexes, not the strings: equal indexes prove that the text is
  // shared. Sharing crosses languages and kinds too, as "Pump 1" is a GERMAN short text in entry 2
  // and an ENGLISH long text in entry 0.
  EXPECT_EQ(data.entries[2].texts[0].shortText, data.entries[0].texts[0].shortText);
  EXPECT_EQ(data.entries[2].texts[0].longText, kEmptyText);
  EXPECT_EQ(data.entries[2].texts[1].shortText, data.entries[0].texts[0].longText);
  EXPECT_EQ(data.texts.size(), 4u);  // "", "Feed pump started", "Pump 1", "Feed pump stopped"
}

// An entry whose texts are written byte for byte as its event ID's last ones were takes those
// texts over; any other difference, even of spacing, is read afresh.
TEST_F(ModuleDataFileTest, EntriesWrittenAlikeGetTheSameTexts) {
  // Builds one entry in which only the event ID and the texts vary. Both are inserted as they
  // stand, so the spacing inside the texts reaches the reader unchanged, which this test depends
  // on.
  const auto entry = [](std::string_view eventId, std::string_view texts) {
    return R"({"timestamp": "2011-05-04T08:15:00.250", "eventId": ")" + std::string(eventId) +
           R"(", "hex": "4302FE01C40100000A3B0000", "texts": )" + std::string(texts) + "}";
  };
  // The four variants are chosen against each other. "spaced" means the same as "start" but lacks
  // one space, and "longer" begins with the same 53 characters as "start" and then goes on with a
  // second language, so a comparison that stopped before the closing brace would lose GERMAN.
  const std::string start = R"({"ENGLISH": {"short": "Start", "long": "Start\r\nup"}})";
  const std::string stop = R"({"ENGLISH": {"short": "Stop"}, "GERMAN": {"short": "Halt", "long": "Start"}})";
  const std::string spaced = R"({"ENGLISH":{"short": "Start", "long": "Start\r\nup"}})";
  const std::string longer = R"({"ENGLISH": {"short": "Start", "long": "Start\r\nup"}, "GERMAN": {"short": "Halt"}})";
  // The order matters. Entry 1 repeats entry 0, entry 2 changes the texts for 4302, entry 3
  // changes them back and entry 4 repeats that. Entry 5 has the same texts under another event ID,
  // and the last two are written differently from the 4302 entry before them.
  const ModuleData data = test::Succeeded(ParseModuleData(
      R"({"entries": [)" + entry("4302", start) + "," + entry("4302", start) + "," + entry("4302", stop) + "," +
          entry("4302", start) + "," + entry("4302", start) + "," + entry("5A10", start) + "," +
          entry("4302", spaced) + "," + entry("4302", longer) + "]}",
      "alike.json"));
  using Texts = std::vector<std::array<std::u16string, 3>>;  // language, short text, long text
  const Texts started{{u"ENGLISH", u"Start", u"Start\r\nup"}};
  const Texts expected[] = {started,
                            started,
                            {{u"ENGLISH", u"Stop", u""}, {u"GERMAN", u"Halt", u"Start"}},
                            started,
                            started,
                            started,
                            started,
                            {{u"ENGLISH", u"Start", u"Start\r\nup"}, {u"GERMAN", u"Halt", u""}}};
  ASSERT_EQ(data.entries.size(), std::size(expected));
  // Indexes are resolved to strings first, so the comparison is about content and holds whether an
  // entry's texts were taken over or read afresh.
  for (std::size_t i = 0; i < data.entries.size(); ++i) {
    Texts texts;
    for (const EntryTexts& read : data.entries[i].texts)
      texts.push_back({data.textLanguages[read.language], data.Text(read.shortText), data.Text(read.longText)});
    EXPECT_EQ(texts, expected[i]) << "entry " << i;
  }
  // Eight entries leave five distinct strings, since a text read again is found among those
  // already stored. The empty text counts as one of them.
  EXPECT_EQ(data.texts.size(), 5u);  // "", "Start", "Start\r\nup", "Stop", "Halt"

  // What follows texts taken over is still read and checked, and a file that ends inside texts
  // written as far as that like the last ones is a syntax error.
  const std::string first = entry("4302", start) + ", ";
  // An entry's opening without "hex", so that a case can leave that field out or add it from the
  // next string.
  const std::string head = R"({"timestamp": "2011-05-04T08:15:00.250", "eventId": "4302", )";
  const std::string hex = R"("hex": "4302FE01C40100000A3B0000", )";
  const std::string texts = R"("texts": {"ENGLISH": {"short": "Start", "long": "Start\r\nup"}})";
  // The columns follow from the pieces. The opening takes 13 characters, the first entry 159 and
  // the separator 2, so the second entry's brace is at 1:175, where a missing field is reported.
  // With head (60), hex (35) and texts (63) the text reaches 332, and after a comma and a space
  // the repeated key stands at 335. Without the last brace the text has 331 characters, so its end
  // is reported at 332.
  const std::pair<std::string, std::string> faults[] = {
      {R"({"entries": [)" + first + head + texts + "}]}", ":1:175: entries[1]: the field \"hex\" is missing"},
      {R"({"entries": [)" + first + head + hex + texts + ", " + texts + "}]}",
       ":1:335: entries[1].texts: is given more than once"},
      {R"({"entries": [)" + first + head + hex + texts + "}, " + head + hex + texts + R"(, "GERMAN": 1}]})",
       ":1:496: entries[2]: unknown field \"GERMAN\""},
      {R"({"entries": [)" + first + head + hex + texts.substr(0, texts.size() - 1),
       ":1:332: syntax error while parsing object - unexpected end of input; expected '}'"},
  };
  for (const auto& [text, problem] : faults) EXPECT_EQ(ErrorOf(text), Name() + problem);
}

TEST_F(ModuleDataFileTest, FilesThatCannotBeReadNameTheFileAndTheReason) {
  const fs::path missing = folder / "missing.json";
  EXPECT_EQ(LoadModuleDataFile(missing).Error(), missing.string() + ": cannot be read: No such file or directory");
  // A folder exists but cannot be read as a file, so it must fail with a reason of its own. As no
  // text was parsed, the fault is Other and the position is empty.
  const ModuleDataResult<ModuleData> fromFolder = LoadModuleDataFile(folder);
  ASSERT_FALSE(fromFolder);
  EXPECT_EQ(fromFolder.Error(), folder.string() + ": cannot be read: Is a directory");
  EXPECT_EQ(fromFolder.GetFailure().file, folder.string());
  EXPECT_EQ(fromFolder.GetFailure().fault, ModuleDataFault::Other);
  EXPECT_EQ(fromFolder.GetFailure().position, "");
}

TEST_F(ModuleDataFileTest, SyntaxErrorsGiveLineAndColumn) {
  struct Case {
    std::string text;
    std::string position;
  };
  const Case cases[] = {
      {"{\n  \"timeDiff\": 2,\n  \"languages\": [\"ENGLISH\",, ]\n}", ":3:27: "},
      // Columns count characters, not bytes.
      {"{\"description\": \"Gr\xC3\xB6\xC3\x9F\x65\" x}", ":1:25: "},
      {"{\"timeDiff\": 2", ":1:15: "},
      {"", ":1:1: "},
      {"{\"description\": \"\xFF\"}", ":1:18: "},
  };
  for (const Case& c : cases) {
    const std::string message = ErrorOf(c.text);
    // rfind with start position 0 can match at the beginning only, so this tests for a prefix. The
    // rest of the message is left open here except for the three checks that follow.
    EXPECT_EQ(message.rfind(Name() + c.position, 0), 0u) << message;
    EXPECT_NE(message.find("syntax error"), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    // The JSON library starts its own exception texts with such a tag; it must not reach the user.
    EXPECT_EQ(message.find("json.exception"), std::string::npos) << message;
  }
}

TEST_F(ModuleDataFileTest, WrongFieldsGiveOneLineNamingTheField) {
  struct Case {
    std::string text;
    std::string problem;
  };
  // The three fields an entry must have, without braces, so that cases can add a field after them.
  // They take 92 characters; after the 14 of the opening, an added key therefore stands at column
  // 109.
  const std::string entry = R"("timestamp": "2009-03-07T14:05:09.123", "eventId": "4302", "hex": "4302FE01C40100000A3B0000")";
  // Where a fault points depends on its kind: a value of the wrong type or form is reported at the
  // value, an unknown or repeated key at the key, and a missing field at the opening brace of its
  // object. The path before the message names the object or field, with array indexes counted from
  // 0. Several of these texts have no buffer either, yet the wrong field is what is reported.
  const Case cases[] = {
      {"[]", "1:1: expected an object at the top level, found an array"},
      {R"({"timediff": 2})", "1:2: unknown field \"timediff\""},
      {R"({"timeDiff": "2"})", "1:14: timeDiff: expected an integer, found a string"},
      {R"({"timeDiff": 2.5})", "1:14: timeDiff: expected an integer, found a number with a fraction"},
      {R"({"timeDiff": 3000000000})", "1:14: timeDiff: 3000000000 is out of the 32-bit range"},
      {R"({"languages": ["ENGLISH", 7]})", "1:27: languages[1]: expected a string, found an integer"},
      {R"({"languages": "ENGLISH"})", "1:15: languages: expected an array of strings, found a string"},
      {R"({"fallbackLanguage": null})", "1:22: fallbackLanguage: expected a string, found null"},
      {R"({"personality": {"Rack": true}})", "1:26: personality.Rack: expected a string or an integer, found a boolean"},
      {R"({"personality": {"Name": 5}})", "1:26: personality.Name: expected a string, found an integer"},
      {R"({"personality": {"Serial": "1"}})", "1:18: personality: unknown field \"Serial\""},
      {R"({"entries": {}})", "1:13: entries: expected an array of objects, found an object"},
      {R"({"entries": [{)" + entry + R"(}, 5]})", "1:110: entries[1]: expected an object, found an integer"},
      {R"({"entries": [[]]})", "1:14: entries[0]: expected an object, found an array"},
      {R"({"entries": [], "entries": []})", "1:17: entries: is given more than once"},
      {R"({"entries": [{"eventId": "4302", "hex": "4302FE01C40100000A3B0000"}]})", "1:14: entries[0]: the field \"timestamp\" is missing"},
      {R"({"entries": [{)" + entry + R"(, "state": 1}]})", "1:109: entries[0]: unknown field \"state\""},
      {R"({"entries": [{"timestamp": 20090307, "eventId": "4302", "hex": "4302FE01C40100000A3B0000"}]})",
       "1:28: entries[0].timestamp: expected a string, found an integer"},
      {R"({"entries": [{"timestamp": "2009-02-29T10:00:00.000", "eventId": "4302", "hex": "4302FE01C40100000A3B0000"}]})",
       "1:28: entries[0].timestamp: \"2009-02-29T10:00:00.000\" is not a valid timestamp (expected YYYY-MM-DDThh:mm:ss.mmm)"},
      {R"({"entries": [{"timestamp": "2009-03-07T24:00:00.000", "eventId": "4302", "hex": "4302FE01C40100000A3B0000"}]})",
       "1:28: entries[0].timestamp: \"2009-03-07T24:00:00.000\" is not a valid timestamp (expected YYYY-MM-DDThh:mm:ss.mmm)"},
      {R"({"entries": [{"timestamp": "2009-03-07 14:05:09.12", "eventId": "4302", "hex": "4302FE01C40100000A3B0000"}]})",
       "1:28: entries[0].timestamp: \"2009-03-07 14:05:09.12\" is not a valid timestamp (expected YYYY-MM-DDThh:mm:ss.mmm)"},
      {R"({"entries": [{"timestamp": "2009-03-07T14:05:09.123", "eventId": "43G2", "hex": "4302FE01C40100000A3B0000"}]})",
       "1:66: entries[0].eventId: \"43G2\" is not a hexadecimal event ID"},
      {R"({"entries": [{"timestamp": "2009-03-07T14:05:09.123", "eventId": "", "hex": "4302FE01C40100000A3B0000"}]})",
       "1:66: entries[0].eventId: \"\" is not a hexadecimal event ID"},
      {R"({"entries": [{)" + entry + R"(}, {"timestamp": "2009-03-07T14:05:09.123", "eventId": "4302", "hex": "43 02"}]})",
       "1:177: entries[1].hex: \"43 02\" is not a text of hexadecimal digits"},
      {R"({"entries": [{)" + entry + R"(, "texts": {"GERMAN": {"short": ["a"]}}}]})",
       "1:139: entries[0].texts.GERMAN.short: expected a string, found an array"},
      {R"({"entries": [{)" + entry + R"(, "texts": {"GERMAN": "Ablaufüberwachung"}}]})",
       "1:129: entries[0].texts.GERMAN: expected an object, found a string"},
      {R"({"entries": [{)" + entry + R"(, "texts": {"GERMAN": {"kurz": "a"}}}]})",
       "1:130: entries[0].texts.GERMAN: unknown field \"kurz\""},
      {R"({"dataObjects": {"Diagnostic": {"names": [1]}}})", "1:43: dataObjects.Diagnostic.names[0]: expected a string, found an integer"},
      {R"({"dataObjects": {"Diagnostic": {"error": "1"}}})", "1:42: dataObjects.Diagnostic.error: expected an integer, found a string"},
      {R"({"dataObjects": {"Diagnostic": {"byLanguage": {"GERMAN": {"values": {}}}}}})",
       "1:69: dataObjects.Diagnostic.byLanguage.GERMAN.values: expected an array of strings, found an object"},
      {R"({"dataObjects": {"Diagnostic": {"byLanguage": {"GERMAN": {"byLanguage": {}}}}}})",
       "1:59: dataObjects.Diagnostic.byLanguage.GERMAN: unknown field \"byLanguage\""},
      {R"({"dataObjects": {"Diagnostic": []}})", "1:32: dataObjects.Diagnostic: expected an object, found an array"},
      {R"({"offered": [null]})", "1:14: offered[0]: expected a string, found null"},
      {R"({"attributeNames": {"Diagnostic": "TimeDiff"}})",
       "1:35: attributeNames.Diagnostic: expected an array of strings, found a string"},
  };
  for (const Case& c : cases) {
    // The colon after the file name is added here, as the positions in this table start with the
    // line number; the other tables of this kind include it.
    EXPECT_EQ(ErrorOf(c.text), Name() + ":" + c.problem) << c.text;
  }
}

TEST_F(ModuleDataFileTest, HostileValuesAreFaultsWithTheirPlace) {
  struct Case {
    std::string text;
    std::string problem;  // after the file's name
  };
  const std::string entry = R"("timestamp": "2009-03-07T14:05:09.123", "eventId": "4302", "hex": "4302FE01C40100000A3B0000")";
  // Places the timestamp last, so that a case appends just its value and the closing brackets. The
  // text so far has 81 characters, which puts the value at column 82.
  const std::string withTime = R"({"entries": [{"eventId": "4302", "hex": "4302FE01C40100000A3B0000", "timestamp": )";
  std::string manyObjects = R"({"dataObjects": {)";
  // Forty distinct keys come before the repeated one, so Object7 has to be recognised among many
  // keys and not just as a repeat of the one before it.
  for (int i = 0; i < 40; ++i) manyObjects += "\"Object" + std::to_string(i) + "\": {}, ";
  manyObjects += R"("Object7": {}}})";
  // Numbers must fail cleanly whatever their size: 1e400 overflows a double and is reported as a
  // number with a fraction, while an integer too long for 64 bits is quoted digit for digit as out
  // of range. For the repeated Object7 the key and what follows take 15 characters, so the key
  // starts at column size - 14.
  const Case cases[] = {
      // Numbers beyond what any type holds.
      {R"({"timeDiff":1e400})", ":1:13: timeDiff: expected an integer, found a number with a fraction"},
      {R"({"personality": {"Slot": -1e400}})", ":1:26: personality.Slot: expected an integer, found a number with a fraction"},
      {R"({"description": 1e400})", ":1:17: description: expected a string, found a number with a fraction"},
      {R"({"dataObjects": {"Diagnostic": {"error": 123456789012345678901234567890}}})",
       ":1:42: dataObjects.Diagnostic.error: 123456789012345678901234567890 is out of the 32-bit range"},
      {R"({"timeDiff": 18446744073709551615})", ":1:14: timeDiff: 18446744073709551615 is out of the 32-bit range"},
      // A key given twice, wherever it is and however it is written.
      {R"({"timeDiff": 1, "timeDiff": 2})", ":1:17: timeDiff: is given more than once"},
      {R"({"timeDiff": 1, "time\u0044iff": 2})", ":1:17: timeDiff: is given more than once"},
      {R"({"personality": {"Name": "A", "Name": "B"}})", ":1:31: personality.Name: is given more than once"},
      {R"({"entries": [{)" + entry + R"(, "hex": "4302FE01C40100000A3B0000"}]})",
       ":1:109: entries[0].hex: is given more than once"},
      {R"({"entries": [{)" + entry + R"(, "texts": {"GERMAN": {}, "GERMAN": {}}}]})",
       ":1:133: entries[0].texts.GERMAN: is given more than once"},
      {R"({"entries": [{)" + entry + R"(, "texts": {"GERMAN": {"long": "a", "long": "b"}}}]})",
       ":1:143: entries[0].texts.GERMAN.long: is given more than once"},
      {R"({"dataObjects": {"Diagnostic": {}, "Diagnostic": {}}})", ":1:36: dataObjects.Diagnostic: is given more than once"},
      {manyObjects, ":1:" + std::to_string(manyObjects.size() - 14) + ": dataObjects.Object7: is given more than once"},
      {R"({"dataObjects": {"D": {"byLanguage": {"GERMAN": {}, "GERMAN": {}}}}})",
       ":1:53: dataObjects.D.byLanguage.GERMAN: is given more than once"},
      {R"({"attributeNames": {"D": [], "D": []}})", ":1:30: attributeNames.D: is given more than once"},
      // There is no year 0, as there is no 30 February.
      {withTime + R"("0000-01-01T00:00:00.000"}]})",
       ":1:82: entries[0].timestamp: \"0000-01-01T00:00:00.000\" is not a valid timestamp (expected "
       "YYYY-MM-DDThh:mm:ss.mmm)"},
      {withTime + R"("2009-02-30T10:00:00"}]})",
       ":1:82: entries[0].timestamp: \"2009-02-30T10:00:00\" is not a valid timestamp (expected "
       "YYYY-MM-DDThh:mm:ss.mmm)"},
      // A record has the length of its event ID's kind.
      {R"({"entries": [{"timestamp": "2009-03-07T14:05:09.123", "eventId": "4302", "hex": "4302"}]})",
       ":1:81: entries[0].hex: \"4302\" has 4 digits; a record has 24 (a 4-digit event ID) or 28 (an 8-digit one)"},
      {R"({"entries": [{"timestamp": "2009-03-07T14:05:09.123", "eventId": "4302", "hex": ""}]})",
       ":1:81: entries[0].hex: \"\" has 0 digits; a record has 24 (a 4-digit event ID) or 28 (an 8-digit one)"},
      {R"({"entries": [{"timestamp": "2009-03-07T14:05:09.123", "eventId": "4302", "hex": "4302FE01C40100000A3B000000"}]})",
       ":1:81: entries[0].hex: \"4302FE01C40100000A3B000000\" has 26 digits; a record has 24 (a 4-digit event ID) or "
       "28 (an 8-digit one)"},
      // Languages are the seven, written as they are.
      {R"({"languages": ["ENGLISH", "english"]})",
       ":1:27: languages[1]: unknown language \"english\" (the languages are ENGLISH, GERMAN, FRENCH, SPANISH, "
       "ITALIAN, JAPANESE and CHINESE)"},
      {R"({"fallbackLanguage": "KLINGON"})",
       ":1:22: fallbackLanguage: unknown language \"KLINGON\" (the languages are ENGLISH, GERMAN, FRENCH, SPANISH, "
       "ITALIAN, JAPANESE and CHINESE)"},
      {"{\n  \"entries\": [{" + entry + ",\n    \"texts\": {\"DUTCH\": {\"short\": \"Aan\"}}}]}",
       ":3:15: entries[0].texts: unknown language \"DUTCH\" (the languages are ENGLISH, GERMAN, FRENCH, SPANISH, "
       "ITALIAN, JAPANESE and CHINESE)"},
      // Nesting deeper than any field has is a wrong type, read without recursion.
      {R"({"description": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
       ":1:17: description: expected a string, found an array"},
  };
  for (const Case& c : cases) {
    // The input is cut to 200 characters in the test's output, because the nested case alone holds
    // 200,000 brackets.
    EXPECT_EQ(ErrorOf(c.text), Name() + c.problem) << c.text.substr(0, 200);
  }
}

// What the reader keeps is bounded however the file is written: a buffer holds at most 99,999
// entries, and names and values each cost a string however short they are in the file.
TEST_F(ModuleDataFileTest, TheReaderStopsWhereAFileHoldsMoreThanABufferCan) {
  const auto entries = [](std::size_t count) {
    std::string text = "{\"entries\": [\n";
    for (std::size_t i = 0; i < count; ++i)
      text += std::string(i ? ",\n" : "") +
              R"(    {"timestamp": "2009-03-07T14:05:09", "eventId": "4302", "hex": "4302FE01C40100000A3B0000"})";
    return text + "\n]}";
  };
  // Both sides of the limit are tested: 99,999 entries load, and one more fails.
  EXPECT_EQ(test::Succeeded(LoadModuleDataFile(Write("full.json", entries(99'999)))).entries.size(), 99'999u);
  EXPECT_EQ(ErrorOf(entries(100'000)),
            Name() + ":100001:5: entries[99999]: one entry more than the 99,999 a controller's diagnostic buffer holds");

  const std::string head = R"({"dataObjects": {"Diagnostic": {"names": ["Count"], "values": [)";
  std::string values = head;
  // The name "Count" uses up one of the 4,000,000 strings. The loop adds 3,999,998 values and the
  // closing piece one more, so the total is exactly the limit and the file still loads.
  for (int i = 0; i < 3'999'998; ++i) values += "\"\",";
  EXPECT_EQ(test::Succeeded(LoadModuleDataFile(Write("most.json", values + "\"\"]}}}"))).rawObjects.at(u"Diagnostic").reply.values.size(),
            3'999'999u);
  // One further value brings the total to 4,000,001. The failing value has index 3999999 within
  // its own list, lower than the limit, because names and values are counted together.
  values += "\"\",";
  const std::string tooMany = values + "\"\"]}}}";
  EXPECT_EQ(ErrorOf(tooMany), Name() + ":1:" + std::to_string(values.size() + 1) +
                                  ": dataObjects.Diagnostic.values[3999999]: one name or value more than the 4,000,000 "
                                  "a module-data file may hold");
  // Attribute-name lists count alike.
  std::string names = R"({"attributeNames": {"A": [)";
  // No other names or values are in this file, so the list itself may hold 4,000,000 and the
  // element with index 4000000 is the first to fail. It directly follows the loop's text, hence
  // size + 1.
  for (int i = 0; i < 4'000'000; ++i) names += "\"\",";
  EXPECT_EQ(ErrorOf(names + "\"\"]}}"), Name() + ":1:" + std::to_string(names.size() + 1) +
                                            ": attributeNames.A[4000000]: one name or value more than the 4,000,000 "
                                            "a module-data file may hold");
}

TEST_F(ModuleDataFileTest, ASyntaxErrorWinsOverAWrongField) {
  struct Case {
    std::string text;
    std::string message;  // after the file's name
  };
  // In the cases with "2" for timeDiff, the wrong type stands at column 14, before the syntax
  // error, and yet the later syntax error is what is reported. A field fault is therefore not
  // final until the rest of the text has proved to be valid JSON. In the last case the position is
  // that of the brace found where a digit was expected, column 16.
  const Case cases[] = {
      {R"({"timeDiff": "2"} x)", ":1:19: syntax error while parsing value - invalid literal; last read: '\"2\"} x'; "
                               "expected end of input"},
      {R"({"timeDiff": "2"}})", ":1:18: syntax error while parsing value - unexpected '}'; expected end of input"},
      {R"({"timeDiff": tru})", ":1:17: syntax error while parsing value - invalid literal; last read: '\"timeDiff\": tru}'"},
      {R"({"description": "\ud800"})",
       ":1:24: syntax error while parsing value - invalid string: surrogate U+D800..U+DBFF must be followed by "
       "U+DC00..U+DFFF; last read: '\"\\ud800\"'"},
      // Broken structure right after a string the reader takes from the file as it stands.
      {R"({"description": "Orvo CX-200": [{{{"x"}}} {}}]})",
       ":1:30: syntax error while parsing object - unexpected ':'; expected '}'"},
      // The JSON library would take the first NUL for the end of the text.
      {std::string(R"({"timeDiff": "2"})") + std::string(3, '\0'),
       ":1:18: syntax error while parsing value - unexpected <U+0000>; expected end of input"},
      {R"({"timeDiff": 1.})", ":1:16: syntax error while parsing value - invalid number; expected digit after '.'; "
                            "last read: '1.}'"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorOf(c.text), Name() + c.message) << c.text;
  }
}

TEST_F(ModuleDataFileTest, OnlyRegularFilesOfAtMostOneGibibyteAreRead) {
  const fs::path fifo = folder / "fifo.json";
  // Opening a FIFO for reading normally waits until something opens it for writing, and nothing
  // does so here. The file's kind therefore has to be handled before a blocking read, or this test
  // would hang.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path tooLarge = folder / "large.json";
  std::ofstream(tooLarge).close();
  // Resizing sets the length without writing the content, so the file is one byte over the limit
  // at little cost. The limit is 1,073,741,824 bytes, and the message gives the actual size,
  // 1,073,741,825.
  fs::resize_file(tooLarge, kModuleDataFileLimit + 1);
  struct Case {
    fs::path file;
    std::string reason;
  };
  // /dev/zero never comes to an end, so a reader that merely read until the end of the file would
  // not return. A folder keeps the system's own wording instead of the "not a regular file" one.
  const Case cases[] = {
      {fifo, "cannot be read: it is a FIFO, not a regular file"},
      {"/dev/zero", "cannot be read: it is a character device, not a regular file"},
      {folder, "cannot be read: Is a directory"},
      {tooLarge, "cannot be read: it has 1073741825 bytes, more than the 1 GiB a module-data file may have"},
  };
  for (const Case& c : cases) EXPECT_EQ(LoadModuleDataFile(c.file).Error(), c.file.string() + ": " + c.reason);
}

// True when `message` has no character that would break its line or drive a terminal.
bool IsOneLine(const std::string& message) {
  // The check runs on UTF-16 units because the characters from U+0080 to U+009F and the two
  // separators take several bytes in UTF-8 and could not be recognised byte by byte. Units of
  // surrogate pairs lie outside the ranges tested.
  const std::u16string text = platform::FromUtf8(message);
  return std::none_of(text.begin(), text.end(), [](char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
  });
}

TEST_F(ModuleDataFileTest, TextQuotedFromTheFileStaysOnOneLine) {
  struct Case {
    std::string text;
    std::string message;  // after the file's name
  };
  const std::string entry = R"("timestamp": "2009-03-07T14:05:09.123", "eventId": "4302", "hex": "4302FE01C40100000A3B0000")";
  const Case cases[] = {
      {R"({"personality": {"Na\nme": "x"}})", ":1:18: personality: unknown field \"Na<U+000A>me\""},
      {R"({"\u001b[31mred": 1})", ":1:2: unknown field \"<U+001B>[31mred\""},
      {R"({"entries": [{"timestamp": "2009\n03", "eventId": "4302", "hex": "4302FE01C40100000A3B0000"}]})",
       ":1:28: entries[0].timestamp: \"2009<U+000A>03\" is not a valid timestamp (expected YYYY-MM-DDThh:mm:ss.mmm)"},
      {R"({"entries": [{"timestamp": "2009-03-07T14:05:09.123", "eventId": "43\r\n02", "hex": "4302FE01C40100000A3B0000"}]})",
       ":1:66: entries[0].eventId: \"43<U+000D><U+000A>02\" is not a hexadecimal event ID"},
      {R"({"entries": [{"timestamp": "2009-03-07T14:05:09.123", "eventId": "4302", "hex": "43\t02"}]})",
       ":1:81: entries[0].hex: \"43<U+0009>02\" is not a text of hexadecimal digits"},
      // Keys the file chooses itself become part of the path.
      {R"({"dataObjects": {"Diagnostic": {"byLanguage": {"GER\u2028MAN": {"kurz": "a"}}}}})",
       ":1:65: dataObjects.Diagnostic.byLanguage.GER<U+2028>MAN: unknown field \"kurz\""},
      {R"({"entries": [{)" + entry + R"(, "texts": {"GER\u2028MAN": {"short": "a"}}}]})",
       ":1:119: entries[0].texts: unknown language \"GER<U+2028>MAN\" (the languages are ENGLISH, GERMAN, FRENCH, "
       "SPANISH, ITALIAN, JAPANESE and CHINESE)"},
      {R"({"dataObjects": {"Diag\u0085nostic": []}})",
       ":1:38: dataObjects.Diag<U+0085>nostic: expected an object, found an array"},
      {R"({"attributeNames": {"A\u0000\u007f": 1}})",
       ":1:38: attributeNames.A<U+0000><U+007F>: expected an array of strings, found an integer"},
      // The parser quotes a token of its own; it names control characters below a space only.
      {"{\"a\x7F\\x\": 1}",
       ":1:6: syntax error while parsing object key - invalid string: forbidden character after backslash; "
       "last read: '\"a<U+007F>\\x'; expected string literal"},
  };
  for (const Case& c : cases) {
    const std::string message = ErrorOf(c.text);
    EXPECT_EQ(message, Name() + c.message) << c.text;
    // The exact comparison already fixes the text; this states the rule behind it, so that a wrong
    // expectation added to the table is caught as well.
    EXPECT_TRUE(IsOneLine(message)) << message;
  }
}

// Returns an empty string for zero repetitions. The whole size is reserved first, so the long
// texts of the next test are built without repeated copying.
std::string Repeated(std::string_view text, std::size_t times) {
  std::string result;
  result.reserve(text.size() * times);
  while (times-- > 0) result += text;
  return result;
}

TEST_F(ModuleDataFileTest, LongTextQuotedFromTheFileIsCutInTheMiddle) {
  struct Case {
    std::string text;
    std::string start;  // after the file's name
    std::string end;
  };
  // The distinct start and end make it possible to see that both survive while the 65,536
  // characters between them are shortened.
  const std::string longName = "Name" + std::string(1 << 16, 'x') + "End";
  // One character of four bytes in UTF-8, used to show where a cut falls.
  const std::string laughing = "\xF0\x9F\x98\x80";
  const std::string entry = R"({"entries": [{"timestamp": "2009-03-07T14:05:09.123", "eventId": "4302", "hex": ")";
  // Each case gives what must be kept before and after the cut. The tab case matters for the order
  // of steps: 65,536 tabs would become 524,288 characters when each is shown as <U+0009>, so the
  // length must be bounded for the text as shown, not just as read.
  const Case cases[] = {
      {R"({"personality": {")" + longName + R"(": 1}})", ": personality: unknown field \"Namexxx", "xxxEnd\""},
      {R"({"attributeNames": {")" + longName + R"(": 1}})", ": attributeNames.Namexxx",
       "xxxEnd: expected an array of strings, found an integer"},
      // The fault is at the end of a long text.
      {entry + std::string(1 << 16, '0') + R"(G"}]})", ": entries[0].hex: \"000",
       "000G\" is not a text of hexadecimal digits"},
      {R"({"personality": {")" + Repeated("\\t", 1 << 16) + R"(": 1}})",
       ": personality: unknown field \"<U+0009><U+0009>", "<U+0009>\""},
      // The cut falls between characters, not inside one.
      {R"({"personality": {")" + Repeated(laughing, 1 << 12) + R"(": 1}})",
       ": personality: unknown field \"" + laughing + laughing, laughing + laughing + "\""},
      {"{\"" + longName + "\\x\": 1}", ": syntax error while parsing object key - invalid string: forbidden character",
       "xxxEnd\\x'; expected string literal"},
  };
  for (const Case& c : cases) {
    const std::string message = ErrorOf(c.text);
    EXPECT_EQ(message.rfind(Name(), 0), 0u) << message;
    EXPECT_NE(message.find(c.start), std::string::npos) << message;
    // The end is checked with ends_with because the reason, or the last characters of the quoted
    // text, must remain readable after the cut.
    EXPECT_TRUE(message.ends_with(c.end)) << message;
    EXPECT_NE(message.find("..."), std::string::npos) << message;
    // U+FFFD is what stands for bytes that are no valid UTF-8, so its absence shows that no
    // character was split by the cut.
    EXPECT_EQ(message.find("\xEF\xBF\xBD"), std::string::npos) << message;
    // The bound is relative to the file name, which is not shortened and depends on the temporary
    // folder.
    EXPECT_LT(message.size(), Name().size() + 1000) << message;
    EXPECT_TRUE(IsOneLine(message)) << message;
  }
}

TEST_F(ModuleDataFileTest, AFileNameIsShownOnOneLineAndKeptAsItIs) {
  // A line break is allowed in a POSIX file name. The message shows it as <U+000A> to stay on one
  // line, while GetFailure().file keeps the real path, with which a caller can still open the
  // file.
  const fs::path file = Write("line\nbreak.json", R"({"timeDiff": []})");
  const ModuleDataResult<ModuleData> wrongField = LoadModuleDataFile(file);
  ASSERT_FALSE(wrongField);
  EXPECT_EQ(wrongField.Error(),
            (folder / "line<U+000A>break.json").string() + ":1:14: timeDiff: expected an integer, found an array");
  EXPECT_EQ(wrongField.GetFailure().file, file.string());
  // The same rule must hold when the file cannot be opened, a failure that arises before any text
  // is parsed.
  const fs::path missing = folder / "tab\tmissing.json";
  const ModuleDataResult<ModuleData> notThere = LoadModuleDataFile(missing);
  ASSERT_FALSE(notThere);
  EXPECT_EQ(notThere.Error(),
            (folder / "tab<U+0009>missing.json").string() + ": cannot be read: No such file or directory");
  EXPECT_EQ(notThere.GetFailure().file, missing.string());
}

TEST_F(ModuleDataFileTest, TextInMemoryIsNamedBySource) {
  // The second argument takes the place of the path, both in the message and in the failure's file
  // field; no file of that name has to exist.
  const ModuleDataResult<ModuleData> parsed = ParseModuleData(R"({"timeDiff": []})", "generated");
  ASSERT_FALSE(parsed);
  EXPECT_EQ(parsed.Error(), "generated:1:14: timeDiff: expected an integer, found an array");
  EXPECT_EQ(parsed.GetFailure().file, "generated");
}

// What a viewer needs to tell a file that is no module data at all from module data with a fault.
TEST_F(ModuleDataFileTest, AFaultSaysWhetherTheTextIsModuleDataAtAllAndWhere) {
  const struct {
    const char* text;
    ModuleDataFault fault;
    const char* position;
  } cases[] = {
      {"no module data", ModuleDataFault::NotJson, "1:2"},
      {"{\"entries\": [\n", ModuleDataFault::JsonEndsEarly, "2:1"},
      {"  [1, 2]", ModuleDataFault::NotAnObject, "1:3"},
      {"{}", ModuleDataFault::NoBuffer, "1:1"},
      {R"({"personality": {"Name": "Orvo CX-200"}, "languages": ["ENGLISH"]})", ModuleDataFault::NoBuffer, "1:1"},
      {R"({"timeDiff": []})", ModuleDataFault::Other, "1:14"},
  };
  for (const auto& c : cases) {
    const ModuleDataResult<ModuleData> parsed = ParseModuleData(c.text, "m.json");
    ASSERT_FALSE(parsed) << c.text << " loaded";
    EXPECT_EQ(parsed.GetFailure().fault, c.fault) << c.text;
    EXPECT_EQ(parsed.GetFailure().position, c.position) << c.text;
    // The position field and the message must agree, since a viewer may use the one to find the
    // place and show the other.
    EXPECT_TRUE(parsed.Error().starts_with(std::string("m.json:") + c.position + ": ")) << parsed.Error();
  }
  // A buffer of no entries, or one given as its raw data object, is a buffer.
  const ModuleDataResult<ModuleData> noEntries = ParseModuleData(R"({"entries": []})", "m.json");
  // This has to be an ASSERT, as the next line reads through the result and needs a value there.
  ASSERT_TRUE(noEntries) << noEntries.Error();
  EXPECT_TRUE(noEntries->entries.empty());
  const ModuleDataResult<ModuleData> raw =
      ParseModuleData(R"({"dataObjects": {"Diagnostic": {"names": ["Count"], "values": ["0"]}}})", "m.json");
  EXPECT_TRUE(raw) << raw.Error();
}

}  // namespace
}  // namespace orvo::host
