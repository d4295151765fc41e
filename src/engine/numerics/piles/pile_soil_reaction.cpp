#include "numerics/piles/pile_soil_reaction.h"

#include <cmath>

namespace quavis::numerics {

namespace {

SideStiffness PlaneStrainAt(const SideSoil& soil, double radius, double omega)
{
    const SideRadii radii{radius, radius, radius, radius};
    return SideLayerStiffness(soil, radii, omega);
}

} // namespace

SectionSoilReaction::SectionSoilReaction(const PileSoilLayer& layer, const PileSection& section, double gravity,
                                         double weakZoneThicknessRatio)
    : m_hasSoil(layer.HasSoil())
{
    if (!m_hasSoil)
        return;
    m_soil = MakeSideSoil(layer.soil, gravity, layer.weakZoneRatio, layer.weakZoneDamping, weakZoneThicknessRatio);
    m_damping = layer.soil.damping;

    const double mean = 0.5 * (section.radiusX + section.radiusY);
    m_mean = MakeHeld(mean);
    m_xIsMean = section.radiusX == mean;
    m_yIsMean = section.radiusY == mean;
    if (!m_xIsMean)
        m_x = MakeHeld(section.radiusX);
    if (!m_yIsMean)
        m_y = MakeHeld(section.radiusY);
}

SectionSoilReaction::Held SectionSoilReaction::MakeHeld(double radius) const
{
    Held h;
    h.radius = radius;
    h.reference = kPileStaticA0 * m_soil.shearWaveVelocity / radius;
    h.atReference = PlaneStrainAt(m_soil, radius, h.reference);
    return h;
}

// The plane-strain reaction at omega, its stiffness held below the reference frequency.
SideStiffness SectionSoilReaction::At(const Held& held, double omega) const
{
    SideStiffness k = PlaneStrainAt(m_soil, held.radius, omega);
    if (omega >= held.reference)
        return k;
    const SideStiffness& r = held.atReference;
    const Complex h = HystereticFactor(m_damping);
    const auto add = [&](Complex& value, Complex atReference) {
        const double lost = atReference.real() - value.real();
        if (lost > 0.0)
            value += lost * h;
    };
    add(k.vertical, r.vertical);
    add(k.horizontal, r.horizontal);
    add(k.torsion, r.torsion);
    return k;
}

PileSoilReaction SectionSoilReaction::At(double omega) const
{
    PileSoilReaction out;
    if (!m_hasSoil)
        return out;
    const SideStiffness m = At(m_mean, omega);
    out.vertical = m.vertical;
    out.torsion = m.torsion;
    out.horizontalX = m_xIsMean ? m.horizontal : At(m_x, omega).horizontal;
    out.horizontalY = m_yIsMean ? m.horizontal : At(m_y, omega).horizontal;
    return out;
}

PileSoilReaction PileSoilReactionAt(const PileSoilLayer& layer, const PileSection& section, double omega,
                                    double gravity, double weakZoneThicknessRatio)
{
    return SectionSoilReaction(layer, section, gravity, weakZoneThicknessRatio).At(omega);
}

} // namespace quavis::numerics
