#pragma once
// TExportGroupe: the groups of promotions, TDs and options, one line each in the order of the
// groups list, followed, with the option to deploy the resources, by one line a component (its
// promotion, TD or option) numbered "group.001", "group.002"... that repeats the group's code and
// name. The dialog exports the groups whose row of the groups list is extracted and visible (a
// group left out leaves its components out too); a scheduled run (SurExportAutomatique) every
// group.
//
//   Possede<TExportGroupe> exp = Creer<TExportGroupe>();
//   exp->SetXiBase(&base);
//   exp->SetSemainesReference(parametres.DomaineAffichage());   // head-counts and students
//   exp->SetEffectifCalcule(effectifs);                          // the computed head-counts
//   exp->SetFormateurOccupation(formateur);                      // the program's occupation texts
//   exp->LancerExport(cible, correspondance, handler, nullptr);
//
// "EFF_CALC" and "ID_ELEVE" are offered only in a base managed by students.

#include "exchange/ov/base/ExportOV.h"
#include "exchange/ov/champs/ChampsExportOccupationOV.h"
#include "users/parametres/EnumerationsParametresUtilisateur.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TChampExportDiplomeOV;
class TChampExportInteger;
class TChampExportListeSimple;
class TChampExportString;

// The computed head-count of a resource over weeks.
using TEffectifCalculeOV = std::function<uint32_t(uint32_t ARessource, const TypeDomaine& ASemaines)>;

class TExportGroupe : public TExportOV
{
public:
    ORV_META_CLASSE_DECLAREE(TExportGroupe, TExportOV)
    TExportGroupe();
    ~TExportGroupe() override;

    // The weeks the head-counts, the students and the period's occupation are taken over (the
    // user's display weeks); the whole year until set.
    void SetSemainesReference(const TypeDomaine& ASemaines) { FSemaines = ASemaines; }
    // The computed head-counts (none: 0 is written).
    void SetEffectifCalcule(TEffectifCalculeOV AEffectif) { FEffectifCalcule = std::move(AEffectif); }
    // The occupation texts (none: the occupation fields stay empty).
    void SetFormateurOccupation(TFormateurOccupationOV AFormateur);
    // The user's kind of occupation display, which column of the list an occupation field shows.
    void SetGenreAffichageOccupation(TypeAffichageOccupation AGenre) { FGenreAffichage = AGenre; }

    void InitialiserExport(TCibleExport& ACible) override;
    bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorrespondance) override;
    // By the name of a column of the groups list ("ColGroupeCode"...).
    QStringList GetNomRefChampsParNomColonneAffichage(const QString& ANomColonne) const override;

protected:
    void DeclarerChamps() override;

private:
    // A line of the run: a group's (no component) or one of its components'.
    struct TypeLigne
    {
        uint32_t Groupe = 0;
        uint32_t Composante = 0;
    };
    void RemplirRessource(uint32_t ARessource);

    std::vector<TypeLigne> FLignes;
    size_t FPosition = 0;
    int32_t FNumSsLigne = 0;
    bool FDureeEnDecimal = false;
    TypeDomaine FSemaines = DomainePlein;
    TEffectifCalculeOV FEffectifCalcule;
    TypeAffichageOccupation FGenreAffichage = TypeAffichageOccupation::AOccup_Volume;

    TChampExportString* FNumero = nullptr;
    TChampExportString* FIdent = nullptr;
    TChampExportString* FCode = nullptr;
    TChampExportString* FNom = nullptr;
    TChampExportDiplomeOV* FCodeCompos = nullptr;
    TChampExportDiplomeOV* FNomCompos = nullptr;
    TChampExportInteger* FEffSaisi = nullptr;
    TChampExportInteger* FEffCalcule = nullptr;
    TChampExportOccAnnuelleOV* FAnTaux = nullptr;
    TChampExportOccAnnuelleOV* FAnDuree = nullptr;
    TChampExportOccAnnuelleOV* FAnVolume = nullptr;
    TChampExportOccPeriodeOV* FPerTaux = nullptr;
    TChampExportOccPeriodeOV* FPerDuree = nullptr;
    TChampExportOccPeriodeOV* FPerVolume = nullptr;
    TChampExportListeSimple* FEleves = nullptr;
};

} // namespace orv
