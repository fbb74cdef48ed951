/*
 * Holds the client state of an alliance renaming event and sends its requests. Entering asks for
 * 093100, and `mapEntered` builds the state from that reply and the server tables; later
 * acknowledgements change parts of it. `allianceInfo` maps headcounts and claims both on entry and
 * after a rename or a reward. Requests sent through `baseCall` enter anew when refused, while the
 * release and the message leave the state alone. `reqMember` orders its rows by the renamed IDs
 * that `reqChangeMenber` collects, so the IDs have to arrive first for that order to show.
 */
#include "scene/active/warlords/warlordsViewModel.hpp"

#include <algorithm>

#include "data/schema.hpp"
#include "data/serverData.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "model/applyAward.hpp"
#include "model/userModel.hpp"
#include "util/counts.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace warlords {
namespace {

const Registered<serverData::Schema> schema{"warlordsAwardConfig", {.id = "9421"}};

constexpr int64_t defaultCardPrice = 300;

RuleTexts ruleTexts(const std::vector<Tier>& tiers) {
  std::string last = "7.每档的盟主奖励领取上限为1，成员奖励的领取人数上限为当前所在联盟的人数上限";
  // The first tier alone decides the suffix: with 20 extra claimants the line ends in "+20", and
  // with no tiers or 0 extra it stays as written.
  if (!tiers.empty() && tiers.front().extraClaimants > 0)
    last = stringUtil::format(last + "+{1}", tiers.front().extraClaimants);
  return {{"", "1.联盟玩家方可参与本次活动"},
          {"", "2.专属昵称由盟主进行发布，每个联盟只能发布一次专属昵称"},
          {"", "3.盟主发布完昵称后，才可进行活动改名，玩家只能进行一次活动改名"},
          {"", "4.修改的昵称中需包含盟主发布的字符，才算修改成功"},
          {"", "5.活动外使用改名卡修改昵称，不计入本次活动"},
          {"", "6.每档奖励每人只能领取一次"},
          {"", last}};
}

}  // namespace

Tier Tier::from(const Value& row) {
  return {row[1].asInt(), row[2].integer(), Award::listFrom(row[3]), Award::listFrom(row[4]),
          countFrom(row[5])};
}

LeaderMessage LeaderMessage::from(const Value& row) {
  return {{row[1].asInt(1), row[2].asInt(1), row[3].asInt(), row[4].asInt()},
          row[5].text(),
          numlib::unescape(row[6].text())};
}

Member Member::from(const Value& row) {
  return {.userID = row[1].integer(),
          .name = row[2].text(),
          .influence = row[3].integer(),
          .look = {row[11].asInt(1), row[4].asInt(1), row[5].asInt(), row[16].asInt()},
          .position = row[6].asInt(),
          .contribution = row[8].integer(),
          .contributionAll = row[9].integer(),
          .lastLogin = ActivityTime::secondsFrom(row[10])};
}

bool WarlordsViewModel::getIsOpen(int) const {
  // Looks the run up afresh instead of reading `activeTimeConfig`, so it can answer before the
  // event has been entered. A missing run or a row without "aStart" counts as closed.
  const auto run = ActivityTime::last(codeOf(Family::warlords), codeOf(Run::warlords));
  return run && run->row.has("aStart") && run->isOpen();
}

bool WarlordsViewModel::isCountingAt(int64_t now) const {
  // False until `mapEntered` has stored a run; after that, every phase but `over` counts.
  return activeTimeConfig &&
         activeTimeConfig->phaseAt(now, ActivityTime::claimThroughEnd) != ActivityTime::Phase::over;
}

void WarlordsViewModel::reqEnter(const SceneParams&, Reply enter) {
  request("093100", {}, [this, enter](const Value& reply) {
    // The state is mapped before `enter` runs, so whatever `enter` starts finds it filled.
    mapEntered(reply);
    enter();
  });
}

void WarlordsViewModel::mapEntered(const Value& reply) {
  rewardConfig = serverData::table("warlordsAwardConfig").rows<Tier>();
  activeTimeConfig = ActivityTime::last(codeOf(Family::warlords), codeOf(Run::warlords));
  ruleText = ruleTexts(rewardConfig);
  // Without "info", the prefix, the position and the rename flag keep the values they had, which
  // matters when a refusal leads to a second entry.
  if (const Value& info = reply["info"]; !info.empty()) {
    prefixName = info[1].text();
    myPos = info[2].asInt();
    isChange = info[3].integer() == 1;
  }
  // Headcounts and claims go through the same mapper that `reqChange` and `reqAward` use, so all
  // three must deliver the same record layout.
  allianceInfo(reply["rewardInfo"]);
  message = LeaderMessage::from(reply["allianceInfo"]);
  changePropPrice = reply["nameCard"][1].integer(defaultCardPrice);
  const Value& limits = serverData::table("sutraConfig")[7];
  lenLimit = {limits[1].integer(), limits[2].integer()};
}

void WarlordsViewModel::allianceInfo(const Value& record) {
  maxPeople = countFrom(record[1]);
  curPeople = record[2].integer();
  // Both loops write by tier number: a tier in the record replaces its old entry, and one that is
  // absent keeps what was stored earlier.
  for (const Value& row : record[3]) hadNum[row[1].asInt()] = TierClaims::from(row);
  // Clamping keeps the cast inside the named values of `Side`: a 5 becomes 2 (`member`), and a -1
  // becomes 0 (`none`).
  for (const Value& row : record[4]) myRewardInfo[row[1].asInt()] = Side{std::clamp(row[2].asInt(), 0, 2)};
}

Side WarlordsViewModel::ownClaim(int tier) const {
  const auto found = myRewardInfo.find(tier);
  // Uses `find` because this method is const and a tier without an entry must read as unclaimed
  // without being added.
  return found == myRewardInfo.end() ? Side::none : found->second;
}

TierClaims WarlordsViewModel::claimsOf(int tier) const {
  const auto found = hadNum.find(tier);
  return found == hadNum.end() ? TierClaims{} : found->second;
}

void WarlordsViewModel::baseCall(const std::string& code, const Value& fields, Reply onReply) {
  // The re-entry's mapping is the state: the refused request's own acknowledgement does not run.
  const auto reenter = [this] {
    request("093100", {}, [this](const Value& reply) {
      mapEntered(reply);
      changed(Topic::entry);
    });
  };
  // On refusal `onReply` is passed over, so a caller that waits for its `done` must also listen
  // for `Topic::entry`.
  request(code, fields, std::move(onReply), {.isReservationRefused = true, .onRefused = reenter});
}

// A -7 answer to a release or a message is a refusal like any other: the server's text, nothing changed.
void WarlordsViewModel::reqPrefix(const std::string& name, Callback done) {
  request("093101", {{"releaseNickName", name}},
          [this, name, done](const Value&) {
            // Stored only once the server has acknowledged it, and before `done`, so `isReleased`
            // is already true there.
            prefixName = name;
            done();
          },
          {.isReservationRefused = true});
}

void WarlordsViewModel::reqMessage(const std::string& escaped, Callback done) {
  request("093102", {{"leaderMessage", escaped}},
          [this, escaped, done](const Value&) {
            // Builds the message locally, as the acknowledgement is not read. The text is
            // unescaped just as `LeaderMessage::from` does it, so both ways of filling `message`
            // hold plain text; the look stays all zeros until the next mapping.
            message = {{0, 0, 0, 0}, userModel::data().nickName, numlib::unescape(escaped)};
            done();
          },
          {.isReservationRefused = true});
}

void WarlordsViewModel::reqChange(const std::string& name, Callback done) {
  baseCall("093103", {{"nickName", name}}, [this, name, done](const Value& reply) {
    if (!reply["info"].empty()) {
      allianceInfo(reply["info"]);
      // `isInAlliance` tests `maxPeople`, which `allianceInfo` has just refreshed, so the two must
      // stay in this order. Only inside this branch are the new name taken over and one rename
      // card used up; `done` runs in either case.
      if (isInAlliance()) {
        isChange = true;
        userModel::data().nickName = name;
        userModel::reduce({Award::prop(renameCardID, 1)});
      }
    }
    done();
  });
}

void WarlordsViewModel::reqAward(int tier, Side side, Fn<void(const Value&)> done) {
  const Value fields{{"level", tier}, {"position", static_cast<int>(side)}};
  baseCall("093104", fields, [this, done](const Value& reply) {
    // An empty "rewardInfo" grants nothing and leaves the claims as they were. `done` still gets
    // the whole reply, from which the caller can tell the two cases apart.
    if (!reply["rewardInfo"].empty()) {
      userModel::award(Award::listFrom(reply["rewardInfo"]));
      allianceInfo(reply["info"]);
    }
    done(reply);
  });
}

void WarlordsViewModel::reqChangeMenber(Callback done) {
  baseCall("093105", {}, [this, done](const Value& reply) {
    curPeople = reply["info"].size();
    for (const int64_t userID : reply["info"].integers()) cMenberList.insert(userID);
    done();
  });
}

void WarlordsViewModel::reqChangeProp(Callback done) {
  baseCall("093106", {}, [done](const Value& reply) {
    PlayerData& player = userModel::data();
    // The reply carries the new gold total, not the price; if it is absent, the present gold
    // stays.
    player.gold = reply["info"][1].integer(player.gold);
    userModel::award({Award::prop(renameCardID, 1)});
    done();
  });
}

void WarlordsViewModel::reqMember(Callback done) {
  request("180300", {}, [this, done](const Value& reply) {
    const std::vector<Member> rows = reply["member"].rows<Member>();
    if (rows.empty()) {
      // With `maxPeople` at 0, `isInAlliance` turns false, so an empty member list reads as having
      // no alliance.
      maxPeople = curPeople = 0;
      return done();
    }
    memberData.clear();
    // Two passes put the renamed members first and keep the server's order within each group: A,
    // B, C, D with B and D renamed become B, D, A, C.
    std::ranges::copy_if(rows, std::back_inserter(memberData),
                         [this](const Member& row) { return hasRenamed(row.userID); });
    std::ranges::copy_if(rows, std::back_inserter(memberData),
                         [this](const Member& row) { return !hasRenamed(row.userID); });
    done();
  });
}

}  // namespace warlords
