#include "app/topics.h"

#include "electrical/motor_diagrams.h"

namespace vlx {

const TopicTable& AllTopics() {
  static const TopicTable table = {
      {Destination::UniversalMotor, &UniversalMotorDiagram},
      {Destination::SplitPhaseMotor, &SplitPhaseMotorDiagram},
      {Destination::CapacitorStartMotor, &CapacitorStartMotorDiagram},
      {Destination::PscMotor, &PscMotorDiagram},
      {Destination::ShadedPoleMotor, &ShadedPoleMotorDiagram},
  };
  return table;
}

}  // namespace vlx
