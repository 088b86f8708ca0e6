// The network reader and one side of a game between two computers on any bytes from the
// other side: whole messages only, each written back the same; the side never crashes,
// and whatever it is sent, it never holds a rank of the other side that no commitment
// backs (no bytes can forge a reveal).
#include "net/PartieReseau.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace Reseau;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const QByteArrayView octets(reinterpret_cast<const char*>(donnees), qsizetype(taille));

    // The reader, the bytes cut in two where the first byte says.
    TLecteur lecteur;
    const qsizetype coupe = taille > 0 ? qsizetype(donnees[0] % (taille + 1)) : 0;
    std::vector<TMessage> messages = lecteur.Ajoute(octets.first(coupe));
    for (const TMessage& m : lecteur.Ajoute(octets.sliced(coupe))) messages.push_back(m);
    if (int(messages.size()) > 2 * MessagesEnAttenteMax) std::abort();
    for (const TMessage& m : messages) {
        const QByteArray trame = Ecrit(m);
        TMessage relu;
        if (!LitCorps(QByteArrayView(trame).sliced(4), relu) || Ecrit(relu) != trame) std::abort();
    }

    // Red in play, blue greeted and committed; then the bytes, as blue's.
    TPartieReseau rouge(Codes::CouleurRouge, {});
    rouge.Commence();
    rouge.Valide(ComposePlacement(Codes::CouleurRouge, 1));
    const TSecrets bleu = TireSecrets(ComposePlacement(Codes::CouleurBleue, 2));
    rouge.Recoit(Bonjour(Codes::CouleurBleue, {}));
    rouge.Recoit(Engagements(Engage(Codes::CouleurBleue, bleu)));
    if (rouge.Etat() != TEtat::Jeu) std::abort();
    // Red moves first when the first byte is odd, so the bytes may answer a move.
    if (taille > 0 && donnees[0] % 2) rouge.Joue({3, 6, 3, 5});
    for (qsizetype i = 0; i < octets.size(); i += 7)
        rouge.Recoit(octets.sliced(i).first(std::min<qsizetype>(7, octets.size() - i)));
    const TArbitre& arbitre = *rouge.Arbitre();
    for (int c = 0; c < 10; ++c)
        for (int l = 0; l < 10; ++l)
            if (Codes::EstBleu(arbitre.Position().Case(c, l))) std::abort();
    if (rouge.Vue().NbCoups() != int(arbitre.Coups().size())) std::abort();
    return 0;
}
