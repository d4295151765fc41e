// The single pile: exact closed forms of beams without soil (so the section solution carries no mesh error),
// independence of how a pile is divided into sections, and the static head stiffnesses of a flexible pile in
// homogeneous soil against Gazetas (1991).

#include "numerics/piles/single_pile.h"

#include "pile_test_models.h"
#include "support/float_compare.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace quavis::numerics;

constexpr double kPi = 3.14159265358979323846;

PileSection Solid(double length, double radius)
{
    return quavis::test::SolidSection(length, radius);
}

// A steel-like pile standing free (no soil), fixed at its tip.
SinglePileInput FreeStanding(double shearCoefficient, double compression, bool fixedHead)
{
    SinglePileInput in;
    in.sections = {Solid(7.0, 0.4)};
    in.soil = {PileSoilLayer{}};
    in.material = {2.0e8, 0.3, 0.0, 78.0, shearCoefficient};
    in.compression = compression;
    in.fixedHead = fixedHead;
    in.endBearing = true;
    in.gravity = 9.81;
    return in;
}

TEST(PileSingleTest, FreeStandingPileMatchesBeamClosedForms)
{
    const SinglePileInput in = FreeStanding(0.0, 0.0, true);
    const PileSection& s = in.sections[0];
    const double e = in.material.modulus, g = e / 2.6, l = s.length;
    const Matrix6c k = SinglePile(in).At(0.0, false).impedance;
    EXPECT_NEAR_REL(k(Z, Z).real(), e * s.area / l, 1e-10);
    EXPECT_NEAR_REL(k(RZ, RZ).real(), g * s.polar / l, 1e-10);
    // Fixed-fixed beam: 12 EI / L^3, 6 EI / L^2 (psi = du/dz, z down the pile), 4 EI / L.
    EXPECT_NEAR_REL(k(X, X).real(), 12.0 * e * s.inertiaX / (l * l * l), 1e-10);
    EXPECT_NEAR_REL(k(X, RY).real(), 6.0 * e * s.inertiaX / (l * l), 1e-10);
    EXPECT_NEAR_REL(k(RY, RY).real(), 4.0 * e * s.inertiaX / l, 1e-10);
    EXPECT_NEAR_REL(k(Y, RX).real(), -6.0 * e * s.inertiaY / (l * l), 1e-10);

    // Axial waves in a rod fixed at the far end: K = EA kappa cot(kappa L), kappa = omega sqrt(rho / E).
    const double rho = in.material.unitWeight / in.gravity;
    for (double omega : {300.0, 1500.0, 4000.0}) {
        const double kappa = omega * std::sqrt(rho / e);
        EXPECT_NEAR_REL(SinglePile(in).At(omega, false).impedance(Z, Z).real(),
                        e * s.area * kappa / std::tan(kappa * l), 1e-9);
    }
}

// A cantilever (pinned head, fixed tip): Timoshenko's shear adds alpha L / (G A) to L^3 / (3 EI); a
// compressive force P lowers the stiffness to P k / (tan kL - kL), k = sqrt(P / EI) (Timoshenko & Gere).
TEST(PileSingleTest, ShearDeformationAndAxialCompressionOfACantilever)
{
    const SinglePileInput shear = FreeStanding(1.334, 0.0, false);
    const PileSection& s = shear.sections[0];
    const double e = shear.material.modulus, g = e / 2.6, l = s.length;
    const Matrix6c k = SinglePile(shear).At(0.0, false).impedance;
    EXPECT_NEAR_REL(k(X, X).real(), 1.0 / (l * l * l / (3.0 * e * s.inertiaX) + 1.334 * l / (g * s.area)), 1e-10);
    EXPECT_EQ(k(RY, RY), Complex(0.0)); // pinned: the bending rotation is released
    EXPECT_NEAR_REL(k(RZ, RZ).real(), g * s.polar / l, 1e-10); // torsion still transmitted

    const double p = 0.4 * kPi * kPi * e * s.inertiaX / (4.0 * l * l); // 40 % of the buckling load
    const double kk = std::sqrt(p / (e * s.inertiaX));
    const Matrix6c kc = SinglePile(FreeStanding(0.0, p, false)).At(0.0, false).impedance;
    EXPECT_NEAR_REL(kc(X, X).real(), p * kk / (std::tan(kk * l) - kk * l), 1e-9);
    EXPECT_LT(kc(X, X).real(), 3.0 * e * s.inertiaX / (l * l * l));
}

// Pile in layered soil with a floating tip: one section or the same length cut into several gives the same
// head impedance at every frequency.
TEST(PileSingleTest, ResultDoesNotDependOnHowThePileIsDivided)
{
    SinglePileInput one;
    one.sections = {Solid(12.0, 0.3)};
    PileSoilLayer soil;
    soil.soil = {160.0, 18.0, 0.4, 0.05};
    soil.weakZoneRatio = 0.6;
    soil.weakZoneDamping = 0.1;
    one.soil = {soil};
    one.material = {3.0e7, 0.2, 0.02, 24.0, 1.334};
    one.compression = 500.0;
    one.below = {250.0, 19.0, 0.3, 0.03};
    SinglePileInput three = one;
    three.sections = {Solid(2.5, 0.3), Solid(4.0, 0.3), Solid(5.5, 0.3)};
    three.soil = {soil, soil, soil};
    for (double omega : {0.0, 5.0, 60.0, 400.0}) {
        const PileHead a = SinglePile(one).At(omega, true), b = SinglePile(three).At(omega, true);
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j)
                EXPECT_TRUE(quavis::test::NearComplex(b.impedance(i, j), a.impedance(i, j), 1e-8))
                    << omega << " " << i << j;
        // the shares are Gauss quadratures of the exact shaft motion
        EXPECT_TRUE(quavis::test::NearComplex(b.phi[0], a.phi[0], 1e-5)) << omega;
        EXPECT_TRUE(quavis::test::NearComplex(b.phi[1], a.phi[1], 1e-5));
    }
}

// Flexible fixed-head pile (L/d = 40) in homogeneous soil, nu = 0.4: Gazetas (1991), Table 15.3 of his
// chapter in the Foundation Engineering Handbook: K_HH = E_s d (Ep/Es)^0.21, K_MM = 0.15 E_s d^3
// (Ep/Es)^0.75, |K_HM| = 0.22 E_s d^2 (Ep/Es)^0.50, and K_V = 1.9 E_s d (L/d)^(2/3) (Ep/Es)^-(L/d)/(Ep/Es)
// (floating pile, L/d = 15). The fits follow the rigorous continuum solutions to about 10 to 15 percent; the test allows 20.
TEST(PileSingleTest, StaticHeadStiffnessesAgreeWithGazetas1991)
{
    const double nu = 0.4, d = 1.0, es = 2.0 * (1.0 + nu); // G = 1
    for (double ratio : {300.0, 1000.0, 10000.0}) {
        SCOPED_TRACE(ratio);
        SinglePileInput in;
        in.sections = {Solid(40.0 * d, d / 2)};
        in.soil = {PileSoilLayer{{1.0, 1.0, nu, 0.05}, 1.0, 0.0}};
        in.material = {ratio * es, 0.25, 0.0, 1.0 / 0.7, 0.0};
        in.below = in.soil[0].soil;
        in.gravity = 1.0;
        const Matrix6c k = SinglePile(in).At(0.0, false).impedance;
        EXPECT_NEAR(k(X, X).real() / (es * d * std::pow(ratio, 0.21)), 1.0, 0.2);
        EXPECT_NEAR(k(RY, RY).real() / (0.15 * es * d * d * d * std::pow(ratio, 0.75)), 1.0, 0.2);
        EXPECT_NEAR(k(X, RY).real() / (0.22 * es * d * d * std::pow(ratio, 0.5)), 1.0, 0.2);

        in.sections = {Solid(15.0 * d, d / 2)};
        const double kv = SinglePile(in).At(0.0, false).impedance(Z, Z).real();
        EXPECT_NEAR(kv / (1.9 * es * d * std::pow(15.0, 2.0 / 3.0) * std::pow(ratio, -15.0 / ratio)), 1.0, 0.2);
    }
}

// Floating piles rest on the soil below the tip, end-bearing piles on nothing softer than rock: the fixed tip
// is stiffer; radiation gives both positive damping.
TEST(PileSingleTest, EndBearingTipIsStifferAndDampingIsPositive)
{
    SinglePileInput in;
    in.sections = {Solid(10.0, 0.3)};
    in.soil = {PileSoilLayer{{150.0, 18.0, 0.35, 0.05}, 1.0, 0.0}};
    in.material = {3.0e7, 0.2, 0.02, 24.0, 1.334};
    in.below = {200.0, 19.0, 0.3, 0.03};
    SinglePileInput bearing = in;
    bearing.endBearing = true;
    for (double omega : {1.0, 30.0, 200.0}) {
        const Matrix6c f = SinglePile(in).At(omega, false).impedance;
        const Matrix6c b = SinglePile(bearing).At(omega, false).impedance;
        EXPECT_GT(b(Z, Z).real(), f(Z, Z).real());
        for (int i = 0; i < 6; ++i)
            EXPECT_GT(f(i, i).imag(), 0.0);
    }
}

} // namespace
