#include "model/userModel.hpp"
#include "readers.hpp"
#include "scene/active/openFund/openFundViewModel.hpp"

namespace {

using namespace openFund;

// The fund comes in the player record; what the entry's dot and the screen read from it.
void fundData(const Value& answer) {
  Value& stored = userModel::data().fundData;
  const Value kept = std::exchange(stored, answer);
  const auto model = std::make_shared<OpenFundViewModel>();
  Fund::current();
  model->getIsOpen();
  model->isShowOutSideRed();
  for (const Line& line : Line::all()) line.next();
  stored = kept;
}

const Registered<AnswerReader> readers[] = {{"openFund.fundData", fundData}};

}  // namespace
