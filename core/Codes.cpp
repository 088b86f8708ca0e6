#include "core/Codes.h"

namespace Codes {

std::string Nom(int code) {
    if (code <= Lac || code >= NbCodes) return "Zone interdite";
    return std::string(code > FaceRouge ? "Pion bleu : " : "Pion rouge : ") + NomsTypes[Type(code)];
}

} // namespace Codes
