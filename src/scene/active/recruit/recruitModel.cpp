/*
 * Sends the two recruit requests and, when the reply comes, pays the cost and unlocks the servant
 * through `settle` before the caller's `done` runs, so `done` already finds the new player record.
 */
#include "scene/active/recruit/recruitModel.hpp"

namespace recruit {

void RecruitEvent::reqEnter(const SceneParams& params, Reply enter) {
  takeOpening(params);
  enter();
}

void RecruitRequests::reqSingleRecruit(int servantID, int recruitType, Callback done) {
  request("090600", {{"servantID", servantID}, {"recruitType", recruitType}},
          [servantID, done](const Value&) {
            settle(servantID);
            done();
          });
}

void RecruitRequests::reqGroupRecruit(int rankType, RecruitRow::Type type, int servantID, Callback done) {
  const Value fields{
      {"rankType", rankType}, {"recruitType", static_cast<int>(type)}, {"recruitID", servantID}};
  request("092700", fields, [type, servantID, done](const Value&) {
    // Type 2 goes straight to `done` and leaves the player record as it was.
    if (type == RecruitRow::Type::settled) settle(servantID);
    done();
  });
}

}  // namespace recruit
