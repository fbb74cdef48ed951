#include "drive/checkout.hpp"
#include "pack/packer.hpp"
#include "server/server.hpp"
#include "server/tables.hpp"
#include "util/filelib.hpp"
#include "util/text.hpp"

// Skin 12 ships without pictures: they come in a pack.
namespace server {
namespace {

constexpr const char* skinPackPath = "/packs/skin12.zip";

Value offeredPacks() {
  constexpr int skins = 11;
  const Value pack{{"zipID", 12}, {"zipVer", 1}, {"zipUrl", url(skinPackPath)}};
  return Value::list({Value{{"loadType", skins}, {"loadparameter", Value::list({pack})}}});
}

http::Response serveSkinPack(const http::Request&) {
  const auto borrowed = [](const char* kind) {
    return filelib::read(checkout::artPath(concat("assets/image/skin/", kind, "/5.png"))).value_or("");
  };
  return {.status = 200,
          .body = packer::zip({{"head_12.png", borrowed("head")}, {"full_12.png", borrowed("full")}})};
}

const Registered<TableMaker> maker{"commonLoadConfig", {offeredPacks}};
const Registered<Route> route{skinPackPath, {serveSkinPack}};

}  // namespace
}  // namespace server
