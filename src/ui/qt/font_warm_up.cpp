#include "ui/qt/font_warm_up.h"

#ifdef RINKDESK_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace ui::qt {

FontWarmUp::FontWarmUp() {
#ifdef RINKDESK_HAVE_FONTCONFIG
  // FcInit keeps the configuration it reads as the current one; a failure
  // leaves Qt to try again, as it would have without this.
  thread_ = std::thread([] { FcInit(); });
#endif
}

FontWarmUp::~FontWarmUp() { Wait(); }

void FontWarmUp::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace ui::qt
