#include "ui/qt/wake_running.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <fstream>

#include "support/temp_dir.h"

namespace {

// A second start knocks at the running copy's socket, which brings its window
// forward, restored from the task bar; with nobody listening the knock fails.
TEST(WakeRunning, AKnockBringsTheRunningWindowForward) {
  test::TempDir dir;
  const QString name = ui::qt::WakeSocketName(dir.Path());
  EXPECT_FALSE(ui::qt::WakeRunningCopy(name));

  QWidget window;
  window.show();
  window.setWindowState(Qt::WindowMinimized);
  int knocks = 0;
  ui::qt::WakeListener listener(name, [&] {
    ++knocks;
    ui::qt::BringForward(&window);
  });
  ASSERT_TRUE(listener.Listening());
  EXPECT_TRUE(ui::qt::WakeRunningCopy(name));
  QTRY_COMPARE(knocks, 1);
  EXPECT_FALSE(window.windowState() & Qt::WindowMinimized);
  EXPECT_TRUE(window.isVisible());
}

// A socket left behind by a copy that crashed does not stop the next one listening.
TEST(WakeRunning, AStaleSocketIsReplaced) {
  test::TempDir dir;
  const QString name = ui::qt::WakeSocketName(dir.Path());
  std::ofstream(name.toStdString()) << "left behind";
  int knocks = 0;
  ui::qt::WakeListener second(name, [&] { ++knocks; });
  ASSERT_TRUE(second.Listening());
  EXPECT_TRUE(ui::qt::WakeRunningCopy(name));
  QTRY_COMPARE(knocks, 1);
}

}  // namespace
