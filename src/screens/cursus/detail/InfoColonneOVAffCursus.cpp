/*
 * Supplies the cursus kind's answers to the shared column template, which asks them while it
 * paints a cell and again while it runs an edit. They are stateless functions over the line handed
 * in, so the same line gives the same answer in both passes.
 */
#include "screens/cursus/detail/InfoColonneOVAffCursus.h"

#include "screens/cursus/detail/AffichageDetailCursus.h"
#include "screens/cursus/detail/MondeDetailCursus.h"

namespace orv {

bool TGenreColonneAffCursus::Fusionnable(const QString& ANom)
{
    return ANom == QLatin1String("Module") || ANom == QLatin1String("Matiere") || ANom == QLatin1String("Nature");
}

bool TGenreColonneAffCursus::GriseNonCommun(const QString& ANom)
{
    return ANom == QLatin1String("Module") || ANom == QLatin1String("Matiere");
}

bool TGenreColonneAffCursus::EstCommun(const TLigne& ALigne)
{
    return ALigne.EstCommunATsCursus;
}

bool TGenreColonneAffCursus::NonEditable(const QString& ANom, uint32_t ATypologie, bool ASelectionne,
                                         const TLigne& APremiere, const TLigne& ALigne)
{
    // Merged lines are judged by their first one: outside a selection, the cell passes as editable
    // only when that line is a label with EstApportHorsModule set.
    if (ANom == QLatin1String("Matiere"))
        return !ASelectionne && !(APremiere.EstLigneLibelleAuChoix && APremiere.EstApportHorsModule);
    // A label line takes no hours, since the edit procedure opens the duration input only for
    // lines that are not labels.
    if (ATypologie != 0 && ALigne.EstLigneLibelleAuChoix && !ASelectionne)
        return true;
    return !ASelectionne && APremiere.EstLigneDeModule();
}

const QString* TGenreColonneAffCursus::TexteElement(const QString& ANom, const TLigne& ALigne)
{
    return ANom == QLatin1String("Module") ? &ALigne.Module : nullptr;
}

QString TGenreColonneAffCursus::TexteApport(const TLigne& ALigne, uint32_t ATypologie)
{
    const TypeApportTypologie* apport = ALigne.ApportDeType(ATypologie);
    // A line without this course type gives an empty text here and 0 in ValeurApport, so its
    // duration input opens at zero.
    return apport ? apport->Apport : QString();
}

int32_t TGenreColonneAffCursus::ValeurApport(const TLigne& ALigne, uint32_t ATypologie)
{
    const TypeApportTypologie* apport = ALigne.ApportDeType(ATypologie);
    return apport ? apport->ValeurApport : 0;
}

void TGenreColonneAffCursus::ChoisirCreation(TMonde& AMonde, const TTable& ATable)
{
    AMonde.ChoisirElementsDuCursus(ATable.CursusSelectionnes());
}

bool TGenreColonneAffCursus::LigneEditeeAilleurs(const TLigne& ALigne)
{
    // The subjects of a module change on the module's own screen.
    return ALigne.EstLigneDeModule();
}

} // namespace orv
