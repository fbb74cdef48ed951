#include "scene/shared/yamen/multiYamen.hpp"

#include "util/context.hpp"

namespace multiYamen {
namespace {

struct Binding {
  Court court;
};

Court& binding() { return state<Binding>().court; }

}  // namespace

Node Court::parent() const { return gPar ? gPar : stage(); }

void init(Court court) { binding() = std::move(court); }
const Court& bound() { return binding(); }

yamen::Model* model() { return bound().model.get(); }
std::shared_ptr<yamen::Model> sharedModel() { return bound().model; }
Node parent() { return bound().parent(); }
bool hasScene() { return bound().hasScene(); }
void preFightView() { bound().openPreFight(); }
Variant variant() { return bound().activeType; }

}  // namespace multiYamen
