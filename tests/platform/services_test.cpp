#include "pack/zipFile.hpp"
#include "platform/audio/audio.hpp"
#include "platform/codec/crypto.hpp"
#include "platform/codec/gzip.hpp"
#include "platform/storage/archive.hpp"
#include "support/gameTest.hpp"
#include "util/filelib.hpp"

namespace {

using Services = GameTest;

TEST_F(Services, CodecsAgreeWithKnownAnswersAndRefuseDamage) {
  EXPECT_EQ(crypto::md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(crypto::toBase64("fooba"), "Zm9vYmE=");
  EXPECT_EQ(crypto::fromBase64("Zm9vYg=="), "foob");
  EXPECT_FALSE(crypto::fromBase64("Zm9v*g=="));
  const std::string key(16, 'k'), vector(16, 'v');
  EXPECT_EQ(crypto::toBase64(*crypto::aesEncrypt("大人", key, vector)), "iuLsDqMz37h3/HYknaYTBw==");
  EXPECT_EQ(crypto::aesDecrypt(*crypto::fromBase64("iuLsDqMz37h3/HYknaYTBw=="), key, vector), "大人");
  EXPECT_FALSE(crypto::aesDecrypt("short", key, vector));
  const std::string plain(100000, 'x'), packed = gzip::compress(plain);
  EXPECT_EQ(gzip::decompress(packed), plain);
  EXPECT_FALSE(gzip::decompress(packed.substr(0, packed.size() - 4)));
}

TEST_F(Services, ASignatureHoldsOnlyForItsMessageAndKey) {
  const std::string key(32, 'k'), signature = crypto::sign("pack", key);
  EXPECT_TRUE(crypto::verify("pack", signature, crypto::publicKeyOf(key)));
  EXPECT_FALSE(crypto::verify("Pack", signature, crypto::publicKeyOf(key)));
  EXPECT_FALSE(crypto::verify("pack", signature, crypto::publicKeyOf(std::string(32, 'x'))));
  EXPECT_FALSE(crypto::verify("pack", signature, ""));
}

TEST_F(Services, ArchivesReportLaterAndHostileOnesWriteNothing) {
  const std::string zip = storage::temporaryPath("pack.zip"), folder = storage::documentsPath("out");
  const auto extracted = [&] {
    std::optional<bool> isDone;
    archive::extract(zip, folder, [&](const archive::Names& names) { isDone = names.has_value(); });
    EXPECT_FALSE(isDone.has_value());
    drive::runFrames(1);
    return isDone.value();
  };
  for (const char* name : {"../evil", "/tmp/evil", "a/../../evil", "a\\..\\..\\evil", "C:evil"}) {
    writeZip(zip, {{"good", "1"}, {name, "2"}});
    EXPECT_FALSE(extracted()) << name;
  }
  filelib::write(zip, "PK not a zip");
  EXPECT_FALSE(extracted());
  EXPECT_TRUE(filelib::listFiles(storage::documentsPath()).empty());
  writeZip(zip, {{"a/b..c", "甲"}});
  EXPECT_TRUE(extracted());
  EXPECT_EQ(filelib::read(folder + "/a/b..c"), "甲");
}

TEST_F(Services, WithoutADeviceAnEffectEndsAndMusicGoesOn) {
  bool hasEnded = false;
  audio::play("samples/moving/pluck.mp3", {.channel = 1, .loops = audio::endless});
  audio::play("samples/moving/pluck.mp3", {.channel = 32, .onComplete = [&] { hasEnded = true; }});
  drive::runFrames(1);
  EXPECT_TRUE(hasEnded);
  EXPECT_EQ(audio::playing(1), "samples/moving/pluck.mp3");
}

}  // namespace
