#pragma once
#include "platform/ui/dialog_template.h"
#include "platform/ui/qt/qt_window.h"

namespace platform::ui {

// A static text (QLabel): plain text, left-aligned from the top, wrapped at word boundaries.
class CQtLabel : public CQtWindow {
 public:
  CQtLabel(QWidget* parent, const ChildTemplate& child);

  void SetText(std::u16string_view text) override;
  std::u16string Text() const override;
};

}  // namespace platform::ui
