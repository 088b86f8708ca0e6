// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Codes.h"

namespace Codes {

// Joins a side prefix to the kind's name; hidden face 26 reads name 13.
std::string Nom(int code) {
    if (code <= Lac || code >= NbCodes) return ZoneInterdite;
    return std::string(code > FaceRouge ? PrefixeBleu : PrefixeRouge) + NomsTypes[Type(code)];
}

} // namespace Codes
