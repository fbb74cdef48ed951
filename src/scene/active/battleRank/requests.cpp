/*
 * Sends the team contest's requests and keeps what their answers change. Most go through send,
 * which runs the mapping step first and the caller's callback second, so a screen redrawn by that
 * callback reads the new state. The player's own team lives in ownTeam, a team merely looked at in
 * lookedUp, and waiting applicants in teamApplyData. Requests about the own team take its key from
 * ownTeam.captain, so setTeam must have run before them. Entry settles activeType before anything
 * is sent, because scope() is built from it.
 */
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/requests/chat/catalogue.hpp"
#include "model/applyAward.hpp"
#include "model/userModel.hpp"
#include "scene/active/battleRank/battleRankViewModel.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"
#include "util/tablelib.hpp"

namespace battleRank {
namespace {

using team::Listing;
using team::Member;
using team::PlayerKey;

constexpr size_t topCount = 5;
// The values are the server's own result codes for an accepted applicant; reqY casts the reply
// straight to this type, so the numbers must not be rearranged.
enum class Acceptance { accepted = 0, hasTeam = 1, noAlliance = 2 };

Value figureField() { return {{"figureID", userModel::data().figureID}}; }
Value teamFields(PlayerKey captain) {
  return {{"teamUserID", captain.userID}, {"teamAreaType", captain.area}};
}
Value memberFields(PlayerKey captain, PlayerKey member) {
  return teamFields(captain).merge({{"reqUserID", member.userID}, {"reqAreaType", member.area}});
}

void remove(std::vector<Member>& members, PlayerKey key) {
  std::erase_if(members, [key](const Member& member) { return member.key == key; });
}

// Keeps one entry per key: a joiner already listed is overwritten in place, and only an unknown
// key grows the list.
void replaceOrAppend(std::vector<Member>& members, const Member& joiner) {
  const auto held = std::ranges::find(members, joiner.key, &Member::key);
  (held == members.end() ? members.emplace_back() : *held) = joiner;
}

}  // namespace

RequestScope BattleRankViewModel::scope() const {
  return {.rankType = activeType,
          .areaID = contest::areaID(activeType),
          .areaType = PlayerKey::own().area,
          .isByUserID = true};
}

// A refused request skips both onReply and done and rebuilds the scene instead, so neither may
// hold cleanup that has to run in every case.
void BattleRankViewModel::send(const std::string& code, const Value& fields, Reply onReply, Callback done) {
  const auto acknowledge = [onReply, done](const Value& reply) {
    onReply(reply);
    done();
  };
  request(code, fields, acknowledge, {.isReservationRefused = true, .onRefused = [this] { createScene(); }});
}

// An opening without an activeType keeps the current one, which is passed as the fallback.
void BattleRankViewModel::takeOpening(const SceneParams& params) {
  activeType = params.values["activeType"].asInt(activeType);
}

void BattleRankViewModel::reqEnter(const SceneParams& params, Reply enter) {
  takeOpening(params);
  reqEnterAgain([enter] { enter(); });
}

void BattleRankViewModel::reqEnterAgain(Callback done) {
  send("060000_GC", figureField(), [this, done](const Value& reply) {
    mapEntered(reply);
    done();
  });
}

// A name that inputLimit turns down ends the call here: nothing is sent and done does not run.
void BattleRankViewModel::reqCreateTeam(const std::string& name, bool allowsRandom, Callback done) {
  const auto accepted = numlib::inputLimit({.str = name, .inType = numlib::InputType::teamName});
  if (!accepted) return;
  // The answer does not bring the team itself, so it is built locally with the player as captain
  // and sole member. The name is kept as typed, while the request carries the escaped form; other
  // teams' names are unescaped on arrival for the same reason.
  const auto found = [=, this](const Value& reply) {
    PlayerData& player = userModel::data();
    const Member founder{PlayerKey::own(), player.nickName, PlayerLook::own(), player.influence};
    setTeam({founder.key, *accepted, {founder}});
    isRandom = allowsRandom;
    // The current gold is the fallback, so an answer without the new balance leaves it unchanged.
    player.gold = reply["info"][1].integer(player.gold);
    chat::createTeamTime() = timelib::getCurTime();
  };
  send("060001_GC",
       figureField().merge({{"teamName", numlib::escape(*accepted)}, {"isPublicAllow", allowsRandom}}), found,
       done);
}

// The request carries no wanted value; the local flag is flipped only once the answer arrives, so
// a refusal leaves it as it was.
void BattleRankViewModel::reqRandom() {
  send("060002_GC", teamFields(ownTeam.captain), [this] { isRandom = !isRandom; });
}

void BattleRankViewModel::reqDismissTeam(Callback done) {
  send("060003_GC", teamFields(ownTeam.captain), [this] { setTeam({}); }, done);
}

void BattleRankViewModel::inquire(Callback done) {
  const auto keep = [this](const Value& reply) {
    mRanko = reply["teamlist"].rows<Listing>();
    // Stronger teams come first and equal power falls back to the lower order: (power 900, order
    // 3), (900, 1), (1200, 7) becomes 1200, then order 1, then order 3.
    tablelib::bubbleSort(mRanko, [](const Listing& a, const Listing& b) {
      return a.power != b.power ? a.power > b.power : a.order < b.order;
    });
  };
  send("060004_GC", figureField(), keep, done);
}

void BattleRankViewModel::reqCaptain(PlayerKey captain, Callback done) {
  const auto keep = [=, this](const Value& reply) {
    lookedUp = {captain, numlib::unescape(reply["info"][1].text()), reply["list"].rows<Member>()};
  };
  send("060005_GC", figureField().merge(teamFields(captain)), keep, done);
}

void BattleRankViewModel::reqTeamApplytwo(PlayerKey captain, const std::string& teamName, Callback done) {
  const auto join = [=, this](const Value& reply) {
    ownTeam.members = reply["list"].rows<Member>();
    if (!ownTeam.members.empty()) setTeam({captain, teamName, ownTeam.members});
    chat::createTeamTime() = reply["CreateTime"][1].integer(chat::createTeamTime());
  };
  send("060006_GC", figureField().merge(teamFields(captain)), join, done);
}

void BattleRankViewModel::reqRandomApply(Callback done) {
  const auto join = [this](const Value& reply) {
    const Value& info = reply["info"];
    setTeam({{info[1].integer(), info[2].integer()},
             numlib::unescape(info[3].text()),
             reply["list"].rows<Member>()});
    chat::createTeamTime() = info[4].integer();
  };
  send("060007_GC", figureField(), join, done);
}

void BattleRankViewModel::reqTeamApply(Callback done) {
  const auto keep = [this](const Value& reply) { teamApplyData = reply["list"].rows<Member>(); };
  send("060008_GC", teamFields(ownTeam.captain), keep, done);
}

// The three known results all take the applicant off the waiting list, since none leaves anything
// to decide; only accepted also adds him to the team. Any other code returns early and keeps him
// listed, though done still runs through send.
void BattleRankViewModel::reqY(const Member& applicant, Callback done) {
  const auto settle = [=, this](const Value& reply) {
    switch (Acceptance{reply["info"].asInt()}) {
      case Acceptance::accepted:
        replaceOrAppend(ownTeam.members, applicant);
        gUI::toast("接受成功！");
        break;
      case Acceptance::hasTeam: gUI::toast("该玩家已有队伍"); break;
      case Acceptance::noAlliance: gUI::toast("该玩家未加入联盟，无法入队"); break;
      default: return;
    }
    remove(teamApplyData, applicant.key);
  };
  send("060009_GC", memberFields(ownTeam.captain, applicant.key), settle, done);
}

void BattleRankViewModel::reqN(PlayerKey applicant, Callback done) {
  const auto drop = [=, this] {
    // A userID of 0 stands for every applicant, so the whole list is emptied; any other key
    // removes just that player.
    applicant.userID == 0 ? teamApplyData.clear() : remove(teamApplyData, applicant);
    gUI::toast("拒绝成功！");
  };
  send("060010_GC", memberFields(ownTeam.captain, applicant), drop, done);
}

// A notice in answer to a quit or a kick still leaves the player out of the team.
void BattleRankViewModel::reqQuitTeam(Callback done) {
  request("060011_GC", teamFields(ownTeam.captain), [=, this] {
    noteTeam("");
    setTeam({});
    done();
  });
}

void BattleRankViewModel::reqKickTeam(PlayerKey member, Callback done) {
  request("060012_GC", memberFields(ownTeam.captain, member), [=, this] {
    remove(ownTeam.members, member);
    done();
  });
}

void BattleRankViewModel::reqAwardList(Callback done) {
  const auto keep = [this](const Value& reply) {
    const Value& info = reply["info"];
    // Both ranks are replaced together or not at all: with either cell absent the earlier ranks
    // stay, but the awards topic is still announced.
    if (info.has(1) && info.has(2)) {
      personal_.rank = Rank::from(info[1]);
      team_.rank = Rank::from(info[2]);
    }
    changed(Topic::awards);
  };
  send("060013_GC", {}, keep, done);
}

void BattleRankViewModel::reqGetAtListAward(Board board, Fn<void(const Rank&, const Awards&)> done) {
  send("060014_GC", {{"rewardType", board}}, [=, this](const Value& reply) {
    const Awards awards = Award::listFrom(reply["info"][2]);
    // The claim is marked and the awards are credited before the topic is announced, so listeners
    // and done already see the claimed state.
    standingOf(board).isClaimed = true;
    userModel::award(awards);
    changed(Topic::awards);
    done(Rank::from(reply["info"][1]), awards);
  });
}

void BattleRankViewModel::reqRankList(Board board, Callback done) {
  const auto keep = [=, this](const Value& reply) {
    Standing& kept = standingOf(board);
    kept.all = reply["rank"].rows<RankRow>();
    // The smaller of the list size and topCount bounds the copy: 3 rows give 3, 40 rows give 5.
    // Without it a short ranking would be read past its end.
    kept.topFive.assign(kept.all.begin(), kept.all.begin() + std::min(kept.all.size(), topCount));
    kept.rank = Rank::from(reply["info"][1]);
    kept.score = reply["info"][2].integer();
  };
  send("060015_GC", {{"isTeamRank", board == Board::team ? 1 : 0}}, keep, done);
}

}  // namespace battleRank
