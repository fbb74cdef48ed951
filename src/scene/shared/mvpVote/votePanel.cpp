#include "scene/shared/mvpVote/votePanel.hpp"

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

Prefab create(const char* builder) {
  return gFabsMgr("active.allianceMvpVote.allianceMvpVoteViewFabs").create(builder);
}

RuleTexts voteRules() {
  return {{.text = "1. 前置活动结束后才进入联盟的玩家无法进行投票"},
          {.text = "2. 投票结束时，获得票数多者获得MVP，获票相同时，先达到最高票的玩家获得MVP"},
          {.text = "3. 单个联盟全员投票/投票倒计时结束/单个玩家获票率≥50%后，则投票结束"},
          {.text = "4. 投票结束，无人进行投票时，则盟主自动获得MVP"}};
}

// No contribution at all compares below every number.
bool standsHigher(const Member& a, const Member& b) {
  return a.score != b.score ? a.score > b.score : a.score && a.time < b.time;
}

void fillNotice(Node row, const VoteNotice& notice, int index) {
  const Prefab item = row.add(create("createItemNotice"));
  item.fill("_txtIndex", index);
  item.fill("_txtContent", notice.voterName, notice.candidateName);
  item["_txtTime"].setText(timelib::formatTime(notice.time));
  item.setFillColor(notice.voterID == userModel::data().userID ? gColor::green : gColor::white);
}

class VotePanel {
 public:
  VotePanel(Popup popup, const MvpVoteOptions& options)
      : popup_(popup),
        root_(popup.add(create("createVoteView"))),
        voteFun_(options.voteFun),
        allowance_(userModel::data().mvpVoteConfig[1].asInt()) {
    popup.closeWith(root_["_gTop/_btnClose"]);
    root_["_gTop/_txtTitle"].setText("");
    root_.add(gUI::createRuleBtn(18, voteRules())).at(50, 30);
    countDownTo(options.timeData.aEnd +
                floorToInteger(userModel::data().mvpVoteConfig[2].number() * timelib::hour));
    showVotes(options.resData);
    showCandidates(options.resData.candidates);
  }

 private:
  using VoteFun = decltype(MvpVoteOptions::voteFun);

  struct Row {
    Prefab item;
    Member member;
  };

  int64_t votesLeft() const { return allowance_ - std::ssize(votes_.votedFor); }

  void countDownTo(int64_t deadline) {
    const auto tick = [this, deadline] {
      const int64_t left = mathlib::subtracted(deadline, timelib::getCurTime());
      root_["_txtTime"].setText(timelib::format(left));
      if (left < 0) timer_.cancel();
    };
    timer_ = root_.every(1s, tick);
    tick();
  }

  void showVotes(const VoteData& votes) {
    votes_ = votes;
    root_.fill("_txtVote", votesLeft(), allowance_)
        .setFillColor(votesLeft() > 0 ? gColor::green : gColor::red);
    tablelib::bubbleSort(votes_.notices,
                         [](const VoteNotice& a, const VoteNotice& b) { return a.time > b.time; });
    root_["_txtNoVote"].setVisible(votes_.notices.empty());
    root_.list("_scrollViewNotice").setItems(votes_.notices, {.rowHeight = 30}, fillNotice);
  }

  void showCandidates(std::vector<Member> candidates) {
    tablelib::bubbleSort(candidates, standsHigher);
    root_["_txtNoAlliance"].setVisible(candidates.empty());
    root_.list("_delayScrollView")
        .setItems(candidates, {.rowHeight = 205}, [this](Node row, const Member& member, int) {
          rows_.push_back({row.add(create("createItemVote")), member});
          fillCandidate(rows_.back());
        });
  }

  void fillCandidate(const Row& row) {
    const auto& [item, member] = row;
    item.fill("_txtName", member.name, clientData::table("alliancePosition")[member.position]["position"]);
    item["_gHead"].add(userModel::createHead({.figureID = member.figureID, .officeLV = 5})).at(0, -8);
    item["txtActiveValueTip"].setVisible(member.score.has_value());
    item["_txtActiveNum"].setText(member.score ? numlib::greaterToY(*member.score, 1e12) : "");
    item["_txtAbsent"].setVisible(!member.hasJoined);
    gUI::onClick(item["_gBtn"], [this, row] { confirmVote(row); });
    showCount(row);
    showChoice(row);
  }

  void showCount(const Row& row) const {
    int64_t count = 0;
    for (const Vote& vote : votes_.votes) {
      if (vote.userID == row.member.userID) count = vote.votes;
    }
    row.item["_txtVoteNum"].setText(count);
  }

  void showChoice(const Row& row) const {
    const bool isChosen = tablelib::contains(votes_.votedFor, row.member.userID);
    row.item["_imgVoted"].setVisible(isChosen);
    row.item["_gBtn"].setVisible(!isChosen && row.member.hasJoined && votesLeft() > 0);
  }

  void confirmVote(const Row& row) {
    gUI::showTextOption(
        {.texts = {"是否投票给玩家", {row.item["_txtName"].text(), "green", 26, true}, "为本次联盟活动MVP？"},
         .okListener = root_.whileAlive([this, row] { vote(row); }),
         .fontSize = 26,
         .parent = popup_});
  }

  void vote(const Row& row) {
    voteFun_(row.member.userID, [this, row](const VoteData& votes) {
      gReq::reqClientPoint(votedBehaviour, {gReq::vipAttachment()});
      if (row.item) showVoted(row, votes);
    });
  }

  void showVoted(const Row& voted, const VoteData& votes) {
    showVotes(votes);
    for (const Row& row : rows_) showChoice(row);
    showCount(voted);
    voted.item["_gBtn"].hide();
    animations::seal(voted.item["_imgVoted"]);
  }

  const Popup popup_;
  const Prefab root_;
  const VoteFun voteFun_;
  const int allowance_;
  VoteData votes_;
  std::vector<Row> rows_;
  Task timer_;
};

}  // namespace

Node allianceMvpVoteView(const MvpVoteOptions& options) {
  const Popup popup =
      gUI::openPopup({.maskAlpha = 0.01, .motion = PopupOptions::Motion::none, .isCentred = false});
  popup.own<VotePanel>(popup, options);
  return popup;
}

}  // namespace contest
