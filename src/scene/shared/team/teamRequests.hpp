#pragma once

#include <map>

#include "gamelib/navigation/viewModel.hpp"
#include "scene/shared/team/teamModel.hpp"
#include "util/millis.hpp"

namespace team {

// A cross-server team's requests, as one activity numbers them.
struct TeamCodes {
  const char *create, *lookUp, *apply, *randomApply, *applications, *accept, *refuse, *random, *dismiss,
      *kick, *quit;
};

// What differs between the activities that speak the same team requests.
struct TeamWire {
  TeamCodes codes;
  // For the requests that take no refusal of their own.
  RequestOptions plain;
  // A refused answer to an applicant drops the row as its message shows and again once it is read, and
  // refusing everyone clears the list; else the row goes only once it is read, and only the applicant it
  // names.
  bool dropsAtOnce = false;
  // A look-up that found no team is kept like one that did.
  bool remembersAbsence = false;
};

// The team panels' requests, sent and read alike for each activity but for its numbers and rows; the activity
// says what the team it keeps makes of each answer.
class TeamRequests : public TeamModel {
 public:
  explicit TeamRequests(TeamWire wire) : wire_(wire) {}

  void reqCreateTeam(const std::string& name, bool allowsRandom, Callback done) override;
  void reqDismissTeam(Callback done) override;
  void reqQuitTeam(Callback done) override;
  void reqKickTeam(PlayerKey member, Callback done) override;
  void reqRandom() override;
  // Answers from a look-up of less than ten seconds for the same captain where there is one.
  void reqCaptain(PlayerKey captain, Callback done) override;
  void reqTeamApplytwo(PlayerKey captain, const std::string& teamName, Callback done) override;
  void reqRandomApply(Callback done) override;
  void reqTeamApply(Callback done) override;
  void reqY(const Member& applicant, Callback done) override;
  void reqN(PlayerKey applicant, Callback done) override;

 protected:
  int64_t teamNameLength = 0;  // 0 takes the name's own limit

  // Through the activity's own model, which knows the scope.
  virtual void sendTeam(const char* code, const Value& fields, Fn<void(const Value&)> onAnswer,
                        RequestOptions options) = 0;
  // Gold, the creation time and `isRandom` are taken already.
  virtual void founded(const Value& answer, const std::string& name) = 0;
  virtual void applied(const Value& answer) = 0;
  // Whether a team took the player in.
  virtual bool joinedAtRandom(const Value& answer) = 0;
  virtual Member applicantFrom(const Value& row) const = 0;
  // The applicant's row is gone already.
  virtual void accepted(const Member& applicant, const Value& answer) = 0;
  virtual void kicked(PlayerKey member) = 0;
  virtual void dismissed() = 0;
  virtual void quitted() = 0;
  virtual TeamCard cardFrom(PlayerKey asked, const Value& card) const = 0;

 private:
  void dropApplicant(PlayerKey applicant, bool everyoneAtZero);
  // An applicant's answer refused with -7: `drop` on the dialog's OK, and at once where the wire says so.
  RequestOptions applicantRefusal(const Callback& drop) const;
  void answerLookUp(PlayerKey captain, const Callback& done);

  TeamWire wire_;
  struct LookedUp {
    TeamCard card;
    bool found = false;
    Millis at{};
  };
  std::map<PlayerKey, LookedUp> lookUps_;
};

}  // namespace team
