#pragma once
// A sheet (HTML) laid out by Qt's rich-text engine and fitted to one page of
// a printer or a PDF file.

#include <QByteArray>
#include <QPageLayout>

#include "ui/ui.h"

class QPainter;
class QPrinter;

namespace ui::qt {

// The page the program proposes for a sheet: A4, or Letter where the locale
// measures in inches, with margins of 12 mm, turned as the sheet asks.
QPageLayout SheetPageLayout(const ui::PrintDocument& document);

// Paints the sheet on the painter's device within its page's printable area,
// as large as one page takes it: laid out across the page's width, then made
// smaller (and laid out wider) until all of it fits.
void PaintSheet(QPainter& painter, const QPageLayout& layout, const ui::PrintDocument& document);

// Prints the sheet on `printer` (what the print preview asks for).
void PrintSheet(QPrinter& printer, const ui::PrintDocument& document);

// The sheet as a one-page PDF file; empty when it could not be made.
QByteArray SheetPdf(const ui::PrintDocument& document);

}  // namespace ui::qt
