/*
 * Declares a per-account query that returns an amount in yuan.
 */
#pragma once

#include "server/account.hpp"

namespace server::recharge {

int64_t yuanPaidToday(Account& account);

}  // namespace server::recharge
