/*
 * Counts nested holds and, when the last one ends, has each listed box hand over its kept text.
 */
#include "platform/ui/qt/qt_held_edit_texts.h"

#include <algorithm>
#include <utility>

#include "platform/ui/qt/qt_edit.h"

namespace platform::ui {

CHeldEditTexts::CHeldEditTexts() { ++holds; }

CHeldEditTexts::~CHeldEditTexts() {
  if (--holds > 0) return;
  // The list is emptied before the loop, so a Keep during it cannot disturb the iteration.
  for (CQtEdit* edit : std::exchange(keeping, {})) edit->HandOverKeptText();
}

void CHeldEditTexts::Keep(CQtEdit& edit) {
  if (std::find(keeping.begin(), keeping.end(), &edit) == keeping.end()) keeping.push_back(&edit);
}

void CHeldEditTexts::Forget(CQtEdit& edit) { std::erase(keeping, &edit); }

}  // namespace platform::ui
