#include "readers.hpp"
#include "scene/active/country/model/countryViewModel.hpp"

namespace {

using country::CountryViewModel;

// Each of the fief's entry answers as its model maps it.
template <void (CountryViewModel::*map)(const Value&)>
void enter(const Value& answer) {
  const auto model = std::make_shared<CountryViewModel>();
  model->mapConfig();
  (*model.*map)(answer);
}

const Registered<AnswerReader> readers[] = {
    {"country.mapFiefList", enter<&CountryViewModel::mapFiefList>},
    {"country.mapOwnFief", enter<&CountryViewModel::mapOwnFief>},
};

}  // namespace
