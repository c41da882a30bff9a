// Exact orientation and in-circle tests: a filtered double evaluation, then expansion
// arithmetic. An expansion is a sum of doubles in increasing magnitude that do not overlap, so
// its sign is the sign of its last (largest) component.
#include "utilities/fullonly/terrain/exact_predicates.h"

#include <array>
#include <cmath>

namespace trlv {
namespace {

// Half a unit in the last place of 1.
constexpr double kEpsilon = 1.1102230246251565e-16;
// The error bounds of the double evaluations, relative to the sum of the magnitudes of their
// terms (the classic bounds of filtered geometric predicates).
constexpr double kOrientBound = (3.0 + 16.0 * kEpsilon) * kEpsilon;
constexpr double kInCircleBound = (10.0 + 96.0 * kEpsilon) * kEpsilon;

// x + y == a + b exactly, x the rounded sum.
inline void twoSum(double a, double b, double& x, double& y) {
  x = a + b;
  const double bv = x - a;
  const double av = x - bv;
  y = (a - av) + (b - bv);
}

inline void twoDiff(double a, double b, double& x, double& y) { twoSum(a, -b, x, y); }

// x + y == a * b exactly. Without a fused multiply-add, Dekker's split of each factor into two
// halves of 26 bits, whose products are exact.
inline void twoProduct(double a, double b, double& x, double& y) {
  x = a * b;
#ifdef __FP_FAST_FMA
  y = std::fma(a, b, -x);
#else
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  auto split = [](double v, double& hi, double& lo) {
    const double c = kSplitter * v;
    const double big = c - v;
    hi = c - big;
    lo = v - hi;
  };
  double ahi, alo, bhi, blo;
  split(a, ahi, alo);
  split(b, bhi, blo);
  const double err1 = x - ahi * bhi;
  const double err2 = err1 - alo * bhi;
  const double err3 = err2 - ahi * blo;
  y = alo * blo - err3;
#endif
}

// A fixed-capacity expansion; the capacities below are the largest sizes the determinants
// reach.
template <int N>
struct Expansion {
  std::array<double, N> c{};
  int n = 0;
  int sign() const { return n == 0 ? 0 : (c[n - 1] > 0.0 ? 1 : (c[n - 1] < 0.0 ? -1 : 0)); }
  void push(double v) {
    if (v != 0.0) c[n++] = v;  // exactly zero components carry nothing
  }
};

// h = e + f: the components merged by magnitude, then summed in order. A sum has at most as
// many components as its terms together; N is chosen by the callers to hold that.
template <int N, int E, int F>
Expansion<N> add(const Expansion<E>& e, const Expansion<F>& f) {
  std::array<double, E + F> g;
  int i = 0, j = 0, k = 0;
  while (i < e.n && j < f.n) g[k++] = std::fabs(e.c[i]) < std::fabs(f.c[j]) ? e.c[i++] : f.c[j++];
  while (i < e.n) g[k++] = e.c[i++];
  while (j < f.n) g[k++] = f.c[j++];
  Expansion<N> h;
  if (k == 0) return h;
  double q = g[0];
  for (int m = 1; m < k; ++m) {
    double sum, tail;
    twoSum(q, g[m], sum, tail);
    h.push(tail);
    q = sum;
  }
  h.push(q);
  return h;
}

template <int E>
Expansion<E> negate(Expansion<E> e) {
  for (int i = 0; i < e.n; ++i) e.c[i] = -e.c[i];
  return e;
}

// h = e * b.
template <int E>
Expansion<2 * E> scale(const Expansion<E>& e, double b) {
  Expansion<2 * E> h;
  if (e.n == 0 || b == 0.0) return h;
  double q, tail;
  twoProduct(e.c[0], b, q, tail);
  h.push(tail);
  for (int i = 1; i < e.n; ++i) {
    double product, productTail, sum;
    twoProduct(e.c[i], b, product, productTail);
    twoSum(q, productTail, sum, tail);
    h.push(tail);
    twoSum(product, sum, q, tail);
    h.push(tail);
  }
  h.push(q);
  return h;
}

// h = e * f, as the sum of e scaled by each component of f.
template <int N, int E, int F>
Expansion<N> multiply(const Expansion<E>& e, const Expansion<F>& f) {
  static_assert(N >= 2 * E * F);
  Expansion<N> h;
  for (int j = 0; j < f.n; ++j) h = add<N>(h, scale(e, f.c[j]));
  return h;
}

// The difference a - b as an exact expansion of at most two components.
Expansion<2> difference(double a, double b) {
  double x, y;
  twoDiff(a, b, x, y);
  Expansion<2> e;
  e.push(y);
  e.push(x);
  return e;
}

// The differences of three points from a fourth, each exact.
template <int D>
struct Differences {
  Expansion<D> dx[3], dy[3];
};

// a*d - b*c of expansions.
template <int N, int D>
Expansion<N> crossTerm(const Expansion<D>& a, const Expansion<D>& d, const Expansion<D>& b,
                       const Expansion<D>& c) {
  constexpr int P = 2 * D * D;
  return add<N>(multiply<P>(a, d), negate(multiply<P>(b, c)));
}

template <int D>
int exactOrient(const Differences<D>& v) {
  return crossTerm<4 * D * D>(v.dx[0], v.dy[1], v.dy[0], v.dx[1]).sign();
}

template <int D>
int exactInCircle(const Differences<D>& v) {
  constexpr int Lift = 4 * D * D;   // dx^2 + dy^2
  constexpr int Cross = 4 * D * D;  // a cross term
  constexpr int Term = 2 * Lift * Cross;
  auto term = [&v](int i) {
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    const auto lift =
        add<Lift>(multiply<2 * D * D>(v.dx[i], v.dx[i]), multiply<2 * D * D>(v.dy[i], v.dy[i]));
    return multiply<Term>(lift, crossTerm<Cross>(v.dx[j], v.dy[k], v.dy[j], v.dx[k]));
  };
  return add<3 * Term>(add<2 * Term>(term(0), term(1)), term(2)).sign();
}

// The exact sign of a determinant over the differences of a, b, c from d: from one-component
// differences when every difference is exact in doubles, else from two-component ones.
template <class Exact1, class Exact2>
int exactSign(const Point3* p[3], const Point3& d, Exact1 exact1, Exact2 exact2) {
  Differences<2> full;
  bool exactDifferences = true;
  for (int i = 0; i < 3; ++i) {
    full.dx[i] = difference(p[i]->x, d.x);
    full.dy[i] = difference(p[i]->y, d.y);
    exactDifferences = exactDifferences && full.dx[i].n <= 1 && full.dy[i].n <= 1;
  }
  if (!exactDifferences) return exact2(full);
  Differences<1> single;
  for (int i = 0; i < 3; ++i) {
    single.dx[i].push(p[i]->x - d.x);
    single.dy[i].push(p[i]->y - d.y);
  }
  return exact1(single);
}

int signOf(double v) { return v > 0.0 ? 1 : (v < 0.0 ? -1 : 0); }

}  // namespace

int orient2d(const Point3& a, const Point3& b, const Point3& c) {
  const double left = (a.x - c.x) * (b.y - c.y);
  const double right = (a.y - c.y) * (b.x - c.x);
  const double det = left - right;
  if ((left > 0.0 && right <= 0.0) || (left < 0.0 && right >= 0.0)) return signOf(det);
  if (left == 0.0) return signOf(det);
  const double bound = kOrientBound * std::fabs(left + right);
  if (det > bound || -det > bound) return signOf(det);
  // The orientation is that of the differences of a and b from c, with a third row of zeros.
  const Point3* p[3] = {&a, &b, &c};
  return exactSign(p, c, [](const Differences<1>& v) { return exactOrient(v); },
                   [](const Differences<2>& v) { return exactOrient(v); });
}

int incircle(const Point3& a, const Point3& b, const Point3& c, const Point3& d) {
  const double adx = a.x - d.x, ady = a.y - d.y;
  const double bdx = b.x - d.x, bdy = b.y - d.y;
  const double cdx = c.x - d.x, cdy = c.y - d.y;
  const double bdxcdy = bdx * cdy, cdxbdy = cdx * bdy;
  const double cdxady = cdx * ady, adxcdy = adx * cdy;
  const double adxbdy = adx * bdy, bdxady = bdx * ady;
  const double alift = adx * adx + ady * ady;
  const double blift = bdx * bdx + bdy * bdy;
  const double clift = cdx * cdx + cdy * cdy;
  const double det = alift * (bdxcdy - cdxbdy) + blift * (cdxady - adxcdy) + clift * (adxbdy - bdxady);
  const double permanent = (std::fabs(bdxcdy) + std::fabs(cdxbdy)) * alift +
                           (std::fabs(cdxady) + std::fabs(adxcdy)) * blift +
                           (std::fabs(adxbdy) + std::fabs(bdxady)) * clift;
  const double bound = kInCircleBound * permanent;
  if (det > bound || -det > bound) return signOf(det);
  const Point3* p[3] = {&a, &b, &c};
  return exactSign(p, d, [](const Differences<1>& v) { return exactInCircle(v); },
                   [](const Differences<2>& v) { return exactInCircle(v); });
}

}  // namespace trlv
