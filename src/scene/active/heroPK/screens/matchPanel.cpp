// One match list in two layouts: the player's own matches, and a contestant's as a worshipper or viewer sees
// them. Row state, count-down, claim, replay and the reload when a count ends are the same in both.
#include <map>

#include "cUI/prefab.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "scene/active/heroPK/rules/matchRules.hpp"
#include "scene/active/heroPK/screens/dispatchPanel.hpp"
#include "scene/active/heroPK/screens/panelSlots.hpp"
#include "scene/active/heroPK/screens/replayView.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace heroPK {
namespace {

const PrefabModule fabs() { return gFabsMgr("active.heroPK.heroPKMatchFabs"); }
double number(std::string_view name) { return fabs().number(std::string(name)); }
PlayerLook lookOf(const Head& head) { return {head.figureID, head.officeLV, head.honorID, head.fashionID}; }

// The constructor judges the subject's standing, builds the header and the rows, then scrolls to
// the row that matters now. `buildRows` makes one group for each row and `buildRow` fills it, so
// that a claim or a dispatch can renew a single row in place. Undecided rows carry a one-second
// timer; when a count ends, `tick` has the list read again and `reload` rebuilds it. Row callbacks
// keep copies or indices, because the model's lists can be replaced by an answer.
class MatchPanel {
 public:
  MatchPanel(Popup popup, Prefab root, const PanelArgs& args, MatchLayout layout)
      : popup_(popup), root_(root), model_(args.model), layout_(layout), kind_(args.kind) {
    subject_.key = layout_ == MatchLayout::own ? model_->ownKey() : args.player;
    // Called for its effect: it brings `tNowRaceInfo` up to date, which `isEliminated` and
    // `ownState` read.
    model_->getTimeStatusType();
    // Has to come before the header and the rows, which both depend on `fall_`.
    takeFall();
    if (layout_ == MatchLayout::own || kind_ == 1) claimable_ = model_->getIsRedClaim();
    // In the own layout the kind is the phase at the tap, while in the other it tells worshipper
    // (1) from viewer (2), so it is compared with a phase only here.
    const bool isEarly = layout_ == MatchLayout::own && args.kind <= static_cast<int>(Phase::qualifier);
    const std::string title = layout_ == MatchLayout::own ? (isEarly ? "ownEarlyTitle" : "ownTitle")
                                                          : (kind_ == 1 ? "worshipTitle" : "viewTitle");
    root_.bind({{"title", [title] { return title; }}});
    popup_.closeWith(root_["gTop/btnClose"], [this] { close(); });
    header_ =
        root_["_gHeader"].add(fabs().create(isOwn() ? "createMatchView" : "createWorshipView")).as<Prefab>();
    // Written as the panel opens and after each reload: the standing line reads the clock, and tells of a
    // promotion only when the list is read again.
    header_.bind(isOwn() ? ownBindings() : contestantBindings());
    if (!isOwn()) addContestantHead();
    // Must run before `scrollToChosen`, which uses the groups and the indices found while the rows
    // are built.
    buildRows();
    scrollToChosen();
  }

 private:
  bool isOwn() const { return layout_ == MatchLayout::own; }
  // A viewer, of kind 2, may look at a list but gets no buttons and no claims.
  bool showsActions() const { return isOwn() || kind_ == 1; }
  const std::vector<MatchRow>& rows() const {
    return isOwn() ? model_->matchList : model_->tWorshipDetailList;
  }
  int subjectRank() const { return isOwn() ? model_->matchViewRank : model_->tWorshipInfo.rank; }
  const Base& base() const { return model_->config.base; }

  // Judged once for each list read, so that rows, header and highlight agree until the next
  // reload.
  void takeFall() { fall_ = model_->getIsDie(subjectRank()); }

  // Only final rounds can be out of reach, and only from the rest phase on. The round's field must
  // be smaller than the subject's rank: at rank 20 a round of 32 was still played, while the round
  // of 16 is marked as out. A round without a time tip is never marked.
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
    // `y` is the top edge of the next item, while groups are placed by their centre: with rows of
    // 100 and a gap of 10, the first two centres lie at 50 and 160.
    double y = 0;
    if (!isOwn()) y = addHeading(list, "qualifierHeading", y);
    const auto& all = rows();
    for (size_t index = 0; index < all.size(); ++index) {
      const Node group = list.add(newGroup());
      const double height = all[index].isRestDay() ? number("restRowHeight") : rowHeight();
      group.at(number("rowX"), y + height / 2);
      // Stored before `buildRow`, which finds its group through this index. Headings are not
      // stored, so `items_` runs parallel to `rows()`.
      items_.push_back(group);
      buildRow(int(index));
      y += height + number("rowGap");
      // The rest day divides the qualifier from the final, so the second heading follows its row.
      if (!isOwn() && all[index].isRestDay()) y = addHeading(list, "finalHeading", y);
    }
    list.setScrollHeight(y + number("listTail"));
  }

  double rowHeight() const { return number(isOwn() ? "ownRowHeight" : "situationRowHeight"); }

  // Returns the top edge for what comes next: a heading of 40 at y = 0 with a gap of 10 is centred
  // at 20 and gives 50.
  double addHeading(const ScrollView& list, std::string picture, double y) {
    const Prefab heading = list.add(fabs().create("createHeading")).as<Prefab>();
    heading.bind({{"heading", [picture] { return picture; }}});
    const double height = number("headingHeight");
    heading.at(number("rowX"), y + height / 2);
    return y + height + number("rowGap");
  }

  // Empties and refills one group without moving it. The row and its claim are read from the model
  // again, so the new state shows without rebuilding the list.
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
    cui::Bindings bindings = rowBindings(row, state, isOut);
    for (auto& binding : isOwn() ? sideBindings(row, isOut) : opponentBindings(row))
      bindings.push_back(std::move(binding));
    item.bind(std::move(bindings));
    addAction(item, row, state);
    if (isOwn()) addHeads(item, row);
    // A viewer's row has no prize, so the opponent's name takes another height.
    if (!isOwn() && kind_ != 1) item["_gOpponent"].setY(number("viewerNameY"));
    if (row.result != MatchResult::open) {
      // A contestant's eliminated rounds are decided but do not move the mark.
      if (isOwn() || !isOut) lastDecided_ = index;
      return;
    }
    const Task timer = gFunc::everySecond(item, [this, index, item](int64_t now) { tick(index, item, now); });
    timers_[index] = timer;
  }

  // A round without a tip yields a default one, so callers need not check for it.
  TimeTip tipOf(int roundID) const {
    const auto found = model_->config.timeTips.find(roundID);
    return found == model_->config.timeTips.end() ? TimeTip{} : found->second;
  }

  void buildRest(Node group, int index) {
    const Prefab item = group.add(fabs().create("createRestItem")).as<Prefab>();
    const auto& rest = model_->config.restDay;
    item.bind({{"label", [label = rest ? rest->label : ""] { return label; }}});
    const int64_t now = timelib::getCurTime();
    // During the rest day, both ends included, the mark stays one row above it; afterwards it
    // moves onto it. With the rest day at index 5, `lastDecided_` is 4 and then 5, so the next row
    // is the rest day first and the first final round later. Before it starts, nothing changes.
    if (rest && now >= rest->start && now <= rest->end)
      lastDecided_ = index - 1, restIndex_ = index;
    else if (rest && now > rest->end)
      lastDecided_ = index;
  }

  // What both layouts show of a row: its art, its stamp, its claim dot and its clock.
  cui::Bindings rowBindings(const MatchRow& row, RowState state, bool isOut) {
    // State, stamp and background are fixed when the row is built. The button's visibility and the
    // count of an open row are reckoned from the clock at each reading, so the `update` in `tick`
    // is enough to move them.
    const TimeTip tip = tipOf(row.roundID);
    const bool isOpen = row.result == MatchResult::open;
    return {
        {"timeTip", [label = tip.label] { return label; }},
        {"background",
         [this, state, isFinal = tip.type == RaceType::final] { return backgroundOf(state, isFinal); }},
        {"stamp", [state] { return stampOf(state); }},
        {"isOut", [isOut] { return isOut; }},
        {"canClaim", [this, state] { return showsActions() && state == RowState::wonUnclaimed; }},
        {"showsButton", [this, row, isOpen] { return isOpen ? clockOf(row).showsButton : showsActions(); }},
        {"countShown", [this, row, isOpen] { return isOpen && clockOf(row).isShown; }},
        {"count", [this, row, isOpen] { return isOpen ? clockOf(row).text : std::string(); }}};
  }

  // Only the own layout has separate pictures for the final, and only for pending and won rows: a
  // won final gives "ownFinalWon" there and "situationWon" in the other layout.
  std::string backgroundOf(RowState state, bool isFinal) const {
    const std::string layout = isOwn() ? "own" : "situation";
    switch (state) {
      case RowState::eliminated:
      case RowState::lost: return layout + "Lost";
      case RowState::pending: return layout + (isOwn() && isFinal ? "FinalPending" : "Pending");
      case RowState::wonClaimed:
      case RowState::wonUnclaimed: return layout + (isOwn() && isFinal ? "FinalWon" : "Won");
    }
    return {};
  }

  static std::string stampOf(RowState state) {
    if (state == RowState::pending) return {};
    return state == RowState::wonClaimed || state == RowState::wonUnclaimed ? "wonStamp" : "lostStamp";
  }

  // The own side and the opponent's, in the own list.
  cui::Bindings sideBindings(const MatchRow& row, bool isOut) {
    const MatchSide opponent = subject_.opponent(row);
    // An outcome of 3 is a bye; `addHeads` leaves out the opponent's head by the same test.
    const bool isBye = matchOutcome(row, subject_, layout_) == 3;
    const bool isFinal = tipOf(row.roundID).type == RaceType::final;
    // Added up when the row is built, so a new line-up shows only after `buildRow`, which the
    // dispatch panel's callback runs.
    const double sent = model_->getTotalAttr(model_->dispatch.lineUp(row.roundID));
    return {
        {"ownName", [] { return userModel::data().nickName; }},
        {"ownArea", [this] { return gFunc::getPlatString(model_->ownKey().areaType); }},
        {"sent", [sent] { return numlib::Y(sent, 2); }},
        {"hasOpponent", [opponent, isBye] { return opponent.isMatched && !isBye; }},
        {"isBye", [isBye] { return isBye; }},
        {"waitsForOpponent", [opponent, isBye, isOut] { return !isBye && !opponent.isMatched && !isOut; }},
        {"matchNote", [isFinal] { return isFinal ? "开战时匹配玩家" : "开战日后匹配玩家"; }},
        {"opponentName", [opponent] { return opponent.name; }},
        {"opponentArea", [opponent] { return gFunc::getPlatString(opponent.areaType); }},
        {"opponentPower", [opponent] { return numlib::Y(static_cast<double>(opponent.power), 2); }}};
  }

  // The contestant's opponent, in a contestant's list.
  cui::Bindings opponentBindings(const MatchRow& row) {
    const MatchSide opponent = subject_.opponent(row);
    // A matched side without a user ID is a bye, not a missing match, and gets a different note
    // below.
    const bool hasOpponent = opponent.isMatched && opponent.userID > 0;
    return {{"hasOpponent", [hasOpponent] { return hasOpponent; }},
            {"opponentName", [opponent] { return opponent.name; }},
            {"opponentArea", [opponent] { return gFunc::getPlatString(opponent.areaType); }},
            {"opponentNote",
             [opponent, hasOpponent] {
               if (hasOpponent) return "";
               return opponent.isMatched ? "本轮对战轮空" : "对战玩家：暂未匹配对手";
             }},
            {"hasPrize", [this] { return kind_ == 1; }}};
  }

  // The row's button: dispatch, claim or replay, as its state allows.
  void addAction(const Prefab& item, const MatchRow& row, RowState state) {
    // An empty caption means no button: an own eliminated row has nothing to replay, and a
    // contestant's pending row nothing to do. Style 2 marks what still waits for the player, a
    // dispatch without a line-up or a claim; the rest keep 4.
    std::string caption;
    int style = 4;
    Callback action;
    const auto replays = [this, row] { replay(row); };
    switch (state) {
      case RowState::eliminated:
        if (!isOwn()) caption = "战斗回放", action = replays;
        break;
      case RowState::pending:
        if (isOwn()) {
          const bool hasLineUp = !model_->dispatch.lineUp(row.roundID).empty();
          caption = hasLineUp ? "参赛阵容" : "派遣门客";
          style = hasLineUp ? 4 : 2;
          action = [this, row] { dispatch(row); };
        }
        break;
      case RowState::lost:
      case RowState::wonClaimed: caption = "战斗回放", action = replays; break;
      case RowState::wonUnclaimed:
        caption = "领取积分", style = 2, action = [this, row] { claim(row); };
        break;
    }
    if (caption.empty()) return;
    const CommonButton button =
        gUI::createCommonButton({.text = caption, .parent = item["_gBtn"], .btnNewType = style});
    if (isOwn()) button.setScale(number("ownButtonScale"));
    button.onRelease([action] {
      gMusic::playEffect("button");
      action();
    });
    // The button has just been added, so the dot is raised to stay above it.
    item["_imgRed"].toFront();
  }

  // The heads of the own list: the own one, and the opponent's, which opens the opponent's card.
  void addHeads(const Prefab& item, const MatchRow& row) {
    item["_gHeadLeft"].add(newImage(fabs().picture("headFrame")));
    item["_gHeadLeft"].add(userModel::createHead()).setScale(number("headScale"));
    const MatchSide& opponent = subject_.opponent(row);
    if (!opponent.isMatched || matchOutcome(row, subject_, layout_) == 3) return;
    item["_gHeadRight"].add(newImage(fabs().picture("headFrame")));
    const Node head =
        item["_gHeadRight"].add(userModel::createHead(lookOf(opponent.head))).setScale(number("headScale"));
    gUI::onClick(head,
                 [key = opponent.key()] { gUI::playerInfo({.userID = key.userID, .area = key.areaType}); });
  }

  // --- The clock of an undecided row.

  struct Clock {
    bool isShown = false, showsButton = false;
    std::string text;
  };

  // In the own list an undecided row shows either its count or its dispatch button, never both:
  // the button appears only while the clock is hidden. An eliminated row shows neither.
  Clock clockOf(const MatchRow& row) const {
    const int64_t now = timelib::getCurTime();
    const TimeTip tip = tipOf(row.roundID);
    using Kind = RowClock::Kind;
    const RowClock clock = rowClock(tip.time, base().preFightSeconds(), base().countingSeconds(), now);
    const bool isOut = isEliminated(row);
    Clock shown{.isShown = !isOut && clock.kind != Kind::hidden};
    if (clock.kind == Kind::starting) shown.text = "开战倒计时：" + timelib::format(clock.left);
    if (clock.kind == Kind::counting) shown.text = "统计倒计时：" + timelib::format(clock.left);
    if (clock.kind == Kind::past) shown.text = "统计加载中";
    shown.showsButton = isOwn() && !shown.isShown && !isOut;
    const auto& rest = model_->config.restDay;
    // Until the rest day begins it is not settled who reaches the final, so final rounds show
    // neither count nor button; the text is kept, but the bindings leave it hidden.
    if (isOwn() && tip.type == RaceType::final && rest && now <= rest->start) shown = {.text = shown.text};
    return shown;
  }

  // A match at 1000 with 300 seconds of counting ends its count at 1300.
  int64_t countEnd(int index) const {
    return mathlib::added(tipOf(rows()[size_t(index)].roundID).time, base().countingSeconds());
  }

  // A row asks once, on the first tick at or past the end of its count, for the clock may jump over the end
  // second. Only a row seen before its end asks: one already past it shows the list just read, and may stay
  // undecided for good, as the later rounds of one knocked out do.
  void tick(int index, const Prefab& item, int64_t now) {
    item.update();
    const int64_t end = countEnd(index);
    Reload& state = reloads_[index];
    // With the end at 1300, a row seen at 1299 is awaited and asks at 1301 even if 1300 was
    // skipped. A row first seen at 1300 asks on that same tick; one first seen at 1301 stays
    // unseen and never asks.
    if (state == Reload::unseen && now <= end) state = Reload::awaited;
    if (now < end) return;
    // Past the end the clock has nothing more to tell, so the timer stops whether or not a request
    // follows.
    timers_[index].cancel();
    if (state != Reload::awaited) return;
    // One answer serves every row whose count has ended by now.
    for (int row = 0; row < std::ssize(rows()); ++row)
      if (now >= countEnd(row)) reloads_[row] = Reload::asked;
    reload();
  }

  // The verdict comes first because the rows and the header depend on it, and the highlight last
  // because rebuilding removed the old one. The list is not scrolled, so the player is not pulled
  // away from the place being read.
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

  // Before the rest day, or when none is configured, the line tells the goal, with the number of
  // finalists filled in twice. On the rest day it gives the verdict of `fall_`, and afterwards the
  // model's round line.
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
    // The getters refer to the model's own record instead of a copy, so `header_.update()` shows
    // the figures of the latest reading.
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
    // With nothing decided the mark is -1; converted to `size_t` and increased by one it wraps
    // round to 0, the first row.
    const size_t next = size_t(lastDecided_) + 1;
    // Nothing is lit when all rows are decided or the next one is the rest day.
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
    // Points waiting to be claimed go before any other choice. Otherwise the own list opens on the
    // row after the last decided one, or at the top for a player knocked out, and a contestant's
    // list on the rest day or after the last round past.
    if (claimableIndex_ >= 0 && showsActions()) chosen = claimableIndex_;
    // The offset counts whole rows with their gaps. In a contestant's list it also takes in the
    // two headings, the second one after the qualifier rounds and the rest day: with 5 such
    // rounds, after 6 rows.
    const double offset = scrollOffset(
        chosen, count,
        isOwn() ? ListScroll{.rowHeight = rowHeight() + number("rowGap"), .tail = number("ownScrollTail")}
                : ListScroll{.rowHeight = rowHeight() + number("rowGap"),
                             .tail = number("situationScrollTail"),
                             .heading = number("headingHeight") + number("rowGap"),
                             .secondHeading = number("headingHeight") + number("rowGap"),
                             .secondHeadingAfter = model_->config.auditionNum + 1});
    // Scroll positions become negative further down, hence the sign.
    root_.scroll("_scrollView").scrollToPosition({.y = -offset, .time = 1000ms});
  }

  // The index of the last row whose count is over; the rest day once it has ended.
  int lastPast() const {
    // Goes by the clock, not by results, so a round whose count has run out but whose result is
    // still open is passed over too. The loop does not stop early, so the highest index wins.
    const int64_t now = timelib::getCurTime();
    int last = -1;
    for (int index = 0; index < std::ssize(rows()); ++index) {
      const MatchRow& row = rows()[size_t(index)];
      const auto& rest = model_->config.restDay;
      const bool isPast = row.isRestDay() ? rest && now > rest->end : now >= countEnd(index);
      if (isPast) last = index;
    }
    return last;
  }

  // --- Actions.

  void claim(const MatchRow& row) {
    // An index is kept, not the node, as a reload may replace the groups before the answer
    // arrives.
    const int index = indexOf(row.roundID);
    model_->reqGetScore(row.roundID, root_.whileAlive([this, index](int64_t points) {
      gMusic::playEffect("get1");
      const PrefabModule look = fabs();
      const Node shield = root_.add(look.create("createClaimShield"));
      const Node item = items_[size_t(index)];
      // The point is taken from the row's coordinates into the page's, so the rising text belongs
      // to the page and does not move with the list.
      const Point at = item.localToContent(look.point(isOwn() ? "ownGainAt" : "situationGainAt"));
      const Node text = root_.add(look.create("createGain", {{"points", points}}));
      text.at(root_.contentToLocal(at));
      // The row is rebuilt only when the gain has risen, so the claim button gives way to the
      // replay after the animation and not under it.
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
    // Names, outcome and type are gathered before the request, so the replay shows the match as it
    // was when tapped.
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
    // The callback rebuilds this one row after a confirmed dispatch, which renews both the total
    // sent and the caption of its button.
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
  // Indices of -1 mean none found. `claimable_` holds a round ID instead and keeps its 0 where the
  // layout has no claims.
  int claimable_ = 0, claimableIndex_ = -1, lastDecided_ = -1, restIndex_ = -1;
  std::vector<Node> items_;
  // Whether a row's end can still ask for its result.
  enum class Reload { unseen, awaited, asked };
  // Keyed by row index and kept through a rebuild: a row marked as asked does not ask again when
  // its new timer ticks, even if the answer left it undecided.
  std::map<int, Reload> reloads_;
  std::map<int, Task> timers_;
};

void open(const PanelArgs& args, MatchLayout layout) {
  const Popup popup = gUI::openPopup(
      {.parent = args.parent, .maskAlpha = 1, .motion = PopupOptions::Motion::none, .isCentred = false});
  const Prefab root = popup.add(fabs().create("createMatchPage")).as<Prefab>();
  // The page owns the panel object, so callbacks tied to `root_` can use `this` for as long as the
  // page exists.
  root.own<MatchPanel>(popup, root, args, layout);
}

// These names are the ones the main screen passes to `openPanel`.
const Registered<Panel> own{"ownMatch", {[](const PanelArgs& args) { open(args, MatchLayout::own); }}};
const Registered<Panel> situation{"situation",
                                  {[](const PanelArgs& args) { open(args, MatchLayout::situation); }}};

}  // namespace
}  // namespace heroPK
