#pragma once
// A second start of the program brings the running copy's window forward: the
// running copy listens on a local socket beside its instance lock, and the
// second start, refused by the lock, knocks there before it ends.

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>

class QLocalServer;

namespace ui::qt {

// The socket's name for an application directory: a path beside the lock where
// sockets are files, a name made from the folder where they are not.
QString WakeSocketName(const std::filesystem::path& appDir);

// Asks the copy listening at `name` to come forward; false when none answers
// (the caller then says why it cannot start).
bool WakeRunningCopy(const QString& name);

// Listens at `name` and runs `wake` for every knock. Only the holder of the
// instance lock listens, so a socket left by a copy that crashed is removed.
class WakeListener : public QObject {
 public:
  WakeListener(const QString& name, std::function<void()> wake, QObject* parent = nullptr);
  bool Listening() const;

 private:
  QLocalServer* server_;
  std::function<void()> wake_;
};

// Brings `window` forward: restored if minimised, raised and activated, and a
// modal window open over it raised too.
void BringForward(QWidget* window);

}  // namespace ui::qt
