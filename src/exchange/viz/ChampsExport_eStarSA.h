#pragma once
// The fields of the vIZ course files that need the course's resources of one week: its teachers
// ("NAME/First name"), its rooms, its classes (or the group they were found through, followed by
// its classes and parts in braces), and the duration counted in sequences. A list is written
// whole in one cell, its texts joined by the format's list separator alone ("A/a+B/b").
//
//   champ.SetValeurs(base, cours, semaine);
//   duree.SetEnNombreDePlaces(cours.Duree, 105, temps.PlacesParHeure());   // sequences of 1h45

#include "exchange/champs/ChampExportDuree.h"
#include "exchange/champs/ChampExportListe.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;

class TChampExportListe_eStarSA : public TChampExportListeSimple
{
public:
    using TChampExportListeSimple::TChampExportListeSimple;
    ~TChampExportListe_eStarSA() override;

    // Empty for no text, else the texts joined by the list separator, without space.
    void GetAs(const TOptionsFormatImportExport& AFormat, QVariant& AVal) override;
};

// For each teacher of the course in the weeks, its name, "/" and its first name.
class TChampExportProf_eStarSA : public TChampExportListe_eStarSA
{
public:
    using TChampExportListe_eStarSA::TChampExportListe_eStarSA;
    ~TChampExportProf_eStarSA() override;

    void SetValeurs(const TBaseXiOV& ABase, uint32_t ANumCours, const TypeDomaine& ADomaine);
};

// The rooms of the course in the weeks, each by its name and its room group.
class TChampExportSalle_eStarSA : public TChampExportListe_eStarSA
{
public:
    using TChampExportListe_eStarSA::TChampExportListe_eStarSA;
    ~TChampExportSalle_eStarSA() override;

    void SetValeurs(const TBaseXiOV& ABase, uint32_t ANumCours, const TypeDomaine& ADomaine);
};

// The course's classes, TDs and options in the weeks; when the course has a group in the weeks,
// the resources related to its first group instead, written "<group>{...}". A part is written
// "<class><partition>part".
class TChampExportPromo_eStarSA : public TChampExportListe_eStarSA
{
public:
    using TChampExportListe_eStarSA::TChampExportListe_eStarSA;
    ~TChampExportPromo_eStarSA() override;

    void GetAs(const TOptionsFormatImportExport& AFormat, QVariant& AVal) override;
    void InitialiserValeur() override;

    void SetValeurs(const TBaseXiOV& ABase, uint32_t ANumCours, const TypeDomaine& ADomaine);
    // The group the classes were found through, 0 for none.
    uint32_t AvecGroupe() const { return FAvecGroupe; }

    // The text of one class, part or other resource; empty for a resource the base does not hold.
    static QString LibellePromoPourExport(const TBaseXiOV& ABase, uint32_t ARessource);

private:
    uint32_t FAvecGroupe = 0;
    QString FNomGroupe;
};

class TChampExportDuree_eStarSA : public TChampExportDuree
{
public:
    TChampExportDuree_eStarSA(const QString& ANom, const QString& ANomColonne);
    ~TChampExportDuree_eStarSA() override;

    // ANbPlace places of the grid, each place worth ADureeSeq minutes divided by the grid's places
    // per hour (1 when it gives 0), in whole seconds.
    void SetEnNombreDePlaces(int32_t ANbPlace, int32_t ADureeSeq, uint32_t APlacesParHeure);
};

} // namespace orv
