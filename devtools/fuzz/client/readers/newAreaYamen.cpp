/*
 * Registers one newAreaYamen reader, which gives mapEntered the answer whole, on a new model.
 */
#include "readers.hpp"
#include "scene/active/newAreaYamen/newAreaYamenViewModel.hpp"

namespace {

using newAreaYamen::NewAreaYamenViewModel;

const Registered<AnswerReader> readers[] = {
    {"newAreaYamen.mapEntered",
     [](const Value& answer) { std::make_shared<NewAreaYamenViewModel>()->mapEntered(answer); }},
};

}  // namespace
