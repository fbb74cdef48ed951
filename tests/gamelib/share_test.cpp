/*
 * Checks how a share picture is written and reported, how the pictures it needs are fetched, and
 * when the store is offered. The fetching tests put their own rows into `shareBasicConfig` for the
 * current channel and then look at how many files each callback receives, where zero means that
 * the fetched set was given up. Files already in the documents folder are used without a download,
 * so a test that wants downloads has to change the version. `SlowLink` takes the place of the
 * network where the moment of an answer matters.
 */
#include "gamelib/share/share.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "drive/headless.hpp"
#include "gamelib/fileCache/icons.hpp"
#include "gamelib/share/sharePictures.hpp"
#include "model/userModel.hpp"
#include "platform/system/settings.hpp"
#include "sdks/sdk.hpp"
#include "server/server.hpp"
#include "support/gameTest.hpp"
#include "util/filelib.hpp"

namespace {

// Answers only when the test says so.
struct SlowLink : http::Transport {
  void send(http::Request request, http::Handler onDone) override { waiting[request.url] = onDone; }
  void poll() override {}
  // Asking for a URL that was not requested makes `at` throw, so a missing download fails the
  // test. The handler stays in the map and a new request for the same URL replaces it.
  void finish(const std::string& url) {
    waiting.at(url)({.status = 200, .body = *storage::read("assets/image/tip/tip19.png")});
  }

  std::map<std::string, http::Handler> waiting;
};

class Share : public GameTest {
 protected:
  Share() { walk("login"); }
};

TEST_F(Share, TheLinkWritesThePictureAndReportsIt) {
  int completed = 0;
  gUI::createShareView({.shareID = 3, .onComplete = [&] { ++completed; }}).setY(600);
  walk(R"(shot share/link.png
          tap "点击分享"
          wait 100
          expect sent 260101
          expect no text "你的好友")");
  EXPECT_TRUE(filelib::isFileExist(storage::documentsPath("share.jpg")));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(userModel::data().shareTimes[2], 1);
  // This share needs no tap: creating the view is enough to send the report.
  gUI::createShareView({.shareID = gUI::immediateShareID});
  walk("shot share/card.png\nwait 100\nexpect sent 260101");
}

TEST_F(Share, AMissingQrCodeFallsBackToThePackagedPictureOnce) {
  const std::string url = server::url("/missing.png");
  Value rows = Value::list();
  for (const int id : {1, 6}) rows.push({{"shareID", id}, {"shareUrl", url}, {"shareVer", 2}});
  serverData::setTable("shareBasicConfig", {{sdk::getChannel(), {{"shareConfig", rows}}}});
  // Puts a picture where a finished download of version 2 would be stored.
  const auto cache = [&](int id) {
    filelib::write(storage::documentsPath(gFileCache::sharePath(url, id, 2)),
                   *storage::read("assets/image/tip/tip19.png"));
  };
  std::vector<size_t> counts;
  const auto fetch = [&] {
    fetchSharePictures(1, [&](const auto& files) { counts.push_back(files.size()); });
  };
  // With only picture 1 on disk, picture 6 has to come from the missing URL, and the set ends as
  // zero files. Once 6 is there too, the second call answers with both before it returns, as no
  // time passes before the check.
  cache(1);
  fetch();
  walk("wait 25000");
  cache(6);
  fetch();
  EXPECT_EQ(counts, (std::vector<size_t>{0, 2}));
}

TEST_F(Share, SlowDownloadsGiveTheirPicturesExactlyOnce) {
  userModel::stopLoop();
  auto owned = std::make_unique<SlowLink>();
  // The transport now belongs to `http`, and this pointer is borrowed from it to release the
  // answers.
  SlowLink* const link = owned.get();
  http::setTransport(std::move(owned));
  const struct {
    std::vector<int> inTime, late;
    size_t pictures;
  } cases[] = {{{5, 6, 1}, {}, 3}, {{1, 6}, {5}, 2}, {{1, 5}, {6}, 0}, {{}, {1, 6, 5}, 0}};
  // It rises with every row, so each case gets new file paths and finds nothing left by the case
  // before.
  int version = 0;
  for (const auto& each : cases) {
    const auto urlOf = [&](int id) { return concat("http://pictures/", id, ".png"); };
    Value rows = Value::list();
    for (const int id : {1, 5, 6})
      rows.push({{"shareID", id}, {"shareUrl", urlOf(id)}, {"shareVer", ++version}});
    serverData::setTable("shareBasicConfig", {{sdk::getChannel(), {{"shareConfig", rows}}}});
    const auto nodes = stage().numChildren();
    std::vector<size_t> counts;
    fetchSharePictures(1, [&](const auto& files) { counts.push_back(files.size()); });
    for (const int id : each.inTime) link->finish(urlOf(id));
    // The deadline lies between 9900 and 10100 ms. Without 5 the other two are still delivered,
    // but without 6 the whole set is given up.
    drive::wait(each.late.empty() ? 0ms : 9900ms);
    EXPECT_EQ(counts.empty(), !each.late.empty());
    drive::wait(200ms);
    for (const int id : each.late) link->finish(urlOf(id));
    // Answers after the deadline must not cause a second callback, and the node count must be back
    // where it was before the fetch.
    EXPECT_EQ(counts, std::vector{each.pictures});
    EXPECT_EQ(stage().numChildren(), nodes);
  }
}

TEST_F(Share, TheStoreIsOfferedOnceOnADevice) {
  Value allowed = settings::all();
  allowed.slot("sdk").set("isOpenPinFen", true);
  settings::set(allowed);
  runtimeData::data().isOpenPinFen = {{3, 0}, {4, 1}, {5, 1}, {9, 1}};
  for (const auto& [tag, variant] : {std::pair{3, 0}, {9, 0}, {3, 1}, {4, 0}})
    gUI::isGameEvaluate(tag, variant);
  // One entry remains, although tag 4 is switched on and asked for last: after the first offer the
  // device gets no other.
  EXPECT_EQ(storageData::data()["tEva"], (Value{{5, true}}));
}

}  // namespace
