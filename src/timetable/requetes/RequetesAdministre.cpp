/*
 * Decides whether a user copy or a group copy can be deleted, by searching the base's tables for
 * articles that still name it. For a user copy, ownership and modification are tested separately,
 * then joined as "referenced", whose negation is "deletable". A group copy depends only on the
 * user copies attached to it. The last method picks the right test from the kind of administered
 * party.
 */
#include "timetable/requetes/RequetesAdministre.h"

#include "domain/cours/Administre.h"
#include "domain/cours/Cours.h"
#include "domain/cours/ModeleCours.h"
#include "domain/cursus/Cursus.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/Matiere.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/ressources/Ressource.h"

namespace orv {

// The pointers are kept as given and used without a null test, so each table must be present and
// outlive this object.
TRequetesAdministre::TRequetesAdministre(TXiMatiere* AXiMatiere,
    TXiRessource* AXiRessource,
    TXiEleve* AXiEleve,
    TXiCours* AXiCours,
    TXiDemandeReservation* AXiDemandeReservation,
    TXiCopieUtilisateur* AXiCopieUtilisateur,
    TXiCalendrier* AXiCalendrier,
    TXiCursus* AXiCursus,
    TXiFamille* AXiFamille,
    TXiModeleCours* AXiModeleCours,
    TXiModule* AXiModule)
    : FXiMatiere(AXiMatiere),
      FXiRessource(AXiRessource),
      FXiEleve(AXiEleve),
      FXiCours(AXiCours),
      FXiDemandeReservation(AXiDemandeReservation),
      FXiCopieUtilisateur(AXiCopieUtilisateur),
      FXiCalendrier(AXiCalendrier),
      FXiCursus(AXiCursus),
      FXiFamille(AXiFamille),
      FXiModeleCours(AXiModeleCours),
      FXiModule(AXiModule)
{
}

bool TRequetesAdministre::CopieUtilisateurEstProprietaire(uint32_t ANumeroCopieUtilisateur)
{
    const uint32_t n = ANumeroCopieUtilisateur;
    // An empty list means no article names the copy, and || stops at the first list that is not
    // empty. Course templates are searched through their own index. A new table with an owner must
    // be added here, or its owners would pass as deletable.
    return !FXiMatiere->NumerosArticlesDeProprietaireNumero(n).empty()
           || !FXiRessource->NumerosArticlesDeProprietaireNumero(n).empty()
           || !FXiEleve->NumerosArticlesDeProprietaireNumero(n).empty()
           || !FXiCours->NumerosArticlesDeProprietaireNumero(n).empty()
           || !FXiCalendrier->NumerosArticlesDeProprietaireNumero(n).empty()
           || !FXiCursus->NumerosArticlesDeProprietaireNumero(n).empty()
           || !FXiFamille->NumerosArticlesDeProprietaireNumero(n).empty()
           || !FXiModeleCours->NumerosArticlesDeProprietaireModeleNumero(n).empty()
           || !FXiModule->NumerosArticlesDeProprietaireNumero(n).empty();
}

bool TRequetesAdministre::CopieUtilisateurEstModifiant(uint32_t ANumeroCopieUtilisateur)
{
    const uint32_t n = ANumeroCopieUtilisateur;
    // Last modifier, creator and requester are searched by number and kind together, since the
    // number alone does not say that a user is meant. The searches on who treated or transferred a
    // request take the number alone.
    return !FXiCours->NumerosArticlesDeDernierModifiantNumeroEtGenre(n, TypeGenreModifiant::dmUtilisateur).empty()
           || !FXiDemandeReservation->NumerosArticlesDeTraiteeParNumero(n).empty()
           || !FXiDemandeReservation
                   ->NumerosArticlesDeDemandeurNumeroEtGenre(n, TypeDemandeurDemandeReservation::ddrUtilisateur)
                   .empty()
           || !FXiDemandeReservation->NumerosArticlesDeTransfererParNumero(n).empty()
           || !FXiCours->NumerosArticlesDeCreateurNumeroEtGenre(n, TypeGenreModifiant::dmUtilisateur).empty();
}

bool TRequetesAdministre::CopieUtilisateurEstReference(uint32_t ANumeroCopieUtilisateur)
{
    // Ownership is tested first; the modification searches run only when the copy owns nothing.
    return CopieUtilisateurEstProprietaire(ANumeroCopieUtilisateur) || CopieUtilisateurEstModifiant(ANumeroCopieUtilisateur);
}

bool TRequetesAdministre::CopieUtilisateurEstSupprimable(uint32_t ANumeroCopieUtilisateur)
{
    return !CopieUtilisateurEstReference(ANumeroCopieUtilisateur);
}

bool TRequetesAdministre::CopieGroupeUtilisateurEstSupprimable(uint32_t ANumeroCopieGroupe)
{
    // A group is held by its members alone: one user copy still attached is enough to keep it,
    // whatever that user owns.
    return FXiCopieUtilisateur->NumerosArticlesDeNoCopieGroupe(ANumeroCopieGroupe).empty();
}

bool TRequetesAdministre::AdministreEstSupprimable(const TypeAdministre& AAdministre)
{
    // Every kind other than User is handled as a group, so a new kind would need its own branch.
    // The same number can get a different answer under each kind, because different tables are
    // searched.
    return AAdministre.Genre == TypeGenreAdministre::User ? CopieUtilisateurEstSupprimable(AAdministre.NumeroAdministre)
                                                          : CopieGroupeUtilisateurEstSupprimable(AAdministre.NumeroAdministre);
}

} // namespace orv
