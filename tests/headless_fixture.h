// Runs the real program headless in-process from a key script and gives
// tests the screen, beeps and virtual time. Each run works in its own
// temporary folder, so the colour file of one test never meets another's.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/topics.h"
#include "platform/headless/headless_run.h"
#include "platform/headless/key_script.h"

namespace vlx::testing {

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vlx-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path ColorFile() const { return path_ / "VLXCOLOR.DAT"; }
  void WriteColorFile(const std::string& bytes) const {
    std::ofstream(ColorFile(), std::ios::binary) << bytes;
  }
  std::string ReadColorFile() const {
    std::ifstream in(ColorFile(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  std::filesystem::path path_;
};

inline std::vector<Key> Keys(const std::string& script) {
  auto parsed = ParseKeyScript(script);
  if (auto* error = std::get_if<KeyScriptError>(&parsed)) {
    ADD_FAILURE() << error->message;
    return {};
  }
  return std::get<std::vector<Key>>(parsed);
}

// A finished headless run: the program was driven until the keys ran out.
struct Screen {
  explicit Screen(const std::string& script, bool intro = false,
                  std::shared_ptr<ScratchFolder> folder = std::make_shared<ScratchFolder>(),
                  std::optional<double> stop_after = std::nullopt,
                  const TopicTable& topics = AllTopics())
      : folder(std::move(folder)) {
    HeadlessOptions options;
    options.keys = Keys(script);
    options.stop_after = stop_after;
    options.session.show_intro = intro;
    options.session.color_file = this->folder->ColorFile();
    run = std::make_unique<HeadlessRun>(topics, std::move(options));
    end = run->Run();
  }

  std::string Row(int row) const { return run->RowText(row); }
  std::string Text(int row, int column, int length) const {
    return run->TextAt(row, column, length);
  }
  const Cell& At(int row, int column) const { return run->console().At(row, column); }
  int CursorRow() const { return run->console().CursorRow(); }
  int CursorColumn() const { return run->console().CursorColumn(); }
  bool CursorVisible() const { return run->console().CursorVisible(); }
  long Beeps() const { return run->Beeps(); }
  Session& session() const { return run->session(); }

  std::shared_ptr<ScratchFolder> folder;
  std::unique_ptr<HeadlessRun> run;
  RunEnd end;
};

}  // namespace vlx::testing
