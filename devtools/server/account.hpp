#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "model/award.hpp"

namespace server {

// One player. The role login gives a new account its start.
class Account {
 public:
  // A feature's own record of this player, made on first use.
  template <class T>
  T& of() {
    auto& record = records_[typeid(T)];
    if (!record) record = std::make_shared<T>();
    return *static_cast<T*>(record.get());
  }

  // Player values and props are counted; other kinds are only passed on. Gives the rows for the answer.
  Value grant(const Awards& awards);
  Value grant(const Value& rows) { return grant(Award::listFrom(rows)); }
  // All of it, or a refusal.
  void pay(const Awards& costs);
  void pay(const Award& cost) { pay(Awards{cost}); }
  int64_t& gold() { return values[playerValue::gold]; }

  std::string guid;
  int64_t userID = 0;
  std::string nickName;
  int64_t allianceID = 0;
  int64_t vipLV = 0;
  std::map<int, int64_t> values;  // by `playerValue` id
  std::map<int, int64_t> props;

 private:
  std::map<std::type_index, std::shared_ptr<void>> records_;
};

// Made on first use, with a user id of its own.
Account& account(const std::string& guid);
// Null when nobody has that id.
Account* findAccount(int64_t userID);

}  // namespace server
