#pragma once
#include <QSize>
#include <functional>

#include "platform/ui/window.h"

namespace orvo::panel {

// The smallest size at which the control's dialog shows every child clear of the others. The
// control limits a drag of its border to its own smallest size; the widths of its captions,
// which depend on its language, can ask for more. Found by laying the dialog out at trial widths
// between the control's limit and `widest` (the control's layout is its own), at the height of
// the control's limit or the dialog's own, whichever is larger. `place` lays the dialog out at
// a size; the caller lays it out again where it belongs afterwards.
QSize SmallestClearSize(platform::ui::IDialog& dialog, QSize limit, int widest,
                        const std::function<void(QSize)>& place);

// Whether two of the dialog's shown children overlap.
bool ChildrenOverlap(platform::ui::IDialog& dialog);

}  // namespace orvo::panel
