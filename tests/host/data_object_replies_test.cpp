#include "host/data_object_replies.h"

#include <gtest/gtest.h>

#include "host/module_data_file.h"
#include "tests/support/read_module_data.h"

namespace orvo::host {
namespace {

using Texts = std::vector<std::u16string>;

// Three entries: one with texts in both languages, one with an English text only (holding the
// field separator of "Buffer"), one without texts; at 14:05, half past midnight and noon.
constexpr const char* kStructured = R"({
  "personality": {"Name": "Orvo CX-240", "ProductCode": "OCX-2040-1AA", "SWRelease": "V3.1.4",
                  "Rack": 0, "Slot": "2"},
  "languages": ["ENGLISH", "GERMAN"],
  "fallbackLanguage": "ENGLISH",
  "timeDiff": -2,
  "entries": [
    {"timestamp": "2009-03-07T14:05:09.123", "eventId": "4302", "hex": "4302FE01C40100000A3B0000",
     "texts": {"ENGLISH": {"short": "Program cycle watchdog armed", "long": "Watchdog armed"},
               "GERMAN": {"short": "Ablaufüberwachung aktiviert", "long": "Überwachung aktiv"}}},
    {"timestamp": "2009-03-08T00:30:00.000", "eventId": "a9100003", "hex": "A91000031C4110000000ABCD0000",
     "texts": {"ENGLISH": {"short": "Station lost @ fieldbus 2"}}},
    {"timestamp": "2009-03-08T12:00:00", "eventId": "7550", "hex": "7550183000FF000012340000"}
  ]
})";

ModuleData Structured() { return test::Succeeded(ParseModuleData(kStructured, "structured.json")); }

TEST(DataObjectRepliesTest, DiagnosticInGermanAndEnglish) {
  const ModuleData data = Structured();
  const AttributeReply german = BuildDataObjectReply(data, u"Diagnostic", u"GERMAN");
  EXPECT_EQ(german.error, 0);
  EXPECT_EQ(german.names,
            (Texts{u"Count",       u"TimeDiff",    u"Time_0",      u"Date_0",     u"EventShort_0", u"EventID_0",
                   u"EventLong_0", u"EventHex_0",  u"Time_1",      u"Date_1",     u"EventShort_1", u"EventID_1",
                   u"EventLong_1", u"EventHex_1",  u"Time_2",      u"Date_2",     u"EventShort_2", u"EventID_2",
                   u"EventLong_2", u"EventHex_2"}));
  EXPECT_EQ(german.values, (Texts{u"3",
                                  u"-2",
                                  u"14:05:09.123",
                                  u"07.03.09",
                                  u"Ablaufüberwachung aktiviert",
                                  u"4302",
                                  u"Überwachung aktiv",
                                  u"4302FE01C40100000A3B0000",
                                  u"00:30:00.000",
                                  u"08.03.09",
                                  u"",
                                  u"a9100003",
                                  u"",
                                  u"A91000031C4110000000ABCD0000",
                                  u"12:00:00.000",
                                  u"08.03.09",
                                  u"",
                                  u"7550",
                                  u"",
                                  u"7550183000FF000012340000"}));

  const AttributeReply english = BuildDataObjectReply(data, u"Diagnostic", u"ENGLISH");
  EXPECT_EQ(english.names, german.names);
  EXPECT_EQ(english.values[2], u"02:05:09.123 pm");
  EXPECT_EQ(english.values[3], u"03/07/09");
  EXPECT_EQ(english.values[4], u"Program cycle watchdog armed");
  EXPECT_EQ(english.values[8], u"12:30:00.000 am");
  EXPECT_EQ(english.values[10], u"Station lost @ fieldbus 2");
  EXPECT_EQ(english.values[14], u"12:00:00.000 pm");
}

TEST(DataObjectRepliesTest, LanguageWithoutTextsGetsEmptyTextsAndDayFirstDates) {
  const AttributeReply french = BuildDataObjectReply(Structured(), u"Diagnostic", u"FRENCH");
  EXPECT_EQ(french.values[2], u"14:05:09.123");
  EXPECT_EQ(french.values[3], u"07.03.09");
  EXPECT_EQ(french.values[4], u"");
  EXPECT_EQ(french.values[6], u"");
}

TEST(DataObjectRepliesTest, ExtendedBufferHoldsSixFieldsPerEntryWithTheSeparatorReplaced) {
  const AttributeReply reply = BuildDataObjectReply(Structured(), u"Diagnostic_Ex", u"ENGLISH");
  EXPECT_EQ(reply.error, 0);
  EXPECT_EQ(reply.names, (Texts{u"Count", u"TimeDiff", u"Buffer"}));
  EXPECT_EQ(reply.values[0], u"3");
  EXPECT_EQ(reply.values[1], u"-2");
  EXPECT_EQ(reply.values[2],
            u"02:05:09.123 pm@03/07/09@Program cycle watchdog armed@Watchdog armed@4302@"
            u"4302FE01C40100000A3B0000@"
            u"12:30:00.000 am@03/08/09@Station lost \uFF20 fieldbus 2@@a9100003@A91000031C4110000000ABCD0000@"
            u"12:00:00.000 pm@03/08/09@@@7550@7550183000FF000012340000@");
}

TEST(DataObjectRepliesTest, LanguagesAndPersonality) {
  const ModuleData data = Structured();
  const AttributeReply languages = BuildDataObjectReply(data, u"DiagnosticLanguage", u"");
  EXPECT_EQ(languages.names, (Texts{u"Count", u"Language0", u"Language1", u"Language_"}));
  EXPECT_EQ(languages.values, (Texts{u"2", u"ENGLISH", u"GERMAN", u"ENGLISH"}));

  const AttributeReply personality = BuildDataObjectReply(data, u"Personality", u"");
  EXPECT_EQ(personality.names, (Texts{u"Name", u"ProductCode", u"SWRelease", u"Rack", u"Slot"}));
  EXPECT_EQ(personality.values, (Texts{u"Orvo CX-240", u"OCX-2040-1AA", u"V3.1.4", u"0", u"2"}));
}

TEST(DataObjectRepliesTest, OptionalFieldsLeaveTheirAttributesOut) {
  const ModuleData data = test::Succeeded(ParseModuleData(
      R"({"entries": [{"timestamp": "2009-03-07T14:05:09.123", "eventId": "4302", "hex": "4302FE01C40100000A3B0000",
                       "texts": {"GERMAN": {"short": "Ablaufüberwachung"}, "ENGLISH": {"long": "Watchdog"}}}]})",
      "minimal.json"));
  EXPECT_EQ(BuildDataObjectReply(data, u"Diagnostic", u"GERMAN").names.size(), 7u);
  EXPECT_EQ(BuildDataObjectReply(data, u"Diagnostic_Ex", u"GERMAN").names, (Texts{u"Count", u"Buffer"}));
  // Without a list of languages, the languages of the texts count, in the order they appear.
  const AttributeReply languages = BuildDataObjectReply(data, u"DiagnosticLanguage", u"");
  EXPECT_EQ(languages.names, (Texts{u"Count", u"Language0", u"Language1"}));
  EXPECT_EQ(languages.values, (Texts{u"2", u"GERMAN", u"ENGLISH"}));
  EXPECT_EQ(BuildDataObjectReply(data, u"Personality", u"").values, (Texts{u"", u"", u"", u"", u""}));
  EXPECT_EQ(AttributeNamesOf(data, u"Diagnostic"),
            (Texts{u"Count", u"Time_0", u"Date_0", u"EventShort_0", u"EventID_0", u"EventLong_0", u"EventHex_0"}));
}

TEST(DataObjectRepliesTest, UnknownNamesAnswerErrorOne) {
  const ModuleData data = Structured();
  // Names must match exactly: another case, a trailing blank and an empty name are as unknown as
  // an object that the data does not have.
  for (const std::u16string name : {u"diagnostic", u"Diagnostic ", u"", u"Alarms"}) {
    const AttributeReply reply = BuildDataObjectReply(data, name, u"ENGLISH");
    EXPECT_EQ(reply.error, 1);
    EXPECT_TRUE(reply.names.empty() && reply.values.empty());
  }
}

TEST(DataObjectRepliesTest, DefaultOfferAndDerivedAttributeNames) {
  const ModuleData data = Structured();
  EXPECT_EQ(OfferedDataObjects(data), (Texts{u"Diagnostic", u"Diagnostic_Ex", u"DiagnosticLanguage", u"Personality"}));
  EXPECT_EQ(AttributeNamesOf(data, u"Diagnostic"), BuildDataObjectReply(data, u"Diagnostic", u"").names);
  EXPECT_EQ(AttributeNamesOf(data, u"Diagnostic_Ex"), (Texts{u"Count", u"TimeDiff", u"Buffer"}));
  EXPECT_EQ(AttributeNamesOf(data, u"DiagnosticLanguage"),
            (Texts{u"Count", u"Language0", u"Language1", u"Language_"}));
  EXPECT_EQ(AttributeNamesOf(data, u"Personality"), (Texts{u"Name", u"ProductCode", u"SWRelease", u"Rack", u"Slot"}));
  EXPECT_TRUE(AttributeNamesOf(data, u"Alarms").empty());
}

// Raw objects replay what a host sent, unequal lengths and errors included.
constexpr const char* kRaw = R"({
  "languages": ["GERMAN"],
  "timeDiff": 1,
  "dataObjects": {
    "Diagnostic": {"names": ["Count", "Time_2"], "values": ["2"],
                   "byLanguage": {"GERMAN": {"names": ["Count"], "values": ["0"]},
                                  "FRENCH": {"error": 4}}},
    "Personality": {"error": 7},
    "Extra": {"names": ["A"], "values": ["B"]}
  },
  "offered": ["Diagnostic", "DiagnosticLanguage", "Extra", "Missing", "Diagnostic_Ex"],
  "attributeNames": {"Extra": ["A", "TimeDiff"]}
})";

TEST(DataObjectRepliesTest, RawObjectsReplaceBuiltOnesAndAnswerByLanguage) {
  const ModuleData data = test::Succeeded(ParseModuleData(kRaw, "raw.json"));
  const AttributeReply english = BuildDataObjectReply(data, u"Diagnostic", u"ENGLISH");
  EXPECT_EQ(english.error, 0);
  EXPECT_EQ(english.names, (Texts{u"Count", u"Time_2"}));
  EXPECT_EQ(english.values, (Texts{u"2"}));
  const AttributeReply german = BuildDataObjectReply(data, u"Diagnostic", u"GERMAN");
  EXPECT_EQ(german.names, (Texts{u"Count"}));
  EXPECT_EQ(german.values, (Texts{u"0"}));
  EXPECT_EQ(BuildDataObjectReply(data, u"Diagnostic", u"FRENCH").error, 4);
  EXPECT_EQ(BuildDataObjectReply(data, u"Personality", u"").error, 7);
  EXPECT_EQ(BuildDataObjectReply(data, u"Extra", u"").values, (Texts{u"B"}));
  // Objects without a raw form are still built.
  EXPECT_EQ(BuildDataObjectReply(data, u"DiagnosticLanguage", u"").values, (Texts{u"1", u"GERMAN"}));
  EXPECT_EQ(BuildDataObjectReply(data, u"Diagnostic_Ex", u"GERMAN").values, (Texts{u"0", u"1", u""}));
}

TEST(DataObjectRepliesTest, RawOfferAndAttributeNames) {
  const ModuleData data = test::Succeeded(ParseModuleData(kRaw, "raw.json"));
  EXPECT_EQ(OfferedDataObjects(data), (Texts{u"Diagnostic", u"DiagnosticLanguage", u"Extra", u"Missing", u"Diagnostic_Ex"}));
  EXPECT_EQ(AttributeNamesOf(data, u"Diagnostic"), (Texts{u"Count", u"Time_2"}));
  EXPECT_EQ(AttributeNamesOf(data, u"Extra"), (Texts{u"A", u"TimeDiff"}));
  EXPECT_EQ(AttributeNamesOf(data, u"DiagnosticLanguage"), (Texts{u"Count", u"Language0"}));
  EXPECT_EQ(AttributeNamesOf(data, u"Diagnostic_Ex"), (Texts{u"Count", u"TimeDiff", u"Buffer"}));
  EXPECT_TRUE(AttributeNamesOf(data, u"Missing").empty());
  EXPECT_TRUE(AttributeNamesOf(data, u"Personality").empty());
}

}  // namespace
}  // namespace orvo::host
