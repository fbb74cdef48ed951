/*
 * Adds the commands that log a player in, check his data and change it. A login sets up the
 * client's data, fetches the route, logs the role in and waits until the game reports that it is
 * entered; the other commands work on the player model this leaves behind. "set player" changes
 * the client's model alone, while "grant" also changes the server's account.
 */
#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "drive/walk.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/player/roleLogin.hpp"
#include "gamelib/purchase/orderRecovery.hpp"
#include "model/fields.hpp"
#include "model/userModel.hpp"
#include "sdks/payment.hpp"
#include "sdks/sdk.hpp"
#include "server/server.hpp"
#include "util/stringUtil.hpp"

namespace drive {
namespace {

void login(Walk& walk, Arguments& arguments) {
  // "login here" stays in the running client, "login again" restarts it with its documents kept,
  // and a plain "login" restarts it with none. The words are taken in order, so "new" comes last,
  // as in "login again new".
  if (!arguments.take("here"))
    walk.restart(arguments.take("again") ? Walk::Documents::kept : Walk::Documents::emptied);
  // Assigned at every login, so a login without "new" clears the choice of an earlier one.
  server::options().isNewPlayer = arguments.take("new");
  runtimeData::init();
  storageData::init();
  runtimeData::init();
  sdk::requestRouteData([](const Value& route) { runtimeData::data().routeData = route; });
  // The route comes through a callback, so the client is left to settle before the login goes on.
  settle();
  sdk::setOrderComplete(&gReq::recoverCompletedOrders);
  userModel::init();
  userModel::setGuid("walker");
  userModel::roleLogin({.areaName = "1区"}, [] {
    userModel::data().hadHomeNotice = true;
    gFunc::gotoScene(sceneName::home);
  });
  if (!waitUntil([] { return runtimeData::data().isInGame; })) {
    // Logged errors are looked at first, as they say more than the general failure below.
    Walk::checkErrors();
    throw Failure("the role did not get into the game");
  }
}

Value describe(const Servant* servant) {
  // A servant the player does not have gives an empty value, not a crash; wives and children work
  // alike.
  if (!servant) return {};
  return {{"isLock", int{servant->isLock}}, {"lv", servant->lv},           {"exp", servant->exp},
          {"honorID", servant->honorID},    {"bookExp", servant->bookExp}, {"skillExp", servant->skillExp},
          {"skinID", servant->skinID}};
}

Value describe(const Wife* wife) {
  if (!wife) return {};
  return {{"isLock", int{wife->isLock}},
          {"favor", wife->favor},
          {"charm", wife->charm},
          {"exp", wife->exp},
          {"skinID", wife->skinID}};
}

Value describe(const Child* child) {
  if (!child) return {};
  return {{"status", static_cast<int>(child->status)}, {"isAdult", int{child->isAdult}}, {"lv", child->lv}};
}

// "gold", "alliance.wealth", "props.25", "servants.7.lv", "wives.3.favor", "childs.4.status", "skinProps.2".
Value playerField(const std::string& path) {
  const std::vector<std::string> steps = stringUtil::split(path, ".");
  const std::string& name = steps.front();
  const int id = steps.size() > 1 ? Value(steps[1]).asInt() : 0;
  const auto& skinProps = userModel::data().skinProps;
  if (name == "props") return userModel::propNumber(id);
  if (name == "skinProps") return skinProps.contains(id) ? skinProps.at(id).number : 0;

  // These are wrapped in a record under their id, so that the loop below can walk every path
  // alike: for "servants.7.lv" the first step finds "7" and the second "lv".
  Value found = name == "servants" ? Value::record().set(id, describe(userModel::servant(id)))
                : name == "wives"  ? Value::record().set(id, describe(userModel::wife(id)))
                : name == "childs" ? Value::record().set(id, describe(userModel::child(id)))
                                   : userModel::fieldValue(name);
  // The entry becomes a Value of its own before found is overwritten, as it may lie inside found.
  for (size_t step = 1; step < steps.size(); ++step) found = Value(found[steps[step]]);
  return found;
}

void expectPlayer(Walk&, Arguments& arguments) {
  const std::string path = arguments.word();
  const Value found = playerField(path);
  if (found != arguments.json()) throw Failure(concat(path, " is ", found.toJson()));
}

void setPlayer(Walk&, Arguments& arguments) {
  const Value values = arguments.json();
  userModel::takeFields(values);
  for (const auto& [name, value] : values.fields()) {
    // Checked after the fields are taken: a name the model does not know is still absent then. The
    // other fields stay set when this fails.
    if (userModel::fieldValue(name.text()).isAbsent()) throw Failure("no such field: " + name.text());
  }
}

void grant(Walk&, Arguments& arguments) {
  const Awards awards = Award::listFrom(arguments.json());
  // Given on both sides, so that the client's numbers and the server's agree.
  server::account(userModel::data().guid).grant(awards);
  userModel::award(awards);
}

const Registered<Command> commands[] = {
    {"login", {login}}, {"expect player", {expectPlayer}}, {"set player", {setPlayer}}, {"grant", {grant}}};

}  // namespace
}  // namespace drive
