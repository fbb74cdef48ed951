// Every request of the tournament; each acknowledgement updates the model and then calls `done`.
#include "data/logServerUtil.hpp"
#include "data/storageData.hpp"
#include "model/applyAward.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "scene/active/war/model/warViewModel.hpp"
#include "util/counts.hpp"
#include "util/tablelib.hpp"

namespace war {
namespace {

// The digest and the ranking it belongs to are stored under two keys, and md5DataChange keeps them
// in step.
const char* const rankDigest = "qunXiongZBJJMD5";
const char* const storedRanking = "tQunXiongZBJJRank";

// Describes one servant for the server. reqCheckServant uses it for the servant sent, reqUsePlan
// for the one in ambush.
Value choiceFields(const allianceFight::ServantStats& choice) {
  return {{"servantID", choice.servantID},
          {"servantSkinID", choice.servantSkinID},
          {"servantLV", choice.servantLV},
          {"forceAptitude", choice.forceAptitude},
          {"force", choice.force}};
}

// The requests that the server keys by the player alone carry no activity type.
RequestOptions withoutRankType(const WarData& data) {
  return {.scope = RequestScope{.areaID = data.areaID, .areaType = data.areaType, .isByUserID = true}};
}

}  // namespace

// Two requests in a row: the entry is mapped first, then the standings are fetched, and enter is
// called only when both answers are in.
void WarViewModel::reqEnter(const SceneParams&, Reply enter) {
  request("200200", {},
          [this, enter](const Value& answer) {
            mapEntry(answer);
            fetchStandings([enter] { enter(); });
          },
          {.scope = RequestScope{}});
}

// Maps the standings and checks the digest before calling done. If the digest is new, a further
// request is under way by then, and done does not wait for it.
void WarViewModel::fetchStandings(Callback done) {
  request("010000_GC", {}, [this, done](const Value& answer) {
    mapStandings(answer);
    md5DataChange(answer);
    done();
  });
}

// A caller that passes a callback takes over the follow-up, and Topic::standings is then not
// announced here. With an empty callback the topic is announced.
void WarViewModel::reqStandings(Callback rankingFollows) {
  fetchStandings([this, rankingFollows] { rankingFollows ? rankingFollows() : changed(Topic::standings); });
}

void WarViewModel::md5DataChange(const Value& answer) {
  // A new digest of the promotion ranking: fetch and store it, and only then the digest.
  if (const Value& md5 = answer["md5"]; md5.isPresent() && md5 != storageData::data()[rankDigest]) {
    // Stored the other way round, a failed fetch would leave an old ranking under a new digest,
    // and it would not be asked for again. An answer without a digest changes nothing.
    reqRankList(1, [md5] { storageData::data().set(rankDigest, md5); });
  }
}

// Asks the same as reqRankList with type 1, but maps the ranking into the model at once and does
// not put it into storage here.
void WarViewModel::reqPromotionRanking() {
  request("010004_GC", {{"warType", 1}}, [this](const Value& answer) {
    mapRanking(answer);
    changed(Topic::standings);
  });
}

// Type 1 goes to storage as it came. Any other type is read into the model, where the rows get
// their places from their order, the first one 1.
void WarViewModel::reqRankList(int rankType, Callback done) {
  request("010004_GC", {{"warType", rankType}}, [this, rankType, done](const Value& answer) {
    if (rankType == 1) {
      storageData::data().set(storedRanking, answer["allianceRank"]);
    } else {
      // Reset before the check, so an answer without a ranking leaves none and not the previous
      // one. done is called in that case too.
      data.tQunXiongZBJSRank.reset();
      if (answer["allianceRank"].isAbsent()) return done();
      RankRows& rows = data.tQunXiongZBJSRank.emplace(answer["allianceRank"].rows<RankRow>());
      for (size_t i = 0; i < rows.size(); ++i) rows[i].place = static_cast<int>(i) + 1;
    }
    done();
  });
}

// The two ranks are overwritten by each answer. The vote and the names are touched only when the
// answer has them, so otherwise their former values stay.
void WarViewModel::listRanking(Callback done) {
  request("010003_GC", {}, [this, done](const Value& answer) {
    data.myAlliancsecondeRank = Rank::from(answer["myRank"][1]);
    data.myAllianceRankThefinal = Rank::from(answer["myRank"][2]);
    if (answer["vote"].has(1)) data.isMvpGet = answer["vote"][1] == 1;
    if (answer.has("firstMvp")) data.firstMvp = answer["firstMvp"][3].text();
    if (answer["myMvpName"].has(1)) data.myAllMvp = answer["myMvpName"][1].text();
    changed(Topic::stageAwards);
    done();
  });
}

void WarViewModel::reqOnceAward(int rankID, Callback done) {
  request(
      "010008_GC", {{"warType", rankID}},
      [this, rankID, done](const Value& answer) {
        data.tReward = Award::listFrom(answer["reward"]);
        // rankID 1 marks the first entry as taken, any other value the second.
        data.AccepThestatus[rankID == 1 ? 0 : 1] = true;
        // The awards reach the player before the topic is announced, so listeners that redraw find
        // them already added.
        userModel::award(data.tReward);
        changed(Topic::stageAwards);
        done();
      },
      withoutRankType(data));
}

// The order of the list is made here, the strongest alliance first.
void WarViewModel::reqAdmireList(Callback done) {
  request("010005_GC", {}, [this, done](const Value& answer) {
    data.allianceList = answer["allianceList"].rows<AdmireListRow>();
    tablelib::bubbleSort(data.allianceList,
                         [](const auto& a, const auto& b) { return a.totalPower > b.totalPower; });
    done();
  });
}

// The answer's content is not read. Once it is there, the choice is noted and the price from the
// schedule is taken off the player's gold, so a request that gets no acknowledgement costs nothing
// here.
void WarViewModel::reqAdmire(int64_t allianceID, int64_t admireArea, Callback done) {
  const Value fields{{"worshipAllianceID", allianceID}, {"worshipAreaType", admireArea}};
  request("010006_GC", fields, [this, allianceID, done](const Value&) {
    data.myAdmireID = allianceID;
    userModel::reduce({Award::gold(data.schedule.base.admireGold)});
    done();
  });
}

// The summary and the log come in one answer, with the log rows in field 7 of the same info.
void WarViewModel::reqAllianceLogbush(Callback done) {
  request("010017_GC", {}, [this, done](const Value& answer) {
    data.myAdmireInfo = AdmireInfo::from(answer["info"]);
    data.myAdmireLogbush = answer["info"][7].rows<AdmireLogRow>();
    done();
  });
}

// Leaves its result in addIntegral, which reqGetWarIntegral writes as well. The caller has to read
// it in done, before another answer replaces it.
void WarViewModel::reqGetIntegral(int64_t fightID, Callback done) {
  request(
      "010007_GC", {{"matchID", fightID}},
      [this, done](const Value& answer) {
        data.addIntegral = answer["info"][1].integer();
        done();
      },
      withoutRankType(data));
}

void WarViewModel::reqGetWarIntegral(int64_t fightID, Callback done) {
  request(
      "010009_GC", {{"matchID", fightID}},
      [this, done](const Value& answer) {
        data.addIntegral = answer["info"][1].integer();
        done();
      },
      withoutRankType(data));
}

// Brackets are stored by race ID, so those of rounds asked for earlier stay available to
// selectChangeData. The current and the next details are then chosen as the first two knockout
// races.
void WarViewModel::reqGameDetails(int round, Callback done) {
  request("010010_GC", {{"round", round}}, [this, done](const Value& answer) {
    for (const Value& entry : answer["detail"])
      data.tSaiShiXiangQ[entry[1].asInt()] = entry[2].rows<BracketPair>();
    const auto pairsOf = [this](size_t knockout) {
      // Knockout races follow the auditions: with an auditionNum of 4, pairsOf(1) looks at race 5
      // and pairsOf(2) at race 6.
      const int first = data.schedule.auditionNum + static_cast<int>(knockout);
      const Race* race = data.schedule.race(first);
      // A race that is missing, of another type or without stored pairs gives an empty list, never
      // a null access.
      const bool isKnockout = race && race->raceType == RaceType::knockout;
      const auto found = isKnockout ? data.tSaiShiXiangQ.find(race->warID) : data.tSaiShiXiangQ.end();
      return found == data.tSaiShiXiangQ.end() ? std::vector<BracketPair>{} : found->second;
    };
    data.tCurGameDetails = pairsOf(1);
    data.tNextGameDetails = pairsOf(2);
    selectAllianceIDData(answer["allianceId"].integer(), answer["allianceType"].integer());
    done();
  });
}

// Sends no request. It picks from the brackets reqGameDetails has stored, so warID 7 shows 7 and
// 8, and a race not stored shows as empty. done is called before it returns.
void WarViewModel::selectChangeData(int warID, Callback done) {
  const auto pairsOf = [this](int64_t id) {
    const auto found = data.tSaiShiXiangQ.find(id);
    return found == data.tSaiShiXiangQ.end() ? std::vector<BracketPair>{} : found->second;
  };
  data.tCurGameDetails = pairsOf(warID);
  data.tNextGameDetails = pairsOf(int64_t{warID} + 1);
  done();
}

// The rank, the level and the fights are all stored before the topic is announced, so listeners
// see them together.
void WarViewModel::reqFightList(Callback done) {
  request(
      "010011_GC", {},
      [this, done](const Value& answer) {
        data.myAllianceRank = answer["match"][1].asInt();
        data.myAllianceLV = answer["match"][2].asInt();
        data.myAllianceFightList = answer["match"][3].rows<FightRow>();
        changed(Topic::fights);
        done();
      },
      withoutRankType(data));
}

// Puts the alliance to be looked at on the first side, computes the fight if both sides have
// members, and reports 1 for that case or 2 when a side is empty.
void WarViewModel::reqFightPlayback(int64_t matchId, std::optional<AllianceKey> focus, Fn<void(int)> done) {
  request("010012_GC", {{"matchID", matchId}}, [this, focus, done](const Value& answer) {
    allianceFight::LineUp sides{allianceFight::Side::fromTournament(answer["send"][1]),
                                allianceFight::Side::fromTournament(answer["send"][2])};
    // A focus with a non-zero ID decides alone; otherwise the own alliance is used, if known. ID
    // and area must both match.
    const auto isFocus = [&](const allianceFight::Side& side) {
      if (focus && focus->allianceID != 0) return AllianceKey{side.area, side.allianceID} == *focus;
      const auto& own = data.myAllianceInfo;
      return own && side.allianceID == own->allianceID && side.area == data.areaType;
    };
    // Only the second side needs testing. If the focus is there the sides swap; if it is first
    // already or in neither, the order stays.
    if (isFocus(sides[1])) std::swap(sides[0], sides[1]);
    // The whole battle is replaced, so no outcome of an earlier replay is left when this one is
    // not resolved.
    data.battle = {.tFightList = std::move(sides), .minJoinPerNum = std::max(data.minJoinPerNum, 1)};
    const bool isEven =
        !data.battle.tFightList[0].members.empty() && !data.battle.tFightList[1].members.empty();
    data.isDataNoDuiCheng = isEven ? 1 : 2;
    if (isEven) resolveBattle();
    done(data.isDataNoDuiCheng);
  });
}

void WarViewModel::reqCheckJoin(int warID, Callback done) {
  request(
      "010013_GC", {{"round", warID}},
      [this, done](const Value& answer) {
        // The line-up must be read first. removeCurServant goes by the own row, so with the old
        // list it would filter out the wrong servants.
        readJoinList(answer["send"]);
        const bool hasOwn = data.myJoinIndex > 0 && data.myJoinIndex <= std::ssize(data.joinList);
        // Zero stands for no servant sent.
        data.myJoinServantID = hasOwn ? data.joinList[data.myJoinIndex - 1].servantID : 0;
        data.servantList = removeCurServant(userModel::idsFrom(answer["servant"]));
        done();
      },
      withoutRankType(data));
}

// Sends the chosen servant for a round, or withdraws him when the ID is not above 0.
void WarViewModel::reqCheckServant(const allianceFight::ServantStats& choice, int round, Callback done) {
  Value fields = choiceFields(choice);
  fields.merge({{"round", round}, {"nickName", userModel::data().nickName}});
  request(
      "010014_GC", fields,
      [this, choice, done](const Value& answer) {
        readJoinList(answer["send"]);
        if (choice.servantID > 0) {
          data.myJoinServantID = choice.servantID;
        } else {
          // Cleared after readJoinList, which sets the index itself when it finds an own row. With
          // the index 0, getCheckType then answers noRow.
          data.myJoinServantID = 0, data.myJoinIndex = 0;
        }
        done();
      },
      withoutRankType(data));
}

// The servant fields describe the one laid in ambush, not the one sent. The answer brings only the
// plan, so it is written into the own row in place, without reading the line-up again. The prop is
// taken off after the acknowledgement.
void WarViewModel::reqUsePlan(int round, int planID, const allianceFight::ServantStats& ambush, int propID,
                              Callback done) {
  Value fields = choiceFields(ambush);
  fields.merge({{"round", round}, {"planId", planID}});
  request(
      "010015_GC", fields,
      [this, propID, done](const Value& answer) {
        if (data.myJoinIndex > 0 && data.myJoinIndex <= std::ssize(data.joinList)) {
          allianceFight::JoinRow& own = data.joinList[data.myJoinIndex - 1];
          const Value& plan = answer["plan"];
          own.planID = plan[1].asInt(), own.planTime = plan[2].integer();
          own.ambushServantID = plan[3].asInt(), own.ambushPower = plan[4].integer();
        }
        userModel::reduce({Award::prop(propID)});
        // Comes after reduce, so the number logged is what the player has left.
        logServerUtil::logPropSpent(
            {propID, propModel::getPropName(propID), userModel::propNumber(propID), 1, "使用锦囊"});
        done();
      },
      withoutRankType(data));
}

void WarViewModel::reqBattleInfo(const allianceFight::BattleInfoArgs& args, Callback done) {
  const Value fields{{"allianceAreaType", args.allianceAreaType},
                     {"warType", args.warType},
                     {"allianceId", args.allianceID}};
  request("010016_GC", fields, [this, done](const Value& answer) {
    const Value& info = answer["info"];
    data.leftTotalPower = info[1].integer();
    data.leftRank = info[2].text();
    // Cleared before filling, or matches of the alliance shown before would remain under keys that
    // the new answer does not use.
    data.rightAllianceInfo.clear();
    for (const Value& row : info[4])
      data.rightAllianceInfo[row[1].asInt()] = allianceFight::MatchRecord::from(row);
    done();
  });
}

// Keeps nothing in the model: the answer goes to the caller as it is. reqVote works the same way.
void WarViewModel::reqAllianceVote(VoteReply done) {
  request(
      "010018_GC", {{"area", data.areaID}}, [done](const Value& answer) { done(answer); },
      withoutRankType(data));
}

void WarViewModel::reqVote(int64_t mvpUserID, VoteReply done) {
  request(
      "010019_GC", {{"area", data.areaID}, {"mvpUserID", mvpUserID}},
      [done](const Value& answer) { done(answer); }, withoutRankType(data));
}

// The counts are rebuilt from nothing, so an offer missing from the answer no longer has an entry.
void WarViewModel::activityaward(Callback done) {
  request("200203", {}, [this, done](const Value& answer) {
    data.integral = answer["info"][1].integer();
    data.exchange.clear();
    for (const Value& row : answer["exchange"]) data.exchange[row[1].asInt()] = countFrom(row[2]);
    changed(Topic::points);
    done();
  });
}

void WarViewModel::reqShopOfExchange(int exchangeID, Callback done) {
  request("200204", {{"exchangeID", exchangeID}}, [this, exchangeID, done](const Value& answer) {
    data.integral = answer["info"][1].integer();
    // The count is raised here, not read from the answer, which is used only for the points left
    // and the awards.
    ++data.exchange[exchangeID];
    userModel::award(Award::listFrom(answer["info"][2]));
    // Announced after points, count and awards are all updated, so a redraw shows the finished
    // exchange.
    changed(Topic::points);
    done();
  });
}

}  // namespace war
