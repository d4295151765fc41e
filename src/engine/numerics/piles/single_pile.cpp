#include "numerics/piles/single_pile.h"

#include "numerics/piles/exact_segment.h"
#include "numerics/piles/pile_soil_reaction.h"
#include "numerics/piles/pile_tip.h"

#include <algorithm>
#include <cmath>

namespace quavis::numerics {

namespace {

// Gauss-Legendre points and weights on [0, 1].
constexpr int kGauss = 4;
constexpr double kGaussX[kGauss] = {0.0694318442029737, 0.3300094782075719, 0.6699905217924281, 0.9305681557970263};
constexpr double kGaussW[kGauss] = {0.1739274225687269, 0.3260725774312731, 0.3260725774312731, 0.1739274225687269};

// One uniform section of one motion: its system matrix, soil spring (for the shaft integrals) and length.
template <int N>
struct SectionSystem {
    StateMatrix<N> a;
    Complex spring;
    double length;
    double rate;
    int soilIndex;
};

// Exact assembly of a chain of sections from the tip up, with the stiffness at the bottom (or a fixed tip),
// and, when asked, the integral of k u^2 per section for a given head displacement.
template <int N>
class Chain {
public:
    static constexpr int D = N / 2;
    using End = EndMatrix<D>;
    using EndVector = Eigen::Matrix<Complex, D, 1>;
    using State = Eigen::Matrix<Complex, N, 1>;

    Chain(const std::vector<SectionSystem<N>>& sections, const End& bottom, bool fixedBottom, bool keep)
        : m_sections(sections), m_keep(keep)
    {
        End below = bottom;
        bool fixed = fixedBottom;
        m_parts.resize(sections.size());
        for (std::size_t s = sections.size(); s-- > 0;) {
            Part& part = m_parts[s];
            const int n = SegmentCount(sections[s].rate, sections[s].length);
            part.h = sections[s].length / n;
            part.transfer = TransferMatrix<N>(sections[s].a, part.h);
            const StateMatrix<N> k = SegmentStiffness<N>(part.transfer);
            const End ktt = k.template topLeftCorner<D, D>(), ktb = k.template topRightCorner<D, D>();
            const End kbt = k.template bottomLeftCorner<D, D>(), kbb = k.template bottomRightCorner<D, D>();
            if (keep)
                part.reductions.reserve(std::size_t(n));
            for (int i = 0; i < n; ++i) {
                End r;
                if (fixed) {
                    r.setZero();
                    below = ktt;
                    fixed = false;
                } else {
                    r = -InverseOf<D>(kbb + below) * kbt;
                    below = ktt + ktb * r;
                }
                if (keep)
                    part.reductions.push_back(r);
            }
        }
        m_head = below;
    }

    const End& Head() const { return m_head; }

    // Integral of k u^2 over each section for the head displacement d (u the first state component); with
    // `shaft`, also the soil reactions k u gathered into its equal slices, and the tip's force from `tip`.
    void Trace(EndVector d, std::vector<Complex>& integrals, ShaftForces* shaft = nullptr, const End* tip = nullptr) const
    {
        integrals.assign(m_sections.size(), 0.0);
        double top = 0.0;
        for (std::size_t s = 0; s < m_sections.size(); ++s) {
            const Part& part = m_parts[s];
            if (m_sections[s].spring == Complex(0.0)) {
                for (auto it = part.reductions.rbegin(); it != part.reductions.rend(); ++it)
                    d = (*it) * d;
                top += m_sections[s].length;
                continue;
            }
            StateMatrix<N> inner[kGauss];
            for (int g = 0; g < kGauss; ++g)
                inner[g] = TransferMatrix<N>(m_sections[s].a, kGaussX[g] * part.h);
            const End tdd = part.transfer.template topLeftCorner<D, D>();
            const End tdfInverse = InverseOf<D>(part.transfer.template topRightCorner<D, D>());
            Complex sum = 0.0;
            double segmentTop = top;
            // The reductions were stored from the bottom of the section up.
            for (auto it = part.reductions.rbegin(); it != part.reductions.rend(); ++it) {
                const EndVector bottom = (*it) * d;
                State y;
                y.template head<D>() = d;
                y.template tail<D>() = tdfInverse * (bottom - tdd * d);
                for (int g = 0; g < kGauss; ++g) {
                    const Complex u = (inner[g].row(0) * y)(0); // no conjugation
                    sum += kGaussW[g] * u * u;
                    if (shaft) {
                        const double z = segmentTop + kGaussX[g] * part.h;
                        const std::size_t slice =
                            std::min(shaft->forces.size() - 1, std::size_t(std::max(0.0, z / shaft->slice)));
                        shaft->forces[slice] += m_sections[s].spring * kGaussW[g] * part.h * u;
                    }
                }
                d = bottom;
                segmentTop += part.h;
            }
            integrals[s] = m_sections[s].spring * sum * part.h;
            top += m_sections[s].length;
        }
        if (shaft && tip) {
            shaft->tip = ((*tip) * d)(0);
            shaft->tipWork = (d.transpose() * (*tip) * d)(0);
        }
    }

private:
    struct Part {
        double h = 0.0;
        StateMatrix<N> transfer;
        std::vector<End> reductions;
    };
    std::vector<SectionSystem<N>> m_sections;
    std::vector<Part> m_parts;
    End m_head;
    bool m_keep;
};

// |z|^2 without a hypot: the rates below only choose how many parts a section is cut into.
double Squared(Complex z)
{
    return z.real() * z.real() + z.imag() * z.imag();
}

double RodRate(Complex q, Complex rigidity)
{
    return std::sqrt(std::sqrt(Squared(q) / Squared(rigidity)));
}

// Weighted soil of the shaft: Vs, damping and Poisson's ratio averaged with |integral| weights.
SoilProperties WeightedSoil(const std::vector<PileSoilLayer>& layers, const std::vector<Complex>& integrals)
{
    SoilProperties out;
    double total = 0.0;
    for (std::size_t s = 0; s < layers.size(); ++s) {
        if (!layers[s].HasSoil())
            continue;
        const double w = std::abs(integrals[s]);
        total += w;
        out.shearWaveVelocity += w * layers[s].soil.shearWaveVelocity;
        out.damping += w * layers[s].soil.damping;
        out.poisson += w * layers[s].soil.poisson;
        out.unitWeight += w * layers[s].soil.unitWeight;
    }
    if (total > 0.0) {
        out.shearWaveVelocity /= total;
        out.damping /= total;
        out.poisson /= total;
        out.unitWeight /= total;
    } else {
        for (const PileSoilLayer& l : layers)
            if (l.HasSoil())
                return l.soil;
    }
    return out;
}

Complex Sum(const std::vector<Complex>& v)
{
    Complex s = 0.0;
    for (Complex c : v)
        s += c;
    return s;
}

} // namespace

SinglePile::SinglePile(SinglePileInput input) : m_input(std::move(input))
{
    m_reactions.reserve(m_input.sections.size());
    for (std::size_t s = 0; s < m_input.sections.size(); ++s)
        m_reactions.emplace_back(s < m_input.soil.size() ? m_input.soil[s] : PileSoilLayer{}, m_input.sections[s],
                                 m_input.gravity, m_input.weakZoneThicknessRatio);
}

double SinglePile::HeadRadius() const
{
    if (m_input.sections.empty())
        return 0.0;
    return 0.5 * (m_input.sections.front().radiusX + m_input.sections.front().radiusY);
}

PileHead SinglePile::At(double omega, bool withInteraction) const
{
    const SinglePileInput& in = m_input;
    const PileMaterial& mat = in.material;
    const Complex e = mat.modulus * HystereticFactor(mat.damping);
    const Complex g = e / (2.0 * (1.0 + mat.poisson));
    const double rho = mat.unitWeight / in.gravity;
    const double w2 = omega * omega;

    std::vector<SectionSystem<2>> axial, twist;
    std::vector<SectionSystem<4>> bendX, bendY;
    for (std::size_t s = 0; s < in.sections.size(); ++s) {
        const PileSection& sec = in.sections[s];
        const PileSoilReaction k = m_reactions[s].At(omega);
        const double m = rho * sec.area;
        const int index = int(s);

        const Complex ea = e * sec.area;
        const Complex qa = k.vertical - m * w2;
        axial.push_back({RodSystem(ea, qa), k.vertical, sec.length, RodRate(qa, ea), index});

        const Complex gj = g * sec.polar;
        const Complex qt = k.torsion - rho * (sec.inertiaX + sec.inertiaY) * w2;
        twist.push_back({RodSystem(gj, qt), k.torsion, sec.length, RodRate(qt, gj), index});

        const Complex shear = mat.shearCoefficient > 0.0 ? mat.shearCoefficient / (g * sec.area) : Complex(0.0);
        const auto bending = [&](double inertia, Complex spring) {
            const Complex ei = e * inertia;
            const Complex q = spring - m * w2;
            const double rotary = rho * inertia * w2;
            const double q2 = Squared(q), ei2 = Squared(ei);
            const double rate = std::max({std::sqrt(std::sqrt(std::sqrt(q2 / ei2))),
                                          std::sqrt(std::sqrt(q2 * Squared(shear))),
                                          std::sqrt((std::abs(in.compression) + rotary) / std::sqrt(ei2))});
            return SectionSystem<4>{BendingSystem(ei, shear, in.compression, q, rotary), spring, sec.length, rate,
                                    index};
        };
        bendX.push_back(bending(sec.inertiaX, k.horizontalX));
        bendY.push_back(bending(sec.inertiaY, k.horizontalY));
    }

    EndMatrix<1> tipV = EndMatrix<1>::Zero(), tipT = EndMatrix<1>::Zero();
    EndMatrix<2> tipB = EndMatrix<2>::Zero();
    if (!in.endBearing && !in.sections.empty()) {
        const PileSection& last = in.sections.back();
        const double radius = 0.5 * (last.radiusX + last.radiusY);
        const double a0 = omega * radius / in.below.shearWaveVelocity;
        // Widened by doubling, so that a sweep up the frequencies solves the grid a few times at most.
        if (!m_tipDisk || m_tipDisk->MaxA0() < std::min(a0, 60.0))
            m_tipDisk = std::make_shared<const RigorousDisk>(in.below.poisson, in.below.damping, std::max(6.0, 2.0 * a0));
        const TipImpedance tip = FloatingTipImpedance(in.below, radius, in.gravity, m_tipDisk->At(a0));
        tipV(0, 0) = tip.vertical;
        tipT(0, 0) = tip.torsion;
        tipB(0, 0) = tip.horizontal;
        tipB(1, 1) = tip.rocking;
    }

    const bool fixedTip = in.endBearing;
    const Chain<2> chainV(axial, tipV, fixedTip, withInteraction);
    const Chain<2> chainT(twist, tipT, fixedTip, false);
    const Chain<4> chainX(bendX, tipB, fixedTip, withInteraction);
    const Chain<4> chainY(bendY, tipB, fixedTip, withInteraction);

    PileHead out;
    Matrix6c& k = out.impedance;
    k(Z, Z) = chainV.Head()(0, 0);
    k(RZ, RZ) = chainT.Head()(0, 0);
    const EndMatrix<2> kx = chainX.Head(), ky = chainY.Head();
    if (in.fixedHead) {
        k(X, X) = kx(0, 0);
        k(X, RY) = kx(0, 1);
        k(RY, X) = kx(1, 0);
        k(RY, RY) = kx(1, 1);
        // psi_y = du_y/dz = -theta_x
        k(Y, Y) = ky(0, 0);
        k(Y, RX) = -ky(0, 1);
        k(RX, Y) = -ky(1, 0);
        k(RX, RX) = ky(1, 1);
    } else {
        k(X, X) = kx(0, 0) - kx(0, 1) * kx(1, 0) / kx(1, 1);
        k(Y, Y) = ky(0, 0) - ky(0, 1) * ky(1, 0) / ky(1, 1);
    }
    out.translation[0] = k(Z, Z);
    out.translation[1] = k(X, X);
    out.translation[2] = k(Y, Y);

    if (withInteraction) {
        // Slices of about half a diameter (each spread over its length near the diagonal), at least a dozen along
        // the pile and at most sixty.
        double length = 0.0;
        for (const PileSection& sec : in.sections)
            length += sec.length;
        const double diameter = 2.0 * HeadRadius();
        const int slices = int(std::clamp(std::ceil(2.0 * length / std::max(diameter, 1e-9)), 12.0, 60.0));
        for (ShaftForces& shaft : out.shaft) {
            shaft.slice = length / slices;
            shaft.forces.assign(std::size_t(slices), 0.0);
        }
        // An end-bearing tip rests on rock and raises no waves in the soil.
        const EndMatrix<1>* tipOfV = fixedTip ? nullptr : &tipV;
        const EndMatrix<2>* tipOfB = fixedTip ? nullptr : &tipB;
        std::vector<Complex> integrals;
        chainV.Trace(Eigen::Matrix<Complex, 1, 1>(1.0), integrals, &out.shaft[0], tipOfV);
        out.phi[0] = Sum(integrals) / out.translation[0];
        out.soil[0] = WeightedSoil(in.soil, integrals);
        const auto lateral = [&](const Chain<4>& chain, const EndMatrix<2>& kh, int i) {
            Eigen::Matrix<Complex, 2, 1> d(1.0, 0.0);
            if (!in.fixedHead)
                d(1) = -kh(1, 0) / kh(1, 1);
            chain.Trace(d, integrals, &out.shaft[i], tipOfB);
            out.phi[i] = Sum(integrals) / out.translation[i];
            out.soil[i] = WeightedSoil(in.soil, integrals);
        };
        lateral(chainX, kx, 1);
        lateral(chainY, ky, 2);
    }
    return out;
}

} // namespace quavis::numerics
