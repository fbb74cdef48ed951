/*
 * Shows who holds a skin, as a box with a scrolling list and a strip for the current user. The
 * servant or wife behind the skin is looked up once, and that result supplies the column heads,
 * the name in each row and the user's own value. Nothing here sorts: a holder's position in the
 * given rows is the rank, both in the list and in the strip.
 */
#include "gamelib/cards/skinRanking.hpp"

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"
#include "util/numlib.hpp"
#include "util/tablelib.hpp"

namespace {

constexpr int rankingIndex = 8;
constexpr std::array podiumColors{gColor::red, gColor::deepYellow, gColor::green};

// The servant or wife who wears the skin.
struct Goal {
  const char* kind;
  const char* valueName;
  std::string name;
  int64_t ownValue;

  static Goal of(SkinType type, int goalID) {
    if (type == SkinType::servant) {
      // The user may not own this servant, in which case the pointer is null, the name stays empty
      // and the value is 0.
      Servant* own = userModel::servant(goalID);
      return {"门客", "综合属性", own ? own->name : "", own ? own->getTotalAttr() : 0};
    }
    const Wife* own = userModel::wife(goalID);
    // A wife's name is looked up by id, so it is filled in even when the user does not have her;
    // only the value falls back to 0.
    return {"红颜", "亲密度", wifeModel::getWifeName(goalID), own ? own->favor : 0};
  }
};

PrefabModule fabs() { return gFabsMgr("gamelib.skinFabs"); }

void fillRow(Node row, const SkinRankRow& holder, int rank, const std::string& goalName) {
  const Prefab line = row.add(fabs().create("createRankRow"));
  line["_txtName"].setText(holder.name);
  line["_txtArea"].setText(gFunc::getPlatString(holder.area));
  line["_txtGoal"].setText(goalName);
  line["_txtValue"].setText(numlib::Y(holder.value));
  // A rank beyond the podium has no colour and yields null, which selects the plain mark with the
  // rank as text.
  if (const Color* color = tablelib::at(podiumColors, rank)) {
    line["_gMark"].add(newImage(concat("assets/image/other/rank", rank, ".png")));
    line["_gTexts"].setFillColor(*color);
  } else {
    line["_gMark"].add(fabs().create("createPlainMark"))["_txtRank"].setText(rank);
  }
  // The tap comes long after the row was built, so the handler carries its own copy of the holder.
  const auto openCard = [holder] {
    gMusic::playEffect("button");
    gUI::playerInfo({.userID = holder.userID, .area = holder.area});
  };
  gFunc::setTap(line["_rectTap"], openCard, 1);
}

void fillOwnBox(Prefab view, const std::vector<SkinRankRow>& holders, const Goal& goal) {
  view["_txtOwnName"].setText(userModel::data().nickName);
  view["_txtOwnArea"].setText(gFunc::getPlatString(runtimeData::data().areaType));
  const auto own = std::ranges::find(holders, userModel::data().userID, &SkinRankRow::userID);
  // The index counts from 0 and ranks from 1, so the third row gives 3. A user who is not in the
  // rows keeps the text the prefab came with.
  if (own != holders.end()) view["_txtOwnRank"].setText(own - holders.begin() + 1);
  const Node label = view.fill("_txtOwnValueName", goal.valueName);
  layout::rightInX(label.x(),
                   {label, view["_txtOwnValue"].setText(numlib::Y(static_cast<double>(goal.ownValue)))});
}

}  // namespace

Popup gNewUI::pifuRankView(const SkinRankOptions& options) {
  const Goal goal = Goal::of(options.aType, options.goalID);
  const BoxDialog dialog =
      openBox({.size = 5,
               .title = "assets/newImage/common/title/cn_title17.png",
               .popup = {.parent = options.parent, .maskAlpha = 0.5, .backIndex = rankingIndex}});
  dialog.box.setBaseHeight(860).imgBase().setY(80);
  const Prefab view = dialog.box.add(fabs().create("createRanking"));
  view["_txtGoalHead"].setText(goal.kind);
  view["_txtValueHead"].setText(goal.valueName);
  // The row builder copies the name because goal ends with this function.
  view["_gList"].add(gUI::createRowView(
      gUI::rowsOf(options.rankInfo, {.width = 750, .height = 780, .rowHeight = 75, .delayRow = 10},
                  [name = goal.name](Node row, const SkinRankRow& holder, int rank) {
                    fillRow(row, holder, rank, name);
                  })));
  fillOwnBox(view, options.rankInfo, goal);
  return dialog.popup;
}
