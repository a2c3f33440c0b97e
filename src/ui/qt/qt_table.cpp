/*
 * Lets a window show a sortable table of rows, each a set of text cells. TableWidget is the Qt
 * view: it fits its columns to its width, paints a focus frame, drags rows to tables of its own
 * window, and turns mouse, key and header events into the callbacks `clicked`, `doubleClicked`,
 * `headerClicked` and `dropped`. QtTable is the control the window class uses: it holds the rows
 * in `rows_`, keeps them in the order of the sort column, and rebuilds the widget's items from
 * them, so that row i of `rows_` is always shown at row i of the widget. Set the columns before
 * adding rows, since ShowRow fills only the widget's present columns.
 */
#include "ui/qt/qt_table.h"

#include <QApplication>
#include <QDataStream>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>

#include "ui/qt/qt_style.h"

namespace ui::qt {

namespace {

// Rows travel as their numbers in the source table; the source itself is the drag's.
constexpr const char* kRowsMime = "application/x-rinkdesk-table-rows";

// Calls a handler only if it is set, and calls a copy of it. A handler may replace or clear the
// very callback that is running (the QtTable destructor clears all of them), and the copy keeps
// the call on a live object.
template <class F, class... Args>
void Fire(const F& handler, Args... args) {
  if (!handler) return;
  F copy = handler;
  copy(args...);
}

// A stored name's padding is not shown (it would only be cut off with an ellipsis).
QString Shown(const std::string& text) {
  // Only trailing blanks are cut, so "Smith   " shows as "Smith" while leading spaces stay. ToQt
  // has already turned NULs into blanks, so trailing NULs go too.
  QString shown = ToQt(text);
  qsizetype end = shown.size();
  while (end > 0 && shown[end - 1] == ' ') --end;
  shown.truncate(end);
  return shown;
}

}  // namespace

// The payload is the source's address as a quint64, a qint32 count, then one qint32 per row. The
// caller owns the returned object; startDrag hands it to a QDrag.
QMimeData* RowsMimeData(const TableWidget* source, const std::vector<int>& rows) {
  QByteArray bytes;
  QDataStream stream(&bytes, QIODevice::WriteOnly);
  stream << static_cast<quint64>(reinterpret_cast<quintptr>(source));
  stream << static_cast<qint32>(rows.size());
  for (const int row : rows) stream << static_cast<qint32>(row);
  auto* mime = new QMimeData;
  mime->setData(kRowsMime, bytes);
  // Other programs see the rows' names as text.
  const int column = source->control != nullptr ? source->control->NameColumn() : 1;
  QStringList names;
  for (const int row : rows)
    if (QTableWidgetItem* cell =
            source->item(row, std::clamp(column, 0, std::max(0, source->columnCount() - 1))))
      names << cell->text().trimmed();
  mime->setText(names.join(", "));
  return mime;
}

// `rows` is emptied first, so it stays empty whenever nullptr is returned. The address read from
// the data is only compared with the tables found in `window`, and a table is returned only when
// one of them matches. Rows are read up to the stated count, or until the stream runs out if it is
// shorter.
TableWidget* DraggedRows(const QMimeData* mime, const QWidget* window, std::vector<int>& rows) {
  rows.clear();
  if (mime == nullptr || window == nullptr || !mime->hasFormat(kRowsMime)) return nullptr;
  QByteArray bytes = mime->data(kRowsMime);
  QDataStream stream(&bytes, QIODevice::ReadOnly);
  quint64 id = 0;
  qint32 count = 0;
  stream >> id >> count;
  TableWidget* source = nullptr;
  for (TableWidget* table : window->findChildren<TableWidget*>())
    if (static_cast<quint64>(reinterpret_cast<quintptr>(table)) == id) source = table;
  if (source == nullptr) return nullptr;
  for (qint32 i = 0; i < count && !stream.atEnd(); ++i) {
    qint32 row = 0;
    stream >> row;
    rows.push_back(row);
  }
  return source;
}

// ---- TableWidget --------------------------------------------------------------

TableWidget::TableWidget(QWidget* parent) : QTableWidget(parent) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setWordWrap(false);
  // Tab leaves the table for the next control, as it leaves a list.
  setTabKeyNavigation(false);
  setTextElideMode(Qt::ElideRight);
  setShowGrid(false);
  setCornerButtonEnabled(false);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Rows are the font's height plus 4 pixels. SetPreferredRows sets this again, for a font set
  // after construction.
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setSortIndicatorShown(true);
  // Column -1 shows no sort arrow until the first SortBy.
  horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  horizontalHeader()->setStretchLastSection(true);
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int column) { Fire(headerClicked, column); });
}

// This clears any narrowest widths and stretch floor, so SetNarrowestColumns must follow this
// call. LayOutColumns calls them in that order. With no stretch column (-1), the header stretches
// its last section instead.
void TableWidget::SetColumnWidths(std::vector<int> widths, int stretch) {
  widths_ = std::move(widths);
  stretch_ = stretch;
  fewest_.clear();
  stretchFloor_ = -1;
  horizontalHeader()->setStretchLastSection(stretch < 0);
  ApplyColumnWidths();
}

void TableWidget::SetNarrowestColumns(std::vector<int> fewest, int stretchFloor) {
  fewest_ = std::move(fewest);
  stretchFloor_ = stretchFloor;
  ApplyColumnWidths();
}

// The width at which nothing can shrink further: each column at its narrowest, or at its full
// width where none is given, plus the frame and a vertical scroll bar. Without a floor the stretch
// column counts half its width plus 30, so widths {100, 200} with column 1 stretching give 100 +
// 130.
int TableWidget::NarrowestWidth() const {
  int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < static_cast<int>(widths_.size()); ++c) {
    if (c == stretch_)
      width += stretchFloor_ >= 0 ? stretchFloor_ : widths_[c] / 2 + 30;
    else
      width += c < static_cast<int>(fewest_.size()) ? fewest_[c] : widths_[c];
  }
  return width;
}

// Worked example: viewport 300, widths {80, 200, 120}, stretch 1, narrowest {50, -, 60}, floor
// 130. Then others = 200 and give = 30 + 60 = 90. Room is 100, so the squeeze is 30 and the
// stretch column gets 130. Column 0 gives 30*30/90 = 10 and column 2 gives 20, which leaves widths
// 70, 130 and 100. Only the first `count` columns are set here, and a column past `widths_` keeps
// its width.
void TableWidget::ApplyColumnWidths() {
  const int count = std::min(columnCount(), static_cast<int>(widths_.size()));
  int others = 0, give = 0;  // the others' widths, and what they can give up
  for (int c = 0; c < count; ++c) {
    if (c == stretch_) continue;
    others += widths_[c];
    if (c < static_cast<int>(fewest_.size())) give += std::max(0, widths_[c] - fewest_[c]);
  }
  // Done here rather than by the header's stretch mode, which keeps its width
  // when the other columns leave it no room. Below its floor the others give
  // way, and below theirs the table scrolls.
  int squeeze = 0;
  if (stretch_ >= 0 && stretch_ < columnCount()) {
    const int wanted =
        stretch_ < static_cast<int>(widths_.size()) ? widths_[stretch_] : columnWidth(stretch_);
    const int floor = stretchFloor_ >= 0 ? stretchFloor_ : wanted / 2 + 30;
    const int room = viewport()->width() - others;
    // With room to spare the squeeze is 0 and the stretch column fills the viewport. When the
    // others can give up less than is missing, the stretch column stays at its floor and the
    // columns together grow wider than the viewport.
    squeeze = std::clamp(floor - room, 0, give);
    setColumnWidth(stretch_, std::max(floor, room + squeeze));
  }
  // Each column gives up its share of the squeeze; the rounding goes to the last.
  int given = 0, last = -1;
  for (int c = 0; c < count; ++c) {
    if (c == stretch_) continue;
    const int spare =
        c < static_cast<int>(fewest_.size()) ? std::max(0, widths_[c] - fewest_[c]) : 0;
    const int share = give > 0 ? squeeze * spare / give : 0;
    setColumnWidth(c, widths_[c] - share);
    given += share;
    if (spare > 0) last = c;
  }
  // With a squeeze of 10 and spares of 30 and 60, the shares are 3 and 6. The pixel lost to
  // rounding comes off the last column that has any spare.
  if (last >= 0 && given < squeeze) setColumnWidth(last, columnWidth(last) - (squeeze - given));
}

void TableWidget::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  // Without a stretch column the widths are fixed and a resize changes nothing.
  if (stretch_ >= 0) ApplyColumnWidths();
}

void TableWidget::SetColumnAlignment(int column, Qt::Alignment alignment) {
  // The vector grows as needed, and columns that were skipped default to left and vertically
  // centred.
  if (column >= static_cast<int>(alignments_.size()))
    alignments_.resize(static_cast<std::size_t>(column) + 1, Qt::AlignLeft | Qt::AlignVCenter);
  alignments_[column] = alignment;
}

// Each column is wide enough for `Width` zeros or for its caption plus 18 pixels, whichever is
// wider, plus 10. For example, three digits of 7 pixels give 21, and a 20-pixel caption gives 38,
// so the column is 48 pixels wide.
void TableWidget::LayOutColumns(const std::vector<ui::ColumnLayout>& columns) {
  const QFontMetrics text(font());
  const QFontMetrics header(horizontalHeader()->font());
  std::vector<int> widths, fewest;
  int stretch = -1;
  const int margins =
      2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const auto& column = columns[c];
    const int digits = text.horizontalAdvance(QString(column.Width, QLatin1Char('0')));
    const int caption = header.horizontalAdvance(ToQt(std::string(column.Caption))) + 18;
    widths.push_back(std::max(digits, caption) + 10);
    // Narrowest: the figures with the cell's margins, the caption with bare ones.
    fewest.push_back(std::max(
        {digits + 12, caption - 18 + 2 * margins, horizontalHeader()->minimumSectionSize()}));
    // If several columns ask to stretch, the last of them wins.
    if (column.Stretch) stretch = static_cast<int>(c);
    Qt::Alignment alignment = Qt::AlignLeft;
    if (column.Alignment == ui::Align::Centre) alignment = Qt::AlignHCenter;
    if (column.Alignment == ui::Align::Right) alignment = Qt::AlignRight;
    SetColumnAlignment(static_cast<int>(c), alignment | Qt::AlignVCenter);
  }
  // A name shortened to a few characters still tells the players apart.
  const int floor = stretch >= 0
                        ? std::min(widths[static_cast<std::size_t>(stretch)],
                                   text.horizontalAdvance(QString(5, QLatin1Char('W'))) + 12)
                        : -1;
  SetColumnWidths(std::move(widths), stretch);
  SetNarrowestColumns(std::move(fewest), floor);
}

Qt::Alignment TableWidget::ColumnAlignment(int column) const {
  if (column < static_cast<int>(alignments_.size())) return alignments_[column];
  return Qt::AlignLeft | Qt::AlignVCenter;
}

// Header height, plus the rows at the default row height, plus both frame edges and 2 more pixels.
int TableWidget::HeightFor(int rows) const {
  return horizontalHeader()->sizeHint().height() + rows * verticalHeader()->defaultSectionSize() +
         2 * frameWidth() + 2;
}

void TableWidget::SetPreferredRows(int rows, int fewest) {
  // The rows are as high as the table's own type needs.
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  preferredRows_ = rows;
  fewestRows_ = fewest;
  // Layouts ask for the size hints again.
  updateGeometry();
}

QSize TableWidget::sizeHint() const {
  // With no preferred row count, Qt's own hints apply.
  if (preferredRows_ <= 0) return QTableWidget::sizeHint();
  int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < columnCount(); ++c)
    width += c < static_cast<int>(widths_.size()) ? widths_[c] : columnWidth(c);
  return {width, HeightFor(preferredRows_)};
}

QSize TableWidget::minimumSizeHint() const {
  if (preferredRows_ <= 0) return QTableWidget::minimumSizeHint();
  // The minimum width is capped at 160 pixels, so a layout may make the table narrower than its
  // columns, which then go through ApplyColumnWidths or scroll.
  return {std::min(sizeHint().width(), 160), HeightFor(fewestRows_)};
}

void TableWidget::mousePressEvent(QMouseEvent* event) {
  // Only the left button picks a row.
  if (event->button() != Qt::LeftButton) return;
  QTableWidget::mousePressEvent(event);
  // Fires after the base class has moved the selection, and only for a press on a cell, not on
  // empty space below the rows.
  if (indexAt(event->position().toPoint()).isValid()) Fire(clicked);
}

void TableWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // The index is taken before the base handler runs. It is persistent, so it still tells the row
  // if that handler changes the model.
  const QPersistentModelIndex index = indexAt(event->position().toPoint());
  QTableWidget::mouseDoubleClickEvent(event);
  // Fires only when the double-clicked row is the current one, that is, when the press before it
  // did pick that row.
  if (index.isValid() && index.row() == currentRow()) Fire(doubleClicked);
}

void TableWidget::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
    // Enter acts on the current row as a double-click does, not on the default button.
    event->accept();
    if (currentRow() >= 0) Fire(doubleClicked);
    return;
  }
  const int before = currentRow();
  const QModelIndexList selectedBefore = selectionModel()->selectedRows();
  QTableWidget::keyPressEvent(event);
  // `clicked` fires only when the key moved the current row or changed the selection, so Up on the
  // first row fires nothing.
  if (currentRow() != before || selectionModel()->selectedRows() != selectedBefore) Fire(clicked);
}

void TableWidget::startDrag(Qt::DropActions) {
  const QModelIndexList selected = selectionModel()->selectedRows();
  if (selected.isEmpty()) return;
  std::vector<int> rows;
  for (const QModelIndex& index : selected) rows.push_back(index.row());
  // Rows are sent in table order, whatever order they were selected in. exec returns only when the
  // drag ends.
  std::sort(rows.begin(), rows.end());
  auto* drag = new QDrag(this);
  drag->setMimeData(RowsMimeData(this, rows));
  drag->exec(Qt::MoveAction, Qt::MoveAction);
}

// Reads only the address from the data, to check where a drag comes from while it is over the
// table.
TableWidget* TableWidget::DragSource(const QDropEvent* event) const {
  if (!event->mimeData()->hasFormat(kRowsMime)) return nullptr;
  QByteArray bytes = event->mimeData()->data(kRowsMime);
  QDataStream stream(&bytes, QIODevice::ReadOnly);
  quint64 id = 0;
  stream >> id;
  // Rows travel only between the tables of one window: the source is one of them.
  for (TableWidget* table : window()->findChildren<TableWidget*>())
    if (static_cast<quint64>(reinterpret_cast<quintptr>(table)) == id) return table;
  return nullptr;
}

void TableWidget::dragEnterEvent(QDragEnterEvent* event) {
  // Data from other programs or other windows is refused, so the cursor shows no drop.
  if (DragSource(event) == nullptr) return event->ignore();
  event->setDropAction(Qt::MoveAction);
  event->accept();
}

void TableWidget::dragMoveEvent(QDragMoveEvent* event) {
  if (DragSource(event) == nullptr) return event->ignore();
  event->setDropAction(Qt::MoveAction);
  event->accept();
}

void TableWidget::dropEvent(QDropEvent* event) {
  TableWidget* source = DragSource(event);
  if (source == nullptr) return event->ignore();
  QByteArray bytes = event->mimeData()->data(kRowsMime);
  QDataStream stream(&bytes, QIODevice::ReadOnly);
  quint64 id = 0;
  qint32 count = 0;
  // The stream is read again in full here. DragSource stops after the address.
  stream >> id >> count;
  std::vector<int> rows;
  for (qint32 i = 0; i < count && !stream.atEnd(); ++i) {
    qint32 row = 0;
    stream >> row;
    rows.push_back(row);
  }
  const QModelIndex at = indexAt(event->position().toPoint());
  // Nothing is removed by the drag itself: the window class moves what it accepts.
  event->setDropAction(Qt::CopyAction);
  event->accept();
  // The target row is -1 when the drop lands below the last row or on empty space.
  Fire(dropped, source, rows, at.isValid() ? at.row() : -1);
}

void TableWidget::focusInEvent(QFocusEvent* event) {
  // Taking the focus leaves the current row as it is (none stays none).
  QWidget::focusInEvent(event);
  viewport()->update();
  update();
}

void TableWidget::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  viewport()->update();
  update();
}

void TableWidget::paintEvent(QPaintEvent* event) {
  QTableWidget::paintEvent(event);
  if (!hasFocus()) return;
  // A plain frame round the rows while the table has the keyboard.
  QPainter painter(viewport());
  // The same gold that StyleToggle uses for ticked buttons.
  painter.setPen(QPen(QColor(255, 210, 63), 2));
  painter.drawRect(viewport()->rect().adjusted(1, 1, -1, -1));
}

// ---- QtTable ------------------------------------------------------------------

QtTable::QtTable(TableWidget* widget) : widget_(widget) {
  // `control` lets RowsMimeData find the name column and lets a drop reach the source's control.
  widget->control = this;
  widget->clicked = [this] { Fire(OnClick); };
  widget->doubleClicked = [this] { Fire(OnDblClick); };
  widget->headerClicked = [this](int column) { HeaderClicked(column); };
  // A drop from a table with no control is dropped silently. OnDrop is copied before the call for
  // the same reason as in Fire.
  widget->dropped = [this](TableWidget* source, const std::vector<int>& rows, int atRow) {
    if (source->control != nullptr && OnDrop) {
      const auto drop = OnDrop;
      drop(*source->control, rows, atRow);
    }
  };
}

// The callbacks capture `this`. Clearing them keeps a widget that outlives its control from
// calling into it.
QtTable::~QtTable() {
  if (widget_) {
    widget_->control = nullptr;
    widget_->clicked = widget_->doubleClicked = nullptr;
    widget_->headerClicked = nullptr;
    widget_->dropped = nullptr;
  }
}

void QtTable::SetVisible(bool visible) { widget_->setVisible(visible); }
// isHidden reports the control's own setting, even while its window is not shown.
bool QtTable::Visible() const { return !widget_->isHidden(); }
void QtTable::SetToolTip(const std::string& tip) { widget_->setToolTip(ToQt(tip)); }

void QtTable::SetColumns(const std::vector<std::string>& captions) {
  columns_ = captions;
  QStringList labels;
  for (const auto& caption : captions) labels << ToQt(caption);
  widget_->setColumnCount(static_cast<int>(captions.size()));
  widget_->setHorizontalHeaderLabels(labels);
  // Header captions take the column alignment stored at this moment, so LayOutColumns must run
  // first for its alignments to reach the headers.
  for (int c = 0; c < widget_->columnCount(); ++c) {
    if (QTableWidgetItem* header = widget_->horizontalHeaderItem(c))
      header->setTextAlignment(widget_->ColumnAlignment(c));
  }
  widget_->ApplyColumnWidths();
}

std::vector<std::string> QtTable::Columns() const { return columns_; }

void QtTable::Configure(bool multiSelect, bool dragDrop) {
  widget_->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection
                                        : QAbstractItemView::SingleSelection);
  widget_->setDragEnabled(dragDrop);
  widget_->setAcceptDrops(dragDrop);
  // Drops arrive at the viewport, so it must accept them as well as the widget.
  widget_->viewport()->setAcceptDrops(dragDrop);
  widget_->setDropIndicatorShown(dragDrop);
  widget_->setDragDropMode(dragDrop ? QAbstractItemView::DragDrop : QAbstractItemView::NoDragDrop);
}

void QtTable::Clear() {
  const QSignalBlocker block(widget_.data());
  // The widget and its selection model send no signals while the rows go. `rows_` and the widget's
  // rows are cleared together to stay aligned.
  const QSignalBlocker blockSelection(widget_->selectionModel());
  rows_.clear();
  widget_->setRowCount(0);
}

// Rebuilds every item of the row from `rows_`, and setItem replaces any old one. Columns past the
// row's cells show blank, and a warned cell shows red and bold.
void QtTable::ShowRow(int row) {
  const auto& data = rows_[row];
  for (int c = 0; c < widget_->columnCount(); ++c) {
    const auto cell = static_cast<std::size_t>(c);
    auto* item =
        new QTableWidgetItem(cell < data.cells.size() ? Shown(data.cells[cell]) : QString());
    item->setTextAlignment(widget_->ColumnAlignment(c));
    if (cell < data.tips.size() && !data.tips[cell].empty())
      item->setToolTip(ToQt(data.tips[cell]));
    if (cell < data.warn.size() && data.warn[cell]) {
      item->setForeground(QColor(0xD0, 0x20, 0x20));
      QFont font = widget_->font();
      font.setBold(true);
      item->setFont(font);
    }
    widget_->setItem(row, c, item);
  }
}

void QtTable::AddRow(const std::vector<std::string>& cells, int data,
                     const std::vector<std::string>& keys, const std::vector<std::string>& tips,
                     const std::vector<bool>& warn) {
  const QSignalBlocker block(widget_.data());
  const QSignalBlocker blockSelection(widget_->selectionModel());
  // The row starts unselected. Its place keeps `rows_` in the order of the present sort column and
  // direction.
  ui::TableRow row{cells, keys, data, false, tips, warn};
  const int pos =
      ui::TableInsertPos(rows_, row, sortColumn_, ascending_, ComparesAsText(sortColumn_));
  rows_.insert(rows_.begin() + pos, std::move(row));
  widget_->insertRow(pos);
  ShowRow(pos);
}

int QtTable::RowCount() const { return static_cast<int>(rows_.size()); }

const ui::TableRow& QtTable::Row(int row) const {
  // Any row out of range aborts the program with the table's name. Every accessor that goes
  // through Row shares this check.
  if (row < 0 || row >= RowCount())
    qFatal("%s: no row %d of %d", qPrintable(widget_->objectName()), row, RowCount());
  return rows_[row];
}

std::string QtTable::Cell(int row, int column) const {
  const auto& cells = Row(row).cells;
  const auto c = static_cast<std::size_t>(column);
  return c < cells.size() ? cells[c] : std::string();
}

void QtTable::SetCell(int row, int column, const std::string& text) {
  // Called for its range check only.
  Row(row);
  auto& cells = rows_[row].cells;
  const auto c = static_cast<std::size_t>(column);
  // A column past the row's cells grows them. The row is not moved, even if its new text would
  // sort elsewhere.
  if (c >= cells.size()) cells.resize(c + 1);
  cells[c] = text;
  // The key, if any, no longer describes the cell.
  auto& keys = rows_[row].keys;
  if (c < keys.size()) keys[c].clear();
  const QSignalBlocker block(widget_.data());
  if (QTableWidgetItem* item = widget_->item(row, column)) item->setText(Shown(text));
}

int QtTable::RowData(int row) const { return Row(row).data; }

void QtTable::SortBy(int column, bool ascending) {
  sortColumn_ = column;
  ascending_ = ascending;
  // Selection and the current row follow their rows.
  const int current = widget_->currentRow();
  // Selection is read from the widget into `rows_` before the order changes, while row numbers
  // still match.
  for (int r = 0; r < RowCount(); ++r) rows_[r].selected = Selected(r);
  // Each row is tagged with where it stood, to find the current row again.
  std::vector<ui::TableRow> tagged = rows_;
  // `data` is borrowed in the copy to hold each row's old position. For example, old rows 0, 1, 2
  // that sort as 2, 0, 1 with row 2 current make row 0 the new current row. The rows themselves
  // are taken from `rows_`, so their own `data` is kept.
  for (std::size_t i = 0; i < tagged.size(); ++i) tagged[i].data = static_cast<int>(i);
  ui::SortTableRows(tagged, column, ascending, ComparesAsText(column));
  std::vector<ui::TableRow> sorted;
  int newCurrent = -1;
  for (std::size_t i = 0; i < tagged.size(); ++i) {
    const int from = tagged[i].data;
    if (from == current) newCurrent = static_cast<int>(i);
    sorted.push_back(rows_[from]);
  }
  rows_ = std::move(sorted);
  {
    const QSignalBlocker block(widget_.data());
    const QSignalBlocker blockSelection(widget_->selectionModel());
    widget_->clearSelection();
    for (int r = 0; r < RowCount(); ++r) ShowRow(r);
    // NoUpdate moves the current row without selecting it. The saved selection is restored just
    // below.
    if (newCurrent >= 0)
      widget_->selectionModel()->setCurrentIndex(widget_->model()->index(newCurrent, 0),
                                                 QItemSelectionModel::NoUpdate);
    for (int r = 0; r < RowCount(); ++r)
      if (rows_[r].selected) SetSelected(r, true);
  }
  widget_->horizontalHeader()->setSortIndicator(
      column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
  widget_->viewport()->update();
}

void QtTable::HeaderClicked(int column) {
  // Clicking the sorted column again reverses it. Any other column starts ascending.
  SortBy(column, column == sortColumn_ ? !ascending_ : true);
}

int QtTable::CurrentRow() const { return widget_->currentRow(); }

void QtTable::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }

void QtTable::SetCurrentRow(int row) {
  {
    // Qt's signals are blocked while the selection changes. OnClick then fires once, outside the
    // block, as if the user had picked the row.
    const QSignalBlocker block(widget_.data());
    widget_->clearSelection();
    if (row >= 0) {
      widget_->selectionModel()->setCurrentIndex(
          widget_->model()->index(row, 0),
          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
      widget_->scrollToItem(widget_->item(row, 0));
    } else {
      // A negative row leaves no current row and no selection.
      widget_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
    }
  }
  Fire(OnClick);
}

bool QtTable::Selected(int row) const {
  Row(row);
  return widget_->selectionModel()->isRowSelected(row, QModelIndex());
}

void QtTable::SetSelected(int row, bool selected) {
  Row(row);
  const QSignalBlocker block(widget_.data());
  const QModelIndex index = widget_->model()->index(row, 0);
  // Selects or deselects the whole row without moving the current row, and sends no signal from
  // the widget.
  widget_->selectionModel()->select(
      index, (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                 QItemSelectionModel::Rows);
}

}  // namespace ui::qt
