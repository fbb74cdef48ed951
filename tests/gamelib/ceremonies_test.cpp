/*
 * Plays the full-screen ceremonies for new servants, wives, books, skins and badges, as well as
 * several notices, and taps through them. They share the roof and the flags isPlay, isServantBack
 * and isGuideText, which the fixture sets beforehand and which have to be back at those values at
 * the end. Awards and queued lists feed some of the ceremonies, and a tap counts only from a
 * certain stage of an animation, so the waits in the scripts belong to the sequence.
 */
#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "gamelib/ceremonies/ceremony.hpp"
#include "gamelib/ceremonies/notices.hpp"
#include "gamelib/ceremonies/servantCeremonies.hpp"
#include "gamelib/ceremonies/wifeCeremonies.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/roof.hpp"
#include "gamelib/portraits/bookIcons.hpp"
#include "model/userModel.hpp"
#include "support/gameTest.hpp"

namespace {

using Kind = Award::Kind;

// Roof 2 and three raised flags give a starting state that differs from the one during a ceremony,
// where the roof is 0 or a flag is down. A ceremony that forgets to restore something therefore
// fails expectScreenGivenBack.
class CeremoniesTest : public GameTest {
 protected:
  CeremoniesTest() {
    walk("login");
    gNewUI::showRoof(2);
    for (const PlayerFlag flag : {PlayerFlag::isPlay, PlayerFlag::isServantBack, PlayerFlag::isGuideText})
      setFlag(flag, true);
    // The hook records the feature IDs it is given, so a test can compare them. It captures the
    // fixture and must not run after the fixture is gone.
    state<gUI::CeremonyHooks>().checkFeatures = [this](const std::vector<int>& ids) { checked = ids; };
  }

  static PlayerData& player() { return userModel::data(); }
  void tap() { walk("tap 375 300"); }
  void expectScreenGivenBack() {
    EXPECT_EQ(gNewUI::shownRoof(), 2);
    EXPECT_TRUE(player().isServantBack && player().isPlay && player().isGuideText);
  }

  std::vector<int> checked;
  int done = 0;
};

TEST_F(CeremoniesTest, TwoServantsSpeakAndAreRecruited) {
  // Servants 30 and 31 start unlocked and 32 to 34 locked. Awarding 33 makes three of the five,
  // which the halo later shows as Lv : 3.
  for (const int id : {30, 31, 32, 33, 34}) userModel::servant(id)->isLock = id > 31;
  userModel::servant(23)->isLock = true;
  // The queue is emptied first so that it holds just the two servants awarded next.
  player().unLockServantList.clear();
  userModel::award({{Kind::servant, 33, 17, 1}, {Kind::servant, 23, 17, 1}});
  gUI::showUnLockServant(true, [this] { ++done; }, true);

  // After 500 ms the line still lacks its closing mark. The first tap shows it whole, and the next
  // one moves on to the reply.
  walk("wait 500\nexpect text \"梁红玉\"\nexpect no text \"！\"");
  tap();
  walk("expect text \"！\"\nshot offer.png");
  tap();
  walk("wait 2000\nexpect text \"实乃本官之幸！\"\nshot reply.png");
  tap();
  walk("wait 2000\nexpect text \"苏轼\"");
  tap();
  walk("wait 2000");
  tap();
  walk("wait 600\nexpect text \"喜得门客\"\nshot recruit.png");
  EXPECT_EQ(gNewUI::shownRoof(), 0);
  tap();
  EXPECT_FALSE(player().isServantBack);
  walk("wait 1100");
  tap();
  walk(R"(wait 200
          expect text "武力属性增加"
          expect text "Lv : 3"
          expect text "40%"
          expect text "60%"
          shot halo.png)");
  // The callback has already run while the halo is still on screen, before the tap that closes it.
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(player().unLockServantList.empty());
  EXPECT_EQ(checked.size(), 10);
  tap();
  walk("wait 150\nexpect no text \"60%\"");
  expectScreenGivenBack();

  // The queue is empty now. The first call returns false and leaves its callback alone, the second
  // runs its own at once: 1 + 0 + 10 = 11.
  EXPECT_FALSE(gUI::showUnLockServant(true, [this] { ++done; }));
  gUI::showUnLockServant(false, [this] { done += 10; });
  EXPECT_EQ(done, 11);
}

TEST_F(CeremoniesTest, EverySetHasItsArtAndIgnoresEarlyTaps) {
  for (const int tag : {1, 2, 3, 4, 6, 9, 10, 13, 14, 15, 16, 17, 18, 23, 24, 25, 26, 27, 28, 30}) {
    const Popup halo = gUI::upgradeHalo(tag, 2, 77, false);
    // The tap at 700 ms is too early, so the halo has to be still there 200 ms later. It is then
    // closed by hand, to keep the next tag from opening over it.
    walk("wait 700");
    tap();
    walk("wait 200");
    ASSERT_TRUE(halo) << tag;
    if (tag == 14 || tag == 28) walk(concat("shot halo", tag, ".png"));
    halo.close();
    walk("wait 150");
    EXPECT_FALSE(player().isPlay);
  }
}

TEST_F(CeremoniesTest, ANewBookFliesIntoTheList) {
  const Servant& servant = *userModel::servant(1);
  const int bookID = servant.books.back().bookID;
  const Node icon = bookModel::createIcon(bookID).at(_MW, 400);
  // The ceremony takes over the icon it is given: the node is gone once the book has landed in the
  // list.
  gUI::showRecruitingEffect(servant, {.showTitle = true, .bookID = bookID, .gIcon = icon});
  walk("wait 550\nshot newBookFlying.png\nwait 900\nshot newBook.png");
  EXPECT_FALSE(icon);
  tap();
  expectScreenGivenBack();
}

TEST_F(CeremoniesTest, AwardsStackTheirShowcases) {
  // The title shown is the prop's name without its ending 委任状, so this name yields 权倾朝野.
  userModel::prop(62)->name = "权倾朝野委任状";
  userModel::award({{Kind::skin, 6, 0, 1}, {Kind::skin, 7, 0, 1}, Award::prop(84), Award::prop(62)});
  walk("wait 4000");
  // Each showcase opens above the one before it, so they are met in reverse order of the awards:
  // prop 62, prop 84, skin 7, skin 6.
  for (const auto& [line, shot] : {std::pair{"恭喜大人获得称号【权倾朝野】", "title"},
                                   {"（时装可在玩家信息-换装内进行穿戴）", "fashion"},
                                   {"恭喜大人获得三眼花翎皮肤【凤冠霞帔】", "wifeSkin"},
                                   {"恭喜大人获得皮肤【老将旧袍】", "servantSkin"}}) {
    EXPECT_EQ(gNewUI::shownRoof(), 0);
    walk(concat("expect text \"", line, "\"\nshot ", shot, ".png"));
    tap();
    walk(concat("expect no text \"", line, "\""));
  }
  expectScreenGivenBack();
}

TEST_F(CeremoniesTest, ABadgeShowsItsCertificate) {
  userModel::award({{Kind::badge, 2, 0, 1, 2, 1700000000}});
  walk("wait 1500\nexpect sent 200103\nexpect text \"恭喜大人获得势力魁首徽章（金册）\"\nshot badge.png");
  tap();
  expectScreenGivenBack();

  // These awards carry no time, unlike the one above, and the certificate is looked up in the
  // stored ranking.
  const auto awardStored = [this] {
    userModel::award({{Kind::badge, 2, 0, 1}});
    walk("wait 100");
  };
  const int64_t area = runtimeData::data().areaType, me = player().userID;
  const auto store = [&](int64_t holder, int64_t time, const char* speech) {
    storageData::data()
        .slot("badgeRankList")
        .slot(area)
        .slot(2)
        .push(Value::list({2, time, "", area, "某人", holder, 1, 1, 0, speech, 0}));
  };
  storageData::data().erase("badgeRankList");
  // The row with time 900 is the latest of the three but belongs to another player, so it must not
  // be used. Of the player's own rows, the speech from time 200 is shown rather than the one from
  // 100.
  store(me + 1, 900, "别人的话");
  awardStored();
  walk("expect text \"未获取到史册数据\"");
  store(me, 200, "最新的话");
  store(me, 100, "从前的话");
  awardStored();
  walk("wait 1500\nexpect text \"最新的话\"");
}

TEST_F(CeremoniesTest, AWifeIsPresented) {
  gUI::marryAnimations(1, [this] { ++done; });
  // This tap comes before the wife has spoken and does not end the ceremony.
  tap();
  walk("wait 1500\nexpect text \"老爷，请多指教！\"\nshot wife.png");
  EXPECT_FALSE(player().isPlay);
  tap();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(checked, std::vector{13});
  expectScreenGivenBack();
}

TEST_F(CeremoniesTest, WifeBooksRiseOneATap) {
  Wife& wife = *userModel::wife(1);
  wife.matchServantID = 1;
  wife.favor = 50;
  Servant& servant = *userModel::servant(1);
  servant.initWifeBook({{Attribute::force, 1}, {Attribute::brains, 2}});
  player().wifeBookUnlock = 50;
  player().wifeBookUpdate = 100;
  player().tShowWifeBookUp = {{1, {{Attribute::force, 1}}}};
  player().isOpenWifeBook = Switch::off;
  gUI::createBookUpgrade();
  // With the switch off the queued entry stays where it is, ready for a later call.
  EXPECT_EQ(player().tShowWifeBookUp.size(), 1);

  player().isOpenWifeBook = Switch::on;
  gUI::createBookUpgrade();
  player().tShowWifeBookUp.push_back({1, {{Attribute::force, 1}, {Attribute::brains, 2}}});
  // Calling again while a notice is open must not put the second entry on top of it. That entry
  // waits for the tap.
  gUI::createBookUpgrade();
  walk("wait 300\nexpect text \"苏婉儿亲密度达到50\"\nexpect no text \"智力资质\"");
  EXPECT_FALSE(player().isGuideText);
  // Favour and lock change after the entry was queued. The second notice reflects both, so it
  // reads them when it opens.
  wife.favor = 250;
  servant.isLock = true;
  tap();
  walk(R"(wait 600
          expect text "苏婉儿亲密度达到300"
          expect text "管仲智力资质+2"
          expect text "门客-管仲尚未解锁"
          shot wifeBook.png)");
  tap();
  walk("wait 300\nexpect no text \"获得效果：\"");
  expectScreenGivenBack();
}

TEST_F(CeremoniesTest, NoticesOpenAndClose) {
  gUI::VIPUp(3, 5);
  walk(R"(wait 600
          expect text "VIP5特权:"
          expect text "+25%"
          expect text "神迹【文曲下凡】每日次数："
          shot vipUp.png
          back
          wait 300
          expect no text "VIP5特权:")");
  gUI::touchGongnengClear(1000);
  walk("wait 700\nexpect text \"【盟战】\"\nexpect text \"请大人前往联盟查看\"\nshot feature.png");
  tap();
  gUI::gooToast();
  gUI::gooToast();
  // Although the gift notice was asked for twice, one confirmation is enough to leave none on
  // screen.
  walk("wait 300\nshot gift.png\ntap \"确定\"\nexpect no text \"兑换礼包\"");
  EXPECT_FALSE(player().gooToastState);
  gUI::createRechargBack(60);
  walk("expect text \"恭喜大人成功充值60元宝\"\nexpect text \"首冲翻倍额外活动6480元宝\"\nshot recharge.png");
  tap();
  walk("expect no text \"充值60\"");
  expectScreenGivenBack();
}

}  // namespace
