#pragma once

#include <optional>

#include "gamelib/net/gNet.hpp"

// Requests over the long connection, queued as those of gNet are. While the connection cannot be used, a
// request ends without any callback.
namespace gNetLong {

struct Request {
  std::string protoName;
  Value longData;  // `ProtoID` and `UserData` are filled in
  gNet::Handler ackFunc;
  gNet::Handler errFunc;
  std::optional<int64_t> serverID;  // the own area's by default
  int appType = 9, appService = 2;
  bool isLoading = true;
  bool isSend = true;
  bool isAsyn = false;         // beside the queue
  bool awaitsNoReply = false;  // of an asynchronous request
};

void call(const Request& request);
// Hides the spinner and drops every request, the one in flight too.
void cleanFunc();

}  // namespace gNetLong
