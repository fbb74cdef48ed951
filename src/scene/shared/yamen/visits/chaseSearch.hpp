#pragma once

#include <memory>

#include "scene/shared/yamen/visits/visitBook.hpp"
#include "scene/shared/yamen/visits/visitStart.hpp"

namespace yamen {

// The third tab of the visits dialog, built into `content`; `dialog` goes when a chase starts.
void buildChaseTab(const Court& court, Node content, Node dialog, std::shared_ptr<yamen::VisitBook> book,
                   const VisitEnds& ends);

}  // namespace yamen
