// What the race asks of the server, and what each answer changes.
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/net/gNet.hpp"
#include "gamelib/requests/activityConfig.hpp"
#include "model/applyAward.hpp"
#include "model/userModel.hpp"
#include "scene/active/areaHorseRace/areaHorseRaceViewModel.hpp"
#include "tools/timelib.hpp"

namespace areaHorseRace {
namespace {

// The outcome goes out through this one place, so that a protection can wrap it later.
Value protect(const RaceOutcome& outcome) {
  Value props = Value::list();
  // Each prop goes out as a pair of id and uses, including those with 0 uses.
  for (const auto& [id, uses] : outcome.propDic) props.push(Value::list({id, uses}));
  return {{"propDic", props}, {"successList", Value::listOf(outcome.successList)}};
}

}  // namespace

// A -7 answer is a refusal: the queue shows its message and nothing changes.
void AreaHorseRaceViewModel::ask(const char* code, const Value& fields, Reply onReply) {
  request(code, fields, std::move(onReply), {.isReservationRefused = true});
}

void AreaHorseRaceViewModel::reqEnter(const SceneParams&, Reply enter) {
  // Three requests in a chain, each sent from the answer before it: the entry is mapped before
  // isPlayer decides canJoin, and the settings answer supplies the verNo for the configuration.
  // enter() runs once all three are stored.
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

AreaHorseRaceViewModel::AreaHorseRaceViewModel()
    : TeamRequests({.codes = {"210001_GC", "210002_GC", "210003_GC", "210004_GC", "210005_GC", "210006_GC",
                              "210007_GC", "210008_GC", "210009_GC", "210010_GC", "210011_GC"},
                    .plain = {.isReservationRefused = true},
                    .dropsAtOnce = true}) {}

void AreaHorseRaceViewModel::sendTeam(const char* code, const Value& fields, Fn<void(const Value&)> onAnswer,
                                      RequestOptions options) {
  request(code, fields, std::move(onAnswer), std::move(options));
}

void AreaHorseRaceViewModel::founded(const Value&, const std::string& name) {
  // The answer is not read: the new team is put together here from the name given and the player's
  // own data, with the player as its one member and no rank yet.
  tTroops = {name, 0, PlayerKey::own(), timelib::getCurTime(), Rank::from("暂无排名")};
  isTeamEmptied_ = false;
  tTroopsTeam = {{PlayerKey::own(), userModel::data().nickName, 0, 0, PlayerLook::own()}};
  justCreated_ = true;
  syncPanels();
  changed(Topic::team);
}

void AreaHorseRaceViewModel::applied(const Value& answer) {
  // An application that is still waiting carries no team, so what is stored stays as it was.
  if (!answer["teamInfo"].empty()) {
    takeTeam(answer["teamInfo"]);
    justCreated_ = false;
  }
  // Only a player admitted at once has a team to show.
  if (!ownTeam.members.empty()) changed(Topic::team);
}

bool AreaHorseRaceViewModel::joinedAtRandom(const Value& answer) {
  // Checked before anything is stored, so an answer without a team leaves the present one alone
  // and returns false.
  if (!TeamRow::from(answer["teamInfo"][1]).exists()) return false;
  takeTeam(answer["teamInfo"]);
  justCreated_ = false;
  changed(Topic::team);
  return true;
}

team::Member AreaHorseRaceViewModel::applicantFrom(const Value& row) const {
  return areaHorseRace::applicantFrom(row);
}

void AreaHorseRaceViewModel::accepted(const team::Member&, const Value& answer) {
  // Without team data there is nothing to take over, and the success message is left out too.
  if (!answer.has("teamInfo")) return;
  takeTeam(answer["teamInfo"]);
  gUI::toast("接受成功！");
}

void AreaHorseRaceViewModel::kicked(PlayerKey member) {
  // Edits the stored list by key instead of asking for it again; a key that is not in the list
  // removes nothing. The panels are synced after the change so that they see the shorter list.
  std::erase_if(tTroopsTeam, [member](const RaceMember& row) { return row.key == member; });
  syncPanels();
  changed(Topic::team);
}

void AreaHorseRaceViewModel::dismissed() {
  leaveTeam();
  changed(Topic::team);
}

void AreaHorseRaceViewModel::quitted() {
  leaveTeam();
  // The one difference from dismissed(): a player who leaves also has the greeted mark reset.
  setGreeted(false);
  changed(Topic::team);
}

team::TeamCard AreaHorseRaceViewModel::cardFrom(PlayerKey asked, const Value& card) const {
  return areaHorseRace::cardFrom(asked, card);
}

void AreaHorseRaceViewModel::reqHorseActivity(Callback done, Callback failed) {
  request("210012_GC", {},
          [this, done](const Value& answer) {
            // Cleared first, or a second race would add its seconds to those of the first. The
            // list and the speeds must be in place before done(), which builds the race from them.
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
  // There are three ways out. An accepted result is stored and passed on with status ok, a refusal
  // reaches the same done with another status and the message, and a failed request goes to
  // failed.
  request("210013_GC", protect(outcome),
          [this, done, outcome](const Value& answer) {
            takeSpeeds();
            // Spent here, not by the screen, so that a screen closed meanwhile still spends them.
            for (const auto& [propID, uses] : outcome.propDic) {
              // The outcome lists all four props, so those not used are skipped. It is captured by
              // value because the answer comes after the caller's own copy is gone.
              if (uses > 0) userModel::reduce({Award::prop(propID, uses)});
            }
            // Stored before done(), since the race screen reads topTitleScore from the model and
            // not from the callback.
            topTitleScore = answer["info"][1].integer();
            // The present rest time is handed in along with the answer's value.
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
    // The balance is taken from the answer as it stands, not worked out from earlier purchases.
    surplusIntegral = answer["info"][1].integer();
    counts_.take(answer);
    done();
  });
}

void AreaHorseRaceViewModel::reqBuy(const boss::PackRow& pack, int64_t, Callback done) {
  ask("210015_GC", {{"giftID", pack.id}}, [this, pack, done](const Value& answer) {
    userModel::reduce({pack.price});
    // The price is taken off locally first, then gold is set from the answer, with the amount left
    // after that reduction as the fallback. The award follows, so it is added on top of that
    // figure.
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
    // Kept in the model as well as awarded, and set before done() so that the caller can read what
    // was received.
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
    // Both the player's own team and the whole list are replaced together, so they come from the
    // same answer.
    myRankListInfo = OwnTeamRank::from(answer["myInfo"]);
    rankListInfo = answer["rankInfo"].rows<TeamRankRow>();
    done();
  });
}

void AreaHorseRaceViewModel::reqRankList(boss::RankKind, Fn<void(const boss::RankList&)> done) {
  // Adapts the request above to the shared list type. The kind asked for is ignored, as there is a
  // single ranking here, and the rows keep the order in which the server sent them.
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
            // Set only when the award arrives, so a refused claim stays open.
            isClaimed = true;
            userModel::award(tReward);
            done();
          },
          {.isReservationRefused = true, .scope = RequestScope{}});
}

}  // namespace areaHorseRace
