/*
 * Answers what the shared column template asks of the module detail: which columns merge or grey,
 * which cells are read only, what a course type's cell holds and what the creation row opens. No
 * state is kept; each answer rests on the arguments alone.
 */
#include "screens/cursus/detail/InfoColonneOVAffModule.h"

#include "screens/cursus/detail/AffichageDetailModule.h"
#include "screens/cursus/detail/MondeDetailModule.h"

namespace orv {

bool TGenreColonneAffModule::Fusionnable(const QString& ANom)
{
    return ANom == QLatin1String("Matiere") || ANom == QLatin1String("Nature");
}

bool TGenreColonneAffModule::GriseNonCommun(const QString& ANom)
{
    return ANom == QLatin1String("Matiere");
}

bool TGenreColonneAffModule::EstCommun(const TLigne& ALigne)
{
    return ALigne.EstCommunATsModules;
}

bool TGenreColonneAffModule::NonEditable(const QString& ANom, uint32_t ATypologie, bool ASelectionne,
                                         const TLigne& APremiere, const TLigne& ALigne)
{
    if (ANom == QLatin1String("Nature"))
        return true;
    // Read only when the cell is neither selected nor on a label line; the merged cell's first
    // line decides for the whole cell.
    if (ANom == QLatin1String("Matiere"))
        return !ASelectionne && !APremiere.EstLigneLibelleAuChoix;
    // The label test is reversed here: an unselected label line is what blocks a course type's
    // cell.
    if (ATypologie != 0)
        return !ASelectionne && ALigne.EstLigneLibelleAuChoix;
    return false;
}

QString TGenreColonneAffModule::TexteApport(const TLigne& ALigne, uint32_t ATypologie)
{
    return TAffichageDetailModule::ApportDeTypologie(ALigne, ATypologie);
}

int32_t TGenreColonneAffModule::ValeurApport(const TLigne& ALigne, uint32_t ATypologie)
{
    return TAffichageDetailModule::ValeurApportDeTypologie(ALigne, ATypologie);
}

void TGenreColonneAffModule::ChoisirCreation(TMonde& AMonde, const TTable& ATable)
{
    AMonde.ChoisirMatieresDuModule(ATable.ModulesAffiches());
}

} // namespace orv
