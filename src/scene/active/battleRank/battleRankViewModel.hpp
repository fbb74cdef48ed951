#pragma once

#include "gamelib/dialogs/rules.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "scene/shared/contest/contestConfig.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"
#include "scene/shared/team/teamModel.hpp"

// The capital team race: teams form first, then what their members gain in the capital is ranked.
namespace battleRank {

enum class Status { closed = 0, teamTime = 1, race = 2, claiming = 3, settling = 4 };
enum class Eligibility { eligible = 1, officeTooLow = 2, needsAlliance = 3 };
enum class TeamChange { none = 0, joined = 1, removed = 2 };
// The numbers are the award kinds of a claim.
enum class Board { team = 1, personal = 2 };

// A player, or a team under its captain's key.
struct RankRow {
  team::PlayerKey key;
  std::string name;
  int64_t score = 0;

  static RankRow from(const Value& row);
};

struct Standing {
  std::vector<RankRow> topFive, all;
  Rank rank = Rank::outside();
  int64_t score = 0;
  bool isClaimed = false;
};

struct RaceTexts {
  std::string scoreKind, title, academy;
};

// What a change touches, for the parts of the screen that redraw alone.
enum class Topic {
  team,    // the team panels have changed the player's team, or what it shows
  awards,  // the ranks of the award list read anew, or an award claimed
};

class BattleRankViewModel : public ViewModel, public team::TeamModel, public phaseStrip::AwardState {
 public:
  int activeType = 405;
  ActivityTime timeConfig;
  int64_t teamTime = 0;  // when it ends
  bool isAli = false;    // only members of an alliance may team up
  Eligibility isPlayer = Eligibility::eligible;
  // Runs when the player has read a notice that the screen is out of date.
  Callback createScene;

  // The race that the opening names, also where it comes without a request.
  void takeOpening(const SceneParams& params);
  void reqEnter(const SceneParams& params, Reply enter) override;
  void mapEntered(const Value& reply) override;
  // The entry asked and mapped anew, for a screen that is out of date.
  void reqEnterAgain(Callback done);
  bool getIsOpen(int which = 0) const override;

  int imgType() const;
  Status getStatus() const;
  bool hasRanks() const { return getStatus() > Status::teamTime; }
  RaceTexts getText() const;
  std::string ruleSummary() const;
  RuleTexts getActiveDetailsText() const;
  // Reports each change once.
  TeamChange getChange();
  // What the team panels call once they have changed the team, for the screen to show it.
  void announceTeam() { changed(Topic::team); }

  const Standing& standing(Board board) const { return board == Board::team ? team_ : personal_; }
  // The player's own row of that board, listed or not.
  RankRow ownRow(Board board) const;
  AwardTiers getRankActiveAwardConfig(Board board) const;
  bool isInTier(Board board) const;
  int rankState(Board board) const;
  int rankState(int, int awardType, const Rank&) const override { return rankState(Board{awardType}); }
  int checkInRankByRankType(int, int awardType, const Rank&) const override {
    return rankState(Board{awardType});
  }

  void reqAwardList(Callback done);
  void reqRankList(Board board, Callback done);
  void reqGetAtListAward(Board board, Fn<void(const Rank&, const Awards&)> done);

  team::Stage stage() const override;
  std::string joinRefusal() const override;
  std::string scoreKind() const override { return getText().scoreKind; }
  void reqCreateTeam(const std::string& name, bool allowsRandom, Callback done) override;
  void reqDismissTeam(Callback done) override;
  void reqQuitTeam(Callback done) override;
  void reqKickTeam(team::PlayerKey member, Callback done) override;
  void reqRandom() override;
  void inquire(Callback done) override;
  void reqCaptain(team::PlayerKey captain, Callback done) override;
  void reqTeamApplytwo(team::PlayerKey captain, const std::string& teamName, Callback done) override;
  void reqRandomApply(Callback done) override;
  void reqTeamApply(Callback done) override;
  void reqY(const team::Member& applicant, Callback done) override;
  void reqN(team::PlayerKey applicant, Callback done) override;

 private:
  Standing& standingOf(Board board) { return board == Board::team ? team_ : personal_; }
  void setTeam(team::Team team);
  void countScores();
  // Notes the captain of the team that the player is seen in, and gives the one noted before. A note lasts
  // until the team time changes.
  std::string noteTeam(const std::string& captain) const;
  RequestScope scope() const override;
  // A notice from the server takes the place of `onReply` and `done`, and is followed by `createScene`.
  void send(const std::string& code, const Value& fields, Reply onReply, Callback done = {});

  Standing team_, personal_;
};

}  // namespace battleRank
