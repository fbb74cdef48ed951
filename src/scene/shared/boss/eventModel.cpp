/*
 * Keeps the state that one cross-server boss event shares with its screens: the run, the award
 * claims and tiers, and the player's servants. Entering maps the common answer first and, for a
 * participant, the event's own answer after it; the queries then read what was stored. A
 * successful claim sets its flag, so the rank queries that combine the flags with the own ranks
 * and tiers change at once.
 */
#include "scene/shared/boss/eventModel.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "model/userModel.hpp"
#include "scene/shared/boss/hours.hpp"
#include "scene/shared/boss/ownServants.hpp"
#include "tools/timelib.hpp"

namespace boss {
namespace {

// The big types of the activity table that these events run under.
enum class BigType { crossServer = 9 };

}  // namespace

EventModel::EventModel(EventTable table) : areaType(runtimeData::data().areaType), event_(std::move(table)) {}

RequestScope EventModel::scope() const {
  return {.areaID = areaID, .areaType = areaType, .isByUserID = event_.isByUserID};
}

bool EventModel::getIsOpen(int) const {
  const auto found = ActivityTime::last(int(BigType::crossServer), event_.activeType);
  // No run found means shut. With needsPlayStart set, a run whose aStart is 0 is shut too,
  // whatever isOpenFromPlay says.
  return found && (!event_.needsPlayStart || found->aStart != 0) && isOpenFromPlay(*found);
}

void EventModel::reqEnter(const SceneParams&, Reply enter) {
  // areaID is still 0 before the first mapEntry, so this request carries its own smaller scope in
  // place of scope().
  request("200200", {},
          [this, enter](const Value& answer) {
            mapEntry(answer);
            // A spectator enters on the common answer alone, so mapMain does not run for one.
            if (!isPlayer()) return enter();
            Value fields = Value::record();
            if (event_.sendsCanJoin) fields = {{"canJoin", 1}};
            ask(event_.mainCode, fields, [this, enter](const Value& main) {
              mapMain(main);
              enter();
            });
          },
          {.isReservationRefused = true, .scope = RequestScope{.isByUserID = event_.isByUserID}});
}

void EventModel::mapEntered(const Value& enterData) {
  mapEntry(enterData[1]);
  if (isPlayer()) mapMain(enterData[2]);
}

void EventModel::mapEntry(const Value& answer) {
  const int type = event_.activeType;
  areaType = runtimeData::data().areaType;
  for (const Value& row : answer["rankInfo"]) {
    // Without a row for this event, claimed_ and voucherID_ keep what an earlier entry left.
    if (row[1].asInt() != type) continue;
    // Area first, then personal; the last row of the event wins.
    claimed_ = {row[2][1].integer() == 1, row[2][2].integer() == 1};
    voucherID_ = row[3].asInt();
  }
  const auto& addresses = userModel::data().crossUrl;
  if (addresses.contains(type)) runtimeData::data().areaRankUrl = addresses.at(type);
  // Has to come before the tiers below, because both award tables are keyed by areaID and not by
  // the event's type.
  areaID = serverData::table("multiAreaConfig")[type]["areaID"].integer();
  time = ActivityTime::last(int(BigType::crossServer), type).value_or(ActivityTime{});
  personalTiers_ = serverData::table("multiPerRankAward")[areaID]["rankDetail"].rows<AwardTier>();
  serverTiers_ = serverData::table("multiAreaRankAward")[areaID]["rankDetail"].rows<AwardTier>();
}

bool EventModel::isPlayer() const { return userModel::data().isPlayer == 1; }

WindowStatus EventModel::getTimeStatus() const { return windowStatus(time, time.settledAt()); }

bool EventModel::isPlayOver() const {
  // Relies on the order of the Phase values: those after running count as over, running itself
  // does not.
  return time.phase(ActivityTime::playThroughEnd) > ActivityTime::Phase::running;
}

const AwardTiers& EventModel::tiers(RankKind kind) const {
  return kind == RankKind::server ? serverTiers_ : personalTiers_;
}

// The award state speaks in `RankKind`, as the shared rank screens ask it: 1 the area, 2 personal.
int EventModel::rankState(int, int awardType, const Rank&) const {
  // 0 means claimed and 1 not claimed; a kind that is neither server nor personal falls through to
  // 1.
  if (awardType == int(RankKind::server)) return claimed_[0] ? 0 : 1;
  if (awardType == int(RankKind::personal)) return claimed_[1] ? 0 : 1;
  return 1;
}

int EventModel::checkInRankByRankType(int, int awardType, const Rank&) const {
  if (awardType != int(RankKind::server) && awardType != int(RankKind::personal)) return 2;
  const auto kind = RankKind(awardType);
  // 1 means claimable, 2 not. Once the server award is claimed, rankState gives 0 and isClaimable
  // gets true as its first argument.
  return isClaimable(rankState(0, awardType, {}) == 0, ownRank(kind), tiers(kind)) ? 1 : 2;
}

int EventModel::getRed() const {
  // The settlement may outlast the end of claiming, which ends the clock's run: its own end is read.
  if (timelib::getCurTime() < claimsFrom()) return 0;
  return mayClaim(RankKind::server) || mayClaim(RankKind::personal) ? 1 : 0;
}

std::vector<int64_t> EventModel::areaList() const {
  return serverData::table("multiAreaConfig")[event_.activeType]["areaList"].integers();
}

std::vector<ServantTurn> EventModel::servantOrder() const {
  return ownServantOrder(servantDays_, event_.hasFiefBonus, ascending());
}

int64_t EventModel::shownPower(int servantID) const {
  return chargedPower(servantPower(servantID, event_.hasFiefBonus), charmPercent());
}

void EventModel::ask(const std::string& code, const Value& fields, Reply onReply, Callback onRefused,
                     std::optional<RequestScope> scope) {
  // A refusal and a failed request both end in onRefused, so a caller needs one way back for the
  // two.
  request(code, fields, std::move(onReply),
          {.isReservationRefused = true, .onRefused = onRefused, .onFailed = onRefused, .scope = scope});
}

void EventModel::ranksTaken() {
  isExistRed = getRed();
  changed(EventTopic::awards);
}

// `rewardType` 1 is the area's reward, 2 the personal one.
void EventModel::reqClaim(RankKind kind, Fn<void(const Awards&)> done) {
  const RequestScope claimScope{.rankType = event_.activeType, .areaType = areaType, .isByUserID = true};
  ask(
      event_.claimCode, {{"rewardType", int(kind)}},
      [this, kind, done](const Value& answer) {
        const Awards awards = Award::listFrom(answer["reward"]);
        tReward = awards;
        // Set before `done` runs, so a screen that asks rankState from there already gets 0.
        claimed_[kind == RankKind::server ? 0 : 1] = true;
        userModel::award(awards);
        done(awards);
      },
      {}, claimScope);
}

}  // namespace boss
