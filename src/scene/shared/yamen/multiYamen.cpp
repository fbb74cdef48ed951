#include "scene/shared/yamen/multiYamen.hpp"

#include "util/context.hpp"

namespace multiYamen {
namespace {

struct Binding {
  Options options;
};

Options& bound() { return state<Binding>().options; }

}  // namespace

void init(Options options) { bound() = std::move(options); }

yamen::Model* model() { return bound().model.get(); }
std::shared_ptr<yamen::Model> sharedModel() { return bound().model; }
Node parent() { return bound().gPar ? bound().gPar : stage(); }
bool hasScene() { return static_cast<bool>(bound().preFightView); }
void preFightView() { bound().preFightView(); }
Variant variant() { return bound().activeType; }

}  // namespace multiYamen
