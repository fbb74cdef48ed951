/*
 * Synthesises plucked notes and writes them as MP3. pluck draws pitches from the entry's random
 * generator and builds mono samples, which sound then runs through LAME.
 */
#include <lame/lame.h>

#include <numbers>

#include "art/style.hpp"
#include "util/filelib.hpp"

namespace art {
namespace {

constexpr int sampleRate = 22050;

// Soft plucked notes of a five-tone scale.
std::vector<short> pluck(const Entry& entry) {
  constexpr double scale[] = {261.6, 293.7, 329.6, 392.0, 440.0, 523.3, 587.3, 659.3};
  const double seconds = entry.number("seconds", 0.25), noteSeconds = std::min(seconds, 0.5);
  auto chance = entry.chance();
  std::vector<short> samples;
  // Notes are added whole, so 0.7 seconds becomes two notes of half a second each.
  while (samples.size() < seconds * sampleRate) {
    const double pitch = scale[chance.between(0, std::size(scale) - 1)] * 2 * std::numbers::pi;
    for (double time = 0; time < noteSeconds; time += 1.0 / sampleRate) {
      // Rises to full within 5 milliseconds and falls to zero by the note's end, so that notes
      // join without a click.
      const double loudness = std::min(time * 200, 1.0) * std::pow(1 - time / noteSeconds, 2);
      // The two sines reach at most 3500 * 1.25 = 4375, which fits a short.
      samples.push_back(
          static_cast<short>(3500 * loudness * (std::sin(pitch * time) + 0.25 * std::sin(2 * pitch * time))));
    }
  }
  return samples;
}

// Always MP3: the mixer goes by a file's content, whatever its ending.
void sound(const Entry& entry, const std::string& path) {
  const std::vector<short> samples = pluck(entry);
  const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
  lame_set_in_samplerate(lame.get(), sampleRate);
  lame_set_num_channels(lame.get(), 1);
  lame_set_brate(lame.get(), 48);
  lame_set_bWriteVbrTag(lame.get(), false);
  lame_init_params(lame.get());
  std::vector<unsigned char> bytes(samples.size() * 2 + 16384);
  int size =
      lame_encode_buffer(lame.get(), samples.data(), nullptr, samples.size(), bytes.data(), bytes.size());
  // Appends what LAME still holds back; without it the end of the sound would be lost.
  size += lame_encode_flush(lame.get(), bytes.data() + size, bytes.size() - size);
  filelib::write(path, std::string(bytes.begin(), bytes.begin() + size));
}

const Registered<Product> product{"sound", {sound}};

}  // namespace
}  // namespace art
