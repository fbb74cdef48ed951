/*
 * Runs the servant visits: it holds each account's contests, makes up foes from their ids, fights
 * the duels and builds the answers. startVisit creates contest.visit and may first send it through
 * the foe's protectors; fightSlot fights one chosen duel and fightAll the rest, both through
 * fightOnce. finish closes the visit and destroys it, so what an answer needs from the visit is
 * copied or read beforehand. Random draws for a contest come from its own generator, so adding or
 * reordering draws changes what follows.
 */
#include "server/newAreaYamen/visits.hpp"

#include <algorithm>

#include "model/yamen/duelMath.hpp"
#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/multiNewListRank/contests.hpp"
#include "server/player/role.hpp"
#include "server/tables.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"

namespace server::yamen {
namespace {

using ::yamen::Fighter;
namespace duel = ::yamen::duel;

constexpr int softRefusal = -7, noticeConditions = 3;
constexpr int64_t coolDown = 20 * timelib::minute;
constexpr int64_t seedRange = 1'000'000'007;

// The account keeps one object per C++ type, so this wrapper gives one account a separate Contest
// for each rankType.
struct Contests {
  std::map<int, Contest> byType;
};

// Empty means not read yet, which a plain 0 could not be told from once the stars are spent.
struct Stars {
  std::optional<int64_t> star;
};

double skillEffect(int skillID, int level) {
  return level * findRow("servantSkill", "skillID", skillID)["initial"].number();
}

// Level 70 with 28 attributes gives 2000 + 7000 + 4200 = 13200.
int64_t hpOf(int lv, double totalAttr) { return 2000 + int64_t{lv} * 100 + floorToInteger(totalAttr * 150); }

// The player's fighter starts from the visit's current hit points, so wounds carry over from duel
// to duel. The roster overloads start at full health.
Fighter fighterOf(const Visit& visit) {
  return {.servantID = visit.servantID,
          .lv = visit.lv,
          .honorID = visit.honorID,
          .curHP = visit.hp,
          .maxHP = visit.maxHP,
          .totalAttr = visit.totalAttr,
          .critRatio = skillEffect(1, visit.critLevel),
          .critAdd = skillEffect(2, visit.critAddLevel)};
}

Fighter fighterOf(const RosterServant& servant) {
  return {.servantID = servant.servantID,
          .lv = servant.lv,
          .skinID = servant.skinID,
          .honorID = servant.honorID,
          .curHP = servant.hp,
          .maxHP = servant.hp,
          .totalAttr = servant.totalAttr,
          .critRatio = skillEffect(1, servant.critLevel),
          .critAdd = skillEffect(2, servant.critAddLevel)};
}

Fighter fighterOf(const RosterServant& servant, const Foe& foe) {
  Fighter fighter = fighterOf(servant);
  // hpAdd is a percentage and raises current and full hit points alike, so the foe's servant
  // enters unhurt.
  fighter.curHP = fighter.maxHP = floorToInteger(static_cast<double>(servant.hp) * (1 + foe.hpAdd / 100));
  if (foe.fightAdd != 0 || foe.skillAdd != 0) {
    fighter.fightAdd = foe.fightAdd;
    fighter.skillAdd = foe.skillAdd;
  }
  return fighter;
}

// The hit points that the duel leaves the player's fighter.
int64_t hpAfter(const duel::Duel& fought, int64_t hpBefore) {
  int64_t hp = hpBefore;
  for (const duel::Blow& blow : fought.blows) {
    // A blow records what the struck side has left, so the foe's last blow gives the player's hit
    // points. If the foe never struck, hpBefore stands.
    if (!blow.isPlayer) hp = blow.hpLeft;
  }
  return hp;
}

std::vector<BuffOffer> rollBuffs(rng::Generator& chance) {
  constexpr double attackValues[] = {10, 20, 30}, healValues[] = {15, 30, 50};
  std::vector<BuffOffer> offers;
  // One offer per price level with a random type; the value depends on the level, and hit points
  // use their own, larger scale. Level 3 is worth 30, or 50 when it heals.
  for (int level = 0; level < 3; ++level) {
    const auto type = BuffType(chance.between(1, 3));
    offers.push_back({type, type == BuffType::hitPoints ? healValues[level] : attackValues[level]});
  }
  return offers;
}

Value buffRows(const Visit& visit) {
  Value rows = Value::list();
  for (const BuffOffer& offer : visit.buffs)
    rows.push(Value::list({static_cast<int>(offer.type), offer.value}));
  return rows;
}

int64_t nextSeed(Contest& contest) { return contest.chance.between(1, seedRange); }

bool isArrest(FightType type) { return type == FightType::arrest || type == FightType::extraArrest; }

const Value& ownServant(Call& call, int servantID) {
  return roleOf(call.account).home["servants"][servantID];
}

double totalAttrOf(const Value& servant) {
  // Adds up column 2 of the books. A servant without books counts half its level, so level 60
  // gives 30.
  if (!servant["books"].empty()) {
    double sum = 0;
    for (const Value& book : servant["books"]) sum += book[2].number();
    return sum;
  }
  return servant["lv"].number() / 2;
}

// Puts the first roster servant that is neither beaten nor on show into the slot, or -1 when none
// is left. The slot still holds its old position during the search, so a beaten servant must be
// marked before the call.
void refill(Visit& visit, int slot) {
  for (int position = 0; position < std::ssize(visit.foe.roster); ++position) {
    const bool isShown = std::ranges::find(visit.shown, position) != visit.shown.end();
    if (!visit.foe.roster[static_cast<size_t>(position)].isBeaten && !isShown) {
      visit.shown[static_cast<size_t>(slot)] = position;
      return;
    }
  }
  visit.shown[static_cast<size_t>(slot)] = -1;
}

int comboLevelReached(int64_t kills) {
  for (const Value& step : table("yamenCombo")) {
    // Matches the exact number of kills, so the result is 0 between two steps: with steps at 3 and
    // 5, the fourth kill reaches nothing.
    if (step["WinTimes"].integer() == kills) return step["levelID"].asInt();
  }
  return 0;
}

Value noticeOf(Call& call, const Visit& visit, bool isOneKey) {
  const int64_t userID = call.account.userID;
  return Value::list({userID, call.account.nickName, visit.servantID, 0, visit.foe.name, visit.kills,
                      timelib::formatMDHMTime(now()), visit.kills == std::ssize(visit.foe.roster) ? 1 : 0, 0,
                      visit.kills, static_cast<int>(visit.type), call["areaType"], 0, isOneKey ? 1 : 0,
                      call.account.allianceID});
}

// Needs a running visit. The reset at the end destroys it, so references to the visit that a
// caller still holds must not be used afterwards.
void finish(Call& call, Contest& contest, bool isOneKey) {
  const Visit& visit = *contest.visit;
  // Arrests alone start the 20-minute wait; other visits leave nextFightTime as it is.
  if (isArrest(visit.type)) contest.nextFightTime = now() + coolDown;
  if (visit.kills >= noticeConditions) {
    contest.notices.insert(contest.notices.begin(), noticeOf(call, visit, isOneKey));
    // The best run is replaced by a longer one only; an equal number of kills keeps the earlier
    // entry.
    if (visit.kills > contest.killInfo[1].integer())
      contest.killInfo = Value::list({visit.kills, call.account.nickName, visit.foe.name, call["areaType"],
                                      visit.foe.areaType, call.account.allianceID, visit.foe.allianceID});
  }
  contest.visit.reset();
}

// What one duel brings. `fought` is a copy of the foe's servant from before the duel, as its slot
// may show another one afterwards.
struct DuelGain {
  bool isWon = false;
  int64_t seed = 0, bookExp = 0, score = 0, star = 0;
  RosterServant fought;
};

// Fights the servant in a filled slot, counted from 0, and updates visit and contest. It leaves
// stars and finish to the callers, because fightAll adds up several duels before it settles them.
DuelGain fightOnce(Contest& contest, int slot) {
  Visit& visit = *contest.visit;
  const int position = visit.shown[static_cast<size_t>(slot)];
  RosterServant& foeServant = visit.foe.roster[static_cast<size_t>(position)];
  DuelGain gain{.seed = nextSeed(contest), .fought = foeServant};
  const duel::Duel fought = duel::fight(gain.seed, fighterOf(visit), fighterOf(foeServant, visit.foe),
                                        {visit.fightAdd, visit.skillAdd});
  visit.hp = hpAfter(fought, visit.hp);
  // Won or lost, a duel allows a new purchase, moves battleIndex on and rolls new offers. Bonuses
  // already bought stay in fightAdd and skillAdd for the rest of the visit.
  visit.buyLevel = 0;
  ++visit.battleIndex;
  visit.buffs = rollBuffs(contest.chance);
  gain.isWon = visit.hp > 0;
  // A win over a level 100 servant brings 30 + 25 = 55, a defeat 10.
  gain.bookExp = gain.isWon ? 30 + foeServant.lv / 4 : 10;
  if (!gain.isWon) return gain;
  const bool isChase = visit.type == FightType::chase;
  gain.score = isChase ? 4 : 2;
  gain.star = 1;
  // The foe loses half of what the player gains: 2 against 4 in a chase, otherwise 1 against 2.
  visit.foe.score -= isChase ? 2 : 1;
  // Comes before refill, which would otherwise take this servant for one still to be fought.
  foeServant.isBeaten = true;
  ++visit.kills;
  refill(visit, slot);
  if (comboLevelReached(visit.kills) != 0) {
    // Each step reached replaces the one before and opens the award again for comboAward.
    contest.lastCombo = visit.kills;
    contest.haveReceive = false;
  }
  contest.score += gain.score;
  return gain;
}

bool isVisitOver(const Visit& visit) { return visit.hp <= 0 || visit.kills == std::ssize(visit.foe.roster); }

Visit& runningVisit(Contest& contest) {
  if (!contest.visit) refuse("门客已经归来，请重新出使", softRefusal);
  return *contest.visit;
}

// Two of every four foes are guarded, one of those by two protectors.
std::vector<RosterServant> protectorsOf(const Foe& foe) {
  std::vector<RosterServant> protectors;
  // User 30504 has two protectors, 30502 has one and 30501 none.
  const int count = foe.userID % 4 == 0 ? 2 : foe.userID % 2 == 0 ? 1 : 0;
  for (int i = 0; i < count; ++i) {
    const int lv = 70 + 10 * i;
    const double totalAttr = 28 + 6 * i;
    protectors.push_back({.servantID = 20 + static_cast<int>(foe.userID % 7) + i * 9,
                          .lv = lv,
                          .hp = hpOf(lv, totalAttr),
                          .totalAttr = totalAttr,
                          .critLevel = 6,
                          .critAddLevel = 5});
  }
  return protectors;
}

Value fightProtectors(Call& call, Contest& contest) {
  Visit& visit = *contest.visit;
  Value rows = Value::list();
  int index = 0;
  for (const RosterServant& protector : protectorsOf(visit.foe)) {
    // Each remainder has three ids to itself, enough for its two protectors: user 30504 gets 21012
    // and 21013.
    const int64_t protectorID = 21000 + visit.foe.userID % 500 * 3 + index++;
    const Fighter them = fighterOf(protector);
    const int64_t seed = nextSeed(contest), before = visit.hp;
    // Damage adds up from one protector to the next and stays for the visit proper. These duels
    // bring no kills or score and leave battleIndex alone.
    visit.hp = hpAfter(duel::fight(seed, fighterOf(visit), them, {visit.fightAdd, visit.skillAdd}), before);
    rows.push(
        Value::list({playerName(protectorID), visit.foe.areaType, them.servantID, them.skinID, them.lv,
                     them.maxHP, them.totalAttr, them.critRatio, them.critAdd, seed, before, visit.hp}));
    // finish destroys the visit, so the row is pushed before it and the loop must end here.
    if (visit.hp <= 0) {
      finish(call, contest, false);
      break;
    }
  }
  return rows;
}

}  // namespace

Value RosterServant::card() const { return Value::list({servantID, lv, honorID, skinID}); }

Contest& contestOf(Call& call) {
  Contest& contest = call.account.of<Contests>().byType[call["rankType"].asInt()];
  const int64_t today = timelib::getZeroTime(now());
  // The work below runs on the first request of a day. It clears the daily counts and lists, while
  // the score, the enemies and a running visit stay.
  if (contest.day == today) return contest;
  // Day 0 marks a contest that was never filled. The day is set after fillWorld, so a fill that
  // throws is tried again on the next request.
  if (contest.day == 0) fillWorld(call, contest);
  contest.day = today;
  contest.fightTimes = 0;
  contest.hadFightList.clear();
  contest.lastChallenge = {};
  contest.protections.clear();
  return contest;
}

int64_t starOf(Account& account) {
  Stars& stars = account.of<Stars>();
  // The login data gives the first value; from then on the account's own copy counts, and setStar
  // replaces it without reading the login.
  if (!stars.star) stars.star = roleOf(account).login["role"]["star"].integer();
  return *stars.star;
}

void setStar(Account& account, int64_t star) { account.of<Stars>().star = star; }

// Area 5 with offset 7 gives 30507.
int64_t visitorOf(int64_t areaType, int64_t offset) {
  return mathlib::added(mathlib::added(30000, mathlib::scaled(areaType, 100)), offset);
}

// Builds a foe from its id and area without random draws, so an id that the client sends back
// meets the same roster. User 30507 has six servants, the first at level 71 with 75 attributes and
// 20350 hit points.
Foe foeOf(int64_t userID, int64_t areaType) {
  Foe foe{.userID = userID,
          .name = playerName(userID),
          .areaType = areaType,
          .allianceID = 2000 + userID % 14,
          .score = 800 + userID % 500};
  const int count = 4 + static_cast<int>(userID % 5);
  // Any id the client sends, damaged ones too, picks a roster without overflow.
  const uint64_t seed = static_cast<uint64_t>(userID);
  for (int i = 0; i < count; ++i) {
    const int lv = 70 + static_cast<int>((seed * 3 + i * 17) % 110);
    const double totalAttr = 40 + lv / 2 + (i * 7) % 20;
    foe.roster.push_back({.servantID = 1 + static_cast<int>((seed * 7 + i * 11) % 60),
                          .lv = lv,
                          .hp = hpOf(lv, totalAttr),
                          .totalAttr = totalAttr,
                          .critLevel = lv / 12,
                          .critAddLevel = lv / 15});
  }
  return foe;
}

bool isOwnArea(Call& call, int64_t areaType) { return areaType == call["areaType"].integer(); }

Foe rivalOf(Call& call, Contest& contest) {
  std::vector<int64_t> areas;
  for (const int64_t area : contest::configOf(call["rankType"].asInt())["areaList"].integers()) {
    if (!isOwnArea(call, area)) areas.push_back(area);
  }
  // If the contest lists no foreign area, the next one is taken, with area 12 going round to 1.
  const int64_t area = areas.empty()
                           ? call["areaType"].integer() % 12 + 1
                           : areas[static_cast<size_t>(contest.chance.between(0, std::ssize(areas) - 1))];
  return foeOf(visitorOf(area, contest.chance.between(1, 25)), area);
}

// Offers the servant already out on a visit, otherwise the strongest one of level 60 or more that
// is not exiled. Equal strength keeps the first found, and -1 means that none fits.
int64_t proposedServant(Call& call, const Contest& contest) {
  if (contest.visit) return contest.visit->servantID;
  int best = -1;
  double bestAttr = -1;
  const std::vector<int64_t> exiled = roleOf(call.account).home["exileServants"].integers();
  for (const auto& [id, servant] : roleOf(call.account).home["servants"].fields()) {
    const bool isExiled = std::ranges::find(exiled, id.integer()) != exiled.end();
    if (servant["lv"].asInt() >= 60 && !isExiled && totalAttrOf(servant) > bestAttr) {
      best = id.asInt();
      bestAttr = totalAttrOf(servant);
    }
  }
  return best;
}

Value startVisit(Call& call, Contest& contest, FightType type, int servantID, Foe foe, bool hasProtectors) {
  const Value& servant = ownServant(call, servantID);
  // Refuses before contest.visit is written, so a failed start leaves no visit behind.
  if (servant["lv"].asInt() < 60) refuse("门客等级不足60级");
  const int lv = servant["lv"].asInt();
  const double totalAttr = totalAttrOf(servant);
  // The fields are evaluated in the order written, so battleIndex is drawn before the offers.
  contest.visit = Visit{.type = type,
                        .servantID = servantID,
                        .lv = lv,
                        .honorID = servant["honorID"].asInt(1),
                        .totalAttr = totalAttr,
                        .critLevel = servant["skills"][1][2].asInt(),
                        .critAddLevel = servant["skills"][2][2].asInt(),
                        .hp = hpOf(lv, totalAttr),
                        .maxHP = hpOf(lv, totalAttr),
                        .battleIndex = contest.chance.between(100, 999),
                        .buffs = rollBuffs(contest.chance),
                        .foe = std::move(foe)};
  // Fills the slots from the front of the roster; those that the roster cannot fill get -1.
  for (int slot = 0; slot < onShow; ++slot) refill(*contest.visit, slot);
  contest.lastType = type;
  const bool isGuarded = hasProtectors && (type == FightType::revenge || type == FightType::challenge ||
                                           type == FightType::chase);
  // Protectors may end the visit, so a copy from before their duels is kept for the answer.
  const Visit shown = *contest.visit;
  Value answer{{"servant", servantPart(shown)}};
  if (isGuarded) {
    const Value rows = fightProtectors(call, contest);
    if (!rows.empty()) answer.set("protect", rows);
  }
  // If the protectors won, the visit is gone and the answer describes it as it began; the protect
  // rows tell how it was lost.
  const Visit& after = contest.visit ? *contest.visit : shown;
  return answer.set("info", infoPart(after)).set("enemy", enemyPart(after));
}

Value servantPart(const Visit& visit) {
  return Value::list(
      {visit.lv, visit.totalAttr, visit.honorID,
       Value::list({Value::list({1, visit.critLevel}), Value::list({2, visit.critAddLevel})})});
}

Value infoPart(const Visit& visit) {
  return Value::list({visit.fightAdd, visit.skillAdd, visit.hp, visit.maxHP, visit.battleIndex,
                      visit.buyLevel, buffRows(visit)});
}

Value enemyPart(const Visit& visit) {
  Value cards = Value::list();
  // An empty slot still sends a card of zeros, so the others keep their places.
  for (const int position : visit.shown)
    cards.push(position < 0 ? Value::list({0, 0, 0, 0})
                            : visit.foe.roster[static_cast<size_t>(position)].card());
  return Value::list({visit.foe.name, cards, visit.kills, std::ssize(visit.foe.roster), visit.foe.score,
                      visit.foe.areaType});
}

Value fightSlot(Call& call, Contest& contest, int slot) {
  Visit& visit = runningVisit(contest);
  // Each duel moves battleIndex on, so a request sent twice is refused instead of fighting again.
  if (call["fightNo"].integer() != visit.battleIndex) refuse("战况已变，请重新进入衙门", softRefusal);
  // The client counts slots from 1, the array from 0.
  if (slot < 1 || slot > onShow || visit.shown[static_cast<size_t>(slot - 1)] < 0) refuse("请选择对手门客");
  const DuelGain gain = fightOnce(contest, slot - 1);
  setStar(call.account, starOf(call.account) + gain.star);
  // Item 2 of the enemy part is the list of cards. It is read now, like the copy below, because
  // finish may destroy the visit.
  Value cards = enemyPart(visit)[2];
  const Value info = Value::list({visit.servantID, visit.hp, gain.seed, contest.noReadVisitNum});
  const Visit done = visit;
  if (isVisitOver(visit)) finish(call, contest, false);
  Value answerInfo = info;
  // Added after finish, so a new waiting time is included. battleIndex is the number that the next
  // request must send.
  answerInfo.push(contest.nextFightTime).push(contest.fightTimes).push(done.foe.score).push(done.battleIndex);
  // When the visit is over, the first item changes from the servant that fought to the one
  // proposed next.
  if (!contest.visit) answerInfo.set(1, proposedServant(call, contest));
  return {{"info", answerInfo},
          {"servant", cards},
          {"enemyServant", Value::list({gain.fought.hp, gain.fought.totalAttr,
                                        Value::list({gain.fought.critLevel, gain.fought.critAddLevel})})},
          {"buff", buffRows(done)},
          {"notice", Value::listOf(contest.notices)},
          {"result", Value::list({gain.bookExp, gain.score, gain.star})}};
}

Value comboAward(Call& call, Contest& contest) {
  int levelID = 0;
  for (const Value& step : table("yamenCombo"))
    if (step["WinTimes"].integer() == contest.lastCombo) levelID = step["levelID"].asInt();
  // An award needs a combo step that has not been claimed since it was last reached.
  if (contest.haveReceive || levelID == 0) refuse("暂无可领取的连杀奖励");
  const Value& pool = findRow("yamenCombo_reward", "levelID", levelID)["reward"];
  // The upper bound is at least 1, so the range stays valid when the pool is empty.
  const Value& drawn = pool[contest.chance.between(1, std::max(pool.size(), 1))];
  contest.haveReceive = true;
  return {{"reward", call.account.grant(Value::list({drawn}))[1]}};
}

Value addProtection(Call& call, Contest& contest) {
  const int servantID = call["servantID"].asInt();
  for (const Protection& given : contest.protections) {
    // Looks for a repeat before the charm is taken. contestOf empties the list each day, so a
    // servant can go out again the next day.
    if (given.servantID == servantID) refuse("该门客今日已派出保护");
  }
  call.account.pay(Award::prop(prop::protectCharm));
  const int64_t userID = call["goalUserID"].integer();
  contest.protections.push_back({servantID, playerName(userID), call["goalAreaType"].integer()});
  return {};
}

Value buyBuff(Call& call, Contest& contest, int level) {
  Visit& visit = runningVisit(contest);
  // One purchase per duel; fightOnce sets buyLevel back to 0.
  if (visit.buyLevel != 0) refuse("本场已购买临时加成");
  if (level < 1 || level > std::ssize(visit.buffs)) refuse("加成不存在");
  const BuffOffer offer = visit.buffs[static_cast<size_t>(level - 1)];
  // Before the first kill the prices come from a table of their own.
  const char* prices = visit.kills == 0 ? "yamenBuff_first" : "yamenBuff";
  Value price;
  for (const Value& row : table(prices)) {
    if (row["levelID"] == level && row["buffType"] == static_cast<int>(offer.type)) price = row;
  }
  if (price.isAbsent()) refuse("加成不存在");
  // A price without stars is paid in gold. Either way a refusal comes before the visit is changed.
  if (price["star"].integer() == 0) {
    call.account.pay(Award::gold(price["gold"].integer()));
  } else {
    if (starOf(call.account) < price["star"].integer()) refuse("星数不足");
    setStar(call.account, starOf(call.account) - price["star"].integer());
  }
  if (offer.type == BuffType::attack) visit.fightAdd += offer.value;
  if (offer.type == BuffType::skill) visit.skillAdd += offer.value;
  // The percentage is of the full hit points, and the result stops there: with 15000 of 20000, 15
  // gives 18000 and 50 gives 20000.
  if (offer.type == BuffType::hitPoints)
    visit.hp = std::min(visit.maxHP,
                        visit.hp + floorToInteger(static_cast<double>(visit.maxHP) * offer.value / 100));
  visit.buyLevel = level;
  return Value::list({visit.hp, visit.fightAdd, visit.skillAdd, starOf(call.account), call.account.gold()});
}

Value fightAll(Call& call, Contest& contest, int autoBuyLevel) {
  Visit& visit = runningVisit(contest);
  if (call["fightNo"].integer() != visit.battleIndex) refuse("战况已变，请重新进入衙门", softRefusal);
  const int64_t goldBefore = call.account.gold(), killsBefore = visit.kills;
  int64_t bookExp = 0, score = 0, star = 0;
  Value lottery = Value::list();
  // Fights until the servant falls or the whole roster is beaten. The visit stays in place
  // throughout, as finish is called after the loop.
  while (contest.visit && !isVisitOver(*contest.visit)) {
    if (autoBuyLevel > 0 && contest.visit->buyLevel == 0) {
      try {
        buyBuff(call, contest, autoBuyLevel);
      } catch (const Refusal&) {
        autoBuyLevel = 0;  // what cannot be paid is not bought again
      }
    }
    Visit& running = *contest.visit;
    // Takes the first filled slot, so no choice of foe is needed.
    const auto slot = std::ranges::find_if(running.shown, [](int position) { return position >= 0; });
    if (slot == running.shown.end()) break;
    const DuelGain gain = fightOnce(contest, static_cast<int>(slot - running.shown.begin()));
    bookExp += gain.bookExp;
    score += gain.score;
    star += gain.star;
    // A duel that reaches a combo step adds two rows: one extra visit, and an entry that grows
    // with the kills, 250 at five.
    if (gain.isWon && comboLevelReached(running.kills) != 0) {
      lottery.push(Value::list({2, prop::extraVisit, 0, 1}));
      lottery.push(Value::list({3, running.servantID, 11, 50 * running.kills}));
    }
  }
  // Read before finish, which destroys the visit that the reference points to.
  const int64_t beaten = visit.kills - killsBefore;
  finish(call, contest, true);
  // Stars won here are added at the end, so they cannot pay for bonuses in the same run. starOf
  // already reflects the stars spent on the way.
  setStar(call.account, starOf(call.account) + star);
  int64_t extraVisits = 0;
  // Column 1 is the kind of reward; rows of kind 2 are counted and granted together as one award.
  for (const Value& row : lottery) extraVisits += row[1] == 2 ? 1 : 0;
  if (extraVisits > 0) call.account.grant(Awards{Award::prop(prop::extraVisit, extraVisits)});
  return {{"info", Value::list({proposedServant(call, contest), contest.noReadVisitNum, contest.nextFightTime,
                                contest.fightTimes, beaten})},
          {"result", Value::list({bookExp, score, star, call.account.gold() - goldBefore})},
          {"lotteryReward", lottery},
          {"notice", Value::listOf(contest.notices)}};
}

}  // namespace server::yamen
