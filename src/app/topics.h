// The table of every topic built so far; the menus beep at the others.
#pragma once

#include "shell/session.h"

namespace vlx {

const TopicTable& AllTopics();

}  // namespace vlx
