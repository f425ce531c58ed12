#pragma once
// The families of the timetable's elements (subjects, teachers, rooms...) of one genre.
// TChampExportFamillesOV writes, for each family of the genre in name order, the element's
// sub-families of it as "<family>sub-family" (one column per family when lists go one per
// column). TChampImportFamillesOV finds or creates the family, the sub-family and the element's
// place in it for each value read, counting the families and sub-families it created.
//
//   champ.SetXiBase(&base);                            // the kind, before its run
//   champ.SetRangFamilleUtilisateur(parametres.RangFamille(genre));
//   importFamilles.SetContexte(&contexte);            // the look-ups' context
//
// `exchange/ov/champs` holds the field types of the timetable's kinds: the promotion notation
// (`NotationPromotion.h`: `[group]`, `<promotion>option`, `<promotion><partition>TD`, written by
// `NomRessourceAvecDiplome` over the base it is handed and read by `DecomposerNomDiplome`), and the
// fields that know the base, each handed what it reads rather than finding a current base: export
// setters take the base (subjects, the resources of a course by category over weeks, promotions,
// TDs and options, rooms with their group, a student's promotions, the students of a course, small
// reference tables, long labels, sites, cursus, families by rank), durations take the grid's places
// per hour, the week-set field the first date and the week numbering, the owner field an
// `IUtilisateursImportOV` (over the base's copies of the users and the users base's rights, or a
// fake in tests), the import families field the look-ups' context, and the occupation fields the
// program's occupation formatter.

#include "domain/enums/Enumerations.h"
#include "exchange/champs/ChampExportFamille.h"
#include "exchange/champs/ChampImportFamille.h"

#include <cstdint>

namespace orv {

class TBaseXiOV;
struct TContexteRechercheImport;

class TChampExportFamillesOV : public TChampExportFamille
{
public:
    TChampExportFamillesOV(const QString& ANom, const QString& AColonne, TypeGenreFamilles AGenre);
    ~TChampExportFamillesOV() override;

    // The base the families are read from (lent); none: no family.
    void SetXiBase(const TBaseXiOV* ABase) { FBase = ABase; }
    // The rank of the family the user chose for the genre, taken for a rank outside the families.
    void SetRangFamilleUtilisateur(int32_t ARang) { FRangUtilisateur = ARang; }

    // The names of the genre's families in rank order when lists go one per column; none
    // otherwise.
    QStringList InitialiserSousChamps(const TOptionsFormatImportExport& AOptions) override;
    int32_t InitialiserNombreFamille() override;
    ListeString GetValeurParRang(uint32_t ANumRessource, int32_t ARang) override;

    TypeGenreFamilles Genre() const { return FGenre; }

private:
    TypeGenreFamilles FGenre;
    const TBaseXiOV* FBase = nullptr;
    int32_t FRangUtilisateur = 0;
};

class TChampImportFamillesOV : public TChampImportFamille
{
public:
    TChampImportFamillesOV(const QString& ANom, bool AEstObligatoire, TypeGenreFamilles AGenre);
    ~TChampImportFamillesOV() override;

    // The look-ups' context (lent); none: nothing is attached.
    void SetContexte(const TContexteRechercheImport* AContexte) { FContexte = AContexte; }
    TypeGenreFamilles Genre() const { return FGenre; }

protected:
    // Nothing without a sub-family; a family without a name takes the text of
    // "EcrImportFamilleNonDesigne".
    void CreerEtAssocierFamille(const QString& AFamille, uint32_t ARessource) override;

private:
    TypeGenreFamilles FGenre;
    const TContexteRechercheImport* FContexte = nullptr;
};

} // namespace orv
