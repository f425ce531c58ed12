/*
 * Copies the comparator's two field lists into the dictionaries as lists for all tables, then
 * registers a new comparer under the class of each table found in the source base.
 */
#include "selftest/comparaison/ComparateursTables.h"

#include "app/fichiers/ComparateurBases.h"
#include "data/basexi/BaseXi.h"
#include "platform/rtl/Possede.h"

namespace orv {

TComparateursTables::TComparateursTables(const TComparateurBases& AComparateurBases)
{
    FDictionnaireChampsNonCompares.SetChampsToutesTables(AComparateurBases.ChampsNonCompares());
    FDictionnaireChampsAAfficher.SetChampsToutesTables(AComparateurBases.ChampsAffiches());
    CreerComparateursTables(AComparateurBases.BaseXi1());
}

void TComparateursTables::CreerComparateursTables(TBaseXi* ABaseXiSrc)
{
    // A null source base is accepted: the association stays empty and DonnerComparateur has no
    // comparer to give.
    if (!ABaseXiSrc)
        return;
    for (int32_t i = 0; i < ABaseXiSrc->NombreTables(); ++i)
        if (const TXiClientServeur_* table = ABaseXiSrc->Table(i))
            FAssociationClasseComparateur.Ajouter(&table->ClassTypeXiCS(), FairePossede<TComparateurTableXi>());
}

} // namespace orv
