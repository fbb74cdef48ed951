#pragma once

#include <string>

#include "platform/display/node.hpp"
#include "proto/netPackage.hpp"

// The one TCP connection, for chat and pushes. It keeps itself alive and reconnects.
namespace longConnect {

using Handler = Fn<void(const Value& message)>;

// At the runtime record's address. It does not wait: what is sent meanwhile follows the registration.
void Start();
void closeSocket();
// Switched on, and connected or connecting.
bool isUsable();
// With `isAsyn` no reply is awaited.
void sendMsg(const std::string& protoName, const netpkg::Route& route, Value message, Handler onReply = {},
             bool isAsyn = false);

// Each slot holds one handler, heard while its owner exists.
void IChat_PublishAreaFunc(Node owner, Handler onChat);
void Long_PushDeadRisingFunc(Node owner, Handler onZombies);
void Long_PushDeadRisingFightFunc(Node owner, Handler onFight);
// The player was expelled or logged in elsewhere, or the link is lost for good.
void Long_PushNOAllianceFunc(Node owner, Callback onCutOff);
void reconnect_reqFunc(Node owner, Callback onReconnected);

struct Hooks {
  Callback cleanQueue, showLoading, hideLoading;
  Fn<void(const std::string& text, Callback onOk)> showNotice;
  Fn<void(bool staysInRouteScene)> goToLogin;
  // The chat catalogue's: whether a pushed message belongs to the joined channel, and joining that again.
  Fn<bool(const Value& message)> admitsChat;
  Callback rejoinChannel;
};
Hooks& hooks();

}  // namespace longConnect
