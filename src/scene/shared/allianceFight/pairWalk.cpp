#include "scene/shared/allianceFight/pairWalk.hpp"

namespace allianceFight {

PairWalk::PairWalk(Slot& left, Slot& right, std::vector<allianceFight::FightPair> stream, Hooks hooks)
    : left_(left), right_(right), stream_(std::move(stream)), hooks_(std::move(hooks)) {}

// A hand-over that comes while a step runs is taken by the loop below, not by a deeper call.
void PairWalk::next() {
  if (isStepping_) {
    isAgain_ = true;
    return;
  }
  isStepping_ = true;
  do {
    isAgain_ = false;
    step();
  } while (isAgain_);
  isStepping_ = false;
}

void PairWalk::step() {
  if (index_ < stream_.size()) return load(index_++);
  if (index_++ == stream_.size()) hooks_.onWalkOver();
}

void PairWalk::load(size_t index) {
  const allianceFight::FightPair& pair = stream_[index];
  const Callback handOver = once([this] { next(); });
  const Callback loadSlots = once([this, pair, handOver] {
    const bool isLeftNew = left_.init(pair.left, handOver);
    const bool isRightNew = right_.init(pair.right, handOver);
    if (isLeftNew) left_.changeStatus(SlotState::preEnter);
    if (isRightNew) right_.changeStatus(SlotState::preEnter);
  });
  if (pair.left) {
    hooks_.scroll(1, pair.left->userID, loadSlots);
  } else {
    // The closing pair still brings in the other side's fighter, and its empty slot hands over.
    loadSlots();
    hooks_.onBattleEnd();
  }
  if (pair.right) {
    hooks_.scroll(2, pair.right->userID, loadSlots);
  } else {
    hooks_.onBattleEnd();
  }
}

}  // namespace allianceFight
