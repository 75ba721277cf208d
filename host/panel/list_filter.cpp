/*
 * Turns the filter as the user wrote it into the form the event tests use, and into a line of
 * words for the user. Parsing stops at the first field that cannot be read and returns a message
 * quoting it. The description checks nothing and repeats the fields as written, so it says nothing
 * about whether they can be read.
 */
#include "host/panel/list_filter.h"

#include "host/events/moment_range.h"
#include "platform/text/utf.h"

namespace orvo::panel {
namespace {

std::string Utf8(const QString& text) { return text.trimmed().toStdString(); }

}  // namespace

// Blanks alone count as empty in the IDs and the moments, but not in `text`, where a space is
// something to look for.
bool ListFilter::IsEmpty() const {
  return text.isEmpty() && ids.trimmed().isEmpty() && states.isEmpty() && since.trimmed().isEmpty() &&
         until.trimmed().isEmpty();
}

platform::CExpected<events::EventFilter> ParseListFilter(const ListFilter& filter) {
  using Texts = CListFilterTexts;
  events::EventFilter parsed;
  // Not trimmed, unlike the other fields: blanks at the ends are part of the text looked for.
  parsed.grep = platform::FromUtf8(filter.text.toStdString());
  if (!filter.ids.trimmed().isEmpty()) {
    auto ids = events::ParseEventIds(Utf8(filter.ids));
    if (!ids)
      return platform::Failure{
          Texts::tr("Event IDs are hexadecimal, up to 8 digits, separated by commas: %1").arg(filter.ids).toStdString()};
    parsed.ids = std::move(*ids);
  }
  for (const QString& word : filter.states) {
    auto state = events::ParseStateConditions(word.toStdString());
    if (!state) return platform::Failure{Texts::tr("Unknown state: %1").arg(word).toStdString()};
    parsed.states.push_back(*state);
  }
  // Taken once, so that both ends of the range are read against the same present moment.
  const std::int64_t now = events::LocalNowMilliseconds();
  const auto moment = [now](const QString& text) { return events::ParseMomentRange(Utf8(text), now); };
  if (!filter.since.trimmed().isEmpty()) {
    auto range = moment(filter.since);
    if (!range)
      return platform::Failure{
          Texts::tr("From: write a moment as YYYY-MM-DD[Thh:mm[:ss[.mmm]]], not %1").arg(filter.since).toStdString()};
    // What is written stands for a range of time, and `since` takes its start while `until` below
    // takes its end. From 2021-06-01 to 2021-06-02 thus takes in the whole of the second day.
    parsed.since = range->first;
  }
  if (!filter.until.trimmed().isEmpty()) {
    auto range = moment(filter.until);
    if (!range)
      return platform::Failure{
          Texts::tr("To: write a moment as YYYY-MM-DD[Thh:mm[:ss[.mmm]]], not %1").arg(filter.until).toStdString()};
    parsed.until = range->last;
  }
  return parsed;
}

// An empty filter gives an empty string.
QString DescribeListFilter(const ListFilter& filter) {
  using Texts = CListFilterTexts;
  QStringList parts;
  if (!filter.text.isEmpty()) parts.push_back(Texts::tr("text \"%1\"").arg(filter.text));
  if (!filter.ids.trimmed().isEmpty()) parts.push_back(Texts::tr("event ID %1").arg(filter.ids.trimmed()));
  for (const QString& word : filter.states) {
    // The words compared are the fixed ones of StateWords(); only what is shown is translated. A
    // word not known here adds nothing.
    if (word == QLatin1String("incoming")) parts.push_back(Texts::tr("incoming"));
    if (word == QLatin1String("outgoing")) parts.push_back(Texts::tr("outgoing"));
    if (word == QLatin1String("internal")) parts.push_back(Texts::tr("internal error"));
    if (word == QLatin1String("external")) parts.push_back(Texts::tr("external error"));
  }
  const QString since = filter.since.trimmed();
  const QString until = filter.until.trimmed();
  // Both ends make one part, a single end its own: `since` alone gives "from 2021-06-01". The
  // two-argument arg() fills both places in one pass, so a % sign in the first text is not taken
  // for a place.
  if (!since.isEmpty() && !until.isEmpty())
    parts.push_back(Texts::tr("from %1 to %2").arg(since, until));
  else if (!since.isEmpty())
    parts.push_back(Texts::tr("from %1").arg(since));
  else if (!until.isEmpty())
    parts.push_back(Texts::tr("to %1").arg(until));
  return parts.join(QStringLiteral(", "));
}

}  // namespace orvo::panel
