#pragma once
// Test helpers of the reference tables: a connected user whose number the test sets, and the
// persistence that numbers the idents of a table standing alone.

#include "data/xi/PersistanceBidonPourIdentsAuto.h"
#include "domain/referentiel/UtilisateurConnecte.h"

namespace orv::test {

class TUtilisateurConnecteFactice : public TObjetInterfacable, public virtual IGestionUtilisateurConnecte
{
public:
        ORV_INTERFACES(TObjetInterfacable, IGestionUtilisateurConnecte)
    uint32_t GetNumero() override { return Numero; }
    uint32_t Numero = 0;
};

// Gives the table a persistence that numbers its idents (held by the table).
inline void NumeroterIdents(TXiClientServeur_& ATable)
{
    ATable.SetPersistance(CreerPartage<TPersistanceBidonPourIdentsAuto>(&ATable));
}

} // namespace orv::test
