// The averaged power spectrum of a stretch of samples (Hann-windowed 4096-point frames,
// half overlapping), with the few summaries the sound tests compare: the share of energy
// above a frequency, the strongest frequency, the spectral centroid and a per-semitone energy signature.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace TestSupport {

class Spectrum {
 public:
  static constexpr std::size_t SIZE = 4096;

  Spectrum(const std::vector<float>& samples, int sampleRate, std::size_t begin = 0, std::size_t end = SIZE_MAX)
      : rate(sampleRate), power(SIZE / 2 + 1, 0.0) {
    end = std::min(end, samples.size());
    for (std::size_t at = begin; at < end; at += SIZE / 2) {
      std::vector<std::complex<double>> frame(SIZE);
      for (std::size_t i = 0; i < SIZE && at + i < end; ++i) {
        const double window = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / SIZE);
        frame[i] = window * samples[at + i];
      }
      Transform(frame);
      for (std::size_t k = 0; k < power.size(); ++k) power[k] += std::norm(frame[k]);
      if (at + SIZE >= end) break;
    }
  }

  double BinHz(std::size_t k) const { return static_cast<double>(k) * rate / SIZE; }

  double Total() const {
    double sum = 0.0;
    for (double p : power) sum += p;
    return sum;
  }

  double FractionAbove(double hz) const {
    double above = 0.0;
    for (std::size_t k = 0; k < power.size(); ++k)
      if (BinHz(k) >= hz) above += power[k];
    return above / Total();
  }

  // Frequency of the strongest bin.
  double Peak() const {
    return BinHz(static_cast<std::size_t>(std::max_element(power.begin(), power.end()) - power.begin()));
  }

  double Centroid() const {
    double weighted = 0.0;
    for (std::size_t k = 0; k < power.size(); ++k) weighted += BinHz(k) * power[k];
    return weighted / Total();
  }

  // Energy per semitone band from `fromHz` (band 0) up to `toHz`, scaled to unit length.
  std::vector<double> SemitoneBands(double fromHz, double toHz) const {
    const auto count = static_cast<std::size_t>(std::ceil(12.0 * std::log2(toHz / fromHz)));
    std::vector<double> bands(count, 0.0);
    for (std::size_t k = 1; k < power.size(); ++k) {
      const double band = 12.0 * std::log2(BinHz(k) / fromHz);
      if (band >= 0.0 && band < static_cast<double>(count)) bands[static_cast<std::size_t>(band)] += power[k];
    }
    double length = 0.0;
    for (double b : bands) length += b * b;
    length = std::sqrt(length);
    if (length > 0.0)
      for (double& b : bands) b /= length;
    return bands;
  }

 private:
  // In-place iterative radix-2 FFT.
  static void Transform(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
      std::size_t bit = n >> 1;
      for (; j & bit; bit >>= 1) j ^= bit;
      j ^= bit;
      if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
      const std::complex<double> step = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(len));
      for (std::size_t i = 0; i < n; i += len) {
        std::complex<double> w = 1.0;
        for (std::size_t k = 0; k < len / 2; ++k) {
          const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
          a[i + k] = u + v;
          a[i + k + len / 2] = u - v;
          w *= step;
        }
      }
    }
  }

  int rate;
  std::vector<double> power;
};

}  // namespace TestSupport
