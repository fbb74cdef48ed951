#include "scene/shared/contest/contestModel.hpp"

#include "util/context.hpp"

namespace contest {
namespace {

struct Binding {
  std::shared_ptr<ContestModel> model;
};

}  // namespace

void init(std::shared_ptr<ContestModel> model) { state<Binding>().model = std::move(model); }

std::shared_ptr<ContestModel> model() { return state<Binding>().model; }

std::string getWinName(const ContestModel& model) {
  return model.data.rankList.empty() ? "" : model.data.rankList.front().name;
}

}  // namespace contest
