/*
 * Plays the alliance's vote panel from opening to the last vote. The fixture stands in for the
 * server: voteFun only records the candidate and the callback, and the test calls answer when it
 * wants the reply to arrive. This lets it look at the panel between a confirmed vote and its
 * answer, and answer after the panel has closed.
 */
#include "scene/shared/mvpVote/votePanel.hpp"
#include "cUI/gColor.hpp"
#include "drive/screen.hpp"
#include "model/userModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace {

using namespace contest;
using Texts = std::vector<std::string>;

// Nodes come in drawing order, so the lists compared below also check how the rows are sorted.
std::vector<Node> shown(std::string_view tag) {
  std::vector<Node> nodes;
  for (const drive::Sight& sight : drive::sights()) {
    if (sight.tag == tag) nodes.push_back(sight.node);
  }
  return nodes;
}

Texts textsOf(std::string_view tag) {
  Texts texts;
  for (const Node node : shown(tag)) texts.push_back(node.text());
  return texts;
}

VoteData voteData(const char* json) { return VoteData::from(Value::fromJson(json)); }

class MvpVote : public GameTest {
 protected:
  MvpVote() {
    walk("login");
    // With this setting the panel offers two votes and its clock runs an hour past aEnd: 60 s
    // ahead shows as 01:01:00.
    userModel::data().mvpVoteConfig = Value::list({"2", 1});
    // Notices that carry 7 are the player's own, which the colours below rely on.
    userModel::data().userID = 7;
  }

  void open(const char* json) {
    panel = allianceMvpVoteView({.timeData = {.aEnd = timelib::getCurTime() + 60},
                                 .resData = voteData(json),
                                 .voteFun = [this](int64_t id, Voted done) {
                                   candidateID = id;
                                   answer = done;
                                 }});
  }

  Node panel;
  int64_t candidateID = 0;
  Voted answer;
};

// A member's second value is the id, the third the position and the fourth the name: [1, 11, 2,
// "乙", ...] reads 乙（副盟主） and is voted for as 11. In voteInfo, [12, 3, 1] gives 丙 three votes and
// so the top row.
constexpr const char* fourMembers = R"({"voteInfo": [0, [[12, 3, 1]]], "groupInfo": [
    [1, 10, 1, "甲", "", 1, 1], [1, 11, 2, "乙", 50, 9, 2], [1, 12, 3, "丙", 50, 8, 3], [1, 13, 4, "丁", 0, 0, 4, 0]]})";

TEST_F(MvpVote, EachVoteStampsItsRowUntilNoneIsLeft) {
  open(fourMembers);
  EXPECT_EQ(textsOf("_txtName"), (Texts{"丙（精英）", "乙（副盟主）", "丁（成员）", "甲（盟主）"}));
  EXPECT_EQ(shown("txtActiveValueTip").size(), 3u);
  EXPECT_EQ(shown("_gBtn").size(), 3u);
  walk(R"(expect text "01:01:00"
          expect text "2/2"
          expect text "未参赛"
          expect text "暂无人投票"
          tap _gBtn 2
          wait 300
          shot mvpVoteConfirm.png
          tap "确定"
          wait 300)");
  // The second button belongs to the second row, 乙, whose id is 11.
  EXPECT_EQ(candidateID, 11);
  EXPECT_TRUE(shown("_imgVoted").empty()) << "nothing changes before the answer";

  answer(
      voteData(R"({"voteInfo": [[11], [[12, 4, 1], [11, 1, 5]]], "notice": [[1, 7, "我", 11, "乙", 5]]})"));
  walk(R"(wait 400
          expect text "1/2"
          expect no text "暂无人投票")");
  // Only the row voted for changes: 乙 goes to 1, while 丙 keeps the 3 it opened with although the
  // answer carries 4.
  EXPECT_EQ(textsOf("_txtVoteNum"), (Texts{"3", "1", "0", "0"}));
  EXPECT_EQ(shown("_gBtn").size(), 2u);

  // The row of 乙 has lost its button, but 丙 stands above it, so the first button is still that of
  // 丙.
  walk("tap _gBtn 1\nwait 300\ntap \"确定\"\nwait 300");
  answer(voteData(R"({"voteInfo": [[11, 12], [[12, 5, 9], [11, 1, 5]]],
                      "notice": [[1, 8, "他", 11, "乙", 5], [1, 7, "我", 12, "丙", 9]]})"));
  walk("wait 400\nexpect text \"0/2\"\nshot mvpVote.png");
  // The notice listed last is shown first, and the player's own is the green one.
  EXPECT_EQ(textsOf("_txtContent"), (Texts{"我 投给 丙 1 票", "他 投给 乙 1 票"}));
  EXPECT_EQ(shown("_txtContent").front().fillColor(), gColor::green);
  EXPECT_EQ(shown("_txtContent").back().fillColor(), gColor::white);
  EXPECT_EQ(shown("_txtVote").front().fillColor(), gColor::red);
  EXPECT_EQ(shown("_imgVoted").size(), 2u);
  EXPECT_TRUE(shown("_gBtn").empty());
}

TEST_F(MvpVote, AnAnswerAfterClosingTouchesNothing) {
  open(fourMembers);
  walk("tap _gBtn 1\nwait 300\ntap \"确定\"\nwait 300\nback\nwait 100");
  EXPECT_FALSE(panel);
  // The callback outlives the panel, so it has to notice that its nodes are gone.
  answer(voteData(R"({"voteInfo": [[12]]})"));
}

TEST_F(MvpVote, WithoutAnAllianceOnlyTheClockRuns) {
  open("{}");
  // The clock had 3660 s to run; after 4000 it must stand at zero and not go negative.
  walk(R"(expect text "大人暂无联盟"
          clock +4000
          wait 1000
          expect text "00:00:00"
          tap 50 30
          wait 300
          expect text "则盟主自动获得MVP")");
}

}  // namespace
