#pragma once

#include "art/brush.hpp"
#include "art/entry.hpp"
#include "util/registry.hpp"

namespace art {

// A way to paint a picture from (0, 0) to the entry's size.
struct Style {
  void (*paint)(Brush&, const Entry&);
  // How much of the picture an `emoji` and a `label` take; 0 when the style places them itself.
  double emojiShare = 0.68;
  double labelShare = 0.55;
};

// A way to make files that are not one plain picture.
struct Product {
  void (*make)(const Entry&, const std::string& path);
};

// The style, then what any picture may have: `emoji`, `label`, `flip`, `alpha`, `shade`.
void paint(Brush& brush, const Entry& entry);
void make(const Entry& entry, const std::string& folder);

Bounds areaOf(const Entry& entry, double inset = 0);
Point pointOf(const Entry& entry, double across, double down);
double shortSide(const Entry& entry);

}  // namespace art
