// SPDX-License-Identifier: GPL-3.0-or-later
// The network reader, a side's game kept on disk, and one side of a game between two
// computers driven deep into play. The first byte chooses:
// - the reader, on any bytes cut in two: whole messages only, each written back the same;
// - the kept game (TPartieReseau::Restaure) on any bytes: refused with a message, or a game
//   that keeps itself again byte for byte;
// - a game between two sides whose salts and random bytes are known here, played by a
//   script read from the bytes: legal moves of the side in turn, messages delivered,
//   changed on the way, invented (reveals of any piece with any code and the right salt,
//   claims, surrenders, raw bytes), red's own surrender or claim, lost connections with their
//   returns, and restarts from the kept game. Whatever the script, a side never crashes, never
//   holds a rank of the other side that no fight showed, and keeps a game that it reads back the
//   same.
#include "Script.h"
#include "net/PartieReseau.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>

using namespace Reseau;

namespace {

TAleat Aleat(int couleur) {
    TAleat a{};
    a.fill(std::uint8_t(0x40 + couleur));
    return a;
}

void Restauration(QByteArrayView octets) {
    QByteArray note;
    QString erreur;
    auto p = TPartieReseau::Restaure(octets, {}, &note, &erreur);
    if (!p) {
        if (erreur.isEmpty()) std::abort();
        return;
    }
    const QByteArray une = p->Sauvegarde(note);
    auto q = TPartieReseau::Restaure(une, {}, &note);
    if (!q || q->Sauvegarde(note) != une) std::abort();
}

// A side never holds a code of the other side that a fight did not show to both.
void AucunRangCache(const TPartieReseau& cote) {
    if (!cote.Arbitre() || cote.Etat() == TEtat::Finie) return;
    const TPosition& p = cote.Arbitre()->Position();
    for (int c = 0; c < Grille::NbColonnesPlateau; ++c)
        for (int l = 0; l < Grille::NbLignes; ++l) {
            const int code = p.Case(c, l);
            if (Codes::EstPiece(code) && Codes::Couleur(code) != cote.Couleur() &&
                !cote.Vue().Connu(c, l).revele)
                std::abort();
        }
}

void Partie(TScript s) {
    std::deque<QByteArray> files[3]; // bytes on their way to side i
    std::unique_ptr<TPartieReseau> cotes[3];
    const TSecrets secrets[3] = {{},
                                 TireSecrets(ComposePlacement(Codes::CouleurRouge, 1), 11),
                                 TireSecrets(ComposePlacement(Codes::CouleurBleue, 2), 22)};
    auto envoi = [&files](int de) {
        return [&files, de](const QByteArray& o) {
            files[de == Codes::CouleurRouge ? Codes::CouleurBleue : Codes::CouleurRouge].push_back(
                o);
        };
    };
    for (int c : {Codes::CouleurRouge, Codes::CouleurBleue}) {
        cotes[c] = std::make_unique<TPartieReseau>(c, envoi(c), [c] { return Aleat(c); });
        cotes[c]->FixeLimite(160);
        cotes[c]->Commence();
    }
    auto achemine = [&] {
        for (int n = 0; n < 64; ++n) {
            bool rien = true;
            for (int c : {Codes::CouleurRouge, Codes::CouleurBleue})
                if (!files[c].empty()) {
                    const QByteArray o = files[c].front();
                    files[c].pop_front();
                    cotes[c]->Recoit(o);
                    rien = false;
                }
            if (rien) return;
        }
    };
    for (int c : {Codes::CouleurRouge, Codes::CouleurBleue})
        cotes[c]->Valide(PlacementDe(secrets[c]), secrets[c]);
    achemine();
    const int bleu = Codes::CouleurBleue, rouge = Codes::CouleurRouge;
    for (int pas = 0; pas < 600 && !s.Fini(); ++pas) {
        const int op = s.Octet();
        switch (op % 10) {
        default: { // the side in turn plays one of its legal moves
            for (int c : {rouge, bleu}) {
                TPartieReseau& cote = *cotes[c];
                if (!cote.AuTrait()) continue;
                TCoup coups[Regles::MaxCoups];
                const int n = cote.Arbitre()->CoupsLegaux(coups);
                if (n > 0) cote.Joue(coups[s.Octet() % n]);
                break;
            }
            break;
        }
        case 5: { // red gives up, or claims the game for blue's silence
            if (s.Octet() % 2)
                cotes[rouge]->Abandonne();
            else
                cotes[rouge]->Reclame();
            break;
        }
        case 6: { // a message to red changed on its way
            if (files[rouge].empty()) break;
            QByteArray o = files[rouge].front();
            files[rouge].pop_front();
            const int k = s.Octet() % int(o.size());
            o[k] = char(o[k] ^ std::max(1, s.Octet()));
            cotes[rouge]->Recoit(o);
            break;
        }
        case 7: { // blue's side invents a message, with salts it really has
            const int genre = s.Octet() % 6;
            const int i = s.Octet() % Codes::NbPiecesParCamp;
            const int code = 14 + s.Octet() % 12;
            const TSecret& vrai = secrets[bleu][std::size_t(i)];
            QByteArray o;
            if (genre <= 1)
                o = Revelation({CelluleDepart(bleu, i), genre ? code : vrai.code, vrai.sel});
            else if (genre == 2)
                o = Impasse();
            else if (genre == 3)
                o = Bilan(secrets[bleu]);
            else if (genre == 4)
                o = Abandon();
            else
                o = Coup({std::int8_t(s.Octet() % 10), std::int8_t(s.Octet() % 10),
                          std::int8_t(s.Octet() % 10), std::int8_t(s.Octet() % 10)});
            cotes[rouge]->Recoit(o);
            break;
        }
        case 8: { // raw bytes, in two pieces
            const int n = s.Octet() % 48;
            QByteArray o;
            for (int k = 0; k < n; ++k) o.append(char(s.Octet()));
            cotes[rouge]->Recoit(QByteArrayView(o).first(n / 2));
            cotes[rouge]->Recoit(QByteArrayView(o).sliced(n / 2));
            break;
        }
        case 9: { // the connection is lost; one side may restart from what it kept
            files[rouge].clear();
            files[bleu].clear();
            const int qui = s.Octet() % 3;
            if (qui) {
                const QByteArray octets = cotes[qui]->Sauvegarde();
                auto r = TPartieReseau::Restaure(octets, {});
                if (!r) std::abort();
                if (r->Sauvegarde() != octets) std::abort();
                cotes[qui] = std::move(r);
            }
            for (int c : {rouge, bleu}) {
                cotes[c]->Perdue();
                cotes[c]->Reprend(envoi(c));
            }
            break;
        }
        }
        achemine();
        for (int c : {rouge, bleu}) AucunRangCache(*cotes[c]);
    }
    for (int c : {rouge, bleu})
        if (cotes[c]->Vue().NbCoups() !=
            int(cotes[c]->Arbitre() ? cotes[c]->Arbitre()->Coups().size() : 0))
            std::abort();
    Restauration(cotes[rouge]->Sauvegarde("note"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    if (taille == 0) return 0;
    const QByteArrayView octets(reinterpret_cast<const char*>(donnees + 1), qsizetype(taille - 1));
    switch (donnees[0] % 4) {
    case 0: {
        // The reader, the bytes cut in two where the second byte says.
        TLecteur lecteur;
        const qsizetype coupe =
            octets.isEmpty() ? 0 : qsizetype(std::uint8_t(octets[0])) % (octets.size() + 1);
        std::vector<TMessage> messages = lecteur.Ajoute(octets.first(coupe));
        for (const TMessage& m : lecteur.Ajoute(octets.sliced(coupe))) messages.push_back(m);
        if (int(messages.size()) > 2 * MessagesEnAttenteMax) std::abort();
        for (const TMessage& m : messages) {
            const QByteArray trame = Ecrit(m);
            TMessage relu;
            if (!LitCorps(QByteArrayView(trame).sliced(4), relu) || Ecrit(relu) != trame)
                std::abort();
        }
        return 0;
    }
    case 1:
        Restauration(octets);
        return 0;
    default:
        Partie({donnees + 1, taille - 1});
        return 0;
    }
}
