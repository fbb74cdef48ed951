/*
 * Answers the version check with the address of one patch archive, or with an empty list for a
 * caller already at 330207, and builds that archive when it is fetched.
 */
#include "pack/packer.hpp"
#include "platform/codec/crypto.hpp"
#include "sdks/nativeBridge.hpp"
#include "server/server.hpp"

namespace server {
namespace {

constexpr const char* archivePath = "/GameCodeUpdate/330207.zip";

http::Response listPatches(const http::Request& request) {
  // What follows the last '=' in the URL is read as the caller's version: 330206 gets the archive,
  // 330207 nothing.
  const bool isBehind = Value(request.url.substr(request.url.rfind('=') + 1)).integer() < 330207;
  return jsonResponse({{"newVer", isBehind ? Value::list({url(archivePath)}) : Value::list()}});
}

http::Response servePatch(const http::Request&) {
  const Value modules{{"assets.data.patchNotes", R"(["修复若干问题"])"}};
  const std::string manifest = crypto::toBase64(nativeBridge::aes(modules.toJson()).value_or(""));
  return {.status = 200,
          .body = packer::sign({{"330207.crc", manifest}, {"notes/330207.txt", "修复若干问题"}},
                               packer::standInKey())};
}

const Registered<Route> routes[] = {{"/GameCodeUpdate/Game_checkUpdate", {listPatches}},
                                    {archivePath, {servePatch}}};

}  // namespace
}  // namespace server
