// Any command line of the panel: the parser gives what to do or its usage error, which the
// panel shows with the usage; any other exception would end the panel unhandled.
//
// Input: the arguments as UTF-8, each ended by a zero byte.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "host/panel/panel_options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QStringList arguments;
  for (const std::string_view argument : orvo::fuzz::Split(orvo::fuzz::Bytes(data, size), '\0'))
    arguments.append(QString::fromUtf8(argument.data(), static_cast<qsizetype>(argument.size())));
  try {
    (void)orvo::panel::ParsePanelOptions(arguments);
  } catch (const orvo::panel::CPanelUsageError&) {
  }
  return 0;
}
