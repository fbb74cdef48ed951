#include "drive/walk.hpp"
#include "model/userModel.hpp"
#include "server/account.hpp"
#include "server/jueDiYaMen/stand.hpp"

namespace drive {
namespace {

// "last stand score 5": the player's round score in the last stands he has entered, so that an elimination
// can reach him.
void setScore(Walk&, Arguments& arguments) {
  server::jueDiYaMen::setOwnScore(server::account(userModel::data().guid),
                                  static_cast<int64_t>(arguments.number()));
}

const Registered<Command> commands[] = {{"last stand score", {setScore}}};

}  // namespace
}  // namespace drive
