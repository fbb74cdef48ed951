#include "readers.hpp"
#include "scene/active/flashSale/limitSecondsKillViewModel.hpp"

namespace {

// The sale sends nothing and reads no answer: its packs are rows of a table, read as any answer's rows are.
const Registered<AnswerReader> readers[] = {
    {"flashSale.packs",
     [](const Value& answer) {
       for (const Value& row : answer) flashSale::FlashPack::from(row);
     }},
};

}  // namespace
