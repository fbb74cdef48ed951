#include "drive/walk.hpp"
#include "model/userModel.hpp"
#include "server/account.hpp"
#include "server/country/realm.hpp"

namespace drive {
namespace {

// "fief monarch NAME": the player founds a fief of that name with a few posts filled, on both sides.
void crown(Walk&, Arguments& arguments) {
  const std::string name = arguments.empty() ? "" : arguments.word();
  server::Account& account = server::account(userModel::data().guid);
  const int64_t id = server::country::crown(account, name.empty() ? "大唐" : name);
  userModel::data().countryData = {.isLeader = 1, .countryID = id};
}

const Registered<Command> commands[] = {{"fief monarch", {crown}}};

}  // namespace
}  // namespace drive
