/*
 * Routes the server's pushes on the long connection to the handlers that screens have registered.
 * Each kind of push has one slot in the shared state, so a new registration replaces the previous
 * one, and whileAlive ties the handler to its owner node. Chat and player status are processed
 * here before anyone is told; the two zombie pushes go straight to their slots.
 */
#include "proto/pushes.hpp"

#include "model/userModel.hpp"
#include "proto/longConnect.hpp"
#include "util/context.hpp"

namespace longConnect {
namespace {

constexpr int chatPush = 18301, zombiePush = 18302, zombieFightPush = 18303;
constexpr int loggedInElsewhere = 1, expelledFromAlliance = 101;

struct Slots {
  Handler chat, zombies, zombieFight;
  Callback cutOff, reconnected;
};

Slots& slots() { return state<Slots>(); }

// Without an admitsChat hook every entry passes. Three entries of which one is refused reach the
// handler as a list of two.
void takeChat(Value message) {
  Value admitted = Value::list();
  for (const Value& entry : message["info"]) {
    if (!hooks().admitsChat || hooks().admitsChat(entry)) admitted.push(entry);
  }
  slots().chat(message.set("info", admitted));
}

void takePlayerStatus(int status) {
  auto& alliance = userModel::data().alliance;
  // With popOut already set, an expulsion does nothing at all.
  if (status == expelledFromAlliance && !alliance.popOut) {
    alliance.allianceID = 0;
    hooks().showNotice("你已被逐出联盟", tellCutOff);
  } else if (status == loggedInElsewhere) {
    // The loop and the socket stop before the notice shows, not when it is confirmed.
    userModel::stopLoop();
    closeSocket();
    hooks().showNotice("大人已在其他地方登陆", [] {
      tellCutOff();
      hooks().goToLogin(false);
    });
  }
}

}  // namespace

void IChat_PublishAreaFunc(Node owner, Handler onChat) { slots().chat = owner.whileAlive(onChat); }
void Long_PushDeadRisingFunc(Node owner, Handler onZombies) { slots().zombies = owner.whileAlive(onZombies); }
void Long_PushDeadRisingFightFunc(Node owner, Handler onFight) {
  slots().zombieFight = owner.whileAlive(onFight);
}
void Long_PushNOAllianceFunc(Node owner, Callback onCutOff) { slots().cutOff = owner.whileAlive(onCutOff); }
void reconnect_reqFunc(Node owner, Callback onReconnected) {
  slots().reconnected = owner.whileAlive(onReconnected);
}

void dispatchPush(int protoId, Value message) {
  // Ids other than these four are dropped silently.
  switch (protoId) {
    case playerStatusPush: return takePlayerStatus(message["Status"].asInt());
    case chatPush: return takeChat(message);
    case zombiePush: return slots().zombies(message);
    case zombieFightPush: return slots().zombieFight(message);
  }
}

void tellCutOff() { slots().cutOff(); }
void tellReconnected() { slots().reconnected(); }
Hooks& hooks() { return state<Hooks>(); }

}  // namespace longConnect
