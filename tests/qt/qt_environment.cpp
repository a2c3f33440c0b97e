#include "qt_environment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <memory>

#include "ui/ui.h"

namespace test {

QString Named(std::string_view name, int index) {
  return QString::fromStdString(ui::ControlName(name, index));
}

int AnsweringToolkit::ExecDialog(QDialog& dialog) {
  dialogs.push_back(dialog.objectName().isEmpty()
                        ? QString::fromLatin1(dialog.metaObject()->className())
                        : dialog.objectName());
  if (!answer) return QDialog::Rejected;
  return answer(dialog);
}

namespace {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "qt_tests";
    static char* argv[] = {name, nullptr};
    // Run directly (not under CTest) the tests still need no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<QApplication>(argc, argv);
    // The system font a desktop would give, for running the window tests at a large one.
    bool given = false;
    const double points = qEnvironmentVariable("RINKDESK_TEST_FONT_POINTS").toDouble(&given);
    if (given && points > 0) {
      QFont font = QApplication::font();
      font.setPointSizeF(points);
      QApplication::setFont(font);
    }
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

}  // namespace test
