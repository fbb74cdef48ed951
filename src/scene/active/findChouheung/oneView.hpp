#pragma once

#include <memory>

#include "cUI/prefab.hpp"
#include "model/award.hpp"
#include "platform/skeleton/skeleton.hpp"
#include "scene/active/findChouheung/config.hpp"

namespace findChouheung {

// One reveal popup: its curtain, its awards and its closing tap.
struct OneView {
  Prefab root;
  Skeleton curtain;
  bool isFinished = false;
  Callback finish;  // ends the animation at once; none while the target's show runs
};

// What the popup's lines name: the beauty drawn, and who found her where another did.
struct OneLines {
  std::string beauty;
  std::string finder;
};

std::shared_ptr<OneView> openOneView(Node parent, const OneLines& lines, Callback onClose);
// The award icons, in a list that scrolls once they pass ten.
// `height` names the layout's number for the list's window.
void listAwards(Prefab root, const Awards& awards, std::string_view height);
void showAwards(Prefab root);
// The picture and, over it, its black copy, which is given.
Node silhouetted(Node holder, const std::string& picture);
// The picture of one of the target's looks.
std::string look(TargetLook which);

void runTargetShow(std::shared_ptr<OneView> view, TargetLook choice);

}  // namespace findChouheung
