/*
 * Checks the rules behind the launch-skin screen: which sale is the newest, how sales are ordered,
 * which mark and button each gets, and who holds a skin. The LaunchRules tests are plain calls
 * that take their time or table as an argument, while the LaunchBooks ones need the game fixture
 * for server tables, a login or the screen itself. Holders come as a pair of answers, servants'
 * skins first and wives' second, whether requested on entry or handed over with the opening.
 */
#include "data/serverData.hpp"
#include "scene/active/launchSkin/launchSkinViewModel.hpp"
#include "server/script.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"
#include "util/context.hpp"

namespace launchSkin {
namespace {

constexpr int64_t now = 1000;

LaunchSkin skin(int id, int64_t start, int64_t end, bool isAnnounced = false) {
  return {.skinID = id, .start = start, .end = end, .isAnnounced = isAnnounced};
}

std::vector<int> idsOf(const std::vector<LaunchSkin>& skins) {
  std::vector<int> ids;
  for (const LaunchSkin& each : skins) ids.push_back(each.skinID);
  return ids;
}

TEST(LaunchRules, NewestSaleCountsOnlyWindowsOpenOnBothSides) {
  // The result is a start time, not a skin's id. Skins 1 and 2 are open at 1000 and the later
  // start, 950, wins; skin 3 starts and skin 4 ends exactly at 1000, and both are left out.
  EXPECT_EQ(isNewOpen({skin(1, 900, 1100), skin(2, 950, 2000), skin(3, 1000, 2000), skin(4, 500, 1000)}, now),
            950);
  // 0 stands for no open sale: one starts this very second and the other later.
  EXPECT_EQ(isNewOpen({skin(1, 1000, 2000), skin(2, 1200, 2000)}, now), 0);
  // Unlike the sales above, a launch's window includes both its first and its last second.
  EXPECT_TRUE((Launch{.time = {.iStart = now, .iEnd = now}}).time.isOpenAt(now));
  EXPECT_FALSE((Launch{.time = {.iStart = 0, .iEnd = now - 1}}).time.isOpenAt(now));
}

TEST(LaunchRules, RunningByDatesThenAnnouncedThenEnded) {
  // At 1000 skins 5, 7 and 4 are running and go by their end, 2000 before 2500. Skin 2 is still to
  // come, then the announced 3 and 6, whatever their dates: 3's window is long past, yet it does
  // not join the ended ones. Skin 1 ends exactly at 1000 and already counts as ended.
  const std::vector<LaunchSkin> list{skin(1, 0, now),    skin(2, 1500, 3000), skin(3, 200, 300, true),
                                     skin(4, 900, 2500), skin(5, 900, 2000),  skin(6, 5000, 6000, true),
                                     skin(7, 900, 2000), skin(8, 0, 500)};
  // Equal start and end keep their order (5 before 7); an ended sale sits behind the undated ones.
  EXPECT_EQ(idsOf(sortTime(list, now)), (std::vector<int>{5, 7, 4, 2, 3, 6, 1, 8}));
}

TEST(LaunchRules, MarkAndGoButtonByWindow) {
  // The mark follows the dates alone, while the button also needs a gotoCode other than 0, as the
  // second and third rows show.
  struct Case {
    LaunchSkin skin;
    SaleMark mark;
    bool canGo;
  } cases[] = {
      {{.gotoCode = 11001, .start = 1200, .end = 2000}, SaleMark::none, false},
      {{.gotoCode = 11001, .start = 900, .end = 2000}, SaleMark::running, true},
      {{.gotoCode = 0, .start = 900, .end = 2000}, SaleMark::running, false},
      // Ending this very second: still marked running, but nowhere to go.
      {{.gotoCode = 11001, .start = 900, .end = now}, SaleMark::running, false},
      {{.gotoCode = 11001, .start = 100, .end = 999}, SaleMark::ended, false},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(saleMark(each.skin, now), each.mark) << each.skin.start << "-" << each.skin.end;
    EXPECT_EQ(canGo(each.skin, now), each.canGo) << each.skin.start << "-" << each.skin.end;
  }
}

TEST(LaunchRules, WayToGetFillsTheCountIntoBothTemplates) {
  const Value table =
      Value::fromJson(R"({"8001": ["s", "参与巅峰盛会活动获得", "排名前{1}", "巅峰盛会活动中{1}可获得"],
                                          "12001": ["s", "参与幸运购活动获得"]})");
  // Filled in two steps: the count turns 排名前{1} into 排名前3, and that text then takes the place of
  // {1} in the last template.
  EXPECT_EQ(getStr({.gotoCode = 8001, .count = 3}, table), "巅峰盛会活动中排名前3可获得");
  // A count of 0 falls back to the plain text, as does an entry without templates whatever its
  // count; a code absent from the table gives an empty string.
  EXPECT_EQ(getStr({.gotoCode = 8001, .count = 0}, table), "参与巅峰盛会活动获得");
  EXPECT_EQ(getStr({.gotoCode = 12001, .count = 5}, table), "参与幸运购活动获得");
  EXPECT_EQ(getStr({.gotoCode = 99001, .count = 5}, table), "");
}

class LaunchBooks : public GameTest {};

TEST_F(LaunchBooks, TheFirstBookOfTheHighestStarNamesTheEffect) {
  serverData::setTable("books", Value::fromJson(R"({"1": {"bookID": 1, "star": 3, "specialtyID": 1},
      "2": {"bookID": 2, "star": 5, "specialtyID": 2}, "3": {"bookID": 3, "star": 5, "specialtyID": 3}})"));
  const Awards effect = Award::listFrom(Value::fromJson("[[3, 9, 1, 1], [3, 9, 2, 1], [3, 9, 3, 1]]"));
  // Books 2 and 3 tie at five stars, and the earlier one is kept.
  EXPECT_EQ(bestBook(effect)->bookID, 2);
  EXPECT_EQ(servantEffectText(effect), "解锁5星" + bookModel::getSpecialtyName(Attribute::brains) + "书籍");
  EXPECT_EQ(servantEffectText({}), "");
}

TEST_F(LaunchBooks, AWifeSkinAnswerOverridesTheServantOneForTheSameSkin) {
  const auto model = std::make_shared<LaunchSkinViewModel>();
  model->mapEntered(
      Value::list({Value::fromJson(R"({"info": [[3, 20007, "裴长风", 1], [7, 20012, "慕容望舒", 7]]})"),
                   Value::fromJson(R"({"info": [[7, 20019, "苏婉清", 2, 3680, 5120]]})")}));
  // Both answers name skin 7, and the second is laid over the first, so 20019 replaces 20012. Skin
  // 3 is only in the first and keeps its holder.
  ASSERT_TRUE(model->holderOf(7));
  EXPECT_EQ(model->holderOf(7)->userID, 20019);
  EXPECT_EQ(model->holderOf(7)->shown.area, 2);
  EXPECT_EQ(model->holderOf(7)->shown.charm, 5120);
  EXPECT_EQ(model->holderOf(3)->shown.name, "裴长风");
  EXPECT_FALSE(model->holderOf(63));
}

// Against the stand-in: servants' holders are asked first, wives' once that is answered, and the model maps
// both before the screen opens.
TEST_F(LaunchBooks, TheEntryAsksServantSkinsThenWifeSkins) {
  walk("login");
  // Cleared after the login, so that only the entry's own requests are collected below.
  server::script().received.clear();
  const auto model = std::make_shared<LaunchSkinViewModel>();
  bool isEntered = false;
  model->reqEnter({}, [&isEntered](const Value&) { isEntered = true; });
  walk("wait 50");
  std::vector<int64_t> rankTypes;
  for (const Value& request : server::script().received)
    if (request["cmd"] == "200400") rankTypes.push_back(request["rankType"].integer());
  // Comparing whole lists checks the order and that neither request is repeated.
  EXPECT_EQ(rankTypes, (std::vector<int64_t>{5, 6}));
  EXPECT_TRUE(isEntered);
  ASSERT_TRUE(model->holderOf(3));
  EXPECT_EQ(model->holderOf(3)->shown.name, "裴长风");
  ASSERT_TRUE(model->holderOf(7));
  EXPECT_EQ(model->holderOf(7)->userID, 20019);
}

// A hand-over names its launch beside the holders' answers: the screen lists that launch's skins alone, and
// a holder's servant is asked for.
TEST_F(LaunchBooks, AnOpeningWithTheAnswersAndNoRequestMapsThemForTheLaunchItNames) {
  walk("login");
  // The source hands out an empty pointer, so no model that has already been entered can come from
  // here.
  state<gFunc::ModelSource>().make = [](std::string_view) { return std::shared_ptr<ViewModel>(); };
  const int64_t today = timelib::getCurTime();
  const Value launch{{"activeID", 2},
                     {"iStart", today - timelib::day},
                     {"iEnd", today + timelib::day},
                     {"title", "新裳"},
                     {"themeID", 0},
                     {"skinList", Value::list({Value::list({3, 11001, 0, today - 60, today + 60, 10, 0})})}};
  const std::string servants = R"({"info": [[3, 20007, "裴长风", 1]]})";
  // enterData keeps the order of the two requests, servants then wives, and the wives' list is
  // empty here. The sale's window spans the present minute, so the text for an undated sale must
  // not appear.
  walk(concat("open active.launchSkinView {\"activeConfig\": ", launch.toJson(), ", \"enterData\": [",
              servants, R"(, {"info": []}]})", R"(
          wait 500
          expect not sent 200400
          expect no text "上线时间：敬请期待"
          tap _gBigRole
          expect sent 0030_CT {"servantID": 24})"));
}

}  // namespace
}  // namespace launchSkin
