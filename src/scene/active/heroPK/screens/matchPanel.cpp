// One match list in two layouts: the player's own matches, and a contestant's as a worshipper or viewer sees
// them. Row state, count-down, claim, replay and the reload when a count ends are the same in both.
#include <map>

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shape.hpp"
#include "platform/display/text.hpp"
#include "scene/active/heroPK/rules/matchRules.hpp"
#include "scene/active/heroPK/screens/dispatchPanel.hpp"
#include "scene/active/heroPK/screens/panelSlots.hpp"
#include "scene/active/heroPK/screens/replayView.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace heroPK {
namespace {

const PrefabModule fabs() { return gFabsMgr("active.heroPK.heroPKMatchFabs"); }
double number(std::string_view name) { return fabs().number(std::string(name)); }
PlayerLook lookOf(const Head& head) { return {head.figureID, head.officeLV, head.honorID, head.fashionID}; }

class MatchPanel {
 public:
  MatchPanel(Popup popup, Prefab root, const PanelArgs& args, MatchLayout layout)
      : popup_(popup), root_(root), model_(args.model), layout_(layout), kind_(args.kind) {
    subject_.key = layout_ == MatchLayout::own ? model_->ownKey() : args.player;
    model_->getTimeStatusType();
    takeFall();
    if (layout_ == MatchLayout::own || kind_ == 1) claimable_ = model_->getIsRedClaim();
    const bool isEarly = layout_ == MatchLayout::own && args.kind <= static_cast<int>(Phase::qualifier);
    const std::string title = layout_ == MatchLayout::own ? (isEarly ? "ownEarlyTitle" : "ownTitle")
                                                          : (kind_ == 1 ? "worshipTitle" : "viewTitle");
    root_.bind({{"title", [title] { return title; }}});
    popup_.closeWith(root_["gTop/btnClose"], [this] { close(); });
    header_ =
        root_["_gHeader"].add(fabs().create(isOwn() ? "createMatchView" : "createWorshipView")).as<Prefab>();
    bindToModel(*model_, header_, isOwn() ? ownBindings() : contestantBindings());
    if (!isOwn()) addContestantHead();
    buildRows();
    scrollToChosen();
  }

 private:
  bool isOwn() const { return layout_ == MatchLayout::own; }
  bool showsActions() const { return isOwn() || kind_ == 1; }
  const std::vector<MatchRow>& rows() const {
    return isOwn() ? model_->matchList : model_->tWorshipDetailList;
  }
  int subjectRank() const { return isOwn() ? model_->matchViewRank : model_->tWorshipInfo.rank; }
  const Base& base() const { return model_->config.base; }

  void takeFall() { fall_ = model_->getIsDie(subjectRank()); }

  bool isEliminated(const MatchRow& row) const {
    const auto tip = model_->config.timeTips.find(row.roundID);
    if (tip == model_->config.timeTips.end() || tip->second.type != RaceType::final) return false;
    return model_->tNowRaceInfo.raceState >= Phase::rest && tip->second.fieldSize < subjectRank() &&
           fall_.isDie;
  }

  void close() {
    if (showsActions()) model_->notePointsWaiting();
    model_->reenterWhileCounting();
  }

  // --- Building.

  void buildRows() {
    const ScrollView list = root_.scroll("_scrollView");
    list.removeChildren();
    items_.clear();
    double y = 0;
    if (!isOwn()) y = addHeading(list, "qualifierHeading", y);
    const auto& all = rows();
    for (size_t index = 0; index < all.size(); ++index) {
      const Node group = list.add(newGroup());
      const double height = all[index].isRestDay() ? number("restRowHeight") : rowHeight();
      group.at(number("rowX"), y + height / 2);
      items_.push_back(group);
      buildRow(int(index));
      y += height + number("rowGap");
      if (!isOwn() && all[index].isRestDay()) y = addHeading(list, "finalHeading", y);
    }
    list.setScrollHeight(y + number("listTail"));
  }

  double rowHeight() const { return number(isOwn() ? "ownRowHeight" : "situationRowHeight"); }

  double addHeading(const ScrollView& list, std::string picture, double y) {
    const Prefab heading = list.add(fabs().create("createHeading")).as<Prefab>();
    heading.bind({{"heading", [picture] { return picture; }}});
    const double height = number("headingHeight");
    heading.at(number("rowX"), y + height / 2);
    return y + height + number("rowGap");
  }

  void buildRow(int index) {
    const Node group = items_[size_t(index)];
    group.removeChildren();
    const MatchRow& row = rows()[size_t(index)];
    if (row.isRestDay()) return buildRest(group, index);
    const Prefab item =
        group.add(fabs().create(isOwn() ? "createMatchItem" : "createWorshipItem")).as<Prefab>();
    if (row.roundID == claimable_) claimableIndex_ = index;
    const bool isOut = isEliminated(row);
    const RowState state = rowState(row, subject_, isOut, model_->tScoreGet.contains(row.roundID));
    const TimeTip tip = tipOf(row.roundID);
    const bool isFinal = tip.type == RaceType::final;
    fillState(item, row, state, isFinal);
    item["_timeTip"].setText(tip.label);
    if (isOwn())
      fillSides(item, row, isOut, isFinal);
    else
      fillOpponent(item, row, isOut);
    if (!showsActions()) {
      item["_gBtn"].hide();
      item["_imgRed"].hide();
    }
    if (row.result != MatchResult::open) {
      if (isOwn() || !isOut) lastDecided_ = index;
      item["_txtCount"].hide();
      return;
    }
    tick(index, item, timelib::getCurTime());
    const Task timer = gFunc::everySecond(item, [this, index, item](int64_t now) { tick(index, item, now); });
    timers_[index] = timer;
  }

  TimeTip tipOf(int roundID) const {
    const auto found = model_->config.timeTips.find(roundID);
    return found == model_->config.timeTips.end() ? TimeTip{} : found->second;
  }

  void buildRest(Node group, int index) {
    const Prefab item = group.add(fabs().create("createRestItem")).as<Prefab>();
    const auto& rest = model_->config.restDay;
    item["_txtLabel"].setText(rest ? rest->label : "");
    const int64_t now = timelib::getCurTime();
    if (rest && now >= rest->start && now <= rest->end)
      lastDecided_ = index - 1, restIndex_ = index;
    else if (rest && now > rest->end)
      lastDecided_ = index;
  }

  void fillState(const Prefab& item, const MatchRow& row, RowState state, bool isFinal) {
    std::string background, stamp, caption;
    int style = 4;
    Callback action;
    switch (state) {
      case RowState::eliminated:
        background = "Lost";
        stamp = "lostStamp";
        if (!isOwn()) caption = "战斗回放", action = [this, row] { replay(row); };
        item["_txtOut"].show();
        break;
      case RowState::pending:
        background = isOwn() && isFinal ? "FinalPending" : "Pending";
        if (isOwn()) {
          const bool hasLineUp = !model_->dispatch.lineUp(row.roundID).empty();
          caption = hasLineUp ? "参赛阵容" : "派遣门客";
          style = hasLineUp ? 4 : 2;
          action = [this, row] { dispatch(row); };
        }
        break;
      case RowState::lost:
        background = "Lost";
        stamp = "lostStamp";
        caption = "战斗回放", action = [this, row] { replay(row); };
        break;
      case RowState::wonClaimed:
      case RowState::wonUnclaimed:
        background = isOwn() && isFinal ? "FinalWon" : "Won";
        stamp = "wonStamp";
        caption = "战斗回放", action = [this, row] { replay(row); };
        if (state == RowState::wonUnclaimed) {
          caption = "领取积分", style = 2, action = [this, row] { claim(row); };
          item["_imgRed"].show();
        }
        break;
    }
    const PrefabModule look = fabs();
    item["_gBg"].add(newImageRect(look.picture((isOwn() ? "own" : "situation") + background),
                                  look.number("rowWidth"), rowHeight()));
    if (!stamp.empty()) item[isOwn() ? "_gWinstate" : "_gWin"].add(newImage(look.picture(stamp)));
    if (caption.empty()) return;
    const CommonButton button =
        gUI::createCommonButton({.text = caption, .parent = item["_gBtn"], .btnNewType = style});
    if (isOwn()) button.setScale(number("ownButtonScale"));
    button.onRelease([action] {
      gMusic::playEffect("button");
      action();
    });
    item["_imgRed"].toFront();
  }

  void fillSides(const Prefab& item, const MatchRow& row, bool isOut, bool isFinal) {
    const PlayerKey own = model_->ownKey();
    item["_gHeadLeft"].add(newImage(fabs().picture("headFrame")));
    item["_gHeadLeft"].add(userModel::createHead()).setScale(number("headScale"));
    item["_leftName"].setText(userModel::data().nickName);
    item.rich("_leftArea")
        .format("区服：<text color = '6CFF00'>{1}</text>", gFunc::getPlatString(own.areaType));
    const double sent = model_->getTotalAttr(model_->dispatch.lineUp(row.roundID));
    item.rich("_leftPower").format("派遣：<text color = '6CFF00'>{1}</text>", numlib::Y(sent, 2));
    const MatchSide& opponent = subject_.opponent(row);
    const bool isBye = matchOutcome(row, subject_, layout_) == 3;
    item["_gRightInfo"].setVisible(opponent.isMatched && !isBye);
    if (isBye) return void(item["_txtBye"].show());
    if (!opponent.isMatched) {
      item["_txtTip"].setVisible(!isOut).setText(isFinal ? "开战时匹配玩家" : "开战日后匹配玩家");
      return;
    }
    item["_gHeadRight"].add(newImage(fabs().picture("headFrame")));
    const Node head =
        item["_gHeadRight"].add(userModel::createHead(lookOf(opponent.head))).setScale(number("headScale"));
    gUI::onClick(head,
                 [key = opponent.key()] { gUI::playerInfo({.userID = key.userID, .area = key.areaType}); });
    item["_rightName"].setText(opponent.name);
    item.rich("_rightArea")
        .format("区服：<text color = '6CFF00'>{1}</text>", gFunc::getPlatString(opponent.areaType));
    item.rich("_rightPower")
        .format("势力：<text color = '6CFF00'>{1}</text>", numlib::Y(static_cast<double>(opponent.power), 2));
  }

  void fillOpponent(const Prefab& item, const MatchRow& row, bool isOut) {
    const MatchSide& opponent = subject_.opponent(row);
    const cui::RichText line = item.rich("_txtName");
    if (!opponent.isMatched)
      line.setText("对战玩家：暂未匹配对手");
    else if (opponent.userID <= 0)
      line.setText("本轮对战轮空");
    else
      line.format("对战玩家：<text color = 'fee959'>{1}（{2}）</text>", opponent.name,
                  gFunc::getPlatString(opponent.areaType));
    item["_txtGet"].setVisible(kind_ == 1);
    if (kind_ != 1) line.at(line.x(), number("viewerNameY"));
    item["_txtOut"].setVisible(isOut);
  }

  // --- The clock of an undecided row.

  void tick(int index, const Prefab& item, int64_t now) {
    const MatchRow& row = rows()[size_t(index)];
    const TimeTip tip = tipOf(row.roundID);
    const RowClock clock = rowClock(tip.time, base().preFightSeconds(), base().countingSeconds(), now);
    const Text count = item.label("_txtCount");
    using Kind = RowClock::Kind;
    const bool isOut = isEliminated(row);
    count.setVisible(!isOut && clock.kind != Kind::hidden);
    if (clock.kind == Kind::starting) count.setText("开战倒计时：" + timelib::format(clock.left));
    if (clock.kind == Kind::counting) count.setText("统计倒计时：" + timelib::format(clock.left));
    if (clock.kind == Kind::past) count.setText("统计加载中");
    bool showsButton = isOwn() && !count.isVisible() && !isOut;
    const auto& rest = model_->config.restDay;
    if (isOwn() && tip.type == RaceType::final && rest && now <= rest->start) {
      showsButton = false;
      count.hide();
    }
    item["_gBtn"].setVisible(showsButton);
    const int64_t end = tip.time + base().countingSeconds();
    if (now > end) timers_[index].cancel();
    if (now == end && !reloaded_[index]) {
      reloaded_[index] = true;
      reload();
    }
  }

  void reload() {
    const Callback again = root_.whileAlive([this] {
      takeFall();
      buildRows();
      header_.update();
      highlight();
    });
    if (isOwn())
      model_->reqMatch(again);
    else
      model_->reqSituation(subject_.key, again);
  }

  // --- Header, highlight and the opening scroll.

  cui::Bindings ownBindings() {
    return {{"state", [this] { return ownState(); }},
            {"rank", [this] { return static_cast<int64_t>(model_->matchViewRank); }},
            {"wins", [this] { return model_->matchViewWin; }}};
  }

  std::string ownState() const {
    const int64_t finalists = model_->config.finalists();
    const int64_t now = timelib::getCurTime();
    const auto& rest = model_->config.restDay;
    if (!rest || now < rest->start) return stringUtil::format("本轮排名前{1}名即可晋级{1}强决赛", finalists);
    if (now <= rest->end && fall_.isDie) return "<text color = 'DF320A'>大人未成功晋级，止步晋级赛</text>";
    if (now <= rest->end)
      return stringUtil::format("<text color = '6CFF00'>恭喜大人成功晋级{1}强决赛</text>", finalists);
    return model_->tNowRaceInfo.mainTopText;
  }

  cui::Bindings contestantBindings() {
    const SituationInfo& info = model_->tWorshipInfo;
    return {{"name", [&info] { return info.name; }},
            {"area", [this] { return gFunc::getPlatString(subject_.key.areaType); }},
            {"power", [&info] { return numlib::Y(static_cast<double>(info.power)); }},
            {"rank", [&info] { return static_cast<int64_t>(info.rank); }},
            {"wins", [&info] { return info.wins; }},
            {"popularity", [&info] { return info.popularity; }}};
  }

  void addContestantHead() {
    const SituationInfo& info = model_->tWorshipInfo;
    const Node group = header_["_gHead"];
    group.add(newImage(fabs().picture("headFrame"))).setScale(number("contestantFrameScale"));
    const Node head =
        group.add(userModel::createHead(lookOf(info.head))).setScale(number("contestantHeadScale"));
    gUI::onClick(head,
                 [key = subject_.key] { gUI::playerInfo({.userID = key.userID, .area = key.areaType}); });
  }

  void highlight() {
    if (!isOwn() || fall_.isDie) return;
    const size_t next = size_t(lastDecided_) + 1;
    if (next >= items_.size() || rows()[next].isRestDay()) return;
    const Node light =
        items_[next].children().empty() ? Node{} : items_[next].children().front()["_gHighlight"];
    if (!light) return;
    light.show();
    animations::breathingAlpha(light);
  }

  void scrollToChosen() {
    highlight();
    const int count = static_cast<int>(rows().size());
    int chosen = 0;
    if (isOwn())
      chosen = fall_.isDie ? 0 : lastDecided_ + 1;
    else
      chosen = restIndex_ >= 0 ? restIndex_ : lastPast() + 1;
    if (claimableIndex_ >= 0 && showsActions()) chosen = claimableIndex_;
    const double offset = scrollOffset(
        chosen, count,
        isOwn() ? ListScroll{.rowHeight = rowHeight() + number("rowGap"), .tail = number("ownScrollTail")}
                : ListScroll{.rowHeight = rowHeight() + number("rowGap"),
                             .tail = number("situationScrollTail"),
                             .heading = number("headingHeight") + number("rowGap"),
                             .secondHeading = number("headingHeight") + number("rowGap"),
                             .secondHeadingAfter = model_->config.auditionNum + 1});
    root_.scroll("_scrollView").scrollToPosition({.y = -offset, .time = 1000ms});
  }

  // The index of the last row whose count is over; the rest day once it has ended.
  int lastPast() const {
    const int64_t now = timelib::getCurTime();
    int last = -1;
    for (int index = 0; index < std::ssize(rows()); ++index) {
      const MatchRow& row = rows()[size_t(index)];
      const auto& rest = model_->config.restDay;
      const bool isPast = row.isRestDay() ? rest && now > rest->end
                                          : now >= tipOf(row.roundID).time + base().countingSeconds();
      if (isPast) last = index;
    }
    return last;
  }

  // --- Actions.

  void claim(const MatchRow& row) {
    const int index = indexOf(row.roundID);
    model_->reqGetScore(row.roundID, root_.whileAlive([this, index](int64_t points) {
      gMusic::playEffect("get1");
      const Node shield = root_.add(newRect(750, 1334)).at(375, 667).setAlpha(0.01);
      shield.swallowTouches();
      const Node item = items_[size_t(index)];
      const Point at = item.localToContent(fabs().point(isOwn() ? "ownGainAt" : "situationGainAt"));
      const Point local = root_.contentToLocal(at);
      const Text text = root_.add(
          newText(stringUtil::format("活动积分+{1}", points), {.size = 26, .color = gColor::lightWhite}));
      text.at(local);
      animations::upToDisappera(
          text, {.time = 500ms, .y = 50, .onComplete = root_.whileAlive([this, shield, index] {
                   shield.removeSelf();
                   buildRow(index);
                 })});
    }));
  }

  void replay(const MatchRow& row) {
    const MatchSide opponent = subject_.opponent(row);
    const int outcome = matchOutcome(row, subject_, layout_);
    const std::string name = isOwn() ? userModel::data().nickName : model_->tWorshipInfo.name;
    const RaceType type = tipOf(row.roundID).type;
    model_->reqReView(row.roundID, row.matchID, root_.whileAlive([this, opponent, outcome, name, type] {
      showReplay(root_, model_,
                 {.myName = name,
                  .myArea = subject_.key.areaType,
                  .enemyName = opponent.userID > 0 ? opponent.name : "",
                  .enemyArea = opponent.areaType,
                  .reViewResult = outcome,
                  .raceType = type});
    }));
  }

  void dispatch(const MatchRow& row) {
    const int index = indexOf(row.roundID);
    showDispatchPanel(root_, model_, model_->dispatch.lineUp(row.roundID), row.roundID,
                      root_.whileAlive([this, index] { buildRow(index); }));
  }

  int indexOf(int roundID) const {
    for (int index = 0; index < std::ssize(rows()); ++index)
      if (rows()[size_t(index)].roundID == roundID) return index;
    return 0;
  }

  Popup popup_;
  Prefab root_, header_;
  std::shared_ptr<HeroPKViewModel> model_;
  MatchLayout layout_;
  int kind_ = 0;
  MatchSubject subject_;
  Fall fall_;
  int claimable_ = 0, claimableIndex_ = -1, lastDecided_ = -1, restIndex_ = -1;
  std::vector<Node> items_;
  std::map<int, bool> reloaded_;
  std::map<int, Task> timers_;
};

void open(const PanelArgs& args, MatchLayout layout) {
  const Popup popup = gUI::openPopup(
      {.parent = args.parent, .maskAlpha = 1, .motion = PopupOptions::Motion::none, .isCentred = false});
  const Prefab root = popup.add(fabs().create("createMatchPage")).as<Prefab>();
  root.own<MatchPanel>(popup, root, args, layout);
}

const Registered<Panel> own{"ownMatch", {[](const PanelArgs& args) { open(args, MatchLayout::own); }}};
const Registered<Panel> situation{"situation",
                                  {[](const PanelArgs& args) { open(args, MatchLayout::situation); }}};

}  // namespace
}  // namespace heroPK
