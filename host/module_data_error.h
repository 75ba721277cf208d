#pragma once
#include <stdexcept>
#include <string>

namespace orvo::host {

// A module-data file that cannot be used. The message is one line naming the file and what is
// wrong with it, with line and column where the fault has a place in the text.
class CModuleDataError : public std::runtime_error {
 public:
  CModuleDataError(std::string file, const std::string& message);
  ~CModuleDataError() override;

  const std::string& File() const { return file; }

 private:
  std::string file;
};

}  // namespace orvo::host
