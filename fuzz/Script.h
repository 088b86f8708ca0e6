// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The bytes of a fuzz input read as a script, one byte at a time; past its end, zeros.

#include <cstddef>
#include <cstdint>

struct TScript {
    const uint8_t* donnees;
    size_t taille;
    size_t i = 0;
    bool Fini() const { return i >= taille; }
    int Octet() { return i < taille ? donnees[i++] : 0; }
};
