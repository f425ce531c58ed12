/*
 * Creates, moves and deletes assignments in the table of the open users base, then tells the
 * assignments' change list. Checks come before the write and the notice comes after it, so a
 * refused or failed write is not announced. The group and user services' data is only read here,
 * for the checks.
 */
#include "users/services/ServiceAffectationUtilisateur.h"

#include "platform/rtl/Exception.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiUtilisateur.h"
#include "users/services/ChangementsBaseUtilisateurs.h"
#include "users/services/Messages.h"

namespace orv {

void TServiceAffectationUtilisateur::Creer(uint32_t ANumeroProfilServeur, uint32_t ANumeroUtilisateur,
                                           uint32_t ANumeroGroupe, uint32_t& ANumeroCree)
{
    TXiAffectationUtilisateur* t = FBaseXiUTI->FXiAffectationUtilisateur;
    // Zero means that no administration group is known; the test below is then skipped, so that a
    // zero group number is not taken for it.
    const uint32_t administration = FBaseXiUTI->FXiGroupeUtilisateurs->FNumeroGroupeAdministration;
    if (administration != 0 && ANumeroGroupe == administration
        && !FBaseXiUTI->FXiUtilisateur->Get(ANumeroUtilisateur).AdminPotentiel)
        throw Exception(servicesutilisateurs::MsgUtilisateurNonAdministrateur());
    TypeAffectationUtilisateur a;
    a.NumeroProfilServeur = ANumeroProfilServeur;
    a.NumeroUtilisateur = ANumeroUtilisateur;
    a.NumeroGroupeUtilisateurs = ANumeroGroupe;
    ANumeroCree = t->CreerCS(a);
    // The notice needs the Ident of the stored article, which the local copy lacks, hence the
    // reading back.
    TypeAffectationUtilisateur cree;
    if (t->TryGet(ANumeroCree, cree))
        FChangements->AffectationsUtilisateurs.Notifier(TypeChangementArticle::Creation, cree.Ident, t);
}

void TServiceAffectationUtilisateur::ModifierGroupe(uint32_t ANumeroAffectation, uint32_t ANumeroGroupe)
{
    TXiAffectationUtilisateur* t = FBaseXiUTI->FXiAffectationUtilisateur;
    TypeAffectationUtilisateur a = t->Get(ANumeroAffectation);
    (void)FBaseXiUTI->FXiGroupeUtilisateurs->Get(ANumeroGroupe); // the group must exist
    // Only the group changes in the copy; Ident, profile and user are written back as they were
    // read.
    a.NumeroGroupeUtilisateurs = ANumeroGroupe;
    t->ModifierCS(ANumeroAffectation, a);
    FChangements->AffectationsUtilisateurs.Notifier(TypeChangementArticle::Modification, a.Ident, t);
}

void TServiceAffectationUtilisateur::Supprimer(uint32_t ANumeroAffectation)
{
    TXiAffectationUtilisateur* t = FBaseXiUTI->FXiAffectationUtilisateur;
    VerifierSupprimable(t, ANumeroAffectation);
    // Copied before the deletion, because the notice needs the Ident once the article is gone.
    const TypeAffectationUtilisateur a = t->Get(ANumeroAffectation);
    t->DetruireCS(ANumeroAffectation);
    FChangements->AffectationsUtilisateurs.Notifier(TypeChangementArticle::Suppression, a.Ident, t);
}

} // namespace orv
