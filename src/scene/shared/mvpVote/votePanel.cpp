/*
 * Builds the panel in which an alliance votes for its MVP, with a notice list, a candidate list
 * and a countdown to the end of voting. The constructor fills the fields from the opening's data,
 * then binds the prefab to functions that read those fields whenever the root or a row updates. A
 * vote runs from a candidate's button through a confirmation to the caller's `voteFun`. Its answer
 * replaces `votes_`, and both the root and the candidate rows are then updated from it. The popup
 * owns the panel object.
 */
#include "scene/shared/mvpVote/votePanel.hpp"

#include <map>

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "data/clientData.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "gamelib/requests/reports.hpp"
#include "model/userModel.hpp"
#include "tools/animations.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/numlib.hpp"
#include "util/tablelib.hpp"

namespace contest {
namespace {

constexpr int votedBehaviour = 48;

PrefabModule fabs() { return gFabsMgr("active.allianceMvpVote.allianceMvpVoteViewFabs"); }

// Text for the player only: nothing in this panel picks the winner or ends the vote early.
RuleTexts voteRules() {
  return {{.text = "1. 前置活动结束后才进入联盟的玩家无法进行投票"},
          {.text = "2. 投票结束时，获得票数多者获得MVP，获票相同时，先达到最高票的玩家获得MVP"},
          {.text = "3. 单个联盟全员投票/投票倒计时结束/单个玩家获票率≥50%后，则投票结束"},
          {.text = "4. 投票结束，无人进行投票时，则盟主自动获得MVP"}};
}

// No contribution at all compares below every number.
bool standsHigher(const Member& a, const Member& b) {
  // Equal scores are ordered by the earlier time: 500 reached at 10 stands above 500 reached at
  // 20. `a.score` tests that there is a score, so a score of 0 still compares times, while of two
  // members with none neither stands higher.
  return a.score != b.score ? a.score > b.score : a.score && a.time < b.time;
}

void fillNotice(Node row, const VoteNotice& notice, int index) {
  const Prefab item =
      row.add(fabs().create("createItemNotice", {{"index", index},
                                                 {"voter", notice.voterName},
                                                 {"candidate", notice.candidateName},
                                                 {"time", timelib::formatTime(notice.time)}}));
  // The player's own votes stand out in green.
  item.setFillColor(notice.voterID == userModel::data().userID ? gColor::green : gColor::white);
}

class VotePanel {
 public:
  // The configuration gives the votes allowed in its entry 1 and the hours of voting after the
  // activity's end in entry 2. The hours may be a fraction, so their product is floored before it
  // is added to the end.
  VotePanel(Popup popup, const MvpVoteOptions& options)
      : popup_(popup),
        root_(popup.add(fabs().create("createVoteView"))),
        voteFun_(options.voteFun),
        allowance_(userModel::data().mvpVoteConfig[1].asInt()),
        deadline_(options.timeData.aEnd +
                  floorToInteger(userModel::data().mvpVoteConfig[2].number() * timelib::hour)) {
    popup.closeWith(root_["_gTop/_btnClose"]);
    root_["_gTop/_txtTitle"].setText("");
    root_.add(gUI::createRuleBtn(18, voteRules())).at(fabs().point("ruleAt"));
    // The bindings read `votes_`, `candidates_` and `shownTimeLeft_`, so all three are filled
    // before `bind`. `showCandidates` also needs `votes_`, to count each candidate's votes.
    showVotes(options.resData);
    candidates_ = options.resData.candidates;
    tablelib::bubbleSort(candidates_, standsHigher);
    shownTimeLeft_ = timeLeft();
    root_.bind(bindings());
    timer_ = root_.every(1s, [this] {
      shownTimeLeft_ = timeLeft();
      root_.update();
      // The tick that first finds a negative time still updates the panel and then stops the
      // timer. At exactly 0 it goes on for another tick.
      if (shownTimeLeft_ < 0) timer_.cancel();
    });
    showCandidates();
  }

 private:
  using VoteFun = decltype(MvpVoteOptions::voteFun);

  // The built row with a copy of its member, so that callbacks can hold both by value.
  struct Row {
    Prefab item;
    Member member;
  };

  // Each entry of `votedFor` uses up one vote: an allowance of 3 with one entry leaves 2. The
  // signed size lets a list longer than the allowance give a negative number instead of wrapping
  // round.
  int64_t votesLeft() const { return allowance_ - std::ssize(votes_.votedFor); }
  int64_t timeLeft() const { return mathlib::subtracted(deadline_, timelib::getCurTime()); }

  cui::Bindings bindings() const {
    return {{"timeLeft", [this] { return timelib::format(shownTimeLeft_); }},
            {"votesLeft", [this] { return votesLeft(); }},
            {"allowance", [this] { return allowance_; }},
            {"voteColor", [this] { return votesLeft() > 0 ? "green" : "red"; }},
            {"hasNoNotices", [this] { return votes_.notices.empty(); }},
            {"hasNoCandidates", [this] { return candidates_.empty(); }}};
  }

  void showVotes(const VoteData& votes) {
    // The panel keeps its own copy, since the notices are sorted in place, newest first.
    votes_ = votes;
    tablelib::bubbleSort(votes_.notices,
                         [](const VoteNotice& a, const VoteNotice& b) { return a.time > b.time; });
    root_.list("_scrollViewNotice")
        .setItems(votes_.notices, {.rowHeight = fabs().number("noticeHeight")}, fillNotice);
  }

  void showCandidates() {
    root_.list("_delayScrollView")
        .setItems(candidates_, {.rowHeight = fabs().number("candidateHeight")},
                  [this](Node slot, const Member& member, int) { addCandidate(slot, member); });
  }

  void addCandidate(Node slot, const Member& member) {
    const Value position = clientData::table("alliancePosition")[member.position]["position"];
    // This reference lasts only until `rows_` grows for a later candidate, so the click callback
    // below captures the row by value.
    const Row& row = rows_.emplace_back(
        slot.add(fabs().create("createItemVote", {{"name", member.name}, {"position", position}})), member);
    row.item["_gHead"]
        .add(userModel::createHead({.figureID = member.figureID, .officeLV = 5}))
        .at(fabs().point("headAt"));
    gUI::onClick(row.item["_gBtn"], [this, row] { confirmVote(row); });
    // The "count" binding reads with `at`, which throws for an absent key, so the entry is made
    // before the row is bound.
    counts_[member.userID] = countOf(member.userID);
    row.item.bind(candidateBindings(member));
  }

  cui::Bindings candidateBindings(const Member& member) const {
    const auto isChosen = [this, id = member.userID] { return tablelib::contains(votes_.votedFor, id); };
    // The bindings outlive this call and so copy the member or its ID. `votes_` is read afresh at
    // each update: with an allowance of 1, the first vote makes "canVote" false in every row.
    return {
        {"hasScore", [member] { return member.score.has_value(); }},
        {"score", [member] { return member.score ? numlib::greaterToY(*member.score, 1e12) : ""; }},
        {"isAbsent", [member] { return !member.hasJoined; }},
        {"count", [this, id = member.userID] { return counts_.at(id); }},
        {"isChosen", isChosen},
        {"canVote", [this, isChosen, member] { return !isChosen() && member.hasJoined && votesLeft() > 0; }}};
  }

  // A candidate without an entry has 0 votes. Should there be several entries for one, the last
  // decides.
  int64_t countOf(int64_t userID) const {
    int64_t count = 0;
    for (const Vote& vote : votes_.votes) {
      if (vote.userID == userID) count = vote.votes;
    }
    return count;
  }

  void confirmVote(const Row& row) {
    gUI::showTextOption(
        {.texts = {"是否投票给玩家", {row.item["_txtName"].text(), "green", 26, true}, "为本次联盟活动MVP？"},
         .okListener = root_.whileAlive([this, row] { vote(row); }),
         .fontSize = 26,
         .parent = popup_});
  }

  void vote(const Row& row) {
    // The answer may come after the panel has closed, so the row's item is tested before `this` is
    // used. The report comes before that test and does not depend on the panel.
    voteFun_(row.member.userID, [this, row](const VoteData& votes) {
      gReq::reqClientPoint(votedBehaviour, {gReq::vipAttachment()});
      if (row.item) showVoted(row, votes);
    });
  }

  void showVoted(const Row& voted, const VoteData& votes) {
    // The new votes must be in place before the recount, and the count before the rows update. The
    // root's update renews the votes left, and the loop covers all rows because the votes left
    // decide every row's "canVote".
    showVotes(votes);
    counts_[voted.member.userID] = countOf(voted.member.userID);
    root_.update();
    for (const Row& row : rows_) row.item.update();
    voted.item["_gBtn"].hide();
    animations::seal(voted.item["_imgVoted"]);
  }

  const Popup popup_;
  const Prefab root_;
  const VoteFun voteFun_;
  const int allowance_;
  const int64_t deadline_;
  VoteData votes_;
  std::vector<Member> candidates_;
  std::vector<Row> rows_;
  // A vote's answer recounts only the row voted for; the others keep what they showed.
  std::map<int64_t, int64_t> counts_;
  // The count-down moves on its ticks only, not when a vote's answer updates the panel.
  int64_t shownTimeLeft_ = 0;
  // Kept as a member so that the tick can cancel its own timer.
  Task timer_;
};

}  // namespace

Node allianceMvpVoteView(const MvpVoteOptions& options) {
  const Popup popup =
      gUI::openPopup({.maskAlpha = 0.01, .motion = PopupOptions::Motion::none, .isCentred = false});
  // The timer and click callbacks hold the panel's `this`, so the panel object is given to the
  // popup to own instead of ending with this call.
  popup.own<VotePanel>(popup, options);
  return popup;
}

}  // namespace contest
