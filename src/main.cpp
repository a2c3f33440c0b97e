// Rink Desk: the general manager's editor of a fantasy ice-hockey league.

#include <QApplication>
#include <QDir>
#include <filesystem>
#include <memory>
#include <string>

#include "app/app_directory.h"
#include "app/instance_lock.h"
#include "app/main_window.h"
#include "app/session.h"
#include "league/file_system.h"
#include "sample_league.h"
#include "ui/qt/first_paint.h"
#include "ui/qt/font_warm_up.h"
#include "ui/qt/main_form.h"
#include "ui/qt/qt_style.h"
#include "ui/qt/qt_toolkit.h"
#include "ui/qt/wake_running.h"
#include "ui/qt/windows.h"
#ifdef RINKDESK_HAVE_HISTORY
#include "history/keeper.h"
#include "history/store.h"
#endif

// Compilation stops here unless the three version constants shown in the About box match the
// major, minor and patch numbers that the build defines for the package.
static_assert(app::kVersionMajor == RINKDESK_VERSION_MAJOR &&
                  app::kVersionMinor == RINKDESK_VERSION_MINOR &&
                  app::kVersionRevision == RINKDESK_VERSION_PATCH,
              "the About box and the package must give the same version");

int main(int argc, char** argv) {
  // The warm-up object is built before the QApplication and waited on right after it, so its work
  // can overlap the application's construction.
  ui::qt::FontWarmUp fonts;
  QApplication application(argc, argv);
  fonts.Wait();
  QApplication::setApplicationName(app::kAppTitle);
  // The version text joins the three checked constants with dots, for example 2, 1 and 0 give
  // "2.1.0".
  QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                          .arg(app::kVersionMajor)
                                          .arg(app::kVersionMinor)
                                          .arg(app::kVersionRevision));
  QApplication::setDesktopFileName(QStringLiteral(RINKDESK_APP_ID));
  QApplication::setStyle(ui::qt::CreateStyle());
  QApplication::setWindowIcon(ui::qt::AppIcon());

  ui::qt::QtMainForm form;
  ui::qt::ExitAfterFirstPaintIfAsked(&form);
  ui::qt::QtToolkit toolkit(&form);

  const app::Placement placement{
      QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdString(),
      RINKDESK_INSTALL_MARK};
  // qEnvironmentVariable gives an empty string for an unset variable, so PrepareAppDirectory
  // receives all three whether or not the platform defines them.
  const app::Environment env{qEnvironmentVariable("XDG_DATA_HOME").toStdString(),
                             qEnvironmentVariable("HOME").toStdString(),
                             qEnvironmentVariable("LOCALAPPDATA").toStdString()};
  // The folder is prepared with a callback that writes the sample league under a given base
  // folder, and with this process's id as text. On failure the message box shows the result's
  // message, and the program exits with code 1 before any session exists.
  const auto appDir = app::PrepareAppDirectory(
      placement, env, app::RealFolders(),
      [](const std::filesystem::path& base) { return sample::WriteSampleLeague(base); },
      std::to_string(QCoreApplication::applicationPid()));
  if (!appDir) {
    toolkit.MsgBox("Rink Desk cannot make the folder for its files.\n\n" + appDir.Message(),
                   app::kAppTitle, ui::Icon::Critical, ui::Buttons::Ok);
    return 1;
  }

  app::Session session(appDir->Folder, league::RealFileSystem());
#ifdef RINKDESK_HAVE_HISTORY
  // Work handed to the window's thread runs from its event queue.
  history::Keeper keeper(appDir->Folder / history::kHistoryFile, league::RealFileSystem(),
                         [&application](std::function<void()> work) {
                           // A queued call posts the work to the application's event loop, so it
                           // runs later on the window's thread whichever thread handed it over.
                           QMetaObject::invokeMethod(&application, std::move(work),
                                                     Qt::QueuedConnection);
                         });
  session.History = &keeper;
#endif
  const auto lock = app::FileInstanceLock(appDir->Folder / app::kLockFileName);
  toolkit.SetStartFolder(QString::fromStdString(appDir->Folder.string()));
  toolkit.SetManualFile(QCoreApplication::applicationDirPath() + '/' +
                        QStringLiteral(RINKDESK_MANUAL_MARK));
  ui::qt::RegisterWindows(toolkit, session);
  app::Main mainWindow(session, form, toolkit);
  const QString wakeName = ui::qt::WakeSocketName(appDir->Folder);
  std::unique_ptr<ui::qt::WakeListener> listener;
  // The wake listener starts only when the window is actually shown. A copy that stops earlier
  // never listens, and a later start can then knock on this copy.
  const auto show = [&] {
    // This copy holds the lock: a later start knocks here instead of being refused.
    listener =
        std::make_unique<ui::qt::WakeListener>(wakeName, [&form] { ui::qt::BringForward(&form); });
    form.ShowCentred();
  };
  // StartUp gets the lock, the show step and a way to wake a copy already running. When it
  // declines, the program ends with code 0 without entering the event loop.
  if (!mainWindow.StartUp(*lock, show, [&] { return ui::qt::WakeRunningCopy(wakeName); })) return 0;
  return application.exec();
}
