// The start-up benchmark's baselines, ended after their first paint the same
// way as Rink Desk:
//
//   rinkdesk-bare-window              the barest Qt Widgets window, of the main
//                                     window's size, with nothing in it;
//   rinkdesk-bare-window --furnished  a plain main window with what Rink Desk's
//                                     shows at start-up (the menu bar, text in
//                                     the same four sizes, the four lists filled
//                                     as with 50 teams), built the plainest way:
//                                     no backdrop, no style, no league read.
//
// The second tells how much of Rink Desk's start-up any window showing that
// much text and those controls costs in Qt.

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>
#include <cstring>
#include <memory>

#include "ui/qt/first_paint.h"

namespace {

QLabel* Label(QWidget* parent, const QString& text, QRect geometry, int points, bool bold) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setPointSize(points);
  font.setBold(bold);
  label->setFont(font);
  label->setGeometry(geometry);
  return label;
}

void Furnish(QMainWindow& window) {
  QMenuBar* bar = window.menuBar();
  const char* const menus[][4] = {{"&File", "&Load", "&Save", "E&xit"},
                                  {"&Manager", "&View Team", "View &Prospects", "&Trade Players"},
                                  {"&Coach", "Set Game &Roster", "Set Lin&es", "&Auto All"},
                                  {"I&nfo", "&About", nullptr, nullptr}};
  for (const auto& items : menus) {
    QMenu* menu = bar->addMenu(QString::fromLatin1(items[0]));
    for (int i = 1; i < 4 && items[i] != nullptr; ++i)
      menu->addAction(QString::fromLatin1(items[i]));
  }
  auto* area = new QWidget(&window);
  area->setFixedSize(620, 462);
  window.setCentralWidget(area);
  Label(area, QStringLiteral("Frostfall Hockey League"), QRect(20, 18, 580, 46), 22, true);
  for (int c = 0; c < 2; ++c) {
    const int x = c == 0 ? 36 : 328;
    Label(area, c == 0 ? QStringLiteral("Aurora") : QStringLiteral("Borealis"),
          QRect(x, 82, 256, 26), 13, true);
    auto* divisions = new QListWidget(area);
    divisions->setGeometry(x, 112, 256, 90);
    auto* teams = new QListWidget(area);
    teams->setGeometry(x, 214, 256, 196);
    for (QListWidget* list : {divisions, teams}) {
      QFont font = list->font();
      font.setPointSize(11);
      list->setFont(font);
    }
    for (int d = 0; d < 3; ++d) divisions->addItem(QStringLiteral("Division %1").arg(d + 1));
    for (int t = 0; t < 25; ++t) teams->addItem(QStringLiteral("Team %1").arg(c * 25 + t + 1));
    divisions->setCurrentRow(0);
    teams->setCurrentRow(0);
  }
  Label(area, QStringLiteral("Current team: Team 1"), QRect(36, 428, 548, 28), 11, false);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  std::unique_ptr<QWidget> window;
  if (argc > 1 && std::strcmp(argv[1], "--furnished") == 0) {
    auto furnished = std::make_unique<QMainWindow>();
    furnished->setWindowTitle(QStringLiteral("Furnished window"));
    Furnish(*furnished);
    window = std::move(furnished);
  } else {
    window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Bare window"));
    window->resize(620, 462);
  }
  ui::qt::ExitAfterFirstPaintIfAsked(window.get());
  window->show();
  return application.exec();
}
