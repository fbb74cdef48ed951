/*
 * Checks how a child is read from its positional row, how a total selects identity and picture,
 * and how marriages raise servants. The fixture adds its own tables to the world of ModelTest;
 * tests then write into player.childs and read the effects back through the models and servants.
 */
#include "model/modelTest.hpp"

namespace {

class ChildTest : public ModelTest {
 protected:
  ChildTest() {
    table("childIdentity", R"([{"identityID":1,"min":10,"max":99},{"identityID":2,"min":100,"max":199},
                               {"identityID":3,"min":200,"max":299}])");
    // Tiers pair a number of marriages with a value and stand out of order here, so reading them
    // must not rely on the table's order.
    table("marryAddition", R"({"3":{"iType":1,"tAdd":[[3,30],[1,10],[9,90]]}})");
  }

  void marry(int childID, int64_t time) {
    Child& child = player.childs[childID];
    child.childID = childID;
    child.identityID = 3;
    child.isAdult = true;
    child.status = Child::Status::married;
    child.family.marriageTime = time;
  }
};

TEST_F(ChildTest, ReadsItsRowAndItsInLaw) {
  const Child& child = player.childs[4] = Child::from(Value::fromJson(R"(
      [4,"兰",2,2,1,6,30,7, 10,0,20,30, 0,3,2,55,1,0,0,
       [6,[9,"昂",2, 1,2,3,4, 777,"陆家",1,25,1,1,42,[[100,0,0,0]]]], 1, [[5,0,0,0],20,50]])"));
  // Force is (10 + 5) × 1.2 × 1.5 = 27. The second attribute works out to 0 and is held at 1.
  EXPECT_EQ(child.attributes, (Attributes{27, 1, 36, 54}));
  // The shares added by the last 50 percent: 18 to 27, 24 to 36 and 36 to 54.
  EXPECT_EQ(child.princeAddAttr, 9 + 12 + 18);
  EXPECT_EQ(child.requestName, "陆家");
  EXPECT_EQ(child.family.marriageTime, 777);
  EXPECT_EQ(child.getPrinceName(), "举人");
  // The in-law counts too, with its own 1 and the added 100.
  EXPECT_EQ(userModel::getForce(), 27 + 101);

  const Child consort =
      Child::from(Value::fromJson(R"([5,"薇",1,2,1,1,1,0,0,0,0,0,0,7,0,0,1,0,0,[8,[3,99]]])"));
  EXPECT_EQ(consort.getTotalAttr(), 4);
  EXPECT_EQ(consort.getPrinceName(), "皇贵妃");
  EXPECT_EQ(childModel::getPrinceName(Sex::male, 7, 3), "额驸");
}

TEST_F(ChildTest, ATotalDecidesIdentityAndPicture) {
  // 9 lies below the lowest minimum and has no identity; 5000 lies above the highest maximum and
  // keeps the top one.
  EXPECT_EQ(childModel::calIdentityID(9), std::nullopt);
  EXPECT_EQ(childModel::calIdentityID(100), 2);
  EXPECT_EQ(childModel::calIdentityID(5000), 3);
  table("childImageConfig", "[[7,[[1,100,199],[2,200,299]]]]");
  for (const auto [total, picture] : {std::pair{99, 0}, {199, 1}, {200, 2}, {9999, 2}}) {
    EXPECT_EQ(childModel::getChildImageID(7, total), picture);
  }
  EXPECT_EQ(childModel::getChildImageID(6, 150), 0);
}

TEST_F(ChildTest, MarriagesRaiseEveryServantOnceTheClanHallIsOpen) {
  // By time the order is 2, 3, 1. Child 2 thus reaches the tier of one marriage and child 1 the
  // tier of three, which gives the list {2, 1}.
  marry(1, 300);
  marry(2, 100);
  marry(3, 200);
  childModel::getMarriaged();
  EXPECT_EQ(own(1).getAttr(Attribute::force).total, 200);

  player.isOpenClanHall = Switch::on;
  childModel::getMarriaged();
  EXPECT_EQ(player.addMarryData[3].reachedTier, 2);
  EXPECT_EQ(player.marriedBreakList[3], (std::vector{2, 1}));
  EXPECT_EQ(own(1).getAttr(Attribute::force).total, 230);
  EXPECT_EQ(own(1).getTotalClanAttr(), 120);

  // With child 2 in the notice the value falls back to 10, that of the first tier, and the list
  // starts with child 3, the next by time.
  childModel::getMarriaged({.notice = {2}, .data = {{{3, {1, 2, 3}}}}});
  EXPECT_EQ(player.addMarryData[3].tierValue, 10);
  EXPECT_EQ(player.marriedBreakList[3], (std::vector{3, 1}));
}

}  // namespace
