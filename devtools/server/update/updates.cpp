/*
 * Tells a client whether to update and builds the pack it is pointed to. The answer joins fixed
 * fields with a verdict, taken from the script if that has one and otherwise from the client's
 * version.
 */
#include "drive/checkout.hpp"
#include "pack/packer.hpp"
#include "server/script.hpp"
#include "server/server.hpp"
#include "util/filelib.hpp"

namespace server {
namespace {

constexpr int64_t fixedVersion = 330207;
constexpr const char* packPath = "/update/pack1.zip";

Value verdict(const Value& query) {
  if (Value scripted = script().hear(query); scripted.isPresent()) return scripted;
  // With the pack offered, 330206 gets 3 and 330207 gets 1. The pack's build data carries the same
  // number, so a query that reports it is offered nothing more.
  const bool isOffered = options().offersFixPack && query["ver"].integer() < fixedVersion;
  return {{"verStat", isOffered ? 3 : 1}};
}

http::Response answerQuery(const http::Request& request) {
  return jsonResponse(Value{{"stat", 1}, {"url", url(packPath)}}.merge(verdict(payloadOf(request.body))));
}

// It raises the version and brings winter to the login scene.
http::Response serveFixPack(const http::Request&) {
  const auto read = [](const std::string& path) { return filelib::read(path).value_or(""); };
  Value build = Value::fromJson(read(checkout::sourcePath("assets/data/runtimeData.json")));
  build.merge({{"ver", fixedVersion}, {"sVersion", "V3.3.0207"}});
  const ZipEntries files{{"assets/data/runtimeData.lu", build.toJson()},
                         {"assets/image/bg/bg3.jpg", read(checkout::artPath("assets/image/bg/bg3_1.jpg"))}};
  return {.status = 200, .body = packer::sign(packer::fixPack("pack1", files), packer::standInKey())};
}

const Registered<Route> routes[] = {{"/update", {answerQuery}}, {packPath, {serveFixPack}}};

}  // namespace
}  // namespace server
