// A pseudo-terminal for driving the terminal front end in-process: the
// front end runs on the slave side; a thread drains the master side and
// keeps every byte the front end wrote, so tests can wait for output and
// benchmarks can count it.
#pragma once

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace vlx {

class PtyHarness {
 public:
  // Opens a pseudo-terminal of rows x columns; keep is false to count
  // bytes without storing them.
  PtyHarness(int rows, int columns, bool keep = true) : keep_(keep) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    ok_ = openpty(&master_, &slave_, nullptr, nullptr, &size) == 0;
    if (ok_) StartDraining();
  }
  ~PtyHarness() {
    StopDraining();
    if (ok_) {
      close(master_);
      close(slave_);
    }
  }
  PtyHarness(const PtyHarness&) = delete;
  PtyHarness& operator=(const PtyHarness&) = delete;

  bool ok() const { return ok_; }

  // Forks with the drain thread stopped, so that the child inherits no
  // lock held by it (the allocator's, above all); the parent drains again.
  pid_t Fork() {
    StopDraining();
    const pid_t child = fork();
    if (child != 0) StartDraining();
    return child;
  }
  int slave() const { return slave_; }

  // Types bytes as if at the keyboard.
  void Type(std::string_view bytes) {
    [[maybe_unused]] ssize_t n = write(master_, bytes.data(), bytes.size());
  }
  // Waits (up to five seconds) until the front end's side holds at least
  // count typed bytes unread; true if it does.
  bool WaitForUnread(int count) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int held = 0;
    while (ioctl(slave_, FIONREAD, &held) == 0 && held < count) {
      if (std::chrono::steady_clock::now() > give_up) return false;
      std::this_thread::yield();
    }
    return held >= count;
  }
  // Sets the terminal's size (the caller raises SIGWINCH).
  void Resize(int rows, int columns) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    ioctl(master_, TIOCSWINSZ, &size);
  }
  // Waits (up to five seconds) until text has been written since the
  // last Forget; true if it was.
  bool WaitFor(std::string_view text) {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, std::chrono::seconds(5),
                             [&] { return output_.find(text) != std::string::npos; });
  }
  // Waits until everything written on the slave side so far has been
  // drained: a marker written after it arrives after it, as a terminal
  // keeps the order of its output. For writers in this process only.
  bool Settle() {
    const std::string marker = "[drained " + std::to_string(++settled_) + "]";
    [[maybe_unused]] ssize_t n = write(slave_, marker.data(), marker.size());
    return WaitFor(marker);
  }
  std::string Output() {
    std::lock_guard lock(mutex_);
    return output_;
  }
  void Forget() {
    std::lock_guard lock(mutex_);
    output_.clear();
  }
  std::size_t total_bytes() const { return total_; }

 private:
  void StartDraining() {
    stop_ = false;
    drain_ = std::thread([this] { Drain(); });
  }
  void StopDraining() {
    stop_ = true;
    if (drain_.joinable()) drain_.join();
  }
  void Drain() {
    char buffer[65536];
    while (!stop_) {
      pollfd fd{master_, POLLIN, 0};
      if (poll(&fd, 1, 10) <= 0) continue;
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) continue;
      total_ += static_cast<std::size_t>(n);
      if (!keep_) continue;
      {
        std::lock_guard lock(mutex_);
        output_.append(buffer, static_cast<std::size_t>(n));
      }
      arrived_.notify_all();
    }
  }

  bool keep_;
  bool ok_ = false;
  int master_ = -1;
  int slave_ = -1;
  std::atomic<bool> stop_{false};
  std::atomic<std::size_t> total_{0};
  int settled_ = 0;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::string output_;
  std::thread drain_;
};

}  // namespace vlx
