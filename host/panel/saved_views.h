#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "host/panel/list_filter.h"
#include "host/panel/panel_preferences.h"

namespace orvo::panel {

// A named set of filters and view choices.
struct SavedView {
  QString name;
  ListFilter filter;
  bool showRates = true;
  bool showConditions = false;
  bool showFigures = false;
  bool operator==(const SavedView&) const = default;
};

// The saved views, kept with the panel's preferences between runs, in the order they were
// first saved.
class CSavedViews {
 public:
  explicit CSavedViews(CPanelPreferences& preferences);

  QStringList Names() const;
  std::optional<SavedView> Find(const QString& name) const;
  // Keeps the view under its name, in place of one of the same name.
  void Save(const SavedView& view);
  void Remove(const QString& name);

 private:
  void Write();

  CPanelPreferences& preferences;
  std::vector<SavedView> views;
};

}  // namespace orvo::panel
