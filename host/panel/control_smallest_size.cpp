/*
 * Finds the narrowest width at which no two visible children of the dialog overlap, by laying it
 * out and measuring again. SmallestClearSize halves the range of widths, and ChildrenOverlap
 * judges each trial by the window rectangles the layout has just left. The dialog stays at the
 * width tried last, which need not be the one returned.
 */
#include "host/panel/control_smallest_size.h"

#include <algorithm>
#include <vector>

#include "interfaces/dialog_control_ids.h"

namespace orvo::panel {
namespace {

// Every child of the control's dialog, by its published ID.
constexpr platform::ui::ControlId kChildren[] = {
    control_ids::kEventList,   control_ids::kDetailsLabel, control_ids::kPositionBox,    control_ids::kEventIdLabel,
    control_ids::kEventIdBox,  control_ids::kDetailBox,    control_ids::kFormatLabel,    control_ids::kTextRadio,
    control_ids::kHexRadio,    control_ids::kEventHelpButton, control_ids::kUpdateButton, control_ids::kHelpButton,
    control_ids::kSaveButton,  control_ids::kCloseButton,  control_ids::kTimeDiffCheck,
};

// Strict comparisons let edges touch: a child ending at 50 and one starting at 50 do not overlap.
bool Intersect(const platform::ui::Rect& a, const platform::ui::Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

bool ChildrenOverlap(platform::ui::IDialog& dialog) {
  std::vector<platform::ui::Rect> shown;
  for (const platform::ui::ControlId id : kChildren) {
    const platform::ui::IWindow* child = dialog.Child(id);
    if (!child || !child->IsVisible()) continue;
    const platform::ui::Rect rect = child->WindowRect();
    // An empty rectangle inside another would pass Intersect although it covers nothing.
    if (rect.Width() <= 0 || rect.Height() <= 0) continue;
    if (std::any_of(shown.begin(), shown.end(), [&](const platform::ui::Rect& other) { return Intersect(rect, other); }))
      return true;
    shown.push_back(rect);
  }
  return false;
}

QSize SmallestClearSize(platform::ui::IDialog& dialog, QSize limit, int widest,
                        const std::function<void(QSize)>& place) {
  const int height = std::max(limit.height(), dialog.WindowRect().Height());
  const auto clearAt = [&](int width) {
    place(QSize(width, height));
    return !ChildrenOverlap(dialog);
  };
  // The children's widths do not depend on the dialog's: once clear, every wider layout is too.
  int cluttered = limit.width();
  if (clearAt(cluttered)) return limit;
  int clear = std::max(widest, cluttered + 1);
  // When even the widest trial overlaps, that width is the answer and no search follows.
  if (!clearAt(clear)) return QSize(clear, limit.height());
  // `cluttered` overlaps and `clear` does not, until they are neighbours. From 400 and 408, with
  // 406 the first clear width, the trials are 404, 406 and 405, and 406 is returned.
  while (clear - cluttered > 1) {
    const int middle = cluttered + (clear - cluttered) / 2;
    (clearAt(middle) ? clear : cluttered) = middle;
  }
  return QSize(clear, limit.height());
}

}  // namespace orvo::panel
