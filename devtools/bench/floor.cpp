#include "bench/floor.hpp"

#include <GLES2/gl2.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/geometry.hpp"
#include "platform/window/glSurface.hpp"
#include "util/millis.hpp"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* vertexShader = R"(
attribute vec4 place;
varying vec2 uv;
void main() { uv = place.zw; gl_Position = vec4(place.xy, 0.0, 1.0); })";
constexpr const char* fragmentShader = R"(
precision mediump float;
varying vec2 uv;
uniform sampler2D picture;
void main() { gl_FragColor = texture2D(picture, uv); })";

GLuint compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

// Noise with some transparency, so that nothing can be skipped.
GLuint noiseTexture(int width, int height, std::mt19937& random) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  for (uint32_t& pixel : pixels) pixel = random() | 0x80000000u;
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return texture;
}

// Two triangles of (x, y, u, v) in clip space for a rectangle given in canvas pixels.
void addQuad(std::vector<float>& vertices, double x, double y, double width, double height) {
  const auto cx = [](double px) { return static_cast<float>(px / _W * 2 - 1); };
  const auto cy = [](double py) { return static_cast<float>(1 - py / _H * 2); };
  const float l = cx(x), r = cx(x + width), t = cy(y), b = cy(y + height);
  for (const std::array<float, 4> corner : {std::array{l, t, 0.f, 0.f},
                                            {r, t, 1.f, 0.f},
                                            {l, b, 0.f, 1.f},
                                            {r, t, 1.f, 0.f},
                                            {r, b, 1.f, 1.f},
                                            {l, b, 0.f, 1.f}}) {
    vertices.insert(vertices.end(), corner.begin(), corner.end());
  }
}

double runFloor() {
  const GlSurface surface(GlSurface::Kind::hidden);
  const GLuint program = glCreateProgram();
  glAttachShader(program, compile(GL_VERTEX_SHADER, vertexShader));
  glAttachShader(program, compile(GL_FRAGMENT_SHADER, fragmentShader));
  glBindAttribLocation(program, 0, "place");
  glLinkProgram(program);
  glUseProgram(program);

  std::mt19937 random(1);
  const std::array backgrounds{noiseTexture(_W, _H, random), noiseTexture(_W, _H, random)};
  const GLuint icon = noiseTexture(60, 50, random);
  std::vector<float> vertices;
  addQuad(vertices, 0, 0, _W, _H);
  addQuad(vertices, 0, 0, _W, _H);
  for (int at = 0; at < 400; ++at) addQuad(vertices, at % 12 * 62, at / 12 * 40, 60, 50);

  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glEnableVertexAttribArray(0);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glViewport(0, 0, _W, _H);

  std::vector<double> times;
  for (int frame = 0; frame < 120; ++frame) {
    const auto start = Clock::now();
    glClear(GL_COLOR_BUFFER_BIT);
    // Sent again each frame, as a batching engine does.
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(float), vertices.data(), GL_STREAM_DRAW);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    for (int picture = 0; picture < 2; ++picture) {
      glBindTexture(GL_TEXTURE_2D, backgrounds[picture]);
      glDrawArrays(GL_TRIANGLES, picture * 6, 6);
    }
    glBindTexture(GL_TEXTURE_2D, icon);
    glDrawArrays(GL_TRIANGLES, 12, 400 * 6);
    glFinish();
    times.push_back(Millis(Clock::now() - start).count());
  }
  return median(times);
}

}  // namespace

double median(std::vector<double> samples) {
  if (samples.empty()) return 0;
  const auto middle = samples.begin() + samples.size() / 2;
  std::ranges::nth_element(samples, middle);
  return *middle;
}

double peakMemoryMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

Floor measureFloor() {
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) throw std::runtime_error("Cannot make a pipe");
  const pid_t child = fork();
  if (child == 0) {
    const Floor floor{runFloor(), peakMemoryMb()};
    const bool isWritten = write(ends[1], &floor, sizeof floor) == sizeof floor;
    _exit(isWritten ? 0 : 1);
  }
  close(ends[1]);
  Floor floor;
  const bool isRead = read(ends[0], &floor, sizeof floor) == sizeof floor;
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!isRead || status != 0) throw std::runtime_error("The bare GL loop failed");
  return floor;
}

}  // namespace bench
