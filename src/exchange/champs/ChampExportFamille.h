#pragma once
// TChampExportFamille: the families of an exported resource, each a list of values the kind
// gives by rank (from 1). With one column per value the field makes, when the export starts,
// one list sub-field per family named "<name>#<rank>" (FAMILLE#1, FAMILLE#2...) and titled by
// InitialiserSousChamps, which the correspondence turns into columns; with one line per value
// each GetAs gives the next family's values; otherwise the non-empty values of every family go
// in one cell. The kinds' family fields implement the three abstract operations.
//
// For each tuple the export calls SetValeur with the resource (0 for none) and, for a single
// value, the family's rank.

#include "exchange/champs/ChampExportListe.h"
#include "values/conteneurs/ListeInteger.h"

#include <QStringList>

#include <cstdint>

namespace orv {

class TChampExportFamille : public TChampExportListe
{
public:
    // Never mandatory.
    TChampExportFamille(const QString& ANom, const QString& AColonne);
    ~TChampExportFamille() override;

    // Counts the families and makes the sub-fields of one column per family.
    void Initialiser(const TOptionsFormatImportExport& AOptions) override;
    void GetAs(const TOptionsFormatImportExport& AFormat, QVariant& AVal) override;

    // The titles of the families' columns.
    virtual QStringList InitialiserSousChamps(const TOptionsFormatImportExport& AOptions) = 0;
    virtual int32_t InitialiserNombreFamille() = 0;
    // The values of the resource in the family of that rank (from 1).
    virtual ListeString GetValeurParRang(uint32_t ANumRessource, int32_t ARang) = 0;
    // Fills the field with the resource's families (ARang: the family of a single value).
    virtual void SetValeur(const TOptionsFormatImportExport& AOptions, uint32_t ANumRessource, int32_t ARang);

    void SetQueLesFamillesRenseignees(bool AValeur) { FQueRenseignees = AValeur; }
    int32_t NombreFamilles() const { return FNombreFamilles; }
    // The lines one line per value needs for the resource: its non-empty families.
    int32_t GetNombreLignes() const { return FNbValeursParFamille.Count(); }
    int32_t CurrentFamille() const { return FCurrentFamille; }
    // Goes to the line of that family (0 outside the lines), CurrentIndex to its first value.
    void SetCurrentFamille(int32_t AValeur);

private:
    // The sub-field of the family of that rank, or none.
    TChampExportListe* SousChampFamille(int32_t ARang) const;

    bool FQueRenseignees = false;
    int32_t FNombreFamilles = 0;
    ListeInteger FNbValeursParFamille;
    int32_t FCurrentFamille = 0;
};

} // namespace orv
