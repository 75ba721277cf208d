/*
 * Merges the event counts of several sources into one set, and writes the figures of each source
 * and the merged ones as text or as JSON. Both writers run the single-source formatter on each
 * source and then once more on what CombineEventStats returns, so the overall figures have the
 * same shape as a source's. The JSON writer parses the formatter's output back into an object in
 * order to nest it.
 */
#include "host/events/source_stats.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

namespace orvo::events {
namespace {

constexpr int kJsonIndent = 2;

}  // namespace

std::string IndentedLines(const std::string& text) {
  std::string indented;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    // A blank line stays blank rather than ending in spaces.
    if (end != start) indented += "  ";
    indented += text.substr(start, end - start + 1);
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return indented;
}

EventStats CombineEventStats(const std::vector<SourceStats>& sources) {
  EventStats all;
  // Maps an event ID to its place in all.events; places stay right while the vector grows, but not
  // once it is sorted.
  std::map<std::u16string, std::size_t> byId;
  for (const SourceStats& source : sources) {
    const EventStats& stats = source.stats;
    all.entries += stats.entries;
    all.incoming += stats.incoming;
    all.outgoing += stats.outgoing;
    all.internalError += stats.internalError;
    all.externalError += stats.externalError;
    all.withoutState += stats.withoutState;
    all.unreadableMoments += stats.unreadableMoments;
    if (stats.first && (!all.first || MomentMilliseconds(*stats.first) < MomentMilliseconds(*all.first)))
      all.first = stats.first;
    if (stats.last && (!all.last || MomentMilliseconds(*stats.last) > MomentMilliseconds(*all.last)))
      all.last = stats.last;
    for (const EventIdCount& event : stats.events) {
      // For a new ID the size before the push is the place it will get; for a known one nothing is
      // inserted. Entries start at 0 so that the addition serves both cases: counts of 3 and 4
      // give 0 + 3 + 4 = 7.
      const auto [at, added] = byId.try_emplace(event.eventId, all.events.size());
      if (added) all.events.push_back({event.eventId, event.shortText, 0});
      all.events[at->second].count += event.count;
    }
  }
  // Highest count first; equal counts go by ID, compared as text, so "10" stands before "9".
  std::stable_sort(all.events.begin(), all.events.end(), [](const EventIdCount& a, const EventIdCount& b) {
    return a.count != b.count ? a.count > b.count : a.eventId < b.eventId;
  });
  return all;
}

std::string FormatSourceStatsText(const std::vector<SourceStats>& sources) {
  std::string text;
  for (const SourceStats& source : sources) text += "source: " + source.source + "\n" + IndentedLines(FormatStatsText(source.stats));
  return text + "overall:\n" + IndentedLines(FormatStatsText(CombineEventStats(sources)));
}

std::string FormatSourceStatsJson(const std::vector<SourceStats>& sources) {
  nlohmann::ordered_json object;
  // The reference points into the object's own storage, which may move when a key is added, so the
  // list is filled before "overall" is set.
  nlohmann::ordered_json& list = object["sources"] = nlohmann::ordered_json::array();
  for (const SourceStats& source : sources) {
    nlohmann::ordered_json entry;
    entry["source"] = source.source;
    entry.update(nlohmann::ordered_json::parse(FormatStatsJson(source.stats)));
    list.push_back(std::move(entry));
  }
  object["overall"] = nlohmann::ordered_json::parse(FormatStatsJson(CombineEventStats(sources)));
  // Bytes that are not valid UTF-8, as a source name may hold, are replaced instead of making dump
  // throw.
  return object.dump(kJsonIndent, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace orvo::events
