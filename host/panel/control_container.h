#pragma once
#include <QSize>
#include <QWidget>
#include <functional>

namespace orvo::panel {

// The widget the control is embedded in. It tells its owner every new size, so that the
// control is laid out with the window, and leaves F1 to the control while the keyboard focus is
// inside it, so that the control's own help request wins over the menu's shortcut.
class CControlContainer : public QWidget {
 public:
  explicit CControlContainer(QWidget* parent);

  void SetResizeHandler(std::function<void(QSize)> handler) { resizeHandler = std::move(handler); }

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::function<void(QSize)> resizeHandler;
};

}  // namespace orvo::panel
