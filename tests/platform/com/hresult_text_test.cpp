/*
 * Pins the text of a result code as "0x" plus eight zero-padded upper-case digits, with negative
 * codes shown as their unsigned bits.
 */
#include "platform/com/hresult_text.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(HResultTextTest, IsTheCodeInEightUpperCaseHexDigits) {
  EXPECT_EQ(HResultText(S_OK), "0x00000000");
  EXPECT_EQ(HResultText(S_FALSE), "0x00000001");
  EXPECT_EQ(HResultText(E_FAIL), "0x80004005");
  EXPECT_EQ(HResultText(E_INVALIDARG), "0x80070057");
  EXPECT_EQ(HResultText(static_cast<HRESULT>(0xFFFFFFFFu)), "0xFFFFFFFF");
}

}  // namespace
}  // namespace platform
