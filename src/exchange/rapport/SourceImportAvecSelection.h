#pragma once
// TSourceImportAvecSelection: the base of the sources whose columns the user picks among the
// fields of outside tables (a directory's object classes, a data source's tables). The source
// offers every selectable field (TousLesChampsSource); its columns are the names chosen
// (GetListeChamps), each offered to the correspondence unbound.
//
//   source.ViderChampsSelection();
//   source.AjouterChampSelectionnable("user", "sAMAccountName");
//   source.SetListeChamps({"sAMAccountName"});
//   source.InitialiserCorrespondance(correspondance);   // then correspondance is made again

#include "exchange/moteur/SourceImport.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace orv {

// One selectable field: the outside table (or object class) and the field's name.
struct TypeChampSelection
{
    QString Table;
    QString Champs;
};
using TTableChampSelection = std::vector<TypeChampSelection>;

class TSourceImportAvecSelection : public TSourceImport
{
public:
    TSourceImportAvecSelection();
    ~TSourceImportAvecSelection() override;

    const TTableChampSelection& TousLesChampsSource() const { return FTousChampsSource; }

    // The chosen column names, still the source's.
    virtual const QStringList& GetListeChamps() const;
    // Replaces the chosen column names with a copy of AChamps.
    virtual void SetListeChamps(const QStringList& AChamps);

    // No column chosen and no selectable field.
    void ViderChampsSelection();
    void AjouterChampSelectionnable(const QString& ATable, const QString& AChamp);

    // Empties the correspondence (one with auto-correction is made when none is given), then
    // offers every chosen column, in order, unbound.
    void InitialiserCorrespondance(Possede<TCorrespondanceImport>& ACorrespondance) override;

protected:
    TTableChampSelection FTousChampsSource;
};

} // namespace orv
