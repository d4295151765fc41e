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
    // Rows first (Q K), then columns ((Q K) Q^T): the same turn of a pair of entries.
    const auto turn = [c, s](Complex& i, Complex& j) {
        const Complex ki = i, kj = j;
        i = c * ki + s * kj;
        j = c * kj - s * ki;
    };
    for (int block = 0; block < 6; block += 3)
        for (int col = 0; col < 6; ++col)
            turn(k(block + p, col), k(block + 2, col));
    for (int block = 0; block < 6; block += 3)
        for (int row = 0; row < 6; ++row)
            turn(k(row, block + p), k(row, block + 2));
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
