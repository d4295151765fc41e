#include "numerics/piles/shaft_interaction.h"

#include <cmath>

namespace quavis::numerics {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Gauss-Legendre on [-1/2, 1/2]: a slice's force spread over its length for the offsets near the diagonal, where
// the kernel changes within the slice.
constexpr int kSpread = 4;
constexpr double kSpreadX[kSpread] = {-0.4305681557970263, -0.1699905217924281, 0.1699905217924281, 0.4305681557970263};
constexpr double kSpreadW[kSpread] = {0.1739274225687269, 0.3260725774312731, 0.3260725774312731, 0.1739274225687269};
constexpr std::size_t kSpreadOffsets = 3;

} // namespace

StokesField::StokesField(const SoilProperties& soil, double gravity, double omega)
    : m_poisson(soil.poisson), m_static(omega == 0.0)
{
    const Complex mu = ShearModulus(soil, gravity) * HystereticFactor(soil.damping);
    const Complex vs = soil.shearWaveVelocity * std::sqrt(HystereticFactor(soil.damping));
    m_ks = omega / vs;
    m_kp = soil.poisson < 0.5 ? m_ks * std::sqrt((1.0 - 2.0 * soil.poisson) / (2.0 * (1.0 - soil.poisson))) : 0.0;
    m_scale = 1.0 / (4.0 * kPi * mu);
    m_inverseKs2 = m_static ? Complex(0.0) : 1.0 / (m_ks * m_ks);
    m_kelvin = 1.0 / (16.0 * kPi * mu * (1.0 - soil.poisson));
    m_ksMagnitude = std::abs(m_ks);
}

bool StokesField::SameAs(const StokesField& other) const
{
    return m_ks == other.m_ks && m_kp == other.m_kp && m_scale == other.m_scale && m_poisson == other.m_poisson;
}

void StokesField::At(double r, Complex& a, Complex& b) const
{
    // Kelvin's solution at rest and where the waves have not yet turned (|k r| small, where the dynamic form
    // would lose its digits to cancellation).
    const double inverseR = 1.0 / r;
    if (m_static || m_ksMagnitude * r < 1e-3) {
        const Complex c = m_kelvin * inverseR;
        a = c * (3.0 - 4.0 * m_poisson);
        b = c;
        return;
    }
    // G_ij = [delta_ij e^{-i ks r} / r + (1 / ks^2) d_i d_j ((e^{-i ks r} - e^{-i kp r}) / r)] / (4 pi mu)
    const Complex i(0.0, 1.0);
    // e^{-i k r} = e^{Im(k) r} (cos(Re(k) r) - i sin(Re(k) r)).
    const auto wave = [r](Complex k) {
        const double magnitude = std::exp(k.imag() * r);
        return Complex(magnitude * std::cos(k.real() * r), -magnitude * std::sin(k.real() * r));
    };
    const Complex es = wave(m_ks), ep = wave(m_kp);
    const Complex d0 = es - ep, d1 = -i * (m_ks * es - m_kp * ep), d2 = m_kp * m_kp * ep - m_ks * m_ks * es;
    const Complex f1 = (d1 - d0 * inverseR) * inverseR;
    const Complex f2 = (d2 - 2.0 * f1) * inverseR;
    a = m_scale * (es + f1 * m_inverseKs2) * inverseR;
    b = m_scale * (f2 - f1 * inverseR) * m_inverseKs2;
}

ShaftInteraction::ShaftInteraction(const ShaftForces& shaft, const StokesField& field)
    : m_field(field), m_slice(shaft.slice), m_slices(shaft.forces.size())
{
    // The tip's force joins the last slice's, a quarter of a slice above the toe on average: seen from a
    // neighbour at two diameters or more the shift does not matter, and the sum keeps to the slices' offsets.
    std::vector<Complex> forces = shaft.forces;
    if (!forces.empty())
        forces.back() += shaft.tip;
    const std::size_t n = forces.size();
    const double h = shaft.slice;
    for (std::size_t k = 0; k < n; ++k) {
        // Both orders of every pair k slices apart: the kernel is even in the depth difference.
        Complex correlation = 0.0;
        for (std::size_t m = 0; m + k < n; ++m)
            correlation += forces[m] * forces[m + k];
        if (k > 0)
            correlation *= 2.0;
        if (k < kSpreadOffsets) {
            for (int q = 0; q < kSpread; ++q) {
                m_dz.push_back((double(k) + kSpreadX[q]) * h);
                m_weight.push_back(kSpreadW[q] * correlation);
            }
        } else {
            m_dz.push_back(double(k) * h);
            m_weight.push_back(correlation);
        }
    }
}

bool ShaftInteraction::SameSlices(const ShaftInteraction& other) const
{
    return &m_field == &other.m_field || (m_field.SameAs(other.m_field) && m_slice == other.m_slice &&
                                          m_slices == other.m_slices);
}

ShaftKernel ShaftInteraction::Kernel(double s, double ring) const
{
    // G along the motion is a + b c^2, c the motion's share of the unit vector between the points: dz / r for
    // vertical motion, s / r for lateral motion along the line of the piles (0 across it). On the pile's own
    // axis (s = 0) the forces act on the shaft's surface, a ring: the distance is the same to all of it and the
    // lateral share's mean square is ring^2 / (2 r^2).
    ShaftKernel out;
    const std::size_t count = m_dz.size();
    out.a.resize(count);
    out.b.resize(count);
    out.share.resize(count);
    out.lateralShare.resize(count);
    const double h2 = s > 0.0 ? s * s : ring * ring;
    for (std::size_t p = 0; p < count; ++p) {
        const double dz = m_dz[p];
        const double r2 = h2 + dz * dz;
        m_field.At(std::sqrt(r2), out.a[p], out.b[p]);
        out.share[p] = dz * dz / r2;
        out.lateralShare[p] = (s > 0.0 ? 1.0 : 0.5) * h2 / r2;
    }
    return out;
}

Complex ShaftInteraction::Vertical(const ShaftKernel& kernel) const
{
    Complex sum = 0.0;
    for (std::size_t p = 0; p < m_weight.size(); ++p)
        sum += m_weight[p] * (kernel.a[p] + kernel.b[p] * kernel.share[p]);
    return sum;
}

void ShaftInteraction::Lateral(const ShaftKernel& kernel, Complex& along, Complex& across) const
{
    Complex first = 0.0, second = 0.0;
    for (std::size_t p = 0; p < m_weight.size(); ++p) {
        first += m_weight[p] * kernel.a[p];
        second += m_weight[p] * kernel.b[p] * kernel.lateralShare[p];
    }
    across = first;
    along = first + second;
}

Complex ShaftInteraction::OwnLateral(double radius) const
{
    Complex along, across;
    Lateral(Kernel(0.0, radius), along, across);
    // On the axis the ring's mean share is already in `along`'s b part.
    return along;
}

} // namespace quavis::numerics
