/*
 * Checks the player's record: fresh logins, the user store, purchases, timed props, titles,
 * configuration queries, the bag, skins, exile, the fief bonus and chat markers. Most tests start
 * from the ModelTest world, put values in with takeFields or through player, and read them back
 * through userModel functions. Where expiry matters, the test sets the time itself, so results do
 * not depend on the real clock.
 */
#include "data/storageData.hpp"
#include "model/fields.hpp"
#include "model/honors.hpp"
#include "model/modelTest.hpp"
#include "tools/timelib.hpp"

namespace {

using RecordTest = ModelTest;
using namespace userModel;

TEST_F(RecordTest, ASecondLoginSharesNothingWithTheFirst) {
  EXPECT_EQ(player.servants.size(), 5u);
  own(1).lv = 50;
  // These values differ from the starting ones, so anything left over from the first login would
  // show.
  takeFields({{"gold", 9}, {"isOpenFeast", 0}, {"isOpenWhite", 1}, {"inHome", 0}});
  init();
  initUserData();
  EXPECT_TRUE(getUnLockServant().empty());
  EXPECT_EQ(servant(1)->lv, 1);
  EXPECT_EQ(player.gold, 0);
  EXPECT_TRUE(sceneData().inHome && player.isOpenFeast.isOn());
  // A switch has a third state: after a fresh start this one is neither on nor off.
  EXPECT_FALSE(player.isOpenWhite.isOn() || player.isOpenWhite.isOff());
}

TEST_F(RecordTest, AnotherRoleEmptiesTheUserStore) {
  storageData::init();
  setGuid("a");
  storageData::data().slot("UserData").set("mark", 1);
  // Setting the same guid again must not count as a change, or a repeated login would wipe the
  // store.
  setGuid("a");
  EXPECT_EQ(storageData::data()["UserData"]["mark"], 1);
  setGuid("b");
  EXPECT_FALSE(storageData::data()["UserData"].has("mark"));
}

TEST_F(RecordTest, VipDecorationsFollowTheViewersSwitches) {
  using Shown = std::map<int, int>;
  player.isVip13ShowBg = Switch::on;
  // -1 marks a decoration whose switch is not on, 0 one that is on but not shown, and the ID
  // itself one that is shown. In the second call 1407 is passed in too, yet reads 0 beside 1406.
  EXPECT_EQ(initHasVipProp({}), (Shown{{637, 0}, {1406, -1}, {1407, -1}, {1408, -1}, {2180, -1}}));
  player.isVip14ShowBg = player.isOpenTabled = Switch::on;
  EXPECT_EQ(initHasVipProp({637, 1406, 2180, 1407}),
            (Shown{{637, 637}, {1406, 1406}, {1407, 0}, {1408, 0}, {2180, 2180}}));
}

TEST_F(RecordTest, CountsGiftPurchasesByKind) {
  // -999 in the second field acts like a missing number and adds one purchase, while 5 replaces
  // the count. The third field picks the counter: 2 goes to monthGiftTimes and 3 to neither map.
  for (const GiftPurchase& purchase : {GiftPurchase{1}, {1, -999}, {2}, {2, 5}, {3, {}, 3}, {4, {}, 2}}) {
    setRmbGiftBuyNum(purchase);
  }
  EXPECT_EQ(player.buyRmbGiftTimes, (std::map<int, int>{{1, 2}, {2, 5}}));
  EXPECT_EQ(player.monthGiftTimes, (std::map<int, int>{{4, 1}}));
}

TEST_F(RecordTest, TimedPropsLastUntilTheNextMidnight) {
  // 1000 + 50000 falls within the first day, and the expiry moves on to its end at 86400. That
  // second still counts, so the props are past from 86401.
  timelib::setCurTime(1000);
  for (const int id : {62, 99, 1501}) {
    prop(id)->number = 1;
    prop(id)->getTime = 1000;
  }
  takeFields({{"honorID", 62}, {"headFrameID", 1501}, {"huaAnFigureID", 5}});
  EXPECT_EQ(getHuaAnFigureID(), 5);
  // -1 is the answer for a prop without an expiry, 0 for one that is not past yet.
  EXPECT_EQ(prop(7)->isPast(), -1);

  timelib::setCurTime(86400);
  EXPECT_EQ(getHonor(), 62);
  EXPECT_EQ(getHeadFrame(), 1501);
  // The figure ends one second before the props: at 86400 it is already gone.
  EXPECT_EQ(getHuaAnFigureID(), 0);
  EXPECT_EQ(prop(62)->isPast(), 0);

  timelib::setCurTime(86401);
  EXPECT_EQ(getHonor() + getHeadFrame() + player.honorID, 0);
  // This span ends exactly on a midnight, and the expiry then goes on to the following one.
  prop(62)->getTime = 86400 - 50000;
  EXPECT_EQ(prop(62)->expiryTime(), 2 * 86400);
}

TEST_F(RecordTest, TitlesFallIntoClasses) {
  // Gathers the title IDs that a predicate accepts, so a whole class compares against one set.
  const auto those = [](auto test) {
    std::set<int> ids;
    for (const int id : getAllHonorProps()) {
      if (test(id)) ids.insert(id);
    }
    return ids;
  };
  EXPECT_EQ(those(isHonor).size(), 41u);
  EXPECT_EQ(those(isHonorSay),
            (std::set{62,  63,  64,  65,  66,  192, 193, 194, 270, 385, 386,  387,  391, 392,
                      393, 397, 565, 566, 567, 633, 634, 635, 799, 800, 2197, 2780, 3390}));
  EXPECT_EQ(
      those([](int id) { return getHonorType(id).hasChatBubble; }),
      (std::set{192, 193, 194, 385, 386, 387, 397, 565, 566, 567, 633, 634, 635, 799, 2197, 2780, 3390}));
  EXPECT_EQ(those(getAreaChatHonorID), (std::set{633, 634, 635, 397, 565, 2197, 3390}));
  EXPECT_EQ(getHonorIDSort({9999, 197, 566, 567, 633}), (std::vector{633, 567, 566, 197, 9999}));
  EXPECT_EQ(getHonorType(9999).scale, 1);
}

TEST_F(RecordTest, ConfigurationQueriesHaveFallBacks) {
  table("office", R"([{"name":"从九品","exp":0},{"name":"正九品","exp":100}])");
  // Level 1 is measured against the second row, whose 100 is just met. Level 2 has no row after
  // it, so no rise is possible whatever the exp.
  takeFields({{"officeLV", 1}, {"exp", 100}});
  EXPECT_TRUE(getIsCanUp());
  player.officeLV = 2;
  EXPECT_FALSE(getIsCanUp());
  EXPECT_EQ(getOfficeName(3), "无");

  table("map", R"({"200":{"mapID":200},"249":{"mapID":249}})");
  // Map 250 is not in the table, and the switch decides its substitute: 200 while it is not on,
  // 249 once it is.
  EXPECT_EQ(getCurMapConfig(250)->mapID, 200);
  player.isOpenNewFight = Switch::on;
  EXPECT_EQ(getCurMapConfig(250)->mapID, 249);

  table("warehouseRuleList", R"([{"min":0,"seconds":60},{"min":29,"seconds":120},{"min":30,"seconds":180}])");
  EXPECT_EQ(getProducingCoolTime(), 1800);
  own(1);
  EXPECT_EQ(getProducingCoolTime(), 120);
  EXPECT_EQ(getFightValue(1000, 500), 1500);
  // The second number works as thousandths and the result is cut: 999 × 1.001 = 999.999 gives 999.
  EXPECT_EQ(getFightValue(999, 1), 999);
  EXPECT_FALSE(checkLimit(2, 1));
  EXPECT_TRUE(checkLimit(2, 2) && checkLimit(7, 0));
}

TEST_F(RecordTest, TheBagLeavesOutClothesAndTokens) {
  // A number of -1 still counts as held, while 0 keeps prop 99 out of the bag.
  for (auto& [id, each] : player.props) each.number = id == 99 ? 0 : -1;
  EXPECT_EQ(getExistProps(), (std::vector{prop(7), prop(1501)}));
  // Props 84 and 1501 share status -4, yet one is clothing and the other is in the bag, so status
  // alone does not separate them.
  EXPECT_EQ(getClothProps(), (std::vector{prop(62), prop(84)}));
}

TEST_F(RecordTest, SkinsToCollectComeFirst) {
  table("skinAchieve",
        R"([{"skinIndexID":1,"aType":1,"goalID":1,"sort":1},{"skinIndexID":2,"aType":2,"goalID":1,"sort":2},
                           {"skinIndexID":3,"aType":1,"goalID":1,"sort":4},{"skinIndexID":4,"aType":1,"goalID":1,"sort":3}])");
  EXPECT_FALSE(getSkinArchiveRed().isRed);
  own(1);
  // With its flag set, row 1 goes last in spite of sort 1. Rows 4 and 3 can be collected and lead
  // by their sort values, and row 2 stands between.
  player.skinProps[1] = {1, 0, true};
  const SkinArchive archive = getSkinArchiveRed();
  std::vector<int> order;
  for (const auto& row : archive.rows) order.push_back(row.skinIndex);
  EXPECT_TRUE(archive.isRed);
  EXPECT_EQ(order, (std::vector{4, 3, 2, 1}));
  EXPECT_EQ(skinModel::getSkinStrEffect(5), "亲密度+50、红颜经验+8");
}

TEST_F(RecordTest, HeldSkinsAreListedAsProps) {
  table("skinIndexConfig", R"({"8":{"skinID":5,"skinName":"七日霓裳","expiredDays":7}})");
  // Index 8 comes with a count of 2 and index 9 with 0, which is not listed.
  award(awards("[[8,8,0,2],[8,9,0,0]]"));
  const std::vector<Prop> held = getSkinCommon();
  ASSERT_EQ(held.size(), 1u);
  // The name comes from the index entry and not from the base skin, while the text is the base
  // skin's.
  EXPECT_EQ(std::tuple(held[0].propID, held[0].skinID, held[0].number, held[0].name, held[0].effect),
            std::tuple(8, 5, 2, "七日霓裳", "说明"));
}

TEST_F(RecordTest, AnExileStillCountsButCannotServe) {
  own(1).lv = own(2).lv = 60;
  // One level short of 60, so servant 30 stays out of the count at the end.
  own(30).lv = 59;
  const int64_t influence = getInfluence();
  initExileServant({1});
  EXPECT_EQ(getMax60LvServantList(), std::vector{servant(2)});
  EXPECT_EQ(getInfluence(), influence);
  recallServant(1);
  EXPECT_EQ(getServant60Num(), 2);
}

TEST_F(RecordTest, FiefBonusShowsOnlyInAFief) {
  table("countryConfig",
        R"({"1":{"tWelfareConsume":[[1]]},"2":{"tWelfareConsume":[[1]]},"3":{"tWelfareConsume":[]}})");
  player.isOpenCountry = Switch::on;
  EXPECT_EQ(getActiveTypeTxt({1, 1, 1200.7}).label, "");
  initCountryData({{"userCountryInfo", Value::list({2, 7})}});
  // Amounts are cut to whole numbers, and 0.07 is shown as a percentage.
  EXPECT_EQ(getActiveTypeTxt({1, 1, 1200.7}).value, "1200元宝");
  EXPECT_EQ(getActiveTypeTxt({2, 1, 0.07}).value, "7%");
  EXPECT_EQ(getActiveTypeTxt({3, 1, 0.07}).label, "");
}

TEST(ChatMarkers, SplitTheText) {
  const MarkedText invitation = isCoachMsg("你好[cjg:123]");
  EXPECT_TRUE(invitation.isMarked);
  EXPECT_EQ(invitation.text + "|" + invitation.payload, "你好|123");
  // A marker that is never closed yields an empty payload.
  EXPECT_EQ(isCoachMsg("[cjg:").payload, "");
  EXPECT_FALSE(isCoachMsg("你好").isMarked || isOBanquetMsg("你好").isMarked);
  EXPECT_EQ(isOBanquetMsg("赴宴bgyygb").text, "赴宴");
}

}  // namespace
