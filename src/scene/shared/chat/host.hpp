#pragma once

#include "gamelib/cards/playerProfile.hpp"
#include "gamelib/requests/chat/message.hpp"
#include "util/fn.hpp"

namespace multiChatUI {

enum class SeatStat { open = 0, accepted = 1, barred = 2 };

// What the chat of a banquet room asks of the screen around it. A host stays bound after that screen has
// closed, so each of these must be safe to call then.
class Host {
 public:
  virtual ~Host() = default;

  // The lists leave out applications while the player's filter switch is on.
  virtual bool isGuoLvBanquest() const = 0;
  // The room is open to other servers.
  virtual bool isAreaFlag() const = 0;
  virtual bool isRoomBoss() const = 0;
  virtual SeatStat setSeatStat(int64_t userID, int64_t areaType) const = 0;
  // Accepts the sender of an application; `done` runs on success.
  virtual void reqApplyManage(const ::chat::Message& application, Callback done) = 0;
  virtual void refreshDesks() = 0;
  // Opens the guest card.
  virtual void createPlayerInfo(const PlayerProfile& guest) = 0;
  // A chat screen has closed.
  virtual void refreshChat() = 0;
};

}  // namespace multiChatUI
