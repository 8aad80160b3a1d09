/*
 * Brings a mix to a target loudness and holds its peaks under a ceiling, in place. The top end is
 * cut first, then the loud passages are measured and one gain is applied to the whole buffer. Only
 * after that can the limiter work out the reduction each sample needs, smooth it and apply it. The
 * order matters, since both the cut and the gain change the peaks.
 */
#include "Master.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "Svf.h"

namespace zv::music {
namespace {

constexpr double kWindowSeconds = 0.4;
constexpr double kLoudPercentile = 0.9;
constexpr double kLookAheadSeconds = 0.003;
constexpr double kSilentDb = -70.0;

// The smallest value within `radius` samples of each sample.
std::vector<float> slidingMin(const std::vector<float>& v, size_t radius) {
    std::vector<float> out(v.size());
    std::deque<size_t> window;  // indices of increasing values
    // This index only moves forward, so each sample enters the queue once and the cost does not
    // grow with the radius. For {1, 0.5, 1, 1} and radius 1 the result is {0.5, 0.5, 0.5, 1}.
    size_t next = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        size_t hi = std::min(v.size() - 1, i + radius);
        while (next <= hi) {
            while (!window.empty() && v[window.back()] >= v[next]) window.pop_back();
            window.push_back(next++);
        }
        while (window.front() + radius < i) window.pop_front();
        out[i] = v[window.front()];
    }
    return out;
}

}  // namespace

double Master::loudPassagesDb(const StereoBuffer& b, double sr) {
    size_t window = static_cast<size_t>(kWindowSeconds * sr);
    std::vector<double> levels;
    // A last stretch shorter than a window is not measured.
    for (size_t start = 0; start + window <= b.size(); start += window) {
        double sum = 0.0;
        for (size_t i = start; i < start + window; ++i)
            sum += 0.5 * (b.left[i] * b.left[i] + b.right[i] * b.right[i]);
        // The small constant keeps the logarithm finite for digital silence.
        double db = 10.0 * std::log10(sum / static_cast<double>(window) + 1e-12);
        // Leaving out silent windows keeps pauses from pulling the percentile down.
        if (db > kSilentDb) levels.push_back(db);
    }
    if (levels.empty()) return kSilentDb;
    std::sort(levels.begin(), levels.end());
    return levels[static_cast<size_t>(kLoudPercentile * static_cast<double>(levels.size() - 1))];
}

void Master::finish(StereoBuffer& b, double sr, const MasterSettings& s) {
    if (b.size() == 0) return;
    Svf topL, topR;
    topL.set(s.topCut, 0.0, sr);
    topR.set(s.topCut, 0.0, sr);
    for (size_t i = 0; i < b.size(); ++i) {
        b.left[i] = static_cast<float>(topL.process(b.left[i]).low);
        b.right[i] = static_cast<float>(topR.process(b.right[i]).low);
    }
    const float gain = static_cast<float>(std::pow(10.0, (s.loudDb - loudPassagesDb(b, sr)) / 20.0));
    std::vector<float> need(b.size());
    for (size_t i = 0; i < b.size(); ++i) {
        b.left[i] *= gain;
        b.right[i] *= gain;
        float peak = std::max(std::fabs(b.left[i]), std::fabs(b.right[i]));
        // Both sides share one reduction, so limiting does not shift the stereo image. A peak of
        // 1.6 under a ceiling of 0.8 needs 0.5.
        need[i] = peak > s.ceiling ? static_cast<float>(s.ceiling) / peak : 1.0f;
    }
    // A minimum over twice the look-ahead, averaged over the look-ahead, never exceeds the gain
    // each sample needs, and it ramps instead of jumping.
    const size_t ahead = std::max<size_t>(2, static_cast<size_t>(kLookAheadSeconds * sr));
    std::vector<float> low = slidingMin(need, ahead);
    const size_t half = ahead / 2;
    double sum = 0.0;
    size_t count = 0;
    // Primes the running sum, so that the average at sample i covers i - half to i + half, with
    // fewer values at the ends.
    for (size_t i = 0; i < std::min(half, b.size()); ++i, ++count) sum += low[i];
    const double recover = 1.0 - std::exp(-1.0 / (s.release * sr));
    double g = 1.0;
    for (size_t i = 0; i < b.size(); ++i) {
        if (i + half < b.size()) {
            sum += low[i + half];
            ++count;
        }
        if (i > half) {
            sum -= low[i - half - 1];
            --count;
        }
        double smooth = sum / static_cast<double>(count);
        // The gain drops at once with the smoothed need but climbs back towards 1 gradually.
        g = std::min(smooth, g + (1.0 - g) * recover);
        b.left[i] = static_cast<float>(b.left[i] * g);
        b.right[i] = static_cast<float>(b.right[i] * g);
    }
}

}  // namespace zv::music
