/*
 * Puts the platform's button behaviour on Qt's push buttons, check boxes and radio buttons. Small
 * widget subclasses decide how a click changes the state and what the keys do, and CQtButton wraps
 * one of them as a window of the dialog. Mouse, keyboard and simulated presses all end in Qt's
 * click, which changes the state first and then emits clicked; the constructor's connection turns
 * that into BN_CLICKED, so a handler already reads the new state. The caption is kept beside the
 * widget, because a picture may hide it.
 */
#include "platform/ui/qt/qt_button.h"

#include <QCheckBox>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <vector>

#include "platform/ui/qt/qt_dialog.h"
#include "platform/ui/qt/qt_image.h"
#include "platform/ui/qt/qt_text.h"

namespace platform::ui {
namespace {

// Separates the button type from the other style flags, such as BS_BITMAP, before it is compared.
constexpr std::uint32_t kButtonTypeMask = 0x0F;

class CCheckBoxWidget : public QCheckBox {
 public:
  CCheckBoxWidget(QWidget* parent, bool automatic) : QCheckBox(parent), automatic(automatic) {}

 protected:
  // Qt calls this on a click, before it emits clicked. Qt's own version would step through the
  // third state once SetCheck has shown it; this one goes from indeterminate to checked, then
  // toggles between two states. A button that is not automatic stays as it is until SetCheck.
  void nextCheckState() override {
    if (!automatic) return;
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  }

 private:
  bool automatic;
};

// Qt's own exclusiveness spans all radio buttons of a parent and will not let a checked button be
// unchecked by SetCheck; the platform's groups follow WS_GROUP and SetCheck is free.
class CRadioButtonWidget : public QRadioButton {
 public:
  CRadioButtonWidget(QWidget* parent, bool automatic, int group)
      : QRadioButton(parent), automatic(automatic), group(group) {
    setAutoExclusive(false);
  }

 protected:
  void nextCheckState() override {
    if (!automatic) return;
    setChecked(true);
    for (CRadioButtonWidget* other : GroupMembers()) {
      // Members that are not automatic keep their check, even in the same group.
      if (other != this && other->automatic) other->setChecked(false);
    }
  }

  // An arrow key moves within the group, in template order and round its end, to the next
  // button that can take the focus, and clicks it: the focus and the check go together.
  void keyPressEvent(QKeyEvent* event) override {
    const int key = event->key();
    const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
    if (!forward && key != Qt::Key_Left && key != Qt::Key_Up) {
      QRadioButton::keyPressEvent(event);
      return;
    }
    const std::vector<CRadioButtonWidget*> members = GroupMembers();
    const auto self = std::find(members.begin(), members.end(), this);
    const auto n = static_cast<std::ptrdiff_t>(members.size());
    for (std::ptrdiff_t step = 1; self != members.end() && step < n; ++step) {
      // Backward steps add n - step instead of subtracting, since % of a negative number is
      // negative in C++. With four members, going back from index 0 gives (0 + 3) % 4 = 3, and
      // going forward from 3 gives (3 + 1) % 4 = 0.
      const std::ptrdiff_t at = ((self - members.begin()) + (forward ? step : n - step)) % n;
      CRadioButtonWidget* next = members[static_cast<std::size_t>(at)];
      // When no other member qualifies, the loop runs out and both focus and check stay where they
      // are.
      if (!next->isEnabled() || next->isHidden()) continue;
      next->setFocus(Qt::TabFocusReason);
      next->click();
      break;
    }
    // Accepted even when nothing moved, so the arrow key does not travel on to the parent widget.
    event->accept();
  }

 private:
  // The radio buttons of this one's group, itself included, in the order the template made them.
  std::vector<CRadioButtonWidget*> GroupMembers() const {
    std::vector<CRadioButtonWidget*> members;
    for (QRadioButton* sibling : parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
      auto* member = dynamic_cast<CRadioButtonWidget*>(sibling);
      if (member && member->group == group) members.push_back(member);
    }
    return members;
  }

  bool automatic;
  int group;
};

// Enter on a push button that has the focus presses it, as in the platform's dialogs; Qt gives
// Enter to buttons only in a QDialog, and the control's dialog is a plain widget.
class CPushButtonWidget : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // The Enter key of the number pad carries KeypadModifier, which is masked out so that it
    // counts as plain; Ctrl+Enter does not.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && plain) {
      click();
      event->accept();
      return;
    }
    QPushButton::keyPressEvent(event);
  }
};

QAbstractButton* MakeButtonWidget(QWidget* parent, const ChildTemplate& child, int group) {
  const std::uint32_t type = child.style & kButtonTypeMask;
  switch (child.kind) {
    case ChildKind::CheckBox:
      return new CCheckBoxWidget(parent, type == BS_AUTOCHECKBOX);
    case ChildKind::RadioButton:
      return new CRadioButtonWidget(parent, type == BS_AUTORADIOBUTTON, group);
    default:
      return new CPushButtonWidget(parent);
  }
}

}  // namespace

CQtButton::CQtButton(CQtDialog& owner, QWidget* parent, const ChildTemplate& child, int group)
    : CQtWindow(MakeButtonWidget(parent, child, group), child.id),
      dialog(owner),
      kind(child.kind),
      style(child.style),
      caption(child.caption) {
  ShowCaption();
  // Qt emits clicked for user clicks and for click(), but not for setChecked or setCheckState,
  // which is why SetCheck sends no BN_CLICKED.
  Track(QObject::connect(Button(), &QAbstractButton::clicked, [this] {
    dialog.SendMessage(CommandMessage(Id(), BN_CLICKED));
  }));
}

// The cast holds because MakeButtonWidget makes nothing but QAbstractButton subclasses. Callers
// check for null, as the widget can go before this object.
QAbstractButton* CQtButton::Button() const { return static_cast<QAbstractButton*>(Widget()); }

void CQtButton::SetText(std::u16string_view text) {
  if (IsGone()) return;
  caption = std::u16string(text);
  ShowCaption();
}

void CQtButton::ShowCaption() {
  // BS_BITMAP alone does not hide the caption: until an image is set, the text still shows.
  const bool pictureOnly = image && (style & BS_BITMAP) != 0;
  Button()->setText(pictureOnly ? QString() : ToQString(caption));
}

LResult CQtButton::SendMessage(const Message& message) {
  QAbstractButton* button = Button();
  if (!button || !button->isEnabled()) return 0;
  // The point is tested against the button's own rectangle, so lParam must hold coordinates
  // relative to the button.
  const bool inside = button->rect().contains(MousePoint(message.lParam).x, MousePoint(message.lParam).y);
  // A double click is taken as a second press.
  if (message.code == WM_LBUTTONDOWN || message.code == WM_LBUTTONDBLCLK) {
    pressed = inside;
    button->setDown(inside);
    if (inside) button->setFocus(Qt::MouseFocusReason);
    return 0;
  }
  if (message.code == WM_LBUTTONUP) {
    // A release counts only after a press that began inside; one that ends outside raises the
    // button again without a click.
    if (!pressed) return 0;
    // Cleared before click(), because a handler may let go of the dialog, and this object with it;
    // nothing after the click touches a member.
    pressed = false;
    button->setDown(false);
    if (inside) button->click();
    return 0;
  }
  return CQtWindow::SendMessage(message);
}

// Called by the dialog's OnChildEvent when this button's widget gets a FocusOut event.
void CQtButton::OnFocusLost() { dialog.SendMessage(CommandMessage(Id(), BN_KILLFOCUS)); }

CheckState CQtButton::Check() const {
  const QAbstractButton* button = Button();
  if (!button) return CheckState::Unchecked;
  if (kind == ChildKind::CheckBox) {
    switch (static_cast<const QCheckBox*>(button)->checkState()) {
      case Qt::Checked:
        return CheckState::Checked;
      case Qt::PartiallyChecked:
        return CheckState::Indeterminate;
      default:
        return CheckState::Unchecked;
    }
  }
  if (kind == ChildKind::RadioButton && button->isChecked()) return CheckState::Checked;
  return CheckState::Unchecked;
}

void CQtButton::SetCheck(CheckState state) {
  QAbstractButton* button = Button();
  if (!button) return;
  if (kind == ChildKind::CheckBox) {
    const Qt::CheckState shown = state == CheckState::Checked         ? Qt::Checked
                                 : state == CheckState::Indeterminate ? Qt::PartiallyChecked
                                                                      : Qt::Unchecked;
    static_cast<QCheckBox*>(button)->setCheckState(shown);
    return;
  }
  // Two states only: Indeterminate unchecks a radio button. The rest of its group is not touched,
  // so a caller can leave several checked or none. Push buttons ignore the call.
  if (kind == ChildKind::RadioButton) button->setChecked(state == CheckState::Checked);
}

void CQtButton::SetImage(const std::optional<Image>& shown) {
  QAbstractButton* button = Button();
  if (!button) return;
  image = shown;
  if (shown) {
    button->setIcon(QIcon(ToQPixmap(*shown)));
    // Without this Qt would shrink a larger picture to the style's default icon size.
    button->setIconSize(QSize(shown->width, shown->height));
  } else {
    button->setIcon(QIcon());
  }
  // The caption depends on the image: setting one can hide it on a BS_BITMAP button, and removing
  // it brings the text back.
  ShowCaption();
}

}  // namespace platform::ui
