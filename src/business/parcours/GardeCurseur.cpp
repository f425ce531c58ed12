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
        FCurseurs.push_back({c, false});
    }
}

TGardeCurseur::~TGardeCurseur()
{
    // The thread's last-access result is the caller's: a restoration must not change it.
    const int32_t resultat = ResultatDernierAcces();
    for (auto it = FCurseurs.rbegin(); it != FCurseurs.rend(); ++it) {
        if (it->Conserve) {
            // Dropping a saved position: save again from where it stands, then pop both, so
            // that the stack is as it was and the cursor does not move.
            const uint32_t numero = it->Curseur->Numero();
            it->Curseur->Restaurer();
            if (it->Curseur->Numero() != numero)
                it->Curseur->Acceder(numero);
        } else {
            it->Curseur->Restaurer();
        }
    }
    DefinirResultatDernierAcces(resultat);
}

void TGardeCurseur::Conserver(TGestionCourant_* ACurseur)
{
    for (TypeCurseurGarde& c : FCurseurs)
        if (c.Curseur == ACurseur)
            c.Conserve = true;
}

} // namespace orv
