#include "server/account.hpp"

#include "server/server.hpp"
#include "util/context.hpp"

namespace server {
namespace {

constexpr int64_t firstUserID = 100001;

struct Accounts {
  std::map<std::string, Account> byGuid;
};

// Null for what is worn or unlocked rather than counted.
int64_t* countOf(Account& account, const Award& award) {
  if (award.kind == Award::Kind::prop) return &account.props[award.id];
  const bool isCounted = award.id <= playerValue::exp ||
                         (award.id >= playerValue::contribution && award.id <= playerValue::allianceWealth);
  return award.kind == Award::Kind::player && isCounted ? &account.values[award.id] : nullptr;
}

}  // namespace

Value Account::grant(const Awards& awards) {
  Value rows = Value::list();
  for (const Award& award : awards) {
    if (int64_t* count = countOf(*this, award)) *count += award.amount;
    rows.push(award.toValue());
  }
  return rows;
}

void Account::pay(const Awards& costs) {
  // The costs are tried on a copy first, so a refusal leaves the account untouched and repeated
  // costs add up: with 5 of a prop, two costs of 3 leave 2 and then -1, which is refused. A
  // negative amount is refused too, as it would add.
  Account after = *this;
  for (const Award& cost : costs) {
    int64_t* count = countOf(after, cost);
    if (!count || (cost.amount >= 0 && (*count -= cost.amount) >= 0)) continue;
    refuse(cost.kind == Award::Kind::prop ? "道具不足"
           : cost.id == playerValue::gold ? "元宝不足"
                                          : "资源不足");
  }
  for (const Award& cost : costs) {
    if (int64_t* count = countOf(*this, cost)) *count -= cost.amount;
  }
}

Account& account(const std::string& guid) {
  auto& accounts = state<Accounts>().byGuid;
  const auto [entry, isNew] = accounts.try_emplace(guid);
  if (isNew && !guid.empty()) {
    entry->second.guid = guid;
    // The size already includes the new entry, and the account with the empty guid is not counted.
    // The first named player gets 100001 and the second 100002, whether or not that account
    // exists.
    entry->second.userID = firstUserID + std::ssize(accounts) - 1 - accounts.contains("");
  }
  return entry->second;
}

Account* findAccount(int64_t userID) {
  for (auto& [guid, held] : state<Accounts>().byGuid) {
    if (held.userID == userID) return &held;
  }
  return nullptr;
}

}  // namespace server
