#pragma once

#include "server/navigateTrade/voyage.hpp"

namespace server::navigateTrade {

// A city's market in the current refresh: [id, stock, tag, price] rows.
Value marketOf(Voyage& voyage, int city);
// The row of one item there; absent when the city does not sell it.
Value marketRow(Voyage& voyage, int city, int id);
Value configuration();

}  // namespace server::navigateTrade
