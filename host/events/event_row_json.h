#pragma once
#include <string>

#include "host/events/event_formats.h"
#include "host/events/event_instant.h"
#include "host/events/event_row.h"

namespace orvo::events {

// How a row's object is laid out: one field a line, indented by two beyond `indent` (the
// array's level), or on one line without spaces.
enum class JsonLayout { Indented, Compact };

// Appends the row's JSON object (the fields FormatJson names, in its order) to `out`, written
// straight from the row's texts: the same characters the JSON library writes for a document of
// the row's fields, without making that document or a UTF-8 copy of every text first. An
// indented object's first line is not indented (the caller places it), its closing brace is,
// and no line feed follows it. `zone` places the row's moment.
void AppendRowJson(std::string& out, const EventRow& row, SourceField source, JsonLayout layout,
                   std::string_view indent, CLocalZone& zone);

// About how many characters the row's object takes, to make room for many at once.
std::size_t RowJsonSizeHint(const EventRow& row);

}  // namespace orvo::events
