/*
 * Checks the Qt form layer through its public controls and through the Qt widgets behind them.
 * QtFormTest builds one form with one control of each kind and attaches handlers that append a
 * short string to `events`. Each test drives a control from code or through QTest's simulated
 * mouse and keyboard, then compares the widget state and the exact event log. Code-driven changes
 * are expected to log nothing, and user input is expected to log each event once. The QtBackdrop
 * tests compare the cached backdrop painting with a fresh one, check the style's own chevron
 * icons, and check the shared application icon.
 */
#include "ui/qt/qt_form.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "support/fake_ui.h"
#include "ui/qt/qt_controls.h"
#include "ui/qt/qt_style.h"

namespace {

using ui::qt::QtForm;

// A form with one control of each kind, and counters on their events.
class QtFormTest : public ::testing::Test {
 protected:
  // Each Add* call returns the Qt widget, which is kept for direct inspection. The matching Get*
  // call returns the toolkit control whose handlers are set. Both are looked up by the same name
  // and index, so the pairs describe one control.
  void SetUp() override {
    form = std::make_unique<QtForm>(nullptr, QSize(400, 300), ui::qt::Backdrop::Ice);
    form->setObjectName("Sample");
    list = form->AddList("lstPlayers", 2, QRect(10, 10, 180, 200), "Game roster");
    label = form->AddLabel("lblName", 5, QRect(200, 10, 180, 24), "Jean Tremblay");
    text = form->AddText("txtRating", 0, QRect(200, 40, 80, 24), "Skating rating");
    button = form->AddButton("cmdMovePlayer", 1, QRect(200, 70, 40, 30), "<<", "Move to scratches");
    check = form->AddCheck("chkPos", 3, QRect(200, 110, 120, 24), "&Defence", {});
    option = form->AddOption("optView", 0, QRect(200, 140, 120, 24), "Even", {});
    option2 = form->AddOption("optView", 1, QRect(200, 170, 120, 24), "Power play", {}, true);
    auto& l = form->GetList("lstPlayers", 2);
    l.OnClick = [this] {
      // The click handler reads ListIndex when the event fires, so the logged string shows which
      // row was current at that moment: SetListIndex(3) logs "click 3".
      events.push_back("click " + std::to_string(form->GetList("lstPlayers", 2).ListIndex()));
    };
    l.OnDblClick = [this] { events.push_back("dblclick"); };
    form->GetButton("cmdMovePlayer", 1).OnClick = [this] { events.push_back("button"); };
    form->GetCheck("chkPos", 3).OnClick = [this] { events.push_back("check"); };
    form->GetOption("optView", 0).OnClick = [this] { events.push_back("option"); };
    form->GetText("txtRating", 0).OnKeyPress = [this](int key) {
      events.push_back("key " + std::to_string(key));
    };
    form->GetText("txtRating", 0).OnLostFocus = [this] { events.push_back("lost focus"); };
    form->GetLabel("lblName", 5).OnClick = [this] { events.push_back("label click"); };
    form->GetLabel("lblName", 5).OnDblClick = [this] { events.push_back("label dblclick"); };
    form->OnUnload = [this] { events.push_back("unload"); };
  }

  // Item data starts at 10 and counts up, so in an unsorted list row i carries 10 + i; the fourth
  // name gets 13.
  void Fill(std::initializer_list<const char*> names) {
    auto& l = form->GetList("lstPlayers", 2);
    int data = 10;
    for (const char* name : names) l.AddItem(name, data++);
  }
  // Returns the row's centre in viewport coordinates, because the simulated clicks are sent to
  // list->viewport() and not to the list itself.
  QPoint RowCentre(int row) { return list->visualItemRect(list->item(row)).center(); }

  std::unique_ptr<QtForm> form;
  QListWidget* list = nullptr;
  QLabel* label = nullptr;
  QLineEdit* text = nullptr;
  QPushButton* button = nullptr;
  QAbstractButton* check = nullptr;
  QAbstractButton* option = nullptr;
  QAbstractButton* option2 = nullptr;
  std::vector<std::string> events;
};

// The object name is the control name with its index in parentheses, the same form that
// test::Named builds.
TEST_F(QtFormTest, WidgetsCarryTheirControlNamesAndAccessibleNames) {
  EXPECT_EQ(form->findChild<QListWidget*>("lstPlayers(2)"), list);
  EXPECT_EQ(form->findChild<QLabel*>("lblName(5)"), label);
  EXPECT_EQ(form->findChild<QPushButton*>("cmdMovePlayer(1)"), button);
  EXPECT_EQ(list->accessibleName(), "Game roster");
  EXPECT_EQ(text->accessibleName(), "Skating rating");
  EXPECT_EQ(button->accessibleName(), "Move to scratches");
  EXPECT_EQ(label->accessibleName(), "Jean Tremblay");
  // The label's accessible name drops the trailing blanks, while Caption keeps the padded text
  // exactly as it was set.
  form->GetLabel("lblName", 5).SetCaption("Marc Roy   ");
  EXPECT_EQ(label->accessibleName(), "Marc Roy");
  EXPECT_EQ(form->GetLabel("lblName", 5).Caption(), "Marc Roy   ");
}

TEST_F(QtFormTest, FixedSizeWithoutMinimiseOrMaximise) {
  EXPECT_EQ(form->minimumSize(), QSize(400, 300));
  EXPECT_EQ(form->maximumSize(), QSize(400, 300));
  EXPECT_FALSE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(QtFormTest, LabelStateGoesToTheWidget) {
  auto& l = form->GetLabel("lblName", 5);
  l.SetColor(ui::kRed);
  l.SetBold(true);
  l.SetVisible(false);
  l.SetToolTip("Player name");
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(l.Color(), ui::kRed);
  EXPECT_TRUE(label->font().bold());
  EXPECT_TRUE(label->isHidden());
  EXPECT_FALSE(l.Visible());
  EXPECT_EQ(label->toolTip(), "Player name");
}

// The list allows several selected rows here, so SetListIndex has to clear rows 0 and 2 itself for
// only row 3 to stay selected.
TEST_F(QtFormTest, SetListIndexSelectsOnlyThatRowAndClicksOnce) {
  auto& l = form->GetList("lstPlayers", 2);
  l.Configure(false, true);
  Fill({"Aa", "Bb", "Cc", "Dd"});
  l.SetSelected(0, true);
  l.SetSelected(2, true);
  EXPECT_TRUE(events.empty());  // code changes raise nothing ...
  l.SetListIndex(3);
  EXPECT_EQ(events, (std::vector<std::string>{"click 3"}));  // ... except SetListIndex
  EXPECT_EQ(list->currentRow(), 3);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(l.Selected(i), i == 3) << i;
  EXPECT_EQ(l.ItemData(3), 13);
  // Clear empties the list and sets the index to -1 without a second click, so the log still holds
  // one entry.
  l.Clear();
  EXPECT_EQ(l.ListIndex(), -1);
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(QtFormTest, UserClicksRaiseClickAndDoubleClick) {
  auto& l = form->GetList("lstPlayers", 2);
  l.Configure(false, true);
  Fill({"Aa", "Bb", "Cc"});
  form->show();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCentre(1));
  // The Control modifier adds row 2 to the selection and keeps row 1 selected.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, RowCentre(2));
  EXPECT_TRUE(l.Selected(1));
  EXPECT_TRUE(l.Selected(2));  // extended selection
  events.clear();
  // A double-click is a click and then the double-click event.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCentre(0));
  // QTest's double-click is preceded by a plain click on the same row. The log may therefore hold
  // several clicks, but its first entry must be the click and exactly one "dblclick" must appear.
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, RowCentre(0));
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front(), "click 0");
  EXPECT_EQ(events.back(), "dblclick");
  EXPECT_EQ(std::count(events.begin(), events.end(), "dblclick"), 1);
  // Focus alone picks nothing.
  l.Clear();
  Fill({"Aa"});
  events.clear();
  // Focus leaves the text box for the list with a Tab reason, which in some views makes the first
  // row current. The list must stay at -1, and the only event allowed is the text box's own lost
  // focus, which may not arrive when the window is not active.
  text->setFocus();
  list->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(l.ListIndex(), -1);
  EXPECT_TRUE(events.empty() || events == std::vector<std::string>{"lost focus"});
}

TEST_F(QtFormTest, SortedListAgreesWithTheFakeList) {
  // The names differ only in case, trailing blanks or emptiness, so any difference in how ties are
  // ordered shows up. Comparing the data as well proves that each entry's data moved with its
  // text.
  const std::vector<std::string> names = {"smith", "Adams", "ADAMS",  "brown", "Zed",
                                          "adams", "",      "Brown ", "brOWN"};
  auto& real = form->GetList("lstPlayers", 2);
  real.Configure(true, false);
  test::FakeList fake;
  fake.Configure(true, false);
  for (std::size_t i = 0; i < names.size(); ++i) {
    real.AddItem(names[i], static_cast<int>(i));
    fake.AddItem(names[i], static_cast<int>(i));
  }
  std::vector<std::string> realTexts;
  std::vector<int> realData;
  for (int i = 0; i < real.Count(); ++i) {
    realTexts.push_back(real.ItemText(i));
    realData.push_back(real.ItemData(i));
  }
  EXPECT_EQ(realTexts, fake.Texts());
  EXPECT_EQ(realData, fake.Datas());
}

TEST_F(QtFormTest, EntriesKeepTheirTextExactly) {
  auto& l = form->GetList("lstPlayers", 2);
  // The explicit length of 13 keeps both embedded NUL bytes, which the plain C-string constructor
  // would cut off.
  const std::string stored("Roy\0\0 Marc   ", 13);
  l.AddItem(stored, 1);
  EXPECT_EQ(l.ItemText(0), stored);
  // The widget shows each NUL as a blank, but ItemText still returns the stored bytes.
  EXPECT_EQ(list->item(0)->text(), QString("Roy   Marc   "));
  l.SetItemText(0, "Changed");
  EXPECT_EQ(l.ItemText(0), "Changed");
}

TEST_F(QtFormTest, TogglesRaiseEventsOnlyForTheUser) {
  auto& c = form->GetCheck("chkPos", 3);
  auto& o = form->GetOption("optView", 0);
  auto& picture = form->GetOption("optView", 1);
  // Setting values from code changes the buttons but must leave the log empty.
  c.SetValue(true);
  o.SetValue(true);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(check->isChecked());
  o.SetValue(false);  // an option button can be switched off from code
  EXPECT_FALSE(o.Value());
  // A user click toggles the check from on back to off, which is why c.Value() is false
  // afterwards.
  check->click();
  option->click();
  EXPECT_EQ(events, (std::vector<std::string>{"check", "option"}));
  EXPECT_FALSE(c.Value());
  EXPECT_TRUE(o.Value());
  // Switching on the other option of the same group from code clears the first one.
  picture.SetValue(true);
  EXPECT_TRUE(option2->isCheckable());
  EXPECT_TRUE(picture.Value());
  EXPECT_FALSE(o.Value());  // options are exclusive
}

// The window classes give plain captions; the Alt key the form chose stays where
// the new caption has its letter.
TEST_F(QtFormTest, NewCaptionsKeepTheFormsAltKey) {
  auto& toggle = form->GetCheck("chkPos", 3);
  // The form gave the caption "&Defence". A new caption containing a D gets the ampersand back
  // before that letter, "Wing" has no D and stays plain, and a caption that already has an
  // ampersand comes through unchanged.
  toggle.SetCaption("Defence");
  EXPECT_EQ(check->text(), "&Defence");
  toggle.SetCaption("Wing");
  EXPECT_EQ(check->text(), "Wing");
  toggle.SetCaption("R&D");
  EXPECT_EQ(check->text(), "R&D");
  auto& move = form->GetButton("cmdMovePlayer", 1);
  // Captions without an ampersand, such as the arrow captions, are returned literally.
  EXPECT_EQ(move.Caption(), "<<");
  move.SetCaption(">>");
  EXPECT_EQ(button->text(), ">>");
  EXPECT_EQ(move.Caption(), ">>");
}

TEST_F(QtFormTest, TextBoxReportsEnterAndLosingTheFocus) {
  form->show();
  // Key events reach the line edit only in the active window, which the offscreen platform does
  // not pick on its own.
  QApplication::setActiveWindow(form.get());
  text->setFocus();
  QTest::keyClicks(text, "42");
  QTest::keyClick(text, Qt::Key_Return);
  EXPECT_EQ(form->GetText("txtRating", 0).Text(), "42");
  // The key handler receives character codes: 52 and 50 for the typed '4' and '2', and 13 for
  // Return.
  EXPECT_EQ(events, (std::vector<std::string>{"key 52", "key 50", "key 13"}));
  events.clear();
  // A locked text box becomes read-only but still reports losing the focus.
  form->GetText("txtRating", 0).SetLocked(true);
  EXPECT_TRUE(text->isReadOnly());
  button->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(events, (std::vector<std::string>{"lost focus"}));
}

TEST_F(QtFormTest, LabelClicks) {
  form->show();
  QTest::mouseClick(label, Qt::LeftButton);
  EXPECT_EQ(events, (std::vector<std::string>{"label click"}));
  events.clear();
  QTest::mouseDClick(label, Qt::LeftButton);
  // A double-click also produces clicks, so only the double-click events are counted.
  EXPECT_EQ(std::count(events.begin(), events.end(), "label dblclick"), 1);
}

TEST_F(QtFormTest, EveryWayOfClosingUnloadsOnce) {
  const struct {
    const char* label;
    std::function<void(QtForm&)> close;
  } cases[] = {
      {"Close()", [](QtForm& f) { f.Close(); }},
      {"Escape", [](QtForm& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
      {"close box", [](QtForm& f) { f.close(); }},
  };
  // The same form is shown again for each case. Each way of closing must raise the unload event
  // exactly once and leave the form able to be shown again.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    events.clear();
    form->show();
    ASSERT_TRUE(form->isVisible());
    c.close(*form);
    EXPECT_EQ(events, (std::vector<std::string>{"unload"}));
    EXPECT_FALSE(form->isVisible());
  }
}

TEST_F(QtFormTest, OpensCentredOnItsParent) {
  QWidget parent;
  parent.setGeometry(100, 100, 800, 600);
  parent.show();
  // A 200 by 100 child of an 800 by 600 parent at (100, 100) should centre near (500, 400). The
  // tolerances allow for the frame around the parent, which is taller at the top because of the
  // title bar.
  QtForm child(&parent, QSize(200, 100), ui::qt::Backdrop::Night);
  child.show();
  const QPoint centre = child.geometry().center();
  EXPECT_NEAR(centre.x(), parent.frameGeometry().center().x(), 20);
  EXPECT_NEAR(centre.y(), parent.frameGeometry().center().y(), 40);
  child.Close();
}

}  // namespace

// The backdrop drawn from its cached picture, whole or in parts, shows exactly
// what painting it from scratch shows, for every kind, also on a second window
// of the same kind and size (which reuses the picture).
TEST(QtBackdrop, CachedPictureShowsWhatPaintingFromScratchShows) {
  const QSize size(300, 200);
  // A fresh RGB32 image painted directly is the reference for each backdrop kind. The grabs are
  // converted to the same format so that the images compare pixel for pixel.
  for (auto backdrop : {ui::qt::Backdrop::Rink, ui::qt::Backdrop::Ice, ui::qt::Backdrop::Night}) {
    QImage scratch(size, QImage::Format_RGB32);
    {
      QPainter painter(&scratch);
      ui::qt::PaintBackdrop(painter, QRect(QPoint(0, 0), size), backdrop);
    }
    // Window 0 is shown and so exercises the background preparation. Window 1, of the same kind
    // and size, is never shown and should reuse the picture already prepared.
    for (int window = 0; window < 2; ++window) {
      QtForm form(nullptr, size, backdrop);
      // The first window is shown, so its picture is painted in the
      // background before its first paint asks for it.
      if (window == 0) form.show();
      EXPECT_EQ(form.grab().toImage().convertToFormat(QImage::Format_RGB32), scratch)
          << "backdrop " << static_cast<int>(backdrop) << ", window " << window;
      // A part repainted alone matches the same part of the whole.
      const QRect part(37, 51, 90, 60);
      // The part's offsets are deliberately uneven, so any misalignment between the cached picture
      // and the repainted region would change pixels.
      EXPECT_EQ(form.grab(part).toImage().convertToFormat(QImage::Format_RGB32),
                scratch.copy(part));
    }
  }
}

// A picture prepared for one size is not shown at another: a widget resized
// between the preparing and its paint shows the backdrop of its new size.
TEST(QtBackdrop, AWidgetResizedAfterThePreparingShowsItsNewSize) {
  QtForm form(nullptr, QSize(240, 130), ui::qt::Backdrop::Night);
  // The picture is prepared at 240 by 130 and the form is then resized to 260 by 150, so a
  // painting that reused the stale picture would differ from the reference.
  ui::qt::PrepareBackdrop(&form, ui::qt::Backdrop::Night);
  const QSize size(260, 150);
  form.setFixedSize(size);
  QImage scratch(size, QImage::Format_RGB32);
  {
    QPainter painter(&scratch);
    ui::qt::PaintBackdrop(painter, QRect(QPoint(0, 0), size), ui::qt::Backdrop::Night);
  }
  EXPECT_EQ(form.grab().toImage().convertToFormat(QImage::Format_RGB32), scratch);
}

// The program's style paints the menu bar's overflow chevrons itself (so no
// image file is read for them) and leaves every other icon to Fusion.
TEST(QtBackdrop, StylePaintsTheOverflowChevronsAndKeepsFusionsIcons) {
  std::unique_ptr<QStyle> style(ui::qt::CreateStyle());
  for (auto which :
       {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
    const QImage chevrons = style->standardIcon(which).pixmap(16, 16).toImage();
    ASSERT_EQ(chevrons.size(), QSize(16, 16));
    // Counts the pixels that are more than half opaque in the 16 by 16 icon; more than 10 of them
    // means something was drawn.
    int inked = 0;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) inked += qAlpha(chevrons.pixel(x, y)) > 128 ? 1 : 0;
    }
    EXPECT_GT(inked, 10) << which;
  }
  std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  // The warning icon must match Fusion's pixel for pixel, showing that the style's own painting is
  // limited to the chevrons.
  EXPECT_EQ(style->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32).toImage(),
            fusion->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32).toImage());
}

// The application icon is built once and offers the sizes window systems use.
TEST(QtBackdrop, AppIconIsBuiltOnceInTheWindowSystemSizes) {
  const QIcon icon = ui::qt::AppIcon();
  // The same cacheKey on a second call means both QIcons share one icon data object instead of
  // building a new one.
  EXPECT_EQ(icon.cacheKey(), ui::qt::AppIcon().cacheKey());
  QList<QSize> sizes;
  for (int s : {16, 24, 32, 48, 64}) sizes.push_back(QSize(s, s));
  EXPECT_EQ(icon.availableSizes(), sizes);
}
