#pragma once
#include <QObject>
#include <set>

namespace platform::ui {

// Which of the keys the control asks about are held down: the application's key presses and
// releases are watched for them, Shift is read from the keyboard modifiers.
class CQtKeyState : public QObject {
 public:
  CQtKeyState();
  ~CQtKeyState() override;

  bool IsKeyDown(int virtualKey) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::set<int> heldKeys;
};

}  // namespace platform::ui
