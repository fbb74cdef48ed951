/*
 * Walks the start of the game from boot to the home scene with scripted replies, then reads the
 * shared records that the login filled. Other tests cut the network, emit system events or call
 * the version check directly. Settings given to `boot`, or set before `runtimeData::init`, choose
 * the platform and the features in force.
 */
#include "app/updateDialogs.hpp"
#include "app/versionCheck.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "model/userModel.hpp"
#include "platform/storage/resources.hpp"
#include "platform/system/native.hpp"
#include "platform/system/settings.hpp"
#include "sdks/nativeBridge.hpp"
#include "sdks/sdk.hpp"
#include "server/script.hpp"
#include "server/server.hpp"
#include "support/gameTest.hpp"

namespace {

using Login = GameTest;

TEST_F(Login, TheChannelsStatesReachTheRecords) {
  walk(R"(boot
          reply Login {"info": ["g1", 0, 0], "special": [1, 2], "anti": ["1", "1", "3"]}
          await text "点击选区")");
  const runtimeData::Record& run = runtimeData::data();
  EXPECT_EQ(run.isTestAccount, 1);
  EXPECT_EQ(run.isOperation, 2);
  EXPECT_EQ(std::tuple(run.isNameCheck, run.firstRz, run.resetState), std::tuple(1, 0, 1));
  EXPECT_EQ(userModel::data().isCheckPhone, 3);
  EXPECT_EQ(userModel::data().guid, "g1");
  EXPECT_EQ(runtimeData::getHeadStr(), "zsdat=");

  // This reply has no `special`, and isTestAccount still reads 1. `run` refers to the one record,
  // so it shows the second login without being fetched again.
  walk(R"(reply Login {"info": ["g2"], "anti": ["2", "2"]}
          open default.loginView
          await text "点击选区")");
  EXPECT_EQ(userModel::data().guid, "g2");
  EXPECT_EQ(std::tuple(run.isTestAccount, run.isNameCheck, run.resetState), std::tuple(1, 1, 1));
  sdk::reportRealName(0);
  EXPECT_EQ(run.isNameCheck, 0);
  // The reported state is reduced to a flag: 2 reads back as 1.
  sdk::reportRealName(2);
  EXPECT_EQ(run.isNameCheck, 1);
}

TEST_F(Login, ALogoutFromTheGameComesBackToTheServerList) {
  walk(R"(boot {"sdk": {"isSupportLogout": 1}}
          await text "点击选区"
          tap "进入游戏"
          wait 500
          expect scene home.homeView)");
  gFunc::gotoScene(sceneName::login);
  walk(R"(await text "点击选区")");
  EXPECT_FALSE(runtimeData::data().isInGame);
}

TEST_F(Login, OnIOSAMissingLineListIsReportedOverTheLoadingScreen) {
  walk(R"(boot {"device": {"platform": "ios"}}
          net down
          await text "获取区服列表失败，请重试"
          wait 300
          expect text "进入游戏中"
          net up
          tap "重试"
          await text "点击选区")");
}

TEST_F(Login, TheRunningGameHearsTheSystemAndTheChannel) {
  walk(R"(boot
          await text "点击选区"
          tap "进入游戏"
          wait 500)");
  native::events().suspend.emit();
  native::events().lowMemory.emit();
  // Cleared after the suspend, so that the 010104 found below can only have been sent from here
  // on.
  server::script().received.clear();
  native::events().resume.emit();
  walk(R"(wait 50
          expect log device_suspend
          expect log device_resume
          expect sent 010104
          expect scene home.homeView)");
  sdk::reportJump("YJ");
  walk("wait 500\nexpect scene home.mailView");
}

TEST_F(Login, AFixPacksPictureWinsUnlessADirectoryIsNamed) {
  walk(R"(boot
          reply 10001 {"verStat": 2}
          await text "立即更新"
          wait 300
          tap "确定"
          await text "更新成功"
          restart
          await text "V3.3.0207")");
  const std::string name = "assets/image/bg/bg3.jpg", fixed = storage::documentsPath("source/" + name);
  EXPECT_EQ(storage::locate(name), fixed);
  // Naming the directory passes over the fix pack's copy, unless `UpdateTree::always` asks for it
  // all the same.
  EXPECT_NE(storage::locate({name, BaseDir::resource}), fixed);
  EXPECT_EQ(storage::locate({name, BaseDir::resource}, storage::UpdateTree::always), fixed);
}

TEST_F(Login, IOSHasNoButtonAndABuildWithoutHotUpdateAsksNothing) {
  // The network goes down before the version is looked for, so the screen is checked while the
  // server list cannot arrive.
  walk(R"(boot {"device": {"platform": "ios"}, "isOpenHotUpdate": 0}
          expect text "进入游戏中"
          wait 500
          net down
          await text "V3.3.0206"
          expect no text "登录游戏"
          net up
          await text "点击选区"
          expect not sent 10001
          expect no file boot_config.dt)");
}

TEST_F(Login, ANewerLineOffersTheInAppDownloadAndTheBrowser) {
  const std::string address = "https://example.com/game";
  // The change is made on a copy that keeps the other settings; `set` returns a reference to that
  // temporary, which lasts until the statement ends.
  settings::set(Value(settings::all()).set("native", {{"download", 1}}));
  runtimeData::init();
  runtimeData::data().routeData = {{"other", {{"ver", 330207}, {"sdkDownload", 1}, {"updateUrl", address}}}};
  sdk::setRouteData(runtimeData::data().routeData);

  game_main::checkVersion([] { ADD_FAILURE(); });
  walk("wait 300\nshot fullPackage.png\ntap \"直接下载（推荐）\"\nwait 100");
  EXPECT_FALSE(native::isExitRequested());
  game_main::checkVersion([] { ADD_FAILURE(); });
  walk("wait 300\ntap \"其他下载\"\nexpect exit");
  // The two choices together open the same address twice, though only the second ends the app.
  EXPECT_EQ(native::host().openedUrls, std::vector<std::string>(2, address));
}

TEST_F(Login, TheProgressDialogTurnsToMegabytesAbove1024) {
  const auto dialog = main_proxy::showDownloadProcess();
  walk(R"(expect text "正在加载 0KB/0KB")");
  // 1024.9 is cut to 1024, which is not above 1024 and so stays in KB, while 2047 / 1024 = 1.99 is
  // cut to 1MB.
  dialog.doAnimal(1024.9, 2047);
  walk("wait 250\nexpect text \"正在加载 1024KB/1MB\"");
}

}  // namespace
