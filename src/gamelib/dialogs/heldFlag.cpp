/*
 * Lets several owners override one player flag at a time. Each hold remembers the value it
 * replaced, so the holds of a flag form a chain from oldest to newest, and an owner's removal
 * takes its link out of that chain.
 */
#include "gamelib/dialogs/heldFlag.hpp"

#include <algorithm>

#include "model/userModel.hpp"
#include "util/context.hpp"

namespace {

struct Hold {
  Node owner;
  bool saved;
};

struct Holds {
  std::map<PlayerFlag, std::vector<Hold>> byFlag;  // oldest first
};

bool& valueOf(PlayerFlag flag) {
  PlayerData& player = userModel::data();
  if (flag == PlayerFlag::isGuideText) return player.isGuideText;
  return flag == PlayerFlag::isPlay ? player.isPlay : player.isServantBack;
}

void release(Node owner, PlayerFlag flag) {
  std::vector<Hold>& holds = state<Holds>().byFlag[flag];
  const auto hold = std::ranges::find(holds, owner, &Hold::owner);
  const bool saved = hold->saved;
  // Only the newest hold writes to the flag. Say it is false, A holds true and B then holds false:
  // if A goes first, B's saved true becomes A's false, and B later restores false.
  const auto newer = holds.erase(hold);
  (newer == holds.end() ? valueOf(flag) : newer->saved) = saved;
}

}  // namespace

void holdFlag(Node owner, PlayerFlag flag, bool value) {
  if (!owner) return;
  state<Holds>().byFlag[flag].push_back({owner, std::exchange(valueOf(flag), value)});
  owner.onRemove([owner, flag] { release(owner, flag); });
}

void holdFlagFor(Millis time, Node owner, PlayerFlag flag, bool value) {
  // The holder goes with its owner or after `time`, whichever is first, and its removal releases
  // the flag.
  const Node holder = newGroup(owner);
  holdFlag(holder, flag, value);
  holder.after(time, [holder] { holder.removeSelf(); });
}

void setFlag(PlayerFlag flag, bool value) { valueOf(flag) = value; }
