#pragma once

#include <span>
#include <string_view>

namespace show {

// Who says a line of the place chatter: the entrants, or the place's host.
enum class Speaker : int { entrant = 1, host = 3 };

struct ScriptLine {
  std::string_view text;
  Speaker speaker = Speaker::entrant;
};

enum class TalkKind : int { thanks = 1, opening = 2, outcome = 3 };

std::span<const std::string_view> talkLines(int rankType, TalkKind kind);
// Empty for a place without a script.
std::span<const ScriptLine> dialogScript(int rankType, int placeID);

}  // namespace show
