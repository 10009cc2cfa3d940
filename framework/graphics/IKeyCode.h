#pragma once

// The key numbers the back ends hand to the editor; other keys go to the host.
enum IKeyCode {
  kKeySpace = 0,
  kKeyUp = 1,
  kKeyDown = 2,
  kKeyLeft = 3,
  kKeyRight = 4,
  kKeyDigit0 = 5,
  kKeyDigit9 = 14,
  kKeyLetterA = 15,
  kKeyLetterZ = 40,
};
