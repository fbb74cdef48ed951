#include "drive/checkout.hpp"
#include "pack/packer.hpp"
#include "server/server.hpp"
#include "server/tables.hpp"
#include "util/filelib.hpp"
#include "util/text.hpp"

// Skin 12 ships without pictures, and so do the story pictures of the court case and the academy: they come
// in packs.
namespace server {
namespace {

constexpr const char* skinPackPath = "/packs/skin12.zip";
constexpr const char* storyPackPath = "/packs/story.zip";
constexpr int skins = 11, stories = 18;
constexpr int storyPacks[] = {1, 2, 3};

std::string borrowed(const std::string& path) { return filelib::read(checkout::artPath(path)).value_or(""); }

Value packRow(int loadType, Value packs) { return Value{{"loadType", loadType}, {"loadparameter", packs}}; }

Value offeredPacks() {
  const Value skin{{"zipID", 12}, {"zipVer", 1}, {"zipUrl", url(skinPackPath)}};
  Value story = Value::list();
  for (const int id : storyPacks)
    story.push(Value{{"zipID", id}, {"zipVer", 1}, {"zipUrl", url(storyPackPath)}});
  return Value::list({packRow(skins, Value::list({skin})), packRow(stories, story)});
}

http::Response serveSkinPack(const http::Request&) {
  const auto kind = [](const char* folder) {
    return borrowed(concat("assets/image/skin/", folder, "/5.png"));
  };
  return {.status = 200, .body = packer::zip({{"head_12.png", kind("head")}, {"full_12.png", kind("full")}})};
}

// One set of pictures serves every story pack: backgrounds and figures by the ids that the stories name.
http::Response serveStoryPack(const http::Request&) {
  ZipEntries files;
  for (int id = 1; id <= 4; ++id)
    files.emplace_back(concat(id, ".jpg"),
                       borrowed(concat("assets/newImage/scene/trial/bg/story/", id, ".jpg")));
  for (int id = 1; id <= 8; ++id)
    files.emplace_back(concat(id, ".png"), borrowed(concat("assets/newImage/scene/trial/role/", id, ".png")));
  return {.status = 200, .body = packer::zip(files)};
}

const Registered<TableMaker> maker{"commonLoadConfig", {offeredPacks}};
const Registered<Route> routes[] = {{skinPackPath, {serveSkinPack}}, {storyPackPath, {serveStoryPack}}};

}  // namespace
}  // namespace server
