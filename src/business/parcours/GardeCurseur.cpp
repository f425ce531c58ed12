#include "business/parcours/GardeCurseur.h"

#include "data/xi/XiCourant.h"

namespace orv {

TGardeCurseur::TGardeCurseur(std::initializer_list<TGestionCourant_*> ACurseurs)
{
    FCurseurs.reserve(ACurseurs.size());
    for (TGestionCourant_* c : ACurseurs) {
        if (!c)
            continue;
        c->Sauver();
        FCurseurs.push_back({c, false, c->Resultat()});
    }
}

TGardeCurseur::~TGardeCurseur()
{
    // A cursor put back answers the result it had before the guard; one kept where the
    // operation left it answers that operation's result.
    for (auto it = FCurseurs.rbegin(); it != FCurseurs.rend(); ++it) {
        if (it->Conserve) {
            // Dropping a saved position: pop it, and move back to where the cursor stood.
            const uint32_t numero = it->Curseur->Numero();
            const int32_t resultat = it->Curseur->Resultat();
            it->Curseur->Restaurer();
            if (it->Curseur->Numero() != numero)
                it->Curseur->Acceder(numero);
            it->Curseur->DefinirResultat(resultat);
        } else {
            it->Curseur->Restaurer();
            it->Curseur->DefinirResultat(it->Resultat);
        }
    }
}

void TGardeCurseur::Conserver(TGestionCourant_* ACurseur)
{
    for (TypeCurseurGarde& c : FCurseurs)
        if (c.Curseur == ACurseur)
            c.Conserve = true;
}

} // namespace orv
