/*
 * Times a bare OpenGL ES loop in a child process that FloorLoop forks. The parent writes one byte
 * into a pipe for each measurement, and the child answers with the raw bytes of a Floor, which
 * both sides lay out alike because they are the same program. The child makes its GL objects once,
 * draws 30 frames for each request and exits when the parent closes the asking pipe. The median
 * and peak memory helpers serve the parent's own figures too.
 */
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

constexpr int framesPerMeasure = 30;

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
  // On a little-endian machine the top byte is alpha, so the set bit keeps alpha between 128 and
  // 255.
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
  // Maps 0 to -1 and _W to 1. The vertical one is flipped, since canvas y grows downwards and clip
  // space y upwards: 0 gives 1 and _H gives -1.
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

// The loop's GL objects, made once in the child and drawn at each request.
class Loop {
 public:
  Loop() : surface_(GlSurface::Kind::hidden) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, vertexShader));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, fragmentShader));
    // The binding takes effect only at linking, so it must come before it; draw() relies on
    // attribute 0.
    glBindAttribLocation(program, 0, "place");
    glLinkProgram(program);
    glUseProgram(program);

    // A fixed seed gives the same noise in every run.
    std::mt19937 random(1);
    backgrounds_ = {noiseTexture(_W, _H, random), noiseTexture(_W, _H, random)};
    icon_ = noiseTexture(60, 50, random);
    // The order matters to draw(): vertices 0 to 5 and 6 to 11 are the two backgrounds, and the
    // icons start at 12.
    addQuad(vertices_, 0, 0, _W, _H);
    addQuad(vertices_, 0, 0, _W, _H);
    // Twelve icons to a row: number 13 lands at (62, 40). Rows are 40 apart and icons 50 high, so
    // neighbouring rows overlap and blend.
    for (int at = 0; at < icons; ++at) addQuad(vertices_, at % 12 * 62, at / 12 * 40, 60, 50);

    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    // The buffer stays bound, as the program stays in use, and draw() counts on both.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, _W, _H);
  }

  double medianFrameMs(int count) {
    std::vector<double> times;
    for (int frame = 0; frame < count; ++frame) {
      const auto start = Clock::now();
      draw();
      times.push_back(Millis(Clock::now() - start).count());
    }
    return median(times);
  }

 private:
  static constexpr int icons = 400;

  void draw() {
    glClear(GL_COLOR_BUFFER_BIT);
    // Sent again each frame, as a batching engine does.
    glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(float), vertices_.data(), GL_STREAM_DRAW);
    // With a buffer bound, the null pointer means offset 0 in it.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    for (int picture = 0; picture < 2; ++picture) {
      glBindTexture(GL_TEXTURE_2D, backgrounds_[picture]);
      glDrawArrays(GL_TRIANGLES, picture * 6, 6);
    }
    glBindTexture(GL_TEXTURE_2D, icon_);
    glDrawArrays(GL_TRIANGLES, 12, icons * 6);
    // Without this the clock would stop once the commands are queued, not when the frame is
    // finished.
    glFinish();
  }

  GlSurface surface_;
  std::array<GLuint, 2> backgrounds_{};
  GLuint icon_ = 0;
  std::vector<float> vertices_;
};

// The child's whole life: a frame time for each byte asked, until the parent closes its end.
[[noreturn]] void serve(int ask, int answer) {
  Loop loop;
  loop.medianFrameMs(framesPerMeasure);  // the driver's first frames compile and upload
  // The read returns 0 once the parent has closed its end, which ends the loop.
  for (char request = 0; read(ask, &request, 1) == 1;) {
    const Floor floor{loop.medianFrameMs(framesPerMeasure), peakMemoryMb()};
    if (write(answer, &floor, sizeof floor) != sizeof floor) _exit(1);
  }
  // Leaves without running the exit handlers and static destructors inherited from the parent, or
  // flushing its copied output buffers.
  _exit(0);
}
}  // namespace

// Takes a copy because nth_element reorders it. An even count gives the upper of the two middle
// values: 1, 2, 3, 4 gives 3.
double median(std::vector<double> samples) {
  if (samples.empty()) return 0;
  const auto middle = samples.begin() + samples.size() / 2;
  std::ranges::nth_element(samples, middle);
  return *middle;
}

double peakMemoryMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The kernel gives kilobytes: from "VmHWM: 51200 kB" stod skips the blanks, stops at the unit,
    // and the result is 50.
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

FloorLoop::FloorLoop() {
  std::array<int, 2> asks{};
  std::array<int, 2> answers{};
  if (pipe(asks.data()) != 0 || pipe(answers.data()) != 0) throw std::runtime_error("Cannot make a pipe");
  child_ = fork();
  if (child_ < 0) throw std::runtime_error("Cannot start the bare GL loop");
  if (child_ == 0) {
    // If the child kept its copy of the asking end, its read would never see the end of the pipe,
    // and the destructor would wait forever.
    close(asks[1]);
    close(answers[0]);
    serve(asks[0], answers[1]);
  }
  close(asks[0]);
  // With this end closed here, a child that dies ends the read in measure() instead of leaving it
  // blocked.
  close(answers[1]);
  ask_ = asks[1];
  answer_ = answers[0];
}

FloorLoop::~FloorLoop() {
  // Closing the pipe is what tells the child to exit, so it must come before the wait.
  close(ask_);
  close(answer_);
  int status = 0;
  waitpid(child_, &status, 0);
}

Floor FloorLoop::measure() {
  Floor floor;
  const char request = 'f';
  // Blocks until the child has drawn its frames, so the caller's work does not run beside the
  // loop.
  const bool isAnswered =
      write(ask_, &request, 1) == 1 && read(answer_, &floor, sizeof floor) == sizeof floor;
  if (!isAnswered) throw std::runtime_error("The bare GL loop failed");
  return floor;
}

}  // namespace bench
