/*
 * Counts a list of event rows in one pass and writes the result as text or JSON. CollectEventStats
 * finds the earliest and latest moment, tallies the states and groups the rows by event ID; the
 * two Format functions only lay out what it gathered, keeping its order of events.
 */
#include "host/events/event_stats.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "host/events/json_text.h"
#include "platform/text/case.h"
#include "platform/text/utf.h"

namespace orvo::events {
namespace {

nlohmann::ordered_json MomentJson(const std::optional<host::EntryTimestamp>& moment) {
  if (!moment) return nullptr;
  return MomentText(*moment);
}

}  // namespace

EventStats CollectEventStats(const std::vector<EventRow>& rows, DateTextForm form) {
  EventStats stats;
  stats.entries = rows.size();
  std::map<std::u16string, std::size_t> byId;
  for (const EventRow& row : rows) {
    if (const auto moment = ReadCalendarMoment(row.date, row.time, form)) {
      const std::int64_t at = MomentMilliseconds(*moment);
      // Moments are compared as milliseconds, so rows may come in any order. The strict
      // comparisons keep the earlier row when two moments are equal.
      if (!stats.first || at < MomentMilliseconds(*stats.first)) stats.first = moment;
      if (!stats.last || at > MomentMilliseconds(*stats.last)) stats.last = moment;
    } else {
      ++stats.unreadableMoments;
    }
    if (row.state) {
      // A row with a state counts as either incoming or outgoing, so these two and `withoutState`
      // add up to `entries`. The error flags are counted apart, and one row may raise both.
      ++(row.state->incoming ? stats.incoming : stats.outgoing);
      stats.internalError += row.state->internalError;
      stats.externalError += row.state->externalError;
    } else {
      ++stats.withoutState;
    }
    const std::u16string id = platform::UpperCase(row.eventId);
    // The map holds each ID's index in `stats.events`. The size passed here is the index the
    // push_back below fills when the ID is new; a known ID keeps its old index. Upper case makes
    // "1a" and "1A" one event.
    const auto [at, added] = byId.try_emplace(id, stats.events.size());
    if (added) stats.events.push_back({id, row.shortText, 0});
    ++stats.events[at->second].count;
  }
  // Sorting has to wait until the loop is done, since it moves the entries away from the indices
  // in `byId`.
  std::stable_sort(stats.events.begin(), stats.events.end(), [](const EventIdCount& a, const EventIdCount& b) {
    return a.count != b.count ? a.count > b.count : a.eventId < b.eventId;
  });
  return stats;
}

std::string FormatStatsText(const EventStats& stats) {
  std::string text = "entries: " + std::to_string(stats.entries) + "\n";
  text += "first: " + (stats.first ? MomentText(*stats.first) : std::string("-")) + "\n";
  text += "last: " + (stats.last ? MomentText(*stats.last) : std::string("-")) + "\n";
  text += "incoming: " + std::to_string(stats.incoming) + "\n";
  text += "outgoing: " + std::to_string(stats.outgoing) + "\n";
  text += "internal error: " + std::to_string(stats.internalError) + "\n";
  text += "external error: " + std::to_string(stats.externalError) + "\n";
  // The text leaves this line out at zero, while the JSON always has the field.
  if (stats.withoutState) text += "without state: " + std::to_string(stats.withoutState) + "\n";
  text += "events by ID:\n";
  for (const EventIdCount& event : stats.events)
    text += "  " + std::to_string(event.count) + "\t" + platform::ToUtf8(event.eventId) + "\t" +
            platform::ToUtf8(event.shortText) + "\n";
  return text;
}

std::string FormatStatsJson(const EventStats& stats) {
  nlohmann::ordered_json object;
  object["entries"] = stats.entries;
  object["first"] = MomentJson(stats.first);
  object["last"] = MomentJson(stats.last);
  object["incoming"] = stats.incoming;
  object["outgoing"] = stats.outgoing;
  object["internalError"] = stats.internalError;
  object["externalError"] = stats.externalError;
  object["withoutState"] = stats.withoutState;
  // The reference points into `object`, whose ordered storage may move when a key is added, so
  // "events" has to stay the last one.
  nlohmann::ordered_json& events = object["events"] = nlohmann::ordered_json::array();
  for (const EventIdCount& event : stats.events)
    events.push_back({{"eventId", platform::ToUtf8(event.eventId)},
                      {"shortText", platform::ToUtf8(event.shortText)},
                      {"count", event.count}});
  return JsonText(object);
}

}  // namespace orvo::events
