#include "host/module_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "host/data_object_replies.h"
#include "host/json_string_escapes.h"
#include "host/module_data_file.h"
#include "interfaces/data_objects.h"
#include "tests/support/read_module_data.h"

namespace orvo::host {
namespace {

namespace fs = std::filesystem;

TEST(JsonStringEscapesTest, UndoesEveryEscapeJsonHasAndRefusesTheRest) {
  struct Case {
    std::string escaped;
    std::optional<std::string> unescaped;  // none when refused
  };
  const Case cases[] = {
      {"plain", "plain"},
      {R"(Start\r\nup\t\"now\" a\\b c\/d \b\f)", "Start\r\nup\t\"now\" a\\b c/d \b\f"},
      {R"(Caf\u00e9 \u00E9 \u20ac \u0041)", "Caf\xC3\xA9 \xC3\xA9 \xE2\x82\xAC A"},
      {R"(\ud83d\ude00 end)", "\xF0\x9F\x98\x80 end"},
      {R"(nul \u0000 in)", std::string("nul \0 in", 8)},
      {R"(\ud83d alone)", std::nullopt},
      {R"(\ud83d\u0041)", std::nullopt},
      {R"(\ude00 low first)", std::nullopt},
      {R"(\x41)", std::nullopt},
      {R"(\u12)", std::nullopt},
      {R"(\u12g4)", std::nullopt},
      {"ends in \\", std::nullopt},
  };
  for (const Case& c : cases) {
    std::string out = "kept ";
    const bool undone = AppendUnescapedJson(c.escaped, out);
    EXPECT_EQ(undone, c.unescaped.has_value()) << c.escaped;
    if (!c.unescaped) continue;
    EXPECT_EQ(out, "kept " + *c.unescaped) << c.escaped;
  }
}

class ModuleTextsTest : public testing::Test {
 protected:
  void SetUp() override {
    file = fs::temp_directory_path() / ("orvo_module_texts_" + std::to_string(::getpid()) + "_" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
  }
  void TearDown() override { fs::remove(file); }

  ModuleData Load(const std::string& text) const {
    std::ofstream(file, std::ios::binary) << text;
    return test::Succeeded(LoadModuleDataFile(file));
  }

  fs::path file;
};

// An entry whose English texts are `shortText` and `longText` as the file writes them.
std::string Entry(const std::string& shortText, const std::string& longText) {
  return R"({"timestamp": "2011-05-04T08:15:00.250", "eventId": "5A10", "hex": "5A10C2000000000000000000", )"
         R"("texts": {"ENGLISH": {"short": ")" +
         shortText + R"(", "long": ")" + longText + R"("}}})";
}

std::vector<std::u16string> ShortAndLongTexts(const ModuleData& data) {
  const AttributeReply reply = BuildDataObjectReply(data, data_objects::kDiagnostic, u"ENGLISH");
  std::vector<std::u16string> texts;
  for (std::size_t i = 0; i < reply.names.size(); ++i) {
    if (reply.names[i].starts_with(u"EventShort") || reply.names[i].starts_with(u"EventLong"))
      texts.push_back(reply.values[i]);
  }
  return texts;
}

// Texts are kept in the file's bytes, escapes and all, when they are most of it, and copied out
// when they are few beside the rest: either way a reply serves the texts the escapes stand for.
TEST_F(ModuleTextsTest, RepliesServeTheTextsTheEscapesStandFor) {
  const std::string escaped = R"(Caf\u00e9 \"A\\B\" \ud83d\ude00)";
  const std::u16string meant = u"Café \"A\\B\" \U0001F600";
  // Texts most of the file, and texts few beside a large rest.
  const std::pair<std::string, std::string> files[] = {{std::string(), std::string(4000, 'w')},
                                                       {std::string(200'000, ' '), "plain"}};
  for (const auto& [padding, plain] : files) {
    const ModuleData data = Load(R"({"entries": [)" + Entry(escaped, R"(Line 1\r\nLine 2\t\/)") + "," +
                                 Entry("Café \\\"A\\\\B\\\" 😀", plain) + "]," + padding +
                                 R"("description": "x"})");
    EXPECT_EQ(ShortAndLongTexts(data), (std::vector<std::u16string>{meant, u"Line 1\r\nLine 2\t/", meant,
                                                                    std::u16string(plain.begin(), plain.end())}))
        << padding.size();
    // A text written with escapes and without is one text.
    EXPECT_EQ(data.entries[0].texts[0].shortText, data.entries[1].texts[0].shortText);
    EXPECT_EQ(data.texts.size(), 4u);
  }
}

// The texts stay valid in a copy of the data after the original is gone, and texts added to a
// copy leave those of the original as they were.
TEST_F(ModuleTextsTest, CopiesOwnTheirTextsAndAddOnlyToThemselves) {
  std::optional<ModuleData> original = Load(R"({"entries": [)" + Entry("Pump 1 on", R"(Pump 1\r\nstarted)") + "]}");
  CModuleTexts copied = original->texts;
  const ModuleData copiedData = *original;
  original->texts.push_back(u"original's");
  copied.push_back(u"copy's");
  const std::u16string originalText = original->Text(3);
  original.reset();
  EXPECT_EQ(copied.Text(1), u"Pump 1 on");
  EXPECT_EQ(copied.Text(2), u"Pump 1\r\nstarted");
  EXPECT_EQ(copied.Text(3), u"copy's");
  EXPECT_EQ(originalText, u"original's");
  EXPECT_EQ(ShortAndLongTexts(copiedData), (std::vector<std::u16string>{u"Pump 1 on", u"Pump 1\r\nstarted"}));

  CModuleTexts built;
  built.push_back(u"\xD800 lone surrogate kept");
  EXPECT_EQ(built.AddUtf8("Stop"), 2u);
  EXPECT_EQ(built.AddUtf8(R"(a\tb)", TextForm::JsonEscaped), 3u);
  EXPECT_EQ(built.Text(0), u"");
  EXPECT_EQ(built.Text(1), u"\xD800 lone surrogate kept");
  EXPECT_EQ(built.Text(2), u"Stop");
  EXPECT_EQ(built.Text(3), u"a\tb");
}

}  // namespace
}  // namespace orvo::host
