// The attack and defence panels: one war panel of kind 1 or 2, its battles, their reviews and replays.
#include <algorithm>

#include "cUI/bindings.hpp"
#include "cUI/tap.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/servantTexts.hpp"
#include "scene/active/allianceWar/screens/battlePanels.hpp"
#include "scene/active/allianceWar/screens/commandPanels.hpp"
#include "scene/active/allianceWar/screens/panelParts.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/text.hpp"

namespace allianceWar {
namespace {

Value seatLineOf(const SeatRow& seat, size_t index) {
  // Plan 0 means that no plan was chosen. The picture name is then left empty and planPicture is
  // not asked.
  const bool hasPlan = seat.plan.planID != 0;
  return {{"place", index + 1},
          {"servant", servantModel::getName(seat.servantID)},
          {"power", powerText(seat.power)},
          {"plan", hasPlan ? planPicture(seat.plan.planID) : std::string()},
          {"hasPlan", hasPlan}};
}

Node button(Node parent, const char* text, int style, Callback onTap) {
  const CommonButton made = gUI::createCommonButton({.text = text, .parent = parent, .btnNewType = style});
  made.setScale(fightFabs().number("buttonScale"));
  made.onRelease([onTap] {
    gMusic::playEffect("button");
    onTap();
  });
  return made;
}

// One war panel for either side, with `kind_` choosing the lists, the titles and the requests. It
// keeps no copy of the lists: a change in the model leads to a full rebuild, and between rebuilds
// a timer refreshes the clocks. The object belongs to the popup's holder, so callbacks that may
// come late are wrapped in `popup_.whileAlive`.
class WarPanel {
 public:
  WarPanel(Node stage, const WarModel& model, WarSide kind) : stage_(stage), model_(model), kind_(kind) {}

  void open(Node holder) {
    // The closing callback holds the model and not `this`, so it needs nothing from the panel,
    // which goes together with its holder.
    popup_ = openFullPopup(holder, [model = model_] { model->allowPopups(true); });
    // The listener is tied to the popup, so the popup has to be open first. The first rebuild is
    // called by hand, as it must not wait for a change.
    model_->onChange(popup_, Topic::battles, [this] { rebuild(); });
    rebuild();
  }

 private:
  // This gives a reference into the model's live data. Callbacks that run later take copies of
  // single entries, because the list may have been replaced by then.
  const std::vector<WarEntry>& entries() const {
    return kind_ == WarSide::attack ? model_->data.attackInfo : model_->data.defendInfo;
  }
  const std::vector<ReviewRow>& reviews() const {
    return kind_ == WarSide::attack ? model_->data.reviewAttackInfo : model_->data.reviewDefendInfo;
  }

  // The panel is built anew with each change of its lists, its rows' clocks with it.
  void rebuild() {
    // There is no root yet on the first call. `faces_` is emptied along with the old root, since
    // tick() would otherwise go on updating faces that were removed.
    if (root_) root_.removeSelf();
    faces_.clear();
    root_ = fillFullPanel(popup_, "createAttackOrDefend",
                          fightFabs().picture(kind_ == WarSide::attack ? "attackTitle" : "defenceTitle"));
    root_.bind(bindings());
    fillList();
    buildDeclare();
    root_.every(1s, [this] { tick(); });
  }

  // These read the model when they are evaluated, so the counts are not frozen at the time of
  // binding.
  cui::Bindings bindings() const {
    const AllianceWarData& data = model_->data;
    const bool isAttack = kind_ == WarSide::attack;
    return {{"regions", [&data] { return data.myAllianceAreaNum; }},
            {"isAttack", [isAttack] { return isAttack; }},
            {"isDefence", [isAttack] { return !isAttack; }},
            {"isEmpty", [this] { return entries().empty() && reviews().empty(); }},
            {"emptyPicture", [isAttack] { return isAttack ? "noAttacks" : "noDefences"; }},
            {"declared", [this] { return entries().size(); }},
            {"maxDeclarations", [&data] { return data.baseConfig.maxDeclarations; }}};
  }

  void fillList() {
    const PrefabModule& fabs = fightFabs();
    const double headHeight = fabs.number("headHeight"), entryHeight = fabs.number("entryHeight"),
                 reviewHeight = fabs.number("reviewHeight");
    const ScrollView list = root_.scroll("_list");
    const double middle = fabs.number("listWidth") / 2;
    // `y` is the upper edge of the next piece, while pieces are placed by their middle, hence the
    // half heights. With a head of 60 and entries of 200, the first entry is centred at 160 and
    // the second at 360.
    double y = 0;
    const int count = static_cast<int>(entries().size());
    if (count > 0) {
      const Prefab head = list.add(fabs.create("createListHead")).as<Prefab>();
      head.at(middle, y + headHeight / 2);
      const bool isAttack = kind_ == WarSide::attack;
      head.bind({{"count", [count] { return count; }},
                 {"maxDeclarations", [this] { return model_->data.baseConfig.maxDeclarations; }},
                 {"isAttack", [isAttack] { return isAttack; }},
                 {"isDefence", [isAttack] { return !isAttack; }}});
      y += headHeight;
    }
    // Without the declarer's line, the two above it come down.
    const double headDrop = kind_ == WarSide::defence ? fabs.number("defenceLinesDrop") : 0;
    for (int i = 0; i < count; ++i) {
      const Prefab face = list.add(fabs.create("createItemInfo2", {{"headDrop", headDrop}})).as<Prefab>();
      fillEntry(face.at(middle, y + entryHeight / 2), i);
      y += entryHeight;
    }
    // The heading appears only with at least one review, so an empty group takes no height.
    if (!reviews().empty()) {
      list.add(fabs.create("createReviewHead")).at(middle, y + headHeight / 2);
      y += headHeight;
    }
    for (const ReviewRow& review : reviews()) {
      const Prefab face = list.add(fabs.create("createItemInfo", reviewLines(review))).as<Prefab>();
      fillReview(face.at(middle, y + reviewHeight / 2), review);
      y += reviewHeight;
    }
    list.setScrollHeight(y + fabs.number("listEnd"));
  }

  // The entry and the enemy's details are captured by value and the seat lines are worked out
  // once, but the clock bindings compare with the current time on each update. `mayDispatch` is
  // wider than `isDispatching`, as it is also true before the declaration time. A declarer's
  // position outside 1 to 4 is pulled to the nearer end, so 0 becomes 1 and 9 becomes 4.
  cui::Bindings entryBindings(const WarEntry& entry, int index) const {
    const AllianceInfo enemy = model_->getAlianceInfo(entry.opponent);
    const bool isAttack = kind_ == WarSide::attack, hasSeats = !entry.seats.empty();
    return {{"place", [index] { return index + 1; }},
            {"enemyName", [enemy] { return enemy.name; }},
            {"enemyServer", [entry] { return serverLabel(entry.opponent.area); }},
            {"members", [entry] { return entry.ownMembers; }},
            {"power", [entry] { return powerText(entry.ownPower); }},
            {"isAttack", [isAttack] { return isAttack; }},
            {"declarer", [entry] { return entry.declarerName; }},
            {"declarerPosition", [entry] { return std::clamp(entry.declarerPosition, 1, 4); }},
            {"hasSeats", [hasSeats] { return hasSeats; }},
            {"hasNoSeats", [hasSeats] { return !hasSeats; }},
            {"seats", [lines = cui::rowsOf(entry.seats, seatLineOf)] { return lines; }},
            {"isDispatching", [this, entry] { return clockOf(entry) == EntryClock::dispatching; }},
            {"isWaiting", [this, entry] { return clockOf(entry) == EntryClock::waiting; }},
            {"mayDispatch", [this, entry] { return clockOf(entry) != EntryClock::waiting; }},
            {"dispatchLeft", [this, entry] { return timeLeft(times(entry).dispatchEnd); }},
            {"startLeft", [this, entry] { return timeLeft(times(entry).warStart); }}};
  }

  void fillEntry(const Prefab& face, int index) {
    const WarEntry& entry = entries()[static_cast<size_t>(index)];
    face.bind(entryBindings(entry, index));
    const bool hasSeats = !entry.seats.empty();
    // An entry that already has seats offers a swap, an empty one a dispatch; both lead to the
    // same battle view.
    button(face["_gBtn"], hasSeats ? "调换" : "派遣", hasSeats ? 3 : 2, [this, entry] { openBattle(entry); });
    // Only entries are collected here. A pending review runs a timer of its own, and a settled one
    // has nothing left to count.
    faces_.push_back(face);
  }

  // Before its declaration an entry shows no clock; after the dispatch it waits for the war to start, and a
  // war past its start waits on its settlement.
  enum class EntryClock { declaring, dispatching, waiting };

  BattleTimes times(const WarEntry& entry) const { return model_->setStartTime(entry.declaredAt, kind_); }

  EntryClock clockOf(const WarEntry& entry) const {
    const int64_t now = timelib::getCurTime();
    if (now < entry.declaredAt) return EntryClock::declaring;
    // The end of the dispatch still belongs to it. With a declaration at 1000 and an end at 1600,
    // 999 is declaring, 1600 is dispatching and 1601 is waiting.
    return now <= times(entry).dispatchEnd ? EntryClock::dispatching : EntryClock::waiting;
  }

  // The war's times hold at the ends of the range when an answer is damaged, so the span does too.
  static std::string timeLeft(int64_t at) {
    return timelib::format(mathlib::subtracted(at, timelib::getCurTime()));
  }

  bool hasStarted(const WarEntry& entry, int64_t now) const {
    // The start second itself does not count as started yet. The first test keeps out an entry
    // whose declaration still lies ahead, whatever start time was worked out for it.
    return now >= entry.declaredAt && now > times(entry).warStart;
  }

  void tick() {
    const int64_t now = timelib::getCurTime();
    // The faces are updated before any settlement is asked for, because a change of the lists
    // leads to a rebuild that empties `faces_`.
    for (const Prefab& face : faces_) face.update();
    // However many wars have started, the model is called once per tick for the whole side. The
    // call is repeated each second while a started entry stays in the list.
    if (std::ranges::any_of(entries(), [&](const WarEntry& entry) { return hasStarted(entry, now); }))
      model_->settleStartedWars(kind_, now);
  }

  // What a review's row shows of both sides.
  Value reviewLines(const ReviewRow& review) const {
    // These values are fixed when the row is created. The own alliance is on the left for attacks
    // and defences alike.
    const AllianceWarData& data = model_->data;
    const AllianceInfo enemy = model_->getAlianceInfo(review.opponent);
    return {{"leftName", data.myAllianceName},
            {"leftServer", serverLabel(model_->ownKey().area)},
            {"leftLevel", data.myAllianceLv},
            {"leftMembers", review.ownMembers},
            {"rightName", enemy.name},
            {"rightServer", serverLabel(review.opponent.area)},
            {"rightLevel", enemy.level},
            {"rightMembers", review.opponentMembers},
            {"foughtAt", timelib::formatDebugDate(review.foughtAt)}};
  }

  void fillReview(const Prefab& face, const ReviewRow& review) {
    // Pending is tested first, so an open result counts as neither won nor lost.
    const bool isPending = review.result == ResultCode::pending,
               isWon = !isPending && isOwnWin(kind_, review.result);
    // Regions change hands only when the attacker wins: an own attack won is a gain and an own
    // defence lost is a cession. An attack lost or a defence held sets neither flag.
    const bool isGained = kind_ == WarSide::attack && isWon,
               isCeded = kind_ == WarSide::defence && !isWon && !isPending;
    const int64_t resultAt = model_->setStartTime(review.declaredAt, kind_).resultAt;
    face.bind({{"isGained", [isGained] { return isGained; }},
               {"isCeded", [isCeded] { return isCeded; }},
               {"isSettled", [isPending] { return !isPending; }},
               {"isPending", [isPending] { return isPending; }},
               {"reviewBack", [=] { return isPending ? "pendingBack"
                                           : isWon   ? "wonBack"
                                                     : "lostBack"; }},
               {"reviewBadge", [=] { return isPending ? "pendingBadge"
                                            : isWon   ? "wonBadge"
                                                      : "lostBadge"; }},
               {"replayArt", [=] { return isPending ? ""
                                          : isWon   ? "replayWon"
                                                    : "replayLost"; }},
               {"resultLeft", [resultAt] { return timeLeft(resultAt); }}});
    // A pending review returns here and gets no tap, so a replay can be started only once there is
    // a result.
    if (isPending) return countDownToResult(face, resultAt);
    gFunc::setTap(
        face["_gBtn"],
        [this, review] {
          gMusic::playEffect("button");
          replay(stage_, model_, review.fightID, kind_, review.result);
        },
        0.9);
  }

  // At the result time the list is asked for again; the panel redraws on the answer.
  void countDownToResult(const Prefab& face, int64_t resultAt) {
    // The callback has to cancel its own timer, whose handle exists only after every() returns.
    // The shared pointer is made first so that the callback can hold it and find the handle there
    // later.
    const auto task = std::make_shared<Task>();
    *task = face.every(1s, [this, face, resultAt, task] {
      const int64_t now = timelib::getCurTime();
      if (resultAt > now) return void(face.update());
      // The timer stops before the request, so each row asks at most once.
      task->cancel();
      // Only a tick at the result time itself sends the request. For a result at 500, a tick at
      // 499 updates the row and one at 500 asks, while a row first ticking at 501 just stops. A
      // review that is still pending after its time therefore cannot cause a new request with
      // every redraw.
      if (resultAt < now) return;
      kind_ == WarSide::attack ? model_->reqAttack({}) : model_->reqDefend({});
    });
  }

  void buildDeclare() {
    const Node group = root_["_gMu"];
    // Declaring belongs to the attack panel and to a `myPosition` of 2 or less; for others the
    // whole group is hidden and no button is made.
    if (kind_ == WarSide::defence || model_->data.myPosition > 2) return void(group.hide());
    button(group["_gDeclareBtn"], "宣战", 2, [this] { declare(); });
  }

  void declare() {
    // Both checks come before the request, so a refused declaration never asks for the list.
    if (model_->btnToast()) return;
    if (const auto refusal = model_->declareRefusal(false)) return void(gUI::toast(*refusal));
    // The new declarations show once the list has closed.
    model_->reqDeclareList(popup_.whileAlive(
        [this] { openDeclareList(stage_, model_, popup_.whileAlive([this] { rebuild(); })); }));
  }

  void openBattle(const WarEntry& entry) {
    // The two requests run one after the other, and the battle view opens only when both have been
    // answered. Each answer is guarded on its own, since the panel may be closed while either is
    // on its way. The entry is copied because a rebuild in between may replace the list it came
    // from.
    model_->reqBattleInfo(kind_, entry.fightID, popup_.whileAlive([this, entry] {
      model_->reqGetAlliMemberList(entry.opponent, popup_.whileAlive([this, entry] {
        openBattleInfo(stage_, model_,
                       {.fightID = entry.fightID,
                        .enemy = entry.opponent,
                        .seats = entry.seats,
                        .kind = kind_,
                        .declaredAt = entry.declaredAt});
      }));
    }));
  }

  const Node stage_;
  const WarModel model_;
  WarSide kind_;
  Popup popup_;
  Prefab root_;
  std::vector<Prefab> faces_;
};

}  // namespace

// The holder owns the panel, which keeps it alive after this function returns. `root` is passed on
// as the stage, so the views opened from the panel are not placed in its holder.
void openWarPanel(Node root, const WarModel& model, WarSide kind) {
  const Node holder = newGroup(root);
  holder.own<WarPanel>(root, model, kind).open(holder);
}

}  // namespace allianceWar
