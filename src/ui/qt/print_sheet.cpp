/*
 * Fits a PrintDocument's HTML onto one page. SheetPageLayout picks the paper and margins, and
 * PaintSheet lays the HTML out at 96 dots per inch and scales it onto the painter's device.
 * PrintSheet and SheetPdf open a painter on a printer or a PDF writer and hand it to PaintSheet.
 */
#include "ui/qt/print_sheet.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>
#include <algorithm>

#include "ui/qt/qt_style.h"

namespace ui::qt {

namespace {

// The sheet is laid out as for a screen of 96 dots per inch, whatever the
// device, so that widths and spacing in pixels keep their proportions, then
// scaled onto the device.
constexpr qreal kLayoutDpi = 96.0;
// 96 dots per inch counted per metre (96 / 0.0254, rounded), for the reference image below.
constexpr int kDotsPerMeterAt96 = 3780;
constexpr qreal kMarginMm = 12.0;

}  // namespace

QPageLayout SheetPageLayout(const ui::PrintDocument& document) {
  const bool inches = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
  return QPageLayout(QPageSize(inches ? QPageSize::Letter : QPageSize::A4),
                     document.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                     QPageLayout::Millimeter);
}

void PaintSheet(QPainter& painter, const QPageLayout& layout, const ui::PrintDocument& document) {
  QPaintDevice* device = painter.device();
  const QRectF page = layout.paintRectPixels(device->logicalDpiX());
  // The painter's origin is the printable area's corner already.
  const qreal toLayout = kLayoutDpi / device->logicalDpiX();
  const qreal pageWidth = page.width() * toLayout, pageHeight = page.height() * toLayout;

  // The text document measures fonts and lengths on this one-pixel image at 96 dpi, not on the
  // device, so the layout comes out the same on every device.
  QImage reference(1, 1, QImage::Format_RGB32);
  reference.setDotsPerMeterX(kDotsPerMeterAt96);
  reference.setDotsPerMeterY(kDotsPerMeterAt96);
  QTextDocument sheet;
  sheet.documentLayout()->setPaintDevice(&reference);
  sheet.setDocumentMargin(0);
  sheet.setHtml(ToQt(document.Html));

  qreal width = pageWidth;
  // Each pass widens the text by as much as the sheet overflows the page's height. A sheet 1.5
  // times too tall is laid out 1.5 times wider, which makes it shorter. There are at most four
  // passes, and they stop once the sheet fits within 0.1%.
  for (int pass = 0; pass < 4; ++pass) {
    sheet.setTextWidth(width);
    const qreal fit = pageHeight / sheet.size().height();
    if (fit >= 0.999) break;
    width = pageWidth / fit;
  }
  const QSizeF size = sheet.size();
  // The smaller of the two ratios fits both width and height, whatever the passes left. Dividing
  // by toLayout turns the layout pixels back into device pixels.
  const qreal scale = std::min(pageWidth / size.width(), pageHeight / size.height()) / toLayout;
  painter.save();
  painter.scale(scale, scale);
  sheet.drawContents(&painter);
  painter.restore();
}

void PrintSheet(QPrinter& printer, const ui::PrintDocument& document) {
  QPainter painter;
  if (!painter.begin(&printer)) return;
  PaintSheet(painter, printer.pageLayout(), document);
  painter.end();
}

QByteArray SheetPdf(const ui::PrintDocument& document) {
  QBuffer buffer;
  if (!buffer.open(QIODevice::WriteOnly)) return {};
  {
    // The writer and painter live in this block, so both are gone before the buffer's bytes are
    // returned.
    QPdfWriter writer(&buffer);
    writer.setTitle(ToQt(document.Title));
    writer.setCreator(QStringLiteral("Rink Desk"));
    // At 300 dpi, PaintSheet scales the 96-dpi layout about 3.1 times.
    writer.setResolution(300);
    const QPageLayout layout = SheetPageLayout(document);
    writer.setPageLayout(layout);
    QPainter painter;
    if (!painter.begin(&writer)) return {};
    PaintSheet(painter, writer.pageLayout(), document);
    if (!painter.end()) return {};
  }
  return buffer.data();
}

}  // namespace ui::qt
