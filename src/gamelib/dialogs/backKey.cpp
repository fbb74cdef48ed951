/*
 * Decides which view answers the back key. Views register with an index and a callback, and the
 * current holder is worked out afresh at each query from visibility and drawing order, not from
 * the order of registration. A view that is hidden or gone thus loses the key without telling
 * anyone. When no holder is in sight, the base index stands in and a press does nothing beyond the
 * log line.
 */
#include "gamelib/dialogs/backKey.hpp"

#include <algorithm>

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
  std::vector<Holder> holders;
  int baseIndex = backIndex::none;
};

// One hidden ancestor is enough to put a node out of sight; an empty handle is out of sight as
// well.
bool isInSight(Node node) {
  if (!node) return false;
  for (; node; node = node.parent()) {
    if (!node.isVisible()) return false;
  }
  return true;
}

// The layer, then the place among its siblings of each node on the way down: what compares greater is drawn
// later.
std::vector<ptrdiff_t> depthOf(Node node) {
  std::vector<ptrdiff_t> places;
  for (; node.parent(); node = node.parent()) {
    const std::vector<Node> siblings = node.parent().children();
    places.push_back(std::ranges::find(siblings, node) - siblings.begin());
  }
  // A second child inside the third child of the front layer gives {1, 2, 1}. Vectors compare from
  // the left, so it beats its parent's {1, 2} and whatever has 0 in front.
  places.push_back(node == frontLayer() ? 1 : 0);
  std::ranges::reverse(places);
  return places;
}

const Holder* currentHolder() {
  const Holder* top = nullptr;
  for (const Holder& holder : state<BackKey>().holders) {
    if (isInSight(holder.owner) && (!top || depthOf(holder.owner) > depthOf(top->owner))) top = &holder;
  }
  return top;
}

}  // namespace

void sceneJump(Node owner, int index, Callback onBack) {
  // Done before the index is looked at, so registering with `none` gives the key up.
  releaseBackKey(owner);
  if (index == backIndex::none) return;
  // The owner's earlier entry is already gone here, so with index 4 beneath a repeated call gives
  // 5 again and does not climb to 6.
  if (index == backIndex::next) index = curSceneIndex() + 1;
  state<BackKey>().holders.push_back({owner, index, onBack});
}

void releaseBackKey(Node owner) {
  // Entries whose owner no longer exists are swept out on the same pass.
  std::erase_if(state<BackKey>().holders,
                [owner](const Holder& holder) { return !holder.owner || holder.owner == owner; });
}

bool holdsBackKey(Node owner) {
  return std::ranges::any_of(state<BackKey>().holders,
                             [owner](const Holder& holder) { return holder.owner && holder.owner == owner; });
}

void returnGuge() {
  if (runtimeData::other()["isOpenBack"] == 0) return;
  logging::info("Back key at index ", curSceneIndex());
  if (const Holder* holder = currentHolder()) holder->onBack();
}

int curSceneIndex() {
  const Holder* holder = currentHolder();
  return holder ? holder->index : state<BackKey>().baseIndex;
}

bool isBackKeyHeld() { return currentHolder() != nullptr; }

void setBaseSceneIndex(int index) { state<BackKey>().baseIndex = index; }

}  // namespace gUI
