#include "gamelib/dialogs/backKey.hpp"

#include "app/wiring.hpp"
#include "platform/system/native.hpp"

namespace {

const Registered<app::Wiring> wiring{
    "backKey", {[] { native::events().backKey.listen(stage(), [] { gUI::returnGuge(); }); }}};

}  // namespace
