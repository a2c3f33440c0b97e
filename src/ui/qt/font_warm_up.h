#pragma once
// Reads the system's font configuration on a thread of its own while the
// application connects to the display.

#include <thread>

namespace ui::qt {

// Reading the font configuration is the largest single cost of the first
// window that shows text, and it needs nothing from Qt; Qt reads it at the
// first text it lays out, and then finds it read. Where the program is built
// without fontconfig this does nothing.
class FontWarmUp {
 public:
  FontWarmUp();
  ~FontWarmUp();
  FontWarmUp(const FontWarmUp&) = delete;
  FontWarmUp& operator=(const FontWarmUp&) = delete;

  // Returns once the configuration is read; call before the first widget.
  void Wait();

 private:
  std::thread thread_;
};

}  // namespace ui::qt
