#pragma once

#include "numerics/common/soil.h"

#include <Eigen/Core>

namespace quavis::numerics {

// A uniform length of beam on a uniform bed of springs obeys y' = A y with a constant A, the state y being the
// displacements followed by their conjugate internal forces (n = 2 for axial motion and torsion, n = 4 for
// bending). Its exact transfer matrix exp(A h) gives its exact dynamic stiffness: no mesh enters.
template <int N>
using StateMatrix = Eigen::Matrix<Complex, N, N>;
template <int D>
using EndMatrix = Eigen::Matrix<Complex, D, D>;

// exp(A h): in closed form for a rod (cosh and sinh), otherwise balanced by a diagonal similarity and evaluated
// by scaling and squaring of a Pade approximant, accurate to rounding at any size of A h.
template <int N>
StateMatrix<N> TransferMatrix(const StateMatrix<N>& a, double h);

// The dynamic stiffness of a segment from its transfer matrix, nodal forces on [top; bottom] against nodal
// displacements [top; bottom] (the internal forces are -f at the top end and +f at the bottom end).
template <int N>
StateMatrix<N> SegmentStiffness(const StateMatrix<N>& transfer);

// Axial or torsional segment: y = [w, N], N = EA w', N' = (k - m omega^2) w (EA, k, m complex allowed).
StateMatrix<2> RodSystem(Complex rigidity, Complex springMinusInertia);

// Bending (Timoshenko) segment with y = [u, psi, T, M]: u' = psi + s Q, Q = T + P u', psi' = M / EI,
// T' = (k - m omega^2) u, M' = -Q - rhoI omega^2 psi; s = shear factor / (G A), P = compressive axial force.
StateMatrix<4> BendingSystem(Complex bendingRigidity, Complex shearFlexibility, double compression,
                             Complex springMinusInertia, double rotaryInertiaTimesOmega2);

// Number of equal parts of a segment of length h so that the fastest decay or growth rate of its solutions
// over one part stays near one: the transfer matrix then converts to a well-conditioned stiffness.
int SegmentCount(double rate, double h);

} // namespace quavis::numerics
