#pragma once

#include "gamelib/requests/chat/message.hpp"

namespace chat {

// When the ticker keeps back a blocked sender's message.
enum class TickerFilter { never, whileListIsOn, always };

struct ChannelRules {
  const char *sendCode, *pageCode, *latestCode;
  const char* messageName;  // what follows "IChat_Send", "IChat_Get" and "IChat_GetFirst"
  TickerFilter tickerFilter;
  bool pageHasSettings;
  bool isOfActivity;  // the sender counts as of the area that the activity knows him by
  int propPerMessage = 0;
};

const ChannelRules& rulesOf(Channel channel);

// Whether an activity's team room is a banquet's, whose requests go by the banquet's own way.
bool isBanquet(int64_t activityType, int64_t smallType);

// The player, as his messages show him in a channel.
Message ownMessage(Channel channel);
int64_t ownArea(Channel channel);

}  // namespace chat
