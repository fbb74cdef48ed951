// Where the debate's duels differ from the shared yamen visit: hit points for score, the enemy's morale and
// the debate's time limit.
#include <cmath>

#include "gamelib/navigation/activityTime.hpp"
#include "scene/active/refute/model/refuteViewModel.hpp"
#include "util/mathlib.hpp"

namespace refute {

std::vector<yamen::NoticeRow> RefuteViewModel::noticesOf(const Value& rows) const {
  std::vector<yamen::NoticeRow> notices;
  for (const Value& row : rows) {
    // The shared part is read first, then columns 14 to 17, which this event adds.
    yamen::NoticeRow notice = yamen::NoticeRow::from(row);
    notice.allianceID = row[14].integer();
    notice.isOneKey = row[15] == 1;
    notice.damage = row[16].integer();
    notice.isEliminated = row[17] == 1;
    notices.push_back(notice);
  }
  return notices;
}

void RefuteViewModel::onPreFightMapped(const Value& answer) {
  const Value& morale = answer["enemy"][6];
  // Columns 1 to 3 go to indexes 0 to 2: attack, critical damage, hit points. They are kept until
  // `onDuelMapped` needs them.
  for (size_t i = 0; i < inspireBuff.size(); ++i) inspireBuff[i] = morale[static_cast<int>(i + 1)].number();
  yamen::EnemyInfo& enemy = data.fightInfo.enemyInfo;
  enemy.areaType = allianceList[1].area;
  data.enemyAreaType = enemy.areaType;
  const Value& attach = answer["Attach"];
  enemy.position = attach[1].asInt();
  enemy.curBeganFightTime = ActivityTime::secondsFrom(attach[2]);
  // The id has to be settled before `refreshBlood` below, which finds the member's row by it.
  // Without column 3 the rival already known stands.
  if (attach.has(3)) data.enemyUserID = attach[3].integer();
  debateBegan_ = enemy.curBeganFightTime;
  refreshBlood(data.enemyUserID, enemy.yamenIntegral);
}

// With a `maxHP` of 1001 and 50 percent morale, 1501.5 is floored to 1501. The result overwrites
// `maxHP`, so a second run on the same fighter would add the morale twice.
void RefuteViewModel::onDuelMapped(const yamen::DuelOutcome&) {
  yamen::Fighter& roleTwo = data.fightInfo.fightData.roleTwo;
  // Both the HP and the morale come from answers.
  const int64_t hp =
      mathlib::wholeOf(std::floor(static_cast<double>(roleTwo.maxHP) * (1 + inspireBuff[2] / 100)));
  roleTwo.curHP = roleTwo.maxHP = hp;
  roleTwo.fightAdd = inspireBuff[0];
  roleTwo.skillAdd = inspireBuff[1];
}

// `yamenIntegral` carries hit points here, so the duel's opponent and the war map's row are
// changed together.
void RefuteViewModel::takeEnemyScore(int64_t score) {
  data.fightInfo.enemyInfo.yamenIntegral = score;
  refreshBlood(data.enemyUserID, score);
}

void RefuteViewModel::onOneKeyMapped(const Value& answer) { takeEnemyScore(answer["result"][5].integer()); }

void RefuteViewModel::onVisitStarted(const yamen::ReadyArgs& args) {
  // The cached rival is used up by the visit; the next `reqRival` has to ask the server.
  isCallData.reset();
  data.enemyUserID = args.enemyUserID;
}

}  // namespace refute
