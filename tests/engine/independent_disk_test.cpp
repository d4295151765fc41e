// Independent check of the rigid disk on an elastic half-space against the rigorous solution of the mixed
// boundary-value problem (relaxed contact, Luco & Westmann 1971; torsion: Reissner & Sagoci 1944, Veletsos &
// Nair 1974), computed here on its own: a Galerkin solution for the contact stresses in the basis
// (1 - s^2)^(n - 1/2) (vertical) and s (1 - s^2)^(n - 1/2) (rocking, torsion), whose Hankel transforms are spherical
// Bessel functions (Sonine), with the surface Green's functions of the half-space in the wave-number domain
// (Rayleigh function), integrated on a path lifted above the branch points and the Rayleigh pole (the limit of
// vanishing material damping). It reproduces the exact statics and tends to the exact high-frequency dashpots.

#include "numerics/halfspace/halfspace_footing.h"

#include "gauss_legendre_rule.h"

#include <Eigen/LU>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace quavis::numerics;

namespace {

constexpr double kPi = 3.14159265358979323846;

enum class Motion { Vertical, Rocking, Torsion };

using Quadrature = quavis::test::GaussLegendreRule;

double DoubleFactorial(int m)
{
    double r = 1.0;
    for (int i = m; i > 1; i -= 2)
        r *= i;
    return r;
}

// (2n+1)!! z^-n j_n(z) by its power series (an entire function; used for |z| <= 8 only).
Complex ScaledSphericalBessel(int n, Complex z)
{
    Complex term = 1.0, sum = 1.0;
    const Complex x = -z * z / 2.0;
    for (int k = 1; k < 200; ++k) {
        term *= x / (double(k) * (2 * n + 2 * k + 1));
        sum += term;
        if (std::abs(term) < 1e-17 * std::abs(sum))
            break;
    }
    return sum;
}

// Hankel transform of basis function n: order 0 of (1 - s^2)^(n-1/2), order 1 of s (1 - s^2)^(n-1/2) (Sonine):
// 2^(n-1/2) Gamma(n+1/2) sqrt(2/pi) z^-n j_n(z), resp. j_(n+1).
Complex Transform(int order, int n, Complex z)
{
    const double f = std::pow(2.0, n - 0.5) * std::tgamma(n + 0.5) * std::sqrt(2.0 / kPi);
    const int j = order == 0 ? n : n + 1;
    if (z.imag() == 0.0 && z.real() > 4.0)
        return f * std::pow(z.real(), -n) * std::sph_bessel(j, z.real());
    const Complex s = ScaledSphericalBessel(j, z) / DoubleFactorial(2 * j + 1);
    return order == 0 ? f * s : f * z * s;
}

// K / K_static = k + i a0 c of the rigid disk (radius 1, G = 1, Vs = 1) at a0 > 0.
Complex RigidDiskReference(Motion motion, double a0, double nu)
{
    const int terms = 6;
    static const Quadrature gauss(20);
    const int order = motion == Motion::Vertical ? 0 : 1;
    const double k = a0, kp = a0 * std::sqrt((1.0 - 2.0 * nu) / (2.0 * (1.0 - nu)));
    // surface displacement over surface traction in the wave-number domain, times xi
    const auto kernel = [&](Complex xi) -> Complex {
        const Complex beta = std::sqrt(xi * xi - k * k);
        if (motion == Motion::Torsion)
            return xi / beta;
        const Complex alpha = std::sqrt(xi * xi - kp * kp);
        const Complex rayleigh = (2.0 * xi * xi - k * k) * (2.0 * xi * xi - k * k) - 4.0 * xi * xi * alpha * beta;
        return -k * k * xi * alpha / rayleigh;
    };
    Eigen::MatrixXcd a = Eigen::MatrixXcd::Zero(terms, terms);
    std::vector<Complex> q(terms);
    const auto add = [&](Complex xi, Complex weight) {
        const Complex g = kernel(xi) * weight;
        for (int n = 0; n < terms; ++n)
            q[n] = Transform(order, n, xi);
        for (int m = 0; m < terms; ++m)
            for (int n = 0; n < terms; ++n)
                a(m, n) += g * q[m] * q[n];
    };
    // lifted path xi = t + i h sin(pi t / L) over [0, L], past the branch points and the Rayleigh pole
    const double length = 1.3 * k + 2.0, h = 0.5;
    const int pieces = int(std::ceil(length / 0.25));
    for (int s = 0; s < pieces; ++s)
        for (std::size_t i = 0; i < gauss.x.size(); ++i) {
            const double lo = length * s / pieces, hi = length * (s + 1) / pieces;
            const double t = 0.5 * (lo + hi) + 0.5 * (hi - lo) * gauss.x[i];
            const Complex xi(t, h * std::sin(kPi * t / length));
            const Complex slope(1.0, h * kPi / length * std::cos(kPi * t / length));
            add(xi, slope * 0.5 * (hi - lo) * gauss.w[i]);
        }
    const double end = 200.0;
    for (double lo = length; lo < end; lo += 1.0) {
        const double hi = std::min(lo + 1.0, end);
        for (std::size_t i = 0; i < gauss.x.size(); ++i)
            add(0.5 * (lo + hi) + 0.5 * (hi - lo) * gauss.x[i], 0.5 * (hi - lo) * gauss.w[i]);
    }
    // tail of the first basis function, whose transform decays like cos(xi) / xi
    a(0, 0) += (motion == Motion::Torsion ? 1.0 : 1.0 - nu) / (2.0 * end);

    Eigen::VectorXcd b(terms);
    for (int m = 0; m < terms; ++m)
        b(m) = order == 0 ? 1.0 / (2 * m + 1) : 1.0 / (2.0 * (m + 0.5) * (m + 1.5));
    const Eigen::VectorXcd c = a.lu().solve(b);
    const Complex load = (motion == Motion::Rocking ? kPi : 2.0 * kPi) * Complex(b.transpose() * c);
    const double statics = motion == Motion::Torsion  ? 16.0 / 3.0
                           : motion == Motion::Vertical ? 4.0 / (1.0 - nu)
                                                        : 8.0 / (3.0 * (1.0 - nu));
    return load / statics;
}

// The engine's disk (radius 1, Vs = 100), normalised the same way.
Complex EngineDisk(Motion motion, double a0, double nu)
{
    const SoilProperties soil{100.0, 2.0 * 9.81, nu, 0.0};
    const HalfSpaceFootingModel disk(FootingGeometry{true, 1.0, 0.0, 0.0}, soil, {}, 9.81, 0.1);
    const Matrix6c k = disk.At(a0 * 100.0);
    const StaticStiffness s = disk.Statics();
    switch (motion) {
    case Motion::Vertical: return k(Z, Z) / s.vertical;
    case Motion::Rocking: return k(RY, RY) / s.rockingY;
    case Motion::Torsion: return k(RZ, RZ) / s.torsion;
    }
    return 0.0;
}

} // namespace

// The reference: exact statics (Kv = 4GR/(1-nu), Kr = 8GR^3/(3(1-nu)), Kt = 16GR^3/3) at a0 -> 0, and at a0 = 6
// the damping within 5 % of the exact high-frequency limits (pi (1-nu)/4) Vp/Vs, (3 pi/32)(1-nu) Vp/Vs, 3 pi/32.
TEST(IndependentDiskTest, ReferenceMeetsTheExactLimits)
{
    for (double nu : {0.0, 0.25, 1.0 / 3.0}) {
        const double vp = std::sqrt(2.0 * (1.0 - nu) / (1.0 - 2.0 * nu));
        for (Motion m : {Motion::Vertical, Motion::Rocking, Motion::Torsion})
            EXPECT_NEAR(RigidDiskReference(m, 1e-4, nu).real(), 1.0, 1e-4) << nu;
        const double a0 = 6.0;
        EXPECT_NEAR(RigidDiskReference(Motion::Vertical, a0, nu).imag() / a0 / (kPi * (1.0 - nu) / 4.0 * vp), 1.0, 0.05);
        EXPECT_NEAR(RigidDiskReference(Motion::Rocking, a0, nu).imag() / a0 / (3.0 * kPi / 32.0 * (1.0 - nu) * vp), 1.0, 0.05);
        EXPECT_NEAR(RigidDiskReference(Motion::Torsion, a0, nu).imag() / a0 / (3.0 * kPi / 32.0), 1.0, 0.05);
    }
}

// The engine's disk against the reference over a0 = 0.5 to 3 at nu = 0, 1/4, 1/3, 0.45, 0.5: the target is k within
// 0.02 and c within 5 %. The rigorous disk (Nystrom solution of the Fredholm equations) meets it by far: measured
// worst |dk| 1.0e-5 (vertical), 6.9e-6 (rocking), 7.7e-6 (torsion), |dc/c| 8e-6, 1.6e-5, 1.7e-5. (The approximate
// functions it replaced missed it: rocking damping up to +119 %, torsion +60 %, vertical stiffness 0.15 off.)
TEST(IndependentDiskTest, EngineDiskAgainstTheRigorousSolution)
{
    struct Bound {
        Motion motion;
        double stiffness, damping;
    } const bounds[] = {{Motion::Vertical, 0.02, 0.05}, {Motion::Rocking, 0.02, 0.05}, {Motion::Torsion, 0.02, 0.05}};
    for (const Bound& bound : bounds) {
        double worstK = 0.0, worstC = 0.0;
        for (double nu : {0.0, 0.25, 1.0 / 3.0, 0.45, 0.5})
            for (double a0 : {0.5, 1.0, 1.5, 2.0, 3.0}) {
                const Complex r = RigidDiskReference(bound.motion, a0, nu), e = EngineDisk(bound.motion, a0, nu);
                worstK = std::max(worstK, std::abs(e.real() - r.real()));
                worstC = std::max(worstC, std::abs(e.imag() / r.imag() - 1.0));
            }
        EXPECT_LE(worstK, bound.stiffness) << int(bound.motion);
        EXPECT_LE(worstC, bound.damping) << int(bound.motion);
    }
}

// The rectangle's square against the rigorous disks of equal area (vertical) and equal second and polar moment
// (rocking, torsion), nu = 1/3, a0 = omega B / Vs = 0.5 to 2.5: rigorous solutions of squares stay within about
// 10 % of these disks (Wong & Luco 1976). Vertical within 17 % (stiffness 0.83-1.07, damping 0.86-0.99). Torsion:
// stiffness 1.13-1.21 (Gazetas' torsion formula is 12 % above the disk at rest), damping 0.84-0.94. Rocking: the
// square's dashpot within 10 % of the rigorous disk's (it was 0.60-0.67 of it with Gazetas' chart).
TEST(IndependentDiskTest, SquareAgainstRigorousDisksOfEqualAreaAndMoment)
{
    const double nu = 1.0 / 3.0;
    const SoilProperties soil{100.0, 2.0 * 9.81, nu, 0.0};
    const FootingGeometry plan{false, 0.0, 2.0, 2.0};
    const HalfSpaceFootingModel square(plan, soil, {}, 9.81, 0.1);
    const SideRadii r = EquivalentRadii(plan);
    const StaticStiffness d = DiskStatics(2.0 * 100.0 * 100.0, nu, 1.0);
    for (double a0 : {0.5, 1.0, 1.5, 2.0, 2.5}) {
        SCOPED_TRACE("a0 = " + std::to_string(a0));
        const Matrix6c k = square.At(a0 * 100.0);
        const auto disk = [&](Motion m, double radius, double statics, int power) {
            return RigidDiskReference(m, a0 * radius, nu) * statics * std::pow(radius, power);
        };
        const Complex z = disk(Motion::Vertical, r.translation, d.vertical, 1);
        const Complex rocking = disk(Motion::Rocking, r.rockingX, d.rockingX, 3);
        const Complex t = disk(Motion::Torsion, r.torsion, d.torsion, 3);
        EXPECT_NEAR(k(Z, Z).real() / z.real(), 1.0, 0.18);
        EXPECT_NEAR(k(Z, Z).imag() / z.imag(), 1.0, 0.15);
        EXPECT_NEAR(k(RZ, RZ).real() / t.real(), 1.0, 0.22);
        EXPECT_NEAR(k(RZ, RZ).imag() / t.imag(), 1.0, 0.17);
        EXPECT_NEAR(k(RX, RX).real() / rocking.real(), 1.0, 0.24);
        EXPECT_NEAR(k(RX, RX).imag() / rocking.imag(), 1.0, 0.10);
    }
}
