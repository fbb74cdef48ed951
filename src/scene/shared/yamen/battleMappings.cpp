// The yamen answers, read at the positions the server writes them.
#include <algorithm>

#include "data/serverData.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "model/userModel.hpp"
#include "scene/shared/yamen/battle.hpp"
#include "util/counts.hpp"
#include "util/mathlib.hpp"
#include "util/tablelib.hpp"

namespace yamen {
namespace {

// The enemy's skills arrive as bare levels, so their IDs are fixed here; the player's own skill
// rows bring ID and level together.
constexpr int critChanceSkill = 1, critDamageSkill = 2;

}  // namespace

double Battle::getSkilllv(int skillID, int level) {
  return level * serverData::table("servantSkill")[skillID]["initial"].number();
}

// The answer does not name the servant, so `data.myServantID` must be set before this runs. The
// model gets no HP here; the duel mappings add it from `myInfo` or from the protection row.
void Battle::mappingMyServantModel(const Value& servant) {
  const Value& skills = servant[4];
  // A servant the player does not have gets skin 0 instead of a null access.
  data.fightInfo.myInfo.sModel = {
      .servantID = data.myServantID,
      .lv = servant[1].asInt(1),
      .skinID = userModel::servant(data.myServantID) ? userModel::servant(data.myServantID)->skinID : 0,
      .honorID = servant[3].asInt(1),
      .totalAttr = servant[2].number(),
      .critRatio = getSkilllv(skills[1][1].asInt(), skills[1][2].asInt()),
      .critAdd = getSkilllv(skills[2][1].asInt(), skills[2][2].asInt())};
}

void Battle::mappingPreFightData(const Value& answer) {
  const Value& info = answer["info"];
  MyInfo& mine = data.fightInfo.myInfo;
  mine.fightAdd = info[1].number();
  mine.skillAdd = info[2].number();
  mine.curHP = info[3].integer();
  mine.maxHP = info[4].integer();
  mine.battleIndex = info[5].integer();
  mine.buyLevel = info[6].asInt();
  mine.buff = info[7].rows<BuffOffer>();

  const Value& enemy = answer["enemy"];
  EnemyInfo& theirs = data.fightInfo.enemyInfo;
  theirs.name = enemy[1].text();
  theirs.servants = enemy[2].rows<EnemyServant>();
  theirs.deadServantNum = tallyFrom(enemy[3]);
  theirs.servantNum = tallyFrom(enemy[4]);
  theirs.yamenIntegral = enemy[5].integer();
  theirs.areaType = enemy[6].integer();
  // The area is kept a second time outside `enemyInfo`, and both copies have to change together.
  data.enemyAreaType = theirs.areaType;
  // Runs last, so an activity's hook can read or replace the shared fields set above.
  onPreFightMapped(answer);
}

// Identity, level and skin come from the roster card, the fighting values from the answer. Without
// a card the fighter has ID 0, level 1 and skin 0. The one HP figure serves as current and
// maximum, so the enemy starts the duel at full health.
Fighter Battle::enemyFighter(const Value& enemyServant, const EnemyServant* fought) const {
  return {.servantID = fought ? fought->servantID : 0,
          .lv = fought ? fought->lv : 1,
          .skinID = fought ? fought->skinID : 0,
          .curHP = enemyServant[1].integer(),
          .maxHP = enemyServant[1].integer(),
          .totalAttr = enemyServant[2].number(),
          .critRatio = getSkilllv(critChanceSkill, enemyServant[3][1].asInt()),
          .critAdd = getSkilllv(critDamageSkill, enemyServant[3][2].asInt())};
}

bool Battle::mappingFightData(const Value& answer) {
  FightInfo& fight = data.fightInfo;
  MyInfo& mine = fight.myInfo;
  EnemyInfo& theirs = fight.enemyInfo;
  // Kept because the answer overwrites `data.myServantID` below, while the fighter and the book
  // experience belong to the servant who fought this duel.
  const int visitingID = data.myServantID;

  // Must be filled before `mine.curHP` is overwritten: the replay starts from the HP before the
  // duel, and the answer brings the HP after it.
  Fighter roleOne = mine.sModel;
  roleOne.servantID = visitingID;
  roleOne.curHP = mine.curHP;
  roleOne.maxHP = mine.maxHP;
  // Points into the old roster, so it has to be used before `theirs.servants` is replaced further
  // down.
  const EnemyServant* fought = tablelib::at(theirs.servants, fight.fightEnemyIndex);
  fight.fightData = {roleOne, enemyFighter(answer["enemyServant"], fought)};

  const Value& info = answer["info"];
  data.myServantID = info[1].asInt();
  mine.curHP = info[2].integer();
  fight.fighgEffectInfo.seed = info[3].integer();
  data.noReadVisitNum = info[4].asInt();
  // Positions 5 and 6 may be absent; the earlier time and count then stay as they are.
  if (info.has(5)) data.nextFightTime = ActivityTime::secondsFrom(info[5]);
  if (info.has(6)) data.fightTimes = info[6].asInt();
  takeEnemyScore(info[7].integer());
  mine.battleIndex = info[8].integer();
  fight.fighgEffectInfo.result = DuelOutcome::from(answer["result"]);
  theirs.servants = answer["servant"].rows<EnemyServant>();
  data.noticeInfo = noticesOf(answer["notice"]);
  mine.buff = answer["buff"].rows<BuffOffer>();

  const DuelOutcome& result = fight.fighgEffectInfo.result;
  if (Servant* servant = userModel::servant(visitingID))
    servant->bookExp = mathlib::added(servant->bookExp, result.bookExp);
  addOwnScore(result.score);
  userModel::data().star = mathlib::added(userModel::data().star, result.star);
  onDuelMapped(result);

  // HP left after the duel means the player won it, so one more enemy servant is down.
  if (mine.curHP > 0) ++theirs.deadServantNum;
  // The visit goes on only while the player's servant has HP and enemies remain. With 5 enemies
  // and 4 down, a win makes it 5 of 5 and ends the visit; a loss ends it at any count.
  if (theirs.deadServantNum != theirs.servantNum && mine.curHP > 0) return false;
  // Once this is false, `getState` stops answering `running` and weighs the counts and times
  // again.
  data.haveAccept = false;
  data.isCallPreparations = false;
  return true;
}

// Each call prepares one row of the protection duels, and `numProtect` is the row's number counted
// from 1. With two rows, the first call moves it to 2 and reports a next step, the second moves it
// to 3 and reports none, and a third returns a default step and changes nothing.
ProtectStep Battle::mappingProtectData() {
  const std::vector<ProtectDuel>& rows = data.enemyProtectInfo;
  if (data.numProtect < 1 || data.numProtect > std::ssize(rows)) return {};
  const ProtectDuel& row = rows[static_cast<size_t>(data.numProtect - 1)];
  ProtectStep step{.tInfo = {row.name, row.areaType, row.servantID, row.skinID}};
  // The last row decides, whichever row is being shown, so the visit flags are already cleared at
  // the first step if the final duel leaves no HP.
  if (rows.back().hpAfter <= 0) {
    step.isOver = false;
    data.haveAccept = false;
    data.isCallPreparations = false;
  }

  FightInfo& fight = data.fightInfo;
  fight.fighgEffectInfo.seed = row.seed;
  fight.fightData.roleOne = fight.myInfo.sModel;
  // Each row carries its own starting HP, since this method does not write the outcome of a row
  // back to `myInfo.curHP`.
  fight.fightData.roleOne.curHP = row.hpBefore;
  fight.fightData.roleOne.maxHP = fight.myInfo.maxHP;
  fight.fightData.roleTwo = {.servantID = row.servantID,
                             .lv = row.lv,
                             .skinID = row.skinID,
                             .curHP = row.hp,
                             .maxHP = row.hp,
                             .totalAttr = row.totalAttr,
                             .critRatio = row.critRatio,
                             .critAdd = row.critAdd};
  onProtectorMapped(row);
  ++data.numProtect;
  step.isNext = data.numProtect <= std::ssize(rows);
  return step;
}

}  // namespace yamen
