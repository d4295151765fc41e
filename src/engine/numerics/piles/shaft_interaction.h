#pragma once

#include "numerics/common/soil.h"

#include <vector>

namespace quavis::numerics {

// What one pile, its head moved by one unit in one direction, pushes into the soil: the soil reaction of equal
// slices of the shaft from the head down (force per slice, at the slice's mid-depth, on the pile's axis) and the
// force of a floating tip on the soil below (its depth is that of the slices' end).
struct ShaftForces {
    double slice = 0.0;
    std::vector<Complex> forces;
    Complex tip = 0.0;
    Complex tipWork = 0.0; // the tip's force times its motion (no conjugation), as k u^2 for the shaft
};

// Stokes' solution of the elastodynamic full space at one frequency, with the soil's hysteretic damping: the
// displacement G_ij = a delta_ij + b rhat_i rhat_j at distance r from a unit point force (Kelvin's at rest).
class StokesField {
public:
    StokesField(const SoilProperties& soil, double gravity, double omega);
    void At(double r, Complex& a, Complex& b) const;
    bool SameAs(const StokesField& other) const;

private:
    Complex m_ks, m_kp, m_scale, m_inverseKs2, m_kelvin;
    double m_poisson;
    double m_ksMagnitude;
    bool m_static;
};

// The kernel of one distance at every point of a shaft's sum (see ShaftInteraction): shared by the motions
// whose soils are the same.
struct ShaftKernel {
    std::vector<Complex> a, b;
    std::vector<double> share; // the motion's share c^2 of rhat for the b part: vertical, then lateral
    std::vector<double> lateralShare;
};

// Pile-to-pile interaction through the continuum: the wave field that a pile's shaft forces raise in the
// elastodynamic full space (near field, P and S waves) taken up by its neighbour along its own shaft forces
// (reciprocity: a pile placed in a free field moves its head by the integral of its reactions to a unit head
// motion times that field, over its head stiffness). For a horizontal distance s that is q^T G(s) q / K. The full
// space's kernel depends on the depth difference only, so each distance costs one kernel per slice offset.
class ShaftInteraction {
public:
    ShaftInteraction(const ShaftForces& shaft, const StokesField& field);

    // The kernel at horizontal distance s from the shaft's axis (s > 0), or on its own surface, a ring of radius
    // `ring` (s = 0). Shafts of the same slices share it.
    ShaftKernel Kernel(double s, double ring = 0.0) const;
    bool SameSlices(const ShaftInteraction& other) const;

    // Vertical motion: q^T G_zz q.
    Complex Vertical(const ShaftKernel& kernel) const;
    // Lateral motion: q^T G q = along cos^2(theta) + across sin^2(theta), theta the angle between the motion and
    // the line of the two piles.
    void Lateral(const ShaftKernel& kernel, Complex& along, Complex& across) const;
    // The same on the pile itself, its forces on the shaft's surface of the given radius: what the continuum
    // makes of the pile's own motion.
    Complex OwnVertical(double radius) const { return Vertical(Kernel(0.0, radius)); }
    Complex OwnLateral(double radius) const;

private:
    // The depth differences of the sum's points and their weights q_m q_n (both orders, spread over a slice
    // near the diagonal).
    std::vector<double> m_dz;
    std::vector<Complex> m_weight;
    const StokesField& m_field;
    double m_slice;
    std::size_t m_slices;
};

} // namespace quavis::numerics
