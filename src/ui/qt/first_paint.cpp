#include "ui/qt/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace ui::qt {

namespace {

// Watches every paint of the application until one reaches `window` or a child
// of it; the exit is queued, so it runs once the whole window has been painted
// and flushed in that same pass.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget* window) : QObject(QCoreApplication::instance()), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window_) {
      seen_ = true;
      // Skips the teardown: what is timed is the way to the first picture.
      QTimer::singleShot(0, [] { std::_Exit(0); });
    }
    return false;
  }

 private:
  QWidget* window_;
  bool seen_ = false;
};

}  // namespace

void ExitAfterFirstPaintIfAsked(QWidget* window) {
  if (qEnvironmentVariableIsEmpty(kExitAfterFirstPaint)) return;
  QCoreApplication::instance()->installEventFilter(new FirstPaint(window));
}

}  // namespace ui::qt
