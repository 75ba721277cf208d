#pragma once
#include <string>
#include <utility>
#include <variant>

namespace platform {

// Why an operation has no result, in words for the person who has to mend the cause: the file,
// the place in it and what is wrong there.
struct Failure {
  std::string reason;
};

// The result of one of the system's own fallible operations: a value, or the failure that took
// its place. Tested like a pointer; the value is reached with * and ->, the reason with Error().
template <typename T>
class [[nodiscard]] CExpected {
 public:
  CExpected(T value) : state(std::in_place_index<0>, std::move(value)) {}
  CExpected(Failure failure) : state(std::in_place_index<1>, std::move(failure)) {}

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

 private:
  std::variant<T, Failure> state;
};

}  // namespace platform
