/*
 * Answers the teacher print dialog from the teacher list's world, fetched again at each call. The
 * constructor gives the shared resource print world the teachers' list kinds, and that base class
 * also supplies the screen selection. The other answers are forwarded from the list, so the print
 * follows its current settings.
 */
#include "app/mondes/listeprofesseurs/MondeImpressionProfesseursProgramme.h"

#include "app/mondes/impressionlistes/ListeEcranCourant.h"
#include "app/mondes/listeprofesseurs/MondeListeProfesseurProgramme.h"
#include "business/familles/SelectionFamille.h"
#include "domain/enums/Enumerations.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "timetable/base/BaseXiOV.h"

#include <utility>

namespace orv {

template class TMondeImpressionRessourcesProgramme<IMondeImpressionProfesseurs, TMondeListeProfesseurProgramme>;

TMondeImpressionProfesseursProgramme::TMondeImpressionProfesseursProgramme(
    std::function<TMondeListeProfesseurProgramme*()> AListe, IPtr<IDefinitionImpressionOV> ACatalogue)
    : TMondeImpressionRessourcesProgramme(std::move(AListe), std::move(ACatalogue), {TypeGenreListe::GL_Professeur, TypeEnumereListe::ListeAffichageProf})
{
}

TReglagesListeProfesseurs TMondeImpressionProfesseursProgramme::Reglages()
{
    // The world is dereferenced directly, so a base must be open with its teacher list world. The
    // result is a snapshot: later changes to the list do not reach it.
    TMondeListeProfesseurProgramme& l = *FListe();
    TReglagesListeProfesseurs r;
    r.IdentFamillePourCumul = l.IdentFamillePourCumul();
    r.RangFamilleCourante = l.RangFamilleCourante();
    r.AfficherParCumul = l.AffichageParCumul();
    r.ColonneTri = l.ColonneTri();
    return r;
}

std::vector<uint32_t> TMondeImpressionProfesseursProgramme::ProfesseursSelectionnes() const
{
    return SelectionEcranCourante();
}

bool TMondeImpressionProfesseursProgramme::ModeCFA()
{
    return FListe()->ActivationCFA();
}

TTextesPeriodeImpressionCFA TMondeImpressionProfesseursProgramme::TextesPeriodeCFA(uint32_t AProfesseur)
{
    return FListe()->TextesPeriodeCFA(AProfesseur);
}

bool TMondeImpressionProfesseursProgramme::AffichagePresence()
{
    // The comparison is exact and case-sensitive; any other identifier at index 2 answers false.
    return FListe()->IdentifiantAffichage(2) == QLatin1String("PRESENCE");
}

} // namespace orv
