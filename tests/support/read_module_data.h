#pragma once
#include <stdexcept>
#include <utility>

#include "host/module_data_error.h"

namespace orvo::test {

// The value of a module-data read the test needs to succeed. A failure ends the test with the
// reader's own message, which says what is wrong with the text the test wrote.
template <typename T>
T Succeeded(host::ModuleDataResult<T> read) {
  if (!read) throw std::runtime_error(read.Error());
  return std::move(*read);
}

}  // namespace orvo::test
