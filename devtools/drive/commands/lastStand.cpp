#include "drive/walk.hpp"
#include "model/userModel.hpp"
#include "server/account.hpp"
#include "server/jueDiYaMen/stand.hpp"

namespace drive {
namespace {

// "last stand score 5": the player's round score in the last stands he has entered, so that an elimination
// can reach him.
void setScore(Walk&, Arguments& arguments) {
  const auto score = static_cast<int64_t>(arguments.number());
  if (!server::jueDiYaMen::setOwnScore(server::account(userModel::data().guid), score))
    throw Failure("the player has entered no last stand");
}

const Registered<Command> commands[] = {{"last stand score", {setScore}}};

}  // namespace
}  // namespace drive
