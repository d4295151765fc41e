#pragma once

#include "numerics/halfspace/side_layer.h"
#include "numerics/piles/pile_section.h"

namespace quavis::numerics {

// Soil reactions per unit length of pile at circular frequency omega (complex: stiffness + i omega damping).
struct PileSoilReaction {
    Complex vertical;
    Complex horizontalX;
    Complex horizontalY;
    Complex torsion;
};

// Below this dimensionless frequency a0 = omega r / Vs the plane-strain stiffness is held at its value here.
inline constexpr double kPileStaticA0 = 0.3;

// Plane-strain reactions of Novak (1974) and Novak & Aboul-Ella (1978) (SideLayerStiffness, with the layer's
// weak zone) around a section. Plane strain has no static stiffness (it vanishes as 1/ln(1/a0)); below
// kPileStaticA0 the stiffness lost on the way down is put back as a hysteretic spring, so that the reactions
// join the static Winkler moduli of a pile in a continuum, while radiation damping keeps its own frequency.
// A layer without soil gives no reaction.
PileSoilReaction PileSoilReactionAt(const PileSoilLayer& layer, const PileSection& section, double omega,
                                    double gravity, double weakZoneThicknessRatio);

// The same reactions of one section at any frequency, with what does not depend on the frequency (the soil's
// constants, the reactions at the frequencies below which the stiffness is held) worked out once.
class SectionSoilReaction {
public:
    SectionSoilReaction(const PileSoilLayer& layer, const PileSection& section, double gravity,
                        double weakZoneThicknessRatio);
    PileSoilReaction At(double omega) const;

private:
    struct Held {
        double radius = 0.0;
        double reference = 0.0; // omega at a0 = kPileStaticA0
        SideStiffness atReference;
    };
    Held MakeHeld(double radius) const;
    SideStiffness At(const Held& held, double omega) const;

    bool m_hasSoil = false;
    SideSoil m_soil;
    double m_damping = 0.0;
    Held m_mean, m_x, m_y;
    bool m_xIsMean = true, m_yIsMean = true;
};

} // namespace quavis::numerics
