#include "ui/table.h"

#include <gtest/gtest.h>

#include "support/fake_table.h"

namespace {

TEST(CompareCells, NumbersAsNumbersTextWithoutCase) {
  struct Case {
    const char *a, *b;
    int sign;
  } cases[] = {
      {"9", "10", -1},    {" 9", "10 ", -1}, {"-3", "2", -1},  {"12", "12", 0},
      {"abc", "ABD", -1}, {"Bob", "bob", 0}, {"10", "9a", -1},  // text once one is not a number
      {"", "1", -1},      {"S3", "S10", 1},  {"zed", "", 1},
  };
  for (const auto& c : cases) {
    const int got = ui::CompareCells(c.a, c.b);
    EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.a << " vs " << c.b;
  }
}

// Rows of (number, name, position key); names repeat to show that equal rows keep their order.
class TableOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    table.SetColumns({"#", "Name", "Pos"});
    table.SortBy(1, true);
    table.AddRow({"12", "Zed", "LW"}, 0, {"", "", "1"});
    table.AddRow({"3", "amos", " D"}, 1, {"", "", "3"});
    table.AddRow({"30", "Bo", " G"}, 2, {"", "", "4"});
    table.AddRow({"9", "Amos", " C"}, 3, {"", "", "0"});
  }
  test::FakeTable table;
};

TEST_F(TableOrder, RowsGoWhereTheSortPutsThemEqualOnesInArrivalOrder) {
  EXPECT_EQ(table.Datas(), (std::vector<int>{1, 3, 2, 0}));
}

TEST_F(TableOrder, HeaderClicksSortByNumberKeyAndReverse) {
  table.ClickHeader(0);
  EXPECT_EQ(table.ColumnTexts(0), (std::vector<std::string>{"3", "9", "12", "30"}));
  table.ClickHeader(0);
  EXPECT_EQ(table.ColumnTexts(0), (std::vector<std::string>{"30", "12", "9", "3"}));
  EXPECT_FALSE(table.SortAscending());
  table.ClickHeader(2);  // by the keys: C, LW, D, G rather than the shown texts
  EXPECT_EQ(table.ColumnTexts(2), (std::vector<std::string>{" C", "LW", " D", " G"}));
  EXPECT_TRUE(table.SortAscending());
  // A row added now goes by the position order too.
  table.AddRow({"4", "New", "RW"}, 4, {"", "", "2"});
  EXPECT_EQ(table.ColumnTexts(2), (std::vector<std::string>{" C", "LW", "RW", " D", " G"}));
}

TEST_F(TableOrder, CurrentRowFollowsItsRowThroughASort) {
  table.Click(table.Find("Bo"));
  table.ClickHeader(0);
  EXPECT_EQ(table.RowData(table.CurrentRow()), 2);
  EXPECT_EQ(table.SelectedData(), std::vector<int>{2});
}

TEST_F(TableOrder, DropsReportTheSourceAndItsSelectedRows) {
  test::FakeTable target;
  table.Configure(true, true);
  target.Configure(true, true);
  ui::Table* source = nullptr;
  std::vector<int> rows;
  int at = 7;
  target.OnDrop = [&](ui::Table& s, const std::vector<int>& r, int a) {
    source = &s, rows = r, at = a;
  };
  table.Click(0);
  table.CtrlClick(2);
  table.DragTo(target, 2);
  EXPECT_EQ(source, &table);
  EXPECT_EQ(rows, (std::vector<int>{0, 2}));
  EXPECT_EQ(at, -1);
  // Dragging a row outside the selection drags it alone.
  table.DragTo(target, 3, 0);
  EXPECT_EQ(rows, std::vector<int>{3});
  EXPECT_EQ(at, 0);
}

}  // namespace
