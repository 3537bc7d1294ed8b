/*
 * Tabs to a column, prints the prompt and parses the entry once; checking the value is left to the
 * caller.
 */
#include "shell/tab_prompt.h"

#include "shell/line_editor.h"
#include "shell/number_parse.h"

namespace vlx {

double AskNumberAfterTab(Session& s, int column, std::string_view text) {
  s.console.TabTo(column);
  s.console.PutText(text);
  return ParseNumber(LineEditor(s));
}

}  // namespace vlx
