// Pole-filter designs against textbook designs computed independently by scipy.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "dsp/filters/FilterKit.h"

namespace {

using Dsp::Complex;

// Checks the kit's pole-filter designs against complex frequency responses computed by an external
// scipy script, which runs once per suite through a shell pipe. Each entry of Cases() gives the
// same design twice: as the text argument for the script, and as a lambda that designs it with the
// kit and samples its response on a grid of kGrid frequencies. The script's output is one flat
// list of real and imaginary pairs, case after case, so the grid and the case order must be the
// same on both sides.
constexpr int kGrid = 64;  // must match filter_reference.py
constexpr double kPi = 3.141592653589793;

// Takes the midpoint of each of 64 equal bins across [0, pi): i = 0 gives pi/128 and i = 63 gives
// 127*pi/128, so neither 0 nor pi is sampled.
double GridW(int i) { return (i + 0.5) * kPi / kGrid; }

std::vector<Complex> ResponseOnGrid(const Dsp::Cascade& cascade) {
  std::vector<Complex> h;
  for (int i = 0; i < kGrid; ++i) {
    h.push_back(cascade.ResponseAt(GridW(i)));
  }
  return h;
}

// The filter's capacity arguments may exceed the designed order, as with ButterLowPass<6, 1>
// designed at order 5; the ripple stays at 0 dB for designs that take none.
template <class Filter>
std::vector<Complex> PoleFilterResponse(int order, double cutoff, double rippleDb = 0.0) {
  Filter filter;
  Dsp::DesignSpec params;
  params.mDesignOrder = order;
  params.mDesignCutoff = cutoff;
  params.mDesignRippleDb = rippleDb;
  filter.DesignFromSpec(params);
  return ResponseOnGrid(filter);
}

// Band filters have no filter class of their own; the three design steps are run by hand.
template <class Transform>
std::vector<Complex> BandResponse(int order, double centre, double width) {
  // The analog prototype is a Butterworth design with room for four poles; the digital layout gets
  // twice that, since a band transform turns each analog pole into a pair.
  struct Analog : Dsp::Butter, Dsp::LayoutSpace<4> {
  } analog;
  Dsp::LayoutSpace<8> digital;
  Dsp::CascadeSpace<8> cascade;
  Transform transform;
  Dsp::DesignSpec params;
  params.mDesignOrder = order;
  params.mDesignCentre = centre;
  params.mDesignWidth = width;
  // Each step reads what the one before it wrote: analog poles, then their digital map, then the
  // biquad stages built from that map.
  analog.DesignAnalog(params);
  transform.MapToDigital(params, digital, analog);
  cascade.SetFromLayout(digital);
  return ResponseOnGrid(cascade);
}

// Holds the script argument and the kit's lambda for one design; the suite setup and the test both
// build their lists from Cases(), so entry c of each refers to the same design.
struct ReferenceCase {
  std::string mReferenceDesign;
  std::function<std::vector<Complex>()> mKitResponse;
  // Odd-order high-passes and band-passes of the kit have an odd count of real zeros at +1, each entering
  // as -1 + z^-1: they pass with a gain of -1.
  double mSign;
};

std::vector<ReferenceCase> Cases() {
  using namespace Dsp;
  // The band references name band edges where the kit takes a centre and a width: centre 0.1 and
  // width 0.05 give 0.075 and 0.125. The Bessel cutoffs appear as quotients in code and as
  // decimals in the reference text.
  return {
      {"butter_lp 2 0.1", [] { return PoleFilterResponse<ButterLowPass<2, 2>>(2, 0.1); }, 1.0},
      {"butter_lp 2 0.0005", [] { return PoleFilterResponse<ButterLowPass<2, 2>>(2, 0.0005); }, 1.0},
      {"butter_lp 2 0.408", [] { return PoleFilterResponse<ButterLowPass<2, 2>>(2, 0.408); }, 1.0},
      {"butter_lp 5 0.2", [] { return PoleFilterResponse<ButterLowPass<6, 1>>(5, 0.2); }, 1.0},
      {"butter_hp 3 0.01", [] { return PoleFilterResponse<ButterHighPass<3, 2>>(3, 0.01); }, -1.0},
      {"butter_hp 3 0.0004", [] { return PoleFilterResponse<ButterHighPass<3, 2>>(3, 0.0004); }, -1.0},
      {"butter_hp 2 0.3", [] { return PoleFilterResponse<ButterHighPass<3, 2>>(2, 0.3); }, 1.0},
      {"butter_hp 6 0.05", [] { return PoleFilterResponse<ButterHighPass<6, 2>>(6, 0.05); }, 1.0},
      {"cheby1_lp 4 0.064 0.5", [] { return PoleFilterResponse<ChebyILowPass<4, 2>>(4, 0.064, 0.5); }, 1.0},
      {"cheby1_lp 6 0.22 1.5", [] { return PoleFilterResponse<ChebyILowPass<6, 2>>(6, 0.22, 1.5); }, 1.0},
      {"cheby1_lp 5 0.1 1", [] { return PoleFilterResponse<ChebyILowPass<6, 2>>(5, 0.1, 1.0); }, 1.0},
      {"bessel_lp 6 0.22675736961451248", [] { return PoleFilterResponse<BesselLowPass<6, 2>>(6, 20000.0 / 88200.0); },
       1.0},
      {"bessel_lp 4 0.22675736961451248", [] { return PoleFilterResponse<BesselLowPass<4, 2>>(4, 20000.0 / 88200.0); },
       1.0},
      {"bessel_lp 6 0.052083333333333336",
       [] { return PoleFilterResponse<BesselLowPass<6, 2>>(6, 20000.0 / 384000.0); }, 1.0},
      {"bessel_lp 3 0.1", [] { return PoleFilterResponse<BesselLowPass<3, 1>>(3, 0.1); }, 1.0},
      {"butter_bp 2 0.075 0.125", [] { return BandResponse<BandPass>(2, 0.1, 0.05); }, 1.0},
      {"butter_bp 3 0.15 0.25", [] { return BandResponse<BandPass>(3, 0.2, 0.1); }, -1.0},
      {"butter_bs 2 0.075 0.125", [] { return BandResponse<BandStop>(2, 0.1, 0.05); }, 1.0},
      {"butter_bs 4 0.3 0.35", [] { return BandResponse<BandStop>(4, 0.325, 0.05); }, 1.0},
  };
}

class PoleDesignReference : public testing::Test {
 protected:
  // Passes every case to the script in one run, each wrapped in single quotes. If the script
  // fails, the pipe can still open and give no numbers; sReference then stays short, and the size
  // check in the test reports that.
  static void SetUpTestSuite() {
    std::string command = "/usr/bin/python3 " VB_FILTER_REFERENCE_SCRIPT;
    for (const ReferenceCase& c : Cases()) {
      command += " '" + c.mReferenceDesign + "'";
    }
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ASSERT_NE(pipe, nullptr);
    double re = 0.0;
    double im = 0.0;
    // Reads until the first token that is not a number or until the end of the output.
    while (std::fscanf(pipe.get(), "%lf %lf", &re, &im) == 2) {
      sReference.emplace_back(re, im);
    }
  }

  // Filled case by case: entry c * kGrid + i is case c at frequency GridW(i).
  static std::vector<Complex> sReference;
};

std::vector<Complex> PoleDesignReference::sReference;

TEST_F(PoleDesignReference, ComplexResponsesMatchTextbookDesigns) {
  const std::vector<ReferenceCase> cases = Cases();
  ASSERT_EQ(sReference.size(), cases.size() * kGrid) << "scipy reference did not run";
  for (size_t c = 0; c < cases.size(); ++c) {
    const std::vector<Complex> kit = cases[c].mKitResponse();
    for (int i = 0; i < kGrid; ++i) {
      // The case's sign is applied to the reference value, so an odd-order high-pass whose gain is
      // -1 can still match.
      const Complex expected = cases[c].mSign * sReference[c * kGrid + i];
      // An absolute bound on the complex difference, so an error in phase counts as much as one in
      // magnitude.
      EXPECT_LT(std::abs(kit[i] - expected), 1e-9)
          << cases[c].mReferenceDesign << " at w = " << GridW(i) << ": kit " << kit[i] << ", reference " << expected;
    }
  }
}

}  // namespace
