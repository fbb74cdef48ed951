#include "readers.hpp"
#include "scene/active/officialBanquet/officialBanquetViewModel.hpp"

namespace {

using officialBanquet::OfficialBanquetViewModel;

const Registered<AnswerReader> readers[] = {
    {"officialBanquet.mappingEnter",
     [](const Value& answer) { std::make_shared<OfficialBanquetViewModel>()->mappingEnter(answer); }},
    {"officialBanquet.mappingEnter2",
     [](const Value& answer) { std::make_shared<OfficialBanquetViewModel>()->mappingEnter2(answer); }},
    {"officialBanquet.sortEnterList",
     [](const Value& answer) { std::make_shared<OfficialBanquetViewModel>()->sortEnterList(answer); }},
};

}  // namespace
