/*
 * Holds the contest's state for its views: it sends the requests, keeps their answers in fields,
 * and decides which notices and red marks are due. Entering goes through fetchEntry, which chains
 * the entry request, the config and the power rank before the answers are mapped; a re-entry runs
 * the same chain but maps the entry alone. A stored record keeps the facts of one run; methods
 * read a copy, change it and write it back. The phase is worked out anew from the config, the
 * times and the computed rounds whenever getTimeStatusType is called.
 */
#include "scene/active/heroPK/model/heroPKViewModel.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/net/gNet.hpp"
#include "gamelib/player/redPoint.hpp"
#include "gamelib/requests/activityConfig.hpp"
#include "model/applyAward.hpp"
#include "model/queries.hpp"
#include "model/servantTexts.hpp"
#include "model/userModel.hpp"
#include "tools/timelib.hpp"
#include "util/counts.hpp"
#include "util/mathlib.hpp"
#include "util/rng.hpp"
#include "util/stringUtil.hpp"
#include "util/tablelib.hpp"

namespace heroPK {
namespace {

const Value& areaConfig() { return serverData::table("multiAreaConfig")[activeType]; }

std::map<int, DispatchCount> countsOf(const Value& rows) {
  std::map<int, DispatchCount> counts;
  // A later row with the same key replaces the earlier one.
  for (const Value& row : rows) counts[row[1].asInt()] = {countFrom(row[2]), countFrom(row[3])};
  return counts;
}

std::set<int> roundsOf(const Value& ids) {
  std::set<int> rounds;
  for (const int64_t id : ids.integers()) rounds.insert(mathlib::heldTo<int>(id));
  return rounds;
}

std::vector<yamen::bout::HeroServant> servantRows(const Value& entries) {
  std::vector<yamen::bout::HeroServant> rows;
  for (const ServantEntry& entry : entries.rows<ServantEntry>()) {
    // The health may come with a fraction and is floored, and each servant starts at full health:
    // 1234.7 gives 1234 for both maxHP and curHP.
    const int64_t maxHP = mathlib::wholeOf(std::floor(entry.hp));
    rows.push_back({.servantID = entry.servantID,
                    .honorID = entry.honorID,
                    .skinID = entry.skinID,
                    .lv = entry.lv,
                    .maxHP = maxHP,
                    .curHP = maxHP,
                    .attr = entry.attr,
                    .critical = HeroPKViewModel::getSkilllv(1, entry.criticalLevel),
                    .criticalHarm = HeroPKViewModel::getSkilllv(2, entry.criticalHarmLevel),
                    .name = servantModel::getName(entry.servantID)});
  }
  // An empty line-up becomes five default rows, so the replay has rows for both sides. reqReView
  // notes the emptiness apart, from the raw answer.
  if (rows.empty()) rows.resize(5);
  return rows;
}

}  // namespace

HeroPKViewModel::HeroPKViewModel() : areaType_(runtimeData::data().areaType) {
  activeTimeConfig.smallType = activeType;
}

void HeroPKViewModel::send(const std::string& code, const Value& fields, Reply onReply,
                           RequestOptions options) {
  // A -7 refusal shows its message and changes nothing; only the restore reads it.
  options.isReservationRefused = true;
  request(code, fields, std::move(onReply), std::move(options));
}

RequestScope HeroPKViewModel::scope() const {
  return {.rankType = activeType, .areaID = areaID, .areaType = areaType_, .isByUserID = true};
}

std::optional<ActivityTime> HeroPKViewModel::currentRun() const {
  return ActivityTime::last(activeBigType, activeType);
}

bool HeroPKViewModel::getIsOpen(int) const {
  const auto run = currentRun();
  return run && run->isOpen();
}

NoticeGoto HeroPKViewModel::getIsNoticeGoto(int) const {
  return !userModel::data().openHeroPK.isOff() && getIsOpen();
}

bool HeroPKViewModel::isShowOutSideRed(int) const {
  // The cast is needed because getRedClaim may load the cached config and always refreshes the
  // race info and the stored record. This query therefore changes the model, although it is
  // declared const.
  return const_cast<HeroPKViewModel*>(this)->getRedClaim();
}

void HeroPKViewModel::mapCrossServer() {
  // The address goes into runtime data that is shared beyond this model. When the user's list has
  // no entry for this activity, the earlier address stays.
  for (const auto& [type, address] : userModel::data().crossUrl)
    if (type == activeType) runtimeData::data().areaRankUrl = address;
  areaID = areaConfig()["areaID"].integer();
  tJoinArea = areaConfig()["areaList"].integers();
}

void HeroPKViewModel::reqEnter(const SceneParams&, Reply enter) {
  fetchEntry([this, enter](const Value& reply, const Value& configuration) {
    mapAnswers(reply, configuration);
    enter();
  });
}

// The chain still fetches the config, but this callback drops it: config stays as the last full
// entry left it, and only the entry's fields change.
void HeroPKViewModel::reqReentry() {
  fetchEntry([this](const Value& reply, const Value&) {
    mapEntry(reply);
    changed(Topic::standing);
  });
}

void HeroPKViewModel::reenterWhileCounting() {
  // Asks again only for a player who has not fallen, and only while results are being counted.
  if (isPlayer && !hasFallen_ && tNowRaceInfo.state == RaceState::counting) reqReentry();
}

void HeroPKViewModel::closeAwards() {
  changed(Topic::awards);
  reenterWhileCounting();
}

// The three requests run one after another, and done is called only once all have answered. Each
// later step is wrapped in keepingAlive, since it uses the model when its answer arrives.
void HeroPKViewModel::fetchEntry(Fn<void(const Value&, const Value&)> done) {
  mapCrossServer();
  const auto run = currentRun();
  StoredRecord record = stored();
  // A record of another run is replaced before anything is sent, because needFreeStr is read from
  // it and decides what the request asks for.
  if (run && record.iStart != run->iStart) {
    record = StoredRecord::fresh(run->iStart);
    store(record);
  }
  // Kept by value, so that the reply is judged by what was really asked, even if the record
  // changes in the meantime.
  const bool askedFree = record.needFreeStr;
  send("300000_GC", {{"needFreeStr", askedFree ? 1 : 0}}, [this, done, askedFree](const Value& reply) {
    gReq::reqConfigGC({.verNo = reply["verNo"][1], .rankType = activeType, .areaID = areaID},
                      keepingAlive([this, done, askedFree, reply](const Value& configuration) {
                        reqGetPowerRank(keepingAlive([done, askedFree, reply, configuration] {
                          if (askedFree) {
                            const Config config = Config::from(configuration);
                            // The config grants free places but the reply names nobody yet. Entry
                            // stops with a message: done is not called, and needFreeStr stays set,
                            // so the next entry asks again.
                            if (config.base.freeRank() > 0 && reply["freeStr"].empty()) {
                              gUI::toast("活动资格加载中");
                              return;
                            }
                            // The record is read anew here. reqGetPowerRank may have stored the
                            // power rank since the copy above was taken, and writing that copy
                            // back would lose it.
                            StoredRecord record = stored();
                            record.needFreeStr = false;
                            saveStored(record);
                          }
                          done(reply, configuration);
                        }));
                      }));
  });
}

void HeroPKViewModel::mapAnswers(const Value& reply, const Value& configuration) {
  mapEntry(reply);
  mapConfig(configuration);
}

void HeroPKViewModel::mapEntry(const Value& reply) {
  // Without a current run the earlier times are kept.
  activeTimeConfig = currentRun().value_or(activeTimeConfig);
  mapCrossServer();
  baseMainInfo = MainInfo::from(reply["info"]);
  isPlayer = baseMainInfo.isPlayer;
  StoredRecord record = stored();
  // Stored so that getRedClaim can tell a participant from an onlooker without the entry's answer.
  record.isParticipant = isPlayer;
  store(record);
  baseMainRank = reply["rank"].rows<RankRow>();
  awardState[0] = AwardStateRow::from(reply["red"][1]);
  awardState[1] = AwardStateRow::from(reply["red"][2]);
  freeStr = reply["freeStr"].rows<FreeEntrant>();
  // Rounds are added to those already known, so a round once computed stays computed even if a
  // later answer leaves it out.
  for (const int round : roundsOf(reply["calcus"])) calcusIndex.insert(round);
}

void HeroPKViewModel::mapConfig(const Value& configuration) { config = Config::from(configuration); }

void HeroPKViewModel::reqAwardView(Callback done) {
  send("300001_GC", {}, [this, done](const Value& reply) {
    // The first entry belongs to list 1 and the second to list 2, as with the red field in
    // mapEntry.
    awardState[0] = AwardStateRow::from(reply["info"][1]);
    awardState[1] = AwardStateRow::from(reply["info"][2]);
    changed(Topic::awards);
    done();
  });
}

// The answer goes straight to the caller; the model keeps nothing of it, so each call asks anew.
void HeroPKViewModel::reqGetRankList(int list, Fn<void(const RankListAnswer&)> done) {
  send("300002_GC", {{"showType", list}}, [done](const Value& reply) {
    const Value& info = reply["info"];
    done({info[1].asInt(), info[2].integer(), info[3].integer(), reply["rank"].rows<RankRow>()});
  });
}

void HeroPKViewModel::reqGetAward(int list, Fn<void(const Awards&)> done) {
  send("300003_GC", {{"matchType", list}}, [this, list, done](const Value& reply) {
    // List 2 uses slot 1 and any other number slot 0. rankState and checkInRankByRankType choose
    // the same way, and the three have to agree or a claim would mark the wrong list.
    AwardStateRow& row = awardState[list == 2 ? 1 : 0];
    row.rank = reply["info"][1].asInt();
    // Marked before the topic is raised, so that a redraw no longer finds the award open.
    row.isClaimed = true;
    const Awards awards = Award::listFrom(reply["info"][2]);
    userModel::award(awards);
    changed(Topic::awards);
    done(awards);
  });
}

void HeroPKViewModel::reqEnlist(Callback done) {
  send("300004_GC", {}, [this, done](const Value& reply) {
    // Gold keeps its present value when the reply carries none.
    userModel::data().gold = reply["gold"][1].integer(userModel::data().gold);
    baseMainInfo.isPlayer = isPlayer = true;
    // Enlisting clears the worshipped player; from here on getIsRedClaim goes by the player's own
    // matches.
    baseMainInfo.worshipped = {};
    StoredRecord record = stored();
    record.isParticipant = true;
    store(record);
    changed(Topic::standing);
    done();
  });
}

void HeroPKViewModel::reqWorshipList(const PlayerKey& target, Callback done) {
  const Value fields{{"queryUserID", target.userID}, {"queryAreaType", target.areaType}};
  send("300005_GC", fields, [this, target, done](const Value& reply) {
    // Only a search for a certain user fails on an empty answer, and then the old list stays and
    // done is not called. A userID of 0 names nobody, so an empty list is a valid answer to it.
    if (target.userID != 0 && reply["info"].empty()) {
      gUI::toast("搜索不到该玩家");
      return;
    }
    tWorshipList = reply["info"].rows<WorshipRow>();
    done();
  });
}

void HeroPKViewModel::reqWorshipUser(const PlayerKey& target, Callback done) {
  const Value fields{{"targetUserID", target.userID}, {"targetAreaType", target.areaType}};
  send("300006_GC", fields, [this, target, done](const Value& reply) {
    userModel::data().gold = reply["gold"][1].integer(userModel::data().gold);
    baseMainInfo.worshipped = target;
    changed(Topic::standing);
    done();
  });
}

void HeroPKViewModel::reqSituation(const PlayerKey& goal, Callback done) {
  const Value fields{{"targetAreaType", goal.areaType}, {"targetUserID", goal.userID}};
  send("300007_GC", fields, [this, done](const Value& reply) {
    tWorshipInfo = SituationInfo::from(reply["info"]);
    // The order depends on config, so a config has to be mapped before matches are asked for;
    // reqMatch relies on the same.
    tWorshipDetailList = orderMatches(reply["fight"].rows<MatchRow>(), config);
    tScoreGet = roundsOf(reply["receive"]);
    done();
  });
}

void HeroPKViewModel::reqGetScore(int roundID, Fn<void(int64_t)> done) {
  send("300008_GC", {{"roundID", roundID}}, [this, roundID, done](const Value& reply) {
    tScoreGet.insert(roundID);
    // This answer carries the points gained, which are added to the total. The two exchange
    // requests answer with the total itself, which replaces it.
    const int64_t points = reply["info"][1].integer();
    surIntegral = mathlib::added(surIntegral, points);
    done(points);
  });
}

void HeroPKViewModel::reqMatchDetails(Callback done) {
  send("300009_GC", {}, [this, done](const Value& reply) {
    // Emptied only when the answer comes, so the old pairs stay on show until then.
    bracketPairs.clear();
    for (const Value& pair : reply["info"])
      bracketPairs.emplace_back(BracketEntrant::from(pair[1]), BracketEntrant::from(pair[2]));
    done();
  });
}

void HeroPKViewModel::reqMatch(Callback done) {
  send("300010_GC", {}, [this, done](const Value& reply) {
    const Value& info = reply["info"];
    matchViewRank = info[1].asInt();
    matchViewWin = info[2].integer();
    dispatch.reset(countsOf(info[3]));
    // Each entry is a round with its servant ids, laid into the dispatch book after the counts
    // have been reset.
    for (const Value& lineUp : reply["send"]) {
      std::vector<int> ids;
      for (const int64_t id : lineUp[2].integers()) ids.push_back(mathlib::heldTo<int>(id));
      dispatch.setLineUp(lineUp[1].asInt(), ids);
    }
    matchList = orderMatches(reply["fight"].rows<MatchRow>(), config);
    tScoreGet = roundsOf(reply["receive"]);
    done();
  });
}

void HeroPKViewModel::reqSendServant(const std::vector<int>& servantIDs, int roundID, Callback done) {
  std::vector<std::string> ids;
  for (const int id : servantIDs) ids.push_back(std::to_string(id));
  // The ids travel as one text: 12, 7 and 31 become "12,7,31".
  const Value fields{{"servantIDStr", stringUtil::join(ids, ",")}, {"roundID", roundID}};
  send("300011_GC", fields, [this, servantIDs, roundID, done](const Value&) {
    // The book changes only on the answer, so a send that fails leaves the line-up as it was.
    dispatch.setLineUp(roundID, servantIDs);
    dispatch.commit();
    done();
  });
}

// The dispatch panel tells a refused restore itself.
void HeroPKViewModel::reqUseProp(int servantID, Fn<void(int)> done) {
  // Goes through request and not send, because send would leave the refusal's message to the
  // common handling. Here done receives either status, and the caller tells them apart.
  request("300012_GC", {{"servantID", servantID}},
          [this, servantID, done] {
            dispatch.setHaveSend(servantID, DispatchBook::Op::restore, config.base);
            // The answer is not read, so the used item is taken off the local count here.
            --userModel::data().props[config.base.restorePropID()].number;
            done(gNet::status::ok);
          },
          {.isReservationRefused = true, .showRefusal = [done] { done(gNet::status::okWithReservation); }});
}

void HeroPKViewModel::reqReView(int roundID, int64_t matchID, Callback done) {
  send("300013_GC", {{"matchID", matchID}, {"roundID", roundID}}, [this, done](const Value& reply) {
    const Value& info = reply["info"];
    replay = {.fightSeed = info[1].integer(),
              .myPosition = info[2].asInt(1) == 2 ? 2 : 1,
              .oneTServant = servantRows(info[3]),
              .twoTServant = servantRows(info[4]),
              .isOneEmpty = info[3].empty(),
              .isTwoEmpty = info[4].empty()};
    done();
  });
}

void HeroPKViewModel::reqExchangeView(Callback done) {
  // Fetched once, after which done runs at once: reqExchangeItem and reqGetScore keep the points
  // current, and reqExchangeItem the counts. The flag falls only with an answer, so a failed fetch
  // is tried again on the next call.
  if (!isExchangePending_) return done();
  const RequestScope own = scope();
  send("201701", {},
       [this, done](const Value& reply) {
         isExchangePending_ = false;
         exchange.times.clear();
         for (const Value& row : reply["exchange"]) exchange.times[row[1].asInt()] = row[2].integer();
         surIntegral = reply["info"][1].integer();
         // The model's own scope, but without isByUserID; reqExchangeItem sends the same.
         done();
       },
       {.scope = RequestScope{.rankType = own.rankType, .areaID = own.areaID, .areaType = own.areaType}});
}

void HeroPKViewModel::reqExchangeItem(int exchangeID, Callback done) {
  const RequestScope own = scope();
  send("201702", {{"exchangeID", exchangeID}},
       [this, exchangeID, done](const Value& reply) {
         surIntegral = reply["info"][1].integer();
         // An item without a count starts from 0, so its first exchange leaves 1.
         int64_t& times = exchange.times[exchangeID];
         times = mathlib::added(times, 1);  // the count came from an answer
         userModel::award({Award::from(reply["info"][2])});
         done();
       },
       {.scope = RequestScope{.rankType = own.rankType, .areaID = own.areaID, .areaType = own.areaType}});
}

void HeroPKViewModel::reqGetPowerRank(Callback done) {
  // Asked for once per record. A new run starts with a fresh record, and so with a new request.
  if (stored().hasPowerRank()) return done();
  const Value fields{{"activityType", activeBigType}, {"smallType", activeType}};
  send("090002", fields,
       [done](const Value& reply) {
         StoredRecord record = stored();
         record.powerRank = reply["rank"][1];
         store(record);
         done();
       },
       {.scope = RequestScope{}});
}

const RaceInfo& HeroPKViewModel::getTimeStatusType() {
  // Worked out at each call from the present time and kept in a shared field. The reference
  // returned here shows new values after the next call, so a caller that needs them unchanged has
  // to copy them.
  tNowRaceInfo = raceInfoAt(config, activeTimeConfig, calcusIndex, timelib::getCurTime());
  StoredRecord record = stored();
  // Written back so that getRedClaim can set it against the time when the matches were last
  // opened.
  record.lastQualifierTime = tNowRaceInfo.lastQualifierTime;
  store(record);
  return tNowRaceInfo;
}

Fall HeroPKViewModel::getIsDie(int rank) {
  // Refreshes tNowRaceInfo first, since the rule below reads the field and would otherwise judge
  // by an old phase.
  getTimeStatusType();
  return heroPK::getIsDie(
      config, tNowRaceInfo, calcusIndex,
      {.rank = rank, .isViewerPlayer = isPlayer, .isQualifierSettled = awardState[0].isSettled});
}

PlayerKey HeroPKViewModel::ownKey() const { return {areaType_, userModel::data().userID}; }

bool HeroPKViewModel::isOwn(const PlayerKey& key) const { return key == ownKey(); }

// rankList counts from 1, so a value of 2 reads awardState[1].
int HeroPKViewModel::ownRank() const { return awardState[baseMainInfo.rankList - 1].rank; }

// The result is 0 when nothing waits. A player's search gets the computed rounds as well; the
// search for a worshipped player gets null in their place. Both leave out the rounds in tScoreGet.
int HeroPKViewModel::getIsRedClaim() {
  if (isPlayer) return firstUnclaimedWin(matchList, ownKey(), tScoreGet, &calcusIndex);
  if (baseMainInfo.hasWorshipped())
    return firstUnclaimedWin(tWorshipDetailList, baseMainInfo.worshipped, tScoreGet, nullptr);
  return 0;
}

void HeroPKViewModel::notePointsWaiting() {
  // Kept as a flag so that getRedClaim need not go through the match lists again.
  baseMainInfo.hasPointsWaiting = getIsRedClaim() != 0;
  changed(Topic::claims);
}

bool HeroPKViewModel::getRedClaim() {
  // The mark may be asked for before the screen was ever entered. The cached config then stands
  // in, together with the current run's times; without a usable one there is no mark.
  if (config.isEmpty()) {
    const Value cached = storageData::tUserAreaData()["ConfigGC"][activeType][1];
    if (!cached.isTable()) return false;
    mapConfig(cached);
    if (config.isEmpty()) return false;
    activeTimeConfig = currentRun().value_or(activeTimeConfig);
  }
  const RaceInfo& info = getTimeStatusType();
  // Read only after getTimeStatusType, which has just written lastQualifierTime into the record.
  const StoredRecord record = stored();
  if (record.isParticipant) {
    if (baseMainInfo.hasPointsWaiting) return true;
    if (record.isFinalNoticeShown) return false;
    // A matchOpenedAt of 0 means that the matches were not opened in this run, which is reason
    // enough. Otherwise the mark returns from the rest phase on if the last visit came before the
    // last qualifier: opened at 500 with the qualifier at 800 it shows, opened at 900 it does not.
    return record.matchOpenedAt == 0 ||
           (info.raceState >= Phase::rest && record.matchOpenedAt < record.lastQualifierTime);
  }
  return baseMainInfo.hasPointsWaiting && info.state != RaceState::counting;
}

void HeroPKViewModel::noteAutoEnlistShown() {
  StoredRecord record = stored();
  record.isAutoEnlistShown = true;
  saveStored(record);
}

void HeroPKViewModel::noteMatchesOpened() {
  StoredRecord record = stored();
  record.matchOpenedAt = timelib::getCurTime();
  store(record);
}

void HeroPKViewModel::noteSearch(const PlayerKey& target, const std::string& name) {
  StoredRecord record = stored();
  // pushSearch works on the copy, so the search is kept only through the store that follows.
  pushSearch(record.selectStorage, {target.areaType, target.userID, name});
  store(record);
}

NoticeChoice HeroPKViewModel::takeNotice(int rank) {
  // While one notice is open no other is chosen, so they do not stack up.
  if (isNoticeOpen_) return {};
  // A copy and not a reference: getIsDie, called from the chooser below, works the race info out
  // again and overwrites the shared field.
  const RaceInfo info = getTimeStatusType();
  StoredRecord record = stored();
  const int n = info.nowRound;
  // In round 5 this is 4, and the notice then learns whether round 4 is computed. Without a
  // previous id the fact is simply false.
  const std::optional<int> before = mathlib::shiftedID(n, -1);
  const NoticeFacts facts{.rank = rank,
                          .phase = info.phase(),
                          .nowRound = n,
                          .nowPromotionRank = info.nowPromotionRank,
                          .auditionNum = config.auditionNum,
                          .isQualifierComputed = awardState[0].isSettled,
                          .isFinalComputed = awardState[1].isSettled,
                          .isPreviousRoundComputed = before && calcusIndex.contains(*before)};
  // The fall is passed as a function, so it is worked out only if the chooser asks for it.
  const NoticeChoice choice = chooseNotice(facts, record, [this, rank] {
    const Fall fall = getIsDie(rank);
    return std::pair{fall.isDie, fall.strRace};
  });
  // Without a notice the record's copy is dropped unsaved and isNoticeOpen_ stays down.
  if (choice.notice == Notice::none) return choice;
  saveStored(record);
  isNoticeOpen_ = true;
  return choice;
}

ActivityTime HeroPKViewModel::listTime(int list) const {
  ActivityTime time = activeTimeConfig;
  const int64_t S = config.base.countingSeconds();
  // Races count from 1, so an auditionNum of 3 reads races[2]. A number outside the list gives 0
  // and reads nothing.
  const int64_t lastQualifier = config.auditionNum >= 1 && config.auditionNum <= std::ssize(config.races)
                                    ? config.races[config.auditionNum - 1].time
                                    : 0;
  time.computeTime = S;
  // Splits the run at the last qualifier. With that at 10000 and S at 600, list 1 ends at 10000
  // and list 2 starts at 10600, keeping the end it was copied with.
  if (list == 1) {
    time.aStart = activeTimeConfig.iStart;
    time.aEnd = lastQualifier;
  } else {
    time.aStart = mathlib::added(lastQualifier, S);
  }
  return time;
}

std::pair<bool, bool> HeroPKViewModel::getRed() {
  if (!isPlayer) return {false, false};
  const int64_t now = timelib::getCurTime();
  bool flags[2];
  for (int list = 1; list <= 2; ++list) {
    const ActivityTime time = listTime(list);
    // Each list's claim is due from its result time, even where that outlasts the end of claiming.
    const bool isDue = now >= time.settledAt();
    // Needs both the time and an open claim: checkInRankByRankType gives 1 when the award can be
    // claimed and 2 when not.
    flags[list - 1] = isDue && checkInRankByRankType(activeType, list) == 1;
  }
  const RedPoint dot("heroPKView");
  if (!dot.exists()) gUI::getRedDate({.sName = "heroPKView", .tTimeData = activeTimeConfig});
  // Both lists share one mark, so it stays lit until neither has a claim due. The save comes after
  // it, so that the saved data holds the new flag.
  dot.setFlag(flags[0] || flags[1]);
  storageData::saveRedPointData();
  return {flags[0], flags[1]};
}

int HeroPKViewModel::rankState(int, int list, const Rank&) const {
  // 1 means still unclaimed and 0 claimed, which is what checkInRankByRankType tests for.
  return awardState[list == 2 ? 1 : 0].isClaimed ? 0 : 1;
}

int HeroPKViewModel::checkInRankByRankType(int, int list, const Rank&) const {
  const AwardStateRow& row = awardState[list == 2 ? 1 : 0];
  const AwardTiers& tiers = config.tiersOf(list);
  // The last tier's max is the lowest place that still earns something, so the tiers have to be in
  // rising order. With a max of 100, rank 100 can claim and 101 cannot; rank 0 never can, and
  // without tiers nobody can.
  const int last = tiers.empty() ? 0 : tiers.back().max;
  const bool canClaim =
      isPlayer && row.isSettled && rankState(activeType, list) == 1 && row.rank > 0 && row.rank <= last;
  return canClaim ? 1 : 2;
}

std::vector<DispatchEntry> HeroPKViewModel::getServantList(const std::vector<int>& savedIDs) const {
  std::vector<Servant*> servants = userModel::getNotExileServants();
  // Sorted before the split, so that each group keeps its strongest servants first.
  tablelib::bubbleSort(servants,
                       [](Servant* a, Servant* b) { return a->getTotalAttr() > b->getTotalAttr(); });
  std::vector<DispatchEntry> groups[4];
  for (Servant* servant : servants) {
    const auto left = dispatch.getHaveSend(servant->servantID, config.base);
    const bool isSaved = std::ranges::find(savedIDs, servant->servantID) != savedIDs.end();
    // A saved servant is placed by exhaustion alone: group 4 if exhausted, else 3, whatever
    // remains to it. An unsaved one goes to 1 while it has turns left, to 4 when exhausted and to
    // 2 in between. The number is also the entry's DispatchState, so the two have to stay in step.
    const int group = isSaved              ? (left.isExhausted ? 4 : 3)
                      : left.remaining > 0 ? 1
                      : left.isExhausted   ? 4
                                           : 2;
    groups[group - 1].push_back({servant, DispatchState(group)});
  }
  return tablelib::combineArray(tablelib::combineArray(groups[0], groups[1]),
                                tablelib::combineArray(groups[2], groups[3]));
}

double HeroPKViewModel::getTotalAttr(const std::vector<int>& servantIDs) const {
  double total = 0;
  for (const int id : servantIDs)
    if (Servant* servant = userModel::servant(id)) total += static_cast<double>(servant->getTotalAttr());
  return total;
}

double HeroPKViewModel::getSkilllv(int skillID, int level) {
  // The value grows evenly with the level: level 3 with an initial of 0.5 gives 1.5, and level 0
  // gives 0.
  return level * serverData::table("servantSkill")[skillID]["initial"].number();
}

std::string HeroPKViewModel::getHurtText() { return yamen::bout::nextHurtText(lastHurt_); }

std::string HeroPKViewModel::getRandomData(int servantID) {
  const std::vector<std::string> lines = serverData::table("servantChat")[servantID]["content"].texts();
  // Without lines there is no index to draw, so a fixed text is given.
  if (lines.empty()) return "有我相助，必将如虎添翼！";
  // Both bounds can be drawn, hence the minus one: three lines give an index from 0 to 2.
  return lines[rng::between(0, std::ssize(lines) - 1)];
}

}  // namespace heroPK
