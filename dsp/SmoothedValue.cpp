#include "dsp/SmoothedValue.h"

void SmoothedValue::StepToward(double target) {
  const double next = target * (1 - coef) + current * coef;
  // Once coef exceeds 0.5 the rounding of this step can pin the value a few ulps short of the
  // target for good; without the snap the stage would be redesigned on every block forever.
  current = (next == current && next != target) ? target : next;
}
