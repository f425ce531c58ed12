/*
 * Keeps what the program shows around a base verification: the courses on the course sheet and the
 * students' consistency report. The sheet is read before a repair and written back after it, so
 * both steps ask FFicheCours for the sheet again, and a missing sheet or course table makes them
 * do nothing. The student check builds a context of callbacks for the shared check over all
 * classes and reports whether it found anything. The object holds the base by reference and must
 * not outlive it.
 */
#include "app/gestionmenus/EnvironnementVerificationProgramme.h"

#include "business/relations/RelationParenteCoursRegles.h"
#include "domain/enums/Enumerations.h"
#include "presentation/confirmations/EcrConfi.h"
#include "rules/extraction/ExtractionRessources.h"
#include "rules/ressources/ElevesEnCommunRegles.h"
#include "screens/listes/eleves/CoherenceAffectation.h"
#include "screens/listes/eleves/ContexteElevesListes.h"
#include "domain/cours/Cours.h"
#include "operations/fiche/FicheCours.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>
#include <set>

namespace orv {

TEnvironnementVerificationProgramme::TEnvironnementVerificationProgramme(TBaseXiOV& ABase,
                                                                         std::function<TypeFicheCours*()> AFicheCours,
                                                                         TSurExtraction ASurExtraction,
                                                                         TCreationFiche ACreationFiche)
    : FBase(ABase), FFicheCours(std::move(AFicheCours)), FSurExtraction(std::move(ASurExtraction)),
      FCreationFiche(std::move(ACreationFiche))
{
}

TEnvironnementVerificationProgramme::~TEnvironnementVerificationProgramme() = default;

std::vector<uint32_t> TEnvironnementVerificationProgramme::ListerCoursFicheSansFilsRedondants()
{
    std::vector<uint32_t> cours;
    TypeFicheCours* fiche = FFicheCours ? FFicheCours() : nullptr;
    TXiCours* table = FBase.XiCours();
    if (!fiche || !table)
        return cours;
    // A set makes the parent lookup below cheap and fixes the result in ascending order.
    const std::set<uint32_t> dansFiche(fiche->Cours.begin(), fiche->Cours.end());
    // The parent is read through the course cursor: its position is put back afterwards.
    table->_Courant()->Sauver();
    for (const uint32_t numero : dansFiche) {
        TypeCours c;
        if (!table->TryGet(numero, c))
            continue;
        // The parent is read from the current record, so Acceder has to succeed first; if it fails
        // the child is kept. With parent 10 and child 12 both on the sheet only 10 is listed; with
        // 12 alone, 12 is listed.
        if (c.ParenteCours == TypeParenteCours::CoursFils && table->_Courant()->Acceder(numero) &&
            dansFiche.count(TRelationParenteCours::NumeroCoursPereDuCoursCourant(FBase)) > 0)
            continue;
        cours.push_back(numero);
    }
    (void)table->_Courant()->Restaurer();
    return cours;
}

void TEnvironnementVerificationProgramme::SelectionnerCoursDansFicheCours(const std::vector<uint32_t>& ACours)
{
    TypeFicheCours* fiche = FFicheCours ? FFicheCours() : nullptr;
    TXiCours* table = FBase.XiCours();
    if (!fiche || !table)
        return;
    // Numbers the table no longer knows are dropped here; if none is left, the sheet ends up
    // empty.
    std::vector<uint32_t> existants;
    TypeCours c;
    std::copy_if(ACours.begin(), ACours.end(), std::back_inserter(existants),
                 [&](uint32_t n) { return table->TryGet(n, c); });
    // A copy of the sheet's numbers, so that the list being removed does not shrink along with the
    // sheet.
    const std::vector<uint32_t> avant(fiche->Cours.begin(), fiche->Cours.end());
    fiche->SoustraireLesCours(avant);
    fiche->AjouterLesCours(existants);
}

bool TEnvironnementVerificationProgramme::VerifierCoherenceEleves(bool)
{
    if (!FBase.XiEleve())
        return false;
    TContexteElevesListes contexte;
    contexte.ConfirmerAvecCase = [this](const QString& ATexte, const QString& ACase, bool AQuestion, bool& ACochee) {
        // The box starts unticked whatever the caller's variable held.
        ACochee = false;
        return AfficherConfirmationAvecCase(&FBase, ATexte, ACase, true, true, ACochee, QString(), !AQuestion);
    };
    if (FSurExtraction) {
        // Exactly the listed courses become the extraction; groups lose theirs but the listed ones.
        contexte.ExtraireConcernes = [this](const std::vector<uint32_t>& ACours, const std::vector<uint32_t>& AGroupes) {
            // The work refers to both lists by reference, so FSurExtraction has to run it before
            // returning.
            FSurExtraction([&](const TContexteExtraction& C) {
                TExtractionRessources(C).ExtraireCoursEtGroupesConcernes(ACours, AGroupes);
            });
        };
    }
    // Only what the check writes through this pointer counts; its own answer is dropped, and
    // without a write the result stays false.
    bool trouve = false;
    (void)VerifierCoherenceAffectationToutesClasses(FBase, contexte, FCreationFiche, &trouve);
    return trouve;
}

} // namespace orv
