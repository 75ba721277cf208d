#pragma once
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>
#include <variant>

namespace platform {

// Why an operation has no result, in words for the person who has to mend the cause: the file,
// the place in it and what is wrong there.
struct Failure {
  std::string reason;
  // The system's error number when the system refused the operation; 0 otherwise.
  int code = 0;
};

// The failure the system reports with an error number, in the system's own words ("Read-only file
// system", "No space left on device").
inline Failure SystemFailure(int code) { return Failure{std::generic_category().message(code), code}; }

// The result of one of the system's own fallible operations: a value, or the failure that took
// its place. Tested like a pointer; the value is reached with * and ->, the reason with Error().
// A failure that tells more than its words (where in a file, what kind of fault) is a Failure of
// its own kind, E; passed on to a caller that takes a plain Failure, it keeps its words and code.
template <typename T, typename E = Failure>
class [[nodiscard]] CExpected {
  static_assert(std::is_base_of_v<Failure, E>, "a failure has the words of a Failure");

 public:
  CExpected(T value) : state(std::in_place_index<0>, std::move(value)) {}
  CExpected(E failure) : state(std::in_place_index<1>, std::move(failure)) {}

  explicit operator bool() const { return state.index() == 0; }
  // Spelled as std::optional and std::expected spell it, so either can stand in its place.
  bool has_value() const { return state.index() == 0; }

  T& operator*() & { return std::get<0>(state); }
  const T& operator*() const& { return std::get<0>(state); }
  T&& operator*() && { return std::get<0>(std::move(state)); }
  T* operator->() { return &std::get<0>(state); }
  const T* operator->() const { return &std::get<0>(state); }

  // The reason of a failure; "" when there is a value.
  const std::string& Error() const {
    static const std::string kNone;
    return state.index() == 1 ? std::get<1>(state).reason : kNone;
  }
  // The system's error number of a failure; 0 when there is a value or the system gave none.
  int ErrorCode() const { return state.index() == 1 ? std::get<1>(state).code : 0; }
  const E& GetFailure() const { return std::get<1>(state); }

 private:
  std::variant<T, E> state;
};

// The result of an operation that gives nothing but its success: success, or the failure.
template <typename E>
class [[nodiscard]] CExpected<void, E> {
  static_assert(std::is_base_of_v<Failure, E>, "a failure has the words of a Failure");

 public:
  CExpected() = default;
  CExpected(E reason) : failure(std::move(reason)) {}

  explicit operator bool() const { return !failure; }
  bool has_value() const { return !failure; }

  // The reason of a failure; "" on success.
  const std::string& Error() const {
    static const std::string kNone;
    return failure ? failure->reason : kNone;
  }
  // The system's error number of a failure; 0 on success or when the system gave none.
  int ErrorCode() const { return failure ? failure->code : 0; }
  const E& GetFailure() const { return *failure; }

 private:
  std::optional<E> failure;
};

}  // namespace platform

// The value of `expression`, a CExpected, in a function that returns a CExpected itself: a failure
// returns from that function as its own, so a chain of fallible steps reads as their values.
// (A statement expression, which GCC and Clang both take, as no standard form can return.)
#define ORVO_TRY(expression)                                    \
  ({                                                            \
    auto orvoTried = (expression);                              \
    if (!orvoTried) return orvoTried.GetFailure();              \
    std::move(*orvoTried);                                      \
  })
