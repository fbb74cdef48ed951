#include "boot_model/loadTools.hpp"

#include <algorithm>
#include <span>

#include "platform/system/settings.hpp"
#include "util/text.hpp"

namespace loadTools {
namespace {

constexpr std::string_view marker = "QVHOTU";

void swapHalves(std::span<char> bytes) {
  const size_t half = bytes.size() / 2;
  std::swap_ranges(bytes.begin(), bytes.begin() + half, bytes.begin() + half);
}

void swapHalvesDeeply(std::span<char> bytes) {
  const size_t half = bytes.size() / 2;
  if (half == 0) return;
  swapHalves(bytes);
  swapHalvesDeeply(bytes.first(half));
  swapHalvesDeeply(bytes.subspan(half, half));
}

}  // namespace

bool isOpenHotUpdate() { return settings::all()["isOpenHotUpdate"].flag(true); }

std::string jiami(std::string_view text) {
  return text.starts_with(marker) ? std::string(text) : concat(marker, bitEncode(text));
}

std::string jiemi(std::string_view text) {
  return text.starts_with(marker) ? bitEncode(text.substr(marker.size())) : std::string(text);
}

std::string bitEncode(std::string_view text) {
  std::string swapped(text);
  swapHalves(swapped);
  return swapped;
}

std::string exchangeBit(std::string text) {
  swapHalvesDeeply(text);
  return text;
}

std::string doCode(std::string text) {
  for (size_t at = 1; at < text.size(); at += 2) std::swap(text[at - 1], text[at]);
  return text;
}

}  // namespace loadTools
