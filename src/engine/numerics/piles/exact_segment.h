#pragma once

#include "numerics/common/soil.h"

#include <Eigen/Core>

#include <cmath>

namespace quavis::numerics {

// A uniform length of beam on a uniform bed of springs obeys y' = A y with a constant A, the state y being the
// displacements followed by their conjugate internal forces (n = 2 for axial motion and torsion, n = 4 for
// bending). Its exact transfer matrix exp(A h) gives its exact dynamic stiffness: no mesh enters.
template <int N>
using StateMatrix = Eigen::Matrix<Complex, N, N>;
template <int D>
using EndMatrix = Eigen::Matrix<Complex, D, D>;

// 1 / z by Smith's method: two real divisions instead of the library's general complex division, and no
// overflow or underflow of |z|^2.
inline Complex Reciprocal(Complex z)
{
    const double re = z.real(), im = z.imag();
    if (std::abs(re) >= std::abs(im)) {
        const double r = im / re, scale = 1.0 / (re + im * r);
        return {scale, -r * scale};
    }
    const double r = re / im, scale = 1.0 / (re * r + im);
    return {r * scale, -scale};
}

// Inverse of a 1x1 or 2x2 end matrix by its cofactors (as Eigen's) with that reciprocal of the determinant.
template <int D>
EndMatrix<D> InverseOf(const EndMatrix<D>& m)
{
    static_assert(D == 1 || D == 2);
    EndMatrix<D> out;
    if constexpr (D == 1) {
        out(0, 0) = Reciprocal(m(0, 0));
    } else {
        const Complex r = Reciprocal(m(0, 0) * m(1, 1) - m(0, 1) * m(1, 0));
        out << m(1, 1) * r, -m(0, 1) * r, -m(1, 0) * r, m(0, 0) * r;
    }
    return out;
}

// exp(A h), accurate to rounding at any size of A h: in closed form for a rod (cosh and sinh); otherwise
// balanced by a diagonal similarity, then for bending from cosh and sinh series of its 2x2 blocks, for any
// other pattern by a Pade approximant, both with scaling and squaring.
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
