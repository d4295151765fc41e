#pragma once

// Piles the pile tests share: solid circular sections, the floating pile of Kaynia & Kausel (1982) and square
// groups of it.

#include "numerics/piles/pile_group.h"

#include <cmath>
#include <vector>

namespace quavis::test {

inline numerics::PileSection SolidSection(double length, double radius)
{
    constexpr double pi = 3.14159265358979323846;
    return {length, radius, radius, pi * radius * radius, pi * std::pow(radius, 4) / 4.0,
            pi * std::pow(radius, 4) / 4.0, pi * std::pow(radius, 4) / 2.0};
}

// The floating pile of Kaynia & Kausel (1982): L/d = 15, Ep/Es = 1000, nu = 0.4, beta = 0.05,
// rho_s / rho_p = 0.7, d = 1, G = Vs = rho = 1.
inline numerics::SinglePileInput KayniaPile()
{
    numerics::SinglePileInput in;
    in.sections = {SolidSection(15.0, 0.5)};
    in.soil = {numerics::PileSoilLayer{{1.0, 1.0, 0.4, 0.05}, 1.0, 0.0}};
    in.material = {1000.0 * 2.8, 0.25, 0.0, 1.0 / 0.7, 0.0};
    in.below = in.soil[0].soil;
    in.gravity = 1.0;
    return in;
}

// An n x n square group of the given spacing about the cap's centre.
inline std::vector<numerics::PilePlacement> SquareGroup(int n, double spacing)
{
    std::vector<numerics::PilePlacement> out;
    const double c = 0.5 * (n - 1) * spacing;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            out.push_back({i * spacing - c, j * spacing - c, 0.0, numerics::BatterPlane::XZ});
    return out;
}

} // namespace quavis::test
