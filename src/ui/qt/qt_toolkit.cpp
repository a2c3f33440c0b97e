/*
 * Implements the Qt side of the toolkit: message boxes, text and password prompts, file dialogs,
 * the clipboard, print preview and PDF output, the help window and modal child windows. Each
 * dialog is parented by DialogParent, the top modal widget or else the main window, and is run
 * through the virtual ExecDialog, so a test subclass can inspect and answer any of them. Register
 * stores openers per WindowId and ShowModal looks them up; an id with no opener does nothing. The
 * help window lives in a QPointer and is built again only after it has been destroyed.
 */
#include "ui/qt/qt_toolkit.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "ui/qt/help_window.h"
#include "ui/qt/print_sheet.h"
#include "ui/qt/qt_style.h"

namespace ui::qt {

// Parts come in caption and pattern pairs, so the loop needs a pattern after every caption: a
// trailing caption on its own is dropped, and an empty string yields no filters. For example,
// "Text|*.txt;*.log" becomes "Text (*.txt *.log)".
QStringList ConvertFilter(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
      // "*.*" is every file to the program; to Qt it is only the names with a dot.
      const QString trimmed = pattern.trimmed();
      patterns << (trimmed == "*.*" ? QStringLiteral("*") : trimmed);
    }
    out << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(' '));
  }
  return out;
}

QtToolkit::QtToolkit(QWidget* mainWindow) : mainWindow_(mainWindow) {}

QtToolkit::~QtToolkit() = default;

// Registering the same window again replaces its earlier opener.
void QtToolkit::Register(ui::WindowId window, Opener opener) {
  openers_[window] = std::move(opener);
}

bool QtToolkit::HasOpener(ui::WindowId window) const { return openers_.count(window) != 0; }

QWidget* QtToolkit::DialogParent() const {
  // Parenting on the top modal window keeps a dialog opened from inside a modal window above it
  // rather than behind it.
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return mainWindow_.data();
}

int QtToolkit::ExecDialog(QDialog& dialog) { return dialog.exec(); }

namespace {

QMessageBox::StandardButton ToQtButton(ui::Answer answer) {
  switch (answer) {
    case ui::Answer::Ok:
      return QMessageBox::Ok;
    case ui::Answer::Yes:
      return QMessageBox::Yes;
    case ui::Answer::No:
      return QMessageBox::No;
    case ui::Answer::Cancel:
      return QMessageBox::Cancel;
  }
  // Reached only for a value outside the listed answers.
  return QMessageBox::Ok;
}

}  // namespace

ui::Answer QtToolkit::MsgBox(const std::string& text, const std::string& title, ui::Icon icon,
                             ui::Buttons buttons, std::optional<ui::Answer> defaultButton) {
  QMessageBox::Icon qtIcon = QMessageBox::NoIcon;
  switch (icon) {
    case ui::Icon::None:
      break;
    case ui::Icon::Information:
      qtIcon = QMessageBox::Information;
      break;
    case ui::Icon::Question:
      qtIcon = QMessageBox::Question;
      break;
    case ui::Icon::Critical:
      qtIcon = QMessageBox::Critical;
      break;
  }
  // A plain box shows Ok alone and Escape answers Ok; YesNo escapes to No and YesNoCancel escapes
  // to Cancel.
  QMessageBox::StandardButtons shown = QMessageBox::Ok;
  QMessageBox::StandardButton escape = QMessageBox::Ok;
  if (buttons == ui::Buttons::YesNo) {
    shown = QMessageBox::Yes | QMessageBox::No;
    escape = QMessageBox::No;
  } else if (buttons == ui::Buttons::YesNoCancel) {
    shown = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    escape = QMessageBox::Cancel;
  }
  QMessageBox box(qtIcon, ToQt(title), ToQt(text), shown, DialogParent());
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(ToQtButton(ui::DefaultAnswer(buttons, defaultButton)));
  box.setEscapeButton(escape);
  const int code = ExecDialog(box);
  // With only Ok on the box there is nothing to choose, so the answer is Ok however the box was
  // closed.
  if (buttons == ui::Buttons::Ok) return ui::Answer::Ok;
  QAbstractButton* clicked = box.clickedButton();
  // When no button was recorded as clicked, the exec return code is read as the standard button
  // instead.
  const QMessageBox::StandardButton answer = clicked != nullptr
                                                 ? box.standardButton(clicked)
                                                 : static_cast<QMessageBox::StandardButton>(code);
  switch (answer) {
    case QMessageBox::Yes:
      return ui::Answer::Yes;
    case QMessageBox::No:
      return ui::Answer::No;
    default:
      // A box closed without a button is the escape answer.
      return buttons == ui::Buttons::YesNoCancel ? ui::Answer::Cancel : ui::Answer::No;
  }
}

std::optional<std::string> QtToolkit::AskText(const std::string& prompt, const std::string& title,
                                              bool masked) {
  QInputDialog dialog(DialogParent());
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setTextEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
  dialog.setWindowTitle(ToQt(title));
  dialog.setLabelText(ToQt(prompt));
  // A cancelled dialog gives nullopt; InputBox turns that into an empty string, so there a cancel
  // and an empty entry look alike, while PasswordBox keeps them apart.
  if (ExecDialog(dialog) != QDialog::Accepted) return std::nullopt;
  return FromQt(dialog.textValue());
}

std::string QtToolkit::InputBox(const std::string& prompt, const std::string& title) {
  return AskText(prompt, title, false).value_or(std::string());
}

std::optional<std::string> QtToolkit::PasswordBox(const std::string& prompt,
                                                  const std::string& title) {
  return AskText(prompt, title, true);
}

std::string QtToolkit::FileDialog(const ui::FileDialogOptions& options, bool save) {
  // The requested folder is used only when it names an existing directory; otherwise the dialog
  // starts in the start folder.
  const QString folder = !options.Folder.empty() && QFileInfo(ToQt(options.Folder)).isDir()
                             ? ToQt(options.Folder)
                             : startFolder_;
  // The desktop's own dialog where it has one (through its portal or its
  // toolkit); Qt's dialog otherwise, wide enough for its name, size and date
  // columns in the window's font.
  QFileDialog dialog(DialogParent(), ToQt(options.Title), folder);
  const QFontMetrics metrics(dialog.font());
  // About 110 average characters wide and 28 lines tall, but never smaller than the dialog's own
  // default size.
  dialog.resize(std::max(dialog.width(), metrics.averageCharWidth() * 110),
                std::max(dialog.height(), metrics.lineSpacing() * 28));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QStringList filters = ConvertFilter(options.Filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // FilterIndex counts from 1; zero or an index past the end leaves the dialog on its own
    // default filter.
    const int index = options.FilterIndex - 1;
    if (index >= 0 && index < filters.size()) dialog.selectNameFilter(filters[index]);
  }
  if (!options.FileName.empty()) dialog.selectFile(ToQt(options.FileName));
  // A cancel returns an empty string, the same result as a dialog that chose no file.
  if (ExecDialog(dialog) != QDialog::Accepted) return "";
  const QStringList chosen = dialog.selectedFiles();
  return chosen.isEmpty() ? std::string() : FromQt(chosen.front());
}

void QtToolkit::SetClipboard(const std::string& text, const std::string& html) {
  auto* data = new QMimeData;
  data->setText(ToQt(text));
  data->setHtml(ToQt(html));
  QGuiApplication::clipboard()->setMimeData(data);  // the clipboard owns it
}

void QtToolkit::PrintPreview(const ui::PrintDocument& document) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(SheetPageLayout(document));
  printer.setDocName(ToQt(document.Title));
  QPrintPreviewDialog preview(&printer, DialogParent());
  preview.setWindowTitle(QStringLiteral("Print Preview: ") + ToQt(document.Title));
  // The preview asks for its pages through paintRequested each time it redraws; the handler reads
  // the caller's document by reference, which exists for as long as the dialog runs inside this
  // call.
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&document](QPrinter* target) { PrintSheet(*target, document); });
  // Most of the screen, so the page reads without zooming.
  if (const QScreen* screen = preview.screen()) {
    const QRect room = screen->availableGeometry();
    // Example: with 1920 by 1080 available and a smaller default, the preview becomes 1440 by 945;
    // each side is capped at the available room.
    preview.resize(std::min(room.width(), std::max(preview.width(), room.width() * 3 / 4)),
                   std::min(room.height(), std::max(preview.height(), room.height() * 7 / 8)));
  }
  (void)ExecDialog(preview);
}

std::string QtToolkit::PdfOf(const ui::PrintDocument& document) {
  const QByteArray pdf = SheetPdf(document);
  // The length is passed explicitly so that every byte of the PDF, zero bytes included, is copied.
  return std::string(pdf.constData(), static_cast<std::size_t>(pdf.size()));
}

std::string QtToolkit::ShowOpen(const ui::FileDialogOptions& options) {
  return FileDialog(options, false);
}

std::string QtToolkit::ShowSave(const ui::FileDialogOptions& options) {
  return FileDialog(options, true);
}

void QtToolkit::ShowModal(ui::WindowId window, ui::OpenRequest request) {
  const auto it = openers_.find(window);
  if (it == openers_.end()) return;  // a window this build does not have
  // The opener is copied out first, so a Register call for this window made while the window is
  // open cannot destroy the function that is running.
  const Opener opener = it->second;
  opener(DialogParent(), request);
}

void QtToolkit::ShowHelp() {
  // The QPointer turns null once the window is deleted, and a new one is built; otherwise the
  // existing window is shown again, raised and given focus.
  if (help_.isNull()) help_ = CreateHelpWindow(mainWindow_.data(), manualFile_);
  help_->show();
  help_->raise();
  help_->activateWindow();
}

}  // namespace ui::qt
