// The program on a web page: run after run, for as long as the page is
// open. After the exit prompt the final screen stays until a key, which
// starts the program again. The page's script reaches the run through a
// few exported functions (keys, typed-ahead scripts, the screen report).
#pragma once

#include "toolkit/session.h"

namespace vlx {

// Never returns while the page is open.
void RunInPage(const TopicTable& topics, bool show_intro);

}  // namespace vlx
