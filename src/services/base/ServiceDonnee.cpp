/*
 * Carries out the shared writes of the data services: creating or changing the record in a table's
 * cursor, deleting a course relation with its links, and refreshing the compactability of a course
 * family. The protected methods choose a table of FBaseXiOV and hand it to the templates, which
 * copy the cursor's record before writing it. A service therefore fills the cursor's window first
 * and calls the method afterwards. Refusals raised by the table are absorbed in the templates,
 * whereas the deletion and the family update let them through.
 */
#include "services/base/ServiceDonnee.h"

#include "business/parcours/GardeCurseur.h"
#include "business/relations/RelationCoursRessource.h"
#include "domain/cours/Cours.h"
#include "domain/cours/DisponibiliteCours.h"
#include "domain/cours/RelationCours.h"
#include "domain/reservations/RelationDemandeReservationRelationCours.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "platform/rtl/Exception.h"
#include "services/base/OperationsService.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"

#include <vector>

namespace orv {

namespace {

// Creates an article from the record and positions the table's cursor on it; 0 when the table
// refused it (the refusal is the caller's answer, not an error of the operation).
template <class T>
uint32_t CreerEtPositionner(TXiClientServeur<T>* ATable, T& AArticle)
{
    uint32_t n = 0;
    try {
        n = ATable->CreerCS(AArticle);
    } catch (const Exception&) {
        return 0;
    }
    // The cursor moves only after a successful creation; after a refusal it stays on its former
    // article.
    if (n != 0)
        ATable->_Courant()->Acceder(n);
    return n;
}

// The window's record taken, the cursor's pending edits dropped, then created.
template <class T>
uint32_t CreerDepuisCurseur(TXiClientServeur<T>* ATable)
{
    // The copy must come before the cancellation, which drops the very edits that make up the new
    // record.
    T article = ATable->_Courant()->Contenu;
    ATable->_Courant()->AnnulerModifications();
    return CreerEtPositionner(ATable, article);
}

template <class T>
void ModifierCourant(TXiClientServeur<T>* ATable)
{
    const uint32_t n = ATable->_Courant()->Numero();
    if (n == 0)
        return;
    // A copy is handed to the table, so the write does not work directly on the cursor's window.
    T article = ATable->_Courant()->Contenu;
    try {
        ATable->ModifierCS(n, article);
    } catch (const Exception&) {
        // The caller goes on with the article as it stands.
    }
}

} // namespace

uint32_t TServiceDonnee::CreerCoursDepuisCurseur()
{
    return CreerDepuisCurseur(FBaseXiOV->XiCours());
}

void TServiceDonnee::ModifierCoursCourant()
{
    ModifierCourant(FBaseXiOV->XiCours());
}

void TServiceDonnee::ModifierRelationCoursCourante()
{
    ModifierCourant(FBaseXiOV->XiRelationCours());
}

void TServiceDonnee::ModifierDisponibiliteCoursCourante()
{
    ModifierCourant(FBaseXiOV->XiDisponibiliteCours());
}

uint32_t TServiceDonnee::CreerDisponibiliteCoursDepuisCurseur()
{
    return CreerDepuisCurseur(FBaseXiOV->XiDisponibiliteCours());
}

// The record comes from the caller, so the cursor's window is not read and its pending edits are
// not cancelled first.
uint32_t TServiceDonnee::CreerDisponibiliteRessource(TypeDisponibiliteRessource& ADisponibilite)
{
    return CreerEtPositionner(FBaseXiOV->XiDisponibiliteRessource(), ADisponibilite);
}

void TServiceDonnee::SupprimerRelationCours(uint32_t ANumeroRelation)
{
    TXiRelationDemandeReservationRelationCours* liens = FBaseXiOV->XiRelationDemandeReservationRelationCours();
    ExecuterDansTransaction(*this, true, [&] {
        // Links go first, while the relation they refer to still exists.
        for (uint32_t lien : liens->NumerosArticlesDeRelationCoursNumero(ANumeroRelation))
            liens->DetruireCS(lien);
        FBaseXiOV->XiRelationCours()->DetruireCS(ANumeroRelation);
    });
}

void TServiceDonnee::MettreAJourCompactabilite(uint32_t ANumeroCours)
{
    TXiCours* cours = FBaseXiOV->XiCours();
    TypeCours c;
    if (!cours->TryGet(ANumeroCours, c) || c.ParenteCours == TypeParenteCours::CoursSimple)
        return;
    const uint32_t pere = FBaseXiOV->RequetesCours()->NumeroPere(ANumeroCours);
    if (pere == 0)
        return;
    // Puts the course cursor back when the method ends, even if one of the writes below raises an
    // exception.
    const TGardeCurseur garde{cours->_Courant()};
    std::vector<uint32_t> famille{pere};
    for (uint32_t fils : FBaseXiOV->RequetesCours()->ListeFils(pere))
        famille.push_back(fils);
    // Placement differs, properties differ, structure differs: bits 0, 1, 2, as the set's.
    constexpr TypeDifferencesCours toutes = (1u << DiffProprietes) | (1u << DiffStructure);
    TypeDifferencesCours cumul = 0;
    // Index 0 is the parent, the reference of each comparison. The loop stops early once
    // properties and structure both differ: bits 1 and 2, a value of 6. Without children cumul
    // stays 0.
    for (size_t i = 1; i < famille.size() && cumul != toutes; ++i)
        cumul = TypeDifferencesCours(cumul | DifferencesEntreCours(*FBaseXiOV, famille.front(), famille[i],
                                                                   MasqueCompactabilite));
    for (uint32_t n : famille) {
        TypeCours article = cours->Get(n);
        // The whole set is cleared before its first byte is written, so no earlier difference
        // survives. Parent and children receive the same value.
        article.Compactabilite = TypeEnsembleCompactabilite{};
        article.Compactabilite.Octets[0] = cumul;
        cours->ModifierCS(n, article);
    }
}

} // namespace orv
