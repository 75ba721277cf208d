/*
 * Checks lookups in a string table held in memory: FindString gives the whole text or no value,
 * while LoadStringW copies into a caller's buffer, cuts to fit, adds a terminator and returns the
 * units copied without it. A missing ID and an empty text both give 0 from LoadStringW, so it
 * takes FindString to tell them apart.
 */
#include "platform/resources/string_table.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace platform::resources {
namespace {

// The entries below point into these two strings, so they must be defined first. They sit on the
// edge of a 50-unit buffer: 49 units fit with the terminator, while 50 lose the final Z.
const std::u16string k49(49, u'x');
const std::u16string k50 = std::u16string(49, u'y') + u"Z";
constexpr char16_t kCritical[] = u"A critical internal error occurs. The application can not be executed.";

const StringEntry kEntries[] = {
    {625, u"No.", 3},
    {630, u"OB:\t\t\t", 6},
    {642, kCritical, std::size(kCritical) - 1},
    {700, k49.data(), 49},
    {701, k50.data(), 50},
    {702, u"", 0},
    {703, nullptr, 0},
};
const StringTable kTable{kEntries, std::size(kEntries)};

TEST(StringTable, FindsWholeTextsById) {
  EXPECT_EQ(FindString(&kTable, 625), u"No.");
  EXPECT_EQ(FindString(&kTable, 630), u"OB:\t\t\t");
  EXPECT_EQ(FindString(&kTable, 642), kCritical);
  EXPECT_EQ(FindString(&kTable, 702), u"");
  EXPECT_EQ(FindString(&kTable, 703), u"");
  EXPECT_FALSE(FindString(&kTable, 640).has_value());
  EXPECT_FALSE(FindString(nullptr, 625).has_value());
  const StringTable empty{nullptr, 0};
  EXPECT_FALSE(FindString(&empty, 625).has_value());
}

TEST(StringTable, LoadStringCopiesAtMostOneUnitLessThanTheBuffer) {
  struct Case {
    std::uint32_t id;
    std::u16string expected;
  };
  const Case kCases[] = {
      {625, u"No."},
      {630, u"OB:\t\t\t"},
      {642, u"A critical internal error occurs. The application"},
      {700, k49},
      {701, k50.substr(0, 49)},
      {702, u""},
      {703, u""},
      {640, u""},
  };
  for (const Case& c : kCases) {
    // One unit more than LoadStringW is told of, so the last # shows any write past the end.
    std::array<char16_t, 51> buffer;
    buffer.fill(u'#');
    const int count = LoadStringW(&kTable, c.id, buffer.data(), 50);
    EXPECT_EQ(count, static_cast<int>(c.expected.size())) << c.id;
    EXPECT_EQ(std::u16string(buffer.data(), static_cast<std::size_t>(count)), c.expected) << c.id;
    EXPECT_EQ(buffer[static_cast<std::size_t>(count)], u'\0') << c.id;
    EXPECT_EQ(buffer[50], u'#') << "written past the buffer for " << c.id;
  }
}

TEST(StringTable, LoadStringWithoutRoomOrTable) {
  std::array<char16_t, 2> buffer{u'#', u'#'};
  EXPECT_EQ(LoadStringW(&kTable, 625, buffer.data(), 1), 0);
  EXPECT_EQ(buffer[0], u'\0');
  EXPECT_EQ(buffer[1], u'#');
  buffer[0] = u'#';
  EXPECT_EQ(LoadStringW(&kTable, 625, buffer.data(), 0), 0);
  EXPECT_EQ(buffer[0], u'#');
  EXPECT_EQ(LoadStringW(&kTable, 625, nullptr, 50), 0);
  // buffer[0] is # at this point, so the zero checked next was written by this call even without a
  // table.
  EXPECT_EQ(LoadStringW(nullptr, 625, buffer.data(), 2), 0);
  EXPECT_EQ(buffer[0], u'\0');
}

}  // namespace
}  // namespace platform::resources
