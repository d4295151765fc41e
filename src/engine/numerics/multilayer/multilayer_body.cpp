#include "numerics/multilayer/multilayer_body.h"

#include <cmath>

namespace quavis::numerics {

namespace {

bool SameSoil(const SideSoil& a, const SideSoil& b)
{
    return a.shearModulus == b.shearModulus && a.shearWaveVelocity == b.shearWaveVelocity && a.poisson == b.poisson &&
           a.damping == b.damping && a.weakZoneRatio == b.weakZoneRatio && a.weakZoneDamping == b.weakZoneDamping &&
           a.weakZoneThicknessRatio == b.weakZoneThicknessRatio;
}

bool SameRadii(const SideRadii& a, const SideRadii& b)
{
    return a.translation == b.translation && a.rockingX == b.rockingX && a.rockingY == b.rockingY &&
           a.torsion == b.torsion;
}

// Radii that differ from the sway radius only by the rounding of the entered section (a circle's area and
// moments of inertia typed to eight digits) are taken as equal, so that the side-layer functions are
// evaluated once for them.
double Snapped(double radius, double swayRadius)
{
    return std::abs(radius - swayRadius) <= 1e-7 * swayRadius ? swayRadius : radius;
}

LayerRadii SnappedRadii(const FoundationLayer& layer)
{
    LayerRadii r = RadiiOf(layer);
    r.horizontalY = Snapped(r.horizontalY, r.horizontalX);
    for (double* radius : {&r.vertical, &r.rockingX, &r.rockingY, &r.torsion})
        *radius = Snapped(*radius, r.horizontalX);
    return r;
}

// A weak zone of no stiffness: the layer's side soil carries nothing.
bool CarriesNothing(const FoundationLayer& layer)
{
    return !layer.soilGiven || HasNoSideSoil(layer.soil) || layer.weakZoneRatio == 0.0;
}

} // namespace

MultilayerBodyModel::MultilayerBodyModel(const std::vector<FoundationLayer>& layers, const SoilProperties& below,
                                         double gravity, double weakZoneThicknessRatio)
    : m_weakZoneThicknessRatio(weakZoneThicknessRatio)
{
    m_base.soil = below;
    m_base.shearModulus = ShearModulus(below, gravity);
    if (!layers.empty())
        m_base.radii = RadiiOf(layers.back());

    double height = 0.0;
    for (const FoundationLayer& layer : layers)
        height += layer.length;

    double top = 0.0;
    for (const FoundationLayer& input : layers) {
        const double bottom = top + input.length;
        const double a = height - top, b = height - bottom; // heights above the base
        top = bottom;
        if (CarriesNothing(input))
            continue;
        const SideSoil soil =
            MakeSideSoil(input.soil, gravity, input.weakZoneRatio, input.weakZoneDamping, weakZoneThicknessRatio);
        m_weakZones = m_weakZones || HasWeakZone(soil);

        const LayerRadii r = SnappedRadii(input);
        Layer l;
        l.length = input.length;
        l.lever1 = (a * a - b * b) / 2.0;
        l.lever2 = (a * a * a - b * b * b) / 3.0;
        l.torsionalCoefficient = input.torsionalCoefficient;
        // Only the case for x computes the slices' rotation and torsion; the others ask for one radius only,
        // which the side-layer functions evaluate once.
        const auto single = [](double radius) { return SideRadii{radius, radius, radius, radius}; };
        l.sideX = CaseOf(soil, {r.horizontalX, r.rockingX, r.rockingY, r.torsion});
        l.sideY = r.horizontalY == r.horizontalX ? l.sideX : CaseOf(soil, single(r.horizontalY));
        l.sideVertical = r.vertical == r.horizontalX   ? l.sideX
                         : r.vertical == r.horizontalY ? l.sideY
                                                       : CaseOf(soil, single(r.vertical));
        m_layers.push_back(l);
    }

    // Statics: the disk's exact ones, the side layers' at a0 = kSideStaticA0 of each computation.
    std::vector<SideStiffness> sides;
    for (const SideCase& c : m_cases) {
        const double omega = kSideStaticA0 * c.soil.shearWaveVelocity / c.radii.translation;
        sides.push_back(SideLayerStiffness(c.soil, c.radii, omega));
    }
    Matrix6c k = BaseAt(0.0);
    for (const Layer& layer : m_layers)
        AddLayer(k, layer, sides);
    m_statics.horizontalX = k(X, X).real();
    m_statics.horizontalY = k(Y, Y).real();
    m_statics.vertical = k(Z, Z).real();
    m_statics.rockingX = k(RX, RX).real();
    m_statics.rockingY = k(RY, RY).real();
    m_statics.torsion = k(RZ, RZ).real();
}

std::size_t MultilayerBodyModel::CaseOf(const SideSoil& soil, const SideRadii& radii)
{
    for (std::size_t i = 0; i < m_cases.size(); ++i)
        if (SameSoil(m_cases[i].soil, soil) && SameRadii(m_cases[i].radii, radii))
            return i;
    m_cases.push_back({soil, radii});
    return m_cases.size() - 1;
}

// A horizontal reaction at height h above the base also acts on the rotation with lever h. With z down, a
// rotation ry about y moves a point at height h by -h ry in x, a rotation rx by +h rx in y (the signs of the
// embedded footing's side layers).
void MultilayerBodyModel::AddLayer(Matrix6c& k, const Layer& layer, const std::vector<SideStiffness>& sides)
{
    const SideStiffness& sx = sides[layer.sideX];
    const Complex hx = sx.horizontal, hy = sides[layer.sideY].horizontal;
    k(X, X) += hx * layer.length;
    k(Y, Y) += hy * layer.length;
    k(Z, Z) += sides[layer.sideVertical].vertical * layer.length;
    k(RX, RX) += sx.rockingX * layer.length + hy * layer.lever2;
    k(RY, RY) += sx.rockingY * layer.length + hx * layer.lever2;
    k(RZ, RZ) += layer.torsionalCoefficient * sx.torsion * layer.length;
    k(X, RY) -= hx * layer.lever1;
    k(Y, RX) += hy * layer.lever1;
    k(RY, X) = k(X, RY);
    k(RX, Y) = k(Y, RX);
}

Matrix6c MultilayerBodyModel::At(double omega) const
{
    std::vector<SideStiffness> sides;
    sides.reserve(m_cases.size());
    for (const SideCase& c : m_cases)
        sides.push_back(SideLayerStiffness(c.soil, c.radii, omega));
    Matrix6c k = BaseAt(omega);
    for (const Layer& layer : m_layers)
        AddLayer(k, layer, sides);
    return k;
}

std::vector<Matrix6c> MultilayerBodyModel::Sweep(const std::vector<double>& omegas) const
{
    std::vector<SideLayerSweep> sweeps;
    sweeps.reserve(m_cases.size());
    for (const SideCase& c : m_cases)
        sweeps.emplace_back(c.soil, c.radii);
    std::vector<SideStiffness> sides(m_cases.size());
    std::vector<Matrix6c> out;
    out.reserve(omegas.size());
    for (double omega : omegas) {
        for (std::size_t i = 0; i < sweeps.size(); ++i)
            sides[i] = sweeps[i].At(omega);
        Matrix6c k = BaseAt(omega);
        for (const Layer& layer : m_layers)
            AddLayer(k, layer, sides);
        out.push_back(k);
    }
    return out;
}

std::vector<std::string> MultilayerBodyModel::Methods() const
{
    std::vector<std::string> out = {
        "Multilayer embedded body: a rigid body through layers of side soil (Novak & Beredugo 1972; Novak & Sachs "
        "1973, generalised to layers): each foundation layer adds the plane-strain side reactions per unit length "
        "(vertical, torsion and the slices' rotation after Novak & Sachs, horizontal after Novak, Nogami & "
        "Aboul-Ella 1978) at its own radii - radius X for sway in x, radius Y for sway in y, the circle of equal "
        "area for vertical motion, the circles of equal second moment for the slices' rotation, the circle of "
        "equal polar moment (Ix + Iy) times the torsional coefficient for torsion - integrated over its length "
        "with the levers to the base, which couples sway and rocking; material damping by the correspondence "
        "principle, G* = G (1 + 2 i beta).",
        "Base: a rigid circular disk on the soil below, at the equivalent radii of the last layer's section; "
        "exact static stiffnesses of the rigid disk; frequency dependence of the rigid disk solved rigorously with "
        "relaxed contact (Luco & Westmann 1971), each motion at its own radius.",
        "Static stiffnesses: the disk's exact ones plus the side layers' stiffness at a0 = 0.5 of each layer "
        "(where the plane-strain reactions take the frequency-independent constants of Novak & Sachs 1973; at "
        "zero frequency the plane-strain reactions to sway and vertical motion vanish).",
        "The pile constants (unit weight, modulus, Poisson's ratio, damping, shear coefficient, length, static "
        "load) are not used: the body is rigid."};
    if (m_weakZones)
        out.push_back("Weak zones: a massless boundary zone of reduced shear modulus around the body, in series "
                      "with the side layer (Novak & Sheta 1980), of a thickness of " +
                      std::to_string(int(std::lround(m_weakZoneThicknessRatio * 100.0))) + " percent of the radius.");
    return out;
}

} // namespace quavis::numerics
