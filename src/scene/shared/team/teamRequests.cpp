/*
 * Sends the team requests to the server and brings the model up to date from the answers. Each
 * request builds its fields, hands sendTeam a handler, and that handler changes the data before it
 * runs done, because the panels read the model in their callbacks. The message codes and a few
 * differences in behaviour come from wire_. Look-ups are kept for a while and may be answered
 * without a request.
 */
#include "scene/shared/team/teamRequests.hpp"

#include "gamelib/dialogs/toast.hpp"
#include "gamelib/requests/chat/catalogue.hpp"
#include "model/userModel.hpp"
#include "platform/time/appClock.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"

namespace team {
namespace {

constexpr Millis lookUpLife = 10000ms;
constexpr int64_t randomPauseSeconds = 10;
// Used both when the server finds no team and when the pause stops the request, so the player sees
// the same message.
constexpr const char* noRandomTeam = "暂无队伍开启随机加入";

Value keyFields(const char* user, const char* area, PlayerKey key) {
  return {{user, key.userID}, {area, key.area}};
}
Value captainFields(PlayerKey captain) { return keyFields("teamLeader", "teamLeaderAreaType", captain); }
Value applicantFields(PlayerKey applicant) {
  return keyFields("requestUserID", "requestAreaType", applicant);
}
// The flag travels as 1 or 0, the form in which reqTeamApply reads it back.
Value randomField(bool allowsRandom) { return {{"canRandomJoin", allowsRandom ? 1 : 0}}; }

}  // namespace

void TeamRequests::reqCreateTeam(const std::string& name, bool allowsRandom, Callback done) {
  const auto accepted =
      numlib::inputLimit({.str = name, .inType = numlib::InputType::teamName, .len = teamNameLength});
  // A name that is not accepted ends here: nothing is sent and done does not run.
  if (!accepted) return;
  const auto found = [this, done, allowsRandom, name = *accepted](const Value& answer) {
    PlayerData& player = userModel::data();
    player.gold = answer["info"][1].integer(player.gold);
    chat::createTeamTime() = timelib::getCurTime();
    // Set ahead of founded and done, so that both already see the choice the team was created
    // with.
    isRandom = allowsRandom;
    founded(answer, name);
    done();
  };
  // Only the server gets the escaped name; founded is given the plain one.
  sendTeam(wire_.codes.create,
           Value{{"teamName", numlib::escape(*accepted)}}.merge(randomField(allowsRandom)), found,
           wire_.plain);
}

// Needs an entry for the captain, or at() throws; reqCaptain calls it only after finding or
// storing one. An entry may record that no team exists, and then done does not run.
void TeamRequests::answerLookUp(PlayerKey captain, const Callback& done) {
  const LookedUp& held = lookUps_.at(captain);
  if (!held.found) {
    gUI::toast("队伍不存在");
    return;
  }
  lookedUpCard = held.card;
  done();
}

// An answer held for less than 10 seconds is used again: asked at 0 ms, a repeat at 9999 ms sends
// nothing and one at 10000 ms asks anew. The new answer then replaces the old entry.
void TeamRequests::reqCaptain(PlayerKey captain, Callback done) {
  if (const auto held = lookUps_.find(captain);
      held != lookUps_.end() && appClock::now() - held->second.at < lookUpLife) {
    return answerLookUp(captain, done);
  }
  const auto found = [this, captain, done](const Value& answer) {
    const Value& card = answer["teamInfo"];
    const bool isFound = !card.empty();
    // Where absence is not remembered, nothing is stored, so the next query for this number goes
    // to the server again.
    if (!isFound && !wire_.remembersAbsence) {
      gUI::toast("队伍不存在");
      return;
    }
    lookUps_[captain] = {cardFrom(captain, card), isFound, appClock::now()};
    answerLookUp(captain, done);
  };
  sendTeam(wire_.codes.lookUp, captainFields(captain), found, wire_.plain);
}

void TeamRequests::reqTeamApplytwo(PlayerKey captain, const std::string&, Callback done) {
  const auto joined = [this, done](const Value& answer) {
    // Must come before done, since the panels' callbacks look at ownTeam.members to tell admission
    // from a waiting application.
    applied(answer);
    done();
  };
  sendTeam(wire_.codes.apply, captainFields(captain), joined, wire_.plain);
}

// The pause is kept on the player, so that leaving and coming back does not shorten it.
void TeamRequests::reqRandomApply(Callback done) {
  // After a failure at second 100 the pause runs to 110: a try at 109 stops here, one at 110 is
  // sent.
  if (userModel::data().randomAllianceCoolTime > timelib::getCurTime()) {
    gUI::toast(noRandomTeam);
    return;
  }
  const auto joined = [this, done](const Value& answer) {
    if (!joinedAtRandom(answer)) {
      // Only a failed try starts the pause; a success goes straight to done.
      userModel::data().randomAllianceCoolTime = timelib::getCurTime() + randomPauseSeconds;
      gUI::toast(noRandomTeam);
      return;
    }
    done();
  };
  sendTeam(wire_.codes.randomApply, {}, joined, wire_.plain);
}

void TeamRequests::reqTeamApply(Callback done) {
  const auto keep = [this, done](const Value& answer) {
    // The answer replaces the whole list; without this, each refresh would add the same applicants
    // again.
    teamApplyData.clear();
    for (const Value& row : answer["info"]) teamApplyData.push_back(applicantFrom(row));
    // Only a 0 shuts random joins: a missing flag leaves them open.
    isRandom = answer["canRandomJoin"][1] != 0;
    done();
  };
  sendTeam(wire_.codes.applications, {}, keep, wire_.plain);
}

// User id 0 stands for everyone only when the caller says so; otherwise it is compared like any
// other key and removes just the rows that match. An applicant already gone is no error.
void TeamRequests::dropApplicant(PlayerKey applicant, bool everyoneAtZero) {
  if (everyoneAtZero && applicant.userID == 0) return teamApplyData.clear();
  std::erase_if(teamApplyData, [applicant](const Member& row) { return row.key == applicant; });
}

// The caller's drop takes the applicant off the list and runs done, so a refused request can still
// update the panel. wire_.dropsAtOnce decides whether it serves as takeRefusal too.
RequestOptions TeamRequests::applicantRefusal(const Callback& drop) const {
  RequestOptions options{.isReservationRefused = true, .onRefused = drop};
  if (wire_.dropsAtOnce) options.takeRefusal = drop;
  return options;
}

void TeamRequests::reqY(const Member& applicant, Callback done) {
  const Callback drop = [this, key = applicant.key, done] {
    dropApplicant(key, wire_.dropsAtOnce);
    done();
  };
  // Copies the applicant, since the reference may lead into teamApplyData, from which the row is
  // erased before accepted needs it.
  const auto settle = [this, applicant, done](const Value& answer) {
    dropApplicant(applicant.key, wire_.dropsAtOnce);
    accepted(applicant, answer);
    done();
  };
  sendTeam(wire_.codes.accept, applicantFields(applicant.key), settle, applicantRefusal(drop));
}

void TeamRequests::reqN(PlayerKey applicant, Callback done) {
  const Callback drop = [this, applicant, done] {
    dropApplicant(applicant, wire_.dropsAtOnce);
    done();
  };
  const auto refused = [this, applicant, done](const Value&) {
    // Once the server agrees, id 0 empties the list whatever wire_ says; in drop above, that
    // depends on dropsAtOnce.
    dropApplicant(applicant, true);
    gUI::toast("拒绝成功！");
    done();
  };
  sendTeam(wire_.codes.refuse, applicantFields(applicant), refused, applicantRefusal(drop));
}

// Sends the wanted state rather than a toggle, and isRandom changes only with the answer. With it
// true, two quick taps both send 0 and end at false.
void TeamRequests::reqRandom() {
  const bool wanted = !isRandom;
  sendTeam(
      wire_.codes.random, randomField(wanted), [this, wanted](const Value&) { isRandom = wanted; },
      wire_.plain);
}

void TeamRequests::reqDismissTeam(Callback done) {
  const auto gone = [this, done](const Value&) {
    // Runs before done, so that the redraw sees the team as it is after the change; quitted below
    // keeps the same order.
    dismissed();
    done();
  };
  sendTeam(wire_.codes.dismiss, {}, gone, wire_.plain);
}

void TeamRequests::reqQuitTeam(Callback done) {
  const auto gone = [this, done](const Value&) {
    quitted();
    done();
  };
  sendTeam(wire_.codes.quit, {}, gone, wire_.plain);
}

// A -7 answer removes the member too, as its message shows.
void TeamRequests::reqKickTeam(PlayerKey member, Callback done) {
  // One callback serves success and refusal, so the member leaves the list and the panel is
  // redrawn the same way in both cases.
  const Callback remove = [this, member, done] {
    kicked(member);
    done();
  };
  sendTeam(wire_.codes.kick, keyFields("kickUserID", "kickAreaType", member),
           [remove](const Value&) { remove(); }, {.isReservationRefused = true, .takeRefusal = remove});
}

}  // namespace team
