#pragma once

#include <vector>

#include "gamelib/net/gNet.hpp"

// What the client tells the server of the player's doings.
namespace gReq {

// A milestone: sent once, and only after the first.
void reqSubmitPoint(int pointID, bool isSend = true, Callback done = {});
// Each attachment is "key:value".
void reqClientPoint(int behaviorID, const std::vector<std::string>& attach = {});
// The attachment that tells the player's VIP level.
std::string vipAttachment();
void reqSubmitShare(Callback done = {});

struct AgeTipQuery {
  int64_t locVer = 0, areaType = 0;
  int whereUpdate = 0;
  std::string reqUrl;
};
// Silent on any failure.
void reqAgeTip(const AgeTipQuery& query, gNet::Handler onAnswer);

}  // namespace gReq
