#pragma once
// What's New's widgets.

#include <memory>

#include "ui/qt/qt_form.h"

namespace ui::qt {

std::unique_ptr<QtForm> BuildWhatsNewForm(QWidget* parent);

}  // namespace ui::qt
