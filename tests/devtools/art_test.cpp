/*
 * Puts the sample pictures in rows on one screen, adds a stroked text and a particle emitter, and
 * takes a screenshot after a second.
 */
#include "drive/checkout.hpp"
#include "platform/display/emitter.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shape.hpp"
#include "platform/display/text.hpp"
#include "support/gameTest.hpp"
#include "util/filelib.hpp"

using Art = GameTest;

TEST_F(Art, EveryStyleGivesAPictureThatTheEngineShows) {
  newRect(_W, _H).at(_MW, _MH).setFillColor(Color::hex(0x3c4a48));
  std::vector<Image> samples;
  for (const std::string& name : filelib::listDir(checkout::artPath("samples"))) {
    // This entry is a directory with the emitter's data, not a picture.
    if (name != "moving") samples.push_back(newImage("samples/" + name).setAnchor(0, 0));
  }
  // Tallest first, so the first picture sets its row's height and the next row starts 4 below it.
  std::ranges::sort(samples, std::greater(), [](Image sample) { return sample.height(); });
  Bounds row = Bounds::at(0, 0, 0, 0);
  for (const Image sample : samples) {
    if (row.xMax + sample.width() > _W) row = Bounds::at(0, row.yMax + 4, 0, 0);
    row.include(sample.at(row.xMax + 4, row.yMin).contentBounds());
  }
  newText("正一品·大学士 128万", {.size = 30, .strokeColor = Color::black(), .strokeWidth = 2}).at(_MW, 1300);
  const Emitter embers =
      newEmitter(Value::fromJson(*storage::read("samples/moving/embers.json"))).at(650, 1320);
  walk(R"(wait 1000
          expect text "已领取"
          shot styles.png)");
  EXPECT_NEAR(embers.particleCount(), 20, 1);
}
