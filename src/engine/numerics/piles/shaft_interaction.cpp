#include "numerics/piles/shaft_interaction.h"

#include <cmath>

namespace quavis::numerics {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Gauss-Legendre on [-1/2, 1/2]: a slice's force spread over its length for the neighbouring offsets, where the
// kernel changes within the slice.
constexpr int kSpread = 4;
constexpr double kSpreadX[kSpread] = {-0.4305681557970263, -0.1699905217924281, 0.1699905217924281, 0.4305681557970263};
constexpr double kSpreadW[kSpread] = {0.1739274225687269, 0.3260725774312731, 0.3260725774312731, 0.1739274225687269};

} // namespace

ShaftInteraction::ShaftInteraction(const ShaftForces& shaft, const SoilProperties& soil, double gravity, double omega)
    : m_shaft(shaft), m_poisson(soil.poisson), m_static(omega == 0.0)
{
    m_mu = ShearModulus(soil, gravity) * HystereticFactor(soil.damping);
    const Complex vs = soil.shearWaveVelocity * std::sqrt(HystereticFactor(soil.damping));
    m_ks = omega / vs;
    m_kp = soil.poisson < 0.5 ? m_ks * std::sqrt((1.0 - 2.0 * soil.poisson) / (2.0 * (1.0 - soil.poisson))) : 0.0;
    const std::size_t n = shaft.forces.size();
    m_correlation.assign(n, 0.0);
    for (std::size_t k = 0; k < n; ++k)
        for (std::size_t m = 0; m + k < n; ++m)
            m_correlation[k] += shaft.forces[m] * shaft.forces[m + k];
}

void ShaftInteraction::Kernel(double r, Complex& a, Complex& b) const
{
    // Kelvin's solution at rest and where the waves have not yet turned (|k r| small, where the dynamic form
    // would lose its digits to cancellation).
    if (m_static || std::abs(m_ks) * r < 1e-3) {
        const Complex c = 1.0 / (16.0 * kPi * m_mu * (1.0 - m_poisson) * r);
        a = c * (3.0 - 4.0 * m_poisson);
        b = c;
        return;
    }
    // G_ij = [delta_ij e^{-i ks r} / r + (1 / ks^2) d_i d_j ((e^{-i ks r} - e^{-i kp r}) / r)] / (4 pi mu)
    const Complex i(0.0, 1.0);
    const Complex es = std::exp(-i * m_ks * r), ep = std::exp(-i * m_kp * r);
    const Complex d0 = es - ep, d1 = -i * m_ks * es + i * m_kp * ep, d2 = -m_ks * m_ks * es + m_kp * m_kp * ep;
    const Complex f1 = d1 / r - d0 / (r * r);
    const Complex f2 = d2 / r - 2.0 * d1 / (r * r) + 2.0 * d0 / (r * r * r);
    const Complex scale = 1.0 / (4.0 * kPi * m_mu);
    const Complex k2 = m_ks * m_ks;
    a = scale * (es / r + f1 / (r * k2));
    b = scale * (f2 - f1 / r) / k2;
}

void ShaftInteraction::Sum(double s, double ring, bool vertical, Complex& first, Complex& second) const
{
    // G along the motion is a + b c^2, c the motion's share of the unit vector between the points: dz / r for
    // vertical motion, s / r for lateral motion along the line of the piles (0 across it). On the pile's own
    // axis (s = 0) the forces act on the shaft's surface, a ring of radius `ring`: the distance is the same to
    // all of it and the lateral share's mean square is ring^2 / (2 r^2).
    first = second = 0.0;
    const double h2 = s > 0.0 ? s * s : ring * ring;
    const auto add = [&](Complex weight, double dz) {
        const double r2 = h2 + dz * dz;
        Complex a, b;
        Kernel(std::sqrt(r2), a, b);
        first += weight * a;
        second += weight * b * ((vertical ? dz * dz : (s > 0.0 ? h2 : 0.5 * h2)) / r2);
    };
    const double h = m_shaft.slice;
    const std::size_t n = m_correlation.size();
    for (std::size_t k = 0; k < n; ++k) {
        const double dz = double(k) * h;
        const Complex weight = (k == 0 ? 1.0 : 2.0) * m_correlation[k];
        if (dz < 2.5 * h && dz < 3.0 * std::sqrt(h2)) {
            for (int q = 0; q < kSpread; ++q)
                add(weight * kSpreadW[q], dz + kSpreadX[q] * h);
        } else {
            add(weight, dz);
        }
    }
    if (m_shaft.tip != Complex(0.0)) {
        for (std::size_t m = 0; m < n; ++m)
            add(2.0 * m_shaft.tip * m_shaft.forces[m], m_shaft.tipDepth - (double(m) + 0.5) * h);
        if (s > 0.0) {
            add(m_shaft.tip * m_shaft.tip, 0.0);
        } else {
            // A uniform disk's mean displacement is that of its whole force at half its radius.
            Complex a, b;
            Kernel(0.5 * ring, a, b);
            first += m_shaft.tip * m_shaft.tip * a;
            second += m_shaft.tip * m_shaft.tip * b * (vertical ? 0.0 : 0.5);
        }
    }
}

Complex ShaftInteraction::Vertical(double s) const
{
    Complex a, b;
    Sum(s, 0.0, true, a, b);
    return a + b;
}

void ShaftInteraction::Lateral(double s, Complex& along, Complex& across) const
{
    Complex a, b;
    Sum(s, 0.0, false, a, b);
    across = a;
    along = a + b;
}

Complex ShaftInteraction::OwnVertical(double radius) const
{
    Complex a, b;
    Sum(0.0, radius, true, a, b);
    return a + b;
}

Complex ShaftInteraction::OwnLateral(double radius) const
{
    Complex a, b;
    Sum(0.0, radius, false, a, b);
    return a + b;
}

} // namespace quavis::numerics
