/*
 * Builds the entry bar over the fixture's test models and checks where its entries land, when they
 * are offered, and how taps lead either to a scene request or to a pack download. A local route
 * serves zip files out of the temporary folder, so a test decides the outcome of a download by
 * publishing the pack before the tap or leaving it out. The gates, draws and last request are
 * shared through the fixture's activities, which have to be set before the bar is created.
 */
#include "drive/checkout.hpp"
#include "entryBarTest.hpp"
#include "gamelib/fileCache/packs.hpp"
#include "pack/zipFile.hpp"
#include "platform/display/image.hpp"
#include "server/server.hpp"
#include "util/filelib.hpp"

namespace {

// Keeps what follows the last slash, so a request for /drawPacks/7.zip reads 7.zip from the
// temporary folder. An unreadable file becomes a 404 with an empty body, which is how a test makes
// a download fail.
http::Response servePack(const http::Request& request) {
  const auto bytes = filelib::read(storage::temporaryPath(request.url.substr(request.url.rfind('/') + 1)));
  return {.status = bytes ? 200 : 404, .body = bytes.value_or("")};
}

const Registered<server::Route> route{"/drawPacks/", {servePack}};

class Bar : public EntryBarTest {
 protected:
  void offerDraws() {
    activities.draws = {{.smallType = 7, .name = "聚宝盆"}, {.smallType = 8, .name = "摇钱树"}};
    activities.packUrl = server::url("/drawPacks/");
    show({"active.multiDrawAwardView:7", "active.multiDrawAwardView:8"});
  }

  // The archive holds a single btn3.png, the file the entry's icon is expected to switch to once
  // the pack is in place.
  static void publishPack(int id) {
    writeZip(storage::temporaryPath(concat(id, ".zip")),
             {{"btn3.png", *filelib::read(checkout::artPath("samples/icon.png"))}});
  }

  std::string iconOf(const std::string& label) { return entry(label)["_imgIcon"].as<Image>().filePath(); }
};

TEST_F(Bar, FillsRowsOfSevenFromTheEndOfTheListAndSlidesThemInFromTheLeft) {
  create();
  EXPECT_FALSE(bar.iCountY());
  userModel::data().backReward.set(3, Value::list({1, 0}));
  for (const int type : {4, 6, 7, 14, 18, 21}) activities.open.insert(concat("active.recruitingView:", type));
  activities.open.insert({"active.rechargeAwardView", "active.atlistRankView", "active.regressionView",
                          "active.newMultiActiveView"});
  create();
  // Ten entries are open. Slots run from x 695 leftwards in steps of 106, so the seventh stands at
  // 695 - 6 * 106 = 59; the eighth starts the next row, 120 further on, and the tenth stands at
  // 695 - 2 * 106 = 483.
  EXPECT_EQ(entry("福利活动").position(), (Point{695, 230}));
  EXPECT_EQ(entry("四大枭雄").position(), (Point{59, 230}));
  EXPECT_EQ(entry("招募活动").position(), (Point{695, 350}));
  EXPECT_EQ(entry("充值奖励").position(), (Point{483, 350}));
  EXPECT_EQ(bar.iCountY(), 350);

  bar.refresh(true);
  // The times are chosen mid-animation: within a row the leftmost entry is opaque before the
  // rightmost, and the tenth is 20 past its slot at 483 before it settles back.
  walk("wait 540");
  EXPECT_EQ(entry("四大枭雄").alpha(), 1);
  EXPECT_GT(entry("福利活动").alpha(), 0);
  EXPECT_LT(entry("福利活动").alpha(), 1);
  EXPECT_EQ(entry("充值奖励").x(), 503);
  walk("wait 200");
  EXPECT_NEAR(entry("充值奖励").x(), 483, 1e-6);
  EXPECT_LT(entry("招募活动").alpha(), 1);

  activities.open.clear();
  bar.refresh();
  EXPECT_EQ(bar.iCountY(), 350);
  EXPECT_EQ(bar.regressionSlot(), (Point{589, 230}));
  // No expectation follows: the calls on a removed bar pass if they simply return.
  bar.removeSelf();
  bar.refresh();
  bar.funcTap(7);
}

TEST_F(Bar, GatesAreTestedOnceAndAMissingModelMeansNoEntry) {
  userModel::data().isOpenShow = Switch::absent;
  userModel::data().isOpenOfficalBanquet = Switch::off;
  userModel::data().backReward.set(3, Value::list({0, 0}));
  show({"active.showView:415", "active.officialBanquetView", "active.regressionView"});
  // The switch comes on after the bar was created, and a refresh does not bring the entry in. The
  // regression entry is missing as well, although its gate is open, because backReward holds {0,
  // 0}.
  userModel::data().isOpenShow = Switch::on;
  bar.refresh();
  ASSERT_EQ(entries().size(), 1u);
  EXPECT_TRUE(entry("百官宴"));

  state<gFunc::ModelSource>().make = [] { return std::shared_ptr<ViewModel>(); };
  create();
  EXPECT_TRUE(entries().empty());
}

TEST_F(Bar, EveryEntryHasItsArtAndTakesItsOwnTap) {
  activities.isAllOpen = true;
  activities.vipIcon = 2;
  activities.runs = {runOf(1)};
  userModel::data().backReward.set(3, Value::list({1, 0}));
  create();
  // Not shown: five outside links, the cards, the seven days, launches and draws.
  ASSERT_EQ(entries().size(), 67u);
  walk("wait 300\nshot entryBar-all.png");
  std::set<std::string> asked;
  // Taps go by position, and the set joins scene name and parameters, so entries that share a
  // scene still count apart. A tap that reaches no model adds nothing and leaves the set short of
  // 67.
  for (size_t index = 0; index < 67; ++index) {
    const Point slot = shownAt(entries()[index]);
    activities.opened.clear();
    walk(concat("tap ", slot.x, " ", slot.y, "\nwait 600"));
    if (!activities.opened.empty()) asked.insert(activities.opened + activities.params.values.toJson());
  }
  EXPECT_EQ(asked.size(), 67u) << "the story packs arrive while the bar is built";

  // The result of isRed is dropped on purpose: the call refreshes the bar and itself fails the
  // test if the entry is missing at that level.
  for (activities.vipIcon = 2; activities.vipIcon <= 20; ++activities.vipIcon) isRed("VIP福利");
}

TEST_F(Bar, DrawsFetchTheirPacksSideBySideAndThenOpen) {
  publishPack(7);
  publishPack(8);
  userModel::sceneData().isAddRed.set(33, Value::list({8}));
  offerDraws();
  EXPECT_FALSE(isRed("聚宝盆"));
  EXPECT_TRUE(isRed("摇钱树"));
  EXPECT_EQ(iconOf("聚宝盆"), "assets/image/button/btn72.png");

  // The second request for 7 arrives while the first is still running and must bring the "already
  // loading" text, not another download.
  for (const int id : {7, 8, 7}) bar.funcTap(id);
  EXPECT_TRUE(bar["downloadProgress"].isVisible());
  EXPECT_FALSE(entry("聚宝盆"));
  walk(R"(shot entryBar-loading.png
          wait 50
          expect text "聚宝盆 准备下载！"
          expect text "摇钱树 准备下载！"
          expect text "聚宝盆 正在加载资源！"
          await text "摇钱树 加载完成！"
          wait 100
          expect no tag _imgSpinner)");
  EXPECT_FALSE(bar["downloadProgress"].isVisible());
  EXPECT_EQ(iconOf("聚宝盆"), "assets/image/draw/draw7/btn3.png");

  EXPECT_EQ(tap("摇钱树"), "active.multiDrawAwardView");
  EXPECT_EQ(activities.params["activeID"], 8);
  // The reply that StandInDraws gives to reqDrawEnter has to be handed on to the scene as
  // enterData.
  EXPECT_EQ(activities.params.enterData["answerFor"], 8);

  activities.open.erase("active.multiDrawAwardView:7");
  EXPECT_EQ(tap("聚宝盆"), "");
  walk("expect text \"活动尚未开启！\"");
  EXPECT_FALSE(entry("聚宝盆"));
}

TEST_F(Bar, AStoryPackIsFetchedAheadOfTheTap) {
  publishPack(2);
  // Pack 2 is the one pack listed, so the first entry can open while the tap on the second reaches
  // no model. The table must be set before applyConfiguration reads it.
  const Value pack{{"zipID", 2}, {"zipVer", 1}, {"zipUrl", server::url("/drawPacks/2.zip")}};
  serverData::setTable("commonLoadConfig", {{18, {{"loadparameter", Value::list({pack})}}}});
  gFileCache::applyConfiguration();
  show({"active.yingtianAcView", "active.trialView:423"});
  EXPECT_EQ(tap("应天书院"), "active.yingtianAcView");
  EXPECT_EQ(tap("青天再世"), "");
}

TEST_F(Bar, AFailedPackCanBeAskedForAgainAndOutlivesTheBar) {
  offerDraws();
  // Nothing is published yet, so the route answers 404. The failure must hide the progress display
  // and leave the pack free to be requested again.
  bar.funcTap(7);
  walk("await text \"聚宝盆 加载失败！\"");
  EXPECT_FALSE(bar["downloadProgress"].isVisible());

  publishPack(7);
  bar.funcTap(7);
  // The bar goes while its download is under way: the finishing text must not appear, yet the pack
  // must be kept, since the next bar opens the draw at the first tap.
  bar.removeSelf();
  walk("wait 500\nexpect no text \"加载完成\"");
  create();
  EXPECT_EQ(tap("聚宝盆"), "active.multiDrawAwardView");
}

}  // namespace
