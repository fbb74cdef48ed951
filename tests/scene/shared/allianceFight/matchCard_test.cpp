/*
 * Shows the alliance match card on a schedule laid out around the current time. FakeCard supplies
 * the rounds, their times and the match records; the card counts down on them and asks for new
 * records through reqBattleInfo, which swaps in a prepared answer. Tests choose the start of the
 * first round to put the present where they need it. Record counts and the round result panel are
 * checked without the card.
 */
#include "scene/shared/allianceFight/matchCard.hpp"

#include "drive/screen.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace allianceFight {
namespace {

// Three promotion rounds an hour apart from ten minutes from now, a rest, then a quarter-final, a
// semi-final and the final; dispatch locks ten minutes before each start.
class FakeCard : public MatchCardModel {
 public:
  // Rounds follow hourly from first, and positions 4 to 6 come a day later still: position 4
  // starts at first + 3 hours + 1 day. The labels are fixed text and do not follow first.
  explicit FakeCard(int64_t first) {
    const char* labels[] = {"第一场 01月02日 20:00", "第二场 01月02日 21:00", "第三场 01月02日 22:00",
                            "八强赛 01月03日 20:00", "四强赛 01月03日 21:00", "决赛 01月03日 22:00"};
    for (int position = 1; position <= 6; ++position) {
      starts_.push_back(first + (position - 1) * timelib::hour + (position > 3 ? timelib::day : 0));
      const bool isKnockout = position > 3;
      schedule_.push_back({.warID = position,
                           .label = labels[position - 1],
                           .kind = isKnockout ? RoundKind::knockout : RoundKind::promotion,
                           .depth = isKnockout ? position - 4 : -1,
                           .position = position});
      // The rest is a row without a start, so schedule_ has seven rows for six starts; starts_
      // must be indexed by position, not by row.
      if (position == 3) schedule_.push_back({.label = "01月02日 22:00 - 01月03日 19:50"});
    }
  }

  const std::vector<RoundRow>& roundSchedule() const override { return schedule_; }
  RoundTimes roundTimes(int position) const override {
    // A position outside 1 to 6 gets default times instead of an index past starts_.
    if (position < 1 || position > static_cast<int>(starts_.size())) return {};
    return RoundTimes::of(starts_[static_cast<size_t>(position - 1)], 300, 600);
  }
  int settledCount() const override {
    int settled = 0;
    // Starts rise with the position, so the last round whose result time has passed is also the
    // number of settled rounds.
    for (int position = 1; position <= static_cast<int>(starts_.size()); ++position) {
      if (timelib::getCurTime() >= roundTimes(position).result) settled = position;
    }
    return settled;
  }
  WarStage getWarType() const override { return WarStage::promotion; }
  int64_t cardTotalPower() const override { return 12345678; }
  std::string cardRank() const override { return "3"; }
  const std::map<int, MatchRecord>& cardRecords() const override { return records; }
  void reqBattleInfo(const BattleInfoArgs& args, Callback done) override {
    asked.push_back(args.allianceID);
    records = next;
    done();
  }

  std::map<int, MatchRecord> records, next;
  std::vector<int64_t> asked;

 private:
  std::vector<RoundRow> schedule_;
  std::vector<int64_t> starts_;
};

class MatchCard : public GameTest {
 protected:
  MatchCard() { walk("login"); }

  void open(FakeCard& card) {
    createAllianceCard(stage(), card, {.allianceID = 77, .allianceName = "青龙会", .areaID = 3});
    walk("wait 1200");
  }
};

// Counting stops at the first gap: round 4 is missing, so round 5 and its win are left out, which
// gives 3 rounds and 2 wins.
TEST(MatchRecords, CountOnlyConsecutiveRoundsAndTheirWins) {
  const std::map<int, MatchRecord> records{{1, {.warID = 1, .result = 1}},
                                           {2, {.warID = 2, .result = -1}},
                                           {3, {.warID = 3, .result = 1}},
                                           {5, {.warID = 5, .result = 1}}};
  EXPECT_EQ(recordCount(records), 3);
  EXPECT_EQ(winCount(records), 2);
  const MatchRecord bye = MatchRecord::from(Value::fromJson(R"([4, 0, "", 0, 1, -999])"));
  EXPECT_TRUE(bye.isBye);
  EXPECT_EQ(bye.warID, 4);
}

TEST_F(MatchCard, TheClockCountsToTheStartThenToTheResultAndAsksOnceWhenItComes) {
  const int64_t now = timelib::getCurTime();
  FakeCard card(now - timelib::hour + 400);  // the second round starts in 400 s
  card.records = {{1, {.warID = 1, .opponentName = "白虎堂", .opponentArea = 5, .result = 1}},
                  {2, {.warID = 2, .opponentName = "朱雀门", .opponentArea = 6, .result = 0}}};
  // The answer differs from the present records only in round 2, which goes from 0 to a win.
  card.next = card.records;
  card.next[2].result = 1;
  open(card);
  // The w delimiter is needed because the bracket and quote after 5区 would end a plain raw string.
  // The wait in open takes the 400 seconds to 399, hence 00:06:39. Some 402 seconds in, the result
  // due at 700 is 298 away: 00:04:58.
  walk(R"w(expect text "青龙会"
          expect text "1234万"
          expect text "联盟胜场: "
          expect text "白虎堂(5区)"
          expect text "开战倒计时："
          expect text "00:06:39"
          expect text "晋级赛后揭晓"
          shot allianceCard.png
          clock +400
          wait 1100
          expect text "结算倒计时："
          expect text "00:04:58"
          expect no text "正在统计中"
          clock +300
          wait 1100
          expect no text "结算倒计时："
          shot allianceCardSettled.png)w");
  EXPECT_EQ(card.asked, std::vector<int64_t>{77});
  walk("wait 3000");
  EXPECT_EQ(card.asked.size(), 1u) << "once a round";
}

TEST_F(MatchCard, AnAllianceOutAfterThePromotionShowsItOnEveryKnockoutRow) {
  const int64_t now = timelib::getCurTime();
  FakeCard card(now - 3 * timelib::hour);  // all three promotion rounds have their results
  card.records = {{1, {.warID = 1, .opponentName = "白虎堂", .result = -1}},
                  {2, {.warID = 2, .opponentName = "", .result = 1, .isBye = true}},
                  {3, {.warID = 3, .opponentName = "玄武营", .result = 0}}};
  open(card);
  walk(R"(expect text "大人已被淘汰"
          expect text "本轮轮空进入下一轮"
          expect text "正在统计中"
          expect no text "待定"
          shot allianceCardOut.png)");
  // The longest opponent text, the bye, stays clear of the stamp on its row.
  std::vector<Bounds> texts, stamps;
  for (const drive::Sight& sight : drive::sights()) {
    if (sight.tag == "_txtEnemy") texts.push_back(sight.seen);
    if (sight.tag == "_imgStamp") stamps.push_back(sight.seen);
  }
  // Without a stamp the loops below would compare nothing and pass.
  ASSERT_FALSE(stamps.empty());
  for (const Bounds& text : texts) {
    for (const Bounds& stamp : stamps) EXPECT_TRUE(text.intersection(stamp).isEmpty());
  }
}

TEST_F(MatchCard, ARoundResultNamesWhatHappened) {
  struct Case {
    int iType;
    bool isBye;
    bool isOwnEmpty, isEnemyEmpty;
    const char* headline;
    const char* add;
  };
  // The first case is a bye and has an empty enemy side too, and the bye headline has to win. An
  // iType of -1 or 0 reaches the panel alike, as only the comparison with 1 is passed on.
  const Case cases[] = {
      {-1, true, false, true, "本轮轮空", "+1"},
      {-1, false, true, false, "我方未派遣参战门客,本轮战败", "+0"},
      {1, false, false, true, "对方未派遣参战门客,本轮获胜", "+1"},
      {1, false, false, false, "恭喜本轮战斗战胜 ", "+1"},
      {0, false, false, false, "本轮战斗失败，请大人再接再厉！", "+0"},
  };
  for (const Case& each : cases) {
    Battle battle;
    battle.tFightList[1].name = "白虎堂";
    if (!each.isOwnEmpty) battle.tFightList[0].members.push_back({.userID = 1});
    if (!each.isEnemyEmpty) battle.tFightList[1].members.push_back({.userID = 2});
    createRoundResult(stage(), battle, each.iType == 1, each.isBye);
    walk(concat("wait 300\nexpect text \"", each.headline, "\"\nexpect text \"", each.add, "\""));
    if (each.iType == 1 && !each.isEnemyEmpty) walk("expect text \"白虎堂\"\nshot roundResult.png");
    // Closes the panel before the next one opens, since a leftover +1 could satisfy the next case.
    walk("back\nwait 300");
  }
}

}  // namespace
}  // namespace allianceFight
