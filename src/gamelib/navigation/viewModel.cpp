#include "gamelib/navigation/viewModel.hpp"

#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/net/gNet.hpp"
#include "model/userModel.hpp"
#include "util/context.hpp"

Value RequestScope::fields() const {
  Value all = Value::record();
  if (rankType) all.set("rankType", *rankType);
  if (areaID) all.set("areaID", *areaID);
  if (areaType) all.set("areaType", *areaType);
  if (isByUserID) all.set("userID", userModel::data().userID);
  return all;
}

void ViewModel::request(const std::string& code, const Value& fields, Reply onReply, RequestOptions options) {
  Value data = options.scope.value_or(scope()).fields();
  data.merge(fields);
  gNet::Handler acknowledge = keepingAlive(onReply);
  if (options.isReservationRefused) {
    acknowledge = [acknowledge, onRefused = keepingAlive(options.onRefused)](const Value& reply) {
      if (reply["stat"] != gNet::status::okWithReservation) return acknowledge(reply);
      gUI::showTextOption(
          {.texts = {reply["msg"].text()}, .okListener = onRefused, .showType = ShowType::okOnly});
    };
  }
  gNet::Handler onFailed;
  if (options.onFailed) onFailed = keepingAlive(options.onFailed);
  gNet::call({.cmd = code, .data = data, .ackFunc = acknowledge, .errFunc = onFailed});
}

void ViewModel::onChange(Node owner, Callback redraw) { listen(owner, std::nullopt, redraw); }

void ViewModel::listen(Node owner, std::optional<int> topic, Callback redraw) {
  changes_.listen(owner, [topic, redraw](std::optional<int> changed) {
    if (!topic || !changed || topic == changed) redraw();
  });
}

std::shared_ptr<ViewModel> gFunc::getModel(std::string_view sceneName) {
  if (const auto& make = state<ModelSource>().make) return make(sceneName);
  const ViewModelMaker* maker = Registered<ViewModelMaker>::find(sceneName);
  return maker ? (*maker)() : nullptr;
}
