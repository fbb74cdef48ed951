#include "gamelib/share/share.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "gamelib/fileCache/icons.hpp"
#include "gamelib/share/sharePictures.hpp"
#include "model/userModel.hpp"
#include "platform/system/settings.hpp"
#include "sdks/sdk.hpp"
#include "server/server.hpp"
#include "support/gameTest.hpp"
#include "util/filelib.hpp"

namespace {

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
  gUI::createShareView({.shareID = gUI::immediateShareID});
  walk("shot share/card.png\nwait 100\nexpect sent 260101");
}

TEST_F(Share, AMissingQrCodeFallsBackToThePackagedPictureOnce) {
  const std::string url = server::url("/missing.png");
  Value rows = Value::list();
  for (const int id : {1, 6}) rows.push({{"shareID", id}, {"shareUrl", url}, {"shareVer", 2}});
  serverData::setTable("shareBasicConfig", {{sdk::getChannel(), {{"shareConfig", rows}}}});
  const auto cache = [&](int id) {
    filelib::write(storage::documentsPath(gFileCache::sharePath(url, id, 2)),
                   *storage::read("assets/image/tip/tip19.png"));
  };
  std::vector<size_t> counts;
  const auto fetch = [&] {
    fetchSharePictures(1, [&](const auto& files) { counts.push_back(files.size()); });
  };
  cache(1);
  fetch();
  walk("wait 25000");
  cache(6);
  fetch();
  EXPECT_EQ(counts, (std::vector<size_t>{0, 2}));
}

TEST_F(Share, TheStoreIsOfferedOnceOnADevice) {
  Value allowed = settings::all();
  allowed.slot("sdk").set("isOpenPinFen", true);
  settings::set(allowed);
  runtimeData::data().isOpenPinFen = {{3, 0}, {4, 1}, {5, 1}, {9, 1}};
  for (const auto& [tag, variant] : {std::pair{3, 0}, {9, 0}, {3, 1}, {4, 0}})
    gUI::isGameEvaluate(tag, variant);
  EXPECT_EQ(storageData::data()["tEva"], (Value{{5, true}}));
}

}  // namespace
