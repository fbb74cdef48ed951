// The skin launch: one launch of six skins in every state, and who wears them now.
#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/server.hpp"
#include "server/tables.hpp"

namespace server {
namespace {

constexpr int64_t day = 86400;
constexpr int launchID = 1;
constexpr int64_t otherArea = 7;

// Skin, go-to code, target id, sale start and end, count, whether undated.
Value skinList() {
  const Times& at = times();
  return Value::list({Value::list({3, 11001, 0, at.aStart, at.aEnd, 10, 0}),
                      Value::list({7, 5002, 7, at.aStart - day, at.aEnd, 0, 0}),
                      Value::list({70, 0, 0, at.aStart, at.aEnd + day, 0, 0}),
                      Value::list({63, 8001, 0, at.aEnd, at.iEnd, 3, 0}),
                      Value::list({11, 3003, 0, 0, 0, 648, 1}),
                      Value::list({2, 11001, 0, at.iStart - 3 * day, at.aStart - 60, 0, 0})});
}

Value configRows() {
  return Value::list({{{"activeID", launchID},
                       {"iStart", times().iStart},
                       {"iEnd", times().iEnd},
                       {"title", "锦衣新裳"},
                       {"themeID", 0},
                       {"skinList", skinList()}}});
}

Value holder(int skinID, int64_t userID, int64_t area, int64_t favor = 0, int64_t charm = 0) {
  return Value::list({skinID, userID, playerName(userID), area, favor, charm});
}

// Servants' skins: one worn on the asker's own server, one on another; wives' likewise.
Value holders(Call& call) {
  const int64_t ownArea = call["fromArea"].integer();
  if (call["rankType"] == 5)
    return {{"info", Value::list({holder(3, 20007, ownArea), holder(70, 20012, otherArea)})}};
  return {{"info", Value::list({holder(7, 20019, otherArea, 3680, 5120)})}};
}

const Registered<Handler> handlers[] = {{"200400", {holders}}};
const Registered<TableMaker> maker{"launchSkinConfig", {configRows}};

}  // namespace
}  // namespace server
