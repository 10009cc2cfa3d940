#include "dsp/SmoothedValue.h"

// Rounding can leave the step t(1 - c) + x c with a fixed point a few ulps off the target (for
// every c above 0.5, and near some targets below), and can move a value that is already on its
// target off it whenever another field of its stage still moves. Either way the plain step would
// never settle and the stage would be redesigned on every block forever. The step is monotone in x,
// so a value that leaves its target never comes back: holding it there, and snapping a stalled
// value onto it, changes nothing wherever the plain step settles.
void SmoothedValue::StepToward(double target) {
  if (current == target) return;
  const double next = target * (1 - coef) + current * coef;
  current = next == current ? target : next;
}
