#pragma once
#include <QCoreApplication>
#include <QWidget>
#include <functional>

#include "host/panel/event_search.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace orvo::panel {

// The find bar below the control: the text to look for, Next and Previous, and what the last
// search found. Enter looks for the next row; Escape closes the bar.
class CFindBar : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(CFindBar)

 public:
  explicit CFindBar(QWidget* parent);

  void SetFindHandler(std::function<void(SearchDirection)> handler) { findHandler = std::move(handler); }
  // Shows the bar with its text selected, ready to be typed over.
  void Open();
  QString Text() const;
  void SetText(const QString& text);
  // "Not found" after a search that found nothing; nothing after one that did.
  void ShowResult(bool found);
  QString Result() const;
  void ApplyTexts();

  QLineEdit* Edit() const { return edit; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* label = nullptr;
  QLineEdit* edit = nullptr;
  QPushButton* nextButton = nullptr;
  QPushButton* previousButton = nullptr;
  QPushButton* closeButton = nullptr;
  QLabel* result = nullptr;
  bool notFound = false;
  std::function<void(SearchDirection)> findHandler;
};

}  // namespace orvo::panel
