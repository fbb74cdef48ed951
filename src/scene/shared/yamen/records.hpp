#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/award.hpp"
#include "model/rank.hpp"
#include "model/yamen/fighter.hpp"
#include "util/value.hpp"

// The records of a yamen visit, read once from the server's rows.
namespace yamen {

// The kinds of visit as the server numbers them. The servant picker numbers its own kinds differently.
enum class FightType : int { none = 0, arrest = 1, revenge = 2, challenge = 3, extraArrest = 4, chase = 5 };
// A cell's kind; none for a number outside them.
FightType fightTypeOf(const Value& cell);

// What the player may do at the yamen now.
enum class VisitState : int {
  noServant = 0,
  ready = 1,
  running = 2,
  cooling = 3,
  extraOnly = 4,
  noneLeft = 5
};

enum class BuffType : int { none = 0, attack = 1, skill = 2, hitPoints = 3 };

// "初级", "中级", "高级" for levels 1 to 3; empty for any other.
const char* buffLevelName(int level);

// The props that visits and protections spend.
namespace prop {
constexpr int ticket = 45, extraVisit = 46, chaseTicket = 115, protectCharm = 1788;
}

// The buff on sale at one level: {type, percent}.
struct BuffOffer {
  BuffType type = BuffType::none;
  double value = 0;

  static BuffOffer from(const Value& row);
};

struct MyInfo {
  double fightAdd = 0, skillAdd = 0;
  int64_t curHP = 0, maxHP = 0;
  int64_t battleIndex = 0;  // sent back as `fightNo`
  int buyLevel = 0;         // bought for the next duel: 0 none, 1 to 3
  std::vector<BuffOffer> buff;
  Fighter sModel;  // the visiting servant

  // Null for a level that is not on sale.
  const BuffOffer* buffAt(int level) const;
};

// A card of the enemy's roster; servant 0 is an empty slot.
struct EnemyServant {
  int servantID = 0, lv = 0, honorID = 0, skinID = 0;

  bool isEmpty() const { return servantID == 0; }
  static EnemyServant from(const Value& row);
};

struct EnemyInfo {
  std::string name;
  std::vector<EnemyServant> servants;  // at most three on show
  int deadServantNum = 0, servantNum = 0;
  int64_t yamenIntegral = 0;
  int64_t areaType = 0;
  // Only the activities of some display variants fill these.
  int position = 0, enemyCityID = 0, enemyDynastyID = 0;
  int64_t sufferDamage = 0;
  int64_t curBeganFightTime = 0;
};

// What one duel gave: book experience, score change, star change, and an activity's own fourth figure.
struct DuelOutcome {
  int64_t bookExp = 0, score = 0, star = 0, extra = 0;

  static DuelOutcome from(const Value& row);
};

struct FightEffect {
  int64_t seed = 0;
  DuelOutcome result;
};

struct FightData {
  Fighter roleOne;  // the player's
  Fighter roleTwo;  // the enemy's
};

// A skin that an enemy servant wears in place of the roster's.
struct EnemySkin {
  int skinID = 0;
  int64_t expiry = 0;  // 0: never expires

  bool isWornAt(int64_t now) const { return expiry == 0 || expiry > now; }
};

struct FightInfo {
  MyInfo myInfo;
  EnemyInfo enemyInfo;
  FightEffect fighgEffectInfo;
  int fightEnemyIndex = 0;  // slot 1 to 3
  FightData fightData;
  std::map<int, EnemySkin> enemySkin;  // by servant id

  // The skin an enemy servant shows at `now`: the one it wears, or else the roster's.
  int skinShown(int servantID, int rosterSkin, int64_t now) const;
};

// One duel against a servant that protects the visited player, in the order of fighting.
struct ProtectDuel {
  std::string name;  // of the protecting player
  int64_t areaType = 0;
  int servantID = 0, skinID = 0, lv = 0;
  int64_t hp = 0;
  double totalAttr = 0, critRatio = 0, critAdd = 0;
  int64_t seed = 0;
  int64_t hpBefore = 0, hpAfter = 0;  // of the visiting servant; `hpAfter` counts on the last row only

  static ProtectDuel from(const Value& row);
};

// Who comes to help, for the intro and the replay's caption.
struct ProtectIntro {
  std::string name;
  int64_t areaType = 0;
  int servantID = 0, skinID = 0;
};

struct ProtectStep {
  ProtectIntro tInfo;
  bool isNext = false;  // another protector follows
  bool isOver = true;   // false: the visiting servant fell to the protectors
};

struct OneKeyResult {
  int num = 0;  // enemy servants beaten
  int64_t bookExp = 0, skillExp = 0, score = 0, waterNum = 0, gold = 0;
  Awards reward;
};

// A player found by number, for a chase or a protection.
struct SearchTarget {
  std::string name;
  int honorID = 0, figureID = 0, officeLv = 0;
  int64_t power = 0;
  int servantCount = 0;
  int64_t score = 0;  // in the alliance contest, the score gained
  Rank place;
  int64_t areaType = 0;
  int fashionID = 0;
  std::string allianceName;

  static SearchTarget from(const Value& row);
};

// A player chased or protected before, as the local list keeps them.
struct RecentTarget {
  int64_t userID = 0;
  std::string name;
  std::optional<int64_t> areaType;

  static RecentTarget from(const Value& row);
};

struct LastChallenge {
  int64_t userID = 0;  // 0: none today
  std::string name;
  int64_t areaType = 0;
  int64_t allianceID = 0;  // only where the reply names it

  bool isEmpty() const { return userID == 0; }
  static LastChallenge from(const Value& row);
};

// A protection given today.
struct Protection {
  int servantID = 0;
  std::string name;  // of the protected player
  int64_t areaType = 0;

  static Protection from(const Value& row);
};

// The latest kill-streak broadcast.
struct KillInfo {
  int streak = 0;  // 0: none
  std::string killer, victim;
  int64_t killerArea = 0, victimArea = 0, killerAlliance = 0, victimAlliance = 0;

  bool isEmpty() const { return streak == 0 && killer.empty(); }
  static KillInfo from(const Value& row);
};

// A visit that made the notices.
struct NoticeRow {
  int64_t userID = 0;
  std::string name;
  int servantID = 0;
  std::string beatenName;
  int beaten = 0;
  std::string timeText;
  bool isAllBeaten = false;
  int streak = 0;
  FightType fightType = FightType::none;
  int64_t areaType = 0;
  bool isOneKey = false;
  int64_t allianceID = 0;
  // The city war's: whom the visit beat, and the offices of both sides.
  int64_t beatenUserID = 0, beatenAreaType = 0;
  int position = 0, beatenPosition = 0;
  // The debate's: the hit points taken, and whether the beaten player fell with this visit.
  int64_t damage = 0;
  bool isEliminated = false;

  static NoticeRow from(const Value& row);
  static NoticeRow fromCityWar(const Value& row);
};

// A visit to the player's yamen.
struct DefendRow {
  std::string name;
  int servantID = 0;
  int beaten = 0;
  int64_t time = 0;
  int64_t scoreChange = 0;
  FightType fightType = FightType::none;
  bool isAllBeaten = false;
  int streak = 0;
  int64_t areaType = 0;
  int64_t userID = 0;
  int protectOutcome = 0;  // 0 none, 1 met our servant protecting another, 2 met another's protecting us
  int64_t protectDamage = 0;
  std::string protectName;
  int protectServantID = 0;
  bool isTurnedAway = false;
  bool isOneKey = false;
  std::string memberName;  // the visited member, in the alliance contest and the city war
  int64_t memberUserID = 0;
  int64_t memberAreaType = 0;  // the city war's
  int memberPosition = 0;
  int visitorPosition = 0;  // the visitor's alliance post, in the debate

  static DefendRow from(const Value& row);
  // `scoreChange` holds the hit points the visited city lost.
  static DefendRow fromCityWar(const Value& row);
};

// A player who visited, open to revenge.
struct EnemyRow {
  int64_t userID = 0;
  std::string name;
  int64_t score = 0;       // the last stand's
  int64_t allianceID = 0;  // the last stand's
  int officeLv = 0;
  int64_t power = 0;
  int64_t time = 0;
  int64_t areaType = 0;
  std::string allianceName;
  int position = 0;  // the foe's alliance post, in the debate

  static EnemyRow from(const Value& row);
  // `power` holds the foe's output damage.
  static EnemyRow fromCityWar(const Value& row);
};

// A kill-streak step.
struct ComboStep {
  int levelID = 0;
  int64_t winTimes = 0;

  static ComboStep from(const Value& row);
};

// The price of one buff level.
struct BuffPrice {
  int levelID = 0;
  BuffType buffType = BuffType::none;
  int64_t gold = 0, star = 0;

  bool isGold() const { return gold != 0; }
  int64_t cost() const { return isGold() ? gold : star; }
  static BuffPrice from(const Value& row);
};

}  // namespace yamen
