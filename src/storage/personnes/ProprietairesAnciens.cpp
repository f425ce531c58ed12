/*
 * Finds the user copy owning an old article by asking the service registered on the base, and
 * answers 0 when there is nothing to ask.
 */
#include "storage/personnes/ProprietairesAnciens.h"

#include "data/basexi/BaseXi.h"

namespace orv {

uint32_t ProprietaireDeNomAncien(TBaseXi* ABaseXi, const QString& ANom)
{
    if (ANom.isEmpty() || !ABaseXi)
        return 0;
    IPtr<IProprietairesAnciens> p = ABaseXi->GetService<IProprietairesAnciens>();
    return p ? p->CopieUtilisateurDeNom(ANom) : 0;
}

uint32_t ProprietaireDeLoginAncien(TBaseXi* ABaseXi, const QByteArray& ALogin)
{
    // Covers both an empty login (0 zeros out of 0 bytes) and one made up of zero bytes.
    if (!ABaseXi || ALogin.count('\0') == ALogin.size())
        return 0;
    IPtr<IProprietairesAnciens> p = ABaseXi->GetService<IProprietairesAnciens>();
    return p ? p->CopieUtilisateurDeLoginAncien(ALogin) : 0;
}

} // namespace orv
