/*
 * Holds the named views in memory and mirrors them to the preferences as a numbered array. The
 * constructor reads the array once; Save and Remove change the vector and then have Write replace
 * the stored array as a whole. Names are unique and not empty, a rule both loading and saving
 * keep, and it is what lets Find stop at the first match.
 */
#include "host/panel/saved_views.h"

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
const QString kSize = QStringLiteral("size");

// The views are kept as Qt keeps an array of settings: savedViews/size, and each view's values
// under savedViews/1, savedViews/2, ...
QString Key(const QString& name) { return kArray + QLatin1Char('/') + name; }
// Stored numbers start at 1, so index 0 with "name" gives savedViews/1/name.
QString Key(int index, const QString& name) { return Key(QString::number(index + 1) + QLatin1Char('/') + name); }

}  // namespace

CSavedViews::CSavedViews(CPanelPreferences& panelPreferences) : preferences(panelPreferences) {
  // A size that is not a number converts to 0, and no views are loaded.
  const int count = preferences.Text(Key(kSize)).toInt();
  for (int index = 0; index < count; ++index) {
    const auto value = [&](const QString& key) { return Key(index, key); };
    SavedView view;
    view.name = preferences.Text(value(kName));
    view.filter.text = preferences.Text(value(kText));
    view.filter.ids = preferences.Text(value(kIds));
    for (const QString& word : preferences.Texts(value(kStates))) {
      // State words the filter does not know are dropped, while the rest of the view is kept.
      if (StateWords().contains(word)) view.filter.states.push_back(word);
    }
    view.filter.since = preferences.Text(value(kSince));
    view.filter.until = preferences.Text(value(kUntil));
    // These fallbacks repeat the defaults of SavedView; a change to one set needs the same change
    // in the other.
    view.showRates = preferences.Flag(value(kShowRates), true);
    view.showConditions = preferences.Flag(value(kShowConditions), false);
    view.showFigures = preferences.Flag(value(kShowFigures), false);
    // Of two stored views with one name the first is kept.
    if (!view.name.isEmpty() && !Find(view.name)) views.push_back(std::move(view));
  }
}

QStringList CSavedViews::Names() const {
  QStringList names;
  for (const SavedView& view : views) names.push_back(view.name);
  return names;
}

// The result is a copy, so changes to it reach the list only through Save.
std::optional<SavedView> CSavedViews::Find(const QString& name) const {
  for (const SavedView& view : views) {
    if (view.name == name) return view;
  }
  return std::nullopt;
}

void CSavedViews::Save(const SavedView& view) {
  if (view.name.isEmpty()) return;
  const auto same = std::find_if(views.begin(), views.end(), [&](const SavedView& kept) { return kept.name == view.name; });
  // Overwriting in place keeps the view's position in Names.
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
  // The old array goes first: when three views become two, only numbers 1 and 2 are written again,
  // and the values under 3 would otherwise stay behind.
  preferences.Remove(kArray);
  for (std::size_t index = 0; index < views.size(); ++index) {
    const SavedView& view = views[index];
    const auto key = [&](const QString& name) { return Key(static_cast<int>(index), name); };
    preferences.SetText(key(kName), view.name);
    preferences.SetText(key(kText), view.filter.text);
    preferences.SetText(key(kIds), view.filter.ids);
    preferences.SetTexts(key(kStates), view.filter.states);
    preferences.SetText(key(kSince), view.filter.since);
    preferences.SetText(key(kUntil), view.filter.until);
    preferences.SetFlag(key(kShowRates), view.showRates);
    preferences.SetFlag(key(kShowConditions), view.showConditions);
    preferences.SetFlag(key(kShowFigures), view.showFigures);
  }
  preferences.SetText(Key(kSize), QString::number(views.size()));
  preferences.Save();
}

}  // namespace orvo::panel
