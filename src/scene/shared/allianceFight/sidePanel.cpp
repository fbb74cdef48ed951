/*
 * Builds one alliance's member list and keeps it in step with the battle. The constructor makes
 * the rows and records each member's ID at the same index; `scrollToUserID` looks the fighter up
 * there, slides the list, recolours the rows, updates the count and then calls the listener, on
 * which the playback relies to go on.
 */
#include "scene/shared/allianceFight/sidePanel.hpp"

#include <algorithm>

#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "util/text.hpp"

namespace allianceFight {
namespace {

const PrefabModule fabs{"shared.allianceFight.playbackFabs"};

// Positions count from 1, so 1 reads the first name and 4 the last. Any other number gives an
// empty text instead of reading past the table.
std::string panelPosition(int positionID) {
  static constexpr std::array<const char*, 4> names{"盟   主", "副盟主", "精   英", "成   员"};
  return positionID >= 1 && positionID <= 4 ? names[static_cast<size_t>(positionID - 1)] : "";
}

}  // namespace

// Group 2 with area 15 gives "2f15q"; with group 0 it is just "15q".
std::string areaDigits(int64_t area) {
  const gFunc::Plat plat = gFunc::getPlat(area);
  return plat.group > 0 ? concat(plat.group, "f", plat.area, "q") : concat(plat.area, "q");
}

SidePanel::SidePanel(Node parent, const allianceFight::Side& side, bool isLeft)
    : root_(parent.add(fabs.create(isLeft ? "createSideLeft" : "createSideRight"))),
      isLeft_(isLeft),
      left_(std::ssize(side.members)) {
  root_.at(_MW, fabs.number("sideTop"));
  gUI::createNumImg({.num = areaDigits(side.area), .imgType = isLeft ? 44 : 43, .parent = root_["_gAreaNum"]})
      .setAnchor(0.5, 0.5);
  root_.bind({{"name", [name = side.name] { return name; }},
              {"left", [this] { return left_; }},
              {"total", [total = side.members.size()] { return total; }}});
  const Node list = root_["_gRows"];
  const double rowHeight = fabs.number("sideRowHeight"), top = fabs.number("sideRowsTop");
  for (const allianceFight::Member& member : side.members) {
    // The half puts a row's centre in the middle of its band: at a height of 40 the first row lies
    // 20 below the top and the second 60.
    const double place = static_cast<double>(rows_.size()) + 0.5;
    const Prefab text = list.add(newGroup())
                            .at(0, top + rowHeight * place)
                            .add(fabs.create("createSideRow", {{"position", panelPosition(member.positionID)},
                                                               {"name", member.nickName}}));
    rows_.push_back(text["_txtRow"]);
    userIDs_.push_back(member.userID);
  }
}

// The listener is called whether or not the user is found, so an unknown fighter leaves the list
// where it is but does not hold up the battle.
void SidePanel::scrollToUserID(const Scroll& scroll) {
  const auto total = static_cast<int64_t>(userIDs_.size());
  int64_t place = 0;  // from 1; 0 when the user is not listed
  if (scroll.rollID) {
    const auto found = std::find(userIDs_.begin(), userIDs_.end(), *scroll.rollID);
    if (found != userIDs_.end()) place = found - userIDs_.begin() + 1;
  }
  if (place > 0) {
    const Node list = root_["_gRows"];
    // The fighter's row in the middle, the one before it above.
    const double top = -fabs.number("sideRowHeight") * static_cast<double>(place);
    // The colours change when the slide ends. `place` counts from 1, so the fighter's row is
    // `place - 1`, and the one before it, which the first fighter lacks, returns to the plain ink.
    list.to({.time = 400ms, .y = top, .ease = Ease::outQuad, .onComplete = [this, place] {
               rows_[static_cast<size_t>(place - 1)].setFillColor(
                   fabs.color(isLeft_ ? "leftFighterInk" : "rightFighterInk"));
               if (place > 1) rows_[static_cast<size_t>(place - 2)].setFillColor(fabs.color("sideRowInk"));
             }});
  }
  // Skip mode calls the listener within this call and leaves the count alone.
  if (scroll.isSkip) return scroll.listener();
  // The current fighter still counts as left: with 5 members and the third one up, 5 - 3 + 1 gives
  // 3. A side with no listed fighter shows 0.
  left_ = place > 0 ? total - place + 1 : 0;
  root_.update();
  root_.after(1ms, scroll.listener);
}

}  // namespace allianceFight
