/*
 * Opens the notice board with a single prepared notice, taps it, and checks where its link leads:
 * a page, a themed event, a draw, a web address or a refusal. Small models registered here stand
 * behind a code table written for the tests, and those that are entered leave their parameters in
 * shared state. Whether the board stays matters as much as the target, because a refused link
 * keeps it open and a jump removes it without running its closing callback. The later tests cover
 * the added banner, the web activity and the board that opens by itself.
 */
#include "data/serverData.hpp"
#include "drive/screen.hpp"
#include "gamelib/fileCache/packs.hpp"
#include "gamelib/navigation/entryQueries.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/noticeGoto.hpp"
#include "model/userModel.hpp"
#include "platform/storage/resources.hpp"
#include "platform/system/native.hpp"
#include "platform/system/settings.hpp"
#include "scene/home/notice/noticeBoard.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"
#include "util/context.hpp"
#include "util/filelib.hpp"

namespace {

struct Opened {
  Value params;
};

// Its first tab is shut, and its second says why.
struct Page : ViewModel {
  // Tab 1 is refused without a reason, tab 2 with one, and the rest are allowed; codes 71, 72 and
  // 75 reach these three cases.
  NoticeGoto getIsNoticeGoto(int tab) const override {
    return tab == 2 ? NoticeGoto("官品不足") : NoticeGoto(tab != 1);
  }
  void reqEnter(const SceneParams& params, Reply enter) override {
    // Recorded before the reply, since the reply lets the scene open.
    state<Opened>().params = params.values;
    enter({});
  }
};

struct Themes : ViewModel, ThemedEvents {
  bool getIsOpen(int id) const override { return id == 7; }
  Value getMultiActiveConfig(int id) const override { return {{"activeID", id}, {"activityVer", 1}}; }
  // Being called is itself the failure: without the art, the jump must stop before it asks to
  // enter.
  void reqPowerfulEnter(int, Fn<void(const Value&)>) override { ADD_FAILURE() << "its art is missing"; }
};

struct Draws : ViewModel, entryBar::LayeredDraws {
  // Always open, so that the presence of the art alone decides whether the draw is entered.
  bool getIsOpen(int) const override { return true; }
  std::vector<ActivityTime> getAllOpenActive() const override { return {}; }
  Value getMultiActiveConfig(int id) const override { return {{"activeID", id}, {"activityVer", 1}}; }
  void reqDrawEnter(int, Fn<void(const Value&)> done) override { done({}); }
  void reqEnter(const SceneParams& params, Reply) override { state<Opened>().params = params.values; }
};

// The models register while the program starts, before any test runs, under the names that the
// code table refers to.
const RegisteredModel<Draws> draws{"test.noticeDraws"};
const RegisteredModel<Page> page{"test.noticePage"};
const RegisteredModel<Themes> themes{"test.noticeThemes"};

class Notice : public GameTest {
 protected:
  Notice() {
    walk("login");
    useCodes(R"({"71": ["test.noticePage"], "72": ["test.noticePage"], "75": ["test.noticePage"],
                 "33004": ["test.noticePage"], "81": ["test.noticeThemes"], "82": ["test.noticeDraws"]})");
  }

  static void useCodes(const std::string& json) {
    // Written into the update folder, and the scan that follows makes the resource lookup notice
    // the new file.
    filelib::write(storage::documentsPath("source/assets/data/noticeGoto.lu"), json);
    storage::scanUpdateTree();
  }

  void follow(const std::string& link, int activityID = 0, int kind = 1) {
    board.removeSelf();
    // The link is the tenth slot; the 3 after it comes back as gotoNumItem, and the last slot
    // names the activity.
    const Value row = Value::list({kind, "横幅", 0, 1, 1, "", 0, 0, 0, link, 3, activityID});
    userModel::sceneData().gameNotice = Value::list({Value::list({row})});
    board = gUI::createNotice([this] { ++closings; });
    walk("wait 1500\ntap \"横幅\"");
  }

  Popup board;
  int closings = 0;
};

TEST_F(Notice, RefusedLinksLeaveTheBoardOpen) {
  for (const auto [link, toast] :
       {std::pair{"71", "当前页面不存在"}, {"72", "官品不足"}, {"81", "当前活动不存在"}}) {
    follow(link);
    EXPECT_TRUE(drive::showsText(toast)) << link;
    EXPECT_TRUE(board) << link;
  }
  follow("99");
  // An unknown code gives no text at all, unlike a known page that refuses.
  EXPECT_FALSE(drive::showsText("不存在"));
  follow("https://example.com/news");
  EXPECT_EQ(native::host().openedUrls, std::vector<std::string>{"https://example.com/news"});
  EXPECT_TRUE(board);
}

TEST_F(Notice, AJumpRemovesTheBoardWithoutClosingIt) {
  // In 75 the last digit is the tab, 5, whereas 33004 passes its last digit on as openType 4.
  follow("75");
  EXPECT_EQ(state<Opened>().params, (Value{{"gotoTab", 5}, {"gotoNumItem", 3}}));
  follow("33004");
  EXPECT_EQ(state<Opened>().params, (Value{{"openType", 4}}));
  follow("81", 7);
  EXPECT_FALSE(board);
  // A notice of kind 4 shows the poster of the summit instead of following a code.
  follow("1", 0, 4);
  walk("wait 300\nexpect text \"巅峰盛会\"\nshot summitPoster.png");
  EXPECT_FALSE(board);
  // follow() also removes the previous board each time, and that does not count as closing either.
  EXPECT_EQ(closings, 0);
}

TEST_F(Notice, ADrawOpensOnlyWithItsArt) {
  follow("82", 7);
  // Without the art the board still goes, but the draw is not entered.
  EXPECT_FALSE(board);
  EXPECT_TRUE(state<Opened>().params.isAbsent());
  const std::string folder = gFileCache::packFolder(gFileCache::LoadType::draw, 7);
  // Empty files are enough. The 1 in both names matches the activityVer that the model reports.
  for (const std::string& file : {folder + "/VERSION_1", std::string("assets/drawZip/draw7_1.zip")})
    filelib::write(storage::documentsPath(file), "");
  follow("82", 7);
  EXPECT_FALSE(board);
  EXPECT_EQ(state<Opened>().params, (Value{{"activeID", 7}}));
}

TEST_F(Notice, OneChannelAddsABannerWhileItsRewardRuns) {
  userModel::sceneData().gameNotice = Value::list();
  const std::tuple<const char*, int, bool> cases[] = {
      {"2000", 0, false}, {"2003", -1, false}, {"2003", 0, true}};
  for (const auto& [gameID, secondsLeft, isShown] : cases) {
    Value changed = settings::all();
    changed.slot("native").set("gameID", gameID);
    settings::set(changed);
    const Value window = Value::list({1, 0, timelib::getCurTime() + secondsLeft});
    serverData::setTable("rechargeReward", {{5, Value::list({window})}});
    board = gUI::createNotice();
    walk("wait 300");
    EXPECT_EQ(drive::showsText("储值好礼"), isShown);
    // The notice list is empty, so this heading too appears only along with the banner.
    EXPECT_EQ(drive::showsText("活动公告"), isShown);
    board.removeSelf();
  }
}

TEST_F(Notice, TheWebActivityIsTheLastThatRuns) {
  Value changed = settings::all();
  changed.slot("sdk").set("webActivityUrl", "https://example.com/");
  settings::set(changed);
  const int64_t now = timelib::getCurTime();
  const auto run = [now](int smallType, int from, int to) {
    return Value{{"smallType", smallType}, {"aStart", now + from}, {"iEnd", now + to}};
  };
  const auto followWith = [this](const Value& runs) {
    // An empty argument empties the whole table, which differs from a table whose runs are over:
    // the former brings no text, the latter the refusal.
    serverData::setTable("activeTime", runs.empty() ? runs : Value{{22, {{"activeDetail", runs}}}});
    follow("9001");
    return drive::showsText("当前页面不存在");
  };
  EXPECT_FALSE(followWith(Value::record()));
  // 4 and 5 are running and 6 has not begun, so 5 is opened; the other two calls must add no page.
  EXPECT_FALSE(followWith(Value::list({run(4, -9, 99), run(5, -9, 99), run(6, 90, 99)})));
  EXPECT_TRUE(followWith(Value::list({run(4, -9, -1)})));
  EXPECT_EQ(native::host().openedUrls, std::vector<std::string>{"https://example.com/5"});
  EXPECT_TRUE(board);
}

TEST_F(Notice, ACodeFromAScreenOpensEvenAPageThatGivesAReason) {
  gUI::gotoOther(71);
  walk("wait 300\nexpect text \"当前页面不存在\"\nexpect scene home.homeView");
  // The same code was refused from the board for its reason; coming from a screen it opens, with
  // tab 2 taken from the code and 6 passed along.
  gUI::gotoOther("72", 6);
  EXPECT_EQ(state<Opened>().params, (Value{{"gotoTab", 2}, {"gotoNumItem", 6}}));
}

TEST_F(Notice, OpensByItselfOnceALoginUnlessSilencedForTheDay) {
  userModel::data().hadHomeNotice = false;
  walk(R"(open home.homeView
          wait 600
          expect text "开服七日"
          shot noticeBoard.png
          tap "例行维护公告"
          expect no text "开服七日"
          expect text "每周四"
          tap "例行维护公告"
          expect no text "每周四"
          tap _checkToday
          tap _btnClose
          wait 300
          expect no text "游戏公告"
          login again)");
  // Resets the mark of the login, which leaves the player's choice for the day as what holds the
  // board back; a day later it is due again.
  userModel::data().hadHomeNotice = false;
  EXPECT_FALSE(gUI::isNoticeDue());
  walk("clock +86400");
  EXPECT_TRUE(gUI::isNoticeDue());

  userModel::data().isOpenNewNotice = Switch::off;
  // With the switch off no board is made, yet the callback must still run, so that whatever waits
  // for the closing can go on.
  EXPECT_FALSE(gUI::createNotice([this] { ++closings; }));
  EXPECT_EQ(closings, 1);
}

}  // namespace
