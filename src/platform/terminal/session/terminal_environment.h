// What the environment tells about the terminal the program runs in:
// whether a multiplexer (tmux, screen) stands between it and the real
// terminal, and how long a lone Esc byte waits for the rest of a key.
#pragma once

namespace vlx {

// Inside tmux or screen: TMUX or STY set, or a terminal type of theirs.
bool InsideMultiplexer(const char* tmux, const char* sty, const char* term);
bool InsideMultiplexer();

// Inside screen, which keeps no alternate screen unless told to (altscreen
// on): STY set, or a terminal type of screen's when not inside tmux (whose
// terminal type is often screen's too).
bool InsideScreen(const char* tmux, const char* sty, const char* term);

// Milliseconds an Esc byte waits for the rest of a key sequence: the
// ESCDELAY variable when it holds a number, else longer over a remote
// session, where the bytes of one key can arrive 100 ms apart, than on a
// local terminal, which sends them together.
int EscapeDelayMs(const char* escdelay, bool remote);
// The same from ESCDELAY, SSH_TTY and SSH_CONNECTION.
int EscapeDelayMs();

}  // namespace vlx
