#include "app/versionCheck.hpp"

#include "app/hotUpdate.hpp"
#include "boot_model/loadTools.hpp"
#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "platform/system/native.hpp"
#include "platform/system/settings.hpp"
#include "sdks/nativeBridge.hpp"
#include "sdks/sdk.hpp"

namespace game_main {
namespace {

constexpr int beforeLogin = 1;

void promptFullPackage(const std::string& address) {
  const bool isInApp =
      runtimeData::other()["sdkDownload"] == 1 && nativeBridge::canDownload() && !device::info().isIOS();
  const Callback leaveForBrowser = [address] {
    native::openURL(address);
    native::requestExit();
  };
  const Popup dialog = gUI::showTextOption(
      {.texts = {"游戏已有最新版,请前往下载"},
       .okListener = isInApp ? [address] { nativeBridge::download(address); } : leaveForBrowser,
       .showType = ShowType::okOnly,
       .okText = isInApp ? "直接下载（推荐）" : "确定",
       .okBtnSize = 270});
  if (isInApp)
    gFunc::setTap(
        dialog.add(gFabsMgr("app.updateFabs").create("createOtherDownloadLink")).at(604 - _MW, 743 - _MH),
        leaveForBrowser);
}

}  // namespace

void checkVersion(Callback goOn) {
  if (sdk::whereUpdate() != 1) return goOn();
  const int64_t version = runtimeData::data().ver;
  if (loadTools::isOpenHotUpdate() && !runtimeData::other()["hotUrl"].text().empty()) {
    return main_proxy::checkUpdate({.version = version,
                                    .goOn = goOn,
                                    .promptFullPackage = &promptFullPackage,
                                    .whereUpdate = beforeLogin});
  }
  if (version < runtimeData::other()["ver"].integer()) return promptFullPackage(sdk::getGameUpdataURL());
  goOn();
}

}  // namespace game_main
