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
    read_entry_.reset();
  }
  // False when a change could not be stored. Called before every frame,
  // so the file is read only when its entry changed: the program only
  // ever replaces it whole (a new file renamed over the old: a new inode);
  // size and time are looked at too, should anything write it in place.
  bool StoreIfChanged() {
    struct stat info{};
    if (stat(std::string(kColorFileName).c_str(), &info) != 0) return true;
    const Entry entry{info.st_ino, info.st_size, info.st_mtime};
    if (entry == read_entry_) return true;
    read_entry_ = entry;
    const auto now = ReadRegularFile(std::filesystem::path(kColorFileName), kColorFileReadLimit);
    if (!now || now == stored_) return true;
    stored_ = now;
    return page::StoreColorFile(*now);
  }

 private:
  struct Entry {
    ino_t inode;
    off_t size;
    time_t modified;
    bool operator==(const Entry&) const = default;
  };
  std::optional<std::string> stored_;
  std::optional<Entry> read_entry_;  // the file as last read
};

// What the runs share; the exported functions see it.
struct PageRun {
  StoredColorFile color_file;
  WebPlatform front_end{[this] {
    if (!color_file.StoreIfChanged()) front_end.speaker.Beep();
  }};
  std::optional<Session> session;
  bool ended = false;
  bool show_intro = false;
  long waits_before = 0;  // the keyboard's waits when the run started

  // The title screens last until the run first waits for a key.
  bool InTitleScreens() const {
    return show_intro && !ended && front_end.keyboard.Waits() == waits_before;
  }
  double started_ms = 0;
};

PageRun* current = nullptr;

// Whether the run ended; false when the page cut its title screens short.
bool RunOnce(PageRun& run, const TopicTable& topics, bool show_intro) {
  run.color_file.Load();
  run.ended = false;
  run.show_intro = show_intro;
  run.waits_before = run.front_end.keyboard.Waits();
  page::RunEnded(false);
  run.front_end.speaker.ResetCount();
  run.started_ms = page::MonotonicMilliseconds();
  SessionOptions options;
  options.show_intro = show_intro;
  run.session.emplace(run.front_end.platform, topics, options);
  try {
    RunProgram(*run.session);
  } catch (const SleepInterrupted&) {
    return false;
  }
  run.ended = true;
  page::RunEnded(true);
  run.front_end.keyboard.Expect({KeyWait::Kind::AnyKey, {}});
  run.front_end.display.Present(run.session->machine.CurrentFrame());
  run.front_end.keyboard.Wait();
  return true;
}

}  // namespace

void RunInPage(const TopicTable& topics, bool show_intro) {
  // Emscripten starts with a umask of 0777, under which a new colour file
  // could not even be read back; a shell's usual one instead.
  umask(022);
  PageRun run;
  current = &run;
  // A run whose title screens were skipped starts again without them, as
  // --skip-intro starts; the keys typed meanwhile stay queued.
  for (;;) show_intro = RunOnce(run, topics, show_intro) && show_intro;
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

// Pushes one key (a character, or 0 and a scan code), as an on-screen
// button gives it.
EMSCRIPTEN_KEEPALIVE void vlx_push(int character, int scan) {
  if (vlx::current == nullptr) return;
  vlx::current->front_end.keyboard.Push(
      vlx::Key{static_cast<std::uint8_t>(character), static_cast<std::uint8_t>(scan)});
}

// The key a name of the --keys notation stands for, as character + 256 x
// scan code, or -1 for a name that is none.
EMSCRIPTEN_KEEPALIVE int vlx_key_of(const char* name) {
  auto keys = vlx::ParseKeyScript("<" + std::string(name) + ">");
  const auto* found = std::get_if<std::vector<vlx::Key>>(&keys);
  if (found == nullptr || found->size() != 1) return -1;
  return found->front().character + 256 * found->front().scan;
}

// Cuts the title screens short, if they are still on; 1 when they were.
EMSCRIPTEN_KEEPALIVE int vlx_skip_intro() {
  if (vlx::current == nullptr || !vlx::current->InTitleScreens()) return 0;
  vlx::current->show_intro = false;
  vlx::current->front_end.clock.Interrupt();
  return 1;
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
