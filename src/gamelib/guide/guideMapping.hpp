#pragma once

#include <array>
#include <optional>

// Translations between the step ids and the other numberings that progress is kept in. Each is absent for a
// number that it does not cover.
namespace gGuide {

// From a numbering of fourteen steps.
std::optional<int> guideMapping(int id);

// From and to 100 + id, for the first 22 steps.
std::optional<int> guideMapping2(int stored);
std::optional<int> guideMapping3(int id);
// From and to 200 + id.
std::optional<int> guideMapping4(int stored);
std::optional<int> guideMapping5(int id);
// From and to 300 + id, which is what this client reports.
std::optional<int> guideMapping7(int stored);
std::optional<int> guideMapping8(int id);

inline constexpr std::array guideMapping6{1,  4,  7,  10, 12, 13, 14, 17, 18, 19, 20,
                                          21, 22, 23, 24, 25, 28, 29, 30, 31, 32, 39};
// Steps 31 to 39, moved up by two.
std::optional<int> guideMapping9(int id);

}  // namespace gGuide
