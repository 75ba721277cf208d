// Code that runs when a test module is loaded as code: it leaves an empty file where the
// environment's ORVO_TEST_MODULE_MARKER says, so a test can tell whether the module ran.
#include <cstdio>
#include <cstdlib>

namespace {

[[gnu::constructor]] void LeaveMarker() {
  const char* marker = std::getenv("ORVO_TEST_MODULE_MARKER");
  if (!marker) return;
  if (std::FILE* file = std::fopen(marker, "w")) std::fclose(file);
}

}  // namespace
