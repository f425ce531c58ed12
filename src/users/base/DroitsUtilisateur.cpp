#include "users/base/DroitsUtilisateur.h"

#include "core/objet/DictionnaireExtensions.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiUtilisateur.h"

namespace orv {

TypeContexteDroits ContexteDroits(const TBaseXiOV& ABase)
{
    TypeContexteDroits c;
    c.Base = DonnerBaseUtilisateurs();
    c.EnSimulation = ABase.EnSimulation();
    if (IGestionUtilisateurConnecte* u = ABase.InfosUtilisateurConnecte())
        c.IdentConnecte = u->GetIdent();
    c.NumeroProfil = DonnerNumeroProfilServeurCourant();
    return c;
}

TypeDroitsFonctionnels DonnerDroitsFonctionnelsGroupe(const TypeContexteDroits& AContexte, uint32_t ANumeroGroupe)
{
    if (AContexte.EnSimulation)
        return ConvertirEnsembleDroitsEnDroitsFonctionnels(TousLesDroits());
    if (!AContexte.Base)
        return ConvertirEnsembleDroitsEnDroitsFonctionnels(Intersection(TousLesDroits(), MasqueComplet()));
    const TypeGroupeUtilisateurs g = AContexte.Base->FXiGroupeUtilisateurs->Get(ANumeroGroupe);
    const TypeEnsembleDroits& masque = MasqueDuGenre(g.Autorisations);
    // The mask again after the upgrade: an old set gains rights its kind does not allow.
    const TypeEnsembleDroits e =
        Intersection(MettreAJourEnsembleDroits(Intersection(TableauEnEnsembleDroits(g.Droits), masque)), masque);
    return ConvertirEnsembleDroitsEnDroitsFonctionnels(e);
}

TypeDroitsFonctionnels DonnerDroitsFonctionnelsUtilisateur(const TypeContexteDroits& AContexte,
                                                           const TypeUtilisateur& AUtilisateur)
{
    if (AContexte.Base) {
        TXiGroupeUtilisateurs* groupes = AContexte.Base->FXiGroupeUtilisateurs;
        TypeGroupeUtilisateurs g;
        if (TXiUtilisateur::EstSuperUtilisateur(AUtilisateur)) {
            if (groupes->TryGet(groupes->FNumeroGroupeAdministration, g))
                return DonnerDroitsFonctionnelsGroupe(AContexte, groupes->FNumeroGroupeAdministration);
        } else {
            const uint32_t n = AContexte.Base->FXiUtilisateur->IdentEnNumero(AUtilisateur.Ident);
            const uint32_t groupe =
                AContexte.Base->FXiAffectationUtilisateur->NumeroGroupeDeLUtilisateurPourLeProfil(n, AContexte.NumeroProfil);
            if (groupe != 0 && groupes->TryGet(groupe, g))
                return DonnerDroitsFonctionnelsGroupe(AContexte, groupe);
        }
    }
    return ConvertirEnsembleDroitsEnDroitsFonctionnels(MasqueComplet());
}

namespace {

// The connected user's record, false for nobody or a vanished user (ATrouve tells which).
bool UtilisateurConnecte(const TypeContexteDroits& AContexte, TypeUtilisateur& AUtilisateur)
{
    if (AContexte.IdentConnecte == 0 || !AContexte.Base)
        return false;
    TXiUtilisateur* t = AContexte.Base->FXiUtilisateur;
    return t->TryGet(t->IdentEnNumero(AContexte.IdentConnecte), AUtilisateur);
}

} // namespace

TypeDroitsFonctionnels DonnerDroitsFonctionnelsUtilisateurConnecte(const TypeContexteDroits& AContexte)
{
    if (AContexte.IdentConnecte == 0)
        return ConvertirEnsembleDroitsEnDroitsFonctionnels(MasqueComplet());
    TypeUtilisateur u;
    if (!UtilisateurConnecte(AContexte, u))
        return ConvertirEnsembleDroitsEnDroitsFonctionnels(MasqueConsultation());
    return DonnerDroitsFonctionnelsUtilisateur(AContexte, u);
}

TypeGenreAutorisation DonnerAutorisationsUtilisateurConnecte(const TypeContexteDroits& AContexte)
{
    TypeUtilisateur u;
    if (!UtilisateurConnecte(AContexte, u))
        return TypeGenreAutorisation::GA_Modif;
    if (TXiUtilisateur::EstSuperUtilisateur(u))
        return TypeGenreAutorisation::GA_Admin;
    const uint32_t n = AContexte.Base->FXiUtilisateur->IdentEnNumero(u.Ident);
    TypeGroupeUtilisateurs g;
    const uint32_t groupe =
        AContexte.Base->FXiAffectationUtilisateur->NumeroGroupeDeLUtilisateurPourLeProfil(n, AContexte.NumeroProfil);
    return groupe != 0 && AContexte.Base->FXiGroupeUtilisateurs->TryGet(groupe, g) ? g.Autorisations
                                                                                 : TypeGenreAutorisation::GA_Modif;
}

TypeDroitsFonctionnels DonnerDroitsFonctionnelsUtilisateurConnecte(const TBaseXiOV& ABase)
{
    return DonnerDroitsFonctionnelsUtilisateurConnecte(ContexteDroits(ABase));
}

TypeGenreAutorisation DonnerAutorisationsUtilisateurConnecte(const TBaseXiOV& ABase)
{
    return DonnerAutorisationsUtilisateurConnecte(ContexteDroits(ABase));
}

#define ORV_DEFINIR_DROIT(Champ)                                                                   \
    bool DroitUtilisateur##Champ(const TBaseXiOV& ABase) { return DonnerDroitsFonctionnelsUtilisateurConnecte(ABase).Champ; }
ORV_DROITS_UTILISATEUR(ORV_DEFINIR_DROIT)
#undef ORV_DEFINIR_DROIT

namespace {

// A consultation right that the kinds GA_Admin and GA_Modif hold whatever their set says.
bool DroitConsultation(const TBaseXiOV& ABase, bool TypeDroitsFonctionnels::*AChamp)
{
    const TypeContexteDroits c = ContexteDroits(ABase);
    const TypeGenreAutorisation genre = DonnerAutorisationsUtilisateurConnecte(c);
    return genre == TypeGenreAutorisation::GA_Admin || genre == TypeGenreAutorisation::GA_Modif ||
           DonnerDroitsFonctionnelsUtilisateurConnecte(c).*AChamp;
}

} // namespace

bool DroitUtilisateurEnseignantsConsult(const TBaseXiOV& ABase)
{
    return DroitConsultation(ABase, &TypeDroitsFonctionnels::EnseignantsConsult);
}

bool DroitUtilisateurEnseignantsOccConsult(const TBaseXiOV& ABase)
{
    return DroitConsultation(ABase, &TypeDroitsFonctionnels::EnseignantsOccConsult);
}

bool DroitUtilisateurCoursConsult(const TBaseXiOV& ABase)
{
    return DroitConsultation(ABase, &TypeDroitsFonctionnels::CoursConsult);
}

bool DroitUtilisateurCreationDeCours(const TBaseXiOV& ABase)
{
    const TypeContexteDroits c = ContexteDroits(ABase);
    return c.EnSimulation || DonnerDroitsFonctionnelsUtilisateurConnecte(c).CreationDeCours;
}

bool DroitUtilisateurCreationDemandeReservation(const TBaseXiOV& ABase)
{
    return DonnerDroitsFonctionnelsUtilisateurConnecte(ABase).AutoriserCreationDemandeReservation;
}

bool DroitUtilisateurImpressionsOuPDF(const TBaseXiOV& ABase)
{
    const TypeDroitsFonctionnels d = DonnerDroitsFonctionnelsUtilisateurConnecte(ABase);
    return d.ActivationImpressions || d.ActivationGenerationPDF;
}

bool DroitUtilisateurImpressionsOuMails(const TBaseXiOV& ABase)
{
    const TypeDroitsFonctionnels d = DonnerDroitsFonctionnelsUtilisateurConnecte(ABase);
    return d.ActivationImpressions || d.ActivationEnvoiMails;
}

bool DroitUtilisateurImpressionsOuPDFOuMails(const TBaseXiOV& ABase)
{
    const TypeDroitsFonctionnels d = DonnerDroitsFonctionnelsUtilisateurConnecte(ABase);
    return d.ActivationImpressions || d.ActivationGenerationPDF || d.ActivationEnvoiMails;
}

} // namespace orv
