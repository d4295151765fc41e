#include "numerics/piles/batter.h"

#include <cmath>

namespace quavis::numerics {

Eigen::Matrix3d BatterRotation(double batterDegrees, BatterPlane plane)
{
    const double a = batterDegrees * 3.14159265358979323846 / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    Eigen::Matrix3d r;
    if (plane == BatterPlane::XZ)
        r << c, 0.0, s, 0.0, 1.0, 0.0, -s, 0.0, c;
    else
        r << 1.0, 0.0, 0.0, 0.0, c, s, 0.0, -s, c;
    return r;
}

Matrix6c RotateHeadImpedance(const Matrix6c& local, double batterDegrees, BatterPlane plane)
{
    if (batterDegrees == 0.0)
        return local;
    // Q = diag(R, R) turns one pair of axes only: apply it as plane rotations of those rows and columns
    // instead of two full complex 6x6 products.
    const double a = batterDegrees * 3.14159265358979323846 / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    const int p = plane == BatterPlane::XZ ? 0 : 1; // the axis that turns with z
    Matrix6c k = local;
    for (int block = 0; block < 6; block += 3) {
        const int i = block + p, j = block + 2;
        for (int col = 0; col < 6; ++col) {
            const Complex ki = k(i, col), kj = k(j, col);
            k(i, col) = c * ki + s * kj;
            k(j, col) = c * kj - s * ki;
        }
    }
    for (int block = 0; block < 6; block += 3) {
        const int i = block + p, j = block + 2;
        for (int row = 0; row < 6; ++row) {
            const Complex ki = k(row, i), kj = k(row, j);
            k(row, i) = c * ki + s * kj;
            k(row, j) = c * kj - s * ki;
        }
    }
    return k;
}

Matrix6d CapToHead(double x, double y)
{
    Matrix6d t = Matrix6d::Identity();
    t(X, RZ) = -y;
    t(Y, RZ) = x;
    t(Z, RX) = y;
    t(Z, RY) = -x;
    return t;
}

} // namespace quavis::numerics
