/*
 * Packs and unpacks whole gzip streams in memory with zlib. Both directions set up a stream over
 * the input and let `drain` collect the output, differing in the step they pass.
 */
#include "platform/codec/gzip.hpp"

#define ZLIB_CONST
#include <zlib.h>

namespace gzip {
namespace {

// Adding 16 tells zlib to use the gzip header and trailer in place of its own.
constexpr int gzipWindow = MAX_WBITS + 16;
constexpr size_t maxInflatedBytes = size_t{64} << 20;

z_stream streamOver(std::string_view bytes) {
  return {.next_in = reinterpret_cast<const Bytef*>(bytes.data()),
          .avail_in = static_cast<uInt>(bytes.size())};
}

// Repeats `step` with a fresh chunk until zlib reports something other than `Z_OK`. Only
// `Z_STREAM_END` counts as success: truncated input ends in an error status, and passing the size
// limit leaves the loop with `Z_OK`, so both give nothing.
template <class Step>
std::optional<std::string> drain(z_stream& stream, Step step) {
  std::string output;
  char chunk[1 << 15];
  int status = Z_OK;
  while (status == Z_OK && output.size() <= maxInflatedBytes) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk);
    stream.avail_out = sizeof chunk;
    status = step();
    output.append(chunk, sizeof chunk - stream.avail_out);
  }
  return status == Z_STREAM_END ? std::optional(std::move(output)) : std::nullopt;
}

}  // namespace

std::string compress(std::string_view bytes) {
  z_stream stream = streamOver(bytes);
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzipWindow, 8, Z_DEFAULT_STRATEGY);
  auto output = drain(stream, [&] { return deflate(&stream, Z_FINISH); });
  deflateEnd(&stream);
  return std::move(output).value_or("");
}

std::optional<std::string> decompress(std::string_view bytes) {
  z_stream stream = streamOver(bytes);
  inflateInit2(&stream, gzipWindow);
  auto output = drain(stream, [&] { return inflate(&stream, Z_NO_FLUSH); });
  inflateEnd(&stream);
  return output;
}

}  // namespace gzip
