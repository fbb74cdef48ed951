#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "util/fn.hpp"
#include "util/millis.hpp"
#include "util/value.hpp"

namespace server {

// What a test tells the in-process server, and hears from it.
struct Script {
  std::map<std::string, std::deque<Value>> replies;  // by request code or message name; each is used once
  std::vector<Value> received;                       // with the code or name under `cmd`
  bool isDown = false;
  Fn<Value(const Value&)> tamper;      // changes every answer
  Fn<Value(const Value&)> tamperPush;  // changes every message of the long connection
  Fn<Millis()> lateness;               // how long each answer is held back, as on a slow line

  // Notes the request, and gives its scripted reply if it has one.
  Value hear(const Value& request);
};
Script& script();

// Puts the server in place of the network, for the current context.
void runInProcess();

}  // namespace server
