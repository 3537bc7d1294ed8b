// VOLTARIX on a web page. The page passes --skip-intro when its address
// asks for it, or when the visitor has had the title screens before.
#include <algorithm>
#include <string_view>

#include "app/topics.h"
#include "platform/web/page_run.h"

int main(int argc, char** argv) {
  const bool skip_intro = std::any_of(argv + 1, argv + argc,
                                      [](std::string_view arg) { return arg == "--skip-intro"; });
  vlx::RunInPage(vlx::AllTopics(), !skip_intro);
}
