#pragma once

// Gauss-Legendre points and weights on [-1, 1] by Newton's method on the Legendre polynomial, for the tests'
// own reference solutions (independent of the engine's quadratures).

#include <cmath>
#include <vector>

namespace quavis::test {

struct GaussLegendreRule {
    std::vector<double> x, w;
    explicit GaussLegendreRule(int n)
    {
        constexpr double pi = 3.14159265358979323846;
        for (int i = 0; i < n; ++i) {
            double z = std::cos(pi * (i + 0.75) / (n + 0.5)), dp = 1.0;
            for (int it = 0; it < 100; ++it) {
                double p0 = 1.0, p1 = z;
                for (int k = 2; k <= n; ++k) {
                    const double p2 = ((2 * k - 1) * z * p1 - (k - 1) * p0) / k;
                    p0 = p1, p1 = p2;
                }
                dp = n * (z * p1 - p0) / (z * z - 1.0);
                const double dz = p1 / dp;
                z -= dz;
                if (std::abs(dz) < 1e-15)
                    break;
            }
            x.push_back(z);
            w.push_back(2.0 / ((1.0 - z * z) * dp * dp));
        }
    }
    // Integral of f over [a, b].
    template <class F>
    auto Integrate(double a, double b, F f) const -> decltype(f(a))
    {
        decltype(f(a)) sum{};
        const double half = 0.5 * (b - a), mid = 0.5 * (a + b);
        for (std::size_t i = 0; i < x.size(); ++i)
            sum += w[i] * f(mid + half * x[i]);
        return sum * half;
    }
};

} // namespace quavis::test
