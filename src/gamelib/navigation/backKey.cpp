/*
 * Keeps a list of nodes that claim the back key, each with a scene index and a callback. The
 * newest holder that is in sight gets the key and supplies the current index; hidden ones are
 * skipped but keep their place. When none is in sight, the base index applies and the key does
 * nothing.
 */
#include "gamelib/navigation/backKey.hpp"

#include "data/runtimeData.hpp"
#include "util/context.hpp"
#include "util/logging.hpp"

namespace gUI {
namespace {

struct Holder {
  Node owner;
  int index;
  Callback onBack;
};

struct BackKey {
  std::vector<Holder> holders;  // oldest first
  int baseIndex = backIndex::none;
};

// A node counts only if it and all its ancestors are visible; a dead handle does not.
bool isInSight(Node node) {
  if (!node) return false;
  for (; node; node = node.parent()) {
    if (!node.isVisible()) return false;
  }
  return true;
}

const Holder* currentHolder() {
  const auto& holders = state<BackKey>().holders;
  for (auto holder = holders.rbegin(); holder != holders.rend(); ++holder) {
    if (isInSight(holder->owner)) return &*holder;
  }
  return nullptr;
}

}  // namespace

void sceneJump(Node owner, int index, Callback onBack) {
  // An owner has one entry at most, and claiming again makes it the newest. Releasing comes before
  // the index is worked out, so a repeated `next` over index 3 gives 4 again, not 5.
  releaseBackKey(owner);
  if (index == backIndex::none) return;
  if (index == backIndex::next) index = curSceneIndex() + 1;
  state<BackKey>().holders.push_back({owner, index, onBack});
}

void releaseBackKey(Node owner) {
  // Entries whose owner has died are cleared out here too, whichever node is being released.
  std::erase_if(state<BackKey>().holders,
                [owner](const Holder& holder) { return !holder.owner || holder.owner == owner; });
}

void returnGuge() {
  // Only a value of 0 switches the key off.
  if (runtimeData::other()["isOpenBack"] == 0) return;
  logging::info("Back key at index ", curSceneIndex());
  if (const Holder* holder = currentHolder()) holder->onBack();
}

int curSceneIndex() {
  const Holder* holder = currentHolder();
  return holder ? holder->index : state<BackKey>().baseIndex;
}

void setBaseSceneIndex(int index) { state<BackKey>().baseIndex = index; }

}  // namespace gUI
