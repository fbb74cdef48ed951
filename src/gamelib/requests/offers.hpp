/*
 * Requests a day's reward or a triggered gift, then calls back.
 */
#pragma once

#include "util/fn.hpp"

namespace gReq {

void reqSevenday(int days, Callback done);
void reqTriggerGift(int giftID, Callback done);

}  // namespace gReq
