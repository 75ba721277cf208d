#pragma once
#include <stdexcept>
#include <string>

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

// A module-data file that cannot be used. The message is one line naming the file and what is
// wrong with it, with line and column where the fault has a place in the text.
class CModuleDataError : public std::runtime_error {
 public:
  CModuleDataError(std::string file, const std::string& message);
  // `position` is the fault's "line:column".
  CModuleDataError(std::string file, const std::string& message, ModuleDataFault fault, std::string position);
  ~CModuleDataError() override;

  const std::string& File() const { return file; }
  ModuleDataFault Fault() const { return fault; }
  // "line:column" of the fault, or empty where it has no place in the text.
  const std::string& Position() const { return position; }

 private:
  std::string file;
  ModuleDataFault fault = ModuleDataFault::Other;
  std::string position;
};

}  // namespace orvo::host
