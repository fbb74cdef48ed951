#include "util/numlib.hpp"

#include "app/wiring.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/texts/areaNames.hpp"

namespace {

void install() {
  numlib::hooks() = {.tellPlayer = [](const std::string& text) { gUI::toast(text); },
                     .areaLabel = gFunc::getPlatQu};
}

const Registered<app::Wiring> wiring{"numlib", {install}};

}  // namespace
