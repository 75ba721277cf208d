// Any command line of the panel: the parser gives what to do or the line that says why not,
// never an exception, which would end the panel unhandled.
//
// Input: the arguments as UTF-8, each ended by a zero byte.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "host/panel/panel_options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QStringList arguments;
  for (const std::string_view argument : orvo::fuzz::Split(orvo::fuzz::Bytes(data, size), '\0'))
    arguments.append(QString::fromUtf8(argument.data(), static_cast<qsizetype>(argument.size())));
  const auto options = orvo::panel::ParsePanelOptions(arguments);
  if (!options && options.Error().empty()) std::abort();
  return 0;
}
