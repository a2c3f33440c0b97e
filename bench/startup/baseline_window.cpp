// The start-up benchmark's baselines, ended after their first paint the same
// way as Rink Desk:
//
//   rinkdesk-baseline-window               an empty Qt Widgets window of the main
//                                          window's size;
//   rinkdesk-baseline-window --plain-copy TEXT
//                                          a plain copy of Rink Desk's main window
//                                          as it first shows a league: the same
//                                          caption, menus and shown items with
//                                          their shortcuts, the same labels and
//                                          list rows in the same fonts, the same
//                                          fixed size; built with stock widgets,
//                                          without the backdrop, the style and
//                                          the league's files.
//
// TEXT gives what the copy shows, one line each: the caption, the league's
// name, the two conferences' names, then for each conference its divisions and
// the teams of its first division (tab-separated), the status line, and the
// recent league's caption and tool tip. The start-up benchmark reads them from
// the league it gives Rink Desk.

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <cstring>
#include <memory>

#include "ui/qt/first_paint.h"

namespace {

constexpr QSize kArea(620, 468);

QLabel* Label(QWidget* parent, const QString& text, QRect geometry, int points, bool bold,
              Qt::Alignment alignment) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setPointSize(points);
  font.setBold(bold);
  label->setFont(font);
  label->setGeometry(geometry);
  label->setAlignment(alignment);
  return label;
}

void AddItem(QMenu* menu, const QString& caption, const char* shortcut) {
  QAction* action = menu->addAction(caption);
  if (*shortcut != '\0') {
    action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    action->setShortcutContext(Qt::WindowShortcut);
  }
}

// The main window's menus as they are shown: the league administration's items
// and menus are hidden there, so they are left out here.
void AddMenus(QMainWindow& window, const QString& recent, const QString& recentTip) {
  QMenuBar* bar = window.menuBar();
  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  AddItem(file, QStringLiteral("&Load"), "Ctrl+L");
  AddItem(file, QStringLiteral("&Rename League..."), "F2");
  file->addSeparator();
  AddItem(file, recent, "Alt+1");
  file->actions().last()->setToolTip(recentTip);
  file->addSeparator();
  AddItem(file, QStringLiteral("E&xit"), "");
  file->setToolTipsVisible(true);
  QMenu* manager = bar->addMenu(QStringLiteral("&Manager"));
  AddItem(manager, QStringLiteral("&View Team"), "Ctrl+V");
  QMenu* coach = bar->addMenu(QStringLiteral("&Coach"));
  AddItem(coach, QStringLiteral("Set Game &Roster"), "Ctrl+R");
  AddItem(coach, QStringLiteral("Set Lin&es"), "Ctrl+E");
  QMenu* info = bar->addMenu(QStringLiteral("I&nfo"));
  AddItem(info, QStringLiteral("&About"), "");
}

std::unique_ptr<QWidget> PlainCopy(const QString& text) {
  QStringList lines = text.split(QLatin1Char('\n'));
  while (lines.size() < 11) lines.append(QString());
  auto window = std::make_unique<QMainWindow>(
      nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
  window->setWindowTitle(lines[0]);
  AddMenus(*window, lines[9], lines[10]);
  auto* area = new QWidget(window.get());
  area->setFixedSize(kArea);
  window->setCentralWidget(area);
  Label(area, lines[1], QRect(20, 18, 580, 46), 22, true, Qt::AlignCenter);
  for (int c = 0; c < 2; ++c) {
    const int x = c == 0 ? 36 : 328;
    Label(area, lines[2 + c], QRect(x, 82, 256, 26), 13, true, Qt::AlignLeft | Qt::AlignVCenter);
    auto* divisions = new QListWidget(area);
    divisions->setGeometry(x, 112, 256, 90);
    auto* teams = new QListWidget(area);
    teams->setGeometry(x, 214, 256, 196);
    for (QListWidget* list : {divisions, teams}) {
      QFont font = list->font();
      font.setPointSize(11);
      list->setFont(font);
    }
    divisions->addItems(lines[4 + 2 * c].split(QLatin1Char('\t'), Qt::SkipEmptyParts));
    teams->addItems(lines[5 + 2 * c].split(QLatin1Char('\t'), Qt::SkipEmptyParts));
    if (divisions->count() > 0) divisions->setCurrentRow(0);
    // The first team of the second conference is the current one.
    if (c == 1 && teams->count() > 0) teams->setCurrentRow(0);
  }
  Label(area, lines[8], QRect(36, 428, 548, 28), 11, false, Qt::AlignLeft | Qt::AlignVCenter);
  window->layout()->setSizeConstraint(QLayout::SetFixedSize);
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  std::unique_ptr<QWidget> window;
  if (argc > 2 && std::strcmp(argv[1], "--plain-copy") == 0) {
    window = PlainCopy(QString::fromUtf8(argv[2]));
  } else {
    window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Empty window"));
    window->setFixedSize(kArea);
  }
  ui::qt::ExitAfterFirstPaintIfAsked(window.get());
  // Centred on the screen, as the main window is.
  window->adjustSize();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
  }
  window->show();
  return application.exec();
}
