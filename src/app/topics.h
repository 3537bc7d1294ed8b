// The table of every topic: the place each menu item leads to and the
// function that runs it.
#pragma once

#include "toolkit/session.h"

namespace vlx {

const TopicTable& AllTopics();

}  // namespace vlx
