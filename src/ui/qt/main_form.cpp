/*
 * Builds the fixed-size main window: a Rink backdrop, the menus and the league, conference,
 * division and team controls. Each menu action and control is registered by name through
 * Controls(), and callers reach them by those names. Changes to the watched league files are
 * collected by a single-shot timer, which renews the watch and then calls OnFilesChanged.
 * Activation and closing are passed to OnActivate, OnQueryUnload and OnUnload. OnUnload runs at
 * most once, and a close started through Close() skips the query.
 */
#include "ui/qt/main_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "app/main_window.h"
#include "app/main_window_controls.h"
#include "ui/qt/qt_controls.h"
#include "ui/qt/qt_form.h"
#include "ui/qt/qt_style.h"

namespace ui::qt {

namespace ctl = app::main_window_controls;

namespace {

// Layout size of the central area before scaling; the control rectangles below are laid out on it.
constexpr QSize kArea(620, 492);

// Builds from pointer and length, because a string_view need not end in a null character.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// One menu entry. A separator carries null caption and shortcut, which the builder never reads
// because it checks the name first.
struct Item {
  std::string_view name;  // empty: a separator
  const char* caption;
  const char* shortcut;  // empty: none
};

}  // namespace

// The flags request no maximize button, and with the fixed size constraint set below, the window
// keeps the area's size.
QtMainForm::QtMainForm(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ControlForm(this) {
  setObjectName("Main");
  SetCaption(app::kAppTitle);
  auto* area = new BackdropWidget(Backdrop::Rink, this);
  area->setObjectName("MainArea");
  area->setFixedSize(Scaled(kArea));
  setCentralWidget(area);
  BuildMenus();
  BuildControls(area);
  // The window takes the size hint of the menu bar plus the central area and cannot be resized.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  watcher_ = new QFileSystemWatcher(this);
  settle_ = new QTimer(this);
  settle_->setSingleShot(true);
  // Every change signal restarts the timer, so a burst from one save gives one call. Three signals
  // 100 ms apart give one call 400 ms after the last.
  settle_->setInterval(400);
  const auto changed = [this] { settle_->start(); };
  QObject::connect(watcher_, &QFileSystemWatcher::fileChanged, this, changed);
  QObject::connect(watcher_, &QFileSystemWatcher::directoryChanged, this, changed);
  QObject::connect(settle_, &QTimer::timeout, this, [this] {
    // The watch is renewed first because a file that is replaced or deleted drops out of the
    // watcher, and it has to be added again.
    RenewWatch();
    if (OnFilesChanged) {
      // The handler is called through a copy, so reassigning OnFilesChanged from inside the
      // handler does not destroy the running callable.
      const Handler filesChanged = OnFilesChanged;
      filesChanged();
    }
  });
}

QtMainForm::~QtMainForm() = default;

void QtMainForm::BuildMenus() {
  QMenuBar* bar = menuBar();
  const auto addMenu = [&](std::string_view name, const char* caption,
                           std::initializer_list<Item> items) {
    QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
    // Gives object names such as "FileMenu".
    menu->setObjectName(Text(name) + "Menu");
    Controls().AddMenu(name, menu->menuAction());
    for (const Item& item : items) {
      if (item.name.empty()) {
        menu->addSeparator();
        continue;
      }
      QAction* action = menu->addAction(QString::fromUtf8(item.caption));
      // An empty shortcut string gets no key sequence.
      if (*item.shortcut != '\0') {
        action->setShortcut(QKeySequence(QString::fromUtf8(item.shortcut)));
        // Each shortcut works only while this window, or a widget inside it, is the active window.
        action->setShortcutContext(Qt::WindowShortcut);
      }
      Controls().AddMenu(item.name, action);
    }
    return menu;
  };
  // The league administration's items stay in their places, hidden at start-up.
  // The recent leagues take their captions from the window class; hidden until then.
  std::array<std::string, app::kRecentLeagues> recent;
  // The names are kept in this array so the string_views in the Items below point to live strings
  // while addMenu runs.
  for (int k = 0; k < app::kRecentLeagues; ++k) recent[k] = ui::ControlName(ctl::kMenuRecent, k);
  // Ties the five recent entries written out below to the constant.
  static_assert(app::kRecentLeagues == 5);
  QMenu* file = addMenu(ctl::kMenuFile, "&File",
                        {{ctl::kMenuLoad, "&Load", "Ctrl+L"},
                         {ctl::kMenuReload, "R&eload League", "F5"},
                         {ctl::kMenuSaveLeague, "&Save League", "Ctrl+S"},
                         {ctl::kMenuRename, "&Rename League...", "F2"},
                         // Hidden, and without the shortcut Save League has.
                         {ctl::kMenuSave, "&Save", ""},
                         {ctl::kMenuSaveAs, "Save &As", ""},
                         {ctl::kMenuNew, "&New", ""},
                         {ctl::kMenuPlayerDatabase, "Player &Database", ""},
                         {ctl::kMenuImportTeams, "&Import Teams", ""},
                         {ctl::kMenuUpdateStats, "&Update Player Stats", ""},
                         {{}, nullptr, nullptr},
                         {recent[0], "&1", "Alt+1"},
                         {recent[1], "&2", "Alt+2"},
                         {recent[2], "&3", "Alt+3"},
                         {recent[3], "&4", "Alt+4"},
                         {recent[4], "&5", "Alt+5"},
                         {{}, nullptr, nullptr},
                         {ctl::kMenuExit, "E&xit", "Ctrl+Q"}});
  file->setToolTipsVisible(true);  // a recent league's path
  addMenu(ctl::kMenuManager, "&Manager",
          {{ctl::kMenuViewTeam, "&View Team", "Ctrl+V"},
           {ctl::kMenuWhatsNew, "What's &New", "Ctrl+N"},
           {ctl::kMenuMyTeam, "&My Team", ""},
           {ctl::kMenuViewProspects, "View &Prospects", ""},
           {ctl::kMenuTrade, "&Trade Players", ""},
           {ctl::kMenuFreeAgents, "&Free Agents", ""},
           {ctl::kMenuCheckWaivers, "Check &Waivers", ""},
           {ctl::kMenuRandomContracts, "&Random Contracts", ""}});
  addMenu(ctl::kMenuCoach, "&Coach",
          {{ctl::kMenuSetRoster, "Set Game &Roster", "Ctrl+R"},
           {ctl::kMenuSetLines, "Set Lin&es", "Ctrl+E"},
           {ctl::kMenuAutoAll, "&Auto All", ""},
           {ctl::kMenuAutoLoadLines, "Auto Load Lines", ""}});
  // These three menus start with no items, but each is still registered under its name.
  addMenu(ctl::kMenuLeague, "&League", {});
  addMenu(ctl::kMenuInternet, "&Internet", {});
  addMenu(ctl::kMenuDraft, "&Draft", {});
  addMenu(ctl::kMenuInfo, "I&nfo", {{ctl::kMenuAbout, "&About", ""}});
  addMenu(ctl::kMenuHelp, "&Help", {{ctl::kMenuHelpContents, "Rink Desk &Help", "F1"}});
}

void QtMainForm::BuildControls(QWidget* area) {
  QLabel* league = Controls().AddLabel(area, ctl::kLeagueName, -1, QRect(20, 18, 580, 46), {}, {});
  QFont big = league->font();
  big.setPointSizeF(Points(22));
  big.setBold(true);
  league->setFont(big);
  league->setAlignment(Qt::AlignCenter);
  GetLabel(ctl::kLeagueName).SetColor(ui::kPaleYellow);

  // The first conference is at x 36 and the second at x 328, both 256 wide; their division and
  // team lists are registered under index c.
  for (int c = 0; c < 2; ++c) {
    const int x = c == 0 ? 36 : 328;
    QLabel* conference =
        Controls().AddLabel(area, ctl::kConferenceNames[c], -1, QRect(x, 82, 256, 26), {}, {});
    QFont font = conference->font();
    font.setPointSizeF(Points(13));
    font.setBold(true);
    conference->setFont(font);
    conference->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    QListWidget* divisions = Controls().AddList(
        area, ctl::kDivisions, c, QRect(x, 112, 256, 90),
        c == 0 ? "Divisions of the first conference" : "Divisions of the second conference");
    QListWidget* teams =
        Controls().AddList(area, ctl::kTeams, c, QRect(x, 214, 256, 196),
                           c == 0 ? "Teams of the selected division, first conference"
                                  : "Teams of the selected division, second conference");
    for (QListWidget* list : {divisions, teams}) {
      QFont listFont = list->font();
      listFont.setPointSizeF(Points(11));
      list->setFont(listFont);
      // The desktop's colours, light or dark, as the tables and dialogs have.
      list->setStyleSheet(
          "QListWidget { background: palette(base); color: palette(text);"
          " border: 1px solid palette(mid); border-radius: 4px; padding: 2px; }"
          "QListWidget::item { padding: 2px 6px; border: none; }"
          "QListWidget::item:selected { padding: 2px 6px; border: none;"
          " background: palette(highlight); color: palette(highlighted-text); }");
    }
  }

  // The status line: the team the commands act on, shown or not in the lists.
  QLabel* status =
      Controls().AddLabel(area, ctl::kCurrentTeam, -1, QRect(36, 428, 250, 28), {}, {});
  // The same font is reused for the files-changed note and the since line below.
  QFont statusFont = status->font();
  statusFont.setPointSizeF(Points(11));
  status->setFont(statusFont);
  status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // New league files on disk, said at the other end of the line; a click reloads.
  QLabel* changed =
      Controls().AddLabel(area, ctl::kFilesChanged, -1, QRect(290, 428, 294, 28), {}, {});
  changed->setFont(statusFont);
  changed->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  changed->setToolTip("File, Reload League loads the new league files");
  GetLabel(ctl::kFilesChanged).SetColor(ui::kPaleYellow);
  // What changed since the league's sim day before: a click opens What's New.
  QLabel* since = Controls().AddLabel(area, ctl::kSince, -1, QRect(36, 458, 548, 26), {}, {});
  since->setFont(statusFont);
  since->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  since->setCursor(Qt::PointingHandCursor);
}

// adjustSize runs first so frameGeometry has the final size to centre. Without a primary screen,
// the window shows where it already is.
void QtMainForm::ShowCentred() {
  adjustSize();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect available = screen->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(available.center());
    move(frame.topLeft());
  }
  show();
}

// Qt puts the desktop's mark of unsaved changes where the title holds "[*]";
// a "[*]" of the caption itself is written twice to be shown as it is.
void QtMainForm::SetCaption(const std::string& caption) {
  caption_ = caption;
  QString title = ToQt(caption);
  // The caption "A [*] B" becomes the title "A [*][*] B[*]".
  title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  setWindowTitle(title + QStringLiteral("[*]"));
}
std::string QtMainForm::Caption() const { return caption_; }

void QtMainForm::SetModified(bool modified) { setWindowModified(modified); }

// Any pending settle is stopped, so a change to the old set does not report after the set is
// replaced.
void QtMainForm::WatchFiles(const std::vector<std::string>& paths) {
  settle_->stop();
  // removePaths gets only a non-empty list, since Qt prints a warning for an empty one.
  if (const QStringList all = watcher_->files() + watcher_->directories(); !all.isEmpty())
    watcher_->removePaths(all);
  watchedFiles_.clear();
  for (const std::string& path : paths) watchedFiles_ << ToQt(path);
  RenewWatch();
}

// Adds only the paths not yet watched that exist now. A file that is still absent is covered by
// its folder's watch, and it is added on the renew that the folder's change triggers.
void QtMainForm::RenewWatch() {
  QStringList wanted;
  for (const QString& file : watchedFiles_) {
    // The folder tells of files that appear or are renamed into place.
    const QString folder = QFileInfo(file).absolutePath();
    if (!wanted.contains(folder)) wanted << folder;
    wanted << file;
  }
  const QStringList now = watcher_->files() + watcher_->directories();
  QStringList missing;
  for (const QString& path : wanted)
    if (!now.contains(path) && QFileInfo::exists(path)) missing << path;
  // Paths that could not be added are returned and ignored; the next renew tries them again.
  if (!missing.isEmpty()) (void)watcher_->addPaths(missing);
}

// close() delivers the close event before it returns, so the flag covers exactly that event.
void QtMainForm::Close() {
  closingFromCode_ = true;
  close();
  closingFromCode_ = false;
}

void QtMainForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Runs only when the window gains activation, not when it loses it.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && OnActivate) {
    const Handler activate = OnActivate;
    activate();
  }
}

void QtMainForm::closeEvent(QCloseEvent* event) {
  // The user is asked only for a close not started by Close() and only before unloading. A false
  // answer ignores the event and the window stays open.
  if (!unloaded_ && !closingFromCode_ && OnQueryUnload) {
    const std::function<bool()> query = OnQueryUnload;
    if (!query()) {
      event->ignore();
      return;
    }
  }
  // unloaded_ makes OnUnload run once and makes any later close skip the query.
  if (!unloaded_) {
    unloaded_ = true;
    if (OnUnload) {
      const Handler unload = OnUnload;
      unload();
    }
  }
  event->accept();
}

}  // namespace ui::qt
