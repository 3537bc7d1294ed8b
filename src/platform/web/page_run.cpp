#include "platform/web/page_run.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "places/program.h"
#include "platform/cp437.h"
#include "platform/headless/key_script.h"
#include "platform/screen_report.h"
#include "platform/web/browser_keys.h"
#include "platform/web/page_calls.h"
#include "platform/web/web_front_end.h"
#include "toolkit/regular_file.h"

namespace vlx {
namespace {

// The colour file lives in the page's storage; the program reads and
// writes its usual file, which is filled from the storage when a run
// starts and copied back whenever it has changed. A copy the storage
// refuses is a write that failed: one beep, as for a file that cannot be
// written, and the colours last for the run.
class StoredColorFile {
 public:
  void Load() {
    const std::filesystem::path path(kColorFileName);
    stored_ = page::StoredColorFile();
    std::error_code ignored;
    if (!stored_ || !ReplaceRegularFile(path, *stored_)) std::filesystem::remove(path, ignored);
  }
  // False when a change could not be stored.
  bool StoreIfChanged() {
    const auto now = ReadRegularFile(std::filesystem::path(kColorFileName), kColorFileReadLimit);
    if (!now || now == stored_) return true;
    stored_ = now;
    return page::StoreColorFile(*now);
  }

 private:
  std::optional<std::string> stored_;
};

// What the runs share; the exported functions see it.
struct PageRun {
  StoredColorFile color_file;
  WebPlatform front_end{[this] {
    if (!color_file.StoreIfChanged()) front_end.speaker.Beep();
  }};
  std::optional<Session> session;
  bool ended = false;
  double started_ms = 0;
};

PageRun* current = nullptr;

void RunOnce(PageRun& run, const TopicTable& topics, bool show_intro) {
  run.color_file.Load();
  run.ended = false;
  run.front_end.speaker.ResetCount();
  run.started_ms = page::MonotonicMilliseconds();
  SessionOptions options;
  options.show_intro = show_intro;
  run.session.emplace(run.front_end.platform, topics, options);
  RunProgram(*run.session);
  run.ended = true;
  run.front_end.display.Present(run.session->machine.CurrentFrame());
  run.front_end.keyboard.Wait();
}

}  // namespace

void RunInPage(const TopicTable& topics, bool show_intro) {
  // Emscripten starts with a umask of 0777, under which a new colour file
  // could not even be read back; a shell's usual one instead.
  umask(022);
  PageRun run;
  current = &run;
  for (;;) RunOnce(run, topics, show_intro);
}

}  // namespace vlx

// The page script's way in. Each returns at once; keys are only queued.
extern "C" {

// A KeyboardEvent's key value; 1 when the program takes the key.
EMSCRIPTEN_KEEPALIVE int vlx_press(const char* key, int shift) {
  const auto pressed = vlx::KeyForBrowserKey(key, shift != 0);
  if (!pressed || vlx::current == nullptr) return 0;
  vlx::current->front_end.keyboard.Push(*pressed);
  return 1;
}

// Queues the keys of a script in the notation of --keys; the empty text,
// or what is wrong with the script (and then nothing is queued).
EMSCRIPTEN_KEEPALIVE const char* vlx_type(const char* script) {
  static std::string error;
  auto keys = vlx::ParseKeyScript(script);
  if (const auto* problem = std::get_if<vlx::KeyScriptError>(&keys)) {
    error = problem->message;
    return error.c_str();
  }
  if (vlx::current == nullptr) return "the program has not started";
  for (const vlx::Key& key : std::get<std::vector<vlx::Key>>(keys)) {
    vlx::current->front_end.keyboard.Push(key);
  }
  return "";
}

// The screen report as JSON, valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* vlx_screen() {
  static std::string json;
  if (vlx::current == nullptr || !vlx::current->session) return "null";
  vlx::PageRun& run = *vlx::current;
  const vlx::Frame frame = run.session->console.Snapshot();
  const double seconds = (vlx::page::MonotonicMilliseconds() - run.started_ms) / 1000;
  json = vlx::ScreenJson(
      {frame, run.session->scheme, run.ended, seconds, run.front_end.speaker.Beeps()});
  return json.c_str();
}

// The Unicode character that shows a code page 437 code.
EMSCRIPTEN_KEEPALIVE int vlx_glyph(int code) {
  return static_cast<int>(vlx::Cp437ToUnicode(static_cast<std::uint8_t>(code)));
}

}  // extern "C"
