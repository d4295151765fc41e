#include "numerics/piles/exact_segment.h"

#include <algorithm>
#include <cmath>

namespace quavis::numerics {

namespace {

// |re| + |im|: bounds |z| within a factor sqrt(2) without a hypot.
double Magnitude(Complex z)
{
    return std::abs(z.real()) + std::abs(z.imag());
}

// The 1-norm with |re| + |im| for |z|: never below the true one, so the bounds below stay safe.
template <int R, int C>
double NormOne(const Eigen::Matrix<Complex, R, C>& x)
{
    double norm = 0.0;
    for (int j = 0; j < C; ++j) {
        double column = 0.0;
        for (int i = 0; i < R; ++i)
            column += Magnitude(x(i, j));
        norm = std::max(norm, column);
    }
    return norm;
}

// Diagonal similarity D^-1 x D by powers of two (exact in floating point) that evens out the row and column
// norms: the state mixes displacements and forces, whose entries differ by many orders of magnitude, and the
// exponential of the balanced matrix needs far fewer squarings (and loses less to them). The scales are found
// on the entries' magnitudes and applied once.
template <int N>
Eigen::Matrix<double, N, 1> Balance(StateMatrix<N>& x)
{
    Eigen::Matrix<double, N, N> m;
    for (int j = 0; j < N; ++j)
        for (int i = 0; i < N; ++i)
            m(i, j) = i == j ? 0.0 : Magnitude(x(i, j));
    Eigen::Matrix<double, N, 1> d = Eigen::Matrix<double, N, 1>::Ones();
    bool balanced = false;
    for (int sweep = 0; sweep < 8; ++sweep) {
        bool changed = false;
        for (int i = 0; i < N; ++i) {
            const double column = m.col(i).sum(), row = m.row(i).sum();
            if (column == 0.0 || row == 0.0)
                continue;
            // f = 2^e with f^2 near row / column, so that both become near sqrt(row column).
            const int e = std::clamp(std::ilogb(row / column) / 2, -256, 256);
            if (e == 0)
                continue;
            const double f = std::ldexp(1.0, e);
            if (column * f + row / f >= 0.95 * (column + row))
                continue;
            m.col(i) *= f;
            m.row(i) /= f;
            d(i) *= f;
            changed = balanced = true;
        }
        if (!changed)
            break;
    }
    if (balanced)
        for (int j = 0; j < N; ++j)
            for (int i = 0; i < N; ++i)
                if (i != j)
                    x(i, j) *= d(j) / d(i);
    return d;
}

// a^-1 b by Gaussian elimination with partial pivoting (no norm or condition estimate wanted here).
template <int N>
StateMatrix<N> Solve(StateMatrix<N> a, StateMatrix<N> b)
{
    Complex inverse[N];
    for (int k = 0; k < N; ++k) {
        int pivot = k;
        double largest = Magnitude(a(k, k));
        for (int i = k + 1; i < N; ++i) {
            const double size = Magnitude(a(i, k));
            if (size > largest) {
                largest = size;
                pivot = i;
            }
        }
        if (pivot != k) {
            a.row(k).swap(a.row(pivot));
            b.row(k).swap(b.row(pivot));
        }
        inverse[k] = Reciprocal(a(k, k));
        for (int i = k + 1; i < N; ++i) {
            const Complex l = a(i, k) * inverse[k];
            for (int j = k + 1; j < N; ++j)
                a(i, j) -= l * a(k, j);
            b.row(i) -= l * b.row(k);
        }
    }
    for (int k = N; k-- > 0;) {
        for (int j = k + 1; j < N; ++j)
            b.row(k) -= a(k, j) * b.row(j);
        b.row(k) *= inverse[k];
    }
    return b;
}

// Diagonal Pade approximant r_m(x) = (V - U)^-1 (V + U) of exp(x), U odd and V even in x, of the lowest degree
// m in {3, 5, 7, 9, 13} whose backward error stays below double rounding at this norm.
template <int N>
StateMatrix<N> Pade(const StateMatrix<N>& x, double norm)
{
    using M = StateMatrix<N>;
    const M id = M::Identity();
    const M x2 = x * x;
    M u, v;
    if (norm <= 1.495585217958292e-2) {
        constexpr double b[] = {120.0, 60.0, 12.0, 1.0};
        u = x * (b[3] * x2 + b[1] * id);
        v = b[2] * x2 + b[0] * id;
    } else if (norm <= 2.539398330063230e-1) {
        constexpr double b[] = {30240.0, 15120.0, 3360.0, 420.0, 30.0, 1.0};
        const M x4 = x2 * x2;
        u = x * (b[5] * x4 + b[3] * x2 + b[1] * id);
        v = b[4] * x4 + b[2] * x2 + b[0] * id;
    } else if (norm <= 9.504178996162932e-1) {
        constexpr double b[] = {17297280.0, 8648640.0, 1995840.0, 277200.0, 25200.0, 1512.0, 56.0, 1.0};
        const M x4 = x2 * x2;
        const M x6 = x4 * x2;
        u = x * (b[7] * x6 + b[5] * x4 + b[3] * x2 + b[1] * id);
        v = b[6] * x6 + b[4] * x4 + b[2] * x2 + b[0] * id;
    } else if (norm <= 2.097847961257068) {
        constexpr double b[] = {17643225600.0, 8821612800.0, 2075673600.0, 302702400.0, 30270240.0,
                                2162160.0,     110880.0,     3960.0,       90.0,        1.0};
        const M x4 = x2 * x2;
        const M x6 = x4 * x2;
        const M x8 = x4 * x4;
        u = x * (b[9] * x8 + b[7] * x6 + b[5] * x4 + b[3] * x2 + b[1] * id);
        v = b[8] * x8 + b[6] * x6 + b[4] * x4 + b[2] * x2 + b[0] * id;
    } else {
        constexpr double b[] = {64764752532480000.0, 32382376266240000.0, 7771770303897600.0,
                                1187353796428800.0,  129060195264000.0,   10559470521600.0,
                                670442572800.0,      33522128640.0,       1323241920.0,
                                40840800.0,          960960.0,            16380.0,
                                182.0,               1.0};
        const M x4 = x2 * x2;
        const M x6 = x4 * x2;
        const M w = b[13] * x6 + b[11] * x4 + b[9] * x2;
        u = x * (x6 * w + b[7] * x6 + b[5] * x4 + b[3] * x2 + b[1] * id);
        const M z = b[12] * x6 + b[10] * x4 + b[8] * x2;
        v = x6 * z + b[6] * x6 + b[4] * x4 + b[2] * x2 + b[0] * id;
    }
    return Solve<N>(v - u, v + u);
}

// Largest 1-norm for which the degree-13 approximant is exact to rounding.
constexpr double kPadeTheta13 = 5.371920351148152;

// A rod's state matrix [0 a; b 0] squares to (a b) I, so its exponential is cosh z I + (sinh z / z) x with
// z^2 = a b h^2: exact to rounding at any length, without products.
StateMatrix<2> RodTransfer(const StateMatrix<2>& x)
{
    const Complex z2 = x(0, 1) * x(1, 0);
    Complex c, sc; // cosh z, sinh z / z
    if (Magnitude(z2) < 0.25) {
        // The series, also at z = 0 (a section without soil at rest): sum z^(2k) / (2k)! and z^(2k) / (2k + 1)!,
        // the first term left out below 1e-18 at |z|^2 < 0.25.
        Complex term = 1.0;
        c = 1.0;
        sc = 1.0;
        for (int k = 1; k <= 7; ++k) {
            term *= z2 / double((2 * k - 1) * (2 * k));
            c += term;
            sc += term / double(2 * k + 1);
        }
    } else {
        const Complex z = std::sqrt(z2);
        c = std::cosh(z);
        sc = std::sinh(z) * Reciprocal(z);
    }
    StateMatrix<2> t;
    t << c, sc * x(0, 1), sc * x(1, 0), c;
    return t;
}

using Block = Eigen::Matrix<Complex, 2, 2>;

// Bending couples the even states (u, M) only with the odd ones (psi, T): x = [0 b; c 0] in that order, so
// x^2 = diag(bc, cb) and exp(x) = [Ch(bc), b Sh(cb); c Sh(bc), Ch(cb)] with Ch(s) = cosh(sqrt s) and
// Sh(s) = sinh(sqrt s) / sqrt s, power series in 2x2 matrices: a quarter of the work of a 4x4 exponential.
constexpr int kEven[2] = {0, 3};
constexpr int kOdd[2] = {1, 2};

bool EvenOdd(const StateMatrix<4>& x)
{
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            if (x(kEven[i], kEven[j]) != Complex(0.0) || x(kOdd[i], kOdd[j]) != Complex(0.0))
                return false;
    return true;
}

// Ch(s) and Sh(s) by their Taylor series to degree 11 (Paterson-Stockmeyer: powers s, s^2, s^3 and three
// products each). For ||s||_1 <= 4 the first term left out, 4^12 / 24!, is below 3e-17.
constexpr double kEvenOddNorm = 4.0;

void CoshSinhSeries(const Block& s, Block& ch, Block& sh)
{
    // 1 / (2k)! and 1 / (2k + 1)!, k = 0..11
    static constexpr double c[12] = {1.0,
                                     1.0 / 2.0,
                                     1.0 / 24.0,
                                     1.0 / 720.0,
                                     1.0 / 40320.0,
                                     1.0 / 3628800.0,
                                     1.0 / 479001600.0,
                                     1.0 / 87178291200.0,
                                     1.0 / 20922789888000.0,
                                     1.0 / 6402373705728000.0,
                                     1.0 / 2432902008176640000.0,
                                     1.0 / 1124000727777607680000.0};
    static constexpr double d[12] = {1.0,
                                     1.0 / 6.0,
                                     1.0 / 120.0,
                                     1.0 / 5040.0,
                                     1.0 / 362880.0,
                                     1.0 / 39916800.0,
                                     1.0 / 6227020800.0,
                                     1.0 / 1307674368000.0,
                                     1.0 / 355687428096000.0,
                                     1.0 / 121645100408832000.0,
                                     1.0 / 51090942171709440000.0,
                                     1.0 / 25852016738884976640000.0};
    const Block id = Block::Identity();
    const Block s2 = s * s;
    const Block s3 = s2 * s;
    const auto poly = [&](const double* a) {
        const auto part = [&](int k) -> Block { return a[k] * id + a[k + 1] * s + a[k + 2] * s2; };
        Block p = part(9);
        p = p * s3 + part(6);
        p = p * s3 + part(3);
        return Block(p * s3 + part(0));
    };
    ch = poly(c);
    sh = poly(d);
}

StateMatrix<4> EvenOddExp(const StateMatrix<4>& x)
{
    Block b, c;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            b(i, j) = x(kEven[i], kOdd[j]);
            c(i, j) = x(kOdd[i], kEven[j]);
        }
    Block s1 = b * c, s2 = c * b;
    // Scale x by 2^-k (s by 4^-k) into the series' range, then double back with cosh 2z = cosh^2 z +
    // sinh^2 z and sinh 2z / 2z = cosh z sinh z / z.
    const double norm = std::max(NormOne<2, 2>(s1), NormOne<2, 2>(s2));
    int doublings = 0;
    if (norm > kEvenOddNorm)
        doublings = int(std::ceil(0.5 * std::log2(norm / kEvenOddNorm)));
    const double quarter = std::ldexp(1.0, -2 * doublings);
    s1 *= quarter;
    s2 *= quarter;
    Block ch1, sh1, ch2, sh2;
    CoshSinhSeries(s1, ch1, sh1);
    CoshSinhSeries(s2, ch2, sh2);
    for (int k = 0; k < doublings; ++k) {
        const Block ch1New = ch1 * ch1 + s1 * (sh1 * sh1);
        sh1 = ch1 * sh1;
        ch1 = ch1New;
        const Block ch2New = ch2 * ch2 + s2 * (sh2 * sh2);
        sh2 = ch2 * sh2;
        ch2 = ch2New;
        s1 *= 4.0;
        s2 *= 4.0;
    }
    const Block upper = b * sh2, lower = c * sh1;
    StateMatrix<4> e;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            e(kEven[i], kEven[j]) = ch1(i, j);
            e(kEven[i], kOdd[j]) = upper(i, j);
            e(kOdd[i], kEven[j]) = lower(i, j);
            e(kOdd[i], kOdd[j]) = ch2(i, j);
        }
    return e;
}

} // namespace

template <int N>
StateMatrix<N> TransferMatrix(const StateMatrix<N>& a, double h)
{
    StateMatrix<N> x = a * h;
    if constexpr (N == 2) {
        if (x(0, 0) == Complex(0.0) && x(1, 1) == Complex(0.0))
            return RodTransfer(x);
    }
    const Eigen::Matrix<double, N, 1> d = Balance<N>(x);
    StateMatrix<N> e;
    bool done = false;
    if constexpr (N == 4) {
        if (EvenOdd(x)) {
            e = EvenOddExp(x);
            done = true;
        }
    }
    if (!done) {
        // Scaling and squaring: halve until the degree-13 approximant is exact, then square back.
        double norm = NormOne<N, N>(x);
        int squarings = 0;
        if (norm > kPadeTheta13) {
            squarings = int(std::ceil(std::log2(norm / kPadeTheta13)));
            x /= std::ldexp(1.0, squarings);
            norm /= std::ldexp(1.0, squarings);
        }
        e = Pade<N>(x, norm);
        for (int i = 0; i < squarings; ++i)
            e = e * e;
    }
    // Undo the balancing: exp(D b D^-1) = D exp(b) D^-1.
    for (int j = 0; j < N; ++j)
        for (int i = 0; i < N; ++i)
            e(i, j) *= d(i) / d(j);
    return e;
}

template <int N>
StateMatrix<N> SegmentStiffness(const StateMatrix<N>& t)
{
    constexpr int D = N / 2;
    const EndMatrix<D> tdd = t.template topLeftCorner<D, D>();
    const EndMatrix<D> tdf = t.template topRightCorner<D, D>();
    const EndMatrix<D> tfd = t.template bottomLeftCorner<D, D>();
    const EndMatrix<D> tff = t.template bottomRightCorner<D, D>();
    const EndMatrix<D> inv = InverseOf<D>(tdf);
    StateMatrix<N> k;
    k.template topLeftCorner<D, D>() = inv * tdd;
    k.template topRightCorner<D, D>() = -inv;
    k.template bottomLeftCorner<D, D>() = tfd - tff * inv * tdd;
    k.template bottomRightCorner<D, D>() = tff * inv;
    return k;
}

template StateMatrix<2> TransferMatrix<2>(const StateMatrix<2>&, double);
template StateMatrix<4> TransferMatrix<4>(const StateMatrix<4>&, double);
template StateMatrix<2> SegmentStiffness<2>(const StateMatrix<2>&);
template StateMatrix<4> SegmentStiffness<4>(const StateMatrix<4>&);

StateMatrix<2> RodSystem(Complex rigidity, Complex springMinusInertia)
{
    StateMatrix<2> a;
    a << 0.0, Reciprocal(rigidity), springMinusInertia, 0.0;
    return a;
}

StateMatrix<4> BendingSystem(Complex ei, Complex s, double p, Complex springMinusInertia, double rotary)
{
    // u' (1 - s P) = psi + s T
    const Complex c = Reciprocal(1.0 - s * p);
    StateMatrix<4> a = StateMatrix<4>::Zero();
    a(0, 1) = c;
    a(0, 2) = c * s;
    a(1, 3) = Reciprocal(ei);
    a(2, 0) = springMinusInertia;
    // M' = -(T + P u') - rhoI omega^2 psi
    a(3, 1) = -(p * c + rotary);
    a(3, 2) = -(1.0 + p * c * s);
    return a;
}

int SegmentCount(double rate, double h)
{
    const double parts = std::ceil(rate * h / 1.5);
    if (!std::isfinite(parts) || parts < 1.0)
        return 1;
    return int(std::min(parts, 100000.0));
}

} // namespace quavis::numerics
