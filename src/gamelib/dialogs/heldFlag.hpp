#pragma once

#include "platform/display/node.hpp"

enum class PlayerFlag { isPlay, isServantBack, isGuideText };

// Gives a flag of the player record a value for as long as `owner` exists. Owners may go in any order: when
// the last has gone, the flag is what it was before the first.
void holdFlag(Node owner, PlayerFlag flag, bool value);
// The same, but for no longer than `time`.
void holdFlagFor(Millis time, Node owner, PlayerFlag flag, bool value);
// Sets a flag outright, as the journey's own moments do (the start, a scene change, a lost link) and the
// pauses that outlive their view (a scene's, lifted only by the way home or a sequence's end): the holds
// standing then still put back, when they go, what they found.
void setFlag(PlayerFlag flag, bool value);
