/*
 * Checks the Qt table control as a window class would use it. The fixture puts two tables with the
 * columns "#", "Name" and "OV" on one shown form and sorts both by name. Only the left table is
 * filled, with three rows whose data 0, 1 and 2 records their insertion order, so that rows can be
 * followed through sorting, selection and drops. The drop tests send Qt drag events built from
 * RowsMimeData straight to the target viewport. The QtTableWidths tests resize a lone table and
 * check how its columns share the width.
 */
#include "ui/qt/qt_table.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QTest>

#include "ui/qt/qt_form.h"

namespace {

// Two tables on one window, as a window class would use them.
class QtTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<ui::qt::QtForm>(nullptr, QSize(500, 300), ui::qt::Backdrop::Ice);
    for (int k = 0; k < 2; ++k) {
      // The tables sit side by side, at x = 10 and x = 250.
      widgets[k] = form->AddTable("tbl", k, QRect(10 + 240 * k, 10, 230, 280), "Players");
      auto& table = form->GetTable("tbl", k);
      table.SetColumns({"#", "Name", "OV"});
      table.Configure(true, true);
      // After sorting by name the left table reads Amos, bo, Zed, so the comparison ignores case.
      table.SortBy(1, true);
    }
    auto& left = form->GetTable("tbl", 0);
    left.AddRow({"9", "Zed", "70"}, 0);
    left.AddRow({"10", "Amos", "65"}, 1);
    left.AddRow({"2", "bo", "80"}, 2);
    form->show();
    // The clicks below rely on the geometry of the items and headers, which is settled only once
    // the window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }

  QStringList Column(int k, int column) {
    QStringList texts;
    for (int r = 0; r < widgets[k]->rowCount(); ++r) texts << widgets[k]->item(r, column)->text();
    return texts;
  }
  // Returns the point in the header's viewport coordinates, because that viewport is what the
  // clicks are sent to.
  QPoint HeaderCentre(int k, int column) {
    QHeaderView* header = widgets[k]->horizontalHeader();
    return QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                  header->height() / 2);
  }

  std::unique_ptr<ui::qt::QtForm> form;
  ui::qt::TableWidget* widgets[2] = {};
};

TEST_F(QtTableTest, HeadersShowTheCaptionsAndAClickSortsByThatColumn) {
  EXPECT_EQ(widgets[0]->horizontalHeaderItem(2)->text(), "OV");
  EXPECT_EQ(Column(0, 1), (QStringList{"Amos", "bo", "Zed"}));
  QTest::mouseClick(widgets[0]->horizontalHeader()->viewport(), Qt::LeftButton, {},
                    HeaderCentre(0, 0));
  // Compared as numbers, the column orders 2 < 9 < 10; compared as text, it would order 10, 2, 9.
  EXPECT_EQ(Column(0, 0), (QStringList{"2", "9", "10"}));  // as numbers
  QTest::mouseClick(widgets[0]->horizontalHeader()->viewport(), Qt::LeftButton, {},
                    HeaderCentre(0, 0));
  // A second click on the same header reverses the order.
  EXPECT_EQ(Column(0, 0), (QStringList{"10", "9", "2"}));
  EXPECT_EQ(widgets[0]->horizontalHeader()->sortIndicatorSection(), 0);
  // In the descending order row 0 is "10 Amos 65", which was added with data 1.
  EXPECT_EQ(form->GetTable("tbl", 0).RowData(0), 1);  // the data went with the rows
}

TEST_F(QtTableTest, ClicksSelectRowsAndEnterActsAsADoubleClick) {
  auto& table = form->GetTable("tbl", 0);
  int clicks = 0, doubles = 0;
  table.OnClick = [&] { ++clicks; };
  table.OnDblClick = [&] { ++doubles; };
  QWidget* viewport = widgets[0]->viewport();
  QTest::mouseClick(viewport, Qt::LeftButton, {},
                    widgets[0]->visualItemRect(widgets[0]->item(0, 1)).center());
  QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier,
                    widgets[0]->visualItemRect(widgets[0]->item(2, 1)).center());
  // In name order row 0 is Amos (data 1) and row 2 is Zed (data 0), so the selected data follows
  // the row order.
  EXPECT_EQ(table.SelectedData(), (std::vector<int>{1, 0}));
  EXPECT_EQ(clicks, 2);
  widgets[0]->setFocus();
  // Return in the focused table counts as a double-click.
  QTest::keyClick(widgets[0], Qt::Key_Return);
  EXPECT_EQ(doubles, 1);
  QTest::mouseDClick(viewport, Qt::LeftButton, {},
                     widgets[0]->visualItemRect(widgets[0]->item(1, 1)).center());
  EXPECT_EQ(doubles, 2);
  // The double-click on row 1, which is bo (data 2), also made that row current.
  EXPECT_EQ(table.RowData(table.CurrentRow()), 2);
}

TEST_F(QtTableTest, ADropNamesTheSourceTableAndItsRows) {
  auto& target = form->GetTable("tbl", 1);
  ui::Table* source = nullptr;
  std::vector<int> rows;
  target.OnDrop = [&](ui::Table& s, const std::vector<int>& r, int) { source = &s, rows = r; };
  // The mime data names the source table and its rows 0 and 2. The drag-enter event must be
  // accepted before Qt would allow the drop.
  std::unique_ptr<QMimeData> mime(ui::qt::RowsMimeData(widgets[0], {0, 2}));
  const QPoint at = widgets[1]->viewport()->rect().center();
  QDragEnterEvent enter(at, Qt::MoveAction, mime.get(), Qt::LeftButton, {});
  QApplication::sendEvent(widgets[1]->viewport(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(at), Qt::MoveAction, mime.get(), Qt::LeftButton, {});
  QApplication::sendEvent(widgets[1]->viewport(), &drop);
  EXPECT_EQ(source, &form->GetTable("tbl", 0));
  EXPECT_EQ(rows, (std::vector<int>{0, 2}));
  // Nothing was taken from the source by the drop itself.
  EXPECT_EQ(widgets[0]->rowCount(), 3);
}

TEST_F(QtTableTest, RowsFromAnotherWindowAreRefused) {
  ui::qt::QtForm other(nullptr, QSize(200, 200), ui::qt::Backdrop::Ice);
  // The stranger table lives on a different top-level form, and its rows must never reach this
  // window's drop handler.
  ui::qt::TableWidget* stranger = other.AddTable("tbl", 0, QRect(0, 0, 100, 100), "Other");
  bool dropped = false;
  form->GetTable("tbl", 1).OnDrop = [&](ui::Table&, const std::vector<int>&, int) {
    dropped = true;
  };
  std::unique_ptr<QMimeData> mime(ui::qt::RowsMimeData(stranger, {0}));
  QDropEvent drop(QPointF(5, 5), Qt::MoveAction, mime.get(), Qt::LeftButton, {});
  QApplication::sendEvent(widgets[1]->viewport(), &drop);
  EXPECT_FALSE(dropped);
}

}  // namespace

namespace {

TEST(QtTableWidths, TheStretchingColumnGivesUpRoomFirst) {
  ui::qt::QtForm form(nullptr, QSize(400, 300), ui::qt::Backdrop::Ice);
  ui::qt::TableWidget* widget = form.AddTable("tbl", -1, QRect(0, 0, 380, 280), "Players");
  // Column 1 is the one given as the stretching column, so it takes up or gives up the difference
  // when the width changes.
  widget->SetColumnWidths({40, 200, 40}, 1);
  form.GetTable("tbl").SetColumns({"#", "Name", "OV"});
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  widget->resize(260, 200);
  QApplication::processEvents();
  EXPECT_EQ(widget->columnWidth(0), 40);
  EXPECT_EQ(widget->columnWidth(2), 40);
  EXPECT_LT(widget->columnWidth(1), 200);
  // When the header length matches the viewport width there is no horizontal scrolling and no
  // empty strip.
  EXPECT_EQ(widget->horizontalHeader()->length(), widget->viewport()->width());
  // Narrower still, the name keeps room to be read and the table scrolls.
  widget->resize(150, 200);
  QApplication::processEvents();
  // With no floors set, the name column stops at 130 and the header runs past the viewport, so the
  // table scrolls.
  EXPECT_EQ(widget->columnWidth(1), 130);
  widget->resize(500, 200);
  QApplication::processEvents();
  EXPECT_EQ(widget->horizontalHeader()->length(), widget->viewport()->width());
}

}  // namespace

namespace {

// In a narrow table the name shortens to its floor first; then the other
// columns give up what they have beyond their narrowest widths, in proportion,
// and only below that does the table scroll across.
TEST(QtTableWidths, NamesShortenFirstThenTheOthersGiveWayToTheirNarrowest) {
  ui::qt::QtForm form(nullptr, QSize(400, 300), ui::qt::Backdrop::Ice);
  ui::qt::TableWidget* widget = form.AddTable("tbl", -1, QRect(0, 0, 380, 280), "Players");
  widget->SetColumnWidths({40, 200, 40}, 1);
  // The expectations below put the name column's floor at 60 and the floors of the others at 32
  // and 30.
  widget->SetNarrowestColumns({32, 0, 30}, 60);
  form.GetTable("tbl").SetColumns({"#", "Name", "OV"});
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // The frame width is measured once, so that widthsAt can set the viewport width exactly.
  const int frame = widget->width() - widget->viewport()->width();
  const auto widthsAt = [&](int viewport) {
    widget->resize(viewport + frame, 200);
    QApplication::processEvents();
    return std::vector<int>{widget->columnWidth(0), widget->columnWidth(1), widget->columnWidth(2)};
  };
  // Room for all: the others keep their widths.
  EXPECT_EQ(widthsAt(180), (std::vector<int>{40, 100, 40}));
  // The name at its floor, the others 15 narrower between them (8 and 10 to give).
  const std::vector<int> squeezed = widthsAt(125);
  EXPECT_EQ(squeezed[1], 60);
  EXPECT_EQ(squeezed[0] + squeezed[1] + squeezed[2], 125);
  EXPECT_TRUE(squeezed[0] >= 32 && squeezed[0] < 40) << squeezed[0];
  EXPECT_TRUE(squeezed[2] >= 30 && squeezed[2] < 40) << squeezed[2];
  // Narrower still: every column at its narrowest, and the table scrolls.
  EXPECT_EQ(widthsAt(80), (std::vector<int>{32, 60, 30}));
  EXPECT_EQ(widget->horizontalHeader()->length(), 122);
}

}  // namespace
