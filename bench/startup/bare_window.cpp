// The start-up benchmark's baseline: the barest Qt Widgets program with a
// window of the main window's size, ended after its first paint the same way.

#include <QApplication>
#include <QWidget>

#include "ui/qt/first_paint.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.resize(620, 462);
  ui::qt::ExitAfterFirstPaintIfAsked(&window);
  window.show();
  return application.exec();
}
