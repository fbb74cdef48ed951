// What the race asks of the server, and what each answer changes.
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/net/gNet.hpp"
#include "gamelib/requests/activityConfig.hpp"
#include "gamelib/requests/chat/catalogue.hpp"
#include "model/applyAward.hpp"
#include "model/userModel.hpp"
#include "platform/time/appClock.hpp"
#include "scene/active/areaHorseRace/areaHorseRaceViewModel.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"

namespace areaHorseRace {
namespace {

constexpr int64_t cacheMillis = 10000, randomPauseSeconds = 10;

Value keyFields(const char* user, const char* area, PlayerKey key) {
  return {{user, key.userID}, {area, key.area}};
}

// The outcome goes out through this one place, so that a protection can wrap it later.
Value protect(const RaceOutcome& outcome) {
  Value props = Value::list();
  for (const auto& [id, uses] : outcome.propDic) props.push(Value::list({id, uses}));
  return {{"propDic", props}, {"successList", Value::listOf(outcome.successList)}};
}

}  // namespace

// A -7 answer is a refusal: the queue shows its message and nothing changes.
void AreaHorseRaceViewModel::ask(const char* code, const Value& fields, Reply onReply) {
  request(code, fields, std::move(onReply), {.isReservationRefused = true});
}

void AreaHorseRaceViewModel::reqEnter(const SceneParams&, Reply enter) {
  request("200200", {},
          [this, enter](const Value& entry) {
            mapEntry(entry);
            request("210000_GC", {{"canJoin", isPlayer ? 1 : 0}}, [this, enter](const Value& settingsAnswer) {
              mapSettings(settingsAnswer);
              const gReq::ConfigQuery query{
                  .verNo = settingsAnswer["verNo"], .rankType = raceType, .areaID = areaID};
              gReq::reqConfigGC(query, keepingAlive([this, enter](const Value& configuration) {
                                  mapConfiguration(configuration);
                                  enter();
                                }));
            });
          },
          {.scope = RequestScope{}});
}

void AreaHorseRaceViewModel::reqCreateTeam(const std::string& name, bool allowsRandom, Callback done) {
  const auto accepted = numlib::inputLimit({.str = name, .inType = numlib::InputType::teamName});
  if (!accepted) return;
  const auto found = [this, done, allowsRandom, name = *accepted](const Value& answer) {
    PlayerData& player = userModel::data();
    player.gold = answer["info"][1].integer(player.gold);
    const int64_t now = timelib::getCurTime();
    chat::createTeamTime() = now;
    tTroops = {name, 0, PlayerKey::own(), now, Rank::from("暂无排名")};
    tTroopsTeam = {{PlayerKey::own(), player.nickName, 0, 0, PlayerLook::own()}};
    isRandom = allowsRandom;
    justCreated_ = true;
    syncPanels();
    changed(Topic::team);
    done();
  };
  ask("210001_GC", {{"teamName", numlib::escape(*accepted)}, {"canRandomJoin", allowsRandom ? 1 : 0}}, found);
}

void AreaHorseRaceViewModel::reqGetTeam(PlayerKey captain, Callback done) {
  const auto now = int64_t(appClock::now().count());
  if (const auto cached = teamCache_.find(captain);
      cached != teamCache_.end() && now - cached->second.receivedAt < cacheMillis) {
    lookedUpCard = cached->second.card;
    return done();
  }
  const auto found = [this, captain, done](const Value& answer) {
    const Value& card = answer["teamInfo"];
    if (card.empty()) {
      gUI::toast("队伍不存在");
      return;
    }
    lookedUpCard = cardFrom(captain, card);
    teamCache_[captain] = {lookedUpCard, int64_t(appClock::now().count())};
    done();
  };
  ask("210002_GC", keyFields("teamLeader", "teamLeaderAreaType", captain), found);
}

void AreaHorseRaceViewModel::reqTeamApplytwo(PlayerKey captain, const std::string&, Callback done) {
  const auto applied = [this, done](const Value& answer) {
    if (!answer["teamInfo"].empty()) {
      takeTeam(answer["teamInfo"]);
      justCreated_ = false;
    }
    // Only a player admitted at once has a team to show.
    if (!ownTeam.members.empty()) changed(Topic::team);
    done();
  };
  ask("210003_GC", keyFields("teamLeader", "teamLeaderAreaType", captain), applied);
}

void AreaHorseRaceViewModel::reqRandomApply(Callback done) {
  PlayerData& player = userModel::data();
  if (player.randomAllianceCoolTime > timelib::getCurTime()) {
    gUI::toast("暂无队伍开启随机加入");
    return;
  }
  ask("210004_GC", {}, [this, done](const Value& answer) {
    if (!TeamRow::from(answer["teamInfo"][1]).exists()) {
      userModel::data().randomAllianceCoolTime = timelib::getCurTime() + randomPauseSeconds;
      gUI::toast("暂无队伍开启随机加入");
      return;
    }
    takeTeam(answer["teamInfo"]);
    justCreated_ = false;
    changed(Topic::team);
    done();
  });
}

void AreaHorseRaceViewModel::reqTeamApply(Callback done) {
  ask("210005_GC", {}, [this, done](const Value& answer) {
    teamApplyData.clear();
    for (const Value& row : answer["info"]) teamApplyData.push_back(applicantFrom(row));
    isRandom = answer["canRandomJoin"][1].integer() != 0;
    done();
  });
}

void AreaHorseRaceViewModel::dropApplicant(PlayerKey applicant) {
  if (applicant.userID == 0) return teamApplyData.clear();
  std::erase_if(teamApplyData, [applicant](const team::Member& row) { return row.key == applicant; });
}

// An applicant's row goes whether the server agrees or not; a refusal says why, and the row goes again on OK.
void AreaHorseRaceViewModel::answerApplicant(const char* code, PlayerKey applicant, Reply agreed,
                                             Callback done) {
  const Callback drop = [this, applicant, done] {
    dropApplicant(applicant);
    done();
  };
  request(code, keyFields("requestUserID", "requestAreaType", applicant),
          [this, applicant, agreed, done](const Value& answer) {
            dropApplicant(applicant);
            agreed(answer);
            done();
          },
          {.isReservationRefused = true, .onRefused = drop, .takeRefusal = drop});
}

void AreaHorseRaceViewModel::reqY(const team::Member& applicant, Callback done) {
  const auto accepted = [this](const Value& answer) {
    if (!answer.has("teamInfo")) return;
    takeTeam(answer["teamInfo"]);
    gUI::toast("接受成功！");
  };
  answerApplicant("210006_GC", applicant.key, accepted, done);
}

void AreaHorseRaceViewModel::reqN(PlayerKey applicant, Callback done) {
  answerApplicant("210007_GC", applicant, [](const Value&) { gUI::toast("拒绝成功！"); }, done);
}

void AreaHorseRaceViewModel::reqRandom() {
  const bool wanted = !isRandom;
  ask("210008_GC", {{"canRandomJoin", wanted ? 1 : 0}}, [this, wanted](const Value&) { isRandom = wanted; });
}

void AreaHorseRaceViewModel::reqDismissTeam(Callback done) {
  ask("210009_GC", {}, [this, done](const Value&) {
    leaveTeam();
    changed(Topic::team);
    done();
  });
}

void AreaHorseRaceViewModel::reqKickTeam(PlayerKey member, Callback done) {
  const auto kicked = [this, member, done] {
    std::erase_if(tTroopsTeam, [member](const RaceMember& row) { return row.key == member; });
    syncPanels();
    changed(Topic::team);
    done();
  };
  request("210010_GC", keyFields("kickUserID", "kickAreaType", member), [kicked](const Value&) { kicked(); },
          {.isReservationRefused = true, .takeRefusal = kicked});
}

void AreaHorseRaceViewModel::reqQuitTeam(Callback done) {
  ask("210011_GC", {}, [this, done](const Value&) {
    leaveTeam();
    setGreeted(false);
    changed(Topic::team);
    done();
  });
}

void AreaHorseRaceViewModel::reqHorseActivity(Callback done, Callback failed) {
  request("210012_GC", {},
          [this, done](const Value& answer) {
            barrierShowTime.clear();
            for (const Value& second : answer["info"]) barrierShowTime.push_back(second.asInt());
            takeSpeeds();
            done();
          },
          {.isReservationRefused = true, .onRefused = failed, .onFailed = failed});
}

// Every answer starts the speeds again; a refusal stores nothing else and hands its message to the race.
void AreaHorseRaceViewModel::reqGradeSubmit(const RaceOutcome& outcome, Fn<void(int, std::string)> done,
                                            Callback failed) {
  request("210013_GC", protect(outcome),
          [this, done, outcome](const Value& answer) {
            takeSpeeds();
            // Spent here, not by the screen, so that a screen closed meanwhile still spends them.
            for (const auto& [propID, uses] : outcome.propDic) {
              if (uses > 0) userModel::reduce({Award::prop(propID, uses)});
            }
            topTitleScore = answer["info"][1].integer();
            settings.restedAt = restEnd(answer["info"][2], settings.restedAt);
            if (answer.has("teamInfo")) takeTeam(answer["teamInfo"]);
            done(gNet::status::ok, answer["msg"].text());
          },
          {.isReservationRefused = true,
           .takeRefusal = [this] { takeSpeeds(); },
           .showRefusal =
               [done](const Value& answer) { done(gNet::status::okWithReservation, answer["msg"].text()); },
           .onFailed = failed});
}

void AreaHorseRaceViewModel::reqActivityShop(Callback done) {
  ask("210014_GC", {}, [this, done](const Value& answer) {
    surplusIntegral = answer["info"][1].integer();
    counts_.take(answer);
    done();
  });
}

void AreaHorseRaceViewModel::reqBuy(const boss::PackRow& pack, int64_t, Callback done) {
  ask("210015_GC", {{"giftID", pack.id}}, [this, pack, done](const Value& answer) {
    userModel::reduce({pack.price});
    userModel::data().gold = answer["info"][1].integer(userModel::data().gold);
    userModel::award(Award::listFrom(answer["info"][2]));
    ++counts_.bought[pack.id];
    changed(Topic::holdings);
    done();
  });
}

void AreaHorseRaceViewModel::reqExchange(const boss::ExchangeRow& row, Callback done) {
  ask("210016_GC", {{"exchangeID", row.id}}, [this, row, done](const Value& answer) {
    surplusIntegral = answer["info"][1].integer();
    exchangeAward = Award::listFrom(answer["info"][2]);
    userModel::award(exchangeAward);
    ++counts_.exchanged[row.id];
    done();
  });
}

void AreaHorseRaceViewModel::reqEnterAwardList(Callback done) {
  ask("210017_GC", {}, [this, done](const Value& answer) {
    teamRank = teamPlace(Rank::from(answer["info"][1]));
    done();
  });
}

void AreaHorseRaceViewModel::reqRankList(Callback done) {
  ask("210018_GC", {}, [this, done](const Value& answer) {
    myRankListInfo = OwnTeamRank::from(answer["myInfo"]);
    rankListInfo = answer["rankInfo"].rows<TeamRankRow>();
    done();
  });
}

void AreaHorseRaceViewModel::reqRankList(boss::RankKind, Fn<void(const boss::RankList&)> done) {
  reqRankList([this, done] {
    boss::RankList list{.ownRank = myRankListInfo.rank, .ownScore = myRankListInfo.distance};
    for (const TeamRankRow& row : rankListInfo) list.rows.push_back({row.captain, row.name, row.distance});
    done(list);
  });
}

void AreaHorseRaceViewModel::reqAllianceAward(Callback done) {
  request("201301", {{"rankType", raceType}},
          [this, done](const Value& answer) {
            tReward = Award::listFrom(answer["reward"]);
            isClaimed = true;
            userModel::award(tReward);
            done();
          },
          {.isReservationRefused = true, .scope = RequestScope{}});
}

}  // namespace areaHorseRace
