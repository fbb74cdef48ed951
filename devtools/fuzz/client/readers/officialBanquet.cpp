/*
 * Offers officialBanquet's list, banquet and entry-list sorting as separate readers. Each has a
 * new model, so sortEnterList works from its argument with neither mapping run beforehand.
 */
#include "readers.hpp"
#include "scene/active/officialBanquet/officialBanquetViewModel.hpp"

namespace {

using officialBanquet::OfficialBanquetViewModel;

const Registered<AnswerReader> readers[] = {
    {"officialBanquet.mapList",
     [](const Value& answer) { std::make_shared<OfficialBanquetViewModel>()->mapList(answer); }},
    {"officialBanquet.mapBanquet",
     [](const Value& answer) { std::make_shared<OfficialBanquetViewModel>()->mapBanquet(answer); }},
    {"officialBanquet.sortEnterList",
     [](const Value& answer) { std::make_shared<OfficialBanquetViewModel>()->sortEnterList(answer); }},
};

}  // namespace
