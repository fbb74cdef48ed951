#include "drive/screen.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/noticeGoto.hpp"
#include "model/userModel.hpp"
#include "platform/storage/resources.hpp"
#include "platform/system/native.hpp"
#include "scene/home/notice/noticeBoard.hpp"
#include "support/gameTest.hpp"
#include "util/context.hpp"
#include "util/filelib.hpp"

namespace {

struct Opened {
  Value params;
};

// Its first tab is shut, and its second says why.
struct Page : ViewModel {
  NoticeGoto getIsNoticeGoto(int tab) const override {
    return tab == 2 ? NoticeGoto("官品不足") : NoticeGoto(tab != 1);
  }
  void reqEnter(const SceneParams& params, Reply enter) override {
    state<Opened>().params = params.values;
    enter({});
  }
};

struct Themes : ViewModel, ThemedEvents {
  bool getIsOpen(int id) const override { return id == 7; }
  Value getMultiActiveConfig(int id) const override { return {{"activeID", id}, {"activityVer", 1}}; }
  void reqPowerfulEnter(int, Fn<void(const Value&)>) override { ADD_FAILURE() << "its art is missing"; }
};

const RegisteredModel<Page> page{"test.noticePage"};
const RegisteredModel<Themes> themes{"test.noticeThemes"};

class Notice : public GameTest {
 protected:
  Notice() {
    walk("login");
    useCodes(R"({"71": ["test.noticePage"], "72": ["test.noticePage"], "75": ["test.noticePage"],
                 "33004": ["test.noticePage"], "81": ["test.noticeThemes"]})");
  }

  static void useCodes(const std::string& json) {
    filelib::write(storage::documentsPath("source/assets/data/noticeGoto.lu"), json);
    storage::scanUpdateTree();
  }

  void follow(const std::string& link, int activityID = 0, int kind = 1) {
    board.removeSelf();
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
  EXPECT_FALSE(drive::showsText("不存在"));
  follow("https://example.com/news");
  EXPECT_EQ(native::host().openedUrls, std::vector<std::string>{"https://example.com/news"});
  EXPECT_TRUE(board);
}

TEST_F(Notice, AJumpRemovesTheBoardWithoutClosingIt) {
  follow("75");
  EXPECT_EQ(state<Opened>().params, (Value{{"gotoTab", 5}, {"gotoNumItem", 3}}));
  follow("33004");
  EXPECT_EQ(state<Opened>().params, (Value{{"openType", 4}}));
  follow("81", 7);
  EXPECT_FALSE(board);
  follow("1", 0, 4);
  walk("wait 300\nexpect text \"巅峰盛会\"\nshot summitPoster.png");
  EXPECT_FALSE(board);
  EXPECT_EQ(closings, 0);
}

TEST_F(Notice, ACodeFromAScreenOpensEvenAPageThatGivesAReason) {
  gUI::gotoOther(71);
  walk("wait 300\nexpect text \"当前页面不存在\"\nexpect scene home.homeView");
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
  userModel::data().hadHomeNotice = false;
  EXPECT_FALSE(gUI::isNoticeDue());
  walk("clock +86400");
  EXPECT_TRUE(gUI::isNoticeDue());

  userModel::data().isOpenNewNotice = Switch::off;
  EXPECT_FALSE(gUI::createNotice([this] { ++closings; }));
  EXPECT_EQ(closings, 1);
}

}  // namespace
