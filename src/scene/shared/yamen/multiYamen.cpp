#include "scene/shared/yamen/multiYamen.hpp"

namespace multiYamen {

Node Court::parent() const { return gPar ? gPar : stage(); }

}  // namespace multiYamen
