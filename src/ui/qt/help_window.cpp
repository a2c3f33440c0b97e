/*
 * Builds the help window from the manual's Markdown. ManualText picks the text: the readable,
 * non-blank file, else the built-in copy. It then removes each picture reference whose file is not
 * under the manual's folder. CreateHelpWindow shows that text in a text browser whose search path
 * is that same folder, so the pictures that are kept resolve where ManualText found them.
 */
#include "ui/qt/help_window.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "manual_text.h"

namespace ui::qt {

QString ManualText(const QString& manualFile) {
  QString text;
  QFile file(manualFile);
  if (!manualFile.isEmpty() && file.open(QIODevice::ReadOnly))
    text = QString::fromUtf8(file.readAll());
  // A file that holds only whitespace counts as unreadable and falls back to the built-in copy
  // too.
  if (text.trimmed().isEmpty()) text = QString::fromUtf8(kManualText);
  const QString folder = manualFile.isEmpty() ? QString() : QFileInfo(manualFile).absolutePath();
  // Captures the target of "![alt](target)"; a target with a space or a closing parenthesis does
  // not match and is passed through untouched.
  static const QRegularExpression picture(QStringLiteral(R"(!\[[^\]]*\]\(([^)\s]+)\))"));
  QString shown;
  qsizetype from = 0;
  for (auto it = picture.globalMatch(text); it.hasNext();) {
    const auto match = it.next();
    shown += text.mid(from, match.capturedStart() - from);
    // With an empty `manualFile` every picture is dropped; otherwise "![Rink](shots/rink.png)"
    // stays only if folder/shots/rink.png exists.
    if (!folder.isEmpty() && QFileInfo::exists(folder + '/' + match.captured(1)))
      shown += match.captured(0);
    from = match.capturedEnd();
  }
  shown += text.mid(from);
  return shown;
}

QWidget* CreateHelpWindow(QWidget* parent, const QString& manualFile) {
  auto* window = new QDialog(parent, Qt::Window);
  window->setObjectName(QStringLiteral("Help"));
  window->setWindowTitle(QStringLiteral("Rink Desk Help"));
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setModal(false);
  auto* layout = new QVBoxLayout(window);
  auto* browser = new QTextBrowser(window);
  browser->setObjectName(QStringLiteral("txtManual"));
  browser->setAccessibleName(QStringLiteral("Rink Desk manual"));
  browser->setOpenExternalLinks(true);
  // Relative picture paths then load from the folder ManualText checked them against.
  if (!manualFile.isEmpty()) browser->setSearchPaths({QFileInfo(manualFile).absolutePath()});
  browser->setMarkdown(ManualText(manualFile));
  layout->addWidget(browser);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
  QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::close);
  layout->addWidget(buttons);
  // About 80 characters wide and 40 lines high in the window's own font.
  const QFontMetrics metrics(browser->font());
  window->resize(metrics.averageCharWidth() * 84, metrics.lineSpacing() * 40);
  return window;
}

}  // namespace ui::qt
