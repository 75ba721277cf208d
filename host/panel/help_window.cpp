/*
 * Shows one help topic at a time: a heading with number and meaning, and below it either the
 * topic's page or a short text built here. ShowTopic decides by whether the topic has a page, then
 * brings the window to the front. The same window serves each topic, so the browser's earlier
 * source matters when the next one arrives.
 */
#include "host/panel/help_window.h"

#include <QLabel>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace orvo::panel {

CHelpWindow::CHelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
  setObjectName(QStringLiteral("helpWindow"));
  heading = new QLabel(this);
  heading->setObjectName(QStringLiteral("helpHeading"));
  heading->setTextFormat(Qt::PlainText);
  heading->setWordWrap(true);
  heading->setTextInteractionFlags(Qt::TextSelectableByMouse);
  browser = new QTextBrowser(this);
  browser->setObjectName(QStringLiteral("helpPage"));
  browser->setOpenLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(browser, 1);
  resize(560, 460);
  ApplyTexts();
}

void CHelpWindow::ApplyTexts() { setWindowTitle(tr("Orvo Panel Help")); }

void CHelpWindow::ShowTopic(const HelpTopic& topic) {
  context = topic.context;
  // Both values go in with one arg call, so a percent sign with a digit in an event text is not
  // taken for a place marker.
  heading->setText(tr("Help context %1: %2").arg(QString::number(topic.context), topic.meaning));
  if (topic.page.isEmpty()) {
    // Drops the earlier page's address, so that source() does not name a page that is no longer on
    // show.
    browser->setSource(QUrl());
    browser->setHtml(QStringLiteral("<h2>") + tr("Help context %1").arg(topic.context).toHtmlEscaped() +
                     QStringLiteral("</h2><p>") + topic.meaning.toHtmlEscaped() + QStringLiteral("</p><p>") +
                     tr("The help folder has no page for this number.").toHtmlEscaped() + QStringLiteral("</p>"));
  } else if (const QUrl page = QUrl::fromLocalFile(topic.page); browser->source() == page) {
    // setSource would not load an address that is already current; reload reads the file again.
    browser->reload();
  } else {
    browser->setSource(page);
  }
  show();
  // show() does nothing for a window that is already visible, so it is raised and activated as
  // well.
  raise();
  activateWindow();
}

QString CHelpWindow::Heading() const { return heading->text(); }

QString CHelpWindow::PageText() const { return browser->toPlainText(); }

}  // namespace orvo::panel
