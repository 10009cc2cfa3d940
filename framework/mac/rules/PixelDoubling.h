#pragma once

#include <cstddef>
#include <cstdint>

// The 2x copy of the draw surface for high-density screens.

// True when one point covers more than 1.9 device pixels across.
bool IsHighDensity(double devicePixelsPerPoint);

// Row span (pixels) of the doubled image: twice the width, brought up to a multiple of 4.
int DoubledRowSpan(int width);

// Bytes the doubled buffer needs: the image plus room to start it on a 32-byte boundary.
std::size_t DoubledBufferBytes(int height, int doubledSpan);

// The first 32-byte boundary inside buffer, where the doubled image starts.
std::uint32_t* DoubledImageStart(void* buffer);

// Copies each pixel (x, y) of source to the 2x2 block at (2x, 2y) of target.
void DoublePixels(const std::uint32_t* source, int width, int height, int sourceSpan, std::uint32_t* target,
                  int targetSpan);
