/*
 * Holds the texts made by GenerateModuleData to two kinds of promise. Some tests compare bytes:
 * equal arguments must give equal text, and sizes and fingerprints pin chosen files. Others read
 * the text back with ParseModuleData and check the order, states, IDs and texts of its entries,
 * while the full buffer is searched as raw text. The tests share a few stateless helpers and
 * nothing else, so they can run in any order.
 */
#include "host/module_data_generator.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "host/data_object_replies.h"
#include "host/module_data_file.h"
#include "tests/support/read_module_data.h"

namespace orvo::host {
namespace {

// The fields go from the largest unit to the smallest, so comparing two tuples compares the
// moments in time.
auto Ordered(const EntryTimestamp& t) {
  return std::tuple(t.year, t.month, t.day, t.hour, t.minute, t.second, t.millisecond);
}

// Takes 0-9 and capital A-F only: 'E' gives 69 - 65 + 10 = 14, but a small 'e' would give 46.
int HexValue(char16_t c) { return c <= u'9' ? c - u'0' : c - u'A' + 10; }

// FNV-1a, 64 bits: a fingerprint of a text that stays the same with every library.
std::uint64_t Fingerprint(const std::string& text) {
  std::uint64_t hash = 0xCBF29CE484222325ull;
  // Without the cast a byte above 0x7F would be sign-extended where char is signed, and the hash
  // would differ between platforms. The product is meant to wrap at 64 bits.
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
  return hash;
}

// Everything of an entry but its texts.
auto WithoutTexts(const ModuleEntry& entry) {
  // The number of texts is compared, not their indices, since those depend on how many distinct
  // texts the reader has kept.
  return std::tuple(Ordered(entry.timestamp), entry.eventId, entry.hex, entry.texts.size());
}

TEST(ModuleDataGeneratorTest, TheSameSeedGivesTheSameFile) {
  EXPECT_EQ(GenerateModuleData(200, 11), GenerateModuleData(200, 11));
  EXPECT_NE(GenerateModuleData(200, 11), GenerateModuleData(200, 12));
}

// Files generated before the kinds of texts existed are the repeated ones, byte for byte, so figures
// and trials on them stay comparable.
TEST(ModuleDataGeneratorTest, RepeatedTextsAreTheFilesOfBefore) {
  const struct {
    std::size_t count;
    std::uint32_t seed;
    // With no entries at all the file still has 353 bytes, the part that surrounds them.
    std::size_t size;
    std::uint64_t hash;
  } cases[] = {
      {1000, 7, 2082876, 0xd1a366f15f928234ull},
      {0, 3, 353, 0x5535cf95ec83d6e8ull},
      {25, 1, 50209, 0xb4dd3a6733c67bbdull},
  };
  for (const auto& c : cases) {
    const std::string text = GenerateModuleData(c.count, c.seed, GeneratedBehaviour::Uniform, GeneratedTexts::Repeated);
    EXPECT_EQ(text.size(), c.size) << c.count;
    EXPECT_EQ(Fingerprint(text), c.hash) << c.count;
    // The call with two arguments must go on meaning uniform behaviour and repeated texts.
    EXPECT_EQ(GenerateModuleData(c.count, c.seed), text);
  }
}

TEST(ModuleDataGeneratorTest, EachKindOfTextsRepeatsAsItSays) {
  constexpr std::size_t kCount = 2000;
  const ModuleData repeated = test::Succeeded(ParseModuleData(GenerateModuleData(kCount, 9, GeneratedBehaviour::Uniform, GeneratedTexts::Repeated), "repeated"));
  const ModuleData varied = test::Succeeded(ParseModuleData(GenerateModuleData(kCount, 9, GeneratedBehaviour::Uniform, GeneratedTexts::Varied), "varied"));
  const ModuleData distinct = test::Succeeded(ParseModuleData(GenerateModuleData(kCount, 9, GeneratedBehaviour::Uniform, GeneratedTexts::Distinct), "distinct"));
  ASSERT_EQ(varied.entries.size(), kCount);
  ASSERT_EQ(distinct.entries.size(), kCount);
  for (std::size_t i = 0; i < kCount; ++i) {
    // With one seed, the kind of texts may change nothing else: times, IDs and hex stay equal
    // entry by entry.
    EXPECT_EQ(WithoutTexts(varied.entries[i]), WithoutTexts(repeated.entries[i])) << i;
    EXPECT_EQ(WithoutTexts(distinct.entries[i]), WithoutTexts(repeated.entries[i])) << i;
  }
  // The reader keeps each distinct text once (and the empty text): a few hundred for the
  // vocabulary, one for nearly every long text when values are written in, and all for distinct.
  EXPECT_LT(repeated.texts.size(), 400u);
  // Seven languages with a short and a long text make 14 texts an entry, 28,000 here. Varied must
  // land between 14,000 and 28,000, as some of its texts still coincide.
  EXPECT_GT(varied.texts.size(), 7u * kCount);
  EXPECT_LT(varied.texts.size(), 14u * kCount);
  EXPECT_EQ(distinct.texts.size(), 1u + 14u * kCount);

  const ModuleEntry& first = varied.entries[0];
  const std::u16string& englishShort = varied.Text(first.texts[0].shortText);
  const std::u16string& englishLong = varied.Text(first.texts[0].longText);
  // A varied text is the repeated one with something added, so the repeated text must be its
  // beginning.
  EXPECT_EQ(englishShort.substr(0, repeated.Text(repeated.entries[0].texts[0].shortText).size()),
            repeated.Text(repeated.entries[0].texts[0].shortText));
  EXPECT_NE(englishShort.find(u" ("), std::u16string::npos);
  EXPECT_NE(englishLong.find(u": "), std::u16string::npos);
  // The number written into a distinct text counts entries from 1, so index 41 ends in #42.
  const std::u16string& distinctLong = distinct.Text(distinct.entries[41].texts[3].longText);
  EXPECT_EQ(distinctLong.substr(distinctLong.size() - 4), u" #42");
}

TEST(ModuleDataGeneratorTest, AThousandEntriesParseBackAsARealisticBuffer) {
  const ModuleData data = test::Succeeded(ParseModuleData(GenerateModuleData(1000, 5), "generated"));
  ASSERT_EQ(data.entries.size(), 1000u);
  EXPECT_EQ(data.languages, (std::vector<std::u16string>{u"ENGLISH", u"GERMAN", u"FRENCH", u"SPANISH", u"ITALIAN",
                                                          u"JAPANESE", u"CHINESE"}));
  EXPECT_EQ(data.fallbackLanguage, u"ENGLISH");
  EXPECT_TRUE(data.timeDiff.has_value());
  EXPECT_FALSE(data.personality.name.empty());
  EXPECT_FALSE(data.personality.productCode.empty());

  int incoming = 0, outgoing = 0, internal = 0, external = 0, eightDigits = 0;
  for (std::size_t i = 0; i < data.entries.size(); ++i) {
    const ModuleEntry& entry = data.entries[i];
    EXPECT_GE(entry.timestamp.year, 2009);
    // Equal neighbouring times pass; only a step back in time fails.
    if (i > 0) {
      EXPECT_LE(Ordered(data.entries[i - 1].timestamp), Ordered(entry.timestamp)) << i;
    }
    ASSERT_TRUE(entry.eventId.size() == 4 || entry.eventId.size() == 8) << i;
    // 20 digits follow the ID in both forms: 4 + 20 = 24 and 8 + 20 = 28.
    EXPECT_EQ(entry.hex.size(), entry.eventId.size() == 8 ? 28u : 24u);
    EXPECT_EQ(entry.hex.substr(0, entry.eventId.size()), entry.eventId);
    ASSERT_EQ(entry.texts.size(), 7u);
    for (const EntryTexts& texts : entry.texts) {
      EXPECT_FALSE(data.Text(texts.shortText).empty());
      EXPECT_FALSE(data.Text(texts.longText).empty());
    }
    // The first two digits are the state byte. E9 gives 14 * 16 + 9 = 233, which has bits 1 and 8
    // set but not 4: incoming, external, not internal.
    const int state = HexValue(entry.hex[0]) * 16 + HexValue(entry.hex[1]);
    (state & 1 ? incoming : outgoing)++;
    if (state & 4) ++internal;
    if (state & 8) ++external;
    if (entry.eventId.size() == 8) ++eightDigits;
  }
  EXPECT_GT(incoming, 0);
  EXPECT_GT(outgoing, 0);
  EXPECT_GT(internal, 0);
  EXPECT_GT(external, 0);
  EXPECT_GT(eightDigits, 0);
  EXPECT_LT(eightDigits, 1000);
  // Two names belong to the reply as a whole and six to each entry, 6002 in all.
  EXPECT_EQ(BuildDataObjectReply(data, u"Diagnostic", u"JAPANESE").names.size(), 2u + 6u * 1000u);
}

TEST(ModuleDataGeneratorTest, ProducesAFullBuffer) {
  constexpr std::size_t kCount = 99'999;
  const std::string text = GenerateModuleData(kCount, 1);
  std::size_t entries = 0;
  std::size_t last = std::string::npos;
  // Counts the entries by their key in the raw text, without parsing the file, and remembers where
  // the last one stands.
  for (std::size_t at = text.find("\"timestamp\""); at != std::string::npos; at = text.find("\"timestamp\"", at + 1)) {
    ++entries;
    last = at;
  }
  EXPECT_EQ(entries, kCount);
  // The year is cut out of the text relative to this position, and npos + 12 would wrap round to
  // 11.
  ASSERT_NE(last, std::string::npos);
  // The controller's two-digit years stay unambiguous up to 2050.
  const int lastYear = std::stoi(text.substr(text.find('"', last + 12) + 1, 4));
  EXPECT_LT(lastYear, 2050);
  EXPECT_EQ(text.substr(text.size() - 6), "  ]\n}\n");
}

TEST(ModuleDataGeneratorTest, TheUniformFilesOfASeedStayByteForByteAsTheyWere) {
  // Called without the optional arguments, so a changed default shows here as well as a changed
  // generator.
  EXPECT_EQ(Fingerprint(GenerateModuleData(1000, 5)), 12125224368059386768ull);
  EXPECT_EQ(Fingerprint(GenerateModuleData(40, 1)), 15308339605097440871ull);
  EXPECT_EQ(GenerateModuleData(40, 1), GenerateModuleData(40, 1, GeneratedBehaviour::Uniform));
}

TEST(ModuleDataGeneratorTest, ARealisticBufferBeginsWithAnOrphanAndEndsWithAStandingFault) {
  for (const std::uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    const std::string text = GenerateModuleData(400, seed, GeneratedBehaviour::Realistic);
    EXPECT_EQ(text, GenerateModuleData(400, seed, GeneratedBehaviour::Realistic));
    EXPECT_NE(text, GenerateModuleData(400, seed));
    const ModuleData data = test::Succeeded(ParseModuleData(text, "generated"));
    ASSERT_EQ(data.entries.size(), 400u);
    for (std::size_t i = 1; i < data.entries.size(); ++i)
      EXPECT_LE(Ordered(data.entries[i - 1].timestamp), Ordered(data.entries[i].timestamp)) << i;
    // 58 has bit 1 clear, so the first entry is an outgoing event with no incoming one before it.
    // E9 has it set, and nothing after the last entry can end that fault.
    EXPECT_EQ(data.entries.front().eventId, u"5820");
    EXPECT_EQ(data.entries.back().eventId, u"E9200011");
    EXPECT_EQ(data.entries.back().hex.substr(0, 8), u"E9200011");
  }
  const struct {
    // The two fixed entries take precedence when there is little room: one entry is the orphan
    // alone, two are the orphan and the fault.
    std::size_t count;
    std::vector<std::u16string> ids;
  } small[] = {{0, {}}, {1, {u"5820"}}, {2, {u"5820", u"E9200011"}}};
  for (const auto& c : small) {
    const ModuleData data = test::Succeeded(ParseModuleData(GenerateModuleData(c.count, 9, GeneratedBehaviour::Realistic), "generated"));
    std::vector<std::u16string> ids;
    for (const ModuleEntry& entry : data.entries) ids.push_back(entry.eventId);
    EXPECT_EQ(ids, c.ids) << c.count;
  }
}

TEST(ModuleDataGeneratorTest, AnEmptyBufferIsAValidFile) {
  const ModuleData data = test::Succeeded(ParseModuleData(GenerateModuleData(0, 3), "generated"));
  EXPECT_TRUE(data.entries.empty());
  // The languages are listed in the file itself, so they are known even when no entry has texts.
  EXPECT_EQ(data.languages.size(), 7u);
}

}  // namespace
}  // namespace orvo::host
