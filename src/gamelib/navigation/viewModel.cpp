#include "gamelib/navigation/viewModel.hpp"

#include "gamelib/net/gNet.hpp"
#include "util/context.hpp"

void ViewModel::request(const std::string& code, const Value& fields, Reply onReply) {
  gNet::call(code, fields, keepingAlive(onReply));
}

std::shared_ptr<ViewModel> gFunc::getModel(std::string_view sceneName) {
  if (const auto& make = state<ModelSource>().make) return make(sceneName);
  const ViewModelMaker* maker = Registered<ViewModelMaker>::find(sceneName);
  return maker ? (*maker)() : nullptr;
}
