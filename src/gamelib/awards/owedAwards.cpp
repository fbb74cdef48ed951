/*
 * Keeps granted award lists until they are paid singly or released together; after a release, owe
 * pays at once through release.
 */
#include "gamelib/awards/owedAwards.hpp"

#include <algorithm>
#include <utility>

#include "model/applyAward.hpp"

void OwedAwards::owe(const Awards& awards) {
  lists_.push_back(awards);
  if (isReleased_) release();
}

void OwedAwards::pay(const Awards& awards) {
  // Equal lists are separate debts: each call removes one.
  const auto due = std::ranges::find(lists_, awards);
  if (due == lists_.end()) return;
  lists_.erase(due);
  userModel::award(awards);
}

void OwedAwards::release() {
  isReleased_ = true;
  // The member is emptied before the first payment, so no list is left to be paid twice.
  for (const Awards& awards : std::exchange(lists_, {})) userModel::award(awards);
}
