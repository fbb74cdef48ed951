#pragma once

#include "platform/display/node.hpp"

// A servant's, wife's or skin's full body, still or skeletal. Tint and grey can stand together.
class Portrait : public Handle<Portrait> {
 public:
  Portrait setFillColor(Color color) const { return setTint(color).as<Portrait>(); }
  Portrait setGray() const { return setGrey(1).as<Portrait>(); }
};

// The box that clips a skeletal figure; a still is shown whole.
struct PortraitOptions {
  double containerW = 600, containerH = 520;       // of a servant
  double containerFeW = 900, containerFeH = 1000;  // of a wife
};
