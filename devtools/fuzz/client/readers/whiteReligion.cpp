#include "readers.hpp"
#include "scene/active/whiteReligion/model/whiteReligionViewModel.hpp"
#include "scene/active/whiteReligion/rules/variant.hpp"

namespace {

using namespace whiteReligion;

void enter(int type, const Value& answer) {
  const auto model = std::make_shared<WhiteReligionViewModel>();
  model->setType(type);
  model->mapEntered(answer);
}

const Registered<AnswerReader> readers[] = {
    {"whiteReligion.enter", [](const Value& answer) { enter(localType, answer); }},
    {"whiteReligion.areaEnter", [](const Value& answer) { enter(areaType, answer); }},
};

}  // namespace
