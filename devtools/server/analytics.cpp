/*
 * Keeps the JSON body of each request under /log/ together with the path after that prefix, for
 * other code to read through analytics(). At 1000 records the oldest makes room for the newest.
 */
#include "server/analytics.hpp"

#include "server/server.hpp"
#include "util/context.hpp"

namespace server {
namespace {

constexpr std::string_view root = "/log/";

http::Response takeRecord(const http::Request& request) {
  constexpr size_t maxKept = 1000;
  std::vector<LogRecord>& records = analytics();
  if (records.size() == maxKept) records.erase(records.begin());
  records.push_back(
      {request.url.substr(request.url.find(root) + root.size()), Value::fromJson(request.body)});
  return {.status = 200};
}

const Registered<Route> route{std::string(root), {takeRecord}};

}  // namespace

std::vector<LogRecord>& analytics() { return state<std::vector<LogRecord>>(); }

}  // namespace server
