/*
 * Builds the twelve alliances of an account's knockout and works out the bracket from them and the
 * clock. knockoutOf seeds the account's Knockout on first use and hands out the same one
 * afterwards. No match is stored: matchesOf replays the rounds from the first, passing each
 * round's winners to the next, and ownMatch and roundsWon read what it returns. Hit points decide
 * the player's match of the current round, power the other pairs. Alliances are known by their
 * index, and index 0 is the player's throughout.
 */
#include "server/refute/world.hpp"

#include <algorithm>

#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/multiNewListRank/contests.hpp"
#include "tools/timelib.hpp"

namespace server::refute {

const char* const calendar = "refute";

namespace {

using timelib::day;
using timelib::hour;

// seedDefences reaches member 11, so fewer than twelve would run past the end.
constexpr int membersEach = 12;
constexpr const char* names[alliances] = {"",       "凌霄殿", "听雨楼", "龙门阁",   "醉仙居", "青鸾台",
                                          "铁血盟", "紫微垣", "长风堂", "落霞山庄", "金戈府", "云梦泽"};
// Power falls with the seed, except that the player's alliance stands between the third and the fourth.
constexpr int64_t powers[alliances] = {8'600'000'000, 9'900'000'000, 9'400'000'000, 8'100'000'000,
                                       7'700'000'000, 7'200'000'000, 6'800'000'000, 6'300'000'000,
                                       5'900'000'000, 5'400'000'000, 5'000'000'000, 4'600'000'000};

// Twelve positions give one member of post 1, two of post 2, three of post 3 and six of post 4.
int postOf(int position) { return position == 0 ? 1 : position <= 2 ? 2 : position <= 5 ? 3 : 4; }

Alliance made(Call& call, int index) {
  const std::vector<int64_t> areas = contest::configOf(type)["areaList"].integers();
  const int64_t ownArea = call.ownArea();
  // The player's alliance takes the account's area and id. The others go round the configured
  // areas by index, or share the player's area when none are configured.
  Alliance alliance{
      .area = index == 0 || areas.empty() ? ownArea : areas[static_cast<size_t>(index) % areas.size()],
      .id = index == 0 ? call.account.allianceID : 2100 + index,
      .name = index == 0 ? "青云阁" : names[index],
      .lv = 12 - index % 5,
      .power = powers[index]};
  for (int position = 0; position < membersEach; ++position) {
    // Odd ids: no protector ever stands in a debate.
    const int64_t userID =
        index == 0 && position == 0 ? call.account.userID : 41001 + index * 100 + 2 * position;
    const int post = postOf(position);
    // Members start with the full hit points of their post, which sideBlood and percentLeft take
    // as the total.
    alliance.members.push_back({userID,
                                userID == call.account.userID ? call.account.nickName : playerName(userID),
                                post, bloodOf(post), 1 + position % 6, 8 + (index + position) % 12});
  }
  // Purchases made beforehand, all below the limit of five. The player's alliance starts with 0, 0
  // and 1.
  alliance.morale = {index % 4, index % 3, (index + 1) % 3};
  return alliance;
}

// Each round takes one day: round 3 falls two days after the midnight of aStart's day.
int64_t dayOf(int roundID) { return timelib::getZeroTime(times(calendar).aStart) + (roundID - 1) * day; }

// The pairs of a round, by the alliances that go on from the round before.
std::vector<std::pair<int, int>> pairsOf(const std::vector<int>& field) {
  std::vector<std::pair<int, int>> pairs;
  // Six cannot halve down to a final, so the two middle ones get a bye and four go on. The field
  // thus shrinks 12, 6, 4, 2.
  if (field.size() == 6) return {{field[0], field[5]}, {field[1], field[4]}, {field[2], -1}, {field[3], -1}};
  // The first meets the last: with twelve, 0 plays 11 and 1 plays 10.
  for (size_t i = 0; i < field.size() / 2; ++i) pairs.emplace_back(field[i], field[field.size() - 1 - i]);
  return pairs;
}

// The player's war: the leader's fall decides it at once, the day's end by hit points, then by power.
int warResult(Call& call, const Match& match) {
  const Knockout& knockout = knockoutOf(call);
  const Alliance& one = knockout.alliances[static_cast<size_t>(match.one)];
  const Alliance& two = knockout.alliances[static_cast<size_t>(match.two)];
  const Member* leaderOne = leaderOf(one);
  const Member* leaderTwo = leaderOf(two);
  // Side two's leader is looked at first, so side one wins if both have fallen.
  if (leaderTwo && leaderTwo->hp <= 0) return 1;
  if (leaderOne && leaderOne->hp <= 0) return 2;
  // The war stays open to the end of the day, past the last fighting hour.
  if (now() <= timelib::get24Sec(fightEnd(match.roundID))) return 0;
  if (percentLeft(one) != percentLeft(two)) return percentLeft(one) > percentLeft(two) ? 1 : 2;
  return one.power >= two.power ? 1 : 2;
}

}  // namespace

int64_t bloodOf(int post) {
  switch (post) {
    case 1: return 30000;
    case 2: return 20000;
    case 3: return 15000;
    default: return 10000;
  }
}

Knockout& knockoutOf(Call& call) {
  Knockout& knockout = call.account.of<Knockout>();
  if (knockout.isSeeded) return knockout;
  knockout.isSeeded = true;
  for (int index = 0; index < alliances; ++index) knockout.alliances.push_back(made(call, index));
  // Enough to buy one kind of morale from nothing to full, at 19000, with 5000 left.
  knockout.wealth[call.account.allianceID] = 24000;
  return knockout;
}

int64_t prepareEnd(int roundID) { return dayOf(roundID) + pStart * hour; }
int64_t fightEnd(int roundID) { return dayOf(roundID) + pEnd * hour; }

int currentRound() {
  // Gives the first round whose day is not over: 1 even before the event, and still the last round
  // after it, so the result is always a valid round.
  for (int roundID = 1; roundID <= rounds; ++roundID)
    if (now() <= timelib::get24Sec(fightEnd(roundID))) return roundID;
  return rounds;
}

std::vector<Match> matchesOf(Call& call, int roundID) {
  std::vector<int> field;
  for (int index = 0; index < alliances; ++index) field.push_back(index);
  std::vector<Match> matches;
  // Starts from round 1 because a round's field depends on all earlier results. matches is cleared
  // each time, so only the round asked for is returned.
  for (int round = 1; round <= roundID; ++round) {
    matches.clear();
    std::vector<int> next;
    // Numbers the matches within their round: those of round 2 are 201 to 204.
    int64_t matchID = round * 100;
    for (const auto& [one, two] : pairsOf(field)) {
      Match match{round, ++matchID, one, two};
      const bool isOwn = one == 0 || two == 0;
      const bool isDecided = now() > timelib::get24Sec(fightEnd(round));
      // A bye must be handled first, since two is -1 and the branches below use it as an index.
      if (two < 0)
        match.result = isDecided ? 1 : 0;
      else if (isOwn && round == currentRound())
        match.result = warResult(call, match);
      else if (isDecided)
        match.result = knockoutOf(call).alliances[static_cast<size_t>(one)].power >=
                               knockoutOf(call).alliances[static_cast<size_t>(two)].power
                           ? 1
                           : 2;
      // Later rounds are laid out from the winners of earlier ones, decided or not.
      next.push_back(match.result == 2 ? two : one);
      matches.push_back(match);
    }
    // Puts the winners back in index order, which pairsOf relies on. If 11 beats 0, next begins
    // with 11 and is sorted to 1, 2, 3, 4, 5, 11.
    std::sort(next.begin(), next.end());
    field = next;
  }
  return matches;
}

std::optional<Match> ownMatch(Call& call, int roundID) {
  for (const Match& match : matchesOf(call, roundID))
    if (match.one == 0 || match.two == 0) return match;
  return std::nullopt;
}

// A bye counts as a win once its day is over, because its result is then 1. Open matches count for
// neither side.
int64_t roundsWon(Call& call, int allianceIndex) {
  int64_t won = 0;
  for (int roundID = 1; roundID <= rounds; ++roundID) {
    for (const Match& match : matchesOf(call, roundID)) {
      if ((match.one == allianceIndex && match.result == 1) ||
          (match.two == allianceIndex && match.result == 2))
        ++won;
    }
  }
  return won;
}

// Area 0 matches any area; -1 means not found, and callers must check for it before indexing.
int indexOf(Call& call, int64_t area, int64_t allianceID) {
  const std::vector<Alliance>& all = knockoutOf(call).alliances;
  for (size_t index = 0; index < all.size(); ++index)
    if (all[index].id == allianceID && (area == 0 || all[index].area == area)) return static_cast<int>(index);
  return -1;
}

// A fraction from 0 to 1: 87500 of 175000 gives 0.5. An alliance without members gives 0 and
// avoids the division by zero.
double percentLeft(const Alliance& alliance) {
  int64_t total = 0, left = 0;
  for (const Member& member : alliance.members) {
    total += bloodOf(member.post);
    left += member.hp;
  }
  return total == 0 ? 0 : static_cast<double>(left) / static_cast<double>(total);
}

// Points into the alliance passed in, so it is valid only as long as that alliance's member list
// is unchanged.
const Member* leaderOf(const Alliance& alliance) {
  for (const Member& member : alliance.members)
    if (member.post == 1) return &member;
  return nullptr;
}

// Each purchase adds 5, so three give 15. All three kinds are listed, those at 0 too.
Value moraleRows(const Alliance& alliance) {
  Value rows = Value::list();
  for (int kind = 1; kind <= 3; ++kind)
    rows.push(Value::list({kind, 5 * alliance.morale[static_cast<size_t>(kind - 1)]}));
  return rows;
}

}  // namespace server::refute
