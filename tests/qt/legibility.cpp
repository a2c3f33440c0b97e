/*
 * Collects a window's own controls and reports the two legibility faults the window tests check:
 * captions that do not fit their control, and controls that overlap or stick out of what they sit
 * on. Controls gathers labels, buttons, item views and line edits of the window itself, and
 * CutCaptions and Overlaps both start from that list. Frame and InWindow measure each control
 * against the window, or against the content widget of a scrolling area, so a window larger than
 * the screen is judged by its whole content rather than by the part in view. Shown drops mnemonic
 * ampersands so widths are measured on the text as drawn.
 */
#include "legibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

namespace test {

namespace {

// What a control is placed on: the window, or the content of a scrolling area
// in it (a window larger than the screen), which a GM scrolls to see whole.
const QWidget& Frame(const QWidget& window, const QWidget& widget) {
  // Starts at the parent, so a content widget passed in is never its own frame; the first ancestor
  // below the window that is a scrolling area's content widget wins.
  for (const QWidget* up = widget.parentWidget(); up != nullptr && up != &window;
       up = up->parentWidget()) {
    const QWidget* viewport = up->parentWidget();
    auto* area =
        viewport != nullptr ? qobject_cast<const QScrollArea*>(viewport->parentWidget()) : nullptr;
    // A content widget's parent is the area's viewport, whose parent is the area; checking
    // area->widget() keeps the viewport and the bars' containers from matching.
    if (area != nullptr && area->widget() == up) return *up;
  }
  return window;
}

QRect InWindow(const QWidget& window, const QWidget& widget) {
  // Mapped into the frame's coordinates, so a scrolled control keeps the place it has on the
  // content, whatever the scroll bars show.
  return QRect(widget.mapTo(&Frame(window, widget), QPoint(0, 0)), widget.size());
}

}  // namespace

std::vector<QWidget*> Controls(const QWidget& window) {
  std::vector<QWidget*> controls;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    // A dialog parented to this window is its own window, and its controls are checked with it.
    if (widget->window() != &window) continue;  // a child window
    // The parts of a table or list (its headers, its corner button) belong to it.
    bool part = false;
    // Any item view among the ancestors up to the window marks the widget as one of its parts.
    for (QWidget* up = widget->parentWidget(); up != nullptr && up != &window;
         up = up->parentWidget())
      part = part || qobject_cast<QAbstractItemView*>(up) != nullptr;
    if (part) continue;
    const bool control = qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
                         qobject_cast<QAbstractItemView*>(widget) ||
                         qobject_cast<QLineEdit*>(widget);
    if (control && !widget->objectName().startsWith("qt_")) controls.push_back(widget);
  }
  return controls;
}

QString Shown(const QString& caption) {
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // "E&xit" gives "Exit" and "A&&B" gives "A&B"; a lone '&' at the end is kept.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;  // "&&" shows one '&'
    shown += caption[i];
  }
  return shown;
}

QStringList CutCaptions(const QWidget& window) {
  QStringList cut;
  for (QWidget* widget : Controls(window)) {
    // A hidden control shows nothing to cut; a laid-out window gives it no room.
    if (window.layout() != nullptr && !widget->isVisibleTo(&window)) continue;
    const QFontMetrics metrics = widget->fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      if (label->text().isEmpty()) continue;
      // A positive indent takes room from the left; QLabel's default negative indent counts as
      // none.
      const QRect room = label->contentsRect().adjusted(std::max(label->indent(), 0), 0, 0, 0);
      if (label->wordWrap()) {
        const QRect needed =
            metrics.boundingRect(room, Qt::TextWordWrap | label->alignment(), label->text());
        // The wrapped text's bounding box must fit the room both ways.
        if (needed.height() > room.height() || needed.width() > room.width())
          cut << label->objectName();
      } else if (metrics.horizontalAdvance(label->text()) > room.width() ||
                 metrics.height() > room.height()) {
        cut << label->objectName();
      }
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      const QString text = Shown(button->text());
      if (text.isEmpty()) continue;
      // The text needs 8 pixels of width and 4 of height to spare: a 75-pixel-wide button holds at
      // most 67 pixels of caption.
      if (metrics.horizontalAdvance(text) > button->width() - 8 ||
          metrics.height() > button->height() - 4)
        cut << button->objectName();
    }
  }
  return cut;
}

QStringList Overlaps(const QWidget& window) {
  QStringList found;
  std::vector<QWidget*> shown;
  for (QWidget* widget : Controls(window))
    if (widget->isVisibleTo(&window)) shown.push_back(widget);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const QRect box = InWindow(window, *shown[i]);
    // A control reaching past its frame's rectangle is reported as outside.
    if (!Frame(window, *shown[i]).rect().contains(box))
      found << shown[i]->objectName() + " outside";
    // Each pair is compared once; QRect::intersects ignores controls that only touch at an edge.
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      if (box.intersects(InWindow(window, *shown[j])))
        found << shown[i]->objectName() + "/" + shown[j]->objectName();
    }
  }
  return found;
}

}  // namespace test
