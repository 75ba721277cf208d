#pragma once
#include <QString>
#include <optional>

#include "host/module_data.h"
#include "host/panel/event_list.h"

namespace orvo::panel {

enum class SearchDirection { Next, Previous };

// A row that holds the text, and whether the search went round the end of the list (the start,
// searching back) to reach it.
struct SearchHit {
  int row = -1;
  bool wrapped = false;
};

// What the find bar looks for in the control's list: a row whose Event text, Time, Date or
// event ID ("16# 4302", the module's ID of the row's entry) holds the text, ignoring case as
// orvo-diag's --grep does.
class CEventSearch {
 public:
  // `data` gives the event IDs of the rows' entries; null gives none.
  CEventSearch(const CEventList& list, const host::ModuleData* data);

  // The first matching row after `from` (before it, searching back), going round past the end
  // of the list; `from` itself comes last. -1 starts at the top (at the bottom, searching back).
  // None when no row holds the text, or the text is empty.
  std::optional<SearchHit> Find(const QString& text, int from, SearchDirection direction) const;

 private:
  bool RowMatches(int row, const std::u16string& foldedText) const;

  const CEventList& list;
  const host::ModuleData* data = nullptr;
};

}  // namespace orvo::panel
