/*
 * Exposes the daily event's progress, including a new account's starting 30 yuan.
 */
#pragma once

#include "server/account.hpp"

namespace server::rechargeAward {

int64_t yuanPaidToday(Account& account);

}  // namespace server::rechargeAward
