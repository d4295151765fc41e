// Independent check of the pile group's dynamic group factors against a boundary-integral solution of the
// piles in the continuum, the formulation of Kaynia & Kausel (1982) computed here on its own: each pile a
// finite-element beam (rod for vertical, Euler-Bernoulli beam for lateral motion, consistent masses), the soil
// reached through uniform tractions on cylindrical barrels along the shafts and a disk under each tip, the
// soil's flexibility from Stokes' fundamental solution of the elastodynamic full space (complex moduli for
// hysteretic damping), compatibility at the pile axes, and the rigid cap imposed on the heads. No interaction
// factor, plane-strain reaction or superposition enters; the wave field of every barrel reaches every other
// with its near field, P and S parts. Without the free surface it is stiffer than the half-space for a single
// pile, but the group factors (group over the sum of its piles) are ratios of like quantities and carry the
// interaction that Kaynia & Kausel's figures show.

#include "numerics/piles/shaft_interaction.h"
#include "numerics/piles/pile_group.h"

#include "gauss_legendre_rule.h"
#include "pile_test_models.h"

#include <Eigen/LU>
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <map>
#include <vector>

using namespace quavis::numerics;
using quavis::test::KayniaPile;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Under the sanitizers (an unoptimised build) the reference takes seconds a point: there the checks below run a
// representative few of their points, which still puts the reference and the engine under the sanitizers.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif
using Cx = std::complex<double>;
using CMatrix = Eigen::Matrix<Cx, Eigen::Dynamic, Eigen::Dynamic>;

using GaussLegendre = quavis::test::GaussLegendreRule;

// The floating piles of Kaynia & Kausel (1982): d = 1, L/d = 15, Ep/Es = 1000, nu = 0.4, beta = 0.05,
// rho_s / rho_p = 0.7; G = Vs = rho_s = 1.
struct Soil {
    double nu = 0.4, beta = 0.05, length = 15.0, radius = 0.5, youngPile = 1000.0 * 2.8, rhoPile = 1.0 / 0.7;
};

// Stokes' solution: displacement i at r from a unit point force j in a full space,
// G_ij = [delta_ij e^{-i ks r} / r + (1 / ks^2) d_i d_j ((e^{-i ks r} - e^{-i kp r}) / r)] / (4 pi mu),
// written as a delta_ij + b rhat_i rhat_j. At rest, Kelvin's solution.
struct Stokes {
    Cx mu, ks, kp;
    double nu;
    bool still;
    Stokes(const Soil& s, double omega)
        : mu(Cx(1.0, 2.0 * s.beta)), nu(s.nu), still(omega == 0.0)
    {
        const Cx vs = std::sqrt(mu); // rho = 1
        const Cx vp = vs * std::sqrt(2.0 * (1.0 - nu) / (1.0 - 2.0 * nu));
        ks = omega / vs;
        kp = omega / vp;
    }
    void AB(double r, Cx& a, Cx& b) const
    {
        if (still) {
            const Cx c = 1.0 / (16.0 * kPi * mu * (1.0 - nu) * r);
            a = c * (3.0 - 4.0 * nu);
            b = c;
            return;
        }
        const Cx i(0.0, 1.0);
        const Cx es = std::exp(-i * ks * r), ep = std::exp(-i * kp * r);
        const Cx A = es - ep, A1 = -i * ks * es + i * kp * ep, A2 = -ks * ks * es + kp * kp * ep;
        const Cx f1 = A1 / r - A / (r * r);
        const Cx f2 = A2 / r - 2.0 * A1 / (r * r) + 2.0 * A / (r * r * r);
        const Cx scale = 1.0 / (4.0 * kPi * mu);
        a = scale * (es / r + f1 / (r * ks * ks));
        b = scale * (f2 - f1 / r) / (ks * ks);
    }
};

enum class Direction { Vertical, Lateral };

// Soil elements of one pile: barrels 0..m-1 (segment k between depths k h and (k+1) h), then the tip disk.
// Receivers on the pile axis: the barrels' mid-depths, then the tip.
class Group {
public:
    Group(const Soil& soil, int segments, std::vector<std::pair<double, double>> piles, Direction direction)
        : m_soil(soil), m_m(segments), m_piles(std::move(piles)), m_direction(direction), m_z(20), m_theta(24)
    {
    }

    // The head translations' dynamic stiffness matrix (n x n), head rotations held fixed: every other degree of
    // freedom of the piles condensed out.
    CMatrix HeadStiffness(double omega) const
    {
        const Stokes g(m_soil, omega);
        const int e = m_m + 1;                     // soil elements per pile
        const int n = int(m_piles.size());
        const int nodeDofs = m_direction == Direction::Vertical ? 1 : 2;
        const int dofs = (m_m + 1) * nodeDofs;     // per pile
        // Soil flexibility between all elements of all piles; a square layout repeats few offsets.
        CMatrix flex(n * e, n * e);
        std::map<std::pair<double, double>, CMatrix> blocks;
        for (int p = 0; p < n; ++p)
            for (int q = 0; q < n; ++q) {
                const double dx = std::abs(m_piles[p].first - m_piles[q].first);
                const double dy = std::abs(m_piles[p].second - m_piles[q].second);
                const std::pair<double, double> key =
                    m_direction == Direction::Vertical ? std::make_pair(std::hypot(dx, dy), 0.0) : std::make_pair(dx, dy);
                auto found = blocks.find(key);
                if (found == blocks.end())
                    found = blocks.emplace(key, Block(g, key.first, key.second)).first;
                flex.block(p * e, q * e, e, e) = found->second;
            }
        // Pile stiffness and the map from nodes to the soil elements' receivers.
        const CMatrix kp = PileStiffness(omega);
        CMatrix t = CMatrix::Zero(e, dofs);
        for (int k = 0; k < m_m; ++k) {
            t(k, k * nodeDofs) = 0.5;
            t(k, (k + 1) * nodeDofs) = 0.5;
            if (nodeDofs == 2) { // the beam's cubic shape at mid-segment
                const double h = m_soil.length / m_m;
                t(k, k * nodeDofs + 1) = h / 8.0;
                t(k, (k + 1) * nodeDofs + 1) = -h / 8.0;
            }
        }
        t(m_m, m_m * nodeDofs) = 1.0;
        CMatrix big = CMatrix::Zero(n * dofs, n * dofs);
        CMatrix tt = CMatrix::Zero(n * e, n * dofs);
        for (int p = 0; p < n; ++p) {
            big.block(p * dofs, p * dofs, dofs, dofs) = kp;
            tt.block(p * e, p * dofs, e, dofs) = t;
        }
        big += tt.transpose() * flex.partialPivLu().solve(tt);
        // Head translations kept, head rotations fixed (dropped), the rest condensed.
        std::vector<int> head, rest;
        for (int p = 0; p < n; ++p)
            for (int d = 0; d < dofs; ++d) {
                if (d == 0)
                    head.push_back(p * dofs + d);
                else if (d >= nodeDofs)
                    rest.push_back(p * dofs + d);
            }
        const auto pick = [&big](const std::vector<int>& rows, const std::vector<int>& cols) {
            CMatrix out(rows.size(), cols.size());
            for (std::size_t a = 0; a < rows.size(); ++a)
                for (std::size_t b = 0; b < cols.size(); ++b)
                    out(a, b) = big(rows[a], cols[b]);
            return out;
        };
        const CMatrix krh = pick(rest, head);
        return pick(head, head) - pick(head, rest) * pick(rest, rest).partialPivLu().solve(krh);
    }

    // The rigid cap's impedance in the direction: every head moved by 1.
    Cx Impedance(double omega) const { return HeadStiffness(omega).sum(); }

private:
    // Rod or Euler-Bernoulli beam elements with consistent masses, E* = E (no pile damping).
    CMatrix PileStiffness(double omega) const
    {
        const double h = m_soil.length / m_m, r = m_soil.radius;
        const double area = kPi * r * r, inertia = kPi * std::pow(r, 4) / 4.0;
        const double mass = m_soil.rhoPile * area;
        if (m_direction == Direction::Vertical) {
            CMatrix k = CMatrix::Zero(m_m + 1, m_m + 1);
            const double ea = m_soil.youngPile * area / h, m = mass * h / 6.0;
            for (int j = 0; j < m_m; ++j) {
                k(j, j) += ea - omega * omega * 2.0 * m;
                k(j + 1, j + 1) += ea - omega * omega * 2.0 * m;
                k(j, j + 1) += -ea - omega * omega * m;
                k(j + 1, j) += -ea - omega * omega * m;
            }
            return k;
        }
        const double ei = m_soil.youngPile * inertia;
        Eigen::Matrix4d ke, me;
        ke << 12, 6 * h, -12, 6 * h, 6 * h, 4 * h * h, -6 * h, 2 * h * h, -12, -6 * h, 12, -6 * h, 6 * h, 2 * h * h,
            -6 * h, 4 * h * h;
        ke *= ei / (h * h * h);
        me << 156, 22 * h, 54, -13 * h, 22 * h, 4 * h * h, 13 * h, -3 * h * h, 54, 13 * h, 156, -22 * h, -13 * h,
            -3 * h * h, -22 * h, 4 * h * h;
        me *= mass * h / 420.0;
        CMatrix k = CMatrix::Zero(2 * (m_m + 1), 2 * (m_m + 1));
        for (int j = 0; j < m_m; ++j)
            k.block(2 * j, 2 * j, 4, 4) += (ke - omega * omega * me).cast<Cx>();
        return k;
    }

    // Displacement (in the direction) at the receivers of the pile at (0, 0) from unit forces on the elements
    // of a pile at (-dx, -dy), i.e. the receiver pile lies at (dx, dy) from the source pile.
    CMatrix Block(const Stokes& g, double dx, double dy) const
    {
        const double h = m_soil.length / m_m, r0 = m_soil.radius, length = m_soil.length;
        const bool vertical = m_direction == Direction::Vertical;
        const bool self = dx == 0.0 && dy == 0.0;
        const int e = m_m + 1;
        // Component of G along the motion for source point (x, y, z) and receiver (dx, dy, zr).
        const auto kernel = [&](double x, double y, double z, double zr) {
            const double rx = dx - x, ry = dy - y, rz = zr - z;
            const double r = std::sqrt(rx * rx + ry * ry + rz * rz);
            Cx a, b;
            g.AB(r, a, b);
            const double c = vertical ? rz / r : rx / r;
            return a + b * c * c;
        };
        // A uniform ring of radius r0 at depth z around the source axis: the mean over the ring.
        const auto ring = [&](double z, double zr) {
            Cx sum = 0.0;
            const int nt = self ? 1 : m_theta;
            for (int k = 0; k < nt; ++k) {
                const double th = 2.0 * kPi * (k + 0.5) / nt;
                if (self) { // on the axis the ring is at one distance; the mean of cos^2 is 1/2
                    const double r = std::sqrt(r0 * r0 + (zr - z) * (zr - z));
                    Cx a, b;
                    g.AB(r, a, b);
                    const double c2 = vertical ? (zr - z) * (zr - z) / (r * r) : 0.5 * r0 * r0 / (r * r);
                    return a + b * c2;
                }
                sum += kernel(r0 * std::cos(th), r0 * std::sin(th), z, zr);
            }
            return sum / double(nt);
        };
        // A uniform disk of radius r0 at depth z.
        const auto disk = [&](double zr) {
            const double dz = zr - length;
            return m_z.Integrate(0.0, r0, [&](double rho) {
                       Cx mean = 0.0;
                       const int nt = self ? 1 : m_theta;
                       for (int k = 0; k < nt; ++k) {
                           if (self) {
                               const double r = std::sqrt(rho * rho + dz * dz);
                               Cx a, b;
                               g.AB(r, a, b);
                               const double c2 = vertical ? dz * dz / (r * r) : 0.5 * rho * rho / (r * r);
                               mean = a + b * c2;
                               break;
                           }
                           const double th = 2.0 * kPi * (k + 0.5) / nt;
                           mean += kernel(rho * std::cos(th), rho * std::sin(th), length, zr) / double(nt);
                       }
                       return mean * 2.0 * rho;
                   }) /
                   (r0 * r0);
        };
        // Barrel to barrel depends on the depth difference only: 2m - 1 integrals.
        std::vector<Cx> byOffset(2 * m_m - 1);
        for (int d = -(m_m - 1); d <= m_m - 1; ++d) {
            const double zr = 0.5 * h, a = -d * h, b = a + h; // receiver in segment 0, source d segments above
            const auto f = [&](double z) { return ring(z, zr); };
            byOffset[d + m_m - 1] = (zr > a && zr < b) ? (m_z.Integrate(a, zr, f) + m_z.Integrate(zr, b, f)) / h
                                                       : m_z.Integrate(a, b, f) / h;
        }
        CMatrix out(e, e);
        for (int i = 0; i < e; ++i) {
            const double zr = i < m_m ? (i + 0.5) * h : length;
            for (int j = 0; j < m_m; ++j) {
                if (i < m_m) {
                    out(i, j) = byOffset[i - j + m_m - 1];
                    continue;
                }
                const double a = j * h, b = (j + 1) * h;
                out(i, j) = m_z.Integrate(a, b, [&](double z) { return ring(z, zr); }) / h;
            }
            out(i, m_m) = disk(zr);
        }
        return out;
    }

    Soil m_soil;
    int m_m;
    std::vector<std::pair<double, double>> m_piles;
    Direction m_direction;
    GaussLegendre m_z;
    int m_theta;
};

std::vector<std::pair<double, double>> SquareLayout(int n, double spacing)
{
    std::vector<std::pair<double, double>> out;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            out.push_back({i * spacing, j * spacing});
    return out;
}

std::vector<PilePlacement> Placements(int n, double spacing)
{
    return quavis::test::SquareGroup(n, spacing);
}

// Segments per pile. Vertical motion needs the finer division: with 20 the discretised system shows spurious
// resonances (near a0 = 0.32), which move with the division and are gone at 45.
int Segments(Direction dir)
{
    return dir == Direction::Vertical ? 45 : 24;
}

// The group factor K_group / (n K_single) of a square group, complex, in the direction of the motion.
Cx BoundaryIntegralFactor(const Group& one, const Group& group, int piles, double a0)
{
    return group.Impedance(a0) / (double(piles) * one.Impedance(a0));
}

Cx EngineFactor(const PileGroupModel& model, const SinglePile& single, Direction dir, int piles, double a0)
{
    const int dof = dir == Direction::Vertical ? Z : X;
    return model.At(a0)(dof, dof) / (double(piles) * single.At(a0, false).impedance(dof, dof));
}

// The reference itself: Stokes' solution tends to Kelvin's at rest, and the group factors do not depend on how
// finely the shafts are divided.
TEST(IndependentPileGroupTest, ReferenceSolutionIsConverged)
{
    Soil elastic;
    elastic.beta = 0.0; // damping would add a first-order term
    const Stokes slow(elastic, 1e-3), still(elastic, 0.0);
    for (double r : {1.0, 5.0}) { // k r small, yet large enough for the dynamic form to keep its digits
        Cx a, b, a0, b0;
        slow.AB(r, a, b);
        still.AB(r, a0, b0);
        EXPECT_LT(std::abs(a.real() / a0.real() - 1.0), 1e-4) << r;
        EXPECT_LT(std::abs(b.real() / b0.real() - 1.0), 1e-4) << r;
    }
    const Soil soil;
    for (Direction dir : {Direction::Vertical, Direction::Lateral}) {
        const int n = Segments(dir), finer = n * 4 / 3;
        const Group one(soil, n, {{0.0, 0.0}}, dir), fine(soil, finer, {{0.0, 0.0}}, dir);
        const Cx static1 = one.Impedance(0.0), staticFine = fine.Impedance(0.0);
        EXPECT_LT(std::abs(static1 / staticFine - 1.0), 0.01) << int(dir);
        for (double a0 = 0.02; a0 <= 1.0; a0 += 0.02)
            EXPECT_LT(std::abs(one.Impedance(a0) / static1 - fine.Impedance(a0) / staticFine), 0.01)
                << int(dir) << " a0 " << a0;
        for (double a0 : {0.1, 0.6}) {
            const Cx coarse = BoundaryIntegralFactor(one, Group(soil, n, SquareLayout(2, 5.0), dir), 4, a0);
            const Cx refined = BoundaryIntegralFactor(fine, Group(soil, finer, SquareLayout(2, 5.0), dir), 4, a0);
            EXPECT_LT(std::abs(coarse / refined - 1.0), 0.02) << int(dir) << " a0 " << a0;
        }
    }
}

// Kaynia & Kausel's groups (2x2 and 3x3 at s/d = 2, 5, 10): the engine's complex group factor within 15 % of the
// boundary-integral solution over a0 <= 1, antiphase peaks included, wherever superposition of interaction factors
// can follow it: at s/d = 2 not above a0 = 0.55-0.9, where the piles between two others shield them.
TEST(IndependentPileGroupTest, GroupFactorsFollowTheContinuum)
{
    struct Case {
        Direction dir;
        int n;
        double sd;
        double to; // the a0 range checked, from 0.1
    };
    const Case cases[] = {
        {Direction::Vertical, 2, 2.0, 0.7}, {Direction::Vertical, 3, 2.0, 0.5},  {Direction::Vertical, 2, 5.0, 1.0},
        {Direction::Vertical, 3, 5.0, 1.0}, {Direction::Vertical, 2, 10.0, 1.0}, {Direction::Vertical, 3, 10.0, 1.0},
        {Direction::Lateral, 2, 2.0, 0.9},  {Direction::Lateral, 3, 2.0, 0.5},   {Direction::Lateral, 2, 5.0, 1.0},
        {Direction::Lateral, 3, 5.0, 1.0},  {Direction::Lateral, 2, 10.0, 1.0},  {Direction::Lateral, 3, 10.0, 1.0},
    };
    const Soil soil;
    const SinglePile single(KayniaPile());
    for (const Case& c : cases) {
        if (kSanitized && c.sd != 5.0)
            continue;
        const Group one(soil, Segments(c.dir), {{0.0, 0.0}}, c.dir);
        const Group group(soil, Segments(c.dir), SquareLayout(c.n, c.sd), c.dir);
        const PileGroupModel model(SinglePile(KayniaPile()), Placements(c.n, c.sd), true, CapSideSoil());
        for (double a0 = kSanitized ? 0.5 : 0.1; a0 <= (kSanitized ? 0.5 : c.to) + 1e-9; a0 += 0.1) {
            const Cx reference = BoundaryIntegralFactor(one, group, c.n * c.n, a0);
            const Cx engine = EngineFactor(model, single, c.dir, c.n * c.n, a0);
            EXPECT_LT(std::abs(engine - reference), 0.15 * std::abs(reference))
                << (c.dir == Direction::Vertical ? "vertical " : "lateral ") << c.n << "x" << c.n << " s/d " << c.sd
                << " a0 " << a0 << ": engine " << engine << ", reference " << reference;
        }
    }
}

// The vertical stiffness factor Re K_group / (n Re K_single) peaks where neighbours move in antiphase
// (s / lambda = 0.5): the engine puts the peaks where the continuum does, and their height within 15 %.
TEST(IndependentPileGroupTest, AntiphasePeaksOfVerticalStiffness)
{
    const Soil soil;
    const SinglePile single(KayniaPile());
    struct Case {
        int n;
        double sd;
    };
    for (const Case c : {Case{2, 5.0}, Case{3, 5.0}, Case{2, 10.0}, Case{3, 10.0}}) {
        if (kSanitized && (c.n != 2 || c.sd != 10.0))
            continue;
        const Group one(soil, Segments(Direction::Vertical), {{0.0, 0.0}}, Direction::Vertical);
        const Group group(soil, Segments(Direction::Vertical), SquareLayout(c.n, c.sd), Direction::Vertical);
        const PileGroupModel model(SinglePile(KayniaPile()), Placements(c.n, c.sd), true, CapSideSoil());
        double reference = 0.0, referenceA0 = 0.0, engine = 0.0, engineA0 = 0.0;
        const double first = kSanitized ? 2.6 : 2.0, last = kSanitized ? 3.4 : 3.6, step = kSanitized ? 0.2 : 0.1;
        for (double a0 = first / c.sd; a0 <= last / c.sd + 1e-9; a0 += step / c.sd) {
            const double k = (BoundaryIntegralFactor(one, group, 1, a0) * one.Impedance(a0)).real() /
                             (c.n * c.n * one.Impedance(a0).real());
            const Cx m1 = single.At(a0, false).impedance(Z, Z);
            const double e = model.At(a0)(Z, Z).real() / (c.n * c.n * m1.real());
            if (k > reference)
                reference = k, referenceA0 = a0;
            if (e > engine)
                engine = e, engineA0 = a0;
        }
        SCOPED_TRACE(std::to_string(c.n) + "x" + std::to_string(c.n) + " s/d " + std::to_string(c.sd));
        EXPECT_NEAR(engineA0, referenceA0, 0.1 * referenceA0);
        EXPECT_NEAR(engine / reference, 1.0, 0.15);
    }
}

} // namespace
