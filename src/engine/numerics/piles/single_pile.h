#pragma once

#include "numerics/halfspace/rigorous_disk.h"

#include <memory>

#include "numerics/impedance_model.h"
#include "numerics/piles/pile_section.h"
#include "numerics/piles/pile_soil_reaction.h"
#include "numerics/piles/shaft_interaction.h"

#include <vector>

namespace quavis::numerics {

// One pile as a beam of its sections, each the exact solution of a uniform beam on the soil's reactions:
// axial motion, torsion, and Timoshenko bending in the xz and yz planes with the static load as a
// compressive axial force (geometric stiffness), pile mass, rotary inertia and material damping
// E* = E (1 + 2 i beta). The tip rests on a rigid disk on the soil below (floating) or is fixed
// (end-bearing); the head is fixed in the cap or pinned (the bending rotations released).
struct SinglePileInput {
    std::vector<PileSection> sections;
    std::vector<PileSoilLayer> soil; // one per section
    PileMaterial material;
    double compression = 0.0; // axial force of the static load on this pile, compression positive
    bool fixedHead = true;
    bool endBearing = false;
    SoilProperties below;
    double gravity = 9.81;
    double weakZoneThicknessRatio = 0.1;
};

// The head of one pile at one frequency, in the pile's own axes (z along the pile, pointing down).
struct PileHead {
    Matrix6c impedance = Matrix6c::Zero();
    // For the interaction factors, per motion (vertical, x, y): the stiffness of the head against that
    // translation with the head's restraint, the share phi = (integral of k w^2 along the shaft) / that
    // stiffness with w the shaft's motion for a unit head translation (by reciprocity, the head motion of
    // an unloaded pile placed in a wave field of the same shape), and the soil seen by the shaft, weighted
    // by those integrals.
    Complex translation[3];
    Complex phi[3];
    SoilProperties soil[3];
    // What the shaft and the tip push into the soil for that unit head translation.
    ShaftForces shaft[3];
};

class SinglePile {
public:
    explicit SinglePile(SinglePileInput input);
    // withInteraction: also the shares and soils of PileHead (the shaft's motion is then traced).
    PileHead At(double omega, bool withInteraction) const;
    const SinglePileInput& Input() const { return m_input; }
    // Radius that the interaction factors measure spacing by: the mean radius of the top section.
    double HeadRadius() const;

private:
    SinglePileInput m_input;
    std::vector<SectionSoilReaction> m_reactions; // one per section
    // The rigorous disk of the soil below a floating tip, solved on a grid of a0 when first needed and
    // widened when a higher frequency asks for it.
    mutable std::shared_ptr<const RigorousDisk> m_tipDisk;
};

} // namespace quavis::numerics
