/*
 * Uploads a file from the documents folder, with the spinner up until the answer comes. Only
 * status 200 counts as success; otherwise the failure toast shows and `onComplete` is not called.
 */
#include "data/runtimeData.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/net/gNet.hpp"
#include "model/userModel.hpp"
#include "platform/net/http.hpp"
#include "platform/system/settings.hpp"

void gNet::upload(const std::string& filename, Callback onComplete) {
  const auto& runtime = runtimeData::data();
  // The name is cut at its first dot: "12.png" in area 3 for user 7 gives "12;3;7".
  const std::string info =
      concat(filename.substr(0, filename.find('.')), ";", runtime.areaType, ";", userModel::data().userID);
  const http::Request request{.url = settings::all()["uploadUrl"][runtime.testNet ? "test" : "live"].text(),
                              .headers = {{"info", info}, {"Content-Type", "binary"}}};
  showLoading();
  http::upload(request, storage::documentsPath(filename), [onComplete](const http::Response& response) {
    gUI::toast(response.status == 200 ? "上传成功！" : "上传失败！");
    hideLoading();
    if (response.status == 200) onComplete();
  });
}
