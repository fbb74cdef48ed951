/*
 * Holds the game's title as one constant for all its users.
 */
#pragma once

inline constexpr const char* gameTitle = "Quorvane";
