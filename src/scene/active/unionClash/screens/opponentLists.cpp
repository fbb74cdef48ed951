/*
 * Fits the shared yamen visits dialog to the war. createOpponentLists hands the dialog a
 * WarVisitBook, which forwards its data requests to the war's model and describes rows, tabs,
 * heights and permission checks through look(). A search goes through reqEnemy, whose answer
 * leaves the player in the model's chaseInfo and the server in lastArea_; chaseInfo(), the card
 * and mayAct then read that result. The callbacks in the look hold the model and not the book. Two
 * further functions word the defence log, and the rows built here use them.
 */
#include "scene/active/unionClash/screens/opponentLists.hpp"

#include "cUI/progress.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "gamelib/portraits/playerRank.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/honors.hpp"
#include "model/servantTexts.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "scene/active/unionClash/model/unionClashViewModel.hpp"
#include "scene/active/unionClash/screens/cityPopups.hpp"
#include "scene/shared/yamen/noticeTexts.hpp"
#include "scene/shared/yamen/visits/visitsDialog.hpp"
#include "tools/markup.hpp"
#include "util/mathlib.hpp"
#include "util/text.hpp"

namespace unionClash {
namespace {

using yamen::DefendRow, yamen::EnemyRow, yamen::SearchMode;

// A streak shows only above shownStreak, so 3 is the first to appear. Office levels below
// smallOffice have their stamp scaled: 18 is, 19 is not.
constexpr int shownStreak = 2, smallOffice = 19;

PrefabModule fabs() { return gFabsMgr("active.unionClashView.opponentFabs"); }

// An unmapped area yields a default CityPlace instead of failing, and the name lookups go on with
// that.
CityPlace placeOf(const UnionClashViewModel& model, int64_t area) {
  const auto found = model.clash.areaCityMapping.find(area);
  return found == model.clash.areaCityMapping.end() ? CityPlace{} : found->second;
}

yamen::CityName cityOfArea(const UnionClashViewModel& model, int64_t area) {
  const CityPlace place = placeOf(model, area);
  return model.getCityName(static_cast<int>(place.unionID), place.cityID);
}

// Empty for every position but 1 and 2; callers test for the empty text to choose a wording
// without an office.
std::string officeOf(const UnionClashViewModel& model, int position, int64_t area) {
  if (position != 1 && position != 2) return "";
  return model.getPosInfo(position, placeOf(model, area).cityID).title;
}

// Returns true when there is a reason and has then already toasted it. Callers return the
// negation, so a fixed text always means "no", while an empty reason from the model means "yes".
bool refuses(const std::string& why) {
  if (why.empty()) return false;
  gUI::toast(why);
  return true;
}

// Revenge asks, in this order: the battle hours, the player, the foe's city, its guard.
bool mayRevenge(const UnionClashViewModel& model, const EnemyRow& row) {
  if (model.activeState().phase != Phase::battle) return !refuses("非对战时间，无法操作！");
  if (model.isMyGameOver()) return !refuses("您已淘汰，无法复仇！");
  // A city the model does not list counts as fallen, the same as one without hit points; the null
  // test must come before hp is read.
  const CityRow* city = model.cityOf(placeOf(model, row.areaType));
  if (!city || city->hp <= 0) return !refuses("该城池已落败");
  // The last word is the model's: its empty answer allows the revenge, any other text is toasted
  // as the refusal.
  return !refuses(model.refusesRevenge(row.areaType));
}

// Without a found target the elimination test is skipped and only the player's own state and the
// hours count. Elimination is asked before the hours here, so an eliminated player reads that
// reason even outside the battle.
bool mayAct(const UnionClashViewModel& model, const yamen::SearchTarget* found) {
  if (found && model.clash.chaseInfo && model.clash.chaseInfo->isOut)
    return !refuses("该玩家已淘汰，无法操作！");
  if (model.isMyGameOver()) return !refuses("大人已被淘汰，无法操作！");
  if (model.activeState().phase != Phase::battle) return !refuses("非对战时间，无法操作！");
  return true;
}

Prefab defendRow(const UnionClashViewModel& model, const DefendRow& row) {
  const Prefab item = fabs().create("createDefendRow");
  const yamen::CityName visitor = cityOfArea(model, row.areaType);
  // A streak of 2 leaves the text empty; a streak of 3 gives challengeInfo_9 with the number, in
  // the loss style.
  const std::string streak =
      row.streak > shownStreak
          ? markup::styled("loss", yamen::formatStr("challengeInfo_9", {concat(row.streak)}))
          : "";
  // Each binding owns a copy of its value, already worded here, so nothing refers back to the row
  // once this function returns.
  item.bind({{"name", [name = row.name] { return name; }},
             {"visitorCity", [visitor] { return concat(visitor.coalition, "-", visitor.city); }},
             {"userID", [id = row.userID] { return id; }},
             {"time", [time = model.getVisitTime(row.time)] { return time; }},
             {"visit", [line = defenceSentence(model, row)] { return line; }},
             {"streak", [streak] { return streak; }},
             {"score", [line = markup::styled("loss", defenceFoot(model, row))] { return line; }}});
  return item;
}

// The caller supplies the revenge action; this function only attaches it to the button, and
// mayRevenge is a separate entry of the look.
Prefab enemyRow(const UnionClashViewModel& model, const EnemyRow& row, const Callback& revenge) {
  const Prefab item = fabs().create("createEnemyRow");
  const CityPlace place = placeOf(model, row.areaType);
  const CityView city = model.getUnionInfo(place.unionID, place.cityID);
  // A city without a known hp counts as 0, in the label and in the bar alike, so the two cannot
  // disagree.
  const int64_t hp = city.hp.value_or(0);
  item.bind({{"name", [name = row.name] { return name; }},
             {"userID", [id = row.userID] { return id; }},
             {"time", [time = model.getVisitTime(row.time)] { return time; }},
             {"union", [city] { return city.unionName; }},
             {"city", [city] { return city.cityName; }},
             {"server", [server = gFunc::getPlatString(row.areaType)] { return server; }},
             {"power", [power = row.power] { return power; }},
             {"hp", [hp] { return hp; }},
             {"maxHP", [city] { return city.maxHP; }}});
  item.progress("_barHP").setRatio(static_cast<double>(hp), static_cast<double>(city.maxHP));
  item.button("_btnRevenge").onRelease(revenge);
  return item;
}

// Picks one mark by priority: the war office, then a title the player wears, then the stamp of the
// office level.
Node badgeOf(const UnionClashViewModel& model, const ChaseTarget& target, int64_t area) {
  const int position = static_cast<int>(target.position);
  if (position == 1 || position == 2) {
    // Three pictures: the commander, a border city's lord, a deputy.
    const int picture = unionClash::badgeOf(target.position, placeOf(model, area).cityID == imperialCity);
    return fabs().create("createBadge", {{"id", picture}});
  }
  const std::vector<int> titles = userModel::getAllHonorProps();
  // The honour counts as a title only if it is among the known honour props; any other id falls
  // through to the stamp.
  if (std::ranges::find(titles, target.honorID) != titles.end())
    return newImage(fabs().picture("title", {{"id", target.honorID}}));
  return userModel::createOfficeStamp(target.officeLv)
      .setScale(target.officeLv < smallOffice ? fabs().number("smallStampScale") : 1);
}

// The shown values come from the model's chaseInfo, while the city and the badge use the server
// stored with the search, passed in as found.
Prefab card(const UnionClashViewModel& model, const yamen::SearchTarget& found) {
  const Prefab card = fabs().create("createCard");
  // With no search result the card stays as the prefab made it, and the optional is not
  // dereferenced.
  if (!model.clash.chaseInfo) return card;
  const ChaseTarget& target = *model.clash.chaseInfo;
  card["_gBody"].add(userModel::createBody({.figureID = target.figureID,
                                            .officeLV = target.officeLv,
                                            .honorID = target.honorID,
                                            .fashionID = target.fashionID}));
  card["_gMark"].add(badgeOf(model, target, found.areaType));
  const yamen::CityName city = cityOfArea(model, found.areaType);
  card.bind({{"city", [city] { return city.coalition + "-" + city.city; }},
             {"name", [name = target.name] { return name; }},
             {"power", [value = target.power] { return value; }},
             {"servants", [value = target.servantCount] { return value; }},
             {"output", [value = target.output] { return value; }},
             {"suffered", [value = target.suffered] { return value; }}});
  return card;
}

// The first two tabs are fixed. Chase and protection share a single third tab, named after
// whichever switches are on; with both off there are only two tabs.
std::vector<std::string> tabsOf() {
  const PlayerData& player = userModel::data();
  const bool chase = player.isOpenYamenChase.isOn(), protect = player.isOpenProtect.isOn();
  std::vector<std::string> tabs{"防守消息", "仇人"};
  if (chase && protect)
    tabs.emplace_back("追捕/保护");
  else if (chase)
    tabs.emplace_back("追捕");
  else if (protect)
    tabs.emplace_back("保护");
  return tabs;
}

// Reads the same two switches as tabsOf and must stay in step with it: both on means two modes
// under one tab, both off means no modes and no third tab. Chase comes first, as in the tab's
// name.
std::vector<SearchMode> modesOf() {
  std::vector<SearchMode> modes;
  if (userModel::data().isOpenYamenChase.isOn()) modes.push_back(SearchMode::chase);
  if (userModel::data().isOpenProtect.isOn()) modes.push_back(SearchMode::protect);
  return modes;
}

// The war's answers to the yamen's visits dialog.
class WarVisitBook : public yamen::VisitBook {
 public:
  explicit WarVisitBook(Model model) : model_(std::move(model)) {}

  const std::vector<DefendRow>& getDefendListTimes() override { return model_->getDefendListTimes(); }
  const std::vector<EnemyRow>& getEnemyListTimes() override { return model_->getEnemyListTimes(); }
  std::string getVisitTime(int64_t time) const override { return model_->getVisitTime(time); }
  bool isAllianceYamen() const override { return false; }
  // The first list of the pair holds the servers offered for a chase; look() gives the second one
  // for protection.
  std::vector<int64_t> areaList() const override { return model_->getChaseAreaList().first; }
  bool showsServerPicker() const override { return true; }
  // The mode becomes a flag for the model: true for chase, false for protect.
  void reqEnemy(int64_t goalUserID, int64_t goalAreaType, SearchMode mode, Callback done) override {
    // The callback holds the shared area and not this object, so an answer that arrives after the
    // book is gone still writes to valid memory.
    model_->reqEnemy(goalUserID, goalAreaType, mode == SearchMode::chase,
                     [found = lastArea_, goalAreaType, done] {
                       *found = goalAreaType;
                       // Must come after the area is stored, so that whatever done() triggers
                       // reads the new player together with the matching server.
                       done();
                     });
  }
  // Joins two sources: the name from the model's answer and the server remembered by reqEnemy.
  // Nothing is returned while the model holds no result.
  std::optional<yamen::SearchTarget> chaseInfo() const override {
    const std::optional<ChaseTarget>& found = model_->clash.chaseInfo;
    if (!found) return std::nullopt;
    return yamen::SearchTarget{.name = found->name, .areaType = *lastArea_};
  }
  // Uses the same mapping from mode to list as saveStorageDataNumber; if only one of them changed,
  // saved targets would be read back under the wrong mode.
  std::vector<yamen::RecentTarget> getStorageDataNumber(SearchMode mode) override {
    return model_->getStorageDataNumber(mode == SearchMode::chase ? TargetList::chase : TargetList::protect);
  }
  void saveStorageDataNumber(const yamen::RecentTarget& target, SearchMode mode) override {
    model_->saveStorageDataNumber(target,
                                  mode == SearchMode::chase ? TargetList::chase : TargetList::protect);
  }
  yamen::VisitLook look() const override;

 private:
  Model model_;
  // The server of the player found last; the answer outlives the dialog.
  std::shared_ptr<int64_t> lastArea_ = std::make_shared<int64_t>(0);
};

// Gathers everything the dialog needs to look like the war's. Tabs, modes, heights and the foot
// line are fixed at this call, while the checks and server lists are callbacks that ask the model
// each time.
yamen::VisitLook WarVisitBook::look() const {
  // A local copy of the handle for the callbacks to capture; capturing the member would tie them
  // to the life of this book.
  const Model model = model_;
  // A limit of 0 leaves the foot line empty; any other value is printed in it as the percentage of
  // city hit points.
  const double limit = model->clash.proveConfig.bloodLimit;
  // The qualification is required, since the variable being declared has the same name and would
  // hide the function in its own initialiser.
  const PrefabModule fabs = unionClash::fabs();
  const double defendHeight = fabs.number("defendHeight");
  return {
      .tabs = tabsOf(),
      .pickerTextType = yamen::PickerNotes::damage,
      .footLine = limit == 0 ? "" : concat("当城池血量≤", limit, "%时方可攻打城主/副城主"),
      .defendHeight = [defendHeight](const DefendRow&) { return defendHeight; },
      .defendRow = [model](const DefendRow& row) { return defendRow(*model, row); },
      .enemyHeight = fabs.number("enemyHeight"),
      .enemyRow = [model](const EnemyRow& row, Callback revenge) { return enemyRow(*model, row, revenge); },
      .mayRevenge = [model](const EnemyRow& row) { return mayRevenge(*model, row); },
      .modes = modesOf(),
      .servers =
          [model](SearchMode mode) {
            // The pair is the chase servers followed by the protection servers, and the mode
            // selects one of them.
            const auto [others, own] = model->getChaseAreaList();
            return mode == SearchMode::chase ? others : own;
          },
      .chaseRule = "被追捕的玩家将承受双倍伤害",
      .card = [model](const yamen::SearchTarget& found) { return card(*model, found); },
      .mayAct = [model](const yamen::SearchTarget* found) { return mayAct(*model, found); },
      .isFoundOut = [model] { return model->clash.chaseInfo && model->clash.chaseInfo->isOut; },
      .isBattlefieldFrame = true,
      .listPanel = fabs.number("listPanel"),
      .searchPanel = fabs.number("searchPanel"),
      .listHeight = fabs.number("listHeight"),
      .panelTop = fabs.number("panelTop"),
      .searchPlaces = yamen::VisitLook::SearchPlaces{.lift = fabs.number("searchLift"),
                                                     .actionY = fabs.number("searchActionY"),
                                                     .footY = fabs.number("searchFootY")}};
}

}  // namespace

// Protected visits are settled first and return early, naming the protector instead of the visited
// member. The rest build a label for that member and choose the wording by how many were beaten.
std::string defenceSentence(const UnionClashViewModel& model, const DefendRow& row) {
  const std::string servant = servantModel::getName(row.servantID);
  const std::string protector = servantModel::getName(row.protectServantID);
  const std::string verb = yamen::visitWord(row.fightType);
  const std::string damage = concat(row.protectDamage);
  // Outcomes 1 and 2 each have a pair of sentences. A visitor who was turned away gets the one
  // without damage: outcome 2 gives visitInfo_6 when turned away and visitInfo_7 with the damage
  // otherwise.
  if (row.protectOutcome == 1)
    return row.isTurnedAway
               ? yamen::formatStr("visitInfo_4", {servant, verb, row.protectName, protector})
               : yamen::formatStr("visitInfo_5", {servant, verb, row.protectName, protector, damage});
  if (row.protectOutcome == 2)
    return row.isTurnedAway
               ? yamen::formatStr("visitInfo_6", {servant, verb, row.protectName, protector})
               : yamen::formatStr("visitInfo_7", {servant, verb, row.protectName, protector, damage});
  const yamen::CityName visited = cityOfArea(model, row.memberAreaType);
  const std::string office = officeOf(model, row.memberPosition, row.memberAreaType);
  // The label holds name, place and server; the place is the city alone, or city and office joined
  // by a hyphen when the member holds one.
  const std::string label = yamen::formatStr(
      "brackets_2", {row.memberName, office.empty() ? visited.city : visited.city + "-" + office,
                     gFunc::getPlatString(row.memberAreaType)});
  const bool isSelf = model.isOwn(row.memberAreaType, row.memberUserID);
  // The player's own name gets a colour apart from other members'. The label is wrapped as Rich
  // because it already contains tags.
  const markup::Rich visitedLabel{
      concat("<text color = '", isSelf ? "fee95a" : "FFF1DF", "'>", label, "</text>")};
  // Tested before the count, so a complete victory takes visitInfo_1 whatever number beaten holds.
  if (row.isAllBeaten)
    return yamen::formatStr(yamen::keyFor("visitInfo_1", row.isOneKey),
                            {servant, verb, concat(row.beaten), visitedLabel, "FFF1DF"});
  // With nobody beaten the sentence has no number to show, hence one argument list without it.
  if (row.beaten <= 0)
    return yamen::formatStr(yamen::keyFor("visitInfo_2", row.isOneKey), {servant, verb, visitedLabel});
  return yamen::formatStr(yamen::keyFor("visitInfo_3", row.isOneKey),
                          {servant, verb, concat(row.beaten), visitedLabel, "FFF1DF"});
}

// Starts with the visited city and the score change, and adds a remark only for a chase that
// changed the score.
std::string defenceFoot(const UnionClashViewModel& model, const DefendRow& row) {
  const yamen::CityName visited = cityOfArea(model, row.memberAreaType);
  std::string line =
      yamen::formatStr("createVisit_7", {visited.city, concat(mathlib::magnitude(row.scoreChange))});
  if (row.fightType != yamen::FightType::chase || row.scoreChange == 0) return line;
  const std::string office = officeOf(model, row.memberPosition, row.memberAreaType);
  // A member without an office gets the fixed remark about the doubled loss; an office holder gets
  // the title and its own factor instead.
  if (office.empty()) return line + "（扣分翻倍）";
  // The chase factor is read from the war's configuration by position, so the text follows the
  // configured value.
  const PosTimes& times = model.clash.proveConfig.of(positionOf(Value(row.memberPosition)));
  return line + concat("（追捕", office, "伤害×", times.chase, "）");
}

// The dialog receives shared ownership of the book, so nothing here has to keep it.
Node createOpponentLists(Stage* stage, const Model& model) {
  return yamen::openVisits(stage->court, std::make_shared<WarVisitBook>(model), stage->visitEnds);
}

}  // namespace unionClash
