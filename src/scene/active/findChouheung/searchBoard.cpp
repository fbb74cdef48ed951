/*
 * Draws the round's slots as tappable veils or faces and keeps them in step with the view model. A
 * tick each second takes the current state, lets followRound handle a change of round and asks for
 * a fresh read when the last one is too old or the round is over. Reveals put up a shield, which
 * also pauses the tick, and take it down on success, recovery or failure alike. New finds wait in
 * the board's addFindList and addMyFind until refreshSlot takes them out and lifts their veils.
 */
#include "scene/active/findChouheung/searchBoard.hpp"

#include "cUI/gColor.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "gamelib/portraits/propIcons.hpp"
#include "gamelib/texts/awardTexts.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "platform/time/sequence.hpp"
#include "scene/active/findChouheung/notices.hpp"
#include "scene/active/findChouheung/pieces.hpp"
#include "scene/active/findChouheung/results.hpp"
#include "scene/active/findChouheung/veil.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/logging.hpp"
#include "util/mathlib.hpp"
#include "util/rng.hpp"
#include "util/stringUtil.hpp"

namespace findChouheung {
namespace {

// A single reveal's popup opens 900 ms into the lift, before its 1350 ms (550 of waiting, 800 of
// wipe) are over. Finds without a set delay start at a random moment within 4000 ms, so that they
// don't all lift at once.
constexpr Millis revealPause = 900ms, othersSpread = 4000ms;

}  // namespace

// perRow_ and state_ have to be set before the table is built, since buildRow divides the slots by
// perRow_ and refreshSlot leaves a slot bare when state_ is past running.
SearchBoard::SearchBoard(Node parent, FindChouheungViewModel& model, BoardHost host, Callback onClose)
    : model_(model), host_(std::move(host)), perRow_(static_cast<int>(fabs().number("slotsPerRow"))) {
  cui::newMaskLayer(parent, 0.4);
  root_ = parent.add(createPiece("createFindView"));
  state_ = model_.getActiveState();
  lastRead_ = timelib::getCurTime();
  gUI::onClick(root_["_btnAward"], [this] { host_.openGallery({}); });
  root_["_gProp"].add(propModel::createIcon(model_.config.propID)).setScale(fabs().number("propIconScale"));
  // Rounds up, so that a last row which is not full still gets its place: 52 beauties at 5 a row
  // give (52 + 4) / 5 = 11 rows.
  root_.list("_dTableView")
      .setFuncAndRow({.rowNum = (model_.config.totalNum + perRow_ - 1) / perRow_,
                      .rowHeight = fabs().number("boardRowHeight"),
                      .createItemFunc = [this](Node row, int index) { buildRow(row, index); },
                      .delayRow = 10});
  buildNotices();
  bindToModel(model_, root_, bindings());
  followRound();
  gUI::onClick(root_["_btnTen"], [this] { revealTen(); });
  // The parent goes as a whole, because the dimming mask was added to it beside root_.
  gUI::onClick(root_["_gTop/btnClose"], [parent, onClose] {
    parent.removeSelf();
    onClose();
  });
  gFunc::everySecond(root_, [this](int64_t now) { tick(now); });
  root_.onRemove([] { logging::info("停止刷新"); });
}

// The values are closures, and limit is a reference into the model, so that an update reads the
// present state instead of the one at construction.
cui::Bindings SearchBoard::bindings() {
  const Participation& limit = model_.trumpetLimit;
  const auto isPlaying = [this] { return state_ <= ActiveState::running; };
  const auto isRunning = [this] { return state_ == ActiveState::running; };
  const auto countdown = [this] {
    const int64_t roundEnd = mathlib::added(model_.board.round.start, model_.config.roundTime);
    return timelib::format(mathlib::subtracted(roundEnd, timelib::getCurTime()));
  };
  return {
      {"isPlaying", isPlaying},
      {"isEnded", [isPlaying] { return !isPlaying(); }},
      {"round", [this] { return model_.board.round.number; }},
      {"countdown", countdown},
      {"beautiesLeft", [this] { return model_.board.beautiesNum; }},
      {"beautiesTotal", [this] { return model_.config.totalNum; }},
      {"energy", [this] { return model_.curEnergy; }},
      {"isBarred", [isRunning, &limit] { return !isRunning() || !limit.mayJoin; }},
      {"isRunning", isRunning},
      {"isStopped", [isRunning] { return !isRunning(); }},
      {"stateNote", [this] { return stateText(state_); }},
      {"rankLimit", [&limit] { return limit.rankLimit; }},
      {"vipLevel", [&limit] { return limit.vipLevel; }},
      {"limitsVip", [isRunning, &limit] { return isRunning() && limit.vipLevel > 0; }},
      {"limitsRank", [isRunning, &limit] { return isRunning() && limit.vipLevel <= 0; }},
  };
}

void SearchBoard::tick(int64_t now) {
  if (isPaused_) return;
  state_ = model_.getActiveState();
  if (state_ == ActiveState::over) {
    // Set so that the next second does not open a second dialog.
    isPaused_ = true;
    gUI::showTextOption({.texts = {stateText(state_)},
                         .okListener = host_.goHome,
                         .showType = ShowType::okOnly,
                         .parent = root_});
    return;
  }
  // Any other pause leaves the board as it stands; a reveal then says why it cannot be made.
  if (state_ != ActiveState::running || !model_.trumpetLimit.mayJoin) return;
  const int64_t roundEnd = mathlib::added(model_.board.round.start, model_.config.roundTime);
  followRound();
  // Past the round's end the second test holds every second, so the board keeps asking until the
  // model brings a later end. Before that, one read per refreshTime is enough.
  if (now - lastRead_ > model_.config.refreshTime || roundEnd <= now) {
    lastRead_ = now;
    reread([this] { refreshSlots(std::nullopt); });
  }
}

// followRound comes before then, so the slots are redrawn only after a new round has cleared
// addFindList.
void SearchBoard::reread(Callback then) {
  model_.reqMainView(root_.whileAlive([this, then] {
    followRound();
    then();
  }));
}

// A new round clears the board's finds and may show another player's find of the last one.
void SearchBoard::followRound() {
  // Runs before the check below, so the texts follow the state even once the round no longer runs.
  root_.update();
  if (state_ > ActiveState::running) return;
  Board& board = model_.board;
  if (board.oldRound != 0 && board.round.number > board.oldRound) {
    gMusic::playEffect("refurbish");
    buildNotices();
    board.addFindList.clear();
    root_.list("_dTableView").view().jumpTo({0, 0});
    const Notice* find = model_.tNotice.empty() ? nullptr : &model_.tNotice.front();
    // With oldRound 7 and round 8, the first notice has to be from round 7 and from another
    // player. A board that missed several rounds shows none.
    if (model_.trumpetLimit.mayJoin && !shownFinds_.contains(board.oldRound) && find &&
        board.round.number - board.oldRound == 1 && board.round.number - find->round == 1 &&
        find->userID != userModel::data().userID) {
      // Returning here skips takeRound, and the popup's closing calls followRound again. The mark
      // in shownFinds_ then lets that pass reach takeRound instead of opening the popup once more.
      shownFinds_.insert(board.oldRound);
      return showFoundByOther();
    }
  }
  board.takeRound();
}

void SearchBoard::showFoundByOther() {
  isPaused_ = true;
  showFoundPopup(root_.parent(), model_.tNotice.front(), [this] {
    isPaused_ = false;
    followRound();
  });
}

// index counts from 1, as do the slots: with 5 a row, row 3 holds slots 11 to 15. Slot 11 stands
// at 11 - 10 - 3 = -2 gaps from the middle, slot 15 at +2.
void SearchBoard::buildRow(Node row, int index) {
  const Node slots = row.add(createPiece("createBoardRow", {{"look", index % 2 == 1 ? 6 : 7}}))["_gSlots"];
  const double slotGap = fabs().number("slotGap");
  // The last row stops at totalNum: of 52, row 11 gets only 51 and 52.
  const int last = std::min(index * perRow_, model_.config.totalNum);
  // Places count from the middle one of the row.
  const int middle = (perRow_ + 1) / 2;
  for (int slot = index * perRow_ - perRow_ + 1; slot <= last; ++slot) {
    const Prefab item = slots.add(createPiece("createRoleItem"));
    item.at((slot - (index - 1) * perRow_ - middle) * slotGap, 0);
    // Stored first, because refreshSlot finds the item through slots_.
    slots_[slot] = item;
    refreshSlot(slot, std::nullopt);
  }
}

void SearchBoard::refreshSlots(std::optional<Millis> delay) {
  for (const auto& [slot, item] : slots_) refreshSlot(slot, delay);
}

Node SearchBoard::veiled(int slot) { return slots_[slot]["_gRole"].add(newImage(fabs().picture("veiled"))); }

// Draws one slot from scratch: bare past running, a tappable veil while unrevealed, a veil that
// lifts after a wait for a new find, otherwise the face. An empty delay means a random wait.
void SearchBoard::refreshSlot(int slot, std::optional<Millis> delay) {
  Board& board = model_.board;
  const Prefab item = slots_[slot];
  // Without an item there is nothing to animate, so the find is dropped from addFindList rather
  // than left to play later.
  if (!item) return board.addFindList.erase(slot), void();
  item["_gRole"].removeChildren();
  item["_gAnimation"].removeChildren();
  if (state_ > ActiveState::running) return;
  item["_imgGet"].hide();
  if (!board.isRevealed(slot)) {
    gUI::onClick(veiled(slot), [this, slot] { revealOne(slot); });
    return;
  }
  const Entry& entry = *board.entry(slot);
  const bool isOwn = entry.revealer == userModel::data().userID;
  const auto othersTap = [] { gUI::toast("当前美女已被他人揭晓"); };
  // The sum, unlike ||, runs both erases, so a slot listed in both is not animated again at the
  // next refresh.
  if (board.addFindList.erase(slot) + board.addMyFind.erase(slot) > 0) {
    gUI::onClick(veiled(slot), othersTap);
    const Millis wait = delay.value_or(Millis(rng::between(0, othersSpread.count())));
    // Asked when the wait ends: the recovery may have animated the slot meanwhile.
    item.after(wait, [this, item, slot, isDelayed = delay.has_value(), othersTap, level = entry.level] {
      // A wait with a set delay always lifts. A random one gives way if its slot is the row's
      // latest recovered one, which the recovery has drawn already.
      if (isDelayed || recoveryMarks_[rowOf(slot)] != slot)
        liftVeil(item["_gRole"], item["_gAnimation"], level, othersTap);
    });
    return;
  }
  const Node picture = item["_gRole"].add(newImage(fabs().picture("face", {{"level", entry.level}})));
  gUI::onClick(picture, [isOwn] { gUI::toast(isOwn ? "当前美女已揭晓" : "当前美女已被他人揭晓"); });
  item["_imgGet"].setVisible(isOwn);
}

// With 5 a row, slots 1 to 5 are row 1, and slot 6 gives 5 / 5 + 1 = 2.
int SearchBoard::rowOf(int slot) const { return (slot - 1) / perRow_ + 1; }

// True means refused, with the dialog already open. One unit of energy is enough to pass, for a
// reveal of ten too.
bool SearchBoard::refusesReveal() {
  const auto refuse = [this](const char* text) {
    gUI::showTextOption(
        {.texts = {text}, .okListener = host_.goHome, .showType = ShowType::okOnly, .parent = root_});
    return true;
  };
  if (state_ == ActiveState::afterHours) return refuse("活动尚未开始，无法查看美女");
  if (state_ == ActiveState::awarding) return refuse("活动已结束，无法查看美女");
  if (model_.curEnergy > 0) return false;
  gUI::showTextOption(
      {.texts = {stringUtil::format("道具【{1}】不足", model_.propName()), "是否前往查看活动任务？"},
       .okListener = [this] { host_.openMissions([this] { root_.update(); }); },
       .parent = root_});
  return true;
}

// shield_ holds one mask only, so each call needs its unshield before the next. The pause keeps
// the tick from re-reading the board in the middle of a reveal.
void SearchBoard::shield() {
  shield_ = cui::newMaskLayer(root_.parent(), 0.01);
  isPaused_ = true;
}

void SearchBoard::unshield() {
  shield_.removeSelf();
  isPaused_ = false;
}

void SearchBoard::floatCost(int count) {
  animations::zoomObject(root_["_gProp"]);
  const PrefabModule layout = fabs();
  const Node cost = root_["gEnergy"].add(layout.create("createCost", {{"count", count}}));
  cost.at(root_["_txtCount"].x() + layout.number("costRoom"), 0);
  animations::upToDisappera(cost, {.y = layout.number("costRise")});
}

// reqGet takes three outcomes: the reveal, a recovery that reads the board again to learn the
// slot's present state, and a plain end that just takes the shield down.
void SearchBoard::revealOne(int slot) {
  if (refusesReveal()) return;
  shield();
  const auto recover = [this, slot] {
    unshield();
    model_.reqMainView(root_.whileAlive([this, slot] {
      // If the fresh board has the slot revealed after all, queueing its entry makes refreshSlot
      // lift the veil at once instead of swapping in the face.
      if (const Entry* entry = model_.board.entry(slot)) model_.board.addFindList[slot] = *entry;
      refreshSlot(slot, 0ms);
      recoveryMarks_[rowOf(slot)] = slot;
      followRound();
    }));
  };
  const auto revealed = [this, slot] {
    floatCost(1);
    followRound();
    const Prefab item = slots_[slot];
    liftVeil(item["_gRole"], item["_gAnimation"], model_.board.entry(slot)->level);
    // The redraw empties both holders of what the lift left there, after the popup has opened.
    root_.after(revealPause, [this, slot] {
      unshield();
      showRevealPopup(root_.parent(), model_, slot, {});
      refreshSlot(slot, std::nullopt);
    });
  };
  model_.reqGet(slot, root_.whileAlive(revealed), root_.whileAlive(recover),
                root_.whileAlive([this] { unshield(); }));
}

void SearchBoard::revealTen() {
  if (refusesReveal()) return;
  shield();
  const auto recover = [this] {
    unshield();
    reread([this] { refreshSlots(std::nullopt); });
  };
  const auto revealed = [this](const Awards& combined) {
    // The cost shown is the number of awards that came back, not a fixed ten.
    floatCost(static_cast<int>(model_.tenAward.size()));
    followRound();
    refreshSlots(0ms);
    buildNotices();
    root_.after(revealPause, [this, combined] {
      showTenPopup(root_.parent(), model_, combined);
      unshield();
      // refreshSlots reaches built slots only. What is left in addMyFind would otherwise lift a
      // veil when a row built later draws its slots.
      model_.board.addMyFind.clear();
    });
  };
  model_.reqTen(root_.whileAlive(revealed), root_.whileAlive(recover),
                root_.whileAlive([this] { unshield(); }));
}

void SearchBoard::buildNotices() { showNoticePanel(root_["_gNotice"], model_); }

}  // namespace findChouheung
