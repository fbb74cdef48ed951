#include "cUI/gColor.hpp"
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

std::string areaLabel(int64_t area) {
  const gFunc::Plat plat = gFunc::getPlat(area);
  return plat.group > 0 ? concat("【", plat.group, "服", plat.area, "区】") : concat("【", plat.area, "区】");
}

void fillRow(Node row, const allianceFight::HurtRow& entry, int place, bool isWinner) {
  const Prefab cells = row.add(fabs.create("createRankRow"));
  if (place <= 3) {
    cells.image("_imgMedal").setPicture(concat("assets/image/other/rank", place, ".png"));
    cells["_imgMedal"].show();
  } else {
    cells.image("_imgBadge")
        .setPicture(isWinner ? "assets/newImage/common/other/rank4.png" : "assets/image/bg/bg68.png");
    cells["_imgBadge"].show();
    cells.label("_txtRank").setText(concat(place)).show();
  }
  cells.label("_txtName").setText(entry.name);
  cells.label("_txtKills").setText(concat(entry.killNum));
  cells.label("_txtHurt").setText(numlib::Y(static_cast<double>(entry.totalHurt)));
  static constexpr std::array<Color, 3> podium{gColor::red, gColor::deepYellow, gColor::green};
  const bool isPodium = place <= 3;
  const Color ink = isPodium ? podium[static_cast<size_t>(place - 1)] : gColor::lightWhite;
  cells["_txtName"].setFillColor(ink);
  cells["_txtHurt"].setFillColor(ink);
  cells["_txtKills"].setFillColor(isPodium ? ink : gColor::hex("fff1df"));
}

class HurtRankPanel {
 public:
  HurtRankPanel(Prefab root, std::shared_ptr<const allianceFight::Model> model)
      : root_(root), model_(std::move(model)) {}

  void show(bool isWinner) {
    const allianceFight::Battle& fight = model_->battle();
    const size_t side = (isWinner == fight.isLeftWin) ? 0 : 1;
    for (const bool isTab : {true, false}) {
      const cui::Button tab = root_.button(isTab ? "_btnWon" : "_btnLost");
      const bool isChosen = isTab == isWinner;
      tab.setStatus(isChosen ? cui::Button::Status::normal : cui::Button::Status::over);
      tab.caption().setFillColor(isChosen ? gColor::deepCoffee : gColor::color5);
    }
    const Node list = root_["_gList"];
    list.removeChildren();
    list.add(gUI::createRowView(
        gUI::rowsOf(fight.tHurtRank[side],
                    {.width = 710, .height = 550, .rowHeight = 74, .isTableView = true, .bottomPadding = 20},
                    [isWinner](Node row, const allianceFight::HurtRow& entry, int place) {
                      fillRow(row, entry, place, isWinner);
                    })));
    const allianceFight::Side& record = fight.tFightList[side];
    root_.label("_txtFootLabel").setText(isWinner ? "获胜联盟：" : "战败联盟：");
    root_.label("_txtFootName").setText(concat(areaLabel(record.area), record.name));
    layout::centerInX(0, 0, {root_["_txtFootLabel"], root_["_txtFootName"]});
  }

 private:
  Prefab root_;
  std::shared_ptr<const allianceFight::Model> model_;
};

}  // namespace

void showHurtRank(std::shared_ptr<const allianceFight::Model> model, Node group) {
  if (!model) return;
  const BoxDialog dialog = gNewUI::openBox({.size = 4,
                                            .title = "assets/newImage/common/title/cn_title1.png",
                                            .popup = {.parent = group, .backIndex = 7}});
  dialog.box.setBaseHeight(620);
  dialog.box.imgBase().moveBy(0, 30);
  const Prefab root = dialog.popup.add(fabs.create("createHurtRank"));
  root.at(dialog.box.position());
  HurtRankPanel& rank = root.own<HurtRankPanel>(root, std::move(model));
  for (const bool isWinner : {true, false}) {
    root.button(isWinner ? "_btnWon" : "_btnLost").onRelease([&rank, isWinner] {
      gMusic::playEffect("button");
      rank.show(isWinner);
    });
  }
  rank.show(true);
}

}  // namespace allianceFight
