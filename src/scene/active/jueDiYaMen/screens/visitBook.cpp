/*
 * Gives the shared visit book its content for this scene. look gathers tabs, sizes, row builders
 * and checks into one VisitLook, whose callbacks run later, as lists are drawn, players searched
 * and buttons tapped. Defence and enemy rows start from the same visitorBindings and add their own
 * lines. The row builders capture the book itself, so it must outlive the look it returns; the
 * checks hold the shared model.
 */
#include "scene/active/jueDiYaMen/screens/visitBook.hpp"

#include "data/runtimeData.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/servantTexts.hpp"
#include "model/userModel.hpp"
#include "scene/active/jueDiYaMen/model/standing.hpp"
#include "scene/shared/yamen/noticeTexts.hpp"
#include "scene/shared/yamen/visits/targetCard.hpp"
#include "scene/shared/yamen/visits/visitTexts.hpp"
#include "tools/markup.hpp"
#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace jueDiYaMen {
namespace {

using yamen::DefendRow, yamen::EnemyRow, yamen::SearchMode, yamen::SearchTarget;

// The highest streak that is not mentioned: 2 leaves the row plain, 3 adds the streak line.
constexpr int shownStreak = 2;

PrefabModule fabs() { return gFabsMgr("active.jueDiYaMenView.visitFabs"); }

// Tests the streak just as defendRow does, so the taller row goes with the extra line. Changing
// one test without the other would leave a gap or make texts overlap.
double heightOf(const DefendRow& row) {
  return fabs().number(row.streak > shownStreak ? "streakHeight" : "defendHeight");
}

// A visitor's or an enemy's own line: who, and how long ago.
cui::Bindings visitorBindings(const SceneVisitBook& book, const std::string& name, int64_t userID,
                              int64_t time) {
  // The elapsed time is worked out once, when the row is built, and does not advance while the row
  // is on show.
  return {{"name", [name] { return name; }},
          {"userID", [userID] { return userID; }},
          {"passed", [passed = book.getVisitTime(time)] { return passed; }}};
}

Prefab defendRow(const SceneVisitBook& book, const DefendRow& row) {
  // The score is placed relative to the row's height, so it moves along when a streak makes the
  // row taller: a height of 120 and a rise of 30 give 90.
  const Prefab item =
      fabs().create("createDefendRow", {{"scoreY", heightOf(row) - fabs().number("scoreRise")}});
  const bool isSecond = book.model()->release().own.isRankWindowed;
  const std::string visit = yamen::visitText(
      row, {.servant = servantModel::getName(row.servantID), .memberColor = isSecond ? "" : "6cff00"},
      userModel::data().userID);
  const std::string streak =
      row.streak > shownStreak
          ? markup::colored("DF320A", yamen::formatStr("challengeInfo_9", {concat(row.streak)}))
          : "";
  // The second release words a change of 0 as a loss, in the colour of a gain; the first as a gain.
  const std::string score =
      yamen::scoreText(row, "createVisit_4", "createVisit_5", isSecond ? "createVisit_5" : nullptr);
  cui::Bindings bindings = visitorBindings(book, row.name, row.userID, row.time);
  bindings.emplace_back("visit", [visit] { return visit; });
  bindings.emplace_back("streak", [streak] { return streak; });
  bindings.emplace_back("score", [score] { return score; });
  item.bind(std::move(bindings));
  return item;
}

// Revenge needs the player still in, the contest not over, and a result other than 0 from
// getIsTaoTai for the enemy.
bool canRevenge(JueDiYaMenViewModel& model, const EnemyRow& row) {
  return !isOwnOut(model) && model.getWeedNumTime().phase != Phase::over &&
         model.getIsTaoTai({row.areaType, row.userID}) != 0;
}

Prefab enemyRow(const SceneVisitBook& book, const Model& model, const EnemyRow& row, Callback revenge) {
  const Prefab item = fabs().create("createEnemyRow");
  cui::Bindings bindings = visitorBindings(book, row.name, row.userID, row.time);
  bindings.emplace_back(
      "alliance", [alliance = model->getAllianceName({row.areaType, row.allianceID})] { return alliance; });
  bindings.emplace_back("score", [score = row.score] { return score; });
  // Judged while the row is built and then fixed; the tap itself goes to the callback supplied by
  // the shared book.
  bindings.emplace_back("canRevenge", [can = canRevenge(*model, row)] { return can; });
  item.bind(std::move(bindings));
  item.button("_btnRevenge").onRelease(std::move(revenge));
  return item;
}

Prefab card(const SearchTarget& target) {
  const Value labels{{"l1", "势力："}, {"l2", "门客数量："}, {"l3", "联盟："}, {"l4", "分数排名："}};
  // The last two texts, alliance and score place, stand in the order of labels l3 and l4, so the
  // two lists have to be changed together.
  return yamen::createTargetCard(target, labels, concat(target.areaType, "区"),
                                 {target.allianceName.empty() ? std::string("暂无联盟") : target.allianceName,
                                  target.place.numberOr("0")});
}

bool mayChase(JueDiYaMenViewModel& model) {
  // The end of the contest is tested first, so an eliminated player who taps afterwards is told
  // that it is over. The comma shows the toast and then yields false.
  if (model.getWeedNumTime().phase == Phase::over) return (gUI::toast("活动时间已结束"), false);
  if (isOwnOut(model)) return (gUI::toast("大人已在比赛中被淘汰"), false);
  return true;
}

}  // namespace

std::string SceneVisitBook::getVisitTime(int64_t time) const { return timelib::getTimePass(time); }

// The player's own server is the one entry, matching the servers offered for the search in look.
std::vector<int64_t> SceneVisitBook::areaList() const { return {runtimeData::data().areaType}; }

yamen::VisitLook SceneVisitBook::look() const {
  // A copy of the shared pointer for the callbacks below, which keeps the model alive as long as
  // they exist.
  const Model model = model_;
  std::vector<std::string> tabs{"防守消息", "仇人"};
  // The chase tab goes last and is left out when the feature is off, so the first two tabs keep
  // their positions.
  if (!userModel::data().isOpenYamenChase.isOff()) tabs.emplace_back("追捕");
  // The second release sets its tabs closer, with smaller captions.
  std::optional<yamen::VisitLook::TabRow> tabRow;
  const Point box = fabs().point("box");
  if (model->release().own.isRankWindowed)
    tabRow = {.step = fabs().number("tabStep"), .font = fabs().number("tabFont")};
  return {
      .tabs = tabs,
      .tabRow = tabRow,
      .footLine = "*来访消息为全联盟成员共享",
      .defendHeight = heightOf,
      .defendRow = [this](const DefendRow& row) { return defendRow(*this, row); },
      .enemyHeight = fabs().number("enemyHeight"),
      .enemyRow = [this, model](const EnemyRow& row,
                                Callback revenge) { return enemyRow(*this, model, row, std::move(revenge)); },
      .modes = {SearchMode::chase},
      .servers = [](SearchMode) { return std::vector<int64_t>{runtimeData::data().areaType}; },
      .chaseRule = "*被追捕者将被扣除双倍分数",
      .searchFootLine = "",
      .maySearch =
          [model](int64_t goalUserID) {
            // The search supplies a bare user ID, so it is looked up on the player's own server. A
            // result of 0 stops the search with a toast; any other lets it go on.
            if (model->getIsTaoTai({runtimeData::data().areaType, goalUserID}) != 0) return true;
            gUI::toast("查找人已被淘汰");
            return false;
          },
      .card = card,
      .mayAct = [model](const SearchTarget*) { return mayChase(*model); },
      .isBareSearch = true,
      .box = Size{box.x, box.y},
      .listPanel = fabs().number("listPanel"),
      .searchPanel = fabs().number("searchPanel"),
      .listHeight = fabs().number("listHeight"),
      .savedHeight =
          [](size_t entries) {
            // None or one saved entry takes the smallest setting, two have their own, and three or
            // more share savedHeight.
            return fabs().number(entries <= 1   ? "oneSavedHeight"
                                 : entries == 2 ? "twoSavedHeight"
                                                : "savedHeight");
          }};
}

}  // namespace jueDiYaMen
