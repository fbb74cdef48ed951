#include "readers.hpp"
#include "scene/active/launchSkin/launchSkinViewModel.hpp"

namespace {

using launchSkin::LaunchSkinViewModel;

// The holders of servants' skins, then of wives'.
const Registered<AnswerReader> readers[] = {
    {"launchSkin.mapEntered",
     [](const Value& answer) { std::make_shared<LaunchSkinViewModel>()->mapEntered(answer); }},
};

}  // namespace
