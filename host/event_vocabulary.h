#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace orvo::host {

// The languages the vocabulary is written in, in the order of EventKind::wording.
inline constexpr std::array<std::string_view, 7> kVocabularyLanguages{"ENGLISH", "GERMAN",   "FRENCH", "SPANISH",
                                                                      "ITALIAN", "JAPANESE", "CHINESE"};

// The short and the long text of an event in one language, UTF-8.
struct EventWording {
  std::string_view shortText;
  std::string_view longText;
};

// A kind of event that a controller module writes into its diagnostic buffer.
struct EventKind {
  // The event ID of the incoming event. Its first two hexadecimal digits are the state byte:
  // bit 3 external error, bit 2 internal error, bit 0 incoming.
  std::uint32_t id;
  int digits;         // 4 or 8
  bool comesAndGoes;  // also entered as an outgoing event (bit 0 clear)
  std::uint8_t priorityClass;
  std::uint8_t organizationBlock;
  std::uint8_t datIdFirst;   // the DatID shown first
  std::uint8_t datIdSecond;  // the DatID shown second
  std::array<EventWording, kVocabularyLanguages.size()> wording;
};

// A small vocabulary of controller events: mode changes, power and battery, user memory, program and
// I/O access errors, the program cycle watchdog, module and fieldbus station faults, module
// diagnostic interrupts, communication connections and the time of day.
std::span<const EventKind> EventVocabulary();

}  // namespace orvo::host
