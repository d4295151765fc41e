#include "numerics/halfspace/embedded_side_layers.h"

namespace quavis::numerics {

EmbeddedSideLayers::EmbeddedSideLayers(const FootingGeometry& plan, const std::vector<SideLayerInput>& layers,
                                       double gravity, double weakZoneThicknessRatio)
    : m_radii(EquivalentRadii(plan)), m_weakZoneThicknessRatio(weakZoneThicknessRatio)
{
    double embedment = 0.0;
    for (const SideLayerInput& layer : layers)
        if (layer.thickness > 0.0)
            embedment += layer.thickness;
    double top = 0.0;
    for (const SideLayerInput& layer : layers) {
        if (!(layer.thickness > 0.0))
            continue;
        const double a = embedment - top, b = embedment - top - layer.thickness;
        Layer l;
        l.thickness = layer.thickness;
        l.lever1 = (a * a - b * b) / 2.0;
        l.lever2 = (a * a * a - b * b * b) / 3.0;
        l.soil = MakeSideSoil(layer.soil, gravity, layer.weakZoneRatio, layer.weakZoneDamping, weakZoneThicknessRatio);
        m_weakZones = m_weakZones || HasWeakZone(l.soil);
        m_layers.push_back(l);
        top += layer.thickness;
    }
}

// With z down, a rotation ry moves a point at height h above the base by -h ry in x, a rotation rx by +h rx
// in y.
void EmbeddedSideLayers::Add(Matrix6c& k, const Layer& layer, const SideStiffness& s)
{
    k(X, X) += s.horizontal * layer.thickness;
    k(Y, Y) += s.horizontal * layer.thickness;
    k(Z, Z) += s.vertical * layer.thickness;
    k(RX, RX) += s.rockingX * layer.thickness + s.horizontal * layer.lever2;
    k(RY, RY) += s.rockingY * layer.thickness + s.horizontal * layer.lever2;
    k(RZ, RZ) += s.torsion * layer.thickness;
    k(X, RY) -= s.horizontal * layer.lever1;
    k(Y, RX) += s.horizontal * layer.lever1;
    k(RY, X) -= s.horizontal * layer.lever1;
    k(RX, Y) += s.horizontal * layer.lever1;
}

Matrix6c EmbeddedSideLayers::At(double omega) const
{
    Matrix6c k = Matrix6c::Zero();
    for (const Layer& layer : m_layers)
        Add(k, layer, SideLayerStiffness(layer.soil, m_radii, omega));
    return k;
}

std::vector<Matrix6c> EmbeddedSideLayers::Sweep(const std::vector<double>& omegas) const
{
    std::vector<SideLayerSweep> sweeps;
    sweeps.reserve(m_layers.size());
    for (const Layer& layer : m_layers)
        sweeps.emplace_back(layer.soil, m_radii);
    std::vector<Matrix6c> out;
    out.reserve(omegas.size());
    for (double omega : omegas) {
        Matrix6c k = Matrix6c::Zero();
        for (std::size_t i = 0; i < m_layers.size(); ++i)
            Add(k, m_layers[i], sweeps[i].At(omega));
        out.push_back(k);
    }
    return out;
}

} // namespace quavis::numerics
