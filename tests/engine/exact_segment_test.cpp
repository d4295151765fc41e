// The exact transfer matrix exp(A h) of a uniform pile section against a reference computed differently: a
// Taylor series of 40 terms in long double arithmetic, in the section's physical scales (displacement,
// rotation, force, moment), with small scaling steps; and Eigen's own matrix exponential. Sections from a
// hundredth of a wavelength up to many wavelengths long, undamped, damped and strongly damped.

#include "numerics/piles/exact_segment.h"

#include <Eigen/LU>
#include <unsupported/Eigen/MatrixFunctions>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace quavis::numerics;

using LongComplex = std::complex<long double>;

template <int N>
using LongMatrix = Eigen::Matrix<LongComplex, N, N>;

template <int N>
using Scales = Eigen::Matrix<double, N, 1>;

// exp(x) in long double: x scaled by the state's physical scales d (D^-1 x D of norm near lambda h), halved to
// a norm of 1/16, summed to 40 terms and squared back.
template <int N>
StateMatrix<N> ReferenceExp(const StateMatrix<N>& x, const Scales<N>& d)
{
    LongMatrix<N> y;
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j)
            y(i, j) = LongComplex(x(i, j).real(), x(i, j).imag()) * ((long double)d(j) / (long double)d(i));
    long double norm = 0.0L;
    for (int j = 0; j < N; ++j) {
        long double column = 0.0L;
        for (int i = 0; i < N; ++i)
            column += std::abs(y(i, j));
        norm = std::max(norm, column);
    }
    int squarings = 0;
    while (norm > 1.0L / 16.0L) {
        norm /= 2.0L;
        ++squarings;
    }
    y /= LongComplex(std::ldexp(1.0L, squarings));
    LongMatrix<N> term = LongMatrix<N>::Identity(), sum = LongMatrix<N>::Identity();
    for (int k = 1; k <= 40; ++k) {
        term = (term * y) / LongComplex((long double)k);
        sum += term;
    }
    for (int i = 0; i < squarings; ++i)
        sum = (sum * sum).eval();
    StateMatrix<N> out;
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j) {
            const LongComplex v = sum(i, j) * ((long double)d(i) / (long double)d(j));
            out(i, j) = Complex(double(v.real()), double(v.imag()));
        }
    return out;
}

// Relative distance of a from the reference in the physical scales (1-norm of D^-1 (a - r) D against that of
// D^-1 r D): every entry weighs by what it means, not by its units.
template <int N>
double ScaledError(const StateMatrix<N>& a, const StateMatrix<N>& r, const Scales<N>& d)
{
    double error = 0.0, size = 0.0;
    for (int j = 0; j < N; ++j) {
        double e = 0.0, s = 0.0;
        for (int i = 0; i < N; ++i) {
            const double w = d(j) / d(i);
            e += std::abs(a(i, j) - r(i, j)) * w;
            s += std::abs(r(i, j)) * w;
        }
        error = std::max(error, e);
        size = std::max(size, s);
    }
    return error / size;
}

// A concrete pile of radius 0.3 m: E = 3e7 kPa, G = E / 2.4, rho = 2.45 t/m3.
constexpr double kModulus = 3.0e7;
constexpr double kArea = 0.2827;
constexpr double kInertia = 0.006362;

// Line load per unit displacement q = k - m omega^2 of a given size and character.
struct Load {
    std::string name;
    Complex unit; // q / |q|
};

const std::vector<Load>& Loads()
{
    static const std::vector<Load> loads = {
        {"spring_undamped", {1.0, 0.0}},              // growing and decaying, real
        {"spring_damped", {1.0, 0.1}},                // soil with radiation damping
        {"inertia_undamped", {-1.0, 0.0}},            // waves without loss
        {"inertia_light_damping", {-1.0, 0.02}},      // many wavelengths, little decay
        {"strongly_damped", Complex(0.3, 1.0) / 1.044}, // damping ahead of stiffness
    };
    return loads;
}

// lambda h: a hundredth of the decay length up to some 30 wavelengths.
const std::vector<double>& Lengths()
{
    static const std::vector<double> lengths = {0.01, 0.1, 0.5, 1.5, 4.0, 12.0, 40.0, 200.0};
    return lengths;
}

TEST(ExactSegmentTest, RodTransferMatrixMatchesLongDoubleSeries)
{
    for (double damping : {0.0, 0.05, 0.3}) {
        const Complex ea = kModulus * kArea * Complex(1.0, 2.0 * damping);
        for (const Load& load : Loads())
            for (double magnitude : {1.0e3, 1.0e7})
                for (double lambdaH : Lengths()) {
                    const Complex q = magnitude * load.unit;
                    const double lambda = std::sqrt(std::abs(q / ea));
                    const double h = lambdaH / lambda;
                    const StateMatrix<2> a = RodSystem(ea, q);
                    const Scales<2> d(1.0, std::abs(ea) * lambda);
                    const StateMatrix<2> t = TransferMatrix<2>(a, h);
                    const double error = ScaledError<2>(t, ReferenceExp<2>(a * h, d), d);
                    EXPECT_LT(error, 2e-15 * std::max(1.0, lambdaH))
                        << load.name << " pile damping " << damping << " |q| " << magnitude << " lambda h " << lambdaH;
                }
    }
}

TEST(ExactSegmentTest, BendingTransferMatrixMatchesLongDoubleSeries)
{
    struct Beam {
        std::string name;
        double shearFactor;   // x 1 / (G A)
        double compression;   // kN
        double rotaryDensity; // rho I, multiplied by omega^2 below
    };
    const std::vector<Beam> beams = {
        {"euler_bernoulli", 0.0, 0.0, 0.0},
        {"timoshenko_compressed", 1.334, 3000.0, 2.45 * kInertia},
    };
    for (double damping : {0.0, 0.05, 0.3}) {
        const Complex e = kModulus * Complex(1.0, 2.0 * damping);
        const Complex ei = e * kInertia;
        const Complex s = 1.334 / (e / 2.4 * kArea);
        for (const Beam& beam : beams)
            for (const Load& load : Loads())
                for (double magnitude : {1.0e3, 1.0e5, 1.0e7})
                    for (double lambdaH : Lengths()) {
                        const Complex q = magnitude * load.unit;
                        const double lambda = std::pow(std::abs(q / ei), 0.25);
                        const double h = lambdaH / lambda;
                        // omega^2 from the inertia share of q (m = rho A)
                        const double omega2 = std::max(0.0, -q.real()) / (2.45 * kArea);
                        StateMatrix<4> a =
                            BendingSystem(ei, beam.shearFactor > 0.0 ? s : Complex(0.0), beam.compression, q,
                                          beam.rotaryDensity * omega2);
                        const double absEi = std::abs(ei);
                        const Scales<4> d(1.0, lambda, absEi * lambda * lambda * lambda, absEi * lambda * lambda);
                        // Also without the even-odd pattern of bending (a slight self-coupling of the
                        // rotation), which takes the general path.
                        for (bool general : {false, true}) {
                            if (general)
                                a(1, 1) = 1e-3 * lambda;
                            const StateMatrix<4> t = TransferMatrix<4>(a, h);
                            const double error = ScaledError<4>(t, ReferenceExp<4>(a * h, d), d);
                            EXPECT_LT(error, 2e-15 * std::max(1.0, lambdaH))
                                << beam.name << " " << load.name << " pile damping " << damping << " |q| "
                                << magnitude << " lambda h " << lambdaH << (general ? " general" : "");
                        }
                    }
    }
}

// A second, independent implementation: Eigen's matrix exponential (Pade approximant with scaling and
// squaring, no balancing) on matrices of order one in every entry, where it needs no balancing.
TEST(ExactSegmentTest, MatchesEigenMatrixExponentialOnUnitScaledMatrices)
{
    for (double norm : {0.01, 0.3, 1.0, 3.0, 10.0, 30.0}) {
        for (int seed = 0; seed < 6; ++seed) {
            StateMatrix<4> a;
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j)
                    a(i, j) = Complex(std::sin(1.0 + 7.0 * i + 3.0 * j + 11.0 * seed),
                                      std::cos(2.0 + 5.0 * i - 3.0 * j + 13.0 * seed));
            a *= norm / a.cwiseAbs().colwise().sum().maxCoeff();
            const StateMatrix<4> t = TransferMatrix<4>(a, 1.0);
            const StateMatrix<4> r = a.exp();
            const double error = (t - r).cwiseAbs().colwise().sum().maxCoeff() / r.cwiseAbs().colwise().sum().maxCoeff();
            EXPECT_LT(error, 2e-15 * std::max(1.0, norm)) << "norm " << norm << " seed " << seed;
        }
    }
}

} // namespace

// The fast reciprocal against the library's complex division, from tiny to huge magnitudes (where |z|^2 would
// underflow or overflow) and on both sides of |re| = |im|; the end-matrix inverse against Eigen's.
TEST(ExactSegmentTest, ReciprocalAndEndInverseMatchTheLibrary)
{
    for (double scale : {1e-200, 1e-5, 1.0, 3e7, 1e200})
        for (Complex unit : {Complex(1.0, 0.0), Complex(0.0, -1.0), Complex(0.6, 0.8), Complex(-0.8, 0.6),
                             Complex(1.0, 1e-9), Complex(1e-9, 1.0), Complex(-1.0, -1.0)}) {
            const Complex z = scale * unit;
            const Complex expected = Complex(1.0) / z;
            EXPECT_LE(std::abs(Reciprocal(z) - expected), 4e-16 * std::abs(expected)) << z;
        }
    EndMatrix<2> m;
    m << Complex(2.0e5, 1.0e4), Complex(-3.0e3, 2.0), Complex(-3.0e3, 2.0), Complex(7.0e1, -0.5);
    const EndMatrix<2> expected = m.inverse();
    EXPECT_LE((InverseOf<2>(m) - expected).cwiseAbs().maxCoeff(), 1e-13 * expected.cwiseAbs().maxCoeff());
    EndMatrix<1> one;
    one << Complex(-4.0, 3.0);
    EXPECT_LE(std::abs(InverseOf<1>(one)(0, 0) - Complex(-0.16, -0.12)), 1e-16);
}
