/*
 * Plays one side of a battle as a chain of states: each `changeStatus` call runs a step, and the
 * step calls for the next one. At preFight, preOver and afterOver a slot stops unless its
 * `enemyPosition` has already arrived; the second to arrive runs the meeting for both, so the two
 * slots must be linked before the first meeting. After afterOver a fighter either goes back to
 * preFight for another duel or leaves through the pair's hand-over. With a `SlotFigure` the steps
 * wait for its animations; without one they follow at once.
 */
#include "scene/shared/allianceFight/slot.hpp"

#include <algorithm>

#include "scene/shared/allianceFight/slotFigure.hpp"
#include "tools/gMusic.hpp"
#include "util/mathlib.hpp"

namespace allianceFight {

using allianceFight::FighterRecord;

// Copies of the returned callback share the flag, so two slots holding one each still run `next`
// once. It is set before the call, so a call made from inside `next` does nothing.
Callback once(Callback next) {
  auto isUsed = std::make_shared<bool>(false);
  return [isUsed, next] {
    if (*isUsed) return;
    *isUsed = true;
    next();
  };
}

Slot::Slot(War war, int iType, bool isSkip, Node screen, Node layer)
    : war(std::move(war)),
      iType(iType),
      isSkip(isSkip),
      group((layer ? layer : screen).add(newGroup())),
      screen_(screen) {}

int Slot::normalLimit() const { return war.streakLimit(); }

bool Slot::init(const std::optional<FighterRecord>& record, Callback listener) {
  listener_ = std::move(listener);
  const FighterRecord next = record.value_or(FighterRecord{});
  // The same fighter loaded again keeps its streak, while another user or servant starts from 0.
  // Blood and streak limit are taken anew in both cases.
  const bool isChanged = next.userID != fighter.userID || next.servantID != fighter.servantID;
  if (isChanged) comboNum = 0;
  fighter = next;
  _curBlood = fighter.curBlood;
  const bool isCardEight = planID() == 8;
  if (war.activeType == Variant::territoryWar && war.model) {
    maxComboNum = isCardEight ? war.model->planConfig()[8].winNum : normalLimit();
  } else {
    // The tournament's card 8 adds five wins, as the model's table says.
    maxComboNum = isCardEight ? 10 : 5;
  }
  return isChanged;
}

void Slot::report(Report phase) { eventListener(*this, phase); }

void Slot::changeStatus(SlotState state) {
  status = state;
  switch (state) {
    case SlotState::preEnter: return changeStatus(SlotState::enter);
    case SlotState::enter:
      // `planID()` is 1 for an ambush servant, so the test comes down to `isAmbush`: such a
      // servant enters without a report.
      if (!(planID() == 1 && fighter.isAmbush)) report(Report::enter);
      return enter();
    case SlotState::preFight:
      if (enemyPosition->status == SlotState::preFight) preFightMeeting();
      return;
    case SlotState::fight: return fight();
    case SlotState::preOver:
      if (enemyPosition->status == SlotState::preOver) preOverMeeting();
      return;
    case SlotState::over:
      // Both slots have stored their new blood by now, so the value from before the clash may move
      // on.
      _curBlood = fighter.curBlood;
      report(Report::over);
      return afterFightPlan([this] {
        // A slot gives way when its fighter is beaten, after one duel with card 7, or at its
        // streak limit. This is settled before afterOver because the meeting there reads the flag
        // of both slots.
        showNext = fighter.curBlood <= 0 || planID() == 7 || comboNum >= maxComboNum;
        if (!showNext && figure_) figure_->showCombo();
        changeStatus(SlotState::afterOver);
      });
    case SlotState::afterOver:
      if (enemyPosition->status == SlotState::afterOver) afterOverMeeting();
      return;
  }
}

void Slot::enter() {
  if (!group.isExist()) return;
  // An empty slot only hands over: the closing pair has nobody to fight.
  if (!hasFighter()) {
    if (isSkip) return listener_();
    group.after(500ms, listener_);
    return;
  }
  if (isSkip) return changeStatus(SlotState::preFight);
  figure_ = &SlotFigure::make(*this, screen_);
  figure_->enter(group.whileAlive([this] { changeStatus(SlotState::preFight); }));
}

void Slot::beforeFightPlan(Callback done) {
  // A plan belongs before a fighter's first duel; a streak above 0 means that it has had its turn.
  if (comboNum > 0 || isSkip) return done();
  if (!group.isExist()) return;
  const int plan = planID();
  if (plan == 0 || (plan == 1 && !fighter.isAmbush)) return done();
  if (!figure_) return done();
  if (fighter.isAmbush || plan == 8) return figure_->speak(done);
  figure_->usePlan(*enemyPosition, done);
}

// The left plan ends before the right one begins, and the report and the duel wait for both.
// Either slot may run this, so the sides are sorted out first.
void Slot::preFightMeeting() {
  Slot& left = isLeft() ? *this : *enemyPosition;
  Slot& right = isLeft() ? *enemyPosition : *this;
  left.beforeFightPlan(group.whileAlive([this, &right] {
    right.beforeFightPlan(group.whileAlive([this] {
      report(Report::preFight);
      decideDuel();
    }));
  }));
}

void Slot::decideDuel() {
  Slot& left = isLeft() ? *this : *enemyPosition;
  Slot& right = isLeft() ? *enemyPosition : *this;
  // A tie goes to the right; the model's records never tie.
  const bool isLeftWinner = left.fighter.curBlood > right.fighter.curBlood;
  (isLeftWinner ? left : right).comboNum += 1;
  // Both results must stand before either slot fights: the clash animation reads `isWin`, and in
  // skip mode the second call below runs straight on into the preOver meeting, which reads it too.
  left.isWin = isLeftWinner;
  right.isWin = !isLeftWinner;
  left.changeStatus(SlotState::fight);
  right.changeStatus(SlotState::fight);
}

void Slot::fight() {
  if (isSkip || !figure_) {
    // With 900 against 600 the left keeps 300 and the right gets max(-300, 0) = 0. The left has
    // already overwritten its `fighter.curBlood` when the right arrives here, so both sides reckon
    // with `_curBlood`.
    fighter.curBlood = std::max<int64_t>(mathlib::subtracted(_curBlood, enemyPosition->_curBlood), 0);
    return changeStatus(SlotState::preOver);
  }
  figure_->clash([this] {
    // Neither slot has stored its new blood yet.
    const int64_t blood =
        std::max<int64_t>(mathlib::subtracted(fighter.curBlood, enemyPosition->fighter.curBlood), 0);
    figure_->showComboCount(comboNum);
    figure_->animationsBoold(blood, group.whileAlive([this, blood] {
      fighter.curBlood = blood;
      changeStatus(SlotState::preOver);
    }));
  });
}

void Slot::preOverMeeting() {
  (isWin ? *this : *enemyPosition).report(Report::preOver);
  changeStatus(SlotState::over);
  enemyPosition->changeStatus(SlotState::over);
}

void Slot::afterFightPlan(Callback done) {
  if (!group.isExist()) return;
  if (isSkip || planID() == 0 || !figure_) return done();
  // Card 8 speaks at the moment it carries its fighter past the normal limit: with a limit of 5
  // and a maximum of 10, the fifth win plays this and the fighter stays on.
  if (planID() == 8 && comboNum == normalLimit() && fighter.curBlood > 0) {
    gMusic::playEffect("miracle");
    return figure_->speak(group.whileAlive([this, done] {
      figure_->createSpecialEffect();
      done();
    }));
  }
  done();
}

void Slot::afterOverMeeting() {
  Slot& other = *enemyPosition;
  // The staying slot goes to preFight first. In skip mode the other's exit loads and starts the
  // replacement at once, and its arrival at preFight must find this slot already waiting.
  if (!showNext) changeStatus(SlotState::preFight);
  if (!other.showNext) other.changeStatus(SlotState::preFight);
  // Both hold the pair's once-only hand-over, so the first to leave passes it on.
  Callback handOver = showNext ? listener_ : other.listener_;
  if (showNext) {
    exit(handOver);
    handOver = {};
  }
  if (other.showNext) other.exit(handOver);
}

void Slot::exit(Callback done) {
  if (isSkip || !figure_) return done();
  // The slot may hold a new fighter by the time the animation ends, as the other slot can pass the
  // hand-over on first. The copy tells whether the group still shows the one who left.
  const FighterRecord leaving = fighter;
  figure_->leave(comboNum >= maxComboNum, group.whileAlive([this, leaving, done] {
    if (fighter.userID == leaving.userID && fighter.servantID == leaving.servantID) {
      // Cleared before `done`, which may load the next fighter and build its figure in this same
      // group.
      group.removeChildren();
      figure_ = nullptr;
    }
    done();
  }));
}

}  // namespace allianceFight
