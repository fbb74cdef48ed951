/*
 * Finds out whether this version may go on, then continues, prompts for a full package or fetches
 * a fix pack. checkUpdate takes the answer from the run record or from a request; act turns it
 * into a step, ask puts the question, and download fetches and keeps the pack. The callbacks hold
 * copies of the check and the offer, so a retry repeats the same one after the first caller has
 * returned.
 */
#include "app/hotUpdate.hpp"

#include "app/updateDialogs.hpp"
#include "boot_model/updateTree.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/net/gNet.hpp"
#include "platform/net/http.hpp"
#include "platform/system/native.hpp"
#include "sdks/sdk.hpp"
#include "tools/downloadMod.hpp"
#include "util/logging.hpp"

namespace main_proxy {
namespace {

// The numbers are those of "verStat" in the answer. Another number matches no case in act and
// falls through to its retry dialog.
enum class VerStat { fullPackage = -1, upToDate = 1, requiredPack = 2, optionalPack = 3 };

struct Offer {
  std::string address;
  Callback decline;  // empty for a pack that the game cannot do without
};

void download(const Offer& offer);

// Whether `decline` is set decides the form of the dialog: without it there is no cancel button,
// so a required pack cannot be refused.
void ask(std::vector<std::string> texts, const Offer& offer) {
  showTextOption({.texts = std::move(texts),
                  .okListener = [offer] { download(offer); },
                  .cancelListener = offer.decline,
                  .showType = offer.decline ? ShowType::okAndCancel : ShowType::okOnly});
}

void overTip() {
  showTextOption({.texts = {"更新成功，请在游戏关闭后，重启游戏！"},
                  .okListener = &native::requestExit,
                  .showType = ShowType::okOnly});
}

void download(const Offer& offer) {
  const DownloadProcess dialog = showDownloadProcess();
  const std::string name = downloadMod::fileNameOf(offer.address);
  // Serves a failed transfer and a pack that could not be kept. The offer goes back to ask
  // unchanged, so an optional pack can still be declined after a failure.
  const auto fail = [=] {
    logging::info("Network error - download failed: ", offer.address);
    dialog.removeSelf();
    ask({"下载失败，是否重试？"}, offer);
  };
  const auto keep = [=] {
    if (!keepFixPack(name)) return fail();
    dialog.removeSelf();
    overTip();
  };
  const auto follow = [=](const downloadMod::Event& event) {
    using downloadMod::Phase;
    // The dialog counts in kilobytes: 2097152 bytes become 2048, which it shows as "2MB".
    const double done = event.bytesTransferred / 1024.0, total = event.bytesEstimated / 1024.0;
    if (event.phase == Phase::failed) return fail();
    event.phase == Phase::began ? dialog.setProcess(done, total) : dialog.doAnimal(done, total);
    // The slide to the last amount takes 200 ms, so the bar has arrived before the pack is kept
    // and the dialog goes.
    if (event.phase == Phase::ended) dialog.after(500ms, keep);
  };
  downloadMod::addDownloadTask(offer.address, name, follow, {.isProgress = true, .isTemporary = true});
}

void offerRetry(const char* reason, const UpdateCheck& check) {
  logging::info(reason);
  showTextOption({.texts = {"检查更新失败", concat("(", reason, ")")},
                  .okListener = [check] { checkUpdate(check); },
                  .showType = ShowType::okOnly,
                  .okText = "重试"});
}

void act(const Value& answer, const UpdateCheck& check) {
  constexpr const char* advice = "(建议 wifi 下载)";
  const std::string address = answer["url"].text();
  switch (VerStat{answer["verStat"].asInt()}) {
    case VerStat::fullPackage: return check.promptFullPackage(address);
    case VerStat::upToDate: return check.goOn();
    // Giving only the address leaves `decline` empty, which makes the pack required. The optional
    // pack declines into `goOn`, so the game continues without it.
    case VerStat::requiredPack: return ask({"游戏版本过低，无法继续游戏，立即更新？", advice}, {address});
    case VerStat::optionalPack: return ask({"发现新资源，是否立即下载？", advice}, {address, check.goOn});
  }
  offerRetry("数据错误", check);
}

void reqUpdateUrl(const UpdateCheck& check) {
  Value query{{"cmd", "10001"},
              {"ver", check.version},
              {"gameID", sdk::getGameID()},
              {"subAppID", sdk::getSubAppID()},
              {"channelID", sdk::getChannel()},
              {"uid", sdk::getUID()},
              {"whereUpdate", check.whereUpdate}};
  // The key is left out altogether when the caller gave no area type.
  if (check.areaType) query.set("areaType", *check.areaType);
  logging::info(query.toJson());
  // The spinner also keeps the login button from starting a second check.
  gNet::showLoading();
  http::request(
      {.url = runtimeData::other()["hotUrl"].text(), .method = "POST", .body = "light=" + query.toJson()},
      [check](const http::Response& response) {
        gNet::hideLoading();
        const Value answer = Value::fromJson(response.body);
        // Transport, form and the service's own status are checked in that order, so act sees only
        // a table whose "stat" is 1.
        if (response.isError) return offerRetry("网络错误", check);
        if (!answer.isTable()) return offerRetry("数据错误", check);
        if (answer["stat"] != 1) return offerRetry("运行错误", check);
        logging::info("正常返回");
        act(answer, check);
      });
}

}  // namespace

void checkUpdate(const UpdateCheck& check) {
  const Value known = runtimeData::data().updateConfig;
  known.has("verStat") ? act(known, check) : reqUpdateUrl(check);
}

}  // namespace main_proxy
