/*
 * Checks codecs, signatures, archive extraction and audio against fixed answers and against input
 * that must be refused. The codec and signature tests are plain calls, whose refusals come back as
 * empty or false results. Extraction reports through a callback, so those tests run frames, and
 * where a thread does the work also sleep, until the report arrives. Paths come from storage while
 * a client is current.
 */
#include <thread>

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
  // The two characters take six bytes in UTF-8, which padding fills up to one block of 16; 16
  // bytes make 24 characters of Base64.
  EXPECT_EQ(crypto::toBase64(*crypto::aesEncrypt("大人", key, vector)), "iuLsDqMz37h3/HYknaYTBw==");
  EXPECT_EQ(crypto::aesDecrypt(*crypto::fromBase64("iuLsDqMz37h3/HYknaYTBw=="), key, vector), "大人");
  // Five bytes are no whole number of 16-byte blocks, so there is nothing to decrypt.
  EXPECT_FALSE(crypto::aesDecrypt("short", key, vector));
  const std::string plain(100000, 'x'), packed = gzip::compress(plain);
  EXPECT_EQ(gzip::decompress(packed), plain);
  // A gzip stream ends in four bytes that give the plain length, so this cut leaves the compressed
  // data itself whole and must still be refused.
  EXPECT_FALSE(gzip::decompress(packed.substr(0, packed.size() - 4)));
}

TEST_F(Services, ASignatureHoldsOnlyForItsMessageAndKey) {
  const std::string key(32, 'k'), signature = crypto::sign("pack", key);
  EXPECT_TRUE(crypto::verify("pack", signature, crypto::publicKeyOf(key)));
  EXPECT_FALSE(crypto::verify("Pack", signature, crypto::publicKeyOf(key)));
  EXPECT_FALSE(crypto::verify("pack", signature, crypto::publicKeyOf(std::string(32, 'x'))));
  EXPECT_FALSE(crypto::verify("pack", signature, ""));
}

// Keeping step, the report comes in the next turn; beside the frames, in the first turn after the thread
// ends.
TEST_F(Services, ArchivesReportLaterAndHostileOnesWriteNothing) {
  const std::string zip = storage::temporaryPath("pack.zip"), folder = storage::documentsPath("out");
  for (const bool keepsStep : {true, false}) {
    SCOPED_TRACE(keepsStep ? "keeping step" : "beside the frames");
    archive::setKeepsStep(keepsStep);
    const auto extracted = [&] {
      std::optional<bool> isDone;
      archive::extract(zip, folder, [&](const archive::Names& names) { isDone = names.has_value(); });
      EXPECT_FALSE(isDone.has_value());
      EXPECT_EQ(archive::unreportedCount(), 1);
      drive::runFrames(1);
      // Keeping step gets exactly one frame, so the loop is for the thread alone; its limit keeps
      // a lost report from hanging the test.
      for (int turn = 0; !keepsStep && !isDone && turn < 10000; ++turn) {
        std::this_thread::sleep_for(1ms);
        drive::runFrames(1);
      }
      EXPECT_EQ(archive::unreportedCount(), isDone ? 0 : 1);
      return isDone.value();
    };
    for (const char* name : {"../evil", "/tmp/evil", "a/../../evil", "a\\..\\..\\evil", "C:evil"}) {
      // The harmless entry stands first, so an extraction that checked names only as it wrote
      // would leave "good" behind and fail the empty-folder check below.
      writeZip(zip, {{"good", "1"}, {name, "2"}});
      EXPECT_FALSE(extracted()) << name;
    }
    filelib::write(zip, "PK not a zip");
    EXPECT_FALSE(extracted());
    EXPECT_TRUE(filelib::listFiles(storage::documentsPath()).empty());
    // Two dots inside a name are no step to a parent folder, so this entry must be accepted.
    ZipEntries entries{{"a/b..c", "甲"}};
    for (int file = 0; file < 40; ++file)
      entries.emplace_back(concat("big/", file), std::string(1 << 16, 'x'));
    writeZip(zip, entries);
    EXPECT_TRUE(extracted());
    EXPECT_EQ(filelib::read(folder + "/a/b..c"), "甲");
    EXPECT_EQ(filelib::listFiles(folder + "/big").size(), 40u);
    EXPECT_EQ(filelib::read(folder + "/big/39"), std::string(1 << 16, 'x'));
    // The second pass expects an empty documents folder after its refusals, so the first must
    // leave nothing.
    filelib::remove(folder);
  }
}

// The client that goes stops the thread first, so nothing is written into the folders it leaves.
TEST_F(Services, AnExtractionEndsWithItsClient) {
  const std::string zip = storage::temporaryPath("big.zip");
  ZipEntries entries;
  for (int file = 0; file < 200; ++file) entries.emplace_back(concat(file), std::string(1 << 16, 'x'));
  writeZip(zip, entries);
  std::string documents;
  {
    drive::Headless client;
    client.makeCurrent();
    archive::setKeepsStep(false);
    documents = storage::documentsPath();
    archive::extract(zip, documents + "/out", [](const archive::Names&) { ADD_FAILURE() << "reported"; });
  }
  // Gives a thread that was still running time to make the folder again, which the next line would
  // then find.
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(filelib::isDirExist(documents));
}

TEST_F(Services, WithoutADeviceAnEffectEndsAndMusicGoesOn) {
  bool hasEnded = false;
  audio::play("samples/moving/pluck.mp3", {.channel = 1, .loops = audio::endless});
  // The endless music has no end to report, while the effect must complete within the single frame
  // run below.
  audio::play("samples/moving/pluck.mp3", {.channel = 32, .onComplete = [&] { hasEnded = true; }});
  drive::runFrames(1);
  EXPECT_TRUE(hasEnded);
  EXPECT_EQ(audio::playing(1), "samples/moving/pluck.mp3");
}

}  // namespace
