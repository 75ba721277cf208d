#pragma once
#include <string>
#include <string_view>

#include "presentation/rules/event_state_text.h"

namespace orvo {

// The labels of the Hex-format lines (each ends with its own tabs), the word between position
// and count, and the state line's labels, all in the set the caller chose for the language.
struct EventDetailLabels {
  std::u16string eventIdLine;
  std::u16string obLine;
  std::u16string prioClassLine;
  std::u16string datIdLine;
  std::u16string additionalInfoLine;
  std::u16string positionWord;
  EventStateLabels state;
};

// What is known of the event in the marked row: its "No." text, the buffer's count and the
// event's texts as the host delivered them.
struct EventDetailSource {
  std::u16string numberText;
  std::u16string countText;
  std::u16string eventIdText;
  std::u16string longText;
  std::u16string hexText;
};

// The same texts as views, for a caller that has them in place (the reply's elements).
struct EventDetailTexts {
  std::u16string_view numberText;
  std::u16string_view countText;
  std::u16string_view eventIdText;
  std::u16string_view longText;
  std::u16string_view hexText;
};

// The texts of the position box, the event-ID box and the detail box; shown tells whether the
// details could be built.
struct EventDetailView {
  std::u16string positionBox;
  std::u16string eventIdBox;
  std::u16string details;
  bool shown = false;
};

// Builds what the three boxes show for one event. An event number below 1 empties all three; a hex
// text too short to hold the fields fills only the two small boxes. Text format falls back to the
// Hex fields when the event has no long text.
EventDetailView BuildEventDetails(const EventDetailSource& source, bool hexFormat,
                                  const EventDetailLabels& labels);
EventDetailView BuildEventDetails(const EventDetailTexts& source, bool hexFormat, const EventDetailLabels& labels);

}  // namespace orvo
