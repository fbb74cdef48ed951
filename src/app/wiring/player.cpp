#include "app/wiring.hpp"
#include "data/currentPlayer.hpp"
#include "model/userModel.hpp"

namespace {

currentPlayer::Summary summary() {
  const PlayerData& player = userModel::data();
  return {player.userID, player.nickName, player.gold, player.officeLV};
}

const Registered<app::Wiring> wiring{"player", {[] { currentPlayer::hooks().summary = summary; }}};

}  // namespace
