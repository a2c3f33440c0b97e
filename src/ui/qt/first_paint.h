#pragma once
// Timing start-up from outside: with RINKDESK_EXIT_AFTER_FIRST_PAINT set in the
// environment, the process ends at once after `window` has been painted and
// handed to the window system for the first time. The start-up benchmark uses
// it for this program and for a bare window alike. Depends on Qt alone, so the
// bare window program can build it too.

class QWidget;

namespace ui::qt {

inline constexpr const char* kExitAfterFirstPaint = "RINKDESK_EXIT_AFTER_FIRST_PAINT";

// Does nothing unless the variable is set.
void ExitAfterFirstPaintIfAsked(QWidget* window);

}  // namespace ui::qt
