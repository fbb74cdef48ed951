#include "data/currentPlayer.hpp"

#include "app/wiring.hpp"
#include "model/userModel.hpp"

namespace {

currentPlayer::Summary summarise() {
  const auto& player = userModel::data();
  return {player.userID, player.nickName, player.gold, player.officeLV};
}

const Registered<app::Wiring> wiring{"currentPlayer", {[] { currentPlayer::hooks().summary = summarise; }}};

}  // namespace
