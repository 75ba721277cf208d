#pragma once
#include <string>
#include <utility>
#include <variant>

namespace orvo::events {

// Why an operation of this library could not give its result: one line, for a person.
struct Failure {
  std::string message;
};

// A value, or the failure that kept it from being made. Test it before taking the value.
template <typename T>
class Expected {
 public:
  Expected(T value) : state(std::move(value)) {}
  Expected(Failure failure) : state(std::move(failure)) {}

  explicit operator bool() const { return std::holds_alternative<T>(state); }
  T& operator*() { return std::get<T>(state); }
  const T& operator*() const { return std::get<T>(state); }
  T* operator->() { return &std::get<T>(state); }
  const T* operator->() const { return &std::get<T>(state); }
  const std::string& Error() const { return std::get<Failure>(state).message; }

 private:
  std::variant<T, Failure> state;
};

}  // namespace orvo::events
