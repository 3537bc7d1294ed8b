#include "app/topics.h"

#include "electronics/attenuator.h"
#include "electronics/timer555.h"

namespace vlx {

const TopicTable& AllTopics() {
  static const TopicTable table = {
      {Destination::Timer555, &Timer555Topic},
      {Destination::Attenuator, &AttenuatorTopic},
  };
  return table;
}

}  // namespace vlx
