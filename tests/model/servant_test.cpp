/*
 * Checks what a servant's attributes, fight value, skills, books and wife bonuses come to for
 * small players set up by hand. An object from own() takes in what the player has, while one from
 * Servant::of() shows the plain values, and several tests set the two side by side. State goes in
 * through award rows, config tables and switches on player. The getters are then read through
 * references taken earlier, so a value has to follow changes made after its object was obtained.
 */
#include "model/modelTest.hpp"

namespace {

using ServantTest = ModelTest;
using enum Attribute;

TEST_F(ServantTest, PowerComesFromThePlayersOwnObject) {
  own(1).lv = 10;
  EXPECT_EQ(own(1).getAttr(force).total, 416);
  EXPECT_EQ(Servant::of(1).getAttr(force).total, 200);
  // The fight value goes by the player's servant even when the plain object is asked: it ends in
  // 416, not in 200.
  EXPECT_EQ(Servant::of(1).getFightValue(), 1'000'416);

  table("countryConfig", R"({"1":{"id":1,"tWelfareConsume":[[1,9,0,0]]},
                             "2":{"id":2,"tWelfareConsume":[[1,0.1,0,1],[2,0.5,0,1]]}})");
  EXPECT_EQ(userModel::getServantIndex(), std::set{2});
  // The 0.5 in the second entry of row 2 lifts the value by half: 1,000,416 × 1.5 = 1,500,624.
  // getFightValue_new leaves that addition out.
  userModel::setServantAdd({{1, 1}, {2, 2}});
  EXPECT_EQ(servantModel::getFightValue(1), 1'500'624);
  EXPECT_EQ(servantModel::getFightValue_new(1), 1'000'416);
}

TEST_F(ServantTest, AnAttributeIsTheSumOfItsParts) {
  player.isOpenWifeBook = player.isOpenServantIntensify = Switch::on;
  player.addMarryData = {{1, {.kind = MarriageBonus::Kind::flat, .tierValue = 11}},
                         {2, {.kind = MarriageBonus::Kind::percent, .tierValue = 10}},
                         {4, {.kind = MarriageBonus::Kind::flat, .tierValue = 5000}}};
  Servant& servant = own(2);
  servant.initWifeBook({{force, 5}});
  servant.wifeFlat.force = 3;
  servant.wifePercent.force = 1;
  userModel::award(awards("[[3,2,1,2],[3,2,2,9]]"));

  // Aptitude 25 and two pills of 100 make a base of 450.
  const AttributeParts parts = servant.getAttr(force);
  EXPECT_EQ(parts.book, 200);
  EXPECT_EQ(parts.prop, 200);
  // 3 flat and 1% of the base of 450.
  EXPECT_EQ(parts.wife, 3 + 4.5);
  EXPECT_EQ(parts.bonus, 45 + 7);
  // The 10 percent is taken of 250, the base without the 200 from pills.
  EXPECT_EQ(parts.marriage, 11 + 25) << "the rows end at the first gap";
  // The parts above add up to 495.5. The wife book's 5 points bring 50 more, which the book part
  // does not include, and the half is dropped.
  EXPECT_EQ(parts.total, 545);

  // Without the wife book the base falls to 400, and the bonus part is gone. The wife part is then
  // 3 + 4, and the marriage part 11 plus 10% of 200.
  player.isOpenWifeBook = player.isOpenServantIntensify = Switch::absent;
  EXPECT_EQ(servant.getAttr(force).total, 400 + 7 + 31);
}

TEST_F(ServantTest, ASetGrowsWithItsOwnedMembers) {
  Servant& member = *userModel::servant(30);
  EXPECT_EQ(member.getAttr(force).total, 200);
  own(30);
  EXPECT_EQ(member.getAttr(force).total, 240);
  own(31);
  EXPECT_EQ(member.getAttr(force).total, 280);
  EXPECT_EQ(member.getAttr(brains).total, 30);
  // The first two members added 40 each, 20% of 200. With eight entries the total is 400, not the
  // 520 that 20% for each would give.
  for (int id = 200; id < 206; ++id) player.servants[id] = member;
  EXPECT_EQ(member.getAttr(force).total, 400);
  EXPECT_EQ(own(60).getTotalAttr(), 260 + 39);
  player.isOpenServantHonor = Switch::off;
  EXPECT_EQ(member.getAttr(force).total, 200);
}

TEST_F(ServantTest, SortsByKeyThenById) {
  using servantModel::SortMode;
  // The list is const, so each mode starts from this order. An unknown mode has to hand it back
  // unchanged.
  const std::vector list{&own(31), &own(60), &own(2), &own(1)};
  const auto idsBy = [&](SortMode mode) {
    std::vector<int> ids;
    for (const Servant* each : servantModel::sortServant(list, mode)) ids.push_back(each->servantID);
    return ids;
  };
  userModel::getInfluence();
  EXPECT_EQ(idsBy(SortMode::force), (std::vector{60, 31, 1, 2}));
  EXPECT_EQ(idsBy(SortMode::aptitude), (std::vector{1, 60, 2, 31}));
  EXPECT_EQ(idsBy(SortMode(8)), (std::vector{31, 60, 2, 1}));
}

TEST_F(ServantTest, ChecksItsRatiosAgainstTheServers) {
  using servantModel::HaloMismatch;
  EXPECT_EQ(servantModel::checkHaloData(), (HaloMismatch{8, 1}));
  // Positions count from 1: the 46 is the third number of row 1. Row 8 agrees now, so the mismatch
  // reported moves on to row 1.
  table("fixedHaloConfig", R"({"1":{"haloData":[15,30,46,60]},"8":{"haloData":[30]}})");
  EXPECT_EQ(servantModel::checkHaloData(), (HaloMismatch{1, 3}));
  table("fixedHaloConfig", R"({"1":{"haloData":[15,30,45,60]},"8":{"haloData":[30]}})");
  EXPECT_EQ(servantModel::checkHaloData(), std::nullopt);
}

TEST_F(ServantTest, SkillsAndBooksRiseWhileExperienceLasts) {
  table("bookExp", R"({"1":{"exp":200}})");
  Servant& servant = own(1);
  ServantSkill& skill = servant.skills.at(1);
  Book& book = servant.books.at(1);
  EXPECT_DOUBLE_EQ(servant.getCritRatio(), 0.15);
  EXPECT_EQ(servant.getCritAdd(), 0);
  // One point short for both: 29 of 30 for the skill, 199 of the table's 200 for the book. The
  // next award brings the exact amount, which is enough.
  userModel::award(awards("[[3,1,12,29],[3,1,11,199]]"));
  EXPECT_FALSE(skill.getIsCanUpByExp() || book.getIsCanUpByExp());
  userModel::award(awards("[[3,1,12,1],[3,1,11,1]]"));
  EXPECT_TRUE(skill.getIsCanUpByExp() && book.getIsCanUpByExp());
  // The experience stays as it was, yet neither can rise from these levels.
  skill.skillLV = 4;
  book.bookLV = 5;
  EXPECT_FALSE(skill.getIsCanUpByExp() || book.getIsCanUpByExp());
}

TEST_F(ServantTest, TheAcademyRaisesOnlyOwnBooks) {
  table("academyLv", R"([{"academyLv":1,"rewardFormat":[[5,2]]},{"academyLv":2,"rewardFormat":[[5,2]]},
                         {"academyLv":3,"rewardFormat":[[5,2]]}])");
  userModel::initHanlinAdd(2);
  // The owned book reads 18, half as much again as the 12 of the plain object.
  EXPECT_EQ(own(1).books.at(1).getAttr(4), 18);
  EXPECT_EQ(own(1).books.at(1).getBookEffectInfo(), "智力资质+9");
  EXPECT_EQ(Servant::of(1).books.at(1).getAttr(4), 12);
}

TEST_F(ServantTest, WifeSkillsWorkByFavourOrByMastery) {
  Wife& wife = *userModel::wife(1);
  const Servant& servant = own(1);
  EXPECT_EQ(servant.matchWifeID, 1);
  wife.favor = 49;
  wife.initSkill({{50, 3}});
  wife.setUnLock();
  EXPECT_EQ(servant.wifeFlat, (Attributes{100, 0, 0, 0}));
  EXPECT_EQ(servant.wifePercent, Attributes{});
  // setUnLock is not called again, so the new totals have to arrive through initSkill and the
  // award alone.
  wife.initSkill({{1, 2}, {77, 5}});
  userModel::award(awards("[[4,1,1,1]]"));
  EXPECT_EQ(servant.wifeFlat, (Attributes{200, 0, 4, 4}));
  EXPECT_EQ(servant.wifePercent, (Attributes{6, 6, 6, 6}));
  EXPECT_NE(wifeModel::getSpaeckText(52), "");
}

TEST_F(ServantTest, WifeBookRisesAreQueued) {
  int shown = 0;
  state<userModel::Ceremonies>().wifeBookRises = [&] { ++shown; };
  own(1).initWifeBook({{force, 2}, {brains, 4}});
  // Force goes from 2 to 5 and is queued as a rise of 3. Brains stays at 4 and is left out, and
  // the row for 404 queues nothing. The total is then 5 + 4 = 9.
  userModel::getBookSubValue(
      Value::fromJson("[[1,[[1,5],[2,4],[3,0],[4,0]],3],[404,[[1,9]],1]]").rows<userModel::WifeBookUpdate>());
  ASSERT_EQ(player.tShowWifeBookUp.size(), 1u);
  EXPECT_EQ(player.tShowWifeBookUp[0].rises, (std::vector<SpecialtyValue>{{force, 3}}));
  EXPECT_EQ(own(1).getWifeBookTotalAttr(), 9);
  EXPECT_EQ(shown, 1);
}

}  // namespace
