// SPDX-License-Identifier: GPL-3.0-or-later
// What play through a message server reads from it. The first byte chooses:
// - the messages of the lobby, of a game's creator and of a guest's box, on any bytes: a
//   message that reads is written back and reads the same, and a name it carries is clean
//   text of bounded length;
// - a stream of sealed frames between two sides whose keys are known here, played by a
//   script read from the bytes: frames sealed by the right side, by a third key, changed on
//   the way, lost, late, played again, or raw bytes. Only the right side's frames open, each
//   once, in order; a frame after lost ones says so, and never opens.
#include "Script.h"
#include "net/MessageInternet.h"
#include "net/Sceau.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>

using namespace Reseau::Internet;

namespace {

QByteArray Octets(TScript& s, int n) {
    QByteArray o;
    while (n-- > 0 && !s.Fini()) o.append(char(s.Octet()));
    return o;
}

void Messages(QByteArrayView octets) {
    for (TLieu lieu : {TLieu::Salon, TLieu::Hote, TLieu::Invite}) {
        const auto m = Lit(lieu, octets);
        if (!m) continue;
        if (m->nom.size() > TailleNomMax || NomPropre(m->nom) != m->nom) std::abort();
        const auto relu = Lit(lieu, Ecrit(lieu, *m));
        if (!relu || relu->genre != m->genre || relu->code != m->code || relu->nom != m->nom ||
            relu->cle != m->cle || relu->boite != m->boite || relu->scelle != m->scelle ||
            relu->attente != m->attente)
            std::abort();
    }
    (void)CodeLu(QString::fromUtf8(octets.first(std::min<qsizetype>(octets.size(), 40))));
}

void Trames(TScript s) {
    const TCles h = TCles::DeGraine(1), g = TCles::DeGraine(2), x = TCles::DeGraine(3);
    auto hote = TSceau::Hote(h, g.publique);
    auto invite = TSceau::Invite(g, h.publique);
    auto intrus = TSceau::Hote(x, g.publique);
    if (!hote || !invite || !intrus) std::abort();
    std::uint64_t scellees = 0;                            // frames sealed by the host
    std::uint64_t attendue = 0;                            // the next the guest may open
    std::deque<std::pair<std::uint64_t, QByteArray>> vues; // what the host sent, kept
    while (!s.Fini()) {
        const int op = s.Octet() % 6;
        char genre = 0;
        QByteArray clair;
        if (op == 0 || op == 1) {
            // A frame of the host: delivered (op 0) or lost (op 1).
            const char k = char(s.Octet());
            const QByteArray c = Octets(s, s.Octet() % 64);
            const QByteArray t = hote->Scelle(k, c);
            const std::uint64_t n = scellees++;
            vues.emplace_back(n, t);
            if (vues.size() > 8) vues.pop_front();
            if (op == 1) continue;
            const auto r = invite->Ouvre(t, &genre, &clair);
            if (n == attendue) {
                if (r != TSceau::TOuverture::Ok || genre != k || clair != c) std::abort();
            } else if (r != TSceau::TOuverture::Manque) {
                std::abort();
            }
            attendue = n + 1;
        } else if (op == 2 && !vues.empty()) {
            // One sent before, late or again: it opens only if none after it opened.
            const auto& [n, t] = vues[std::size_t(s.Octet()) % vues.size()];
            const auto r = invite->Ouvre(t, &genre, &clair);
            const auto attendu = n < attendue    ? TSceau::TOuverture::Refusee
                                 : n == attendue ? TSceau::TOuverture::Ok
                                                 : TSceau::TOuverture::Manque;
            if (r != attendu) std::abort();
            if (n >= attendue) attendue = n + 1;
        } else if (op == 3 && !vues.empty()) {
            // Changed on the way: never opens.
            QByteArray t = vues.back().second;
            const int i = s.Octet() % int(t.size());
            t[i] = char(t[i] ^ (1 | s.Octet()));
            if (invite->Ouvre(t, &genre, &clair) != TSceau::TOuverture::Refusee) std::abort();
        } else if (op == 4) {
            if (invite->Ouvre(intrus->Scelle('d', Octets(s, 8)), &genre, &clair) !=
                TSceau::TOuverture::Refusee)
                std::abort();
        } else {
            if (invite->Ouvre(Octets(s, s.Octet() % 80), &genre, &clair) == TSceau::TOuverture::Ok)
                std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    if (taille < 1) return 0;
    const QByteArrayView reste(reinterpret_cast<const char*>(donnees) + 1, qsizetype(taille - 1));
    if (donnees[0] % 2 == 0)
        Messages(reste);
    else
        Trames(TScript{donnees + 1, taille - 1});
    return 0;
}
