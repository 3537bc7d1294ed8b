// Each call is a small piece of JavaScript that hands over to the page
// script's object, Module.page; AwaitKey and Sleep suspend the program
// (Asyncify) until the page resumes it.
#include "platform/web/page_calls.h"

#include <emscripten.h>

#include <cmath>
#include <vector>

#include "console/frame.h"
#include "platform/web/screen_format.h"  // made from web/screen-format.json
#include "toolkit/color_scheme.h"

namespace vlx::page {
namespace {

EM_JS(void, js_paint, (const std::uint8_t* cells, int cell_bytes, int row, int column,
                       int visible, const std::uint8_t* pixels, int pixel_bytes), {
  Module.page.paint(HEAPU8.subarray(cells, cells + cell_bytes), row, column, visible !== 0,
                    pixels ? HEAPU8.subarray(pixels, pixels + pixel_bytes) : null);
});
EM_JS(void, js_beep, (), { Module.page.beep(); });
EM_JS(double, js_time_of_day, (), {
  const now = new Date();
  return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds() +
         now.getMilliseconds() / 1000;
});
EM_JS(double, js_monotonic_milliseconds, (), { return performance.now(); });
EM_JS(void, js_key_wanted, (), { Module.page.keyWanted(); });
EM_ASYNC_JS(void, js_await_key, (), { await Module.page.nextKey(); });
EM_JS(void, js_key_queued, (), { Module.page.keyQueued(); });
// keys holds count groups of character, scan code, row and column.
EM_JS(void, js_expect, (int kind, const int* keys, int count), {
  const choices = [];
  for (let i = 0; i < count; ++i) {
    const [character, scan, row, column] = HEAP32.subarray((keys >> 2) + 4 * i, (keys >> 2) + 4 * i + 4);
    choices.push({ character, scan, row, column });
  }
  Module.page.expect(['keys', 'any', 'number', 'text'][kind], choices);
});
EM_JS(void, js_key_taken, (int character, int scan), { Module.page.keyTaken(character, scan); });
EM_JS(void, js_run_ended, (int ended), { Module.page.runEnded(ended !== 0); });
// The stored text's length, or -1 when nothing usable is stored; up to
// capacity of its bytes are copied to buffer.
EM_JS(int, js_stored_color_file, (std::uint8_t* buffer, int capacity), {
  const text = Module.page.loadColorFile();
  if (text === null) return -1;
  for (let i = 0; i < text.length && i < capacity; ++i) HEAPU8[buffer + i] = text.charCodeAt(i);
  return text.length;
});
EM_JS(int, js_store_color_file, (const std::uint8_t* bytes, int length), {
  const text = String.fromCharCode.apply(null, HEAPU8.subarray(bytes, bytes + length));
  return Module.page.storeColorFile(text) ? 1 : 0;
});

// The page lays out frames by the same numbers.
static_assert(screen_format::kRows == kRows && screen_format::kColumns == kColumns);
static_assert(screen_format::kSurfaceWidth == kPixelWidth &&
              screen_format::kSurfaceHeight == kPixelHeight);
constexpr int kCellBytes = kRows * kColumns * 3;
constexpr int kPixelBytes = kPixelWidth * kPixelHeight;

// As much as the program ever reads of its colour file.
constexpr int kColorFileCapacity = static_cast<int>(kColorFileReadLimit);

}  // namespace

void Paint(const std::uint8_t* cells, int cursor_row, int cursor_column, bool cursor_visible,
           const std::uint8_t* pixels) {
  js_paint(cells, kCellBytes, cursor_row, cursor_column, cursor_visible ? 1 : 0, pixels,
           kPixelBytes);
}

void Beep() { js_beep(); }
double TimeOfDay() { return js_time_of_day(); }
double MonotonicMilliseconds() { return js_monotonic_milliseconds(); }

void Sleep(double seconds) {
  if (!(seconds > 0) || !std::isfinite(seconds)) return;
  emscripten_sleep(static_cast<unsigned>(std::lround(seconds * 1000)));
}

void KeyWanted() { js_key_wanted(); }
void AwaitKey() { js_await_key(); }
void KeyQueued() { js_key_queued(); }

void Expect(const KeyWait& wait) {
  std::vector<int> keys;
  for (const KeyWait::Choice& choice : wait.keys) {
    keys.insert(keys.end(), {choice.key.character, choice.key.scan, choice.row, choice.column});
  }
  js_expect(static_cast<int>(wait.kind), keys.data(), static_cast<int>(wait.keys.size()));
}

void KeyTaken(Key key) { js_key_taken(key.character, key.scan); }

void RunEnded(bool ended) { js_run_ended(ended ? 1 : 0); }

std::optional<std::string> StoredColorFile() {
  std::vector<std::uint8_t> buffer(kColorFileCapacity);
  const int length = js_stored_color_file(buffer.data(), kColorFileCapacity);
  if (length < 0) return std::nullopt;
  return std::string(buffer.begin(), buffer.begin() + std::min(length, kColorFileCapacity));
}

bool StoreColorFile(std::string_view bytes) {
  return js_store_color_file(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                             static_cast<int>(bytes.size())) != 0;
}

}  // namespace vlx::page
