/*
 * Keeps two independent lists, the fields that may be chosen and the names chosen, and fills a
 * correspondence from the second alone. Choosing a name does not check that it is selectable.
 */
#include "exchange/rapport/SourceImportAvecSelection.h"

#include "exchange/moteur/CorrespondanceImport.h"

namespace orv {

TSourceImportAvecSelection::TSourceImportAvecSelection() = default;

TSourceImportAvecSelection::~TSourceImportAvecSelection() = default;

const QStringList& TSourceImportAvecSelection::GetListeChamps() const { return FChampSource; }

void TSourceImportAvecSelection::SetListeChamps(const QStringList& AChamps) { FChampSource = AChamps; }

void TSourceImportAvecSelection::ViderChampsSelection()
{
    FChampSource.clear();
    FTousChampsSource.clear();
}

void TSourceImportAvecSelection::AjouterChampSelectionnable(const QString& ATable, const QString& AChamp)
{
    FTousChampsSource.push_back({ATable, AChamp});
}

void TSourceImportAvecSelection::InitialiserCorrespondance(Possede<TCorrespondanceImport>& ACorrespondance)
{
    // An existing correspondence is emptied in place rather than replaced, so pointers the caller
    // holds to it stay valid.
    if (!ACorrespondance)
        ACorrespondance = FairePossede<TCorrespondanceImport>(true);
    else
        ACorrespondance->Vider();
    // The null field is what leaves the column unbound.
    for (const QString& champ : FChampSource)
        ACorrespondance->Associer(champ, nullptr);
}

} // namespace orv
