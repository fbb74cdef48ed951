#pragma once

#include <memory>

#include "gamelib/cards/playerProfile.hpp"
#include "gamelib/requests/chat/message.hpp"
#include "util/fn.hpp"

namespace chat {

enum class SeatStat { open = 0, accepted = 1, barred = 2 };

// What the chat of a banquet room asks of the screen around it. The chat keeps its host while its box, screen
// or panel lasts, which may be after that screen has closed, so each of these must be safe to call then. A
// chat given none has the defaults.
class Host {
 public:
  virtual ~Host() = default;

  // The lists leave out applications while the player's filter switch is on.
  virtual bool isGuoLvBanquest() const { return false; }
  // The room is open to other servers.
  virtual bool isAreaFlag() const { return false; }
  virtual bool isRoomBoss() const { return false; }
  virtual SeatStat setSeatStat(int64_t /*userID*/, int64_t /*areaType*/) const { return SeatStat::open; }
  // Accepts the sender of an application; `done` runs on success.
  virtual void reqApplyManage(const chat::Message& /*application*/, Callback /*done*/) {}
  virtual void refreshDesks() {}
  // Opens the guest card of a player of that server.
  virtual void createPlayerInfo(const PlayerProfile& /*guest*/, int64_t /*area*/) {}
  // A chat screen has closed.
  virtual void refreshChat() {}
};

}  // namespace chat
