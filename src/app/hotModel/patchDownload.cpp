/*
 * Compares the server's version with the client's, asks for the list of patches and installs them
 * one after another. downloadFrom is a loop made of callbacks: each archive is fetched, handed to
 * unZipPatch, and only a successful install moves on to the next address. The update dialog is
 * kept in the context's state, where checkCodeVersion puts it and showProgress finds it again for
 * each event.
 */
#include "app/hotModel/hotMod.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/updateDialog.hpp"
#include "gamelib/net/gNet.hpp"
#include "platform/net/http.hpp"
#include "platform/system/native.hpp"
#include "platform/system/settings.hpp"
#include "tools/downloadMod.hpp"
#include "util/context.hpp"
#include "util/logging.hpp"

namespace hotMod {
namespace {

using Addresses = std::vector<std::string>;

struct Download {
  UpdateDialog dialog;
};

void retryOrExit(const char* title, const char* question, Callback retry) {
  native::showAlert(title, question, {"确定", "取消"},
                    [retry](int button) { button == 1 ? retry() : native::requestExit(); });
}

// A unit is 1048576 bytes, so 1572864 bytes give "1.50M".
std::string megabytes(int64_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2fM", bytes / 1048576.0);
  return text;
}

// `position` counts from 1, unlike the index in downloadFrom: the first of three files shows 1/3.
void showProgress(const downloadMod::Event& event, size_t position, size_t count) {
  const UpdateDialog dialog = state<Download>().dialog;
  dialog.txtTip().setText(concat("总文件数：", position, "/", count));
  dialog.txtAmount().setText(
      concat("正在下载：(", megabytes(event.bytesTransferred), "/", megabytes(event.bytesEstimated), ")"));
  dialog.imgProgress().setRatio(event.bytesTransferred, event.bytesEstimated);
}

// `at` is the index of the address to fetch. When it reaches the size, which an empty list does at
// once, the finished notice is shown.
void downloadFrom(const Addresses& addresses, size_t at) {
  if (at == addresses.size()) {
    gUI::showTextOption({.texts = {"下载完成，请重启游戏！"},
                         .okListener = &native::requestExit,
                         .showType = ShowType::okOnly});
    return;
  }
  const Node dim = cui::newMaskLayer();
  const std::string name = downloadMod::fileNameOf(addresses[at]);
  // Makes the step to a given index. It takes away this round's mask first, because the next round
  // lays its own. With `at` 0, a retry goes to 0 again and a success goes to 1.
  const auto goOnFrom = [=](size_t next) -> Callback {
    return [=] {
      dim.removeSelf();
      downloadFrom(addresses, next);
    };
  };
  const auto follow = [=](const downloadMod::Event& event) {
    gNet::hideLoading();
    if (event.phase == downloadMod::Phase::failed)
      return retryOrExit("下载失败", "是否重新载失败？", goOnFrom(at));
    if (event.phase == downloadMod::Phase::ended) return unZipPatch(name, goOnFrom(at + 1));
    showProgress(event, at + 1, addresses.size());
  };
  gNet::showLoading();
  downloadMod::addDownloadTask(addresses[at], name, follow, {.isProgress = true, .isTemporary = true});
}

void askForPatches(const std::string& serverVersion) {
  gNet::showLoading();
  http::request({.url = concat(settings::all()["patchUrl"], "?timever=", timever())},
                [serverVersion](const http::Response& response) {
                  gNet::hideLoading();
                  const Value answer = Value::fromJson(response.body);
                  // A failed request and an answer without "newVer" are treated alike; the retry
                  // starts over from the version comparison.
                  if (!response.isOk() || !answer.has("newVer"))
                    return retryOrExit("网络连接错误", "是否重新连接？",
                                       [serverVersion] { checkCodeVersion(serverVersion); });
                  // The dialog has no way out of its own.
                  if (answer["newVer"].empty()) return state<Download>().dialog.removeSelf();
                  downLoadNewVer(answer["newVer"].texts());
                });
}

}  // namespace

void checkCodeVersion(const std::string& serverVersion) {
  if (serverVersion.empty()) return;
  logging::info("server version ", serverVersion, ", client version ", timever());
  // Compared as numbers, so 10 is ahead of 9, which it would not be as text. An equal or older
  // server version ends the check with no dialog.
  if (Value(serverVersion).number() <= Value(timever()).number()) return;
  UpdateDialog& dialog = state<Download>().dialog;
  // A retry comes through here again, so the earlier dialog is removed before its handle is
  // overwritten.
  dialog.removeSelf();
  dialog = gUI::updateDownload(1, [serverVersion] { askForPatches(serverVersion); });
}

void downLoadNewVer(const Addresses& addresses) { downloadFrom(addresses, 0); }

}  // namespace hotMod
