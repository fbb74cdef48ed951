/*
 * Joins three sources for the goal screens: the activity dates, the `activeLimit` table and the
 * player's progress in `limit`, which the server's answers fill. From these it works out which
 * events are listed, which tiers can be claimed and which rows carry a dot. The dots are a
 * snapshot: `openAcctiveupData` takes it, `showsAwardDot` reads it and `recheckAward` clears
 * single entries, so the list must be ordered first. Claims change `limit` and the player's
 * holdings only once the server has answered.
 */
#include "scene/active/limitAward/limitAwardViewModel.hpp"

#include <algorithm>

#include "data/serverData.hpp"
#include "model/applyAward.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"

namespace limitAward {
namespace {

std::vector<int64_t> goalsOf(const Value& list) { return list.integers(); }

// From the start of play to the end of claiming, both included: the preview does not count, nor a settlement
// that outlasts the claims.
bool isPlayedOrClaimed(const ActivityTime& run) {
  // `iEnd` bounds it even where a damaged record ends claiming before play.
  return run.phase() >= ActivityTime::Phase::running && timelib::getCurTime() <= run.iEnd;
}

}  // namespace

GoalEvent GoalEvent::from(const Value& row) {
  return {row["acitveType"].asInt(), row["name"].text(), row["content"].text(), row["reward"].rows<Tier>()};
}

// The row is read by position: 1 is the type, 2 the value reached, 3 the goals already claimed.
Progress Progress::from(const Value& row) { return {row[1].asInt(), row[2].integer(), goalsOf(row[3])}; }

bool Progress::isClaimed(int64_t goal) const { return std::ranges::find(claimed, goal) != claimed.end(); }

// Entries are alike only if kind, id and subID all match. Lists {A 10, B 5} and {A 3} give {A 13,
// B 5}.
Awards mergeAwards(const std::vector<Awards>& lists) {
  Awards merged;
  for (const Awards& list : lists) {
    for (const Award& award : list) {
      const auto same = std::ranges::find_if(merged, [&](const Award& kept) {
        return kept.kind == award.kind && kept.id == award.id && kept.subID == award.subID;
      });
      if (same == merged.end()) {
        merged.push_back(award);
      } else {
        same->amount = mathlib::added(same->amount, award.amount);
      }
    }
  }
  return merged;
}

void LimitAwardViewModel::takeOpening(const SceneParams& params) {
  // An opening without `gotoTab` leaves both link fields as they were.
  if (!params.values.has("gotoTab")) return;
  gotoTab = params["gotoTab"].asInt();
  gotoNumItem = params["gotoNumItem"].asInt();
}

// The link is stored before the request and the progress before `enter`, so the screen finds both
// when it is created.
void LimitAwardViewModel::reqEnter(const SceneParams& params, Reply enter) {
  takeOpening(params);
  request("090500", {}, [this, enter](const Value& answer) {
    mapEntered(answer);
    enter();
  });
}

// Digit 2 stands for type 1 and is true only while an event of that type is listed; a digit that
// names no type is false without a search.
NoticeGoto LimitAwardViewModel::getIsNoticeGoto(int digit) const {
  const int type = linkedType(digit);
  if (!type) return false;
  return std::ranges::any_of(getOpenAcctive(),
                             [type](const ActivityTime& run) { return run.smallType == type; });
}

// The order matters beyond display: `getRed` takes a position in this list, and `redIndex` stores
// such positions.
std::vector<ActivityTime> LimitAwardViewModel::getOpenAcctive() const {
  std::vector<ActivityTime> open;
  for (ActivityTime& run : ActivityTime::all(static_cast<int>(Family::goals)))
    if (run.smallType != returningPlayer && isPlayedOrClaimed(run)) open.push_back(std::move(run));
  return open;
}

// Differs from `getOpenAcctive` in going by `isOpen()` and in keeping the returning players'
// event.
std::vector<ActivityTime> LimitAwardViewModel::getHadOpenLimitTimeActive() const {
  std::vector<ActivityTime> open;
  for (ActivityTime& run : ActivityTime::all(static_cast<int>(Family::goals)))
    if (run.isOpen()) open.push_back(std::move(run));
  return open;
}

std::optional<GoalEvent> LimitAwardViewModel::getLimitActiveConfig(int type) const {
  for (const Value& row : serverData::table("activeLimit"))
    if (row["acitveType"].integer() == type) return GoalEvent::from(row);
  return std::nullopt;
}

// Drops the year from both dates. The cut is found in the start date and used for the end date as
// well, which fits as long as both years have the same length. With a four-digit year in front,
// "年" begins at byte 4 and takes three bytes in UTF-8, so both texts are kept from byte 7.
std::string LimitAwardViewModel::getLimitActiveDate(const ActivityTime& run) {
  const std::string start = timelib::formatDate(run.aStart), end = timelib::formatDate(run.aEnd);
  const size_t cut = start.find("年");
  if (cut == std::string::npos) return start + "-" + end;
  const size_t after = cut + std::string("年").size();
  return start.substr(std::min(after, start.size())) + "-" + end.substr(std::min(after, end.size()));
}

// Creates an entry with value 0 and no claims for a type not yet known, which is why `getRed` is
// not const. The reference stays valid while other types are added, as map nodes do not move.
Progress& LimitAwardViewModel::progressOf(int type) {
  return limit.try_emplace(type, Progress{type}).first->second;
}

// Only the first unclaimed tier in table order decides. With goals 10, 20, 30 and 10 claimed, a
// value of 25 gives true and 15 gives false. An index outside the list or a type without a table
// row gives false.
bool LimitAwardViewModel::getRed(int index) {
  const auto open = getOpenAcctive();
  if (index < 0 || index >= std::ssize(open)) return false;
  const int type = open[static_cast<size_t>(index)].smallType;
  const auto config = getLimitActiveConfig(type);
  if (!config) return false;
  const Progress& progress = progressOf(type);
  const auto tier =
      std::ranges::find_if(config->reward, [&](const Tier& t) { return !progress.isClaimed(t.goal); });
  return tier != config->reward.end() && tier->goal <= progress.value;
}

bool LimitAwardViewModel::showsAwardDot(int type) const {
  const auto found = limitGetinfo.find(type);
  return found != limitGetinfo.end() && found->second;
}

// Only ever turns a dot off; a new one waits for the next `openAcctiveupData`, which also sets the
// index used here. `changed()` comes after the flag, so that listeners read the new state.
void LimitAwardViewModel::recheckAward(int type) {
  if (getRed(redIndex[type])) return;
  limitGetinfo[type] = false;
  changed();
}

// Tier 1 is `reward[0]`. An unknown type, missing progress or a tier out of range counts as not
// claimed.
bool LimitAwardViewModel::getIsGetAward(int type, int tier) const {
  const auto config = getLimitActiveConfig(type);
  const auto progress = limit.find(type);
  if (!config || progress == limit.end() || tier < 1 || tier > std::ssize(config->reward)) return false;
  return progress->second.isClaimed(config->reward[static_cast<size_t>(tier - 1)].goal);
}

// Looks at all tiers, unlike `getRed`: goals 10, 20, 30 with 10 claimed and a value of 30 give
// {20, 30}. The result is goals, not tier numbers.
std::vector<int64_t> LimitAwardViewModel::getCurCanGetLevel(int type) const {
  std::vector<int64_t> goals;
  const auto config = getLimitActiveConfig(type);
  const auto progress = limit.find(type);
  if (!config || progress == limit.end()) return goals;
  for (const Tier& tier : config->reward)
    if (tier.goal <= progress->second.value && !progress->second.isClaimed(tier.goal))
      goals.push_back(tier.goal);
  return goals;
}

// Keeps the order within both groups. The stored index is the position in `getOpenAcctive`, not in
// the result: if only B of A, B, C is claimable, the result is B, A, C and B's index stays 1.
std::vector<ActivityTime> LimitAwardViewModel::openAcctiveupData() {
  std::vector<ActivityTime> claimable, others;
  const auto open = getOpenAcctive();
  for (int index = 0; index < std::ssize(open); ++index) {
    const ActivityTime& run = open[static_cast<size_t>(index)];
    const bool isRed = getRed(index);
    limitGetinfo[run.smallType] = isRed;
    redIndex[run.smallType] = index;
    (isRed ? claimable : others).push_back(run);
  }
  claimable.insert(claimable.end(), others.begin(), others.end());
  return claimable;
}

// Replaces the entry of each type in the answer; other types keep theirs.
void LimitAwardViewModel::mapEntered(const Value& answer) {
  for (const Value& row : answer["info"]) {
    Progress progress = Progress::from(row);
    limit[progress.type] = std::move(progress);
  }
}

// The model holds one ranking at a time, and each answer overwrites the last. Both fields are set
// before `done`, which may show them.
void LimitAwardViewModel::reqGetLimitRank(int type, Callback done) {
  request("090501", {{"limitType", type}}, [this, done](const Value& answer) {
    limitRank = answer["rank"].rows<RankLine>();
    limitInfo = answer["info"];
    done();
  });
}

void LimitAwardViewModel::reqGetLimitAward(int type, int64_t goal, Fn<void(const Awards&)> done,
                                           Callback failed) {
  request("090502", {{"limitType", type}, {"goal", goal}},
          [this, type, goal, done](const Value& answer) {
            const Awards reward = Award::listFrom(answer["reward"]);
            userModel::award(reward);
            // Recorded before `done`, so that a redraw from there already sees the tier as
            // claimed.
            progressOf(type).claimed.push_back(goal);
            done(reward);
          },
          {.onFailed = failed});
}

// The server is told only the type. `canGetList` holds the goals to mark as claimed here once it
// answers, so it should be what `getCurCanGetLevel` gave for this type.
void LimitAwardViewModel::reqOneGetAward(int type, std::vector<int64_t> canGetList,
                                         Fn<void(const Awards&)> done, Callback failed) {
  request("090503", {{"limitType", type}},
          [this, type, canGetList, done](const Value& answer) {
            std::vector<Awards> lists;
            for (const Value& list : answer["reward"]) lists.push_back(Award::listFrom(list));
            for (const Awards& list : lists) userModel::award(list);
            std::vector<int64_t>& claimed = progressOf(type).claimed;
            claimed.insert(claimed.end(), canGetList.begin(), canGetList.end());
            // The player was credited list by list above; merging serves only what `done`
            // receives. A single list is passed on as it is, with like entries left apart.
            done(lists.size() == 1 ? lists.front() : mergeAwards(lists));
          },
          {.onFailed = failed});
}

}  // namespace limitAward
