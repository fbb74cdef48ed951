/*
 * Checks the rules that turn ranks, lists and gift packs into what the activity shows, by calling
 * free functions on small hand-made data. No login or request is needed, so these are plain tests
 * without a fixture. Rows come from JSON text or from personalList, pass through one rule and are
 * compared by order, size or place. Some rules change the list they are given, so a list used
 * twice carries the changes of the first call.
 */
#include <limits>

#include "scene/active/raiseArmy/model/raiseArmyViewModel.hpp"
#include "support/gameTest.hpp"

namespace raiseArmy {
namespace {

// Reads a cell as an answer would hold it: a bare number is a place, while quoted text such as
// "10000+" or "-" gives an unranked player.
Rank rank(const char* cell) { return Rank::from(Value::fromJson(cell)); }

TEST(RaiseArmyRules, AttackReachCountsAnUnrankedPlayerAtTheEndOfTheList) {
  struct Case {
    const char *own, *target;
    Reach reach;
  };
  // Two players reach each other when their places differ by at most 25, in either direction. An
  // unranked player stands at the list length of 50: from 30 that is 20 places away and within,
  // from 10 it is 40 and outside. Seen from an unranked player, 25 is just within and 24 is one
  // too far.
  for (const auto& [own, target, reach] : std::vector<Case>{{"10", "35", Reach::within},
                                                            {"10", "36", Reach::outside},
                                                            {"10", "\"10000+\"", Reach::outside},
                                                            {"30", "\"10000+\"", Reach::within},
                                                            {"\"10000+\"", "25", Reach::within},
                                                            {"\"10000+\"", "24", Reach::outside},
                                                            {"\"10000+\"", "\"10000+\"", Reach::within},
                                                            {"40", "15", Reach::within},
                                                            {"40", "14", Reach::outside}}) {
    EXPECT_EQ(attackReach(25, 50, rank(own), rank(target)), reach) << own << " -> " << target;
  }
  // Places and lengths at the ends of the range are still told apart.
  EXPECT_EQ(attackReach(25, 50, rank("-2147483648"), rank("58")), Reach::outside);
  EXPECT_EQ(attackReach(25, -2147483648, rank("\"10000+\""), rank("2147483647")), Reach::within);
}

// Power decides first, so 3 leads with 900. Servers 1 and 2 tie at 500 and their keys 2 and 1 turn
// them round. Servers 4 and 5 tie without keys and stay in the order of the answer.
TEST(RaiseArmyRules, ServersOfEqualPowerGoByTheirOrderKeyOnlyWhenBothHaveOne) {
  std::vector<AreaRankRow> rows =
      Value::fromJson("[[1, 500, 2], [2, 500, 1], [3, 900], [4, 200], [5, 200]]").rows<AreaRankRow>();
  orderAreas(rows);
  std::vector<int64_t> areas;
  for (const AreaRankRow& row : rows) areas.push_back(row.area);
  EXPECT_EQ(areas, (std::vector<int64_t>{3, 2, 1, 4, 5}));
}

std::vector<PersonalRankRow> personalList(int count) {
  std::vector<PersonalRankRow> rows;
  // Powers fall from 999, so the list is already in rank order. The places are left unset, so that
  // a test can see mainPersonalRows fill them in.
  for (int at = 1; at <= count; ++at) rows.push_back({{100 + at, 7}, concat("p", at), 1000 - at, 0, {}});
  return rows;
}

// A participant sees three rows and a spectator five. The own row takes the third place unless its
// key is already among the top three.
TEST(RaiseArmyRules, MainPersonalRowsPinTheOwnRowInTheLastPlace) {
  const PersonalRankRow own{{1, 1}, "me", 5, 3, Rank(8)};
  std::vector<PersonalRankRow> ten = personalList(10);
  std::vector<PersonalRankRow> rows = mainPersonalRows(ten, {own, true});
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].place, Rank(2));
  EXPECT_EQ(ten[1].place, Rank(2)) << "the stored row learns its place";
  EXPECT_EQ(rows[2].name, "me");
  EXPECT_EQ(rows[2].place, Rank(8));

  PersonalRankRow unranked = own;
  unranked.place = rank("\"-\"");
  // An unranked own row is still pinned, and its place reads 10000+ whatever text the answer used.
  EXPECT_EQ(mainPersonalRows(ten, {unranked, true})[2].place.text(), "10000+");

  std::vector<PersonalRankRow> two = personalList(2);
  EXPECT_EQ(mainPersonalRows(two, {own, true}).size(), 3u) << "appended to a short list";

  std::vector<PersonalRankRow> withOwn = personalList(10);
  // The row is recognised by its key, not its name, so p3 now counts as the own row and must not
  // be replaced by "me".
  withOwn[2].key = own.key;
  rows = mainPersonalRows(withOwn, {own, true});
  EXPECT_EQ(rows[2].name, "p3") << "the own row in the top three stays as it is";

  rows = mainPersonalRows(ten, {own, false});
  ASSERT_EQ(rows.size(), 5u) << "a spectator sees five and never his own";
  EXPECT_EQ(rows[4].name, "p5");

  std::vector<PersonalRankRow> none;
  // An empty ranking stays empty: the own row isn't shown alone, even for a participant.
  EXPECT_TRUE(mainPersonalRows(none, {own, true}).empty());
}

// Unlike the personal list, the own server takes the last row for spectators too: third of three
// rows for a participant, fifth of five otherwise.
TEST(RaiseArmyRules, MainAreaRowsReplaceTheLastRowWithTheOwnServer) {
  std::vector<AreaRankRow> areas =
      Value::fromJson("[[1, 9], [2, 8], [3, 7], [4, 6], [5, 5], [6, 4]]").rows<AreaRankRow>();
  const AreaRankRow own{30, 1, {}, Rank(7)};
  std::vector<AreaRankRow> rows = mainAreaRows(areas, own, true);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2].area, 30);
  EXPECT_EQ(rows[2].place, Rank(7));
  // The rule writes into the caller's list. Server 2 came without an order key and now holds its
  // place, 2.
  EXPECT_EQ(areas[1].orderKey, 2) << "the place replaces the stored order key";
  rows = mainAreaRows(areas, own, false);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[4].area, 30);
}

TEST(RaiseArmyRules, RulesHaveAFifthActivityRuleOnlyForCharm) {
  for (const auto& [theme, count] : {std::pair{243, 12u}, {240, 11u}}) {
    const std::vector<RuleRow> rows = ruleRows(theme, "魅力", "神机炮", 25);
    ASSERT_EQ(rows.size(), count) << theme;
    EXPECT_EQ(rows[0].label, "活动规则: ");
    // The battle rules start seven rows before the end: row 5 of 12 for theme 243 and row 4 of 11
    // for 240. The row before them belongs to the activity rules and has 13 spaces in place of a
    // label.
    const size_t battle = count - 7;
    EXPECT_EQ(rows[battle].label, "战斗规则: ");
    EXPECT_EQ(rows[battle - 1].label, std::string(13, ' '));
    EXPECT_TRUE(rows[battle].text.starts_with("1.")) << "each group counts from 1";
    // The fifth battle rule states the attack range passed in as the last argument.
    EXPECT_NE(rows[battle + 4].text.find("25"), std::string::npos);
  }
}

TEST(RaiseArmyRules, SoldOutPacksMoveBehindAndEachGroupKeepsItsOrder) {
  std::vector<GiftPack> packs(4);
  for (int at = 0; at < 4; ++at) packs[at].giftID = at + 1, packs[at].buyLimit = 3;
  packs[3].buyLimit = -1;
  // The callback gives the count bought. Packs 1 and 2 stand at exactly 3 of 3 and move behind.
  // Pack 3, with 5 bought against a limit of 3, and pack 4, with a limit of -1, stay in front.
  sortGifts(packs, [](int giftID) { return giftID <= 2 ? 3 : 5; });
  std::vector<int> ids;
  for (const GiftPack& pack : packs) ids.push_back(pack.giftID);
  EXPECT_EQ(ids, (std::vector<int>{3, 4, 1, 2}));
}

// The difference has to be taken in 64 bits: 3 less the smallest int is 2147483651, which an int
// can't hold.
TEST(RaiseArmyRules, PacksLeftAreTheLimitLessTheCountBoughtAtEveryCount) {
  constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
  const struct {
    int buyLimit, bought;
    int64_t left;
  } cases[] = {
      {3, 3, 0}, {3, 1, 2}, {3, least, 2147483651}, {least, 1, -2147483649}, {most, least, 4294967295}};
  for (const auto& [buyLimit, bought, left] : cases) {
    GiftPack pack;
    pack.buyLimit = buyLimit;
    EXPECT_EQ(packsLeft(pack, bought), left) << buyLimit << " " << bought;
  }
}

TEST(RaiseArmyRules, RecruitsExpandInAnswerOrder) {
  const std::vector<GeneralCount> pieces = expandRecruits({{6, 3}, {1, 47}});
  ASSERT_EQ(pieces.size(), 50u);
  EXPECT_EQ(pieces[2], (GeneralCount{6, 1}));
  EXPECT_EQ(pieces[3], (GeneralCount{1, 1}));
  // The limit of 50 keeps a damaged count of nine billion from being expanded into as many pieces.
  EXPECT_EQ(expandRecruits({{6, 3}, {1, 9'000'000'000}}).size(), 50u) << "no recruit brings more";
}

TEST(RaiseArmyRules, SpectatorHintNamesTheWinnerOrNobody) {
  // A server number of -999 means there is no winner, so the hint says that nobody took part.
  EXPECT_EQ(spectatorHint(1, -999).first, "活动已结束！本区无人参与活动");
  EXPECT_EQ(spectatorHint(2, 3).first, "大人暂无资格参与活动");
  EXPECT_EQ(spectatorHint(3, 3).second, "活动结算中，大人请稍后进入~");
}

}  // namespace
}  // namespace raiseArmy
