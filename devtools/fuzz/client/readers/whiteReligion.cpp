/*
 * Reads the same kind of entry answer for both reaches, local and area, chosen by the registered
 * name.
 */
#include "readers.hpp"
#include "scene/active/whiteReligion/model/whiteReligionViewModel.hpp"
#include "scene/active/whiteReligion/rules/variant.hpp"

namespace {

using namespace whiteReligion;

void enter(Reach reach, const Value& answer) {
  const auto model = std::make_shared<WhiteReligionViewModel>();
  // The reach is set before mapping, so mapEntered runs with it known.
  model->setType(reach);
  model->mapEntered(answer);
}

const Registered<AnswerReader> readers[] = {
    {"whiteReligion.enter", [](const Value& answer) { enter(Reach::local, answer); }},
    {"whiteReligion.areaEnter", [](const Value& answer) { enter(Reach::area, answer); }},
};

}  // namespace
