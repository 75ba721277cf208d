#pragma once
#include <QCoreApplication>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace orvo::panel {

// What the panel shows in place of the control when there is no feature to show: a closed
// feature, with a button that opens it again, or no module data, with a button that opens a
// file.
class CFeaturePlaceholder : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(CFeaturePlaceholder)

 public:
  enum class Reason { FeatureClosed, NoModuleData };

  explicit CFeaturePlaceholder(QWidget* parent);

  void SetReason(Reason reason, const QString& detail);
  Reason CurrentReason() const { return reason; }
  void SetActionHandler(std::function<void(Reason)> handler) { actionHandler = std::move(handler); }

  QString Message() const;
  QPushButton* ActionButton() const { return button; }

 private:
  QLabel* message = nullptr;
  QPushButton* button = nullptr;
  Reason reason = Reason::NoModuleData;
  std::function<void(Reason)> actionHandler;
};

}  // namespace orvo::panel
