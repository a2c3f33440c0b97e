#pragma once
// The main window's widgets: the menus, the league's name, the two
// conferences' labels and their division and team lists.

#include <QMainWindow>
#include <QStringList>
#include <memory>

#include "ui/qt/qt_controls.h"

class QFileSystemWatcher;
class QTimer;

namespace ui::qt {

class QtMainForm : public QMainWindow, public ControlForm {
 public:
  explicit QtMainForm(QWidget* parent = nullptr);
  ~QtMainForm() override;

  // Shows the window centred on its screen.
  void ShowCentred();

  void SetCaption(const std::string& caption) override;
  std::string Caption() const override;
  void SetModified(bool modified) override;
  void WatchFiles(const std::vector<std::string>& paths) override;
  // OnUnload, then the window closes, which ends the program. The close box
  // asks OnQueryUnload first.
  void Close() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Coming back to the window raises OnActivate.
  void changeEvent(QEvent* event) override;

 private:
  void BuildMenus();
  void BuildControls(QWidget* area);

  // Puts every watched file and folder that exists back under watch: a file
  // replaced by a rename is a new file, which the watcher does not follow.
  void RenewWatch();

  QFileSystemWatcher* watcher_ = nullptr;
  QTimer* settle_ = nullptr;  // a copy of many files is told once, after it
  QStringList watchedFiles_;
  std::string caption_;
  bool unloaded_ = false;
  bool closingFromCode_ = false;
};

}  // namespace ui::qt
