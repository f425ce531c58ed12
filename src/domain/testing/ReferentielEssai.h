#pragma once
// Test helpers of the reference tables: a connected user whose number the test sets, and the
// persistence that numbers the idents of a table standing alone.

#include "data/xi/PersistanceBidonPourIdentsAuto.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"

namespace orv::test {

// Answers the number and ident the test sets; the rest of the connected user is an anonymous user
// with no rights.
class TUtilisateurConnecteFactice : public TObjetInterfacable, public virtual IGestionUtilisateurConnecte
{
public:
    ORV_INTERFACES(TObjetInterfacable, IGestionUtilisateurConnecte)
    uint32_t GetNumero() override { return Numero; }
    uint8_t GetGenre() override { return 0; }
    TypeLoginCrypte GetLogin() override { return {}; }
    uint32_t GetIdent() override { return Ident; }
    void SetIdentSiNecessaire() override {}
    uint8_t GetGenreConnexion() override { return 0; }
    void SetGenreConnexion(uint8_t) override {}
    void SetLogin(const TypeLoginCrypte&) override {}
    void SetValeurLogin(const QString&) override {}
    void Reset() override {}
    void TestSynchroLoginIdent() override {}
    bool EstSuperUtilisateur() override { return false; }
    bool EstAdministrateurDuProfil(uint32_t) override { return false; }
    bool VerifierUtilisateurPourConnexion(const TypeLoginCrypte&, const TypeMotDePasseCrypte&, uint8_t&,
                                          uint32_t&) override
    {
        return false;
    }

    uint32_t Numero = 0;
    uint32_t Ident = 0;
};

// Gives the table a persistence that numbers its idents (held by the table).
inline void NumeroterIdents(TXiClientServeur_& ATable)
{
    ATable.SetPersistance(CreerPartage<TPersistanceBidonPourIdentsAuto>(&ATable));
}

} // namespace orv::test
