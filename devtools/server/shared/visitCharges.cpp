/*
 * Checks whether a contest allows a visit and takes its price. Arrests and extra arrests share one
 * counter, `fightTimes`; the ticketed kinds share one list of servants already sent. The checks
 * come before the charge, and the contest is changed last.
 */
#include "server/shared/visitCharges.hpp"

#include <algorithm>

#include "server/calendar.hpp"

namespace server::yamen {
namespace {

void takeTicket(Call& call, Contest& contest, int servantID, int propID, const VisitWords& words) {
  if (std::ranges::find(contest.hadFightList, servantID) != contest.hadFightList.end())
    refuse(words.servantSent);
  call.account.pay(Award::prop(propID));
  // One list serves revenge, challenge and chase, so a servant sent on one of them is refused for
  // the others.
  contest.hadFightList.push_back(servantID);
}

}  // namespace

void payForVisit(Call& call, Contest& contest, FightType type, int servantID, const VisitWords& words) {
  switch (type) {
    case FightType::arrest:
      if (contest.fightTimes >= normalTimes) refuse(words.spent);
      // The servant is still resting at the very second of `nextFightTime`. That time is read here
      // but not moved, which is left to the caller.
      if (now() <= contest.nextFightTime) refuse(words.cooling);
      ++contest.fightTimes;
      return;
    case FightType::extraArrest:
      // Extra arrests open when the counter reaches `normalTimes` and end at `normalTimes +
      // extraTimes`.
      if (contest.fightTimes < normalTimes || contest.fightTimes >= normalTimes + extraTimes)
        refuse(words.noExtra);
      call.account.pay(Award::prop(prop::extraVisit));
      ++contest.fightTimes;
      return;
    case FightType::revenge:
    case FightType::challenge: return takeTicket(call, contest, servantID, prop::ticket, words);
    case FightType::chase: return takeTicket(call, contest, servantID, prop::chaseTicket, words);
    default: refuse(words.unknownKind);
  }
}

}  // namespace server::yamen
