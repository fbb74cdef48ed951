/*
 * Shows who did how much damage in a battle, with one tab for the winners and one for the losers.
 * showHurtRank opens the box, lets the prefab root own a HurtRankPanel and wires the tabs to its
 * show. That method turns winner or loser into the left or right side of the battle, rebuilds the
 * list through fillRow and refreshes the footer. The panel shares ownership of the model, so the
 * battle stays available while the panel lives.
 */
#include "cUI/prefab.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "scene/shared/allianceFight/playback.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"
#include "util/numlib.hpp"
#include "util/text.hpp"

// The damage ranking of a war's battle: the winning and the losing side, one tab each.
namespace allianceFight {
namespace {

const PrefabModule fabs{"shared.allianceFight.rankFabs"};

// The group is named only when there is one: group 3 with area 12 gives 【3服12区】, and group 0 gives
// 【12区】.
std::string areaLabel(int64_t area) {
  const gFunc::Plat plat = gFunc::getPlat(area);
  return plat.group > 0 ? concat("【", plat.group, "服", plat.area, "区】") : concat("【", plat.area, "区】");
}

// The first three rows wear a medal and their place's ink; the rest a badge of the side and their number.
void fillRow(Node row, const allianceFight::HurtRow& entry, int place, bool isWinner) {
  const Prefab cells = row.add(fabs.create("createRankRow"));
  // Place 3 still gets a medal and place 4 the badge, so each row fills one of the two pictures
  // and leaves the other's name empty.
  const bool isPodium = place <= 3;
  // Place 2 gives podiumInk2, so the prefab's palette needs podiumInk1 to podiumInk3.
  const std::string ink = isPodium ? concat("podiumInk", place) : "plainInk";
  cells.bind({{"isPodium", [isPodium] { return isPodium; }},
              {"isListed", [isPodium] { return !isPodium; }},
              {"medal", [=] { return isPodium ? fabs.picture("medalArt", {{"place", place}}) : ""; }},
              {"badge", [=] { return isPodium   ? ""
                                     : isWinner ? "winnerBadge"
                                                : "loserBadge"; }},
              {"place", [place] { return place; }},
              {"name", [name = entry.name] { return name; }},
              {"kills", [kills = entry.killNum] { return kills; }},
              {"hurt", [hurt = entry.totalHurt] { return numlib::Y(static_cast<double>(hurt)); }},
              {"ink", [ink] { return ink; }},
              {"killsInk", [=] { return isPodium ? ink : "killsInk"; }}});
}

class HurtRankPanel {
 public:
  HurtRankPanel(Prefab root, std::shared_ptr<const allianceFight::Model> model)
      : root_(root), model_(std::move(model)) {
    // Side 0 is the left one. If the left won, the winners' tab shows side 0 and the losers' side
    // 1; if it lost, the two swap. Being asked at each update, this follows isWinner_ without a
    // new binding.
    const auto shownSide = [this]() -> const allianceFight::Side& {
      const allianceFight::Battle& fight = model_->battle();
      return fight.tFightList[isWinner_ == fight.isLeftWin ? 0 : 1];
    };
    root_.bind({{"footLabel", [this] { return isWinner_ ? "获胜联盟：" : "战败联盟："; }},
                {"footName", [shownSide] { return concat(areaLabel(shownSide().area), shownSide().name); }}});
  }

  void show(bool isWinner) {
    const allianceFight::Battle& fight = model_->battle();
    const size_t side = (isWinner == fight.isLeftWin) ? 0 : 1;
    // Both tabs are set on every call, so the one chosen before loses its look without being
    // remembered.
    for (const bool isTab : {true, false}) {
      const cui::Button tab = root_.button(isTab ? "_btnWon" : "_btnLost");
      const bool isChosen = isTab == isWinner;
      tab.setStatus(isChosen ? cui::Button::Status::normal : cui::Button::Status::over);
      tab.caption().setFillColor(fabs.color(isChosen ? "chosenTabInk" : "tabInk"));
    }
    const Node list = root_["_gList"];
    // The former tab's rows must go first, or the two rankings would lie on top of each other.
    list.removeChildren();
    const Point window = fabs.point("listSize");
    list.add(
        gUI::createRowView(gUI::rowsOf(fight.tHurtRank[side],
                                       {.width = window.x,
                                        .height = window.y,
                                        .rowHeight = fabs.number("rowHeight"),
                                        .isTableView = true,
                                        .bottomPadding = fabs.number("listFoot")},
                                       [isWinner](Node row, const allianceFight::HurtRow& entry, int place) {
                                         fillRow(row, entry, place, isWinner);
                                       })));
    // Must be set before the update, because the footer's bindings read it. The centring comes
    // last, since it needs the widths of the new texts.
    isWinner_ = isWinner;
    root_.update();
    layout::centerInX(0, 0, {root_["_txtFootLabel"], root_["_txtFootName"]});
  }

 private:
  Prefab root_;
  std::shared_ptr<const allianceFight::Model> model_;
  bool isWinner_ = true;
};

}  // namespace

void showHurtRank(std::shared_ptr<const allianceFight::Model> model, Node group) {
  if (!model) return;
  const BoxDialog dialog = gNewUI::openBox({.size = 4,
                                            .title = "assets/newImage/common/title/cn_title1.png",
                                            .popup = {.parent = group, .backIndex = 7}});
  dialog.box.setBaseHeight(fabs.number("baseHeight"));
  dialog.box.imgBase().moveBy(0, fabs.number("baseDrop"));
  const Prefab root = dialog.popup.add(fabs.create("createHurtRank"));
  root.at(dialog.box.position());
  // The root owns the panel and also carries the buttons, so the reference that their handlers
  // hold is good for as long as they can be tapped.
  HurtRankPanel& rank = root.own<HurtRankPanel>(root, std::move(model));
  for (const bool isWinner : {true, false}) {
    root.button(isWinner ? "_btnWon" : "_btnLost").onRelease([&rank, isWinner] {
      gMusic::playEffect("button");
      rank.show(isWinner);
    });
  }
  // The list is empty until the first show, so the panel opens on the winners.
  rank.show(true);
}

}  // namespace allianceFight
