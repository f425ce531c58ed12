#pragma once
// TCorrespondanceExport: the columns of an export, in their order, each bound to the field that
// gives its value, and the name of the whole exported table (NomRacine). Before a run the target
// prepares the columns (InitialiserArbre); then, for each tuple, it walks them once:
//
//   c.InitialiserParcoursArbre();
//   while (c.GetNextDonneeExport(options, champ, valeur)) ecrire(valeur);
//   c.FinaliserParcoursArbre();
//
// With one column per value (TypeFormatExportListe::tfelUneParColonne) the last composite column
// is replaced by its sub-fields, one column each, named by their paths ("FAMILLE~FAMILLE#1").

#include "exchange/moteur/CorrespondanceImportExport.h"

#include <QVariant>

namespace orv {

class TChampExport;
class TOptionsFormatImportExport;

class TCorrespondanceExport : public TCorrespondanceImportExport
{
public:
    explicit TCorrespondanceExport(const QString& ANomRacine);
    ~TCorrespondanceExport() override;

    const QString& NomRacine() const { return FNomRacine; }

    // Removes the field's column if it has one, then appends a column named with its name.
    void AjouterChampAExporter(TChampImportExport* AChamp);
    void SupprimerChampAExporter(const TChampImportExport* AChamp);
    int32_t NbChampsExport() const { return NbChampsSources(); }

    // Prepares the columns of a run: every column's field is initialised with the options (a
    // family field makes its sub-fields there), then, with one column per value, the last
    // composite column gives way to its direct sub-fields.
    void InitialiserArbre(const TOptionsFormatImportExport& AOptions);

    // The walk of the columns, once per tuple.
    void InitialiserParcoursArbre() { FIdxSousChamp = 0; }
    // The next column's field and title; false after the last column.
    bool GetNextNomColonne(TChampImportExport*& AChamp, QString& ANomColonne);
    // The next column's field and value; false after the last column. A column without export
    // field raises EChampExportVide; an engine error of the field passes through, any other is
    // replaced by an EWrappeurExceptionChampImportExport naming the field; the walk then stays on
    // that column.
    bool GetNextDonneeExport(const TOptionsFormatImportExport& AFormat, TChampImportExport*& AChamp, QVariant& AData);
    void FinaliserParcoursArbre() {}

protected:
    int32_t PlaceNouvelleEntree(const QString& ANom) const override;

private:
    QString FNomRacine;
    int32_t FIdxSousChamp = 0;
};

} // namespace orv
