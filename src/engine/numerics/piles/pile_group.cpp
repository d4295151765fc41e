#include "numerics/piles/pile_group.h"

#include "numerics/common/diagnostics.h"
#include "numerics/piles/shaft_interaction.h"

#include <Eigen/Cholesky>
#include <Eigen/Eigenvalues>
#include <Eigen/LU>

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <thread>

namespace quavis::numerics {

namespace {

using Matrix = Eigen::Matrix<Complex, Eigen::Dynamic, Eigen::Dynamic>;

// The share of the head's motion i (0 vertical, 1 x, 2 y) that the shaft's and the tip's reactions carry.
Complex ReactionShare(const PileHead& head, int i)
{
    return head.phi[i] + head.shaft[i].tipWork / head.translation[i];
}

// |c| of the vertical motion: the continuum's field of the reactions on the pile itself over the pile's own
// motion times that share (see PilesFromHead).
double VerticalConsistency(const PileHead& head, const ShaftInteraction& vertical, double radius)
{
    return std::abs(vertical.OwnVertical(radius) / (ReactionShare(head, 0) * head.translation[0]));
}

// A group of piles cannot give out energy: the dissipative part of its flexibility, -Im F, must be positive
// semidefinite (then Im K = F^-1 (-Im F) F^-H is too). Superposed interaction factors break this at close
// spacing and high frequency; there the dissipative part is replaced by its nearest positive semidefinite
// matrix (its negative eigenvalues set to zero), the conservative part left as superposition gives it.
void KeepPassive(Matrix& f)
{
    const Eigen::MatrixXd loss = -f.imag();
    if (Eigen::LLT<Eigen::MatrixXd>(loss).info() == Eigen::Success)
        return;
    const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> eigen(loss);
    if (eigen.info() != Eigen::Success)
        return;
    const Eigen::VectorXd clipped = eigen.eigenvalues().cwiseMax(0.0);
    const Eigen::MatrixXd passive = eigen.eigenvectors() * clipped.asDiagonal() * eigen.eigenvectors().transpose();
    f = f.real().cast<Complex>() - Complex(0.0, 1.0) * passive.cast<Complex>();
}

} // namespace

PileGroupModel::PileGroupModel(SinglePile pile, std::vector<PilePlacement> piles, bool interaction,
                               CapSideSoil capSoil)
    : m_pile(std::move(pile)), m_piles(std::move(piles)), m_interaction(interaction && m_piles.size() > 1),
      m_capSoil(std::move(capSoil))
{
    for (const PilePlacement& p : m_piles)
        m_transfers.push_back(CapToHead(p.x, p.y));
    if (m_interaction) {
        // The vertical consistency ratio at rest (see PilesFromHead).
        const PileHead still = m_pile.At(0.0, true);
        const StokesField field(still.soil[0], m_pile.Input().gravity, 0.0);
        m_staticConsistency =
            VerticalConsistency(still, ShaftInteraction(still.shaft[0], field), m_pile.HeadRadius());
        std::map<double, std::size_t> index;
        for (std::size_t i = 0; i < m_piles.size(); ++i)
            for (std::size_t j = i + 1; j < m_piles.size(); ++j) {
                const double dx = m_piles[j].x - m_piles[i].x, dy = m_piles[j].y - m_piles[i].y;
                const double s = std::hypot(dx, dy);
                const auto found = index.try_emplace(s, m_distances.size());
                if (found.second)
                    m_distances.push_back(s);
                m_pairs.push_back({i, j, found.first->second, dx * dx / (s * s), dy * dy / (s * s)});
            }
    }
}

namespace {

// The interaction flexibility is complex symmetric (not Hermitian): F = L D L^T without pivoting takes half
// the work of an LU. Its diagonal, the piles' own flexibilities, dominates; where a pivot nonetheless
// degenerates, the pivoted LU solves instead.
bool SymmetricFactor(Matrix& a)
{
    const Eigen::Index n = a.rows();
    const Eigen::Index block = 32;
    double largest = 0.0;
    for (Eigen::Index i = 0; i < n; ++i)
        largest = std::max(largest, std::abs(a(i, i)));
    for (Eigen::Index k0 = 0; k0 < n; k0 += block) {
        const Eigen::Index kb = std::min(block, n - k0);
        for (Eigen::Index j = k0; j < k0 + kb; ++j) {
            if (j > k0) {
                const Eigen::Index done = j - k0;
                const Eigen::Matrix<Complex, Eigen::Dynamic, 1> w =
                    a.row(j).segment(k0, done).transpose().cwiseProduct(a.diagonal().segment(k0, done));
                a.col(j).segment(j, n - j).noalias() -= a.block(j, k0, n - j, done) * w;
            }
            const Complex d = a(j, j);
            if (!std::isfinite(std::abs(d)) || !(std::abs(d) > 1e-10 * largest))
                return false;
            a.col(j).segment(j + 1, n - j - 1) /= d;
        }
        const Eigen::Index rest = n - k0 - kb;
        if (rest > 0) {
            const auto l = a.block(k0 + kb, k0, rest, kb);
            const Matrix w = l * a.diagonal().segment(k0, kb).asDiagonal();
            a.bottomRightCorner(rest, rest).triangularView<Eigen::Lower>() -= w * l.transpose();
        }
    }
    return true;
}

Matrix Solve(const Matrix& f, const Matrix& rhs)
{
    Matrix a = f;
    if (!SymmetricFactor(a))
        return f.partialPivLu().solve(rhs);
    Matrix x = rhs;
    a.triangularView<Eigen::UnitLower>().solveInPlace(x);
    x = a.diagonal().cwiseInverse().asDiagonal() * x;
    a.triangularView<Eigen::UnitLower>().transpose().solveInPlace(x);
    return x;
}

// The cap gives out no energy when the imaginary part of its impedance is positive semidefinite.
bool Passive(const Matrix6c& k)
{
    const Matrix6d im = 0.5 * (k.imag() + k.imag().transpose());
    const Eigen::SelfAdjointEigenSolver<Matrix6d> eigen(im);
    const double scale = eigen.eigenvalues().cwiseAbs().maxCoeff();
    return eigen.eigenvalues().minCoeff() >= -1e-12 * scale;
}

} // namespace

Matrix6c PileGroupModel::PilesFromHead(const PileHead& head, double omega) const
{
    // Superposition first; where the cap would see the group give out energy, again with every direction's
    // flexibility made passive.
    const Matrix6c k = PilesFromHead(head, omega, false);
    if (!m_interaction || Passive(k))
        return k;
    return PilesFromHead(head, omega, true);
}

Matrix6c PileGroupModel::PilesFromHead(const PileHead& head, double omega, bool passive) const
{
    const std::size_t n = m_piles.size();
    std::vector<Matrix6c> heads(n);
    bool battered = false;
    for (std::size_t i = 0; i < n; ++i) {
        heads[i] = RotateHeadImpedance(head.impedance, m_piles[i].batterDegrees, m_piles[i].plane);
        battered = battered || m_piles[i].batterDegrees != 0.0;
    }

    Matrix6c k = Matrix6c::Zero();
    if (!m_interaction) {
        for (std::size_t i = 0; i < n; ++i) {
            const Matrix6c t = m_transfers[i].cast<Complex>();
            k += t.transpose() * heads[i] * t;
        }
        return k;
    }

    // The translations in each global direction interact; every other term of a head stays its own.
    for (std::size_t i = 0; i < n; ++i) {
        Matrix6c own = heads[i];
        for (int d = 0; d < 3; ++d)
            own(d, d) = 0.0;
        const Matrix6c t = m_transfers[i].cast<Complex>();
        k += t.transpose() * own * t;
    }

    // Flexibilities of the head translations in x, y, z: 1 / K_i on the diagonal, alpha_ij / sqrt(K_i K_j)
    // off it. The pile's own motions are vertical (0), x (1), y (2).
    Matrix f[3] = {Matrix(n, n), Matrix(n, n), Matrix(n, n)};
    std::vector<Complex> flexibility[3];
    for (int d = 0; d < 3; ++d) {
        flexibility[d].resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            flexibility[d][i] = 1.0 / heads[i](d, d);
            f[d](Eigen::Index(i), Eigen::Index(i)) = flexibility[d][i];
        }
    }
    // The interaction factors at each distance, through the continuum of each motion's soil: along and across x,
    // along and across y, vertical. The plane-strain reactions are not quite those of the continuum, which shows in
    // the consistency ratio c = (continuum's field of the reactions on the pile itself) / (the pile's own motion
    // times the share of it the reactions carry). Vertically c is near 1.2 at rest and grows with frequency (by
    // a tenth at a0 = 0.6): the field is taken as the reactions raise it, its growth beyond the ratio at rest
    // taken off. Laterally (stiffness held below a0 = 0.3, damping that of plane strain) the field is scaled by
    // c itself, magnitude and phase. Both were chosen against a boundary-integral solution of the piles in the
    // continuum.
    const double gravity = m_pile.Input().gravity;
    const double r0 = m_pile.HeadRadius();
    const StokesField fieldZ(head.soil[0], gravity, omega), fieldX(head.soil[1], gravity, omega),
        fieldY(head.soil[2], gravity, omega);
    const ShaftInteraction vertical(head.shaft[0], fieldZ);
    const ShaftInteraction lateralX(head.shaft[1], fieldX.SameAs(fieldZ) ? fieldZ : fieldX);
    const ShaftInteraction lateralY(head.shaft[2], fieldY.SameAs(fieldX) ? fieldX : fieldY);
    const auto lateralScale = [&](const ShaftInteraction& field, int i) {
        return ReactionShare(head, i) / field.OwnLateral(r0);
    };
    const Complex scaleX = lateralScale(lateralX, 1), scaleY = lateralScale(lateralY, 2);
    // Vertically: the field over the head stiffness, times |c at rest| / |c|.
    const Complex scaleZ = m_staticConsistency / VerticalConsistency(head, vertical, r0) / head.translation[0];
    // Motions in the same soil share the kernel of each distance.
    const bool shareX = lateralX.SameSlices(vertical), shareY = lateralY.SameSlices(lateralX);
    const std::size_t m = m_distances.size();
    std::vector<Complex> wave(5 * m);
    for (std::size_t k = 0; k < m; ++k) {
        const double s = m_distances[k];
        Complex* w = &wave[5 * k];
        const ShaftKernel kz = vertical.Kernel(s);
        const ShaftKernel kx = shareX ? ShaftKernel() : lateralX.Kernel(s);
        const ShaftKernel& useX = shareX ? kz : kx;
        const ShaftKernel ky = shareY ? ShaftKernel() : lateralY.Kernel(s);
        const ShaftKernel& useY = shareY ? useX : ky;
        lateralX.Lateral(useX, w[0], w[1]);
        lateralY.Lateral(useY, w[2], w[3]);
        w[0] *= scaleX;
        w[1] *= scaleX;
        w[2] *= scaleY;
        w[3] *= scaleY;
        w[4] = vertical.Vertical(kz) * scaleZ;
    }
    // Battered heads differ: the symmetric scale sqrt(F_i F_j), from the piles' own square roots with the
    // principal branch restored.
    std::vector<Complex> root[3];
    if (battered)
        for (int d = 0; d < 3; ++d) {
            root[d].resize(n);
            for (std::size_t i = 0; i < n; ++i)
                root[d][i] = std::sqrt(flexibility[d][i]);
        }
    for (const Pair& p : m_pairs) {
        const Complex* w = &wave[5 * p.distance];
        const Complex alpha[3] = {w[0] * p.cos2x + w[1] * (1.0 - p.cos2x), w[2] * p.cos2y + w[3] * (1.0 - p.cos2y),
                                  w[4]};
        for (int d = 0; d < 3; ++d) {
            Complex scale = flexibility[d][p.i];
            if (battered) {
                scale = root[d][p.i] * root[d][p.j];
                if (scale.real() < 0.0 || (scale.real() == 0.0 && scale.imag() < 0.0))
                    scale = -scale;
            }
            const Complex fij = alpha[d] * scale;
            f[d](Eigen::Index(p.i), Eigen::Index(p.j)) = fij;
            f[d](Eigen::Index(p.j), Eigen::Index(p.i)) = fij;
        }
    }

    // The cap's motions that move the heads in direction d: x (x, rz), y (y, rz), z (z, rx, ry).
    static const std::vector<int> columns[3] = {{X, RZ}, {Y, RZ}, {Z, RX, RY}};
    for (int d = 0; d < 3; ++d) {
        const std::vector<int>& cols = columns[d];
        Matrix rhs(n, Eigen::Index(cols.size()));
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t c = 0; c < cols.size(); ++c)
                rhs(Eigen::Index(i), Eigen::Index(c)) = m_transfers[i](d, cols[c]);
        if (passive)
            KeepPassive(f[d]);
        const Matrix reduced = rhs.transpose() * Solve(f[d], rhs);
        for (std::size_t a = 0; a < cols.size(); ++a)
            for (std::size_t b = 0; b < cols.size(); ++b)
                k(cols[a], cols[b]) += reduced(Eigen::Index(a), Eigen::Index(b));
    }
    return k;
}

Matrix6c PileGroupModel::PilesAt(double omega) const
{
    return PilesFromHead(m_pile.At(omega, m_interaction), omega);
}

Matrix6c PileGroupModel::At(double omega) const
{
    Matrix6c k = PilesAt(omega);
    if (!m_capSoil.Empty())
        k += m_capSoil.At(omega);
    return k;
}

std::vector<Matrix6c> PileGroupModel::Sweep(const std::vector<double>& omegas) const
{
    std::vector<Matrix6c> out(omegas.size(), Matrix6c::Zero());
    const auto solve = [&](std::size_t first, std::size_t step) {
        for (std::size_t j = first; j < omegas.size(); j += step)
            out[j] = PilesFromHead(m_pile.At(omegas[j], m_interaction), omegas[j]);
    };
    // A large group's frequencies are independent and each costs a few dense solves: a second core takes every
    // other one. The pile's tip disk is solved first for the highest frequency, so that no thread widens it.
    const bool parallel = m_interaction && m_piles.size() >= 16 && omegas.size() >= 8 &&
                          std::thread::hardware_concurrency() > 1;
    if (parallel) {
        (void)m_pile.At(*std::max_element(omegas.begin(), omegas.end()), false);
        std::exception_ptr failure;
        std::thread second([&] {
            try {
                solve(1, 2);
            } catch (...) {
                failure = std::current_exception();
            }
        });
        try {
            solve(0, 2);
        } catch (...) {
            second.join();
            throw;
        }
        second.join();
        if (failure)
            std::rethrow_exception(failure);
    } else {
        solve(0, 1);
    }
    if (!m_capSoil.Empty()) {
        const std::vector<Matrix6c> cap = m_capSoil.Sweep(omegas);
        for (std::size_t j = 0; j < omegas.size(); ++j)
            out[j] += cap[j];
    }
    return out;
}

StaticStiffness PileGroupModel::Statics() const
{
    const Matrix6c k = At(0.0);
    StaticStiffness s;
    s.horizontalX = k(X, X).real();
    s.horizontalY = k(Y, Y).real();
    s.vertical = k(Z, Z).real();
    s.rockingX = k(RX, RX).real();
    s.rockingY = k(RY, RY).real();
    s.torsion = k(RZ, RZ).real();
    return s;
}

std::vector<std::string> PileGroupModel::Methods() const
{
    const SinglePileInput& in = m_pile.Input();
    std::vector<std::string> out;
    out.push_back(
        "Single pile: each section the exact dynamic stiffness of a uniform beam on the soil's reactions (the "
        "closed-form transfer matrix of its differential equations, so no mesh enters): axial motion, torsion, "
        "and Timoshenko bending in the xz and yz planes with each direction's radius and moment of inertia, "
        "pile mass and rotary inertia, pile material damping E* = E (1 + 2 i beta).");
    out.push_back(
        "Soil reactions per unit length: plane-strain functions of Novak (1974) and Novak, Nogami & Aboul-Ella "
        "(1978) (Novak & Aboul-Ella 1978 for layered soil, layer by layer), with the weak zone of each layer "
        "(Novak & Sheta 1980); below a0 = 0.3 their stiffness is held at its value there, since plane strain "
        "has none at rest.");
    if (in.compression != 0.0)
        out.push_back("Static load: shared equally by the piles, it acts in bending as a compressive axial force "
                      "of " + FormatNumber(in.compression) + " per pile (geometric stiffness).");
    out.push_back(in.endBearing ? "Tip: end-bearing piles, fixed at the tip."
                                : "Tip: floating piles on a rigid disk of the pile's radius on the soil below the "
                                  "tips (the rigorous solution of the disk on a half-space, relaxed contact, Luco & Westmann 1971).");
    out.push_back(in.fixedHead ? "Head: fixed in the cap (rotations restrained)."
                               : "Head: pinned to the cap (the bending rotations released, torsion transmitted).");
    if (m_interaction)
        out.push_back(
            "Pile-soil-pile interaction: dynamic interaction factors with superposition, the complex interaction "
            "matrix of the head translations solved at every frequency. The wave field of each pile is that of its "
            "own shaft and tip reactions in the elastodynamic continuum (Stokes' solution of the full space with the "
            "soil's hysteretic damping: near field, P and S waves), in place of Dobry & Gazetas' (1988) cylindrical "
            "waves; the receiving pile takes up that field by its own reactions (reciprocity, as Mylonakis & Gazetas "
            "1998 take their share factor). The field is scaled by how far the plane-strain reactions are from the "
            "continuum's own field on the pile (laterally in full, vertically its change from rest). Checked against "
            "a boundary-integral solution of the group in the continuum (the formulation of Kaynia & Kausel 1982): "
            "the group factors of 2x2 and 3x3 groups within 15 % at s/d = 5 and 10 over a0 <= 1, the antiphase peaks "
            "included, and at s/d = 2 up to a0 = 0.5 (superposition misses the shielding of closely spaced piles "
            "beyond). Where a "
"closely spaced group would give out energy, the dissipative part of the interaction flexibility is "
            "replaced by its nearest positive semidefinite matrix, so that the group's damping is never negative.");
    else
        out.push_back("No pile-soil-pile interaction: the group is the sum of its piles.");
    bool battered = false;
    for (const PilePlacement& p : m_piles)
        battered = battered || p.batterDegrees != 0.0;
    if (battered)
        out.push_back("Battered piles: each head impedance turned into the global axes by its batter angle in its "
                      "plane (XZ or YZ).");
    out.push_back("Rigid cap: the group's 6x6 impedance about the cap base centre from the pile heads' positions; "
                  "the full matrix is used in the response.");
    if (!m_capSoil.Empty())
        out.push_back(std::string("Cap side soil: side layers of an embedded footing (Novak & Beredugo 1972, "
                                  "Novak & Sachs 1973), no contact under the cap") +
                      (m_capSoil.HasWeakZones() ? ", with weak zones (Novak & Sheta 1980)." : "."));
    return out;
}

} // namespace quavis::numerics
