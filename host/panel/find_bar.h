#pragma once
#include <QCoreApplication>
#include <QWidget>
#include <functional>

#include "host/panel/event_search.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace orvo::panel {

// What a search found, as the find bar tells it.
enum class FindOutcome { Found, WrappedToTop, WrappedToBottom, NotFound };

// The find bar below the control: the text to look for, Next and Previous, and what the last
// search found. Enter looks for the next row; Escape closes the bar. The bar keeps the keyboard
// while the user searches: the row found is clicked, and the text box takes the focus back.
class CFindBar : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(CFindBar)

 public:
  explicit CFindBar(QWidget* parent);

  void SetFindHandler(std::function<void(SearchDirection)> handler) { findHandler = std::move(handler); }
  // Told when the bar opens (true) and when it closes (false).
  void SetShownHandler(std::function<void(bool)> handler) { shownHandler = std::move(handler); }
  // Shows the bar with its text selected, ready to be typed over.
  void Open();
  // Hides the bar, as Escape and its Close button do.
  void Close();
  QString Text() const;
  void SetText(const QString& text);
  // "Not found" after a search that found nothing, a word that it went round the end of the
  // list, nothing after one that found the next row on its way.
  void ShowResult(FindOutcome outcome);
  QString Result() const;
  // Whether the keyboard is in the bar (its text box or one of its buttons).
  bool HasKeyboard() const;
  // Gives the keyboard back to the text box, leaving its text and cursor as they are.
  void KeepKeyboard();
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
  FindOutcome outcome = FindOutcome::Found;
  std::function<void(SearchDirection)> findHandler;
  std::function<void(bool)> shownHandler;
};

}  // namespace orvo::panel
