/*
 * Takes the strip that accompanies an activity through its phases: waiting, running, settling,
 * claiming and over. The fixture holds the options, a small award model and the marks that rebuilt
 * strips share, and build replaces the strip in its holder. Tests place the start before or after
 * the current time, or move the clock, and then compare the texts on screen. Options must be set
 * before build, since the strip is created from them there.
 */
#include "scene/shared/phaseStrip/phaseStrip.hpp"

#include "drive/screen.hpp"
#include "model/userModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"
#include "util/stringUtil.hpp"

namespace {

using namespace phaseStrip;

// What the player sees inside one holder.
std::vector<std::string> textsWithin(Node holder) {
  std::vector<std::string> texts;
  for (const drive::Sight& sight : drive::sights()) {
    if (sight.node.isWithin(holder) && !sight.text.empty()) texts.push_back(sight.text);
  }
  return texts;
}

// Compares whole texts, so 领取 would not be found in 领取奖励.
bool holds(const std::vector<std::string>& texts, std::string_view text) {
  return std::ranges::find(texts, text) != texts.end();
}

// The state is 1 while the award can be claimed and 0 once it has been. Ranks 1 to 10 are within
// the award and others are not, so the fixture's rank 3 qualifies and Rank::outside() doesn't.
struct Model : AwardState {
  int rankState(int, int, const Rank&) const override { return isClaimed ? 0 : 1; }
  int checkInRankByRankType(int, int, const Rank& rank) const override {
    return rank.isWithin(1, 10) ? 1 : 2;
  }
  bool isClaimed = false;
};

class PhaseStrip : public GameTest {
 protected:
  PhaseStrip() {
    options = {.model = model,
               .marks = marks,
               .strRank = "个人排名：",
               .btnStr = "个人榜单",
               .iRank = Rank(3),
               .parent = holder};
    // Has to follow the assignment above, which replaces the whole options and would wipe the
    // times.
    startIn(100);
  }

  // It runs 100 s, settles 100 s and can be claimed for 100 s.
  void startIn(int64_t seconds) {
    // A negative value puts the start in the past: with -150 play ended 50 s ago, the settlement
    // has 50 s left and the claiming ends in 150 s.
    const int64_t start = timelib::getCurTime() + seconds;
    options.timeConfig = {.aStart = start, .aEnd = start + 100, .computeTime = 100, .iEnd = start + 300};
  }

  void build() {
    holder.removeChildren();
    holder.add(createDtime(options)).setY(1250);
  }

  const std::shared_ptr<Model> model = std::make_shared<Model>();
  const std::shared_ptr<StripMarks> marks = std::make_shared<StripMarks>();
  const Node holder = newGroup();
  StripOptions options;
};

TEST_F(PhaseStrip, LivesThroughEveryPhase) {
  int settlements = 0;
  // The rebuild is put off, so the strip isn't removed from within its own callback. The counter
  // would pass 1 if the rebuilt strip reported the settlement again.
  options.onSettle = [&] { stage().after(10ms * ++settlements, [&] { build(); }); };
  options.onClaim = [&] {
    model->isClaimed = true;
    build();
  };
  build();
  // Play starts at 100 s, ends at 200, is settled at 300 and claimable until 400. The clock stops
  // at 150, then at 210 with 90 s of settlement left, hence 00:01:30, then at 310 to claim and at
  // 410 when all is over.
  walk(R"(clock +150
          expect text "尚未到达领奖时间"
          tap "领取奖励"
          clock +60
          expect text "结算倒计时："
          expect text "00:01:30"
          expect text "结算中"
          clock +100
          wait 100
          expect text "领奖倒计时："
          expect tag _imgRed
          shot claiming.png
          tap "领取奖励"
          expect no text "领取"
          clock +100
          wait 500
          expect text "领奖时间已结束")");
  EXPECT_EQ(settlements, 1);
}

TEST_F(PhaseStrip, SaysWhatHoldsForEachKindOfPlayer) {
  // Seconds since the start, each in the middle of its phase of 100 s.
  constexpr int running = -50, settling = -150, claiming = -250;
  struct Case {
    int start;
    Callback arrange;
    // Texts that must all be on screen, parted by "|".
    const char* texts;
  };
  // For cases that change nothing but the kind of button. The kind is captured by value because
  // the returned callback runs long after this call.
  const auto kind = [&](RankKind rankKind) { return [this, rankKind] { options.rankBtnType = rankKind; }; };
  const Case cases[] = {
      {running, [&] { options.noJoin = true; }, "大人未拥有凭证\n无法参与本次活动|暂无排名"},
      {running, [&] { options.noJoin = true, options.noJoinText = NoJoinText::notJoined; },
       "大人未参与活动\n无法领取奖励"},
      {running, [&] { options.noJoin = true, options.noJoinText = NoJoinText::noCertificateToClaim; },
       "大人未拥有凭证\n无法领取奖励"},
      {running, [&] { options.rankLimit = 0; }, "大人暂无资格"},
      {settling, [&] { options.noJoin = true; }, "结算倒计时：|领取奖励"},
      {claiming, [&] { options.iRank = Rank::outside(); }, "大人未达到领奖条件|10000+"},
      {claiming, [&] { options.isFinal = false; }, "结算中"},
      {claiming, [&] { options.isMvpGet = 0, options.onVote = [] {}; }, "MVP产生后方可领取奖励|MVP投票"},
      {claiming, [&] { options.isMvpGet = 1, options.mvpName = "甲"; }, "MVP：甲|领奖倒计时："},
      {claiming, [&] { model->isClaimed = true; }, "已领取"},
      {claiming, [&] { options.rankBtnType = RankKind::team, options.iTeamRank = 2; }, "未获胜"},
      {claiming, [&] { options.rankBtnType = RankKind::areaRankAndName, options.myScore = 0; },
       "区服排名：3|大人未参与活动"},
      {claiming, kind(RankKind::areaResult), "区服排名：战败区"},
      {settling, kind(RankKind::areaRank), "排名结算中"},
      {settling, kind(RankKind::campResult), "尚未分出胜负"},
      {claiming, kind(RankKind::teamResult), "队伍胜负：结算中"},
  };
  userModel::data().isOpenMvpVote = Switch::on;
  const StripOptions usual = options;
  for (const auto& [start, arrange, texts] : cases) {
    // Each case starts from the same state. The model and the marks are reset in place, since the
    // options hold pointers to these very objects.
    options = usual;
    *model = {};
    *marks = {};
    // Comes after the options are restored, as that brings back the old times, and before build
    // reads them.
    startIn(start);
    arrange();
    build();
    for (const std::string& text : stringUtil::split(texts, "|")) EXPECT_TRUE(drive::showsText(text)) << text;
  }
}

TEST_F(PhaseStrip, EachStripAsksItsOwnModelAndKeepsItsContainersMarks) {
  startIn(-250);
  model->isClaimed = true;
  build();
  // A second container, over a model whose award may still be claimed.
  const auto open = std::make_shared<Model>();
  const Node other = newGroup();
  StripOptions second = options;
  second.model = open;
  second.marks = std::make_shared<StripMarks>();
  second.parent = other;
  second.imgHaveGetXY = {565, 600};
  // This claim rebuilds only its own container, so the first strip must not change by it.
  second.onClaim = [&] {
    open->isClaimed = true;
    other.removeChildren();
    other.add(createDtime(second)).setY(600);
  };
  other.add(createDtime(second)).setY(600);
  // Rebuilt once the other has found its award open.
  build();
  // The first strip must keep to its own model, which is claimed, although the second has just
  // found its award open.
  EXPECT_TRUE(holds(textsWithin(holder), "已领取"));
  EXPECT_FALSE(holds(textsWithin(holder), "领取奖励"));
  EXPECT_TRUE(holds(textsWithin(other), "领取奖励"));
  EXPECT_TRUE(holds(textsWithin(other), "领奖倒计时："));
  EXPECT_FALSE(holds(textsWithin(other), "已领取"));

  // Only the second strip offers this text, so the tap can't reach the first.
  walk(R"(tap "领取奖励")");
  EXPECT_FALSE(holds(textsWithin(other), "已领取")) << "the claimer stamps it with its own animation";
  EXPECT_FALSE(holds(textsWithin(other), "领取奖励"));
  build();
  EXPECT_TRUE(holds(textsWithin(holder), "已领取"));

  // A container made after the claim.
  other.removeChildren();
  // With new marks nothing remembers the claim made on the spot, so the stamp is there from the
  // start.
  second.marks = std::make_shared<StripMarks>();
  other.add(createDtime(second)).setY(600);
  EXPECT_TRUE(holds(textsWithin(other), "已领取"));
}

TEST_F(PhaseStrip, TheRankButtonOpensOnlyInItsKindsPhases) {
  // From waiting to over.
  const std::pair<RankKind, const char*> cases[] = {{RankKind::personal, "yynyy"},
                                                    {RankKind::team, "nnnyn"},
                                                    {RankKind::whileRunning, "nynyn"},
                                                    {RankKind::teamName, "nnnyn"},
                                                    {RankKind::hiddenIfOut, "yynyy"}};
  options.homeEnd = false;
  options.myTeamColor = "green";
  for (const auto& [kind, expected] : cases) {
    std::string opened;
    options.rankBtnType = kind;
    // Turns the letter added just before the tap into a "y". The letter has to be there first, as
    // back() on an empty string is undefined.
    options.onRank = [&] { opened.back() = 'y'; };
    // With the start 50 s ahead and steps of 100 s, the five taps fall 50 s before the start and
    // 50, 150, 250 and 350 s after it, one in each phase.
    startIn(50);
    build();
    while (opened.size() < 5) {
      opened += 'n';
      walk("tap 190 1250\nclock +100");
    }
    EXPECT_EQ(opened, expected) << static_cast<int>(kind);
  }
}

TEST_F(PhaseStrip, ThePreviewTimerEndsOnceAndTheBannerNamesTheCondition) {
  // The claiming ended 100 s ago, so the timer is over from the outset.
  startIn(-400);
  createPreviewDtime({holder, options.timeConfig});
  userModel::data().rankLimitVip = 5;
  // A limit of 0 shows no condition, even with a VIP level set.
  createRankLimit({.rankLimit = 0});
  walk("expect no text \"领奖时间已结束\"\nexpect no text \"参与条件\"\nwait 3500");
  // Counted, not just looked for, because a timer that kept ending would put up the text again and
  // again.
  EXPECT_EQ(std::ranges::count(drive::visibleTexts(), "领奖时间已结束"), 1);
  createRankLimit({.rankLimit = 200}).setY(200);
  walk("expect text \"势力榜前200名或VIP5及以上玩家\"\nshot banner.png");
}

}  // namespace
