#pragma once

#include <memory>

#include "scene/active/yingtianAc/model/yingtianAcViewModel.hpp"

// The academy's stories: the opening of a first visit, and the closing with the gold placard of its students.
namespace yingtianAc {

enum class Script { closing = 1, opening = 2 };

// Plays in `view`. The opening ends by handing `done` to `tour`; the closing shows the gold placard, whose
// tap runs `done`.
void playStory(Node view, std::shared_ptr<YingtianAcViewModel> model, Script script, Fn<void(Callback)> tour,
               Callback done);

// The edict that sums the event up, for the end layer of the main screen.
Node createImperialList(const YingtianAcViewModel& model);

// The placard's message and the edict's, from the end values; `nickName` is shown as it stands.
std::string placardMessage(const YingtianAcViewModel& model, const EndValue& end);
std::string edictMessage(const YingtianAcViewModel& model, const EndValue& end, const std::string& nickName);

}  // namespace yingtianAc
