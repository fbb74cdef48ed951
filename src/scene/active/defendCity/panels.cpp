/*
 * Connects the view model to the shared mission, detail and rank dialogs and to the rank strip on
 * the main view. The dialogs get functions instead of finished values, so what they show is read
 * from the model when it is needed. Claims go back through the model's requests, and their results
 * return by callback. The strip is described as bindings, with a row hook for the part that is a
 * picture.
 */
#include "scene/active/defendCity/panels.hpp"

#include <span>

#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/portraits/playerRank.hpp"
#include "model/honors.hpp"
#include "model/userModel.hpp"
#include "scene/shared/details/awardTiers.hpp"
#include "scene/shared/details/detailDialog.hpp"
#include "scene/shared/missions/missionPanel.hpp"
#include "scene/shared/rankPopup/rankPopup.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace defendCity {
namespace {

constexpr size_t stripRowCount = 10;

// While awards are being given out, a claim ends in a toast; once all is over, a single claim
// offers the way home instead. When the request is sent, the gain floats up and done is called
// only after the answer. The callback is tied to parent, as the panel may be gone by then.
void claimMission(Node parent, DefendCityViewModel& model, const missions::Claim& claim) {
  constexpr const char* tooLate = "活动已经结束，无法领取奖励";
  const ActiveState state = model.getActiveState();
  if (state == ActiveState::awarding) {
    gUI::toast(tooLate);
  } else if (state == ActiveState::over && !claim.isOneKey()) {
    gUI::showTextOption({.texts = {tooLate},
                         .okListener = [] { gFunc::gotoScene(sceneName::home); },
                         .showType = ShowType::okOnly});
  } else {
    model.reqMissionAward(claim.taskID, parent.whileAlive([=](int64_t stamina) {
      missions::floatGain(parent, claim.at, stringUtil::format("体力+{1}", stamina));
      claim.done();
    }));
  }
}

// Copies the rows in the model's order. The own score is the city's current defence, which can be
// ahead of the rankedDefence shown on the strip.
void showPersonalRank(Node parent, const DefendCityViewModel& model) {
  std::vector<rankPopup::Row> rows;
  for (const RankRow& row : model.ranks) rows.push_back({row.name, row.userID, row.defence});
  rankPopup::showPersonalRank({.parent = parent,
                               .scoreName = "城墙防御值",
                               .rows = rows,
                               .ownRank = model.ownRank,
                               .ownScore = model.city.defence});
}

phaseStrip::StripOptions stripOf(const DefendCityViewModel& model) {
  return {.activeType = activeType,
          .awardType = 1,
          .rankBtnType = phaseStrip::RankKind::whileRunning,
          .strRank = "个人排名：",
          .btnStr = "个人榜单",
          .iRank = model.ownRank,
          .notInRange = "暂无排名",
          .myRank = model.ownRank};
}

void listWallLevels(ScrollView list, const std::vector<WallLevel>& levels) {
  for (int index = 0; const WallLevel& wall : levels) {
    const Prefab item = list.add(createPiece("createWallInfoItem"));
    // Fills two columns from left to right: index 5 goes to the right column (5 % 2 = 1) of the
    // third row (5 / 2 = 2).
    item.at(index % 2 * fabs().number("wallColumnWidth"), index / 2 * item.height());
    item["_gImgWall"].add(newImage(art("bg/wallInfoBg/", wall.level, ".png")));
    item.fill("_rtxtName", wall.name);
    item.fill("_rtxtDefend", wall.defence);
    ++index;
  }
}

// The holder is emptied first, because this runs again whenever the ranks change and the pictures
// would otherwise pile up.
void showHonor(Node holder, int honorID) {
  holder.removeChildren();
  holder.add(userModel::createHonorImg(honorID)).setScale(userModel::getHonorType(honorID).scale);
}

// The place comes from the position in the list, so the rows must already be sorted; index 0 is
// place 1. The keys are the names the row's bindings look for, and honorID is kept for the row
// hook.
Value stripRecordOf(const RankRow& row, size_t index) {
  const bool isOwn = row.userID == userModel::data().userID;
  return {{"place", index + 1},
          {"name", row.name},
          {"defence", numlib::Y(row.defence)},
          {"ink", isOwn ? "green2" : "lightWhite"},
          {"honorID", row.honorID}};
}

}  // namespace

// The panel's functions hold the model by reference, so it must outlive the panel. The header is a
// function because a claim changes the stamina while the panel is open.
void showMissionPanel(Node parent, DefendCityViewModel& model, Callback onClose) {
  const auto showAward = [](Prefab row, const missions::Level& level) {
    row["_txtAward"].setText(stringUtil::format("奖励：体力+{1}", level.amount));
  };
  missions::showMissionPanel(
      {.parent = parent,
       .book = model.missions,
       .header = [&model] { return stringUtil::format("体力：{1}", model.city.stamina); },
       .note = "活动结束后将清除剩余体力",
       .showAward = showAward,
       .claim = [parent, &model](const missions::Claim& claim) { claimMission(parent, model, claim); },
       .onClose = onClose});
}

// Every function here holds the shared pointer, so the model stays alive as long as the dialog
// needs it. Only the first tab carries the rank award; the wall list has nothing to claim.
void showDetailPanel(Node parent, const std::shared_ptr<DefendCityViewModel>& model, Callback onClose) {
  const details::RankAward award{
      .model = model,
      .strip = [model] { return stripOf(*model); },
      .reqRank = [model](Callback done) { model->reqGetRank(done); },
      .showRank = [parent, model] { showPersonalRank(parent, *model); },
      .reqAward = [model](Fn<void(const Awards&)> done) { model->reqGetAward(done); }};
  const auto tiers = [model](ScrollView list, const details::Host&) {
    details::listAwardTiers(list, model->config.tiers);
  };
  const auto walls = [model](ScrollView list, const details::Host&) {
    listWallLevels(list, model->config.levels);
  };
  details::showDetailPanel(
      {.parent = parent,
       .theme = "守护边城",
       .time = model->time,
       .summary = "活动期间内，玩家消耗体力移动提升城墙的防御值，活动结束时将对比玩家城墙防御值判断胜负。",
       .rules = model->ruleExtract(),
       .tabs = {{"个人奖励", tiers, award}, {"城墙详情", walls}},
       .onClose = onClose});
}

void showOwnHonor(Prefab board) { showHonor(board["_gSelfHonnor"], userModel::getHonor()); }

// The bindings keep a reference to the model and are read again at each update, so the model must
// live as long as the view they are bound to.
cui::Bindings rankStripBindings(const DefendCityViewModel& model) {
  // Neither the note nor the player's own line shows before the ranks have come.
  const auto haveCome = [&model] { return model.rankedDefence.has_value(); };
  // The own line appears for a player without a place or below third: place 3 hides it, place 4
  // shows it, even if that place is also in the list.
  const auto showsOwnRank = [&model, haveCome] {
    return haveCome() && (!model.ownRank.isNumber() || model.ownRank.place() > 3);
  };
  // The count is capped because taking more from a span than it holds is undefined: 4 ranks give 4
  // rows, 25 give 10.
  const auto leaders = [&model] {
    return cui::rowsOf(std::span(model.ranks).first(std::min(model.ranks.size(), stripRowCount)),
                       stripRecordOf);
  };
  return {{"ranks", leaders},
          {"hasNoRanks", [&model, haveCome] { return haveCome() && model.ranks.empty(); }},
          {"showsOwnRank", showsOwnRank},
          {"ownPlace", [&model] { return model.ownRank.numberOr("10000+"); }},
          {"nickName", [] { return userModel::data().nickName; }},
          {"ownDefence", [&model] { return numlib::Y(model.rankedDefence.value_or(0)); }}};
}

// The key must match the "ranks" binding, whose records carry the honorID read here.
cui::RowHooks rankStripRowHooks() {
  return {{"ranks",
           [](Prefab row, const Value& record) { showHonor(row["_gHonnor"], record["honorID"].asInt()); }}};
}

}  // namespace defendCity
