/*
 * Builds and advances the contest world that each account keeps per edition. standOf is the way
 * in: it seeds the stand on first use, applies the eliminations whose time has come and settles
 * the winner once the computing time after the end has passed. An outRank of 0 marks someone still
 * in, and a set one is the final place. The rankings are sorted from the current scores at each
 * call, and the row builders turn them into answers.
 */
#include "server/jueDiYaMen/stand.hpp"

#include <algorithm>
#include <map>

#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/tables.hpp"
#include "util/tablelib.hpp"
#include "util/text.hpp"

namespace server::jueDiYaMen {
namespace {

// Makes 48 members, the field that the cuts in scheduleOf start from.
constexpr int allianceCount = 8, membersEach = 6;
constexpr int64_t firstMember = 40000, firstAlliance = 6101;
constexpr const char* allianceNames[allianceCount] = {"青云盟", "远山盟", "听雪楼", "金戈堂",
                                                      "沧澜阁", "凌霄殿", "长风会", "紫宸府"};

struct Stands {
  std::map<int, Stand> byType;
};

std::vector<int64_t> areasOf(int type) {
  std::vector<int64_t> areas = findRow("multiAreaConfig", "smallType", type)["areaList"].integers();
  // A type without areas falls back to area 1, so that the remainder taken in seed has a divisor.
  return areas.empty() ? std::vector<int64_t>{1} : areas;
}

// Alliance 0 is the player's and must stay first, since ownMember, setOwnScore and the alliance
// claim read it as alliances.front().
void seed(Call& call, Stand& stand) {
  stand.isSeeded = true;
  const std::vector<int64_t> areas = areasOf(stand.edition->activeType);
  const int64_t ownArea = call["areaType"].integer();
  for (int a = 0; a < allianceCount; ++a) {
    const bool isOwn = a == 0;
    const int64_t area = isOwn ? ownArea : areas[size_t(a) % areas.size()];
    const int64_t allianceID = isOwn && call.account.allianceID ? call.account.allianceID : firstAlliance + a;
    stand.alliances.push_back(
        {area, allianceID, allianceNames[a], 12'000'000'000 - int64_t{1'500'000'000} * a, 0});
    for (int m = 0; m < membersEach; ++m) {
      const bool isPlayer = isOwn && m == 2;
      // The player is the third member of his alliance; the others are numbered by alliance and
      // seat, so a 3 and m 4 give 40304.
      const int64_t userID = isPlayer ? call.account.userID : firstMember + 100 * a + m;
      // Posts run 1, 2, 3, 3, 4, 4 by seat. The score falls with seat and alliance plus a small
      // spread: the player starts at 48 - 10 - 0 + 1 = 39, the last member of the last alliance at
      // 4.
      stand.members.push_back({area, userID, isPlayer ? call.account.nickName : playerName(userID),
                               allianceID,
                               m == 0   ? 1
                               : m == 1 ? 2
                               : m < 4  ? 3
                                        : 4,
                               48 - 5 * m - 3 * a + (a * 7 + m * 5) % 9, 0});
    }
  }
}

// Those below the line go; an alliance without survivors goes after them, by its best member's place.
void eliminate(Stand& stand, const Value& entry) {
  const int64_t line = entry["outNum"].integer();
  const bool keepsLine = entry["outType"].asInt() == 1;
  // Ranked once before anyone is marked, so the places do not shift while the loop runs.
  const std::vector<const Member*> ranked = survivors(stand);
  for (size_t i = 0; i < ranked.size(); ++i) {
    const auto place = int64_t(i) + 1;
    if (keepsLine ? place > line : place >= line) const_cast<Member*>(ranked[i])->outRank = place;
  }
  const std::vector<const Alliance*> alive = livingAlliances(stand);
  // Places go on after the living alliances: with six alive, two that have just fallen get 7 and
  // 8. Those placed earlier keep their number.
  int64_t next = std::ssize(alive);
  for (Alliance& alliance : stand.alliances) {
    const bool isAlive = std::ranges::find(alive, &alliance) != alive.end();
    if (!isAlive && alliance.outRank == 0) alliance.outRank = ++next;
  }
}

// Once the settlement after the end is over, the leading alliance has won: every other survivor goes at his
// place, and the other alliances after the winner in their order.
void settle(Stand& stand) {
  // Both lists are taken before any mark is set. The winner's survivors keep outRank 0, which
  // leaves one living alliance and makes isDecided true, so standOf does not settle again.
  const std::vector<const Alliance*> alive = livingAlliances(stand);
  const std::vector<const Member*> ranked = survivors(stand);
  const Alliance& winner = *alive.front();
  for (size_t i = 0; i < ranked.size(); ++i) {
    auto& member = const_cast<Member&>(*ranked[i]);
    if (member.allianceID != winner.allianceID || member.areaType != winner.areaType)
      member.outRank = int64_t(i) + 1;
  }
  for (size_t i = 1; i < alive.size(); ++i) const_cast<Alliance*>(alive[i])->outRank = int64_t(i) + 1;
}

int64_t bestScore(const Stand& stand, const Alliance& alliance) {
  // Eliminated members count too, so an alliance keeps the score of a better member who is out.
  // Without members it sorts last.
  int64_t best = INT64_MIN;
  for (const Member& member : stand.members) {
    if (member.allianceID == alliance.allianceID && member.areaType == alliance.areaType)
      best = std::max(best, member.score);
  }
  return best;
}

int64_t countIn(const Stand& stand, const Alliance& alliance, bool survivorsOnly) {
  return std::ranges::count_if(stand.members, [&](const Member& member) {
    return member.allianceID == alliance.allianceID && member.areaType == alliance.areaType &&
           (!survivorsOnly || member.survives());
  });
}

}  // namespace

const Edition firstEdition{403, "jueDiYaMen", "jueDiYaMenTaoTaiConfig", "jueDiYaMenAllianceAward", true};
const Edition secondEdition{408, "newJueDiYaMen", "newJueDiYaMenTaoTaiConfig", "newJueDiYaMenAllianceAward"};

Value scheduleOf(const Edition& edition) {
  const Times& on = times(edition.calendar);
  const int64_t span = on.aEnd - on.aStart;
  // Cuts fall at a quarter, half and three quarters of the contest: with a span of eight days,
  // after two, four and six.
  return Value::list({{{"outTime", on.aStart + span / 4}, {"outNum", 36}, {"outType", 1}},
                      {{"outTime", on.aStart + span / 2}, {"outNum", 24}, {"outType", 2}},
                      {{"outTime", on.aStart + 3 * span / 4}, {"outNum", 12}, {"outType", 1}}});
}

Stand& standOf(Call& call, const Edition& edition) {
  Stand& stand = call.account.of<Stands>().byType[edition.activeType];
  stand.edition = &edition;
  if (!stand.isSeeded) seed(call, stand);
  const Value& schedule = table(edition.schedule);
  // Catches up on every cut missed since the last request, in order and with today's scores. The
  // list counts from 1, so the number of cuts done plus one is the next entry.
  while (stand.eliminations < size_t(schedule.size()) && !isDecided(stand) &&
         now() >= schedule[int(stand.eliminations) + 1]["outTime"].integer()) {
    eliminate(stand, schedule[int(stand.eliminations) + 1]);
    ++stand.eliminations;
  }
  const Times on = times(edition.calendar);
  if (!isDecided(stand) && now() >= on.aEnd + on.computeTime) settle(stand);
  return stand;
}

Member* memberOf(Stand& stand, int64_t areaType, int64_t userID) {
  for (Member& member : stand.members) {
    if (member.areaType == areaType && member.userID == userID) return &member;
  }
  return nullptr;
}

Member& ownMember(Call& call, Stand& stand) {
  // Uses the area stored at seeding rather than the one in the request. seed puts the player into
  // the members, which is why the pointer is not tested.
  return *memberOf(stand, stand.alliances.front().areaType, call.account.userID);
}

// Writes the score into every stand the account already has and creates none, so it returns false
// before the first contest request.
bool setOwnScore(Account& account, int64_t score) {
  bool isSet = false;
  for (auto& [type, stand] : account.of<Stands>().byType) {
    Member* own = memberOf(stand, stand.alliances.front().areaType, account.userID);
    if (own) own->score = score;
    isSet |= own != nullptr;
  }
  return isSet;
}

std::vector<const Member*> survivors(const Stand& stand) {
  std::vector<const Member*> alive;
  for (const Member& member : stand.members) {
    if (member.survives()) alive.push_back(&member);
  }
  tablelib::bubbleSort(alive, [](const Member* a, const Member* b) { return a->score > b->score; });
  return alive;
}

std::vector<const Alliance*> livingAlliances(const Stand& stand) {
  std::vector<const Alliance*> alive;
  for (const Alliance& alliance : stand.alliances) {
    const bool hasSurvivor = std::ranges::any_of(stand.members, [&alliance](const Member& member) {
      return member.survives() && member.allianceID == alliance.allianceID &&
             member.areaType == alliance.areaType;
    });
    if (hasSurvivor) alive.push_back(&alliance);
  }
  tablelib::bubbleSort(alive, [&stand](const Alliance* a, const Alliance* b) {
    return bestScore(stand, *a) > bestScore(stand, *b);
  });
  return alive;
}

bool isDecided(const Stand& stand) { return livingAlliances(stand).size() <= 1; }

Value personRow(const Member& member, int64_t place) {
  // ID 40103 gives office 8 and figure 12, sent as "8_12".
  const int64_t figure = 1 + member.userID % 12, office = 3 + member.userID % 6;
  return Value::list({member.areaType, member.name, concat(office, "_", figure), member.score, member.userID,
                      concat(member.userID % 5, "_", member.post, "_", 0), place, member.allianceID});
}

Value allianceRow(const Stand& stand, const Alliance& alliance, int64_t place) {
  // The second release reads no field 6, so it carries nothing that a misreading could pass on.
  const int64_t firstStrength = stand.edition->hasOwnShapes ? alliance.strength : 0;
  return Value::list({alliance.areaType, alliance.name, place, bestScore(stand, alliance),
                      alliance.allianceID, firstStrength, alliance.strength,
                      concat(countIn(stand, alliance, true), "_", countIn(stand, alliance, false))});
}

Value rankPart(const Stand& stand, size_t first, size_t count) {
  const std::vector<const Member*> alive = survivors(stand);
  Value rows = Value::list();
  // Comparing the distance from `first` avoids adding `count`, which could wrap when it is very
  // large. Places count over all survivors, so a window from 10 starts at place 11.
  for (size_t i = first; i < alive.size() && i - first < count; ++i)
    rows.push(personRow(*alive[i], int64_t(i) + 1));
  return rows;
}

Value allianceRankPart(const Stand& stand) {
  Value rows = Value::list();
  for (const Alliance* alliance : livingAlliances(stand)) rows.push(allianceRow(stand, *alliance, 0));
  return rows;
}

Value outLists(const Stand& stand) {
  Value persons = Value::list(), alliances = Value::list();
  for (const Member& member : stand.members) {
    if (!member.survives()) persons.push(personRow(member, member.outRank));
  }
  for (const Alliance& alliance : stand.alliances) {
    if (alliance.outRank != 0) alliances.push(allianceRow(stand, alliance, alliance.outRank));
  }
  return {{"outRank", persons}, {"outRankA", alliances}};
}

Value withState(const Stand& stand, Value answer) {
  const Value lists = outLists(stand);
  answer.set("gameOver", Value::list({isDecided(stand) ? 1 : 0}));
  // The markers change with the lists: after the first cut twelve of 48 are out, giving "p1-12".
  // The list sizes are needed because settle adds to both lists without raising the number of
  // eliminations.
  answer.set("md5", Value::list({concat("p", stand.eliminations, "-", lists["outRank"].size()),
                                 concat("a", stand.eliminations, "-", lists["outRankA"].size())}));
  return answer;
}

}  // namespace server::jueDiYaMen
