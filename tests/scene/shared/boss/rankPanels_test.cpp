/*
 * Drives the boss ranking panels through scripted taps and checks the texts, colours, medals and
 * scene depth they show. The fixture logs in, fills a fake model with twelve personal and twelve
 * server rows, and hands that same model to whatever a test opens. Tests can therefore change the
 * model before or after opening, then read back what the panels asked of it or claimed from it.
 */
#include "scene/shared/boss/rankPanels.hpp"

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "drive/screen.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "platform/display/image.hpp"
#include "scene/shared/boss/fakeModels.hpp"
#include "support/gameTest.hpp"

namespace boss {
namespace {

class RankPanels : public GameTest {
 protected:
  RankPanels() {
    walk("login");
    const PlayerKey own = PlayerKey::own();
    for (int place = 1; place <= 12; ++place) {
      // Places 3, 6, 9 and 12 fall on the player's own server, the others one or two servers above
      // it.
      const int64_t area = place % 3 == 0 ? own.area : own.area + place % 3;
      model->personalList.rows.push_back({{800 + place, area}, concat("名士", place), 9000 - place * 300});
      model->serverList.rows.push_back(
          {{0, place == 2 ? own.area : own.area + place}, "", 90000 - place * 3000});
    }
    model->personalList.rows[4].key = {own.userID, own.area + 1};  // the player's id on another server
    // The player stands third, where the loop gave 9000 - 3 * 300 = 8100, the same figure as
    // ownScore below; the own server stands second with 90000 - 2 * 3000 = 84000.
    model->personalList.rows[2].key = own;
    model->personalList.ownRank = Rank(3), model->personalList.ownScore = 8100;
    model->serverList.ownRank = Rank(2), model->serverList.ownScore = 84000;
  }

  void openRewards(std::vector<RewardsTab> extra = {}) {
    showRankRewards({.model = model, .extraTabs = std::move(extra), .onComplete = [this] { ++closed; }});
    walk("wait 300");
  }

  // The colour of the first visible text that holds `text`.
  static Color inkOf(const std::string& text) {
    // The whole text must match, so asking for "名士1" does not find "名士10".
    for (const drive::Sight& sight : drive::sights()) {
      if (sight.text == text) return sight.node.fillColor();
    }
    // A missing text fails the test without stopping it, and the caller gets a default colour to
    // compare.
    ADD_FAILURE() << text;
    return {};
  }

  std::shared_ptr<FakeRank> model = std::make_shared<FakeRank>();
  int closed = 0;
};

TEST_F(RankPanels, TiersTakeMedalsOrPlacesAndTheDotsShowWhatMayBeClaimed) {
  openRewards();
  walk(R"(expect text "第一名"
          expect text "第三名"
          expect text "第4~10名"
          expect text "个人排名："
          expect text "领奖倒计时："
          shot boss-rewards.png
          tap "区服排名"
          wait 300
          expect text "第2~5名"
          expect text "大人未达到领奖条件"
          shot boss-rewards-server.png)");
  // Only the personal ranking may be claimed.
  const TierCard card = createTierCard(
      {.place = 4, .min = 4, .max = 10, .lists = {{"", model->personalTiers[3].rewardFormat}}});
  EXPECT_EQ(card.height, 90 + 2 * 120);
  // The medal is known by the end of the image path set on the card's node.
  const auto medal = [](const TierCard& card) {
    return card.node.as<Prefab>().image("_imgMedal").filePath();
  };
  const TierCardOptions fromSecond{.place = 2, .min = 2, .max = 5, .lists = {}};
  EXPECT_TRUE(medal(createTierCard(fromSecond)).ends_with("/4.png"))
      << "a tier past the third takes the fourth";
  TierCardOptions byFirst = fromSecond;
  byFirst.isMedalByFirst = true;
  EXPECT_TRUE(medal(createTierCard(byFirst)).ends_with("/2.png")) << "or the medal of its first place";
}

TEST_F(RankPanels, AClaimStampsCongratulatesAndHoldsTheCeremoniesUntilItCloses) {
  openRewards();
  walk(R"(tap "领取奖励"
          wait 200)");
  EXPECT_TRUE(model->claimed.contains(RankKind::personal));
  // The player's queue stands still (isPlay 0) while the congratulation is up and runs again once
  // the tap has closed it.
  walk(R"(wait 1500
          expect text "恭喜大人夺得排行第3名"
          expect player isPlay 0
          shot boss-claimed.png
          tap 375 1250
          wait 500
          expect no text "恭喜大人夺得排行第3名"
          expect player isPlay 1
          expect no text "领取奖励")");
  // Going to the other tab and back must not bring the claim button back.
  walk(R"(tap "区服排名"
          tap "个人排名"
          wait 300
          expect no text "领取奖励")");
  walk("back\nwait 300");
  EXPECT_EQ(closed, 1);
  // The panel opens a second time on the same model, so the random taps start with the personal
  // reward already claimed.
  openRewards();
  walk("monkey 300 5");
}

TEST_F(RankPanels, TheStripThatSawTheSettlementAsksForTheOwnRanksOnce) {
  model->setClock(-1000, -50, 100, 5000);
  openRewards();
  walk(R"(expect text "结算中"
          clock +60
          wait 2000)");
  // The wait runs on well after the clock has moved, so a strip that kept asking would show more
  // than one ask here.
  EXPECT_EQ(model->ownRankAsks, 1);
  walk("await text \"领奖倒计时：\"");
}

TEST_F(RankPanels, TheRankListColoursTheOwnServerAndOpensPlayers) {
  openRewards();
  EXPECT_EQ(gUI::curSceneIndex(), 5);
  walk(R"(tap "个人榜单"
          wait 500
          expect text "名士1"
          expect text "昵称："
          expect text "排名：3"
          shot boss-ranklist.png)");
  // The list opens as a scene above the rewards, hence 6 over 5, and going back uncovers the
  // rewards again.
  EXPECT_EQ(gUI::curSceneIndex(), 6);
  // Place 3 is on the own server and place 1 is one server above it, so the two names must differ
  // in colour.
  EXPECT_EQ(inkOf("名士3"), Color::hex(0x7EBAE8));
  EXPECT_EQ(inkOf("名士1"), Color::hex(0xDF320A));
  walk(R"(back
          wait 300
          expect text "个人榜单")");
  EXPECT_EQ(gUI::curSceneIndex(), 5);
  walk(R"(tap "区服排名"
          tap "区服榜单"
          wait 500
          expect text "区服："
          expect text "排名：2"
          shot boss-ranklist-server.png)");
  // Comparing the whole vector proves one ask for each list, in the order they were opened.
  EXPECT_EQ(model->listAsks, (std::vector{RankKind::personal, RankKind::server}));
}

TEST_F(RankPanels, TheOwnLineShowsANicknameAsWrittenNotAsMarkup) {
  // Read as markup, this name would lose its tags and show just the one character.
  userModel::data().nickName = "<text color = 'ff0000'>假</text>";
  showRankList(stage(), RankKind::personal, model->personalList);
  walk(R"(wait 300
          expect text "<text color = 'ff0000'>假</text>")");
}

TEST_F(RankPanels, AnEventTabShowsItsOwnCardsWithoutAStrip) {
  openRewards({{"击杀预览", [](ScrollView list) {
                  const TierCard card = createTierCard(
                      {.titleArt = "assets/image/scene/rootDemon/bosstitle/real/1.png",
                       .lists = {{"assets/image/scene/rootDemon/tip/award1.png", {Award::gold(100)}},
                                 {"assets/image/scene/rootDemon/tip/award2.png",
                                  {Award::prop(2, 1), Award::prop(3, 1)}}}});
                  list.add(card.node).at(345, 0);
                  // The tab's builder sets the scroll height itself, from the height of the card
                  // it added.
                  list.setScrollHeight(card.height);
                }}});
  walk(R"(tap "击杀预览"
          wait 300
          expect text "妖后"
          expect text "随机奖励"
          expect no text "领取奖励"
          shot boss-killpreview.png)");
}

TEST_F(RankPanels, TheMiniStripStartsOnTheServersAndKnowsTheOwnRowByServerToo) {
  const Node parent = newGroup(stage());
  createRankStrip(parent, model);
  // The strip opens on the servers: place 1 was given own.area + 1 and reads as server 2, the
  // player's own being 1.
  walk(R"(wait 300
          expect text "1.2区"
          shot boss-ministrip.png
          tap "个人排名"
          wait 300
          expect text "名士3"
          shot boss-ministrip-personal.png)");
  // Row 5 carries the player's user ID but another server, so it stays white while row 3, which
  // matches in both, is green.
  EXPECT_EQ(inkOf("名士3"), gColor::green);
  EXPECT_EQ(inkOf("名士5"), gColor::lightWhite);

  // A second strip is built from the changed model; the personal rows are still there, yet a
  // spectator is told there is no rank.
  model->spectator = true;
  model->serverList.rows.clear();
  createRankStrip(parent, model);
  walk(R"(wait 300
          expect text "暂无榜单数据"
          tap "个人排名"
          wait 300
          expect text "暂无排名.")");
}

TEST_F(RankPanels, AMiniStripOfItsOwnMarksPlacesItsWayAndTheRowAtTheOwnPlace) {
  const RankLook look{.stripMark = ":", .stripBarred = "未参与", .stripMarksByPlace = true};
  // With stripMarksByPlace the green goes to the row at ownRank: place 4 is server 1 + 4 = 5,
  // while the own server's row at place 2 stays white.
  model->serverList.ownRank = Rank(4);  // the own server's row stands second
  const Node parent = newGroup(stage());
  createRankStrip(parent, model, look);
  walk(R"(wait 300
          expect text "1:2区"
          expect no text "1.2区")");
  EXPECT_EQ(inkOf("4:5区"), gColor::green);
  EXPECT_EQ(inkOf("2:1区"), gColor::lightWhite);
  // The flag is raised after the strip was built, and the switch of tab is enough to show
  // stripBarred followed by the strip's mark.
  model->spectator = true;
  walk(R"(tap "个人排名"
          wait 300
          expect text "3:"
          expect text "未参与:")");
}

}  // namespace
}  // namespace boss
