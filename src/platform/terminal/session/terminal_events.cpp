// Waiting for keys, time and signals.
#include "platform/terminal/session/terminal_events.h"

#include <poll.h>

#include <array>
#include <csignal>

namespace vlx {
namespace {

// The time from now until deadline, never below zero.
timespec Remaining(const timespec& deadline, const timespec& now) {
  timespec left{deadline.tv_sec - now.tv_sec, deadline.tv_nsec - now.tv_nsec};
  if (left.tv_nsec < 0) {
    left.tv_nsec += 1'000'000'000;
    --left.tv_sec;
  }
  if (left.tv_sec < 0) return {0, 0};
  return left;
}

timespec FromMilliseconds(long ms) { return {ms / 1000, (ms % 1000) * 1'000'000L}; }

bool Earlier(const timespec& a, const timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

bool Reached(const timespec& deadline, const timespec& now) {
  return now.tv_sec > deadline.tv_sec ||
         (now.tv_sec == deadline.tv_sec && now.tv_nsec >= deadline.tv_nsec);
}

}  // namespace

TerminalEvents::TerminalEvents(TerminalSession& session, TerminalDisplay& display)
    : session_(session), display_(display) {}

void TerminalEvents::Pump() {
  HandleSignals();
  ReadKeys();
}

void TerminalEvents::WaitForKey() {
  // Queued keys go first: what arrived since is read once they are used.
  if (keys_.empty()) Pump();
  while (keys_.empty()) {
    // Nothing left to work through: show the screen, unless a held Esc is
    // a key still on its way.
    if (!session_.input().EscapeWaitMs()) display_.ShowPending();
    WaitForActivity(nullptr);
    Pump();
  }
}

void TerminalEvents::WaitUntil(const timespec& deadline) {
  Pump();
  display_.ShowPending();  // time passes on screen, queued keys or not
  for (;;) {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (Reached(deadline, now)) return;
    const timespec left = Remaining(deadline, now);
    WaitForActivity(&left);
    Pump();
  }
}

void TerminalEvents::WaitForActivity(const timespec* timeout) {
  timespec escape_wait{};
  if (const auto ms = session_.input().EscapeWaitMs()) {
    escape_wait = FromMilliseconds(*ms);
    if (timeout == nullptr || Earlier(escape_wait, *timeout)) timeout = &escape_wait;
  }
  std::array<pollfd, 2> fds{{{session_.input_fd(), POLLIN, 0},
                             {session_.signals().wake_fd(), POLLIN, 0}}};
  if (ppoll(fds.data(), fds.size(), timeout, nullptr) <= 0) return;
  // The terminal went away (its window closed): end as a hangup would.
  if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) session_.EndBy(SIGHUP);
}

void TerminalEvents::HandleSignals() {
  const PendingSignals pending = session_.signals().Take();
  if (pending.ending_signal != 0) session_.EndBy(pending.ending_signal);
  if (pending.stop_requested) {
    Suspend();
  } else if (pending.resized || pending.continued) {
    session_.UpdateSize();
    display_.Repaint();
  }
}

// Moves every key that has arrived into the queue.
void TerminalEvents::ReadKeys() {
  TerminalInput& input = session_.input();
  input.ReadAvailable();
  if (input.replies().keyboard_protocol()) session_.UseKeyboardProtocol();
  auto& arrived = input.keys();
  while (!arrived.empty()) {
    const LegacyInput key = arrived.front();
    arrived.pop_front();
    const DecodedInput decoded = DecodeTerminalInput(key.is_key_code, key.value);
    Act(decoded.action, decoded.key);
  }
}

void TerminalEvents::Act(InputAction action, const Key& key) {
  switch (action) {
    case InputAction::kKey: keys_.push_back(key); break;
    case InputAction::kInterrupt: session_.EndBy(SIGINT);
    case InputAction::kQuit: session_.EndBy(SIGQUIT);
    case InputAction::kSuspend: Suspend(); break;
    case InputAction::kResize:
      session_.UpdateSize();
      display_.Repaint();
      break;
    case InputAction::kIgnore: break;
  }
}

void TerminalEvents::Suspend() {
  session_.Suspend();
  display_.Repaint();
}

}  // namespace vlx
