// A figure's two files, as a fix pack may replace them: "skeleton.json", a zero byte, then "skeleton.atlas".
#include "platform/engine.hpp"
#include "platform/skeleton/skeleton.hpp"
#include "support.hpp"
#include "util/filelib.hpp"

namespace {

void put(const std::string& name, std::string_view text) {
  if (!filelib::write(storage::documentsPath("figure/" + name), text)) fuzz::fail("cannot write the figure");
}

// Plays every animation on a few tracks, in every skin, through blends and queues.
void play(Skeleton figure, const Value& skeleton) {
  int track = 0;
  for (const auto& [name, animation] : skeleton["animations"].fields()) {
    figure.setAnimationByName(track % 3, name.text(), track % 2 == 0)
        .addAnimationByName(track % 3, name.text(), true);
    figure.update(animation["duration"].number() * 500ms).update(1s / 7);
    ++track;
  }
  for (const auto& [name, skin] : skeleton["skins"].fields()) figure.setSkin(name.text()).update(1s);
  for (const Value& bone : skeleton["bones"]) figure.bonePosition(bone["name"].text());
  figure.setMixTime(0ms).setTimeScale(-1).update(3s).clearTrack(1).update(10min);
  for (int frame = 0; frame < 5; ++frame) engine::runFrame(2s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Client client;
  const std::string_view input = fuzz::bytes(data, size);
  const size_t split = std::min(input.find('\0'), input.size());
  put("skeleton.json", input.substr(0, split));
  put("skeleton.atlas", input.substr(std::min(split + 1, input.size())));
  const Skeleton figure = newSkeleton({"figure", BaseDir::documents});
  if (figure) {
    stage().add(figure);
    play(figure, Value::fromJson(input.substr(0, split)));
  }
  return 0;
}
