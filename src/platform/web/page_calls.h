// The calls from the program into the page's script (web/page.js), which
// paints, sounds, keeps time and storage. Only the web front end uses them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/platform.h"

namespace vlx::page {

// Paints a frame: 25 x 80 cells as code, foreground, background bytes and
// the cursor, or with pixels (640 x 200 bytes, 0 or 1) the graphics surface.
void Paint(const std::uint8_t* cells, int cursor_row, int cursor_column, bool cursor_visible,
           const std::uint8_t* pixels);
// Queues one tone on the page's audio clock and returns at once.
void Beep();
// Seconds since midnight by the browser's clock.
double TimeOfDay();
// Milliseconds on a clock that only runs forward.
double MonotonicMilliseconds();
// Gives the page control for that long; keys typed meanwhile are queued.
void Sleep(double seconds);
// The program waits for a key (some may be queued already).
void KeyWanted();
// Gives the page control until a key has been queued.
void AwaitKey();
// Tells the page that a key went into the queue.
void KeyQueued();
// Tells the page which key a wait took.
void KeyTaken(Key key);
// Tells the page what the coming wait for a key accepts.
void Expect(const KeyWait& wait);
// Tells the page that the program has ended (true) or started again.
void RunEnded(bool ended);
// The colour file's bytes as stored by the page, or nothing.
std::optional<std::string> StoredColorFile();
// Keeps the colour file's bytes in the page's storage; false when the
// storage refuses them (turned off, or full).
bool StoreColorFile(std::string_view bytes);

}  // namespace vlx::page
