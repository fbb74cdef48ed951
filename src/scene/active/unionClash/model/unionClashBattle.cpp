// Where the war's duels differ from the shared yamen ones: they are aimed at a city.
#include "scene/active/unionClash/model/unionClashViewModel.hpp"
#include "util/mathlib.hpp"

namespace unionClash {

std::vector<yamen::NoticeRow> UnionClashViewModel::noticesOf(const Value& rows) const {
  std::vector<yamen::NoticeRow> notices;
  for (const Value& row : rows) notices.push_back(yamen::NoticeRow::fromCityWar(row));
  return notices;
}

void UnionClashViewModel::onRefused() {
  data.numProtect = 1;
  data.enemyProtectInfo.clear();
}

// A dynasty and city given together win over the area. Otherwise the area is looked up, and an
// unmapped or absent one still sets pendingTarget_, to a default CityPlace, so onPreFightMapped
// does not go on to try the enemy's own area.
void UnionClashViewModel::onVisitStarted(const yamen::ReadyArgs& args) {
  if (args.enemyDynastyID && args.enemyCityID) {
    pendingTarget_ = CityPlace{*args.enemyDynastyID, *args.enemyCityID};
    return;
  }
  const auto place = clash.areaCityMapping.find(args.enemyAreaType.value_or(0));
  pendingTarget_ = place == clash.areaCityMapping.end() ? CityPlace{} : place->second;
}

// Settles which city the coming fight hurts: the ids written into enemyInfo here are the ones
// onDuelMapped and onOneKeyMapped read to take hit points off.
void UnionClashViewModel::onPreFightMapped(const Value& answer) {
  yamen::EnemyInfo& enemy = data.fightInfo.enemyInfo;
  const Value& attach = answer["Attach"];
  enemy.position = attach[1].asInt();
  enemy.sufferDamage = attach[2].integer();
  CityPlace target;
  if (pendingTarget_) {
    target = *pendingTarget_;
    if (data.fightType == yamen::FightType::challenge) clash.lastChallengePosition = enemy.position;
  } else if (const auto place = clash.areaCityMapping.find(enemy.areaType);
             place != clash.areaCityMapping.end()) {
    target = place->second;
  }
  // The target serves one pre-fight answer; if it stayed, a later one without a visit start would
  // be aimed at the old city instead of the enemy's area.
  pendingTarget_.reset();
  enemy.enemyDynastyID = static_cast<int>(target.unionID);
  enemy.enemyCityID = target.cityID;
}

void UnionClashViewModel::loseHP(CityPlace place, int64_t hp) {
  // Stops at zero: a hit of 500 on a city with 300 left leaves 0. A place without a city row is
  // ignored.
  if (CityRow* city = cityOf(place)) city->hp = std::max<int64_t>(0, mathlib::subtracted(city->hp, hp));
}

void UnionClashViewModel::onDuelMapped(const yamen::DuelOutcome& result) {
  const yamen::EnemyInfo& enemy = data.fightInfo.enemyInfo;
  loseHP({enemy.enemyDynastyID, enemy.enemyCityID}, result.extra);
}

void UnionClashViewModel::onOneKeyMapped(const Value& answer) {
  clash.infoProve.unread = answer["info"][2].asInt();
  const yamen::EnemyInfo& enemy = data.fightInfo.enemyInfo;
  loseHP({enemy.enemyDynastyID, enemy.enemyCityID}, answer["result"][5].integer());
}

void UnionClashViewModel::onProtectorMapped(const yamen::ProtectDuel& row) {
  data.fightInfo.myInfo.curHP = row.hpAfter;
}

}  // namespace unionClash
