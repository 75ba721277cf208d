#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interfaces/language_string_ids.h"
#include "tests/support/control_fixture.h"

namespace orvo::test {

enum class Access { Standard, Extended };

inline std::string AccessName(const ::testing::TestParamInfo<Access>& info) {
  return info.param == Access::Standard ? "Standard" : "Extended";
}

// A control connected in the access mode of the test's parameter, so every behaviour of the view
// runs on both sources of an event's texts.
class CEventViewTest : public CControlFixture, public ::testing::WithParamInterface<Access> {
 protected:
  void Read(const std::vector<DiagnosticEntry>& entries) {
    if (GetParam() == Access::Standard) {
      ConnectStandard(StandardReply(entries));
    } else {
      ConnectExtended(ExtendedReply(entries));
    }
    ASSERT_EQ(RowCount(), static_cast<int>(entries.size()));
  }

  // The short texts of entries made for sorting; every other field comes from SampleEntry.
  static std::vector<DiagnosticEntry> WithShortTexts(const std::vector<std::u16string>& texts) {
    std::vector<DiagnosticEntry> entries = SampleEntries(static_cast<int>(texts.size()));
    for (std::size_t i = 0; i < texts.size(); ++i) entries[i].shortText = texts[i];
    return entries;
  }

  // A row's Event cell in Hex format and the position box, in the English module's words.
  static std::u16string IdText(const std::u16string& id) { return u"Event ID:16# " + id; }
  static std::u16string Position(int number, int count) { return Decimal(number) + u" of " + Decimal(count); }
};

}  // namespace orvo::test
