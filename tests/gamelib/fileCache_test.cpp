/*
 * Serves files from the temporary folder through a local route and checks how picture packs and
 * icons are fetched, unpacked, named and replaced in the documents folder. A test writes a zip,
 * offers it in a configuration row or asks for it by address, waits, and then looks at the path of
 * the picture drawn or at the files on disk. The fixture's zip path and the addresses used must
 * both end in pack.zip, because the route finds its file by that name.
 */
#include "data/serverData.hpp"
#include "drive/checkout.hpp"
#include "gamelib/fileCache/gImgCache.hpp"
#include "gamelib/fileCache/icons.hpp"
#include "gamelib/fileCache/packImages.hpp"
#include "pack/zipFile.hpp"
#include "server/server.hpp"
#include "support/gameTest.hpp"
#include "util/filelib.hpp"

namespace {

using namespace gFileCache;

http::Response serveScratch(const http::Request& request) {
  // The file is read anew for each request, so a test changes the answer by writing the file
  // between two downloads. Without a file the answer is 404 with an empty body.
  const auto bytes = filelib::read(storage::temporaryPath(downloadMod::fileNameOf(request.url)));
  return {.status = bytes ? 200 : 404, .body = bytes.value_or("")};
}

const Registered<server::Route> route{"/scratch/", {serveScratch}};

class FileCache : public GameTest {
 protected:
  // Offers a single pack of the given kind. Calling it again with the same id and a higher version
  // plays the part of an updated pack.
  static void offer(int loadType, int id, int version) {
    const Value row{{"zipID", id}, {"zipVer", version}, {"zipUrl", server::url("/scratch/pack.zip")}};
    serverData::setTable("commonLoadConfig", {{loadType, {{"loadparameter", Value::list({row})}}}});
    applyConfiguration();
  }

  static std::vector<std::string> filesIn(const char* folder) {
    return filelib::listFiles(storage::documentsPath(folder));
  }

  const std::string picture = *filelib::read(checkout::artPath("samples/icon.png")),
                    zip = storage::temporaryPath("pack.zip");
};

TEST_F(FileCache, ASkinShowsItsDefaultUntilItsPackHasCome) {
  const ImageRequest request{.loadType = LoadType::skin, .zipID = 12, .imgType = skinImage::icon};
  writeZip(zip, {{"icon_12.png", picture}});
  offer(11, 12, 3);
  // Nothing has had time to arrive yet, so the default is drawn; the same request after 100 ms
  // finds the unpacked file.
  EXPECT_EQ(creatDefaultImg(request).node.as<Image>().filePath(), "assets/image/props/icon_back/1.png");
  drive::wait(100ms);
  EXPECT_EQ(creatDefaultImg(request).node.as<Image>().filePath(), "assets/image/skins/skin12/icon_12.png");
  EXPECT_TRUE(readyLoadFunc(LoadType::skin, 12));

  // A zip of another skin stands by to show that an update clears away the old files of skin 12
  // alone.
  filelib::write(storage::documentsPath("assets/skinZip/skin7_1.zip"), "");
  offer(11, 12, 4);
  EXPECT_EQ(filesIn("assets/skinZip"), std::vector<std::string>{"skin7_1.zip"});
  // The outdated picture is deleted before it could be drawn.
  EXPECT_EQ(creatDefaultImg(request).source, PackImage::Source::fallback);
  EXPECT_FALSE(readyLoadFunc(LoadType::skin, 12));
}

TEST_F(FileCache, TheServersSkinPackIsFetchedOnceAndOutlastsARestart) {
  const auto body = [] {
    return creatDefaultImg({.zipID = 12, .imgType = skinImage::full}).node.as<Image>();
  };
  walk("login");
  EXPECT_EQ(body().filePath(), "assets/image/servant/full/7.png");
  // The wait lets the pack arrive after the first login. With the network then cut, the picture
  // drawn has to come from disk.
  walk("wait 200\nlogin again\nnet down");
  EXPECT_EQ(body().at(375, 667).filePath(), "assets/image/skins/skin12/full_12.png");
  walk("shot skinPack.png");
}

TEST_F(FileCache, EachKindOfPictureHasItsNameInThePack) {
  using enum LoadType;
  // The expected names differ by kind and picture type, and so do their endings: a theme's small
  // picture is a png and its big one a jpg. For stories, type 3 names the file by the last number,
  // 4.jpg, while type 4 uses the pack's id, 9.png.
  const std::pair<ImageRequest, const char*> cases[] = {
      {{cloth, 9, "", 2}, "cloths/cloth9/change_9.png"},
      {{head, 9999, "user_head"}, "heads/head9999/9999.png"},
      {{skin, 99, "", skinImage::stripFigure}, "skins/skin99/nocloth_99.png"},
      {{skin, 99, "", skinImage::wifeAtHome}, "skins/skin99/home_99.png"},
      {{badge, 9, "", 2}, "badges/badge9/m9.png"},
      {{theme, 9, "", 1}, "themes/theme9/small_9.png"},
      {{theme, 9, "", 2}, "themes/theme9/big_9.jpg"},
      {{headBg, 9, "", 2}, "headBgs/headBg9/9.png"},
      {{shoppingBg, 9, "", 1}, "shoppings/shoppingBg9/big_9.jpg"},
      {{story, 9, "", 3, 4}, "stories/story9/4.jpg"},
      {{story, 9, "", 4}, "stories/story9/9.png"}};
  for (const auto& [request, name] : cases) {
    const std::string path = concat("assets/image/", name);
    // The picture is put in place by hand, so this checks the naming without any download.
    filelib::write(storage::documentsPath(path), picture);
    EXPECT_EQ(creatDefaultImg(request).node.as<Image>().filePath(), path);
  }
  // No file was written for skin 7, so the request falls back to a shipped picture.
  EXPECT_EQ(creatDefaultImg({skin, 7, "", skinImage::stripFigure}).source, PackImage::Source::shipped);
}

TEST_F(FileCache, EveryoneWaitingHearsHowAnArtPackEnded) {
  const auto outcomes = [&] {
    // The vector has its full size before references to its elements are captured, so they stay
    // valid. Each event overwrites the last, which leaves the final phase; the wait has to cover
    // all events because the vector is local.
    std::vector<Phase> last(2);
    for (Phase& phase : last)
      loadArtZip(LoadType::welfare, server::url("/scratch/pack.zip"), 5, 1,
                 [&phase](const Event& event) { phase = event.phase; });
    drive::wait(300ms);
    return last;
  };
  // No zip has been written yet, so the route answers 404 and both callers hear of the failure.
  EXPECT_EQ(outcomes(), std::vector(2, Phase::failed));
  // An entry that climbs out of its folder fails the whole pack, and nothing is left under assets.
  writeZip(zip, {{"../../escape.png", picture}});
  EXPECT_EQ(outcomes(), std::vector(2, Phase::failed));
  EXPECT_TRUE(filesIn("assets").empty());
  // The same pack and version can be asked for again after a failure. Success also leaves a
  // VERSION_1 file beside the unpacked pictures.
  writeZip(zip, {{"figure/page.png", picture}});
  EXPECT_EQ(outcomes(), std::vector(2, Phase::complete));
  EXPECT_TRUE(isArtReady(LoadType::welfare, 5, 1));
  EXPECT_EQ(filesIn("assets/image/welfare"),
            (std::vector<std::string>{"welfare5/VERSION_1", "welfare5/figure/page.png"}));
}

TEST_F(FileCache, AnIconKeepsItsOlderFileUntilTheNewOneIsThere) {
  EXPECT_FALSE(loadPropIcon({9, 2}).hasPicture);
  filelib::write(storage::documentsPath("assets/image/props/9_1.png"), picture);
  const IconSource item{9, 2, server::url("/scratch/9.png")};
  // In the first pass the server has no 9.png, so the older file stays and is drawn. The file
  // written at the end of that pass lets the second one fetch version 2, which replaces 9_1.png.
  for (const char* kept : {"9_1.png", "9_2.png"}) {
    const Node icon = loadPropIcon(item).node;
    drive::wait(100ms);
    EXPECT_EQ(filesIn("assets/image/props"), std::vector<std::string>{kept});
    EXPECT_EQ(icon.children().back().as<Image>().filePath(), concat("assets/image/props/", kept));
    filelib::write(storage::temporaryPath("9.png"), picture);
  }
}

TEST_F(FileCache, ACachedPictureIsShownAtItsStoredSize) {
  gImgCache::init();
  EXPECT_EQ(gImgCache::tNeedPath().size(), 192u);
  gImgCache::cacheImg("samples/icon.png", {10, 20});
  // No size is given here, so the height of 20 comes from the size passed to cacheImg.
  EXPECT_EQ(gImgCache::newCacheImage("samples/icon.png").height(), 20);
}

}  // namespace
