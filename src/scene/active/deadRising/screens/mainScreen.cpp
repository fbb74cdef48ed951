#include "scene/active/deadRising/screens/mainScreen.hpp"

#include "data/storageData.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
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
#include "tools/markup.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"
#include "util/text.hpp"

namespace deadRising {
namespace {

constexpr double joinGap = 5, linkGap = 2, listBottom = 20;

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

const Look& lookOf(int activeType) {
  static const Look unknown{"no ActiveName", allianceLook.background, allianceLook.rules,
                            allianceLook.redPoint};
  if (activeType == allianceCamps) return allianceLook;
  return activeType == serverCamps ? serverLook : unknown;
}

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
    root_.rich("_rTxtTitle")
        .setText(markup::format("<text color = 'FFE958' isFull = 1>{1}</text>", look_.title));
    writeInformation();
    siege_.createMainChat = root_.whileAlive([this] {
      siege_.deleteMainChat();
      chat_ = campChat(siege_, root_);
    });
    siege_.deleteMainChat = root_.whileAlive([this] { chat_.removeSelf(); });
    siege_.createMainChat();
    animations::breathingScale(root_["_btnEnter"]);
    gUI::onClick(root_["_btnEnter"], [this] { enter(); });
    refreshMainCountdown(timelib::getCurTime());
    everySecond_ = gFunc::everySecond(root_, [this](int64_t now) { refreshMainCountdown(now); });
    root_.label("_btnShop/tip").setText("活动商店");
    root_.label("_btnRank/tip").setText("排名奖励");
    gUI::onClick(root_["_btnShop"], [this] { openShop(siege_, siege_.view, {}); });
    gUI::onClick(root_["_btnRank"], [this] {
      model().reqEnterRanking(
          root_.whileAlive([this] { openRankView(siege_, root_.whileAlive([this] { refreshRedImg(); })); }));
    });
    refreshRedImg();
    dressTopBar(siege_, root_["_gTop"]);
    gUI::onClick(root_["_gTop/btnClose"], [] { gUI::homeORmap(); });
  }

  void writeInformation() const {
    const ActivityTime& dates = model().activeTimeConfig;
    const ActivityTime clock = model().campClock();
    root_.rich("_rTxtDate")
        .setText(markup::format(
            "活动日期：<text color = '6CFF00' isFull = 1>{1}</text>",
            concat(timelib::formatDayHour(dates.iStart), "-", timelib::formatDayHour(dates.aEnd))));
    root_.rich("_rTxtTime")
        .setText(markup::format("活动时间：<text color = '6CFF00' isFull = 1>{1}点-{2}点</text>",
                                clock.pStart, clock.pEnd));
    const Node rules = root_.rich("_rTxtRuleTip").setText(look_.rules);
    const std::string voucher = propModel::getPropName(model().propID);
    const std::string join =
        isParticipant()
            ? markup::format("<text color = '6CFF00'>大人已拥有【{1}】可以参与本次活动</text>", voucher)
            : markup::format("<text color = 'DF320A'>大人未拥有【{1}】无法参加本次活动</text>", voucher);
    const Node line = root_.rich("_rTxtJoin").setText(join);
    line.setY(rules.y() + rules.height() + joinGap);
    root_.scroll("_cusScrollView").setScrollHeight(line.y() + line.height() + listBottom);
    writeServers();
  }

  void writeServers() const {
    std::vector<std::string> labels;
    for (const int64_t area : model().tJoinArea) labels.push_back(gFunc::getPlatString(area));
    const JoinedServers joined = joinedServers(labels);
    const Node text =
        root_.rich("_rTxtAreas")
            .setText(markup::format("区服范围：<text size = 22 color = '6CFF00' isFull = 1>{1}</text>",
                                    joined.shown));
    const Node link = root_["_gAreaLink"].setVisible(joined.isCut);
    link.setX(text.x() + text.width() + linkGap);
    std::string all;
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

  void enter() {
    if (!isParticipant())
      return gUI::toast(concat("大人未拥有", propModel::getPropName(model().propID), "凭证")), void();
    if (model().campClock().refusesFrom(ActivityTime::Phase::settling)) return;
    model().reqEnterdefendMap(root_.whileAlive([this] { createDefendMapScreen(siege_); }));
  }

  void refreshMainCountdown(int64_t now) {
    const ActivityTime clock = model().campClock();
    if (const auto line = countdownLine(clock, now)) root_.rich("_rTxtDownTime").setText(*line);
    const EntryState entry = entryState(model().getTimeStatus().status, isParticipant());
    root_["_btnEnter"].setVisible(entry.showsEnter);
    root_["_gFinish"].setVisible(!entry.showsEnter);
    root_["_txtTip"].setText(entry.tip);
    if (!isPastClaiming(clock, now)) return;
    everySecond_.cancel();
    gUI::showTextOption({.texts = {"活动已结束"},
                         .okListener = [] { gUI::homeORmap(); },
                         .showType = ShowType::okOnly,
                         .parent = siege_.view});
  }

  void refreshRedImg() const {
    const DeadRisingViewModel& data = model();
    const bool isRed =
        showsRankDot(data.campClock(), timelib::getCurTime(), isParticipant(), data.isServerCamps,
                     [&data](int rankType) { return data.checkInRankByRankType(0, rankType) == 1; });
    root_["_imgRed"].setVisible(isRed);
    const RedPoint dot(look_.redPoint);
    if (!dot.exists()) dot.replace(Value::list({0, 0, 0, 0}));
    dot.set(3, isRed ? 1 : 0);
    storageData::saveRedPointData();
  }

  Siege& siege_;
  Prefab root_;
  const Look& look_;
  Node chat_;
  Task everySecond_;
};

}  // namespace

void createMainView(Siege& siege) {
  const Prefab root = siege.view.add(mainFabs().create("createMainView"));
  siege.mainScreen = root;
  root.own<MainScreen>(siege, root);
}

}  // namespace deadRising
