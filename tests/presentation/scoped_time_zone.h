#pragma once
#include <time.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace orvo::test {

// Pins the process's local time zone for one scope and puts the previous one back.
class CScopedTimeZone {
 public:
  explicit CScopedTimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) previous = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~CScopedTimeZone() {
    if (previous) {
      setenv("TZ", previous->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  CScopedTimeZone(const CScopedTimeZone&) = delete;
  CScopedTimeZone& operator=(const CScopedTimeZone&) = delete;

 private:
  std::optional<std::string> previous;
};

// Central European time with daylight saving from the last Sunday of March to the last of October.
inline const char* BerlinZone() {
  return std::filesystem::exists("/usr/share/zoneinfo/Europe/Berlin") ? "Europe/Berlin"
                                                                       : "CET-1CEST,M3.5.0,M10.5.0/3";
}

}  // namespace orvo::test
