#pragma once

// Two doubles processed as one value: the left and right channel of a stereo frame. Every operation is
// one IEEE operation per lane, so the SSE2 and the plain form give the same bits.
#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <emmintrin.h>
#define DSP_TWO_LANES_SSE2 1
#endif

namespace Dsp {

#ifdef DSP_TWO_LANES_SSE2

class TwoLanes {
 public:
  static TwoLanes Broadcast(double v) { return TwoLanes(_mm_set1_pd(v)); }
  static TwoLanes Load(const double* p) { return TwoLanes(_mm_loadu_pd(p)); }
  static TwoLanes Load(const float* p) { return TwoLanes(_mm_set_pd(p[1], p[0])); }
  void Store(double* p) const { _mm_storeu_pd(p, mV); }
  void Store(float* p) const {
    p[0] = static_cast<float>(_mm_cvtsd_f64(mV));
    p[1] = static_cast<float>(_mm_cvtsd_f64(_mm_unpackhi_pd(mV, mV)));
  }
  // Each lane rounded to single precision and widened back.
  TwoLanes RoundedToFloat() const { return TwoLanes(_mm_cvtps_pd(_mm_cvtpd_ps(mV))); }
  friend TwoLanes operator+(TwoLanes a, TwoLanes b) { return TwoLanes(_mm_add_pd(a.mV, b.mV)); }
  friend TwoLanes operator*(TwoLanes a, TwoLanes b) { return TwoLanes(_mm_mul_pd(a.mV, b.mV)); }

 private:
  explicit TwoLanes(__m128d v) : mV(v) {}
  __m128d mV;
};

#else

class TwoLanes {
 public:
  static TwoLanes Broadcast(double v) { return TwoLanes(v, v); }
  template <class Sample>
  static TwoLanes Load(const Sample* p) {
    return TwoLanes(p[0], p[1]);
  }
  void Store(double* p) const {
    p[0] = mLeft;
    p[1] = mRight;
  }
  void Store(float* p) const {
    p[0] = static_cast<float>(mLeft);
    p[1] = static_cast<float>(mRight);
  }
  TwoLanes RoundedToFloat() const { return TwoLanes(static_cast<float>(mLeft), static_cast<float>(mRight)); }
  friend TwoLanes operator+(TwoLanes a, TwoLanes b) { return TwoLanes(a.mLeft + b.mLeft, a.mRight + b.mRight); }
  friend TwoLanes operator*(TwoLanes a, TwoLanes b) { return TwoLanes(a.mLeft * b.mLeft, a.mRight * b.mRight); }

 private:
  TwoLanes(double left, double right) : mLeft(left), mRight(right) {}
  double mLeft;
  double mRight;
};

#endif

}  // namespace Dsp
