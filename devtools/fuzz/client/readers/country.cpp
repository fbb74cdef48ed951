#include "readers.hpp"
#include "scene/active/country/countryViewModel.hpp"

namespace {

using country::CountryViewModel;

// The entry data as each of the fief's opening kinds reads it.
void enter(int openType, const Value& enterData) {
  const auto model = std::make_shared<CountryViewModel>();
  model->mappingConfig();
  model->mapEntry(openType, enterData);
}

const Registered<AnswerReader> readers[] = {
    {"country.enterList", [](const Value& answer) { enter(1, answer); }},
    {"country.enterOwn", [](const Value& answer) { enter(3, answer); }},
};

}  // namespace
