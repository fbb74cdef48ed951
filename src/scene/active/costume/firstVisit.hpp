#pragma once

#include <string>
#include <vector>

#include "platform/display/node.hpp"

namespace costume {

// The story that opens an event's first visit, and the guide who speaks after it.
struct FirstVisit {
  std::vector<std::string> lines;
  bool isFitted = false;  // the backing grows with the lines
  Fn<Node()> speaker;
  std::string speakerAt;      // a point that the visit layout names
  bool standsOnFeet = false;  // placed by its bottom centre
  std::string label, text;
  Callback onGuide;  // as the guide opens
};

// The intro in `view`; closing it opens the guide in `guideParent`.
void playIntro(Node view, Node guideParent, const FirstVisit& visit);
void openGuide(Node parent, const FirstVisit& visit);

}  // namespace costume
