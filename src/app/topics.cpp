#include "app/topics.h"

namespace vlx {

const TopicTable& AllTopics() {
  static const TopicTable table = {
  };
  return table;
}

}  // namespace vlx
