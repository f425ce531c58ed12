/*
 * Joins two sources to feed an absence print: the list's world, answered by a callback, and the
 * absence screen found in the current display. The base and the column catalogue handed to the
 * parent class are closures too, so they follow whichever base is open when they are called. A
 * source that is absent gives a null answer down the chain, not an exception.
 */
#include "app/mondes/absences/MondeImpressionAbsencesProgramme.h"

#include "app/mondes/absences/CatalogueAbsences.h"
#include "app/mondes/absences/MondeListeAbsenceEleveProgramme.h"
#include "app/mondes/absences/TableImpressionAbsences.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/absences/AffichageInfosAbsenceEleve.h"

#include <utility>

namespace orv {

namespace {

IAffichageInfosAbsenceEleve* EcranAbsencesCourant()
{
    // The engine stays in a local so that it is held while its raw composition pointer is used.
    // The cast gives null when the primary list is of another kind.
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr;
    return composition ? dynamic_cast<IAffichageInfosAbsenceEleve*>(composition->ListePrimaire()) : nullptr;
}

} // namespace

// The parent class is initialised before FListe, so both BaseDuMonde calls read AListe before it
// is moved from.
TMondeImpressionAbsencesProgramme::TMondeImpressionAbsencesProgramme(std::function<TMondeListeAbsenceEleveProgramme*()> AListe,
                                                                     IPtr<IDefinitionImpressionOV> ACatalogue)
    : TMondeImpressionListeProgramme(BaseDuMonde(AListe),
                                     [base = BaseDuMonde(AListe)]() -> TCatalogueColonnes* {
                                         TBaseXiOV* b = base();
                                         return b ? CatalogueColonnesAbsences(*b) : nullptr;
                                     },
                                     std::move(ACatalogue)),
      EcranAbsences(&EcranAbsencesCourant), FListe(std::move(AListe))
{
}

Possede<ITableImpressionAbsences> TMondeImpressionAbsencesProgramme::CreerTable(TypeColonneAbsenceEleve ATri,
                                                                                const std::vector<TypeColonneAbsenceEleve>& AVisibles)
{
    TMondeListeAbsenceEleveProgramme* liste = FListe ? FListe() : nullptr;
    IAffichageInfosAbsenceEleve* ecran = EcranAbsences ? EcranAbsences() : nullptr;
    // Both are dereferenced below, so the caller must accept a null table.
    if (!liste || !ecran)
        return nullptr;
    return CreerTableImpressionAbsences(*liste, *ecran, ATri, AVisibles);
}

} // namespace orv
