#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/scheduler.h"

namespace engine {
class Node;
}

namespace pellmire {

// The demon core: while its power-up runs it stands at the centre of the boss
// brick's area and sends a pulse through the field every 1.1 s. Each pulse
// strikes 0.3 s after it starts: the gold brick on a gold level, the boss in a
// boss fight, else every standing brick, black ones too. Pulses and strikes are
// delayed calls; one already scheduled when the core is hidden finds the
// power-up off and does nothing.
class DemonCore : public engine::Component {
 public:
  static constexpr double kPulseSeconds = 1.1;
  static constexpr double kStrikeDelaySeconds = 0.3;
  // The pulse's circle grows from scale 0 to 50 in 1 s and fades out in 0.8 s.
  static constexpr float kPulseEndScale = 50;
  static constexpr float kPulseGrowSeconds = 1.0f;
  static constexpr float kPulseFadeSeconds = 0.8f;
  // The circle's radius at scale 1, in cell heights: at full size it reaches
  // past the field's corners from the boss area's centre.
  static constexpr float kPulseRadiusCellsPerScale = 0.3f;

  engine::Node* circleObj = nullptr;  // the pulse's circle; its scale is the pulse's size
  engine::Color defaultColor{};       // the circle's colour as a pulse starts
  engine::Color circleColor{};        // its colour now (the opacity fades)
  bool isShowIng = false;             // pulses go on
  int pulses = 0;                     // pulses started, for the report and the tests

  void ShowDemonCore();
  // One pulse, and the next one 1.1 s later while the core is shown.
  void ExecuteDemonCore();
  // The strike of a pulse.
  void ExecuteDamage();
  void HideDemonCore();

 private:
  void StartPulseAnimation();
};

}  // namespace pellmire
