#include "app/topics.h"

#include "electrical/motor_current_tables.h"
#include "electrical/speed.h"
#include "electronics/ohms_law.h"

namespace vlx {

const TopicTable& AllTopics() {
  static const TopicTable table = {
      {Destination::OhmsLaw, &OhmsLawTopic},
      {Destination::Speed, &SpeedTopic},
      {Destination::SinglePhaseMotorTable, &SinglePhaseMotorTable},
      {Destination::ThreePhaseMotorTable, &ThreePhaseMotorTable},
  };
  return table;
}

}  // namespace vlx
