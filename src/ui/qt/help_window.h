#pragma once
// The user's manual in a window of its own: the installed manual when the
// program finds it (with its screenshots), else the copy built into the program.

#include <QString>
#include <QWidget>

namespace ui::qt {

// The manual's text, as Markdown: the file at `manualFile` when it can be read,
// else the built-in copy. Pictures the text names but `manualFile`'s folder does
// not hold are left out, so no broken picture is shown.
QString ManualText(const QString& manualFile);

// A new help window over `parent` (not modal; it deletes itself when closed).
QWidget* CreateHelpWindow(QWidget* parent, const QString& manualFile);

}  // namespace ui::qt
