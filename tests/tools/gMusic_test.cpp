/*
 * Checks that the listed sounds exist and which channel a sound takes: the tune plays on 1,
 * effects on 2 to 31 and a dub on 32.
 */
#include "tools/gMusic.hpp"

#include "data/clientData.hpp"
#include "platform/audio/audio.hpp"
#include "support/gameTest.hpp"

using Music = GameTest;

TEST_F(Music, EveryNameHasItsFile) {
  for (const char* table : {"effectData", "bgmData"}) {
    for (const Value& file : clientData::table(table))
      EXPECT_TRUE(storage::exists(file.text())) << file.text();
  }
}

TEST_F(Music, EffectsKeepOffTheVoiceChannel) {
  for (int channel = 2; channel <= 31; ++channel) EXPECT_EQ(gMusic::playEffect("button"), channel);
  // With all thirty effect channels busy the result is 0, and no running sound is cut off.
  EXPECT_EQ(gMusic::playEffect("button"), 0);
  gMusic::stopChannel(7);
  EXPECT_EQ(gMusic::playEffect("nothing"), 0);
  EXPECT_EQ(gMusic::playEffect("get"), 7);

  gMusic::playDub("wife3");
  EXPECT_EQ(audio::playing(32), "assets/music/common/wife3.mp3");
  gMusic::playDub("nothing");
  EXPECT_EQ(audio::playing(32), "");
}

TEST_F(Music, TunesResumeUnlessRewound) {
  gMusic::playBGM("raid");
  walk("wait 3000");
  gMusic::rePlayBGM("raid");
  gMusic::playBGM("feast");
  // 0 is what a failed play returns, so stopping it must leave the tune alone.
  gMusic::stopChannel(0);
  EXPECT_EQ(audio::playing(1), "assets/music/bgm/yanhui.mp3");
  gMusic::playBGM("raid");
  EXPECT_NEAR(audio::loopStart(1).count(), 3000, 50);
  gMusic::playBGM("home");
  // Raid is not the current tune here, so it starts over; the call above, made while it was
  // playing, kept its place.
  gMusic::rePlayBGM("raid");
  EXPECT_EQ(audio::loopStart(1), 0ms);

  gMusic::playBGM("nothing");
  EXPECT_EQ(audio::playing(1), "");
  EXPECT_EQ(gMusic::currentBGM(), "raid");
}
