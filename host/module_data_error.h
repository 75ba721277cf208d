#pragma once
#include <string>
#include <utility>

#include "platform/text/expected.h"

namespace orvo::host {

// What is wrong with a file that cannot be used as module data, where a viewer tells the user
// more than the message: the four ways a file is no module data at all, and everything else.
enum class ModuleDataFault {
  // A fault of module data (a field, a value), or a file that cannot be read.
  Other,
  // The text is not JSON.
  NotJson,
  // The JSON text stops before its end: a file cut short, or caught half written.
  JsonEndsEarly,
  // JSON, but not an object.
  NotAnObject,
  // An object without a diagnostic buffer: neither "entries" nor a raw "Diagnostic" or
  // "Diagnostic_Ex" data object.
  NoBuffer,
};

// Why a module-data file cannot be used. The reason is one line naming the file and what is
// wrong with it, with line and column where the fault has a place in the text; a caller that
// wants the words only takes it as the plain Failure it is.
struct ModuleDataFailure : platform::Failure {
  ModuleDataFailure(std::string reason, std::string file, ModuleDataFault fault = ModuleDataFault::Other,
                    std::string position = {})
      : Failure{std::move(reason)}, file(std::move(file)), fault(fault), position(std::move(position)) {}

  // The file (or the source of a text) as it was named, not as the reason shows it.
  std::string file;
  ModuleDataFault fault = ModuleDataFault::Other;
  // "line:column" of the fault, or empty where it has no place in the text.
  std::string position;
};

// Module data, or the bytes of a module-data file, or why the file cannot be used.
template <typename T>
using ModuleDataResult = platform::CExpected<T, ModuleDataFailure>;

// The failure of `source` that cannot be read at all, and `reason` why.
ModuleDataFailure CannotReadModuleData(const std::string& source, const std::string& reason);
// The same where the memory to hold or read it ran out.
ModuleDataFailure ModuleDataOutOfMemory(const std::string& source);

}  // namespace orvo::host
