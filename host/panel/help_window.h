#pragma once
#include <QCoreApplication>
#include <QWidget>
#include <cstdint>

#include "host/panel/help_topic.h"

class QLabel;
class QTextBrowser;

namespace orvo::panel {

// The panel's help window: one window, brought to the front with each topic. It names the
// context number and what it means, and shows the topic's page, or the meaning alone when the
// help folder has no page of that number.
class CHelpWindow : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(CHelpWindow)

 public:
  explicit CHelpWindow(QWidget* owner);

  void ShowTopic(const HelpTopic& topic);
  // The window's own texts in the panel's current language.
  void ApplyTexts();

  // The topic shown last, 0 before the first.
  std::int32_t Context() const { return context; }
  QString Heading() const;
  // The text of the page as shown, without its markup.
  QString PageText() const;

 private:
  QLabel* heading = nullptr;
  QTextBrowser* browser = nullptr;
  std::int32_t context = 0;
};

}  // namespace orvo::panel
