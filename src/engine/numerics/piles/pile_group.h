#pragma once

#include "numerics/impedance_model.h"
#include "numerics/piles/batter.h"
#include "numerics/piles/cap_side_soil.h"
#include "numerics/piles/single_pile.h"

#include <vector>

namespace quavis::numerics {

// Where a pile's head meets the cap base (about the cap base centre) and how the pile leans.
struct PilePlacement {
    double x = 0.0;
    double y = 0.0;
    double batterDegrees = 0.0;
    BatterPlane plane = BatterPlane::XZ;
};

// A rigid cap on a group of identical piles, with the soil against its sides: the 6x6 impedance about the cap
// base centre. Each head impedance is turned into the global axes by its batter and carried to the cap base
// centre by the rigid-cap transfer. With interaction, the head translations of all piles in each global
// direction are coupled through the interaction factors (flexibility F_ij = alpha_ij / sqrt(K_i K_j), the
// diagonal 1 / K_i), and the complex system is solved at every frequency; without it the group is the sum of
// its piles.
class PileGroupModel final : public FootingImpedanceModel {
public:
    PileGroupModel(SinglePile pile, std::vector<PilePlacement> piles, bool interaction, CapSideSoil capSoil);
    Matrix6c At(double omega) const override;
    std::vector<Matrix6c> Sweep(const std::vector<double>& omegas) const override;
    StaticStiffness Statics() const override;
    std::vector<std::string> Methods() const override;

    // The piles alone, without the cap's side soil.
    Matrix6c PilesAt(double omega) const;
    const SinglePile& Pile() const { return m_pile; }
    std::size_t PileCount() const { return m_piles.size(); }
    bool Interaction() const { return m_interaction; }

private:
    Matrix6c PilesFromHead(const PileHead& head, double omega) const;
    Matrix6c PilesFromHead(const PileHead& head, double omega, bool passive) const;
    // Every pair of piles: the index of their distance in m_distances and the squared cosines of its angle to x
    // and y. Regular layouts repeat few distances, so the wave attenuations are evaluated once per distance.
    struct Pair {
        std::size_t i, j, distance;
        double cos2x, cos2y;
    };
    std::vector<Pair> m_pairs;
    std::vector<double> m_distances;
    SinglePile m_pile;
    std::vector<PilePlacement> m_piles;
    std::vector<Matrix6d> m_transfers;
    bool m_interaction;
    double m_staticConsistency = 1.0;
    CapSideSoil m_capSoil;
};

} // namespace quavis::numerics
