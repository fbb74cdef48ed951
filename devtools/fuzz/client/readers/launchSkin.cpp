#include "readers.hpp"
#include "scene/active/launchSkin/launchSkinViewModel.hpp"

namespace {

using launchSkin::LaunchSkinViewModel;

// The holders of servants' skins, then of wives', for the first open launch.
const Registered<AnswerReader> readers[] = {
    {"launchSkin.mapAnswers",
     [](const Value& answer) {
       std::make_shared<LaunchSkinViewModel>()->mapAnswers({}, answer[1], answer[2]);
     }},
};

}  // namespace
