/*
 * Lets a second start of the program wake the copy already running. WakeSocketName gives both
 * sides the same name for an application directory. WakeRunningCopy connects there and writes a
 * knock ending in a newline. A WakeListener, made by the running copy, runs its callback when a
 * connection delivers a newline, and BringForward shows a window from such a callback.
 */
#include "ui/qt/wake_running.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

namespace ui::qt {

namespace {
// Connecting, writing and disconnecting wait up to this long each, so a knock that fails takes at
// most about six seconds.
constexpr int kWaitMs = 2000;
constexpr char kKnock[] = "show\n";
}  // namespace

QString WakeSocketName(const std::filesystem::path& appDir) {
#ifdef Q_OS_WIN
  // Named pipes take a name, not a path.
  const QByteArray folder = QString::fromStdWString(appDir.wstring()).toLower().toUtf8();
  return QStringLiteral("rinkdesk-") +
         QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex());
#else
  return QString::fromStdString((appDir / "rinkdesk.socket").string());
#endif
}

bool WakeRunningCopy(const QString& name) {
  QLocalSocket socket;
  socket.connectToServer(name);
  if (!socket.waitForConnected(kWaitMs)) return false;
  socket.write(kKnock);
  if (!socket.waitForBytesWritten(kWaitMs)) return false;
  socket.disconnectFromServer();
  // The disconnect can complete at once, and only a socket still closing is waited on.
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(kWaitMs);
  return true;
}

WakeListener::WakeListener(const QString& name, std::function<void()> wake, QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)), wake_(std::move(wake)) {
  // Connections are limited to the user who started the listener.
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // Removes a socket file left by a copy that crashed, so that listen can succeed.
  QLocalServer::removeServer(name);
  // When listening fails, nothing is connected; Listening() then reports false.
  if (!server_->listen(name)) return;
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        // Any data containing a newline counts as a knock; a knock split over two reads wakes on
        // the read that carries the newline.
        if (!socket->readAll().contains('\n')) return;
        if (wake_) wake_();
      });
    }
  });
}

bool WakeListener::Listening() const { return server_->isListening(); }

void BringForward(QWidget* window) {
  if (window == nullptr) return;
  // Only the minimised bit is cleared, so a maximised window comes back maximised.
  window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  window->show();
  window->raise();
  window->activateWindow();
  // Raised after the window, so a modal dialog stays above it.
  if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != window) {
    modal->raise();
    modal->activateWindow();
  }
}

}  // namespace ui::qt
