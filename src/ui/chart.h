#pragma once
// A line chart of figures over dates: one line per series, the dates along the
// bottom, the figures up the side (a player's ratings over his season).

#include <cstdint>
#include <string>
#include <vector>

#include "ui/ui.h"

namespace ui {

struct ChartPoint {
  std::int64_t Time = 0;  // seconds since 1970, UTC
  double Value = 0;
  bool operator==(const ChartPoint&) const = default;
};

class Chart : public Control {
 public:
  // Takes every series away.
  virtual void Clear() = 0;
  // A line named `name` (its caption in the legend) through `points`, oldest first.
  virtual void AddSeries(const std::string& name, const std::vector<ChartPoint>& points) = 0;
  // The figures' axis, from `low` to `high`.
  virtual void SetValueRange(double low, double high) = 0;
};

}  // namespace ui
