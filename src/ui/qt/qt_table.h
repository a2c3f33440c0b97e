#pragma once
// The Qt widget behind ui::Table. The control keeps the rows in the order it
// shows them and sorts them itself, by the same rules as every other
// implementation; the widget mirrors them. Rows are dragged as a list of row
// numbers between tables of one program, and a drop is reported to the table
// the rows land on.

#include <QMimeData>
#include <QPointer>
#include <QTableWidget>
#include <functional>
#include <string>
#include <vector>

#include "ui/columns.h"
#include "ui/table.h"

namespace ui::qt {

class TableWidget : public QTableWidget {
 public:
  explicit TableWidget(QWidget* parent);
  std::function<void()> clicked, doubleClicked;
  std::function<void(int column)> headerClicked;
  std::function<void(TableWidget* source, const std::vector<int>& rows, int atRow)> dropped;
  // The control this widget shows (the source a drop names).
  ui::Table* control = nullptr;

  // Column widths in pixels at the form's scale. The stretching column (by
  // default the last) takes what room there is beyond the others' widths, and
  // gives it up first when the table is narrower.
  void SetColumnWidths(std::vector<int> widths, int stretch = -1);
  // How far the columns may give way in a narrow table before it scrolls
  // across: the stretching column down to `stretchFloor` first, then the others
  // towards their `fewest` widths. Without it the stretching column keeps half
  // its width and the others keep theirs.
  void SetNarrowestColumns(std::vector<int> fewest, int stretchFloor);
  // The width at which every column is at its narrowest, with the frame and a
  // bar down.
  int NarrowestWidth() const;
  void ApplyColumnWidths();
  void SetColumnAlignment(int column, Qt::Alignment alignment);
  // Widths, alignments and the stretching column as the window's column
  // table declares them: each column as wide as its declared digits in the
  // table's font, or its caption with the sort arrow, whichever is wider.
  // In a narrow table the names shorten first (to a few characters), then the
  // other columns lose the room of their sort arrows and margins, so that
  // their figures still show whole.
  void LayOutColumns(const std::vector<ui::ColumnLayout>& columns);
  Qt::Alignment ColumnAlignment(int column) const;
  // A height that shows `rows` rows and the header without scrolling.
  int HeightFor(int rows) const;
  // The table asks for room for `rows` rows and its columns, and makes do with
  // `fewest` rows (scrolling) when the window is smaller.
  void SetPreferredRows(int rows, int fewest);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void startDrag(Qt::DropActions actions) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  TableWidget* DragSource(const QDropEvent* event) const;
  std::vector<int> widths_, fewest_;
  int stretch_ = -1, stretchFloor_ = -1;
  std::vector<Qt::Alignment> alignments_;
  int preferredRows_ = 0, fewestRows_ = 3;
};

// What a drag of `rows` of `source` carries.
QMimeData* RowsMimeData(const TableWidget* source, const std::vector<int>& rows);
// The table of `window` and its rows that `mime` carries; none when it carries no
// rows or rows of a table elsewhere.
TableWidget* DraggedRows(const QMimeData* mime, const QWidget* window, std::vector<int>& rows);

class QtTable : public ui::Table {
 public:
  explicit QtTable(TableWidget* widget);
  ~QtTable() override;
  void SetVisible(bool visible) override;
  bool Visible() const override;
  void SetToolTip(const std::string& tip) override;
  void SetColumns(const std::vector<std::string>& captions) override;
  std::vector<std::string> Columns() const override;
  void Configure(bool multiSelect, bool dragDrop) override;
  void Clear() override;
  void AddRow(const std::vector<std::string>& cells, int data,
              const std::vector<std::string>& keys = {}, const std::vector<std::string>& tips = {},
              const std::vector<bool>& warn = {}) override;
  int RowCount() const override;
  std::string Cell(int row, int column) const override;
  void SetCell(int row, int column, const std::string& text) override;
  int RowData(int row) const override;
  void SortBy(int column, bool ascending) override;
  int SortColumn() const override { return sortColumn_; }
  bool SortAscending() const override { return ascending_; }
  int CurrentRow() const override;
  void SetCurrentRow(int row) override;
  bool Selected(int row) const override;
  void SetSelected(int row, bool selected) override;
  void SetFocus() override;
  TableWidget* Widget() const { return widget_; }

 private:
  const ui::TableRow& Row(int row) const;
  void ShowRow(int row);
  void HeaderClicked(int column);
  QPointer<TableWidget> widget_;
  std::vector<std::string> columns_;
  std::vector<ui::TableRow> rows_;
  int sortColumn_ = -1;
  bool ascending_ = true;
};

}  // namespace ui::qt
