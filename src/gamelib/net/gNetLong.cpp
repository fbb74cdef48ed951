/*
 * Sends requests over the long connection, through a queue of its own or beside it. A queued
 * request holds its place until its answer comes: success calls the handler and starts the next,
 * while anything else drops the queue and opens the error dialog.
 */
#include "gamelib/net/gNetLong.hpp"

#include "data/runtimeData.hpp"
#include "gamelib/net/netError.hpp"
#include "gamelib/net/requestQueue.hpp"
#include "model/userModel.hpp"
#include "proto/longConnect.hpp"
#include "util/context.hpp"
#include "util/logging.hpp"

namespace gNetLong {
namespace {

struct Channel {
  RequestQueue queue;
};

RequestQueue& queue() { return state<Channel>().queue; }
// A protocol name whose id is 0 cannot be sent, even while the connection is usable.
bool canSend(const Request& request) {
  return longConnect::isUsable() && netpkg::idOf(request.protoName) != 0;
}

void send(const Request& request, gNet::Handler onReply, bool awaitsNoReply) {
  const auto& player = userModel::data();
  const auto& runtime = runtimeData::data();
  Value message = request.longData;
  message.set("UserData",
              {{"FromArea", runtime.fromArea}, {"Guid", player.guid}, {"Session", player.session}});
  const netpkg::Route route{request.serverID.value_or(runtime.areaType), request.appType, request.appService};
  longConnect::sendMsg(request.protoName, route, message, onReply, awaitsNoReply);
}

// The queue moves on only after the handler, so a request made in it waits its turn.
void acknowledge(const Request& request, const Value& reply) {
  gNet::hideLoading();
  logging::guarded([&] { request.ackFunc(reply); });
  queue().next();
}

void start(const Request& request) {
  // Drops the waiting requests as well, since they would need the same connection.
  if (request.isSend && !canSend(request)) return cleanFunc();
  if (request.isLoading) gNet::showLoading();
  if (!request.isSend) return void(stage().after(gNet::unsentDelay, [request] { acknowledge(request, {}); }));
  const auto onReply = [request](const Value& reply) {
    // Only 1 is a success here; -7, which gNet acknowledges, opens the error dialog.
    if (reply["stat"] == gNet::status::ok) return acknowledge(request, reply);
    cleanFunc();
    // Unlike `showError`, this leaves the socket open, though OK still leads to the login if the
    // status ends the session.
    gNet::showErrorDialog(reply["msg"].text(), reply, request.errFunc);
  };
  send(request, onReply, false);
}

}  // namespace

void call(const Request& request) {
  if (!request.isAsyn) return queue().add([request] { start(request); });
  if (!request.isSend) return void(stage().after(gNet::unsentDelay, [request] { request.ackFunc({}); }));
  const auto onReply = [request](const Value& reply) {
    gNet::hideLoading();
    if (reply["stat"] == gNet::status::ok) request.ackFunc(reply);
  };
  if (canSend(request)) send(request, onReply, request.awaitsNoReply);
}

void cleanFunc() {
  gNet::hideLoading();
  queue().clear();
}

}  // namespace gNetLong
