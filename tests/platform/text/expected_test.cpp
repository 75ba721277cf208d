/*
 * Checks CExpected, which holds either a value or a failure with a reason and an error number, and
 * ORVO_TRY, which takes the value out or returns the failure from the enclosing function. Small
 * helper functions fail on chosen inputs, and the tests compare what comes out. Some helpers count
 * finished steps through a reference, which shows where a chain stopped.
 */
#include "platform/text/expected.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

CExpected<int> Half(int value) {
  // Compared with 0 rather than 1 because the remainder of a negative odd number is -1.
  if (value % 2 != 0) return Failure{std::to_string(value) + " is odd"};
  return value / 2;
}

TEST(ExpectedTest, HoldsTheValueOrTheReason) {
  const CExpected<int> half = Half(8);
  ASSERT_TRUE(half);
  EXPECT_TRUE(half.has_value());
  EXPECT_EQ(*half, 4);
  EXPECT_EQ(half.Error(), "");
  EXPECT_EQ(half.ErrorCode(), 0);

  const CExpected<int> odd = Half(7);
  EXPECT_FALSE(odd);
  EXPECT_FALSE(odd.has_value());
  EXPECT_EQ(odd.Error(), "7 is odd");
  // A failure made from a reason alone also has error number 0, so the number cannot tell success
  // from failure; the boolean test does.
  EXPECT_EQ(odd.ErrorCode(), 0);
  EXPECT_EQ(odd.GetFailure().reason, "7 is odd");
}

TEST(ExpectedTest, AValueThatCannotBeCopiedIsMovedOut) {
  CExpected<std::unique_ptr<int>> made = std::make_unique<int>(3);
  ASSERT_TRUE(made);
  // The move makes the dereference yield an rvalue, which a unique_ptr needs in order to be taken
  // out.
  const std::unique_ptr<int> taken = *std::move(made);
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(*taken, 3);
}

TEST(ExpectedTest, ASystemFailureKeepsTheErrorNumberBesideTheSystemsWords) {
  const CExpected<std::string> missing = SystemFailure(ENOENT);
  EXPECT_FALSE(missing);
  EXPECT_EQ(missing.ErrorCode(), ENOENT);
  EXPECT_EQ(missing.Error(), "No such file or directory");
}

TEST(ExpectedTest, TheStatusFormHasOnlySuccessOrTheFailure) {
  const CExpected<void> done;
  EXPECT_TRUE(done);
  EXPECT_TRUE(done.has_value());
  EXPECT_EQ(done.Error(), "");
  EXPECT_EQ(done.ErrorCode(), 0);

  const CExpected<void> full = SystemFailure(ENOSPC);
  EXPECT_FALSE(full);
  EXPECT_FALSE(full.has_value());
  EXPECT_EQ(full.ErrorCode(), ENOSPC);
  EXPECT_EQ(full.Error(), "No space left on device");

  const CExpected<void> refused = Failure{"refused"};
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.Error(), "refused");
  EXPECT_EQ(refused.ErrorCode(), 0);
}

// A quarter, by two halvings that each may fail: the first failure ends the chain as it was.
CExpected<int> Quarter(int value, int& halvings) {
  const int half = ORVO_TRY(Half(value));
  ++halvings;
  const int quarter = ORVO_TRY(Half(half));
  ++halvings;
  return quarter;
}

CExpected<std::unique_ptr<int>> Boxed(int value) {
  if (value < 0) return SystemFailure(ERANGE);
  return std::make_unique<int>(value);
}

// ORVO_TRY gives the box itself, and the int is copied out of it before the temporary box is
// destroyed.
CExpected<int> Unboxed(int value) { return *ORVO_TRY(Boxed(value)); }

CExpected<void> EvenOrRefused(int value) {
  if (value % 2 != 0) return Failure{std::to_string(value) + " is odd", EDOM};
  return {};
}

// Steps that give nothing but their success, each tried in turn.
CExpected<void> AllEven(const std::vector<int>& values, int& checked) {
  for (int value : values) {
    ORVO_TRY(EvenOrRefused(value));
    ++checked;
  }
  return {};
}

TEST(OrvoTry, TakesTheValueOrReturnsTheFirstFailureWhole) {
  const struct {
    int value;
    const char* result;  // the quarter, or the failure's reason
    int halvings;
  } kCases[] = {{12, "3", 2}, {6, "3 is odd", 1}, {7, "7 is odd", 0}};
  for (const auto& c : kCases) {
    int halvings = 0;
    const CExpected<int> quarter = Quarter(c.value, halvings);
    EXPECT_EQ(quarter ? std::to_string(*quarter) : quarter.Error(), c.result) << c.value;
    EXPECT_EQ(halvings, c.halvings) << c.value;
  }
  // A value that can only be moved is moved out; a failure keeps its error number.
  EXPECT_EQ(*Unboxed(5), 5);
  EXPECT_EQ(Unboxed(-1).ErrorCode(), ERANGE);
}

TEST(OrvoTry, StopsAtTheFirstFailedStepThatGivesNoValue) {
  int checked = 0;
  EXPECT_TRUE(AllEven({2, 4}, checked));
  EXPECT_EQ(checked, 2);
  // AllEven adds to the counter and never clears it.
  checked = 0;
  // 2 passes and 5 ends the loop, so 7 is not reached although it is odd too; EDOM must arrive
  // together with the reason.
  const CExpected<void> refused = AllEven({2, 5, 7}, checked);
  EXPECT_EQ(refused.Error(), "5 is odd");
  EXPECT_EQ(refused.ErrorCode(), EDOM);
  EXPECT_EQ(checked, 1);
}

}  // namespace
}  // namespace platform
