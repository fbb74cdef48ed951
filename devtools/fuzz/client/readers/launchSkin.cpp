#include "readers.hpp"
#include "scene/active/launchSkin/launchSkinViewModel.hpp"

namespace {

using launchSkin::LaunchSkinViewModel;

// The holders of servants' skins, then of wives'.
const Registered<AnswerReader> readers[] = {
    {"launchSkin.enter",
     [](const Value& answer) {
       std::make_shared<LaunchSkinViewModel>()->mappingEnter(answer[1], answer[2]);
     }},
};

}  // namespace
