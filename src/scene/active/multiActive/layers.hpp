#pragma once

// The back key's order of the activity's views over its screen, each above the ones before it.
namespace multiActive {

enum class Layer { play = 5, itemStore, exchange, rankAwards, rankList, rankReward, playReward, storeDialog };

constexpr int backIndexOf(Layer layer) { return static_cast<int>(layer); }

}  // namespace multiActive
