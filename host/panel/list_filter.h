#pragma once
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "host/events/event_filter.h"
#include "platform/text/expected.h"

namespace orvo::panel {

// The filters that narrow the panel's list, as the user wrote them: the same as orvo-diag's
// --grep, --id, --state and --since/--until, and written the same way.
struct ListFilter {
  // Looked for in the event, short and long texts and the event ID, ignoring case.
  QString text{};
  // Event IDs, hexadecimal, with or without "16#", separated by commas.
  QString ids{};
  // "incoming", "outgoing", "internal", "external": every one must hold.
  QStringList states{};
  // YYYY-MM-DD[Thh:mm[:ss[.mmm]]]: from the first moment of `since` to the last of `until`.
  QString since{};
  QString until{};

  bool IsEmpty() const;
  bool operator==(const ListFilter&) const = default;
};

// The words of ListFilter::states, in the order the filter bar shows them.
inline const QStringList& StateWords() {
  static const QStringList words{QStringLiteral("incoming"), QStringLiteral("outgoing"), QStringLiteral("internal"),
                                 QStringLiteral("external")};
  return words;
}

// Reads the filter as orvo-diag reads its options; a failure says, in the panel's language,
// which field cannot be read.
platform::CExpected<events::EventFilter> ParseListFilter(const ListFilter& filter);

// What narrows the list, in the panel's language: text "pump", event ID 4302, incoming, from
// 2021-06-01 to 2021-06-02.
QString DescribeListFilter(const ListFilter& filter);

// The translations' context of the filter's texts.
class CListFilterTexts {
  Q_DECLARE_TR_FUNCTIONS(CListFilterTexts)
};

}  // namespace orvo::panel
