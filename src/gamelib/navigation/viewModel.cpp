/*
 * Sends a view model's requests with its scope's fields, keeps the model alive until their
 * callbacks have run, and passes its changes to listeners by topic. It also finds the maker of a
 * scene's model.
 */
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

RequestScope RequestScope::withUserID() const {
  RequestScope named = *this;
  named.isByUserID = true;
  return named;
}

gNet::Handler withRefusal(gNet::Handler acknowledge, const RequestOptions& options) {
  if (!options.isReservationRefused) return acknowledge;
  return [acknowledge, options](const Value& reply) {
    // Only -7 is diverted; other answers reach the acknowledgement unchanged.
    if (reply["stat"] != gNet::status::okWithReservation) return acknowledge(reply);
    options.takeRefusal(reply);
    if (options.showRefusal) return options.showRefusal(reply);
    gUI::showTextOption(
        {.texts = {reply["msg"].text()}, .okListener = options.onRefused, .showType = ShowType::okOnly});
  };
}

void ViewModel::request(const std::string& code, const Value& fields, Reply onReply, RequestOptions options) {
  // The request's own scope replaces the model's whole: one that sets only `areaID` also drops the
  // model's `rankType`.
  Value data = options.scope.value_or(scope()).fields();
  data.merge(fields);
  options.onRefused = keepingAlive(options.onRefused);
  options.takeRefusal = keepingAlive(options.takeRefusal);
  // Wrapped only when set, since the wrapper counts as a set callback and would suppress the
  // standard dialog.
  if (options.showRefusal) options.showRefusal = keepingAlive(options.showRefusal);
  const gNet::Handler acknowledge = withRefusal(keepingAlive(onReply), options);
  gNet::Handler onFailed;
  // Stays empty when none was given, because gNet resends after a first transport fault only if
  // `errFunc` is empty.
  if (options.onFailed) onFailed = keepingAlive(options.onFailed);
  gNet::call({.cmd = code, .data = data, .ackFunc = acknowledge, .errFunc = onFailed});
}

void ViewModel::onChange(Node owner, Callback redraw) { listen(owner, std::nullopt, redraw); }

void ViewModel::listen(Node owner, std::optional<TopicKey> topic, Callback redraw) {
  changes_.listen(owner, [topic, redraw](std::optional<TopicKey> changed) {
    // A listener of one topic hears that topic and a change of everything, but not another topic.
    if (!topic || !changed || topic == changed) redraw();
  });
}

std::shared_ptr<ViewModel> gFunc::getModel(std::string_view sceneName) {
  // A source set here answers for all scenes; its null does not fall back to the registry.
  if (const auto& make = state<ModelSource>().make) return make(sceneName);
  const ViewModelMaker* maker = Registered<ViewModelMaker>::find(sceneName);
  return maker ? (*maker)() : nullptr;
}
