#include "drive/walk.hpp"
#include "model/userModel.hpp"
#include "server/player/role.hpp"

namespace drive {
namespace {

// "alliance position 2": the player's place in the alliance, as the server's next answers give it.
void setPosition(Walk&, Arguments& arguments) {
  server::Role& role = server::roleOf(server::account(userModel::data().guid));
  role.login.slot("role").slot("alliance").set("position", arguments.json());
}

const Registered<Command> commands[] = {{"alliance position", {setPosition}}};

}  // namespace
}  // namespace drive
