/*
 * Checks that ComError keeps the failing HRESULT and prints it in hexadecimal, and that
 * ThrowIfFailed throws for failing results only.
 */
#include "platform/com/com_error.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(ComErrorTest, CarriesTheFailingResult) {
  const ComError error(E_NOINTERFACE);
  EXPECT_EQ(error.Error(), E_NOINTERFACE);
  EXPECT_EQ(std::string(error.what()), "component error 0x80004002");
  EXPECT_EQ(std::string(ComError(E_FAIL).what()), "component error 0x80004005");
}

TEST(ComErrorTest, OnlyFailingResultsAreThrown) {
  EXPECT_NO_THROW(ThrowIfFailed(S_OK));
  EXPECT_NO_THROW(ThrowIfFailed(S_FALSE));
  // The sign bit decides: 0x7FFFFFFF is the largest success code and 0x80000000, in the list
  // below, the lowest failing one.
  EXPECT_NO_THROW(ThrowIfFailed(0x7FFFFFFF));
  for (const HRESULT hr : {E_FAIL, E_POINTER, DISP_E_MEMBERNOTFOUND, static_cast<HRESULT>(0x80000000u)}) {
    try {
      ThrowIfFailed(hr);
      // Reached only when nothing was thrown.
      ADD_FAILURE() << "not thrown for " << hr;
    } catch (const ComError& error) {
      EXPECT_EQ(error.Error(), hr);
    }
  }
  // The host's failures are standard exceptions too, so a generic handler still sees them.
  EXPECT_THROW(ThrowIfFailed(E_FAIL), std::exception);
}

}  // namespace
}  // namespace platform
