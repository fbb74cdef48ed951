/*
 * Resolves where a court's views hang: its own group if set, else the stage.
 */
#include "scene/shared/yamen/multiYamen.hpp"

namespace yamen {

Node Court::parent() const { return gPar ? gPar : stage(); }

}  // namespace yamen
