// Rink Desk: the general manager's editor of a fantasy ice-hockey league.

#include <QApplication>
#include <QDir>
#include <filesystem>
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
#include "ui/qt/windows.h"

static_assert(app::kVersionMajor == RINKDESK_VERSION_MAJOR &&
                  app::kVersionMinor == RINKDESK_VERSION_MINOR &&
                  app::kVersionRevision == RINKDESK_VERSION_PATCH,
              "the About box and the package must give the same version");

int main(int argc, char** argv) {
  ui::qt::FontWarmUp fonts;
  QApplication application(argc, argv);
  fonts.Wait();
  QApplication::setApplicationName(app::kAppTitle);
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
  const app::Environment env{qEnvironmentVariable("XDG_DATA_HOME").toStdString(),
                             qEnvironmentVariable("HOME").toStdString(),
                             qEnvironmentVariable("LOCALAPPDATA").toStdString()};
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
  const auto lock = app::FileInstanceLock(appDir->Folder / app::kLockFileName);
  toolkit.SetStartFolder(QString::fromStdString(appDir->Folder.string()));
  ui::qt::RegisterWindows(toolkit, session);
  app::Main mainWindow(session, form, toolkit);
  if (!mainWindow.StartUp(*lock, [&form] { form.ShowCentred(); })) return 0;
  return application.exec();
}
