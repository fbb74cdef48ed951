/*
 * Checks the war rules that need no running game: bracket tabs and headers, admiring, reward tiers
 * and the points exchange. Each rule is called with plain numbers or a small JSON value, and its
 * result is compared with the text, flag or amount the player would get. Most tests are tables of
 * cases, and the message after a check names the row that failed. The phase numbers given to the
 * headers and the last tab match the states that the schedule's bracket readings return.
 */
#include <gtest/gtest.h>

#include "scene/active/war/rules/admireRules.hpp"
#include "scene/active/war/rules/bracketRules.hpp"
#include "scene/active/war/rules/exchangeRules.hpp"
#include "scene/active/war/rules/rewardRules.hpp"
#include "util/value.hpp"

namespace war {
namespace {

// Reduces tabs to their names, so that one comparison covers both their number and their order.
std::vector<std::string> namesOf(const std::vector<BracketTab>& tabs) {
  std::vector<std::string> names;
  for (const BracketTab& tab : tabs) names.push_back(tab.name);
  return names;
}

TEST(Bracket, TabsStartAtTheFirstRoundInUse) {
  using Names = std::vector<std::string>;
  // The argument is the number of knockout rounds, so 5 starts from 32 alliances. The last tab
  // joins semi-final and final, which is why 5 rounds give 4 tabs and 2 rounds a single one.
  EXPECT_EQ(namesOf(bracketTabs(5)), (Names{"32进16强赛", "16进8强赛", "8进4强赛", "4强赛"}));
  EXPECT_EQ(namesOf(bracketTabs(4)), (Names{"16进8强赛", "8进4强赛", "4强赛"}));
  EXPECT_EQ(namesOf(bracketTabs(2)), (Names{"4强赛"}));
  // Copied out, because the vector returned by bracketTabs is gone at the end of this statement.
  const MatchTab first = *bracketTabs(4).front().matches;
  EXPECT_EQ(first.matches, 8);
  // Eight matches stand two to a row.
  EXPECT_EQ(first.rows, 4);
  EXPECT_EQ(first.rowPitch, 250);
  EXPECT_EQ(first.slotGap, 120);
  EXPECT_STREQ(first.placeholder, "16强联盟");
  EXPECT_EQ(first.gameType, NextRound::ofEight);
  // The joined last tab has no match layout, so matches has to be tested before it is
  // dereferenced.
  EXPECT_FALSE(bracketTabs(4).back().matches);
}

TEST(Bracket, HeadersFollowTheRoundPhase) {
  const BracketTab match = bracketTabs(5)[1], last = bracketTabs(5).back();
  struct Case {
    // Refers to the two tabs copied above, which outlive the table.
    const BracketTab& tab;
    int phase, previous;
    std::string title, label, note;
    bool showsStart, ticks;
  };
  // An ordinary tab reads its phase together with that of the round before: until that one is 3,
  // over, the tab shows a start time and no countdown. The last tab covers two rounds, so 1 and 2
  // belong to the semi-final and 3 to 6 to the final.
  const Case cases[] = {
      {match, 1, 2, "16进8强赛", "", "", true, true},  // the previous round is not over
      {match, 0, 3, "16进8强赛", "", "本轮战斗未开始", false, true},
      {match, 1, 3, "16进8强赛", "开战倒计时：", "", false, true},
      {match, 2, 3, "16进8强赛", "结算倒计时：", "", false, true},
      {match, 3, 3, "16进8强赛", "", "本轮战斗已结束", false, true},
      {match, 4, 3, "16进8强赛", "开始倒计时：", "", false, true},
      {match, 5, 3, "16进8强赛", "", "", true, false},
      {last, 0, 3, "4强赛", "", "本轮战斗未开始", false, true},
      {last, 1, 3, "四强赛", "开战倒计时：", "", false, true},
      {last, 2, 3, "四强赛", "结算倒计时：", "", false, true},
      {last, 3, 3, "决赛", "开战倒计时：", "", false, true},
      {last, 4, 3, "决赛", "结算倒计时：", "", false, true},
      {last, 5, 3, "决赛", "开战倒计时：", "", false, false},
      {last, 6, 3, "决赛", "结算倒计时：", "", false, true},
      {last, 7, 3, "四强赛", "", "", true, true},
      {last, 8, 3, "决赛", "", "本轮战斗已结束", false, true},
  };
  for (const Case& c : cases) {
    const BracketHeader header = readHeader(c.tab, c.phase, 40, c.previous, 900);
    const std::string where = c.tab.name + " " + std::to_string(c.phase);
    EXPECT_EQ(header.title, c.title) << where;
    EXPECT_EQ(header.label, c.label) << where;
    EXPECT_EQ(header.note, c.note) << where;
    EXPECT_EQ(header.showsStart, c.showsStart) << where;
    EXPECT_EQ(header.ticks, c.ticks) << where;
    EXPECT_EQ(header.seconds, 40) << where;
  }
  EXPECT_EQ(readHeader(match, 1, 40, 2, 900).startTime, 900) << "the round's own start";
  // In phase 5 of an ordinary tab and phase 7 of the last, the third argument is a point in time,
  // not seconds left. It therefore replaces the round's own start of 900.
  EXPECT_EQ(readHeader(match, 5, 1700, 3, 900).startTime, 1700) << "the phase's time";
  EXPECT_EQ(readHeader(last, 7, 1800, 3, 900).startTime, 1800);
}

TEST(Bracket, TheLastTabRevealsLevelByLevel) {
  // The numbers are not in order of time: 7 is the wait before the semi-finals are known, so it
  // reveals nothing, although it is greater than 5, which shows the champion.
  const std::pair<int, LastTabReveal> cases[] = {
      {0, {}},
      {1, {true, false, false}},
      {2, {true, false, false}},
      {3, {true, true, false}},
      {4, {true, true, false}},
      {5, {true, true, true}},
      {8, {true, true, true}},
      {7, {}},
  };
  for (const auto& [phase, reveal] : cases) {
    const LastTabReveal got = revealOf(phase);
    EXPECT_EQ(got.semiFinals, reveal.semiFinals) << phase;
    EXPECT_EQ(got.final, reveal.final) << phase;
    EXPECT_EQ(got.champion, reveal.champion) << phase;
  }
}

TEST(Admire, RankFallsBackToTheEntryListThenTheFinalists) {
  // A rank of 0 means none: the entry list's rank comes next, and failing that a bound with a plus
  // sign. 16 against 16 finalists reads 16+, while 15 against 16 reads 100+.
  EXPECT_EQ(admireRankText(7, 3, 16, 16), "7");
  EXPECT_EQ(admireRankText(0, 3, 16, 16), "3");
  EXPECT_EQ(admireRankText(0, std::nullopt, 16, 16), "16+");
  EXPECT_EQ(admireRankText(0, std::nullopt, 15, 16), "100+");
}

TEST(Admire, TheResultsOpenOnTheClaimableOrTheNextRound) {
  struct Case {
    int claimable, settled, rows;
    double offset;
  };
  // A card is 180 high and four of them, 720, fill the view. Card 3 at the top means scrolling
  // past two, -360. With 12 cards the list cannot go beyond -2160 + 720 = -1440, which is where 9
  // settled rounds end up.
  const Case cases[] = {
      {1, 5, 12, 0},                // the first card is claimable
      {3, 5, 12, -360},             // card 3 at the top
      {8, 5, 12, -900},             // c = n - 4 is past the bound: card s + 1
      {0, 8, 12, -1440},            // s = n - 4
      {0, 9, 12, -12 * 180 + 720},  // the end of the list
      {0, 2, 4, 0},                 // four rows fit
  };
  for (const Case& c : cases)
    EXPECT_EQ(admireScrollOffset(c.claimable, c.settled, c.rows), c.offset)
        << c.claimable << " " << c.settled;
}

TEST(Admire, CardButtonsFollowResultAndClaim) {
  // The first argument is the result, 1 won, -1 lost and 0 not fought. A win offers the claim
  // until it has been taken, then the replay like a loss.
  EXPECT_EQ(cardButtonOf(1, false), CardButton::claim);
  EXPECT_EQ(cardButtonOf(1, true), CardButton::replay);
  EXPECT_EQ(cardButtonOf(-1, false), CardButton::replay);
  EXPECT_EQ(cardButtonOf(0, false), CardButton::none);
}

TEST(Admire, LaterCardsTellWhenTheAllianceIsOut) {
  EXPECT_EQ(unrevealedLine(-1, "8强赛后揭晓", 1, 0, 16).text, "8强赛后揭晓");
  EXPECT_EQ(unrevealedLine(-1, "8强赛后揭晓", 2, 5, 16).text, "8强赛后揭晓") << "a finalist";
  // Once promotion is over, a rank past the 16 finalists and a rank of 0, meaning none, both count
  // as out.
  for (const int status : {2, 3, -1}) {
    EXPECT_TRUE(unrevealedLine(-1, "x", status, 17, 16).isOut) << status;
    EXPECT_TRUE(unrevealedLine(-1, "x", status, 0, 16).isOut) << status;
  }
  EXPECT_FALSE(unrevealedLine(-1, "x", 1, 17, 16).isOut) << "still in the promotion rounds";
  // A positive first argument is the alliance the viewer admired, where -1 marks a participant.
  // The line then speaks of that alliance.
  EXPECT_EQ(unrevealedLine(12, "x", 1, 3, 16).text, "大人膜拜的联盟已被淘汰");
}

TEST(Rewards, TierLabelsAndBadges) {
  struct Case {
    Stage stage;
    int min, max;
    const char* label;
  };
  // In the final stage a range is named by its lower end, so 3 to 4 reads as the last four. In the
  // promotion stage a single place is spelled out and a range uses digits.
  const Case cases[] = {
      {Stage::final, 1, 1, "冠军"},
      {Stage::final, 2, 2, "亚军"},
      {Stage::final, 3, 3, "3强"},
      {Stage::final, 3, 4, "4强"},
      {Stage::promotion, 1, 1, "第一名"},
      {Stage::promotion, 4, 10, "第4~10名"},
      {Stage::promotion, 12, 12, "第十二名"},
  };
  for (const Case& c : cases) EXPECT_EQ(tierLabel(c.stage, c.min, c.max), c.label) << c.label;
  EXPECT_EQ(tierBadge(2, 2), 2);
  EXPECT_EQ(tierBadge(1, 4), 4) << "a tier beyond the third place";
  // One bound past 3 is enough for badge 4, be it the lower or the upper one.
  EXPECT_EQ(tierBadge(5, 3), 4);
}

TEST(Rewards, TheVoteTakesTheMvpSection) {
  // Turns the sections into pairs of list and heading, so that their order is compared as well.
  const auto lists = [](Stage stage, bool vote) {
    std::vector<std::pair<int, int>> got;
    for (const TierSection& section : tierSections(stage, vote))
      got.emplace_back(section.list, section.heading);
    return got;
  };
  using Got = std::vector<std::pair<int, int>>;
  EXPECT_EQ(lists(Stage::final, false), (Got{{1, 1}, {2, 2}}));
  // In the final stage the vote changes only the heading of list 1, from 1 to 4. In the promotion
  // stage it removes that list and gives list 2 the heading 3.
  EXPECT_EQ(lists(Stage::final, true), (Got{{1, 4}, {2, 2}}));
  EXPECT_EQ(lists(Stage::promotion, false), (Got{{1, 1}, {2, 2}}));
  EXPECT_EQ(lists(Stage::promotion, true), (Got{{2, 3}}));
  // With false as third argument, list 1 is shown despite the vote, so the result is not empty and
  // front() may be read.
  EXPECT_EQ(tierSections(Stage::promotion, true, false).front().list, 1) << "one list is always shown";
}

TEST(Rewards, ATierSplitsItsAwardsByPosition) {
  // Position 2 comes first in the JSON on purpose: position 1 has to land in sectionA with its two
  // awards, and position 2 in sectionB.
  const StageTier split = StageTier::from(Value::fromJson(R"({"min": 1, "max": 1, "reward2": [
      {"position": 2, "reward": [[1, 4, 0, 100]]}, {"position": 1, "reward": [[1, 4, 0, 900], [2, 5, 0, 1]]}]})"));
  EXPECT_TRUE(split.isSplit);
  EXPECT_EQ(split.sectionA.size(), 2u) << "by position, not by order";
  EXPECT_EQ(split.sectionB.front().amount, 100);
  // Without reward2 the tier is not split, and its awards all go to sectionA.
  const StageTier flat =
      StageTier::from(Value::fromJson(R"({"min": 4, "max": 5, "rewardFormat": [[1, 4, 0, 750]]})"));
  EXPECT_FALSE(flat.isSplit);
  EXPECT_EQ(flat.sectionA.front().amount, 750);
  EXPECT_TRUE(flat.sectionB.empty());
}

TEST(Exchange, EachExchangeCostsFivePercentMoreRoundedUp) {
  const ExchangeItem item = ExchangeItem::from(Value::fromJson(
      R"({"exchangeID": 3, "rewardFormat": [[1, 91, 0, 2]], "limitTimes": 6, "integral": 100})"));
  EXPECT_EQ(item.exchangeID, 3);
  EXPECT_EQ(item.award.id, 91);
  // Rounding happens once, on the compounded price: 100 * 1.05^3 = 115.76 gives 116. Starting from
  // the rounded 111 would give 116.55 and so 117.
  const int64_t hundred[] = {100, 105, 111, 116, 122, 128};
  for (int made = 0; made < 6; ++made) EXPECT_EQ(item.price(made), hundred[made]) << made;
  const ExchangeItem fifty{.limitTimes = 4, .integral = 50};
  const int64_t prices[] = {50, 53, 56, 58};
  for (int made = 0; made < 4; ++made) EXPECT_EQ(fifty.price(made), prices[made]) << made;
  // The largest double below 2^63 is 2^63 - 1024, which is the int64 maximum less 1023. The price
  // stops there, since converting a greater double to int64_t is undefined.
  EXPECT_EQ(fifty.price(1'000'000), std::numeric_limits<int64_t>::max() - 1023)
      << "out of reach, not overflowed";
}

TEST(Exchange, RefusedOnTheClientWhenSpentOrTooDear) {
  const ExchangeItem item{.limitTimes = 2, .integral = 100};
  EXPECT_EQ(item.refusal(0, 100), std::nullopt) << "exactly the price is enough";
  // The second exchange costs 105, so 104 points are one short.
  EXPECT_EQ(item.refusal(1, 104), "活动积分不足");
  EXPECT_EQ(item.refusal(2, 100000), "已无可兑换次数！");
  EXPECT_EQ(item.refusal(3, 0), "已无可兑换次数！") << "no exchanges left comes first";
}

}  // namespace
}  // namespace war
