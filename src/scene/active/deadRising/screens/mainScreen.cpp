/*
 * Shows the siege's main screen and leads from it to the defend map, the shop and the ranking.
 * Texts and visibility come from bindings that are read again on update(), which a one-second tick
 * calls along with setting the countdown line. The tick also ends the screen's life: once claiming
 * is over it stops itself and offers only the way home. The camp chat is created and deleted
 * through callbacks on the shared Siege, so the defend map can remove it on opening and restore it
 * on leaving.
 */
#include "scene/active/deadRising/screens/mainScreen.hpp"

#include "data/storageData.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "gamelib/player/redPoint.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "scene/active/deadRising/rules/mainRules.hpp"
#include "scene/active/deadRising/screens/defendMap.hpp"
#include "scene/active/deadRising/screens/panels.hpp"
#include "tools/animations.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"
#include "util/text.hpp"

namespace deadRising {
namespace {

struct Look {
  const char* title;
  const char* background;
  const char* rules;
  const char* redPoint;
};

const Look allianceLook{
    "僵尸入侵", "assets/newImage/scene/deadRising/bg/img7.jpg",
    "以联盟为单位守卫城门抵御僵尸入侵，击杀僵尸可得奖励。在敌对阵营派遣僵尸攻城，可得攻城奖励。"
    "活动结束，将根据城门血量统计联盟排名，活动分数统计个人排名",
    "deadRisingView"};
const Look serverLook{
    "僵尸围城", "assets/newImage/scene/deadRising/bg/img7_area.jpg",
    "以区服为单位守卫城门抵御僵尸入侵，击杀僵尸可得奖励。在敌对阵营派遣僵尸攻城，可得攻城奖励。"
    "活动结束，将根据城门血量统计区服排名，活动分数统计个人排名",
    "areaDeadRisingView"};

// Any other activity type gets a placeholder title with the alliance look's art, rules and red
// point. The fallback is static because a reference to it is returned and kept.
const Look& lookOf(int activeType) {
  static const Look unknown{"no ActiveName", allianceLook.background, allianceLook.rules,
                            allianceLook.redPoint};
  if (activeType == allianceCamps) return allianceLook;
  return activeType == serverCamps ? serverLook : unknown;
}

// Only the value 1 counts. The answer picks the join line, guards enter() and feeds both the entry
// state and the rank dot.
bool isParticipant() { return userModel::data().isPlayer == 1; }

class MainScreen {
 public:
  MainScreen(Siege& siege, Prefab root) : siege_(siege), root_(root), look_(lookOf(siege.model->activeType)) {
    build();
  }

 private:
  DeadRisingViewModel& model() const { return *siege_.model; }

  void build() {
    root_["_gBg"].add(newImage(look_.background)).at(_W / 2, _H / 2);
    bindToModel(model(), root_, bindings());
    placeJoinLine();
    placeAreaLink();
    // Callable again at any time: the previous chat is removed first, so there is one at most.
    siege_.createMainChat = root_.whileAlive([this] {
      siege_.deleteMainChat();
      chat_ = campChat(siege_, root_);
    });
    siege_.deleteMainChat = root_.whileAlive([this] { chat_.removeSelf(); });
    siege_.createMainChat();
    animations::breathingScale(root_["_btnEnter"]);
    gUI::onClick(root_["_btnEnter"], [this] { enter(); });
    // A first tick by hand fills the countdown line without waiting a second for the timer.
    tick(timelib::getCurTime());
    everySecond_ = gFunc::everySecond(root_, [this](int64_t now) { tick(now); });
    gUI::onClick(root_["_btnShop"], [this] { openShop(siege_, siege_.view, {}); });
    gUI::onClick(root_["_btnRank"], [this] {
      // The ranking opens once its data has answered, and closing it reckons the dot again, since
      // awards may have been claimed there.
      model().reqEnterRanking(
          root_.whileAlive([this] { openRankView(siege_, root_.whileAlive([this] { noteRankDot(); })); }));
    });
    noteRankDot();
    dressTopBar(siege_, root_["_gTop"]);
    gUI::onClick(root_["_gTop/btnClose"], [] { gUI::homeORmap(); });
  }

  cui::Bindings bindings() const {
    const ActivityTime& dates = model().activeTimeConfig;
    // The dates and the clock are captured by value and stay as they were when the screen was
    // built. The entry state is worked out on each reading, so the enter button gives way to the
    // finished mark as time passes.
    const ActivityTime clock = model().campClock();
    const auto entry = [this] { return entryState(model().getTimeStatus().status, isParticipant()); };
    return {{"title", [this] { return look_.title; }},
            {"dates",
             [dates] {
               return concat(timelib::formatDayHour(dates.iStart), "-", timelib::formatDayHour(dates.aEnd));
             }},
            {"fromHour", [clock] { return clock.pStart; }},
            {"toHour", [clock] { return clock.pEnd; }},
            {"servers", [this] { return joinedServers(serverLabels()).shown; }},
            {"hasMoreServers", [this] { return joinedServers(serverLabels()).isCut; }},
            {"rules", [this] { return look_.rules; }},
            {"voucher", [this] { return propModel::getPropName(model().propID); }},
            {"isParticipant", [] { return isParticipant(); }},
            {"isOutsider", [] { return !isParticipant(); }},
            {"showsEnter", [entry] { return entry().showsEnter; }},
            {"showsFinish", [entry] { return !entry().showsEnter; }},
            {"entryTip", [entry] { return entry().tip; }},
            {"hasRankDot", [this] { return hasRankDot_; }}};
  }

  std::vector<std::string> serverLabels() const {
    std::vector<std::string> labels;
    for (const int64_t area : model().tJoinArea) labels.push_back(gFunc::getPlatString(area));
    return labels;
  }

  // The join line follows the rules, however many lines they take, and ends the scroll.
  void placeJoinLine() const {
    const Node rules = root_["_rTxtRuleTip"];
    const Node line = root_[isParticipant() ? "_rTxtJoined" : "_rTxtNotJoined"];
    // Rules at 100 with a height of 60 and a joinGap of 20 put the line at 180.
    line.setY(rules.y() + rules.height() + mainFabs().number("joinGap"));
    root_.scroll("_cusScrollView")
        .setScrollHeight(line.y() + line.height() + mainFabs().number("rulesBottom"));
  }

  void placeAreaLink() const {
    const Node text = root_["_rTxtAreas"];
    const Node link = root_["_gAreaLink"];
    link.setX(text.x() + text.width() + mainFabs().number("linkGap"));
    std::string all;
    // Joins the sorted server entries for the popup: A and B become "A、B", and the click handler
    // keeps its own copy with "区" at the end.
    for (const std::string& servers : numlib::quSortConnact(model().tJoinArea))
      all += (all.empty() ? "" : "、") + servers;
    gUI::onClick(link, [this, all = all + "区"] { createJoinedAreaPopup(all); });
  }

  Popup createJoinedAreaPopup(const std::string& servers) const {
    return gNewUI::createMoreAreaView(
        siege_.view, servers,
        gNewUI::battlefieldAreas("assets/image/title/title222.png", 30,
                                 "assets/image/scene/horseRace/image/image35.png"));
  }

  // Outsiders get a toast naming the missing voucher, and from the settling phase on nothing is
  // requested. The map screen is built only after the server has answered, as it reads the defend
  // map's data straight away.
  void enter() {
    if (!isParticipant())
      return gUI::toast(concat("大人未拥有", propModel::getPropName(model().propID), "凭证")), void();
    if (model().campClock().refusesFrom(ActivityTime::Phase::settling)) return;
    model().reqEnterdefendMap(root_.whileAlive([this] { createDefendMapScreen(siege_); }));
  }

  void tick(int64_t now) {
    const ActivityTime clock = model().campClock();
    // When countdownLine() gives nothing, the text already shown stays.
    if (const auto line = countdownLine(clock, now)) root_.rich("_rTxtDownTime").setText(*line);
    root_.update();
    if (!isPastClaiming(clock, now)) return;
    everySecond_.cancel();
    // Once: the ticks of the opening second come before the task that they would stop.
    if (std::exchange(isEndShown_, true)) return;
    gUI::showTextOption({.texts = {"活动已结束"},
                         .okListener = [] { gUI::homeORmap(); },
                         .showType = ShowType::okOnly,
                         .parent = siege_.view});
  }

  bool hasRankDot() const {
    const DeadRisingViewModel& data = model();
    return showsRankDot(data.campClock(), timelib::getCurTime(), isParticipant(), data.isServerCamps,
                        [&data](int rankType) { return data.checkInRankByRankType(0, rankType) == 1; });
  }

  // The dot is reckoned when the screen opens and when the awards close, not as the clock or the model moves,
  // and it is kept for the activity list too.
  void noteRankDot() {
    // Stored before update(), because the hasRankDot binding returns this field and does not
    // reckon it anew.
    hasRankDot_ = hasRankDot();
    root_.update();
    const RedPoint dot(look_.redPoint);
    // A missing record is first created with four zeros so that slot 3 exists; only that slot is
    // then written and the other three keep their values.
    if (!dot.exists()) dot.replace(Value::list({0, 0, 0, 0}));
    dot.set(3, hasRankDot_ ? 1 : 0);
    storageData::saveRedPointData();
  }

  Siege& siege_;
  Prefab root_;
  // Refers to one of the file's constant looks or to the static fallback, so it outlives this
  // object.
  const Look& look_;
  Node chat_;
  Task everySecond_;
  bool hasRankDot_ = false;  // as last reckoned
  bool isEndShown_ = false;
};

}  // namespace

// The node is stored on the Siege because createDefendMapScreen() adds its group to it, which
// places the defend map inside the main screen. The root also owns the MainScreen object, so both
// end together.
void createMainView(Siege& siege) {
  const Prefab root = siege.view.add(mainFabs().create("createMainView"));
  siege.mainScreen = root;
  root.own<MainScreen>(siege, root);
}

}  // namespace deadRising
