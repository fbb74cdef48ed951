/*
 * Picks the parent for a yamen screen's views at each call, so callers need not test gPar
 * themselves.
 */
#include "scene/shared/yamen/court.hpp"

namespace yamen {

Node Court::parent() const { return gPar ? gPar : stage(); }

}  // namespace yamen
