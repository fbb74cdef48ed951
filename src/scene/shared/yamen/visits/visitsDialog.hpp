#pragma once

#include <memory>

#include "scene/shared/yamen/visits/visitBook.hpp"
#include "scene/shared/yamen/visits/visitStart.hpp"

// Who visited the player's yamen, with revenge on them, and the search for a player to chase or protect.
namespace yamen {

// Over the court's group; open it once the visits have loaded.
Node openVisits(const Court& court, std::shared_ptr<yamen::VisitBook> book, const VisitEnds& ends);

}  // namespace yamen
