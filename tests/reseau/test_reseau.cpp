// SPDX-License-Identifier: GPL-3.0-or-later
// A game between two computers: the messages and their reader, the commitments, the
// end-of-game check, and one side's copy of the game facing an honest side, a lying one and
// a hostile one; whole games over a real loopback connection, equal to the arena's games
// played in one process.

#include "game/ia/Alea.h"
#include "net/Hote.h"
#include "net/Liaison.h"
#include "net/PartieReseau.h"
#include "tests/Attente.h"
#include "tests/reseau/CoupGlouton.h"
#include "tools/arene/Reseau.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

using namespace Codes;
using namespace Reseau;

TCoup Coup_(int cD, int lD, int cA, int lA) {
    return {std::int8_t(cD), std::int8_t(lD), std::int8_t(cA), std::int8_t(lA)};
}

// Reads every whole message of a stream of bytes, as it came: in small pieces.
std::vector<TMessage> Messages(const QByteArray& octets) {
    TLecteur l;
    std::vector<TMessage> tous;
    for (qsizetype i = 0; i < octets.size(); i += 32)
        for (const TMessage& m : l.Ajoute(QByteArrayView(octets).sliced(i).first(
                 std::min<qsizetype>(32, octets.size() - i))))
            tous.push_back(m);
    EXPECT_EQ(l.Faute(), TRaison::Aucune);
    return tous;
}

// ---------------------------------------------------------------------------------------
// The format

TEST(Protocole, ChaqueMessageSeRelitTelQuilAEteEcrit) {
    TMessage bonjour;
    bonjour.type = TType::Bonjour;
    bonjour.version = Version;
    bonjour.couleur = CouleurBleue;
    TMessage engagements;
    engagements.type = TType::Engagements;
    for (int i = 0; i < NbPiecesParCamp; ++i) engagements.engagements[std::size_t(i)].fill(i);
    TMessage coup;
    coup.type = TType::Coup;
    coup.coup = Coup_(9, 0, 9, 9);
    TMessage revelation;
    revelation.type = TType::Revelation;
    revelation.revelation = {99, DrapeauBleu, {}};
    revelation.revelation.sel.fill(0x0A);
    TMessage impasse;
    impasse.type = TType::Impasse;
    TMessage bilan;
    bilan.type = TType::Bilan;
    for (int i = 0; i < NbPiecesParCamp; ++i)
        bilan.bilan[std::size_t(i)] = {PremierBleu + i % NbTypes, {}};
    TMessage erreur;
    erreur.type = TType::Erreur;
    erreur.raison = TRaison::Mensonge;

    QByteArray flot;
    const std::vector<TMessage> tous = {bonjour, coup,   revelation, impasse,
                                        bilan,   erreur, engagements};
    for (const TMessage& m : tous) flot += Ecrit(m);
    // Whole, then one byte at a time: the same messages.
    for (bool octetParOctet : {false, true}) {
        TLecteur l;
        std::vector<TMessage> lus;
        if (octetParOctet) {
            for (char c : flot)
                for (const TMessage& m : l.Ajoute(QByteArrayView(&c, 1))) lus.push_back(m);
        } else {
            lus = l.Ajoute(flot);
        }
        ASSERT_EQ(lus.size(), tous.size());
        EXPECT_EQ(l.Faute(), TRaison::Aucune);
        EXPECT_EQ(l.EnAttente(), 0);
        for (std::size_t i = 0; i < tous.size(); ++i) EXPECT_EQ(Ecrit(lus[i]), Ecrit(tous[i])) << i;
    }
    EXPECT_EQ(Messages(Coup(Coup_(1, 2, 3, 4)))[0].coup, Coup_(1, 2, 3, 4));
}

TEST(Protocole, LeLecteurRefuseCeQuiNeSeLitPasEtSArreteLa) {
    auto trame = [](QByteArray corps) {
        const auto n = std::uint32_t(corps.size());
        QByteArray t;
        for (int i = 0; i < 4; ++i) t.append(char((n >> (8 * i)) & 0xFF));
        return t + corps;
    };
    QByteArray autreVersion = Bonjour(CouleurRouge, {}, Version + 1);
    QByteArray revelationLac = Revelation({42, Lac, {}});
    QByteArray flot;
    for (int i = 0; i < 1000; ++i) flot += Impasse();
    const struct {
        const char* nom;
        QByteArray octets;
        TRaison raison;
    } cas[] = {
        {"longueur nulle", QByteArray(4, 0), TRaison::Format},
        {"longueur énorme", QByteArray::fromHex("ffffff7f03"), TRaison::Format},
        {"juste au-dessus de la limite", trame(QByteArray(TailleMax + 1, 3)), TRaison::Format},
        {"texte quelconque", "GET / HTTP/1.1\r\n\r\n", TRaison::Format},
        {"sorte inconnue", trame(QByteArray(1, char(42))), TRaison::Format},
        {"coup coupé", trame(QByteArray::fromHex("030102")), TRaison::Format},
        {"coup hors du plateau", trame(QByteArray::fromHex("030a000000")), TRaison::Format},
        {"bonjour sans signature",
         trame(QByteArray::fromHex("01414243440100"
                                   "01")),
         TRaison::Format},
        {"bonjour d'une couleur inconnue",
         trame(QByteArray("\x01KTRV\x02\x00\x03", 8) + QByteArray(TailleAleat, 0)),
         TRaison::Format},
        {"bonjour trop court", trame(QByteArray("\x01KTRV\x02\x00\x02", 8)), TRaison::Format},
        {"autre version", autreVersion, TRaison::AutreVersion},
        {"première version, plus courte", trame(QByteArray("\x01KTRV\x01\x00\x02", 8)),
         TRaison::AutreVersion},
        {"révélation d'un lac", revelationLac, TRaison::Format},
        {"impasse trop longue", trame(QByteArray::fromHex("0500")), TRaison::Format},
        {"déluge", flot, TRaison::Flot},
    };
    for (const auto& c : cas) {
        TLecteur l;
        EXPECT_TRUE(l.Ajoute(c.octets).empty()) << c.nom;
        EXPECT_EQ(l.Faute(), c.raison) << c.nom;
        // Nothing more is read after a fault.
        EXPECT_TRUE(l.Ajoute(Impasse()).empty()) << c.nom;
        EXPECT_FALSE(Texte(c.raison).isEmpty());
    }
    // A message cut in the middle waits for the rest.
    TLecteur l;
    const QByteArray coup = Coup(Coup_(1, 2, 3, 4));
    EXPECT_TRUE(l.Ajoute(coup.first(6)).empty());
    EXPECT_EQ(l.Faute(), TRaison::Aucune);
    EXPECT_EQ(l.Ajoute(coup.sliced(6)).size(), 1u);
}

// ---------------------------------------------------------------------------------------
// The commitments

TEST(Engagement, UneRevelationNeCorrespondQuASonEngagement) {
    const TPlacement placement = ComposePlacement(CouleurBleue, 7);
    const TSecrets secrets = TireSecrets(placement);
    const TEngagements engagements = Engage(CouleurBleue, secrets);
    EXPECT_EQ(PlacementDe(secrets), placement);
    // Salts drawn anew each time: the same set-up gives other commitments.
    EXPECT_NE(Engage(CouleurBleue, TireSecrets(placement)), engagements);
    std::set<TEmpreinte> differentes(engagements.begin(), engagements.end());
    EXPECT_EQ(differentes.size(), engagements.size());
    for (int i = 0; i < NbPiecesParCamp; ++i) {
        const TSecret& s = secrets[std::size_t(i)];
        const int cellule = CelluleDepart(CouleurBleue, i);
        EXPECT_EQ(IndiceDepart(CouleurBleue, cellule), i);
        EXPECT_TRUE(Verifie(engagements, CouleurBleue, {cellule, s.code, s.sel}));
        const int autreCode = s.code == DrapeauBleu ? Bombe + DecalageBleu : DrapeauBleu;
        EXPECT_FALSE(Verifie(engagements, CouleurBleue, {cellule, autreCode, s.sel}));
        TSel autreSel = s.sel;
        autreSel[5] ^= 1;
        EXPECT_FALSE(Verifie(engagements, CouleurBleue, {cellule, s.code, autreSel}));
        const int voisine = CelluleDepart(CouleurBleue, (i + 1) % NbPiecesParCamp);
        EXPECT_FALSE(Verifie(engagements, CouleurBleue, {voisine, s.code, s.sel}));
        // Another colour's cell or code never matches.
        EXPECT_FALSE(Verifie(engagements, CouleurRouge, {cellule, s.code, s.sel}));
    }
    EXPECT_EQ(IndiceDepart(CouleurBleue, Grille::Index(0, 4)), -1);
    EXPECT_EQ(IndiceDepart(CouleurRouge, Grille::Index(9, 9)), 39);
}

// ---------------------------------------------------------------------------------------
// The referee of one side: the other side's pieces as hidden faces

TEST(ArbitreCache, UnePieceCacheeJoueCommeUnEclaireurEtSonCombatAttendSonRang) {
    TPosition p = TPosition::Nouvelle();
    p.FixeCase(0, 9, Sergent);
    p.FixeCase(9, 9, DrapeauRouge);
    p.FixeCase(0, 0, FaceBleue);
    p.FixeCase(5, 0, FaceBleue);
    p.FixeCase(5, 1, FaceBleue);
    p.Joueur = JoueurBleu;
    TArbitre a(p);
    // Blue's pieces are hidden: whether it can move is blue's to say, not a blockage.
    EXPECT_EQ(a.Fin(), TFinPartie::EnCours);
    const struct {
        TCoup coup;
        int verification;
    } cas[] = {
        {Coup_(0, 0, 0, 1), Verif::Permis},   // one cell
        {Coup_(0, 0, 0, 8), Verif::Permis},   // as a scout would
        {Coup_(0, 0, 1, 1), Verif::UnSens},   // diagonal
        {Coup_(5, 0, 5, 3), Verif::Saut},     // through a piece
        {Coup_(5, 1, 0, 1), Verif::Permis},   // along the row
        {Coup_(0, 9, 0, 8), Verif::HorsTour}, // red's piece
        {Coup_(0, 0, 0, 9), Verif::Permis},   // an attack
    };
    for (const auto& c : cas) EXPECT_EQ(a.Verifie(CouleurBleue, c.coup), c.verification);
    const TArbitre avant = a;
    // The fight waits for the attacker's rank: nothing changes until it is shown.
    EXPECT_EQ(a.Joue(CouleurBleue, Coup_(0, 0, 0, 9)).verification, Verif::RangCache);
    EXPECT_EQ(a.Position(), avant.Position());
    EXPECT_TRUE(a.Coups().empty());
    EXPECT_FALSE(a.Revele(0, 0, Sergent));                // a red code for a blue piece
    EXPECT_FALSE(a.Revele(0, 5, Sergent + DecalageBleu)); // an empty cell
    EXPECT_FALSE(a.Revele(0, 9, Marechal));               // red's sergeant is known
    EXPECT_TRUE(a.Revele(0, 9, Sergent));
    // A piece shown far from its start could not have come there: a bomb, for instance.
    TArbitre bombe = a;
    ASSERT_TRUE(bombe.Revele(0, 0, Bombe + DecalageBleu));
    EXPECT_EQ(bombe.Joue(CouleurBleue, Coup_(0, 0, 0, 9)).verification, Verif::Immobile);
    ASSERT_TRUE(a.Revele(0, 0, Eclaireur + DecalageBleu));
    EXPECT_FALSE(a.Revele(0, 0, Marechal + DecalageBleu)); // shown once, for good
    const TReponseArbitre r = a.Joue(CouleurBleue, Coup_(0, 0, 0, 9));
    ASSERT_EQ(r.verification, Verif::Permis);
    EXPECT_EQ(r.enregistrement.resultat, -Sergent); // the sergeant takes the scout
    EXPECT_EQ(a.Position().Case(0, 9), Sergent);
    // Red knows its own pieces: it is not asked. Blue says it cannot move.
    EXPECT_FALSE(a.Impasse(CouleurRouge));
    ASSERT_EQ(a.Joue(CouleurRouge, Coup_(0, 9, 0, 8)).verification, Verif::Permis);
    EXPECT_FALSE(a.Impasse(CouleurRouge));
    EXPECT_TRUE(a.Impasse(CouleurBleue));
    EXPECT_EQ(a.Fin(), TFinPartie::Blocage);
    EXPECT_EQ(a.Vainqueur(), CouleurRouge);
    EXPECT_FALSE(a.Impasse(CouleurBleue));
}

// ---------------------------------------------------------------------------------------
// One side facing another, in memory: each side's bytes are queued for the other and
// delivered one message at a time; every byte is kept, per direction.

struct TPaire {
    std::unique_ptr<TPartieReseau> cotes[3];
    std::deque<QByteArray> files[3]; // bytes waiting for side i
    QByteArray envoyes[3];           // every byte side i sent
    QString erreurs[3];

    TPaire() {
        for (int c : {CouleurRouge, CouleurBleue}) {
            const int autre = c == CouleurRouge ? CouleurBleue : CouleurRouge;
            cotes[c] = std::make_unique<TPartieReseau>(c, [this, c, autre](const QByteArray& o) {
                files[autre].push_back(o);
                envoyes[c] += o;
            });
            cotes[c]->quandErreur = [this, c](const QString& e) { erreurs[c] = e; };
        }
    }
    TPartieReseau& operator[](int c) { return *cotes[c]; }
    // Delivers until nothing waits. With `coupure`, the connection is lost after that many
    // messages delivered, again and again: what was on its way is lost, both sides see the
    // loss, and both come back on a new connection.
    int coupure = 0;
    int livres = 0;
    int reprises = 0;
    void Achemine() {
        for (bool encore = true; encore;) {
            encore = false;
            for (int c : {CouleurRouge, CouleurBleue})
                if (!files[c].empty()) {
                    if (coupure > 0 && ++livres % coupure == 0) {
                        Coupe();
                        encore = true;
                        break;
                    }
                    const QByteArray o = files[c].front();
                    files[c].pop_front();
                    cotes[c]->Recoit(o);
                    encore = true;
                }
        }
    }
    void Coupe() {
        for (int c : {CouleurRouge, CouleurBleue}) {
            files[c].clear();
            cotes[c]->Perdue();
        }
        ++reprises;
        for (int c : {CouleurRouge, CouleurBleue}) {
            const int autre = c == CouleurRouge ? CouleurBleue : CouleurRouge;
            EXPECT_TRUE(cotes[c]->Reprend([this, c, autre](const QByteArray& o) {
                files[autre].push_back(o);
                envoyes[c] += o;
            }));
        }
    }
};

// The start position with both set-ups, red to move.
TPosition Depart(const TPlacement& rouge, const TPlacement& bleu) {
    TPosition p = TPosition::Nouvelle();
    PosePlacement(p, CouleurRouge, rouge);
    PosePlacement(p, CouleurBleue, bleu);
    p.Joueur = JoueurRouge;
    return p;
}

// What a side holds of the other side's ranks: a real code only where a fight showed it.
void AucunRangCache(const TPartieReseau& cote, const TVue& reference) {
    const TPosition& p = cote.Arbitre()->Position();
    const int adverse = cote.CouleurAdverse();
    for (int c = 0; c < 10; ++c)
        for (int l = 0; l < 10; ++l) {
            const int code = p.Case(c, l);
            if (EstPiece(code) && Couleur(code) == adverse) {
                EXPECT_TRUE(reference.Connu(c, l).revele) << c << "," << l;
                EXPECT_EQ(reference.Case(c, l), code);
            }
        }
}

// For each fight of a game, in order, the start cell of each side's piece in it.
std::vector<std::array<int, 3>> OriginesDesCombats(const TArbitre& partie) {
    std::vector<std::array<int, 3>> combats;
    int origine[10][10];
    for (int c = 0; c < 10; ++c)
        for (int l = 0; l < 10; ++l) origine[c][l] = Grille::Index(c, l);
    TPosition p = partie.Depart();
    for (const TCoupJoue& j : partie.Coups()) {
        const TCoup& m = j.coup;
        int& depart = origine[m.colonneDepart][m.ligneDepart];
        int& arrivee = origine[m.colonneArrivee][m.ligneArrivee];
        const int attaquant = p.Case(m.colonneDepart, m.ligneDepart);
        if (j.resultat != Issue::Deplacement) {
            std::array<int, 3> o{};
            o[std::size_t(Couleur(attaquant))] = depart;
            o[std::size_t(Couleur(p.Case(m.colonneArrivee, m.ligneArrivee)))] = arrivee;
            combats.push_back(o);
        }
        if (j.resultat == Issue::Deplacement || j.resultat > 0) arrivee = depart;
        Regles::AppliqueResultat(p, m.colonneDepart, m.ligneDepart, m.colonneArrivee,
                                 m.ligneArrivee, j.resultat);
    }
    return combats;
}

// The recorder's check of what one side sent: a rank only for its piece in each fight, in
// order, and every rank at once only after the game was over; nothing after that.
void SeulsLesCombatsMontrent(const QByteArray& octets, int emetteur, const TArbitre& partie) {
    const auto combats = OriginesDesCombats(partie);
    std::size_t revelations = 0;
    int coups = 0;
    bool bilan = false;
    for (const TMessage& m : Messages(octets)) {
        EXPECT_FALSE(bilan) << "un message après le bilan";
        if (m.type == TType::Coup) ++coups;
        if (m.type == TType::Bilan) bilan = true;
        if (m.type != TType::Revelation) continue;
        ASSERT_LT(revelations, combats.size());
        EXPECT_EQ(m.revelation.cellule, combats[revelations][std::size_t(emetteur)]);
        EXPECT_EQ(m.revelation.code,
                  partie.Depart().Case(m.revelation.cellule / 10, m.revelation.cellule % 10));
        ++revelations;
    }
    EXPECT_TRUE(bilan);
    EXPECT_EQ(revelations, combats.size());
    const int n = int(partie.Coups().size());
    EXPECT_EQ(coups, emetteur == CouleurRouge ? (n + 1) / 2 : n / 2);
}

// Plays a whole game between two honest sides from a seed, the glouton against the
// uniform player, checking each side's view against the one public events build.
// The same with the connection lost every few messages (in placement, in play, in the
// middle of a fight, at the end): the game goes on where it was each time.
TEST(PartieReseau, PartieEntiereEntreDeuxCampsHonnetes) {
    const struct {
        std::uint64_t graine;
        int coupure;
    } cas[] = {{3, 0}, {11, 0}, {2024, 0}, {3, 7}, {11, 6}, {2024, 9}};
    for (const auto [graine, coupure] : cas) {
        SCOPED_TRACE(graine);
        SCOPED_TRACE(coupure);
        TAlea alea(graine);
        const TPlacement placements[3] = {{},
                                          ComposePlacement(CouleurRouge, alea.Suivant()),
                                          PlacementSimple(CouleurBleue, alea.Suivant())};
        TArbitre reference(Depart(placements[1], placements[2]));
        TVue vues[3] = {TVue(CouleurRouge), reference.VueDepart(CouleurRouge),
                        reference.VueDepart(CouleurBleue)};
        TPaire paire;
        paire.coupure = coupure;
        TJoueurGlouton glouton;
        int coupsVus[3] = {0, 0, 0};
        int finies = 0;
        for (int c : {CouleurRouge, CouleurBleue}) {
            paire[c].quandCoup = [&, c](const TReponseArbitre& r) {
                // The reference plays each move when the first side hears of it.
                const std::size_t k = std::size_t(coupsVus[c]++);
                if (k == reference.Coups().size()) {
                    const TReponseArbitre attendu =
                        reference.Joue(reference.Trait(), r.enregistrement.coup);
                    ASSERT_EQ(attendu.verification, Verif::Permis);
                    for (int v : {CouleurRouge, CouleurBleue})
                        ASSERT_TRUE(vues[v].Applique(attendu.evenement));
                }
                ASSERT_LT(k, reference.Coups().size());
                EXPECT_EQ(r.enregistrement.coup, reference.Coups()[k].coup);
                EXPECT_EQ(r.enregistrement.resultat, reference.Coups()[k].resultat);
                EXPECT_EQ(r.evenement, EvenementPublic(r.enregistrement.coup, r.issue));
            };
            paire[c].quandFin = [&] { ++finies; };
            paire[c].FixeLimite(600);
            paire[c].Commence();
        }
        paire[CouleurRouge].Valide(placements[1]);
        paire.Achemine();
        // Blue validates later: red waits.
        EXPECT_EQ(paire[CouleurRouge].Etat(), TEtat::Attente);
        paire[CouleurBleue].Valide(placements[2]);
        int n = 0;
        for (;;) {
            paire.Achemine();
            for (int c : {CouleurRouge, CouleurBleue})
                if (paire[c].Arbitre() && coupsVus[c] == int(reference.Coups().size())) {
                    EXPECT_EQ(paire[c].Vue(), vues[c]) << "coup " << coupsVus[c];
                    AucunRangCache(paire[c], vues[c]);
                }
            const int trait = paire[CouleurRouge].AuTrait()   ? CouleurRouge
                              : paire[CouleurBleue].AuTrait() ? CouleurBleue
                                                              : CouleurAucune;
            if (trait == CouleurAucune) break;
            TPartieReseau& cote = paire[trait];
            TCoup m{};
            ASSERT_TRUE(CoupGlouton(glouton, cote, ++n, m));
            // The other side may not move now.
            const int autre = trait == CouleurRouge ? CouleurBleue : CouleurRouge;
            EXPECT_EQ(paire[autre].Joue(m), Verif::HorsTour);
            ASSERT_EQ(cote.Joue(m), Verif::Permis);
        }
        ASSERT_EQ(finies, 2) << paire.erreurs[1].toStdString() << paire.erreurs[2].toStdString();
        for (int c : {CouleurRouge, CouleurBleue}) {
            EXPECT_EQ(paire[c].Etat(), TEtat::Finie);
            EXPECT_EQ(paire[c].Controle().defaut, TDefaut::Aucun);
            EXPECT_EQ(paire[c].Arbitre()->Coups().size(), reference.Coups().size());
            EXPECT_EQ(paire[c].Arbitre()->Vainqueur(), reference.Vainqueur());
        }

        if (coupure > 0) {
            EXPECT_GT(paire.reprises, 10);
            continue; // what crossed twice is checked without losses
        }
        // What crossed, each way.
        for (int c : {CouleurRouge, CouleurBleue})
            SeulsLesCombatsMontrent(paire.envoyes[c], c, reference);
    }
}

// ---------------------------------------------------------------------------------------
// A side that lies or attacks. Red is honest; blue is played by the test, message by
// message, from its own set-up and salts.

struct TFaux {
    TPlacement placement;
    TSecrets secrets;
    QByteArray recu; // every byte red sent
    std::unique_ptr<TPartieReseau> rouge;
    QString erreur;

    explicit TFaux(const TPlacement& p) : placement(p), secrets(TireSecrets(p)) {
        rouge = std::make_unique<TPartieReseau>(CouleurRouge,
                                                [this](const QByteArray& o) { recu += o; });
        rouge->quandErreur = [this](const QString& e) { erreur = e; };
    }
    void Envoie(const QByteArray& o) { rouge->Recoit(o); }
    TRevelation Montre(int cellule) const {
        const TSecret& s = secrets[std::size_t(IndiceDepart(CouleurBleue, cellule))];
        return {cellule, s.code, s.sel};
    }
    // Greetings and set-ups on both sides: red to move.
    void EnJeu(const TPlacement& rougePlacement) {
        rouge->Commence();
        ASSERT_TRUE(rouge->Valide(rougePlacement));
        Envoie(Bonjour(CouleurBleue, {}));
        Envoie(Engagements(Engage(CouleurBleue, secrets)));
        ASSERT_EQ(rouge->Etat(), TEtat::Jeu);
    }
    std::vector<TMessage> Recus() const { return Messages(recu); }
};

// Red's set-up: a sergeant in front at column 0, the flag behind it; blue's the same at
// column 0 of its rows, a bomb at column 1 and a scout at column 9 of its front row.
TPlacement PlacementTest(int couleur) {
    TPlacement p = ComposePlacement(couleur, 5);
    auto place = [&](int colonne, int ligneDepuisAvant, int type) {
        const int i = couleur == CouleurRouge ? ligneDepuisAvant * 10 + colonne
                                              : (3 - ligneDepuisAvant) * 10 + colonne;
        const int code = couleur == CouleurRouge ? type : type + DecalageBleu;
        for (std::size_t j = 0; j < p.size(); ++j)
            if (p[j] == code && int(j) != i) {
                std::swap(p[j], p[std::size_t(i)]);
                return;
            }
    };
    place(0, 0, Sergent);
    place(1, 0, Bombe);
    place(9, 0, Eclaireur);
    return p;
}

struct TEtatRouge {
    TPosition position;
    std::vector<TCoupJoue> coups;
    TVue vue{CouleurRouge};
};
TEtatRouge Etat(const TPartieReseau& rouge) {
    return {rouge.Arbitre()->Position(), rouge.Arbitre()->Coups(), rouge.Vue()};
}
void Inchange(const TEtatRouge& avant, const TPartieReseau& rouge) {
    EXPECT_EQ(rouge.Arbitre()->Position(), avant.position);
    EXPECT_EQ(rouge.Arbitre()->Coups(), avant.coups);
    EXPECT_EQ(rouge.Vue(), avant.vue);
}

// The last message red sent is its refusal, for `raison`.
void RefusEnvoye(const TFaux& f, TRaison raison) {
    const std::vector<TMessage> recus = f.Recus();
    ASSERT_FALSE(recus.empty());
    EXPECT_EQ(recus.back().type, TType::Erreur);
    EXPECT_EQ(recus.back().raison, raison);
    EXPECT_EQ(f.rouge->Etat(), TEtat::Rompue);
    EXPECT_TRUE(f.erreur.startsWith(Texte(raison))) << f.erreur.toStdString();
    // Once play has begun, the side at fault loses.
    EXPECT_EQ(f.rouge->Gagnant(), f.rouge->Arbitre() ? CouleurRouge : CouleurAucune);
}

TEST(PartieReseau, UnMensongeEstDecouvertAuCombatOuALaFin) {
    const TPlacement rouge = PlacementTest(CouleurRouge);
    TPlacement deuxDrapeaux = PlacementTest(CouleurBleue);
    for (int& code : deuxDrapeaux)
        if (code == Bombe + DecalageBleu) {
            code = DrapeauBleu;
            break;
        }
    const int avantBleu = Grille::Index(0, 3), bombeBleue = Grille::Index(1, 3);
    const struct {
        const char* nom;
        TPlacement bleu;
        std::function<void(TFaux&)> joue;
        TDefaut defaut; // at the end, or Aucun for a lie caught at once
    } cas[] = {
        {"un autre rang montré au combat", PlacementTest(CouleurBleue),
         [&](TFaux& f) {
             // Red's sergeant goes forward, blue's comes, red attacks it.
             ASSERT_EQ(f.rouge->Joue(Coup_(0, 6, 0, 5)), Verif::Permis);
             f.Envoie(Coup(Coup_(0, 3, 0, 4)));
             ASSERT_EQ(f.rouge->Joue(Coup_(0, 5, 0, 4)), Verif::Permis);
             TRevelation r = f.Montre(avantBleu);
             r.code = Marechal + DecalageBleu;
             f.Envoie(Revelation(r));
         },
         TDefaut::Aucun},
        {"le sel d'une autre pièce", PlacementTest(CouleurBleue),
         [&](TFaux& f) {
             ASSERT_EQ(f.rouge->Joue(Coup_(0, 6, 0, 5)), Verif::Permis);
             f.Envoie(Coup(Coup_(0, 3, 0, 4)));
             ASSERT_EQ(f.rouge->Joue(Coup_(0, 5, 0, 4)), Verif::Permis);
             TRevelation r = f.Montre(bombeBleue);
             r.cellule = avantBleu;
             f.Envoie(Revelation(r));
         },
         TDefaut::Aucun},
        {"une bombe qui attaque", PlacementTest(CouleurBleue),
         [&](TFaux& f) {
             ASSERT_EQ(f.rouge->Joue(Coup_(5, 6, 5, 5)), Verif::Permis);
             f.Envoie(Coup(Coup_(1, 3, 1, 4))); // the bomb moves...
             ASSERT_EQ(f.rouge->Joue(Coup_(5, 5, 5, 6)), Verif::Permis);
             f.Envoie(Coup(Coup_(1, 4, 1, 5)));
             ASSERT_EQ(f.rouge->Joue(Coup_(0, 6, 0, 5)), Verif::Permis);
             f.Envoie(Coup(Coup_(1, 5, 1, 6)));          // ...and attacks red's bomb
             f.Envoie(Revelation(f.Montre(bombeBleue))); // shown truly: a bomb
         },
         TDefaut::Aucun},
        {"une fausse impasse", PlacementTest(CouleurBleue),
         [&](TFaux& f) {
             ASSERT_EQ(f.rouge->Joue(Coup_(0, 6, 0, 5)), Verif::Permis);
             f.Envoie(Impasse());
             ASSERT_EQ(f.rouge->Etat(), TEtat::Bilan);
             EXPECT_EQ(f.rouge->Arbitre()->Vainqueur(), CouleurRouge);
             // The claim is proved first: red shows nothing before blue's pieces.
             EXPECT_TRUE(f.rouge->AttendReponse());
             for (const TMessage& m : f.Recus()) EXPECT_NE(m.type, TType::Bilan);
             f.Envoie(Bilan(f.secrets));
         },
         TDefaut::ImpasseFausse},
        {"une bombe qui a bougé, vue à la fin", PlacementTest(CouleurBleue),
         [&](TFaux& f) {
             ASSERT_EQ(f.rouge->Joue(Coup_(0, 6, 0, 5)), Verif::Permis);
             f.Envoie(Coup(Coup_(1, 3, 1, 4)));
             ASSERT_EQ(f.rouge->Joue(Coup_(0, 5, 0, 6)), Verif::Permis);
             f.Envoie(Impasse());
             f.Envoie(Bilan(f.secrets));
         },
         TDefaut::CoupIllegal},
        {"un placement illégal montré à la fin", deuxDrapeaux,
         [&](TFaux& f) {
             ASSERT_EQ(f.rouge->Joue(Coup_(0, 6, 0, 5)), Verif::Permis);
             f.Envoie(Impasse());
             f.Envoie(Bilan(f.secrets));
         },
         TDefaut::PlacementIllegal},
        {"un bilan qui ne correspond pas", PlacementTest(CouleurBleue),
         [&](TFaux& f) {
             ASSERT_EQ(f.rouge->Joue(Coup_(0, 6, 0, 5)), Verif::Permis);
             f.Envoie(Impasse());
             TSecrets faux = f.secrets;
             std::swap(faux[0], faux[1]);
             f.Envoie(Bilan(faux));
         },
         TDefaut::Aucun},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        TFaux f(c.bleu);
        f.EnJeu(rouge);
        c.joue(f);
        RefusEnvoye(f, TRaison::Mensonge);
        // Nothing of red's hidden ranks goes after a lie: red never shows all its pieces.
        for (const TMessage& m : f.Recus()) EXPECT_NE(m.type, TType::Bilan);
        EXPECT_EQ(f.rouge->Controle().defaut, c.defaut);
        if (c.defaut != TDefaut::Aucun) {
            EXPECT_EQ(f.rouge->Controle().couleur, CouleurBleue);
        }
    }
}

TEST(PartieReseau, UnMessageHostileEstRefuseSansRienChanger) {
    QByteArray deluge;
    for (int i = 0; i < 5000; ++i) deluge += Coup(Coup_(0, 3, 0, 4));
    const struct {
        const char* nom;
        bool rougeAJoue; // red has moved: blue is in turn
        QByteArray octets;
        TRaison raison;
    } cas[] = {
        {"octets quelconques", false, QByteArray::fromHex("deadbeef00112233445566778899"),
         TRaison::Format},
        {"message coupé", true,
         QByteArray::fromHex("0300000003"
                             "00"),
         TRaison::Aucune},
        {"longueur énorme", false, QByteArray::fromHex("00000010"), TRaison::Format},
        {"sorte inconnue", false, QByteArray::fromHex("0100000063"), TRaison::Format},
        {"coup hors de son tour", false, Coup(Coup_(0, 3, 0, 4)), TRaison::CoupIllegal},
        {"coup en diagonale", true, Coup(Coup_(0, 3, 1, 4)), TRaison::CoupIllegal},
        {"coup dans un lac", true, Coup(Coup_(2, 3, 2, 4)), TRaison::CoupIllegal},
        {"coup d'une pièce rouge", true, Coup(Coup_(4, 6, 4, 5)), TRaison::CoupIllegal},
        {"révélation sans combat", true, Revelation({3, Sergent + DecalageBleu, {}}),
         TRaison::Inattendu},
        {"second bonjour", true, Bonjour(CouleurBleue, {}), TRaison::Inattendu},
        {"bilan en cours de jeu", true, Bilan({}), TRaison::Format},
        {"déluge", true, deluge, TRaison::Flot},
    };
    const TPlacement rouge = PlacementTest(CouleurRouge);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        TFaux f(PlacementTest(CouleurBleue));
        f.EnJeu(rouge);
        if (c.rougeAJoue) {
            ASSERT_EQ(f.rouge->Joue(Coup_(5, 6, 5, 5)), Verif::Permis);
        }
        const TEtatRouge avant = Etat(*f.rouge);
        f.Envoie(c.octets);
        if (c.raison == TRaison::Aucune) {
            // A message cut in the middle waits; then the connection is lost: the game
            // stays as it was, and says so.
            EXPECT_EQ(f.rouge->Etat(), TEtat::Jeu);
            f.rouge->Perdue();
            EXPECT_TRUE(f.rouge->ConnexionPerdue());
            EXPECT_EQ(f.erreur, QStringLiteral("La connexion avec l'autre ordinateur est perdue."));
            EXPECT_EQ(f.rouge->Etat(), TEtat::Jeu);
        } else {
            RefusEnvoye(f, c.raison);
            // Nothing more is heard.
            f.Envoie(Coup(Coup_(0, 3, 0, 4)));
        }
        Inchange(avant, *f.rouge);
    }
}

TEST(PartieReseau, AutreVersionOuCouleurRefuseesDesLeBonjour) {
    const struct {
        const char* nom;
        QByteArray octets;
        TRaison raison;
    } cas[] = {
        {"autre version", Bonjour(CouleurBleue, {}, Version + 1), TRaison::AutreVersion},
        {"même couleur", Bonjour(CouleurRouge, {}), TRaison::Inattendu},
        {"un coup avant le bonjour", Coup(Coup_(0, 3, 0, 4)), TRaison::Inattendu},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        TFaux f(PlacementTest(CouleurBleue));
        f.rouge->Commence();
        f.Envoie(c.octets);
        RefusEnvoye(f, c.raison);
        EXPECT_EQ(f.rouge->Arbitre(), nullptr);
    }
    // The side that receives the refusal of its version says so too.
    TPartieReseau bleu(CouleurBleue, {});
    QString message;
    bleu.quandErreur = [&](const QString& e) { message = e; };
    bleu.Commence();
    bleu.Recoit(Erreur(TRaison::AutreVersion));
    EXPECT_EQ(bleu.Etat(), TEtat::Rompue);
    EXPECT_EQ(message, TexteRecu(TRaison::AutreVersion));
    EXPECT_TRUE(message.contains(QStringLiteral("version")));
}

TEST(PartieReseau, ConnexionPerdueEnPlacementEtEnJeuGardeLaPartie) {
    TPaire paire;
    for (int c : {CouleurRouge, CouleurBleue}) paire[c].Commence();
    paire[CouleurRouge].Valide(PlacementTest(CouleurRouge));
    paire.Achemine();
    paire[CouleurBleue].Perdue();
    EXPECT_EQ(paire[CouleurBleue].Etat(), TEtat::Attente);
    EXPECT_FALSE(paire.erreurs[CouleurBleue].isEmpty());

    TPaire jeu;
    for (int c : {CouleurRouge, CouleurBleue}) jeu[c].Commence();
    jeu[CouleurRouge].Valide(PlacementTest(CouleurRouge));
    jeu[CouleurBleue].Valide(PlacementTest(CouleurBleue));
    jeu.Achemine();
    ASSERT_EQ(jeu[CouleurRouge].Joue(Coup_(0, 6, 0, 5)), Verif::Permis);
    jeu.Achemine();
    const TEtatRouge avant = Etat(jeu[CouleurRouge]);
    jeu[CouleurRouge].Perdue();
    EXPECT_EQ(jeu[CouleurRouge].Etat(), TEtat::Jeu);
    Inchange(avant, jeu[CouleurRouge]);
    EXPECT_EQ(jeu[CouleurBleue].Arbitre()->Coups().size(), 1u);
}

// ---------------------------------------------------------------------------------------
// Over a real connection

TEST(PartieReseauTcp, UnePartieEntiereSurLaBoucleLocaleEnIPv4EtIPv6) {
    for (const QHostAddress& adresse :
         {QHostAddress(QHostAddress::LocalHost), QHostAddress(QHostAddress::LocalHostIPv6)}) {
        SCOPED_TRACE(adresse.toString().toStdString());
        QTcpServer serveur;
        if (!serveur.listen(adresse, 0)) {
            ASSERT_EQ(adresse, QHostAddress(QHostAddress::LocalHostIPv6)) << "IPv4 manque";
            GTEST_SKIP() << "pas d'IPv6 sur cette machine";
        }
        const TPlacement placements[3] = {
            {}, ComposePlacement(CouleurRouge, 1), ComposePlacement(CouleurBleue, 2)};
        std::unique_ptr<TPartieReseau> cotes[3];
        std::unique_ptr<TLiaison> liaisons[3];
        QByteArray passe[3]; // every byte received, by receiver
        TJoueurUniforme uniforme;
        int n = 0;
        auto branche = [&](int c, QTcpSocket* s) {
            cotes[c] = std::make_unique<TPartieReseau>(
                c, [&, c](const QByteArray& o) { liaisons[c]->Envoie(o); });
            liaisons[c] = std::make_unique<TLiaison>(
                s,
                [&, c](QByteArrayView o) {
                    passe[c].append(o.data(), o.size());
                    cotes[c]->Recoit(o);
                },
                [] {});
            cotes[c]->quandTrait = [&, c] {
                TCoup m{};
                const auto choix = uniforme.Choisit(cotes[c]->Vue(), ++n);
                if (!choix || cotes[c]->Arbitre()->Verifie(c, *choix) != Verif::Permis)
                    ASSERT_TRUE(CoupDeSecours(*cotes[c]->Arbitre(), m));
                else
                    m = *choix;
                cotes[c]->Joue(m);
            };
            cotes[c]->FixeLimite(300);
            cotes[c]->Commence();
            cotes[c]->Valide(placements[c]);
        };
        QObject::connect(&serveur, &QTcpServer::newConnection,
                         [&] { branche(CouleurRouge, serveur.nextPendingConnection()); });
        auto* invite = new QTcpSocket;
        QObject::connect(invite, &QTcpSocket::connected, [&] { branche(CouleurBleue, invite); });
        invite->connectToHost(adresse, serveur.serverPort());
        auto fini = [&] {
            for (int c : {CouleurRouge, CouleurBleue})
                if (!cotes[c] ||
                    (cotes[c]->Etat() != TEtat::Finie && cotes[c]->Etat() != TEtat::Rompue))
                    return false;
            return true;
        };
        ASSERT_TRUE(Attend(fini));
        for (int c : {CouleurRouge, CouleurBleue}) {
            EXPECT_EQ(cotes[c]->Etat(), TEtat::Finie) << cotes[c]->Erreur().toStdString();
        }
        // The recorder: no code of a piece that no fight showed crossed either way.
        TArbitre reference(Depart(placements[1], placements[2]));
        for (const TCoupJoue& j : cotes[CouleurRouge]->Arbitre()->Coups())
            ASSERT_EQ(reference.Joue(reference.Trait(), j.coup).enregistrement.resultat,
                      j.resultat);
        for (int recepteur : {CouleurRouge, CouleurBleue}) {
            const int emetteur = recepteur == CouleurRouge ? CouleurBleue : CouleurRouge;
            SeulsLesCombatsMontrent(passe[recepteur], emetteur, reference);
        }
    }
}

// The host: one guest at a time, accepted or refused by the player; the others are told
// the host is taken. A refused or turned-away guest's side says why.
TEST(PartieReseauTcp, LHoteAccepteOuRejetteUnInviteALaFois) {
    THote hote;
    ASSERT_TRUE(hote.Ecoute(0));
    std::vector<QHostAddress> demandes, refus;
    int abandons = 0;
    hote.quandDemande = [&](const QHostAddress& a) { demandes.push_back(a); };
    hote.quandRefuse = [&](const QHostAddress& a) { refus.push_back(a); };
    hote.quandAbandon = [&] { ++abandons; };

    // A guest's side: its socket, and the message its game shows.
    struct TInvite {
        QTcpSocket socket;
        TPartieReseau partie{CouleurBleue, [this](const QByteArray& o) { socket.write(o); }};
        QString message;
        bool deconnecte = false;
    };
    auto invite = [&](const QHostAddress& adresse) {
        auto i = std::make_unique<TInvite>();
        TInvite* p = i.get();
        p->partie.quandErreur = [p](const QString& e) { p->message = e; };
        QObject::connect(&p->socket, &QTcpSocket::readyRead,
                         [p] { p->partie.Recoit(p->socket.readAll()); });
        QObject::connect(&p->socket, &QTcpSocket::disconnected, [p] { p->deconnecte = true; });
        // A guest greets as soon as it is connected: the host shows only a guest that did.
        QObject::connect(&p->socket, &QTcpSocket::connected, [p] { p->partie.Commence(); });
        p->socket.connectToHost(adresse, hote.Port());
        return i;
    };
    auto premier = invite(QHostAddress(QHostAddress::LocalHost));
    ASSERT_TRUE(Attend([&] { return demandes.size() == 1; }));
    EXPECT_EQ(demandes[0], QHostAddress(QHostAddress::LocalHost));
    EXPECT_TRUE(hote.EnAttente());
    // A second guest while the first waits for its answer: turned away.
    auto second = invite(QHostAddress(QHostAddress::LocalHost));
    ASSERT_TRUE(Attend([&] { return second->deconnecte; }));
    EXPECT_EQ(refus.size(), 1u);
    EXPECT_EQ(second->message, Texte(TRaison::Occupe));
    // The player refuses the first.
    hote.Rejette();
    ASSERT_TRUE(Attend([&] { return premier->deconnecte; }));
    EXPECT_EQ(premier->message, Texte(TRaison::Rejete));
    EXPECT_FALSE(hote.EnAttente());
    // A third, over IPv6 when this computer has it, is accepted: the socket is the caller's.
    QHostAddress adresse(QHostAddress::LocalHostIPv6);
    {
        QTcpServer essai;
        if (!essai.listen(adresse, 0)) adresse = QHostAddress(QHostAddress::LocalHost);
    }
    auto troisieme = invite(adresse);
    ASSERT_TRUE(Attend([&] { return demandes.size() == 2; }));
    std::unique_ptr<QTcpSocket> accepte(hote.Accepte());
    ASSERT_TRUE(accepte);
    EXPECT_EQ(accepte->state(), QAbstractSocket::ConnectedState);
    EXPECT_EQ(hote.Accepte(), nullptr);
    // While the accepted guest plays, a fourth is turned away too.
    auto quatrieme = invite(QHostAddress(QHostAddress::LocalHost));
    ASSERT_TRUE(Attend([&] { return quatrieme->deconnecte; }));
    EXPECT_EQ(refus.size(), 2u);
    EXPECT_FALSE(troisieme->deconnecte);
    // Once it has gone, the next one may ask; one that asks and leaves is noticed.
    accepte.reset();
    hote.Libere();
    auto cinquieme = invite(QHostAddress(QHostAddress::LocalHost));
    ASSERT_TRUE(Attend([&] { return demandes.size() == 3; }));
    cinquieme->socket.disconnectFromHost();
    ASSERT_TRUE(Attend([&] { return abandons == 1; }));
    EXPECT_FALSE(hote.EnAttente());
}

// Over a real socket: a guest that floods the connection is refused with its message and
// told why, and a guest that goes away leaves the host's game as it was.
TEST(PartieReseauTcp, UnInviteQuiInondeOuQuiPartSurUneVraieConnexion) {
    for (bool inonde : {true, false}) {
        SCOPED_TRACE(inonde);
        QTcpServer serveur;
        ASSERT_TRUE(serveur.listen(QHostAddress::LocalHost, 0));
        std::unique_ptr<TPartieReseau> rouge;
        std::unique_ptr<TLiaison> liaison;
        QString message;
        bool perdue = false;
        QObject::connect(&serveur, &QTcpServer::newConnection, [&] {
            rouge = std::make_unique<TPartieReseau>(
                CouleurRouge, [&](const QByteArray& o) { liaison->Envoie(o); });
            liaison = std::make_unique<TLiaison>(
                serveur.nextPendingConnection(), [&](QByteArrayView o) { rouge->Recoit(o); },
                [&] {
                    perdue = true;
                    rouge->Perdue();
                });
            rouge->quandErreur = [&](const QString& e) { message = e; };
            rouge->Commence();
            rouge->Valide(PlacementTest(CouleurRouge));
        });
        QTcpSocket bleu;
        QByteArray recu;
        QObject::connect(&bleu, &QTcpSocket::readyRead, [&] { recu += bleu.readAll(); });
        bleu.connectToHost(QHostAddress::LocalHost, serveur.serverPort());
        ASSERT_TRUE(Attend([&] { return bleu.state() == QAbstractSocket::ConnectedState; }));
        const TSecrets secrets = TireSecrets(PlacementTest(CouleurBleue));
        bleu.write(Bonjour(CouleurBleue, {}) + Engagements(Engage(CouleurBleue, secrets)));
        ASSERT_TRUE(Attend([&] { return rouge && rouge->Etat() == TEtat::Jeu; }));
        ASSERT_EQ(rouge->Joue(Coup_(0, 6, 0, 5)), Verif::Permis);
        const TEtatRouge avant = Etat(*rouge);
        if (inonde) {
            // Eight megabytes of blue's moves at once.
            const QByteArray coup = Coup(Coup_(0, 3, 0, 4));
            QByteArray deluge;
            for (int i = 0; i < 8 * 1024 * 1024 / coup.size(); ++i) deluge += coup;
            bleu.write(deluge);
            ASSERT_TRUE(Attend([&] { return rouge->Etat() == TEtat::Rompue; }));
            EXPECT_TRUE(message.startsWith(Texte(TRaison::Flot)));
            ASSERT_TRUE(Attend([&] { return recu.contains(Erreur(TRaison::Flot)); }));
            // The refusal reached blue after everything red had sent.
            EXPECT_TRUE(recu.endsWith(Erreur(TRaison::Flot)));
        } else {
            bleu.disconnectFromHost();
            ASSERT_TRUE(Attend([&] { return perdue; }));
            EXPECT_TRUE(rouge->ConnexionPerdue());
            EXPECT_EQ(rouge->Etat(), TEtat::Jeu);
            EXPECT_EQ(message, QStringLiteral("La connexion avec l'autre ordinateur est perdue."));
        }
        Inchange(avant, *rouge);
    }
}

// The arena's games through the network are its games in one process, move for move.
TEST(PartieReseauTcp, LAreneEnReseauDonneLesMemesParties) {
    TJoueurGlouton glouton;
    TJoueurUniforme uniforme;
    const TJoueurOrdinateur ordinateur;
    const struct {
        const TJoueur& rouge;
        const TJoueur& bleu;
        std::uint64_t graine;
        int coupsMax;
    } cas[] = {{glouton, uniforme, 1, 2000},
               {uniforme, glouton, 2, 2000},
               {glouton, glouton, 3, 2000},
               {uniforme, uniforme, 4, 150},
               {ordinateur, glouton, 5, 60}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.graine);
        std::vector<std::pair<TCoup, int>> local;
        const TResultatPartie attendu =
            JouePartie(c.rouge, c.bleu, c.graine, c.coupsMax,
                       [&](const TPosition&, const TCoup& m, const TIssue& i) {
                           local.push_back({m, i.resultat});
                       });
        const TPartieReseauArene reseau = JouePartieReseau(c.rouge, c.bleu, c.graine, c.coupsMax);
        ASSERT_TRUE(reseau.erreur.isEmpty()) << reseau.erreur.toStdString();
        ASSERT_EQ(reseau.coups.size(), local.size());
        for (std::size_t i = 0; i < local.size(); ++i) {
            ASSERT_EQ(reseau.coups[i].coup, local[i].first) << "coup " << i;
            ASSERT_EQ(reseau.coups[i].resultat, local[i].second) << "coup " << i;
        }
        EXPECT_EQ(reseau.resultat.vainqueur, attendu.vainqueur);
        EXPECT_EQ(reseau.resultat.blocage, attendu.blocage);
        EXPECT_EQ(reseau.resultat.nbCoups, attendu.nbCoups);
        for (int couleur : {CouleurRouge, CouleurBleue})
            EXPECT_EQ(reseau.resultat.coupsRefuses[couleur], attendu.coupsRefuses[couleur]);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
