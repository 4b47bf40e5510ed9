#pragma once

#include <cmath>

// A vector in space: km for positions, km/s for velocities.
struct Vetor3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

inline Vetor3 operator-(const Vetor3 &a, const Vetor3 &b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

inline double produtoEscalar(const Vetor3 &a, const Vetor3 &b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline double norma(const Vetor3 &a)
{
    return std::sqrt(produtoEscalar(a, a));
}
