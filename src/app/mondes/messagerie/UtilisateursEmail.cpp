/*
 * Follows two links, from the copy's number to the copy in the base, then from its NoOriginal to
 * the user, filling the result as far as the links hold.
 */
#include "app/mondes/messagerie/UtilisateursEmail.h"

#include "domain/referentiel/CopieUtilisateur.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/XiUtilisateur.h"

namespace orv {

TUtilisateurEmail UtilisateurDeCopie(const TBaseXiOV& ABase, const TXiUtilisateur* AUtilisateurs, uint32_t ACopie)
{
    TUtilisateurEmail u;
    const auto* copie = ACopie != 0 && ABase.XiCopieUtilisateur() ? ABase.XiCopieUtilisateur()->GetArticle(ACopie) : nullptr;
    if (!copie)
        return u;
    u.Existe = true;
    u.Nom = copie->Contenu.Nom;
    const uint32_t original = copie->Contenu.NoOriginal;
    if (const auto* utilisateur = AUtilisateurs && original != 0 ? AUtilisateurs->GetArticle(original) : nullptr) {
        // An empty name leaves the copy's name in place, whereas the address is taken as it is.
        if (!utilisateur->Contenu.NomUtilisateur.isEmpty())
            u.Nom = utilisateur->Contenu.NomUtilisateur;
        u.Email = utilisateur->Contenu.Email;
    }
    return u;
}

} // namespace orv
