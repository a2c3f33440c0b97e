/*
 * Builds the What's New dialog at a fixed 560×470 size, placing each control by an absolute
 * rectangle: the title and a wrapping games line at the top, the changes list over the news list,
 * and Close at the bottom right. Each control is registered under a whats_new_controls id for the
 * window class to fill. Activation in the changes list is passed on as a double-click, so one
 * handler opens the card.
 */
#include "ui/qt/whats_new_form.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "history/whats_new_controls.h"
#include "ui/qt/qt_style.h"

namespace ui::qt {

namespace ctl = history::whats_new_controls;

std::unique_ptr<QtForm> BuildWhatsNewForm(QWidget* parent) {
  auto form = std::make_unique<QtForm>(parent, QSize(560, 470), Backdrop::Night);
  form->setObjectName("WhatsNew");
  QLabel* title = form->AddLabel(ctl::kTitle, -1, QRect(16, 12, 528, 28));
  SetFont(title, 13, true);
  PaintCaption(title);
  QLabel* games = form->AddLabel(ctl::kGames, -1, QRect(16, 42, 528, 22));
  SetFont(games, 9, true);
  PaintCaption(games);
  games->setWordWrap(true);

  // The changes, most pressing first; Enter or a double-click opens the card.
  QListWidget* changes = form->AddList(ctl::kChanges, -1, QRect(16, 72, 528, 236),
                                       "Changes of the team's players; Enter opens the card");
  QListWidget* news = form->AddList(ctl::kNews, -1, QRect(16, 318, 528, 96),
                                    "Transactions and your roster keeps since then");
  for (QListWidget* list : {changes, news}) {
    QFont font = list->font();
    font.setPointSizeF(Points(10));
    list->setFont(font);
  }
  QObject::connect(changes, &QListWidget::itemActivated, changes,
                   [changes](QListWidgetItem* item) { emit changes->itemDoubleClicked(item); });
  QPushButton* close = form->AddButton(ctl::kClose, -1, QRect(434, 426, 110, 30), "&Close", {});
  close->setDefault(true);
  // The focus starts on the changes list, so Enter opens the first card without a click.
  changes->setFocus();
  return form;
}

}  // namespace ui::qt
