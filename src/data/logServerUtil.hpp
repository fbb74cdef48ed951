#pragma once

#include <cstdint>
#include <string>

// The analytics log: one POST an event, beside the request queue. Nothing waits for it and nothing is
// retried. The setting "logUrl" holds the `live` and `test` base addresses.
namespace logServerUtil {

enum class LogType {
  deviceActivate = 1,
  deviceStart,
  deviceSuspend,
  deviceResume,
  accountLogin,
  roleRegister,
  roleLogin,
  scene,
  mainMission,
  promotion,
  servantUpgrade,
  recharge,
  goldSpent,
  propSpent,
  allianceJoined,
  session,
  activate,
  accountRegister,
};

// Each type reads only its own fields.
struct Event {
  LogType logType{};
  std::string sceneName;
  int64_t mainMissionID = 0;
  std::string mainMissionName;
  int64_t servantID = 0;
  int64_t servantLV = 0;
  std::string payID;
  std::string payName;
  int64_t payNum = 0;
  std::string payState;
  int64_t useGold = 0;
  int64_t allianceID = 0;
  std::string allianceName;
  int64_t propID = 0;
  std::string propName;
  int64_t propCurNum = 0;
  int64_t propCostNum = 0;
  std::string propCostWay;
  int64_t loginType = 0;
  int64_t userIDNew = 0;
  std::string userNameNew;
};

void doLog(const Event& event);

inline void logGoldSpent(int64_t gold) { doLog({.logType = LogType::goldSpent, .useGold = gold}); }

struct PropSpent {
  int64_t propID = 0;
  std::string propName;
  int64_t held = 0;   // before or after the deduction, as each caller has always sent it
  int64_t spent = 0;  // what was deducted
  std::string way;
};
inline void logPropSpent(const PropSpent& spent) {
  doLog({.logType = LogType::propSpent,
         .propID = spent.propID,
         .propName = spent.propName,
         .propCurNum = spent.held,
         .propCostNum = spent.spent,
         .propCostWay = spent.way});
}

}  // namespace logServerUtil
