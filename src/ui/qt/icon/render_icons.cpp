// rinkdesk-render-icons APP_ID FOLDER: paints the program's icon into the
// hicolor theme's layout under FOLDER, as PNG files of the usual sizes and one
// SVG file, all from the same painting routine the program uses for its
// window icon, so the menu and the window show one drawing.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

#include "ui/qt/qt_style.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: rinkdesk-render-icons APP_ID FOLDER\n");
    return 2;
  }
  // Painting needs no screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QString id = QString::fromLocal8Bit(argv[1]);
  const QDir root(QString::fromLocal8Bit(argv[2]));

  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    const QString folder = QStringLiteral("%1x%1/apps").arg(size);
    if (!root.mkpath(folder)) return 1;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      QPainter painter(&image);
      ui::qt::PaintAppIcon(painter, size);
    }
    if (!image.save(root.filePath(folder + "/" + id + ".png"))) return 1;
  }

  constexpr int kSvgSize = 256;
  if (!root.mkpath(QStringLiteral("scalable/apps"))) return 1;
  QSvgGenerator svg;
  svg.setFileName(root.filePath(QStringLiteral("scalable/apps/") + id + ".svg"));
  svg.setSize(QSize(kSvgSize, kSvgSize));
  svg.setViewBox(QRect(0, 0, kSvgSize, kSvgSize));
  svg.setTitle(QStringLiteral("Rink Desk"));
  QPainter painter;
  if (!painter.begin(&svg)) return 1;
  ui::qt::PaintAppIcon(painter, kSvgSize);
  return painter.end() ? 0 : 1;
}
