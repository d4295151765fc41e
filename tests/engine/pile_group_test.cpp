// The pile group under a rigid cap: superposition without interaction, symmetry and signs of a square group,
// the group's damping never negative, the stiffness peak where neighbours move in antiphase, battered piles,
// and the checks of the input.

#include "numerics/piles/pile_analysis.h"

#include "pile_test_models.h"
#include "support/float_compare.h"

#include <Eigen/Eigenvalues>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace quavis::numerics;

constexpr double kPi = 3.14159265358979323846;

using quavis::test::KayniaPile;

PileSection Solid(double length, double radius)
{
    return quavis::test::SolidSection(length, radius);
}

std::vector<PilePlacement> Square(int n, double spacing)
{
    return quavis::test::SquareGroup(n, spacing);
}

TEST(PileGroupTest, WithoutInteractionTheGroupIsTheSumOfItsPiles)
{
    const std::vector<PilePlacement> piles = {{-1.5, 0.5, 12.0, BatterPlane::XZ},
                                              {2.0, -1.0, -7.0, BatterPlane::YZ},
                                              {0.3, 2.2, 0.0, BatterPlane::XZ}};
    const PileGroupModel group(SinglePile(KayniaPile()), piles, false, CapSideSoil());
    for (double omega : {0.0, 0.4, 1.5}) {
        const Matrix6c head = SinglePile(KayniaPile()).At(omega, false).impedance;
        Matrix6c sum = Matrix6c::Zero();
        for (const PilePlacement& p : piles) {
            Matrix6d q = Matrix6d::Zero();
            const Eigen::Matrix3d r = BatterRotation(p.batterDegrees, p.plane);
            q.topLeftCorner<3, 3>() = r;
            q.bottomRightCorner<3, 3>() = r;
            // the head moves with the cap: u + theta x r, r = (x, y, 0)
            Matrix6d t = Matrix6d::Identity();
            t(X, RZ) = -p.y, t(Y, RZ) = p.x, t(Z, RX) = p.y, t(Z, RY) = -p.x;
            const Matrix6c qc = q.cast<Complex>(), tc = t.cast<Complex>();
            sum += tc.transpose() * qc * head * qc.transpose() * tc;
        }
        const Matrix6c k = group.At(omega);
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j)
                EXPECT_LE(std::abs(k(i, j) - sum(i, j)), 1e-12 * sum.cwiseAbs().maxCoeff()) << i << j;
    }
}

// A battered pile's axis lies along (sin a, 0, cos a): its vertical stiffness at the cap mixes the axial and
// the lateral stiffness by cos^2 and sin^2.
TEST(PileGroupTest, BatteredPileTurnsItsHeadIntoTheGlobalAxes)
{
    const double a = 20.0 * kPi / 180.0;
    const Matrix6c head = SinglePile(KayniaPile()).At(0.3, false).impedance;
    const PileGroupModel group(SinglePile(KayniaPile()), {{0.0, 0.0, 20.0, BatterPlane::XZ}}, true, CapSideSoil());
    const Matrix6c k = group.At(0.3);
    EXPECT_TRUE(quavis::test::NearComplex(k(Z, Z), std::cos(a) * std::cos(a) * head(Z, Z) +
                                                       std::sin(a) * std::sin(a) * head(X, X), 1e-12));
    EXPECT_TRUE(quavis::test::NearComplex(k(X, Z), std::sin(a) * std::cos(a) * (head(Z, Z) - head(X, X)), 1e-12));
    EXPECT_TRUE(quavis::test::NearComplex(k(Y, Y), head(Y, Y), 1e-12));
}

// A square group: the same in x and y, rocking about x and y alike, sway coupled with rocking by piles
// below the cap (positive Kxp) and by the cap's side soil above its base (negative).
TEST(PileGroupTest, SquareGroupIsSymmetricWithCouplingsOfTheRightSign)
{
    FootingGeometry cap;
    cap.circular = false;
    cap.lengthX = cap.widthY = 6.0;
    SideLayerInput side;
    side.thickness = 1.0;
    side.soil = {1.0, 1.0, 0.4, 0.05};
    const CapSideSoil soil(cap, {side}, 1.0, 0.1);
    const PileGroupModel piles(SinglePile(KayniaPile()), Square(3, 2.5), true, CapSideSoil());
    const PileGroupModel capped(SinglePile(KayniaPile()), Square(3, 2.5), true, soil);
    for (double omega : {0.05, 0.5, 1.0}) {
        const Matrix6c k = piles.At(omega);
        EXPECT_TRUE(quavis::test::NearComplex(k(X, X), k(Y, Y), 1e-10));
        EXPECT_TRUE(quavis::test::NearComplex(k(RX, RX), k(RY, RY), 1e-10));
        EXPECT_TRUE(quavis::test::NearComplex(k(X, RY), -k(Y, RX), 1e-10));
        EXPECT_GT(k(X, RY).real(), 0.0);
        EXPECT_LE(std::abs(k(X, Y)), 1e-10 * std::abs(k(X, X)));
        EXPECT_LE(std::abs(k(Z, RX)), 1e-10 * std::abs(k(Z, Z)));
        const Matrix6c c = capped.At(omega) - k;
        EXPECT_LT(c(X, RY).real(), 0.0);
        EXPECT_GT(c(X, X).real(), 0.0);
        EXPECT_EQ(capped.At(omega)(Z, Z), k(Z, Z) + soil.At(omega)(Z, Z));
    }
}

// The group dissipates energy at every spacing and frequency: Im K positive semidefinite (damping never
// negative in any motion). Plain superposition of Dobry & Gazetas' factors fails this at s/d = 2 above
// a0 = 1.1.
TEST(PileGroupTest, GroupDampingIsNeverNegative)
{
    for (int n : {2, 3, 4})
        for (double sd : {2.0, 2.5, 3.0, 5.0, 10.0}) {
            const PileGroupModel group(SinglePile(KayniaPile()), Square(n, sd), true, CapSideSoil());
            for (double a0 = 0.05; a0 <= 3.0; a0 += 0.05) {
                const Matrix6c k = group.At(a0); // d = Vs = 1: omega = a0
                const Eigen::Matrix<double, 6, 6> im = k.imag();
                const Eigen::SelfAdjointEigenSolver<Eigen::Matrix<double, 6, 6>> e(0.5 * (im + im.transpose()));
                EXPECT_GE(e.eigenvalues().minCoeff(), -1e-9 * e.eigenvalues().cwiseAbs().maxCoeff())
                    << n << "x" << n << " s/d " << sd << " a0 " << a0;
            }
        }
}

// Kaynia & Kausel (1982): the vertical group stiffness peaks where neighbouring piles move in antiphase,
// s / lambda = 0.5, i.e. a0 = omega d / Vs = pi / (s/d): 0.63 for s/d = 5, 0.31 for s/d = 10 (2x2); in a 3x3
// group the diagonal neighbours at s sqrt(2) draw the first peak down towards pi / (sqrt(2) s/d). The group
// factor there exceeds one, at rest it is below one.
TEST(PileGroupTest, StiffnessPeaksWhereNeighboursMoveInAntiphase)
{
    const SinglePile single(KayniaPile());
    for (int n : {2, 3})
        for (double sd : {5.0, 10.0}) {
            const PileGroupModel group(SinglePile(KayniaPile()), Square(n, sd), true, CapSideSoil());
            double best = 0.0, bestA0 = 0.0;
            const auto factor = [&](double a0) {
                return group.At(a0)(Z, Z).real() / (n * n * single.At(a0, false).impedance(Z, Z).real());
            };
            const double antiphase = kPi / sd;
            for (double a0 = 0.02; a0 <= 1.4 * antiphase; a0 += 0.0025)
                if (factor(a0) > best)
                    best = factor(a0), bestA0 = a0;
            SCOPED_TRACE(std::to_string(n) + "x" + std::to_string(n) + " s/d " + std::to_string(sd));
            if (n == 2) {
                EXPECT_NEAR(bestA0, antiphase, 0.15 * antiphase);
            } else {
                EXPECT_GT(bestA0, 0.9 * antiphase / std::sqrt(2.0));
                EXPECT_LT(bestA0, 1.1 * antiphase);
            }
            EXPECT_GT(best, 1.0);
            EXPECT_LT(factor(0.01), 1.0);
        }
}

PileProblem GoodProblem()
{
    PileProblem p;
    p.sections = {Solid(6.0, 0.3), Solid(6.0, 0.3)};
    p.soil = {PileSoilLayer{{150.0, 18.0, 0.4, 0.05}, 1.0, 0.1}, PileSoilLayer{{200.0, 19.0, 0.35, 0.04}, 1.0, 0.08}};
    p.piles = {{-1.0, 0.0, 0.0, BatterPlane::XZ}, {1.0, 0.0, 0.0, BatterPlane::XZ}};
    p.material = {3.0e7, 0.2, 0.02, 24.0, 1.334};
    p.pileLength = 12.0;
    p.staticLoad = 800.0;
    p.below = {250.0, 19.0, 0.3, 0.03};
    p.cap.circular = false;
    p.cap.lengthX = 4.0;
    p.cap.widthY = 2.0;
    p.mass = {60.0, 40.0, 90.0, 110.0, 0.0, 0.0, 0.0};
    p.baseOffset = {0.0, 0.0, 0.6};
    p.load.force = {10.0, 0.0, 20.0};
    p.frequencies = {6.28, 62.8, 6.28};
    return p;
}

struct TBadPile {
    const char* name;
    void (*edit)(PileProblem&);
    const char* message;
    bool error;
};

const TBadPile kBadPiles[] = {
    {"zero length", [](PileProblem& p) { p.sections[1].length = 0.0; }, "length (layer depth) of pile section 2 is 0", true},
    {"negative modulus", [](PileProblem& p) { p.material.modulus = -1.0; }, "elastic modulus of the pile is -1", true},
    {"zero radius", [](PileProblem& p) { p.sections[0].radiusY = 0.0; }, "radius (y) of pile section 1 is 0", true},
    {"zero area", [](PileProblem& p) { p.sections[0].area = 0.0; }, "cross-sectional area of pile section 1 is 0", true},
    {"soil rows", [](PileProblem& p) { p.soil.pop_back(); }, "2 sections but 1 soil rows", true},
    {"batter 90", [](PileProblem& p) { p.piles[0].batterDegrees = 90.0; }, "batter angle of pile 1 is 90", true},
    {"coincident", [](PileProblem& p) { p.piles[1].x = -1.0; }, "Piles 1 and 2 stand at the same position", true},
    {"close piles", [](PileProblem& p) { p.piles[1].x = 0.0; }, "closer than two pile diameters", false},
    {"no soil", [](PileProblem& p) { p.soil[0].soil = {0.0, 0.0, 0.0, 0.0}; }, "Pile section 1 has no soil", false},
    {"longer pile", [](PileProblem& p) { p.pileLength = 14.0; }, "is longer than its sections together (12)", false},
};

class PileBadInputTest : public testing::TestWithParam<TBadPile> {};

TEST_P(PileBadInputTest, IsNamedAndStopsTheAnalysisOnlyWhenImpossible)
{
    const TBadPile& c = GetParam();
    PileProblem p = GoodProblem();
    c.edit(p);
    const PileResult r = RunPileAnalysis(p);
    const std::vector<std::string> said = c.error ? r.analysis.diagnostics.Errors() : r.analysis.diagnostics.Warnings();
    bool found = false;
    for (const std::string& m : said)
        found = found || m.find(c.message) != std::string::npos;
    EXPECT_TRUE(found) << (said.empty() ? "nothing said" : said.front());
    EXPECT_EQ(r.analysis.Succeeded(), !c.error);
    EXPECT_EQ(r.analysis.impedances.empty(), c.error);
}

INSTANTIATE_TEST_SUITE_P(Cases, PileBadInputTest, testing::ValuesIn(kBadPiles),
                         [](const testing::TestParamInfo<TBadPile>& info) {
                             std::string s = info.param.name;
                             for (char& ch : s)
                                 if (ch == ' ')
                                     ch = '_';
                             return s;
                         });

// Up to 200 piles, battered and with interaction: a complete, finite, passive result.
TEST(PileGroupTest, TwoHundredPilesAnalyse)
{
    PileProblem p = GoodProblem();
    p.piles.clear();
    for (int i = 0; i < 200; ++i)
        p.piles.push_back({(i % 20) * 1.8, (i / 20) * 1.8, i % 7 == 0 ? 8.0 : 0.0, i % 2 ? BatterPlane::XZ : BatterPlane::YZ});
    p.frequencies = {6.28, 31.4, 6.28};
    const PileResult r = RunPileAnalysis(p);
    ASSERT_TRUE(r.analysis.Succeeded());
    ASSERT_EQ(r.analysis.impedances.size(), 5u);
    for (const Matrix6c& k : r.analysis.impedances) {
        EXPECT_TRUE(AllFinite(k));
        for (int i = 0; i < 6; ++i)
            EXPECT_GT(k(i, i).imag(), 0.0);
    }
    EXPECT_LT(r.summary.efficiencyVertical, 1.0);
    EXPECT_GT(r.summary.efficiencyVertical, 0.0);
}

} // namespace
