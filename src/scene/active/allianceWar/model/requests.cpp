// Every request of the territory war; each acknowledgement updates the model and then calls `done`.
#include "data/logServerUtil.hpp"
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "gamelib/requests/activityConfig.hpp"
#include "model/prop.hpp"
#include "model/servant.hpp"
#include "model/userModel.hpp"
#include "scene/active/allianceWar/model/allianceWarViewModel.hpp"
#include "tools/timelib.hpp"
#include "util/tablelib.hpp"

namespace allianceWar {
namespace {

constexpr int crossServer = 9;
constexpr int rankRewardType = 4;
// Far above any table's top level, so that a damaged level cannot overflow the next one's number.
int moraleLevel(const Value& level) { return std::min(level.asInt(), 1'000'000); }

// "200500" and "200502" are shared with later events: they carry the type alone.
RequestOptions sharedCode() { return {.scope = RequestScope{.rankType = activeType}}; }

// An answer without the own lands keeps those known.
const Value* landsIn(const Value& answer) { return answer.has("myLands") ? &answer["myLands"] : nullptr; }

}  // namespace

// Sends a request whose refused reservation leads to askToReenter. Requests that need a scope of
// their own, such as reqEnter and reqGetAward, call request directly, because the options here are
// fixed.
void AllianceWarViewModel::baseCall(const std::string& code, const Value& fields, Reply onReply) {
  request(code, fields, std::move(onReply),
          {.isReservationRefused = true, .onRefused = [this] { askToReenter(); }});
}

void AllianceWarViewModel::askToReenter() { changed(Topic::entry); }

// Runs four requests one after another: award state, entry, alliance info, then the configuration.
// The entry answer is held back and mapped only once the configuration is in, so `enter` finds
// both in the model. If one step gets no answer, the later ones are not sent.
void AllianceWarViewModel::reqEnter(const SceneParams&, Reply enter) {
  request(
      "200500", {},
      [this, enter](const Value& awardState) {
        // Its area and time come before the next requests.
        mapAwardState(awardState);
        reqEnter2([this, enter](const Value& entry) {
          // The entry answer carries two version numbers: the second goes to the alliance info,
          // the first to the configuration request below.
          reqAlianceConfigInfo(entry["verNo"][2], [this, entry, enter] {
            gReq::reqConfigGC({.verNo = entry["verNo"][1], .rankType = activeType, .areaID = data.areaID},
                              keepingAlive([this, entry, enter](const Value& config) {
                                // mapEntry has to come before mapConfig, which writes the rule
                                // texts from the `reBack` value set there.
                                mapEntry(entry);
                                mapConfig(config);
                                getPlanData();
                                enter();
                              }));
          });
        });
      },
      sharedCode());
}

// Hands the raw answer on without mapping it; reqEnter does that after its last reply.
void AllianceWarViewModel::reqEnter2(Reply done) { request("280000_GC", {}, std::move(done)); }

// Fills what the rest of the entry leans on: `areaID` goes into the configuration request, while
// `propID` and the activity times go into the rule texts that mapConfig builds.
void AllianceWarViewModel::mapAwardState(const Value& awardState) {
  const Value& info = awardState["info"];
  data.isAwardClaimed = info[1][1].asInt() == 1;
  data.propID = info[2][1].asInt();
  // Holding at least one of the prop makes the user a player. This only ever sets the flag;
  // mapEntry clears it again for a user without an alliance.
  if (data.propID != 0 && userModel::propNumber(data.propID) >= 1) data.isPlayer = true;
  // Without a matching run the times already in the model stay.
  if (const auto run = ActivityTime::last(crossServer, activeType, timeDefaults))
    data.activeTimeConfig = *run;
  mapRankUrl();
  const Value& area = serverData::table("multiAreaConfig")[activeType];
  data.areaID = area["areaID"].integer();
  data.areaList = area["areaList"].integers();
}

// An activity without an address of its own leaves the previous rank address in place.
void AllianceWarViewModel::mapRankUrl() {
  const auto& addresses = userModel::data().crossUrl;
  if (const auto found = addresses.find(activeType); found != addresses.end())
    runtimeData::data().areaRankUrl = found->second;
}

// Runs after mapAwardState, because its last step may take back the `isPlayer` set there.
void AllianceWarViewModel::mapEntry(const Value& answer) {
  const Value& info = answer["info"];
  data.myPosition = info[2].asInt();
  data.moraleLv = moraleLevel(info[3]);
  setReleation(answer["mainCity"]);
  // An answer without `reBack` keeps the value known so far.
  if (answer.has("reBack")) data.reBack = answer["reBack"][1].asInt() == 1;
  data.myAllianceID = info[1].integer();
  setMessage(answer["fight"]);
  setAreaNum(answer["land"], landsIn(answer));
  // Comes after setAreaNum and setReleation, so that it works on the area table as they leave it.
  // reqGetAlliInfo and reqFightPopList keep the same order.
  setDeclareStat(data.tAreaNum);
  // Alliance ID 0 means no alliance: holding the prop is then not enough to count as a player.
  if (data.myAllianceID == 0) {
    data.isPlayer = false;
  } else {
    data.isPlayer2 = true;
  }
}

// Needs `propID` and the times from mapAwardState and `reBack` from mapEntry, all of which end up
// in the rule lines.
void AllianceWarViewModel::mapConfig(const Value& given) {
  static const Value builtIn{{"buff", Value::list({Value::list({0, 0, 0}), Value::list({1, 50, 5}),
                                                   Value::list({2, 70, 10}), Value::list({3, 90, 15})})},
                             {"base", Value::list({180, 240, 240, 5, 5, 3, 1, 1, 1, 5, 25, 5})}};
  // The choice is all or nothing: a table that has "buff" but lacks "base" is passed over
  // entirely, and the built-in buffs are used with the built-in base.
  const Value& config = given.isTable() && given.has("base") ? given : builtIn;
  const AllianceInfo own = getAlianceInfo(ownKey());
  data.myAllianceName = own.name;
  data.myAllianceLv = own.level;
  data.multiAllianceAward = config["reward"].rows<RewardRow>();
  // Rewards are ordered by first rank, and by kind where two start at the same rank.
  tablelib::bubbleSort(data.multiAllianceAward, [](const RewardRow& a, const RewardRow& b) {
    return a.firstRank != b.firstRank ? a.firstRank < b.firstRank : a.kind < b.kind;
  });
  // Emptied first so that levels of an earlier configuration do not linger. Of two rows with the
  // same level the later one wins. reqReview looks up each side's bonus here.
  data.buyBuffIndex.clear();
  for (const MoraleRow& row : config["buff"].rows<MoraleRow>()) data.buyBuffIndex[row.level] = row;
  data.baseConfig = BaseConfig::from(config["base"]);
  rebuildAllianceIndex();
  const ActivityTime& time = data.activeTimeConfig;
  data.tCurRule.clear();
  for (auto& [number, text] : ruleLines({.voucherName = propModel::getPropName(data.propID),
                                         .base = data.baseConfig,
                                         .pStart = time.pStart,
                                         .pEnd = time.pEnd,
                                         .reBack = data.reBack}))
    data.tCurRule.push_back({.label = number, .text = text});
}

// The rank and the MVP name are overwritten by each answer, whereas `isMvpGet` and `firstMvp`
// change only if the answer brings them.
void AllianceWarViewModel::reqActiveDetails(Callback done) {
  baseCall("280001_GC", {}, [this, done](const Value& answer) {
    data.alliRank = answer["myRank"][1].text();
    if (answer.has("canReceive")) data.isMvpGet = answer["canReceive"][1].asInt() == 1;
    if (answer.has("firstMvp")) data.firstMvp = answer["firstMvp"][3].text();
    data.myMVPName = answer["myMVPName"][1].text();
    done();
  });
}

namespace {

// The vote page reads the candidates by votes, then by their order key.
Value withOrderedVotes(Value answer) {
  // An answer without candidates goes back as it came.
  if (!answer.has("voteInfo")) return answer;
  std::vector<Value> rows(answer["voteInfo"][2].begin(), answer["voteInfo"][2].end());
  tablelib::bubbleSort(rows, [](const Value& a, const Value& b) {
    // More votes come first, and equal votes fall back to the smaller key. Written as votes/key,
    // 5/2, 7/9 and 5/1 become 7/9, 5/1, 5/2.
    if (a[2].number() != b[2].number()) return a[2].number() > b[2].number();
    return a[3].number() < b[3].number();
  });
  // Only the candidate list at index 2 is replaced; the other entries of "voteInfo" stay.
  answer.slot("voteInfo").set(2, Value::listOf(rows));
  return answer;
}

}  // namespace

// The reply handler stores nothing in the model: the ordered answer goes straight to `done`.
void AllianceWarViewModel::reqAllianceVote(Reply done) {
  baseCall("280002_GC", {}, [done](const Value& answer) { done(withOrderedVotes(answer)); });
}

// The answer to a vote is ordered just like that of reqAllianceVote, so a page can read either in
// the same way.
void AllianceWarViewModel::reqVote(int64_t mvpUserID, Reply done) {
  baseCall("280003_GC", {{"mvpUserID", mvpUserID}},
           [done](const Value& answer) { done(withOrderedVotes(answer)); });
}

// Rank and region count are stored before `done` runs, because openAllianceRanks reads them from
// the model beside the rows it is given.
void AllianceWarViewModel::reqGetAlliRankList(Fn<void(const std::vector<RegionRow>&)> done) {
  baseCall("280004_GC", {}, [this, done](const Value& answer) {
    data.myAllianceAreaNum = answer["info"][2].asInt();
    // This list says nothing of the own lands, hence the null.
    setAreaNum(answer["list"], nullptr);
    data.alliRank = answer["info"][1].text();
    done(answer["list"].rows<RegionRow>());
  });
}

void AllianceWarViewModel::reqGetAlliInfo(Callback done) {
  baseCall("280005_GC", {}, [this, done](const Value& answer) {
    setAreaNum(answer["landNum"], landsIn(answer));
    setReleation(answer["info"]);
    setDeclareStat(data.tAreaNum);
    done();
  });
}

// `done` means there is something to show. It does not run when popups are not allowed, in which
// case no request is sent either, nor when the answer leaves `tMessage` empty. Callers must not
// wait for it.
void AllianceWarViewModel::reqFightPopList(Callback done) {
  if (!data.popupsAllowed) return;
  baseCall("280006_GC", {}, [this, done](const Value& answer) {
    setMessage(answer["info"]);
    // Without messages the lands and relations of this answer are not taken over.
    if (data.tMessage.empty()) return;
    setAreaNum(answer["land"], landsIn(answer));
    setReleation(answer["mainCity"]);
    setDeclareStat(data.tAreaNum);
    done();
  });
}

namespace {

// Collects the servants placed by plan 1, the ambush, over all seats of all entries. A servant
// found in several seats counts once.
std::set<int> ambushOf(const std::vector<WarEntry>& entries) {
  std::set<int> ambush;
  for (const WarEntry& entry : entries)
    for (const SeatRow& seat : entry.seats)
      if (seat.plan.planID == 1) ambush.insert(seat.plan.ambushServantID);
  return ambush;
}

// Earliest declaration first, the opposite direction to byFightTime, which puts the latest fight
// first.
std::vector<WarEntry> byDeclaration(const Value& rows) {
  std::vector<WarEntry> entries = rows.rows<WarEntry>();
  tablelib::bubbleSort(entries,
                       [](const WarEntry& a, const WarEntry& b) { return a.declaredAt < b.declaredAt; });
  return entries;
}

std::vector<ReviewRow> byFightTime(const Value& rows) {
  std::vector<ReviewRow> reviews = rows.rows<ReviewRow>();
  tablelib::bubbleSort(reviews,
                       [](const ReviewRow& a, const ReviewRow& b) { return a.foughtAt > b.foughtAt; });
  return reviews;
}

}  // namespace

// The ambush set is rebuilt from the list just stored, replacing what reqUsePlan added in between.
// Listeners hear of the change before `done` runs.
void AllianceWarViewModel::reqAttack(Callback done) {
  baseCall("280007_GC", {}, [this, done](const Value& answer) {
    data.attackInfo = byDeclaration(answer["info"]);
    data.myAllianceAreaNum = answer["landNum"][1].asInt();
    data.reviewAttackInfo = byFightTime(answer["fight"]);
    data.tAttackAmbush = ambushOf(data.attackInfo);
    changed(Topic::battles);
    done();
  });
}

// The counterpart of reqAttack for the defending side; it does not touch the own region count.
void AllianceWarViewModel::reqDefend(Callback done) {
  baseCall("280014_GC", {}, [this, done](const Value& answer) {
    data.defendInfo = byDeclaration(answer["info"]);
    data.reviewDefendInfo = byFightTime(answer["fight"]);
    data.tDefendAmbush = ambushOf(data.defendInfo);
    changed(Topic::battles);
    done();
  });
}

void AllianceWarViewModel::reqDeclareList(Callback done) {
  baseCall("280008_GC", {}, [this, done](const Value& answer) {
    data.declareInfoList = answer["info"].rows<DeclareRow>();
    done();
  });
}

// Both lists are replaced whether or not the declaration stands; only the relation depends on the
// state.
void AllianceWarViewModel::reqDeclare(const AllianceKey& target, Fn<void(const DeclareAnswer&)> done) {
  const Value fields{{"goalAreaType", target.area}, {"goalAllianceID", target.allianceID}};
  baseCall("280009_GC", fields, [this, target, done](const Value& answer) {
    data.declareInfoList = answer["info"].rows<DeclareRow>();
    data.attackInfo = byDeclaration(answer["fight"]);
    // State 0 is success, so the fallback is -1: a state that cannot be read must not pass for a
    // declaration that stands.
    const bool isStanding = answer["state"][1].asInt(-1) == 0;
    if (isStanding) insertRelation({target, timelib::getCurTime()});
    done({isStanding, answer["msg"].text()});
  });
}

// `kind` picks which side's servant counts are replaced, and the other side's stay. `sendList` and
// `tServantState` exist once for both sides and hold the battle answered last.
void AllianceWarViewModel::reqBattleInfo(WarSide kind, int64_t fightID, Callback done) {
  baseCall("280010_GC", {{"fightID", fightID}}, [this, kind, done](const Value& answer) {
    data.sendList = {answer["info"][1].rows<SendRow>(), answer["info"][2].rows<SendRow>()};
    std::map<int, int>& counts = kind == WarSide::attack ? data.tAttackServants : data.tDefendServants;
    counts.clear();
    for (const Value& row : answer["servant"]) counts[row[1].asInt()] = row[2].asInt();
    data.tServantState.clear();
    for (const Value& id : answer["fightingservans"]) data.tServantState.insert(id.asInt());
    changed(Topic::battle);
    done();
  });
}

void AllianceWarViewModel::reqSendInfo(int64_t fightID, int64_t lookUserID,
                                       Fn<void(const std::vector<SeatRow>&)> done) {
  baseCall("280011_GC", {{"fightID", fightID}, {"lookUserID", lookUserID}},
           [done](const Value& answer) { done(answer["info"].rows<SeatRow>()); });
}

// A servant ID of 0 empties the seat: its row is erased and the bonuses are left alone. With any
// other ID the seat is filled or its servant exchanged.
void AllianceWarViewModel::reqSendServant(const SendServantArgs& args, Callback done) {
  const Value fields{{"fightID", args.fightID}, {"seatID", args.seatID}, {"servantID", args.servantID}};
  baseCall("280012_GC", fields, [this, args, done](const Value& answer) {
    data.isSendServant = true;
    std::vector<SeatRow>& seats = data.tMyServant;
    const auto seat = std::ranges::find(seats, args.seatID, &SeatRow::seatID);
    if (args.servantID == 0) {
      if (seat != seats.end()) seats.erase(seat);
      return done();
    }
    // An empty list means no bonuses remain, so the old ones are cleared. This happens before the
    // servant's fight value is read below.
    const Value& welfare = answer["welfare"];
    if (!welfare.empty()) {
      userModel::setServantAdd(welfare.rows<Leveled>());
    } else {
      userModel::data().servantFightAdd.clear();
    }
    const int64_t power = servantModel::getFightValue(args.servantID);
    // A seat already filled keeps its plan and gets only the new servant and power; a new one
    // starts with an empty plan.
    if (seat != seats.end()) {
      seat->servantID = args.servantID, seat->power = power;
    } else {
      seats.push_back({args.seatID, args.servantID, power, {}});
    }
    done();
  });
}

// The acknowledgement's content is not read: the model is updated from `args`, which must
// therefore match what was sent.
void AllianceWarViewModel::reqUsePlan(const UsePlanArgs& args, Callback done) {
  const Value fields{{"fightID", args.fightID},
                     {"seatID", args.seatID},
                     {"planID", args.planID},
                     {"planServant", args.planServant}};
  baseCall("280013_GC", fields, [this, args, done](const Value&) {
    // The seat may not be among the own ones; the ambush sets and the prop are updated all the
    // same.
    const auto seat = std::ranges::find(data.tMyServant, args.seatID, &SeatRow::seatID);
    if (seat != data.tMyServant.end()) {
      seat->plan.planID = args.planID;
      if (args.planID == 1)
        seat->plan.ambushServantID = args.planServant, seat->plan.ambushPower = args.iSerFight;
    }
    // Plan 1 also commits a servant. It enters the side's ambush set, its count rises by one (a
    // servant not yet counted goes from 0 to 1), and it is marked as fighting, all without a new
    // reqBattleInfo.
    if (args.planID == 1) {
      (args.iType == WarSide::attack ? data.tAttackAmbush : data.tDefendAmbush).insert(args.planServant);
      ++(args.iType == WarSide::attack ? data.tAttackServants : data.tDefendServants)[args.planServant];
      data.tServantState.insert(args.planServant);
    }
    data.isSendServant = true;
    // The prop is taken off before the log entry is written, so the number logged is what is left.
    userModel::reduce({Award::prop(args.propID)});
    logServerUtil::logPropSpent({args.propID, propModel::getPropName(args.propID),
                                 userModel::propNumber(args.propID), 1, "使用锦囊"});
    changed(Topic::battle);
    done();
  });
}

// The wealth is kept in two places, here and in the user's alliance, and both must be set
// together.
void AllianceWarViewModel::reqGoMorale(Callback done) {
  baseCall("280015_GC", {}, [this, done](const Value& answer) {
    data.moraleLv = moraleLevel(answer["info"][1]);
    data.allianceWealth = answer["info"][2].integer();
    userModel::data().alliance.wealth = data.allianceWealth;
    done();
  });
}

// Sends the level and wealth the model holds, so these should come from a recent reqGoMorale or
// purchase. Both are overwritten from the answer whatever its state, and the state is left for
// `done` to judge.
void AllianceWarViewModel::reqBuyMorale(Fn<void(int state, const std::string& msg)> done) {
  const Value fields{{"curBuffLV", data.moraleLv}, {"curWealth", data.allianceWealth}};
  baseCall("280016_GC", fields, [this, done](const Value& answer) {
    data.moraleLv = moraleLevel(answer["info"][1]);
    data.allianceWealth = answer["info"][2].integer();
    userModel::data().alliance.wealth = data.allianceWealth;
    done(answer["state"][1].asInt(), answer["msg"].text());
    // Once the panel has shown the answer.
    changed(Topic::morale);
  });
}

// Rebuilds a past fight from its two line-ups: the answer supplies the sides, and the course of
// the fight is calculated here. `winOrLoseState` is set before the request goes out and does not
// depend on the reply.
void AllianceWarViewModel::reqReview(int64_t fightID, WarSide kind, ResultCode result, Callback done) {
  data.winOrLoseState = result;
  baseCall("280017_GC", {{"fightID", fightID}}, [this, kind, done](const Value& answer) {
    // Entry 7 of a side is its morale level; a level the configuration does not list gives a bonus
    // of 0.
    const auto moraleOf = [this](const Value& side) {
      const auto found = data.buyBuffIndex.find(side[7].asInt());
      return found == data.buyBuffIndex.end() ? 0.0 : found->second.bonus;
    };
    const Value& info = answer["info"];
    allianceFight::Battle& battle = data.battle;
    // An empty list for side 2 is a side without members.
    battle.tFightList = {allianceFight::Side::fromTerritoryWar(info[1], moraleOf(info[1])),
                         allianceFight::Side::fromTerritoryWar(info[2], moraleOf(info[2]))};
    // The cast relies on WarSide and ReviewSide using the same numbers for the same sides.
    battle.reviewFightType = static_cast<allianceFight::ReviewSide>(kind);
    battle.comboBase = data.baseConfig.comboBase;
    const auto& sides = battle.tFightList;
    // With an empty side there is nothing to calculate. The left side then wins by attendance
    // alone: if `minJoinPerNum` were 5, five members would win and four would lose. With both
    // sides empty, any positive minimum makes it a loss.
    if (sides[0].members.empty() || sides[1].members.empty()) {
      battle.isLeftWin = std::ssize(sides[0].members) >= battle.minJoinPerNum;
      return done();
    }
    battle.take(allianceFight::calculateFightStream(
        sides, allianceFight::Rules::territoryWar(planConfig(), data.baseConfig.comboBase, allianceAdd())));
    done();
  });
}

void AllianceWarViewModel::reqGetAlliRankInfo(const AllianceKey& alliance, Callback done) {
  const Value fields{{"goalAreaType", alliance.area}, {"goalAllianceID", alliance.allianceID}};
  baseCall("280020_GC", fields, [this, done](const Value& answer) {
    data.tAlliRankInfo = AllianceRankInfo::from(answer["info"]);
    done();
  });
}

// Goes past baseCall because this shared code needs the activity type as its scope, but treats a
// refused reservation the same way. The reward is credited and marked as claimed before `done`
// gets the list to show.
void AllianceWarViewModel::reqGetAward(Fn<void(const Awards&)> done) {
  request(
      "200502", {{"rewardType", rankRewardType}},
      [this, done](const Value& answer) {
        const Awards reward = Award::listFrom(answer["reward"]);
        userModel::award(reward);
        data.alliRank = answer["info"][1].text();
        data.isAwardClaimed = true;
        changed(Topic::awards);
        done(reward);
      },
      {.isReservationRefused = true, .onRefused = [this] { askToReenter(); }, .scope = sharedCode().scope});
}

}  // namespace allianceWar
