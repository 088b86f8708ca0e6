// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small seeded generator of our own, so that a seed gives the same games with every
// standard library (the standard distributions are not fixed from one library to another).

#include <cstdint>
#include <utility>
#include <vector>

class TAlea {
public:
    explicit TAlea(std::uint64_t graine) : etat_(Melange(graine)) {}

    // SplitMix64: one step of a good 64-bit mixing function.
    static std::uint64_t Melange(std::uint64_t x) {
        x += 0x9E3779B97F4A7C15ull;
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
        return x ^ (x >> 31);
    }

    std::uint64_t Suivant() {
        etat_ += 0x9E3779B97F4A7C15ull;
        std::uint64_t x = etat_;
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
        return x ^ (x >> 31);
    }
    // 0 .. n − 1 (n > 0).
    int Entier(int n) { return int((Suivant() >> 33) % std::uint64_t(n)); }
    // [0, 1).
    double Reel() { return double(Suivant() >> 11) * (1.0 / 9007199254740992.0); }
    bool Chance(double p) { return Reel() < p; }
    // The entries of v in a random order (each order as likely), from the back.
    template <typename T> void Melange(std::vector<T>& v) {
        for (std::size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[std::size_t(Entier(int(i)))]);
    }

private:
    std::uint64_t etat_;
};
