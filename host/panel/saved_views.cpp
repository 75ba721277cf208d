#include "host/panel/saved_views.h"

#include <QSettings>
#include <algorithm>

namespace orvo::panel {
namespace {

const QString kArray = QStringLiteral("savedViews");
const QString kName = QStringLiteral("name");
const QString kText = QStringLiteral("text");
const QString kIds = QStringLiteral("ids");
const QString kStates = QStringLiteral("states");
const QString kSince = QStringLiteral("since");
const QString kUntil = QStringLiteral("until");
const QString kShowRates = QStringLiteral("showRates");
const QString kShowConditions = QStringLiteral("showConditions");
const QString kShowFigures = QStringLiteral("showFigures");

}  // namespace

CSavedViews::CSavedViews(std::unique_ptr<QSettings> panelSettings) : settings(std::move(panelSettings)) {
  const int count = settings->beginReadArray(kArray);
  for (int index = 0; index < count; ++index) {
    settings->setArrayIndex(index);
    SavedView view;
    view.name = settings->value(kName).toString();
    view.filter.text = settings->value(kText).toString();
    view.filter.ids = settings->value(kIds).toString();
    for (const QString& word : settings->value(kStates).toStringList()) {
      if (StateWords().contains(word)) view.filter.states.push_back(word);
    }
    view.filter.since = settings->value(kSince).toString();
    view.filter.until = settings->value(kUntil).toString();
    view.showRates = settings->value(kShowRates, true).toBool();
    view.showConditions = settings->value(kShowConditions, false).toBool();
    view.showFigures = settings->value(kShowFigures, false).toBool();
    if (!view.name.isEmpty() && !Find(view.name)) views.push_back(std::move(view));
  }
  settings->endArray();
}

CSavedViews::~CSavedViews() = default;

QStringList CSavedViews::Names() const {
  QStringList names;
  for (const SavedView& view : views) names.push_back(view.name);
  return names;
}

std::optional<SavedView> CSavedViews::Find(const QString& name) const {
  for (const SavedView& view : views) {
    if (view.name == name) return view;
  }
  return std::nullopt;
}

void CSavedViews::Save(const SavedView& view) {
  if (view.name.isEmpty()) return;
  const auto same = std::find_if(views.begin(), views.end(), [&](const SavedView& kept) { return kept.name == view.name; });
  if (same != views.end())
    *same = view;
  else
    views.push_back(view);
  Write();
}

void CSavedViews::Remove(const QString& name) {
  std::erase_if(views, [&](const SavedView& kept) { return kept.name == name; });
  Write();
}

void CSavedViews::Write() {
  settings->remove(kArray);
  settings->beginWriteArray(kArray, static_cast<int>(views.size()));
  for (std::size_t index = 0; index < views.size(); ++index) {
    const SavedView& view = views[index];
    settings->setArrayIndex(static_cast<int>(index));
    settings->setValue(kName, view.name);
    settings->setValue(kText, view.filter.text);
    settings->setValue(kIds, view.filter.ids);
    settings->setValue(kStates, view.filter.states);
    settings->setValue(kSince, view.filter.since);
    settings->setValue(kUntil, view.filter.until);
    settings->setValue(kShowRates, view.showRates);
    settings->setValue(kShowConditions, view.showConditions);
    settings->setValue(kShowFigures, view.showFigures);
  }
  settings->endArray();
  settings->sync();
}

}  // namespace orvo::panel
