#pragma once

#include "numerics/common/soil.h"

#include <vector>

namespace quavis::numerics {

// What one pile, its head moved by one unit in one direction, pushes into the soil: the soil reaction of equal
// slices of the shaft from the head down (force per slice, at the slice's mid-depth, on the pile's axis) and the
// force of a floating tip on the soil below.
struct ShaftForces {
    double slice = 0.0;
    std::vector<Complex> forces;
    Complex tip = 0.0;
    Complex tipWork = 0.0; // the tip's force times its motion (no conjugation), as k u^2 for the shaft
    double tipDepth = 0.0;
    bool Empty() const { return forces.empty(); }
};

// Pile-to-pile interaction through the continuum: the wave field that a pile's shaft forces raise in the
// elastodynamic full space (Stokes' solution, near field, P and S waves, hysteretic damping) taken up by its
// neighbour along its own shaft forces (reciprocity: a pile placed in a free field moves its head by the
// integral of its reactions to a unit head motion times that field, over its head stiffness). For a horizontal
// distance s the interaction factor is (q^T G(s) q) / K. The full space's kernel depends on the depth difference
// only, so each distance costs one kernel per slice offset.
class ShaftInteraction {
public:
    ShaftInteraction(const ShaftForces& shaft, const SoilProperties& soil, double gravity, double omega);
    // Vertical motion: q^T G_zz(s) q.
    Complex Vertical(double s) const;
    // Lateral motion: q^T G(s) q = along cos^2(theta) + across sin^2(theta), theta the angle between the
    // motion and the line of the two piles.
    void Lateral(double s, Complex& along, Complex& across) const;
    // The same on the pile itself, its forces on the shaft's surface of the given radius: what the field of the
    // continuum makes of the pile's own motion.
    Complex OwnVertical(double radius) const;
    Complex OwnLateral(double radius) const;

private:
    // Stokes' solution G_ij = a delta_ij + b rhat_i rhat_j at distance r.
    void Kernel(double r, Complex& a, Complex& b) const;
    // The two parts of q^T G q along the motion: the one of a, and the one of b.
    void Sum(double s, double ring, bool vertical, Complex& first, Complex& second) const;

    const ShaftForces& m_shaft;
    Complex m_mu, m_ks, m_kp;
    double m_poisson;
    bool m_static;
    // Correlation of the slice forces with themselves at each offset (the kernel is even in the offset).
    std::vector<Complex> m_correlation;
};

} // namespace quavis::numerics
