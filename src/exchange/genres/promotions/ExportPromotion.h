#pragma once
// TExportPromotion: the promotions of the promotions list, one line for each promotion and one
// for each of its TDs and options, in the list's order. A promotion's line is numbered after
// its rank ("1"), a part's after its promotion, the rank of its partition within the promotion
// and its rank within the partition ("1.1.1", "1.1.2", "1.2.1"); with the families one per line,
// ".001", ".002"... follow. The dialog exports the rows of the list the user shows and extracted;
// a scheduled run every row the list shows.
//
//   Possede<TExportPromotion> exp = Creer<TExportPromotion>();
//   exp->SetXiBase(&base);
//   exp->SetFormateurOccupation(formateur, semaines);   // the program's occupation texts
//   exp->SetEffectifCalcule(effectifs);                 // the computed head-counts
//   exp->LancerExport(cible, correspondance, handler, nullptr);
//
// The computed head-count and the students' identifiers are written only when the base manages
// its students one by one, the cursus only with modules and cursus on.

#include "exchange/ov/base/ExportOV.h"
#include "exchange/ov/champs/ChampsExportOccupationOV.h"
#include "users/parametres/EnumerationsParametresUtilisateur.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TChampExportCursusOV;
class TChampExportDiplomeOV;
class TChampExportDureeOV;
class TChampExportFamillesOV;
class TChampExportInteger;
class TChampExportLibelleClasseOV;
class TChampExportListeSimple;
class TChampExportString;
class TOptionsFormatImportExport;

// The computed head-count of a promotion or part over the weeks.
using TypeEffectifCalculeOV = std::function<uint32_t(uint32_t ARessource, const TypeDomaine& ASemaines)>;

class TExportPromotion : public TExportOV
{
public:
    ORV_META_CLASSE_DECLAREE(TExportPromotion, TExportOV)
    TExportPromotion();
    ~TExportPromotion() override;

    // The occupation texts (none: the occupation fields stay empty) and the user's display weeks,
    // which also bound the computed head-count, the teachers and the students written.
    void SetFormateurOccupation(TFormateurOccupationOV AFormateur, const TypeDomaine& ASemainesAffichage = DomainePlein);
    void SetEffectifCalcule(TypeEffectifCalculeOV AEffectif) { FEffectifCalcule = std::move(AEffectif); }
    // The user's kind of occupation display (entry of the promotions), which column an
    // occupation field shows; another kind gives none.
    void SetGenreAffichageOccupation(int32_t AGenre) { FGenreAffichage = AGenre; }

    void InitialiserExport(TCibleExport& ACible) override;
    bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorrespondance) override;
    // By the name of a column of the promotions list ("ColClasseCode"...).
    QStringList GetNomRefChampsParNomColonneAffichage(const QString& ANomColonne) const override;

protected:
    void DeclarerChamps() override;

private:
    struct TLigne
    {
        uint32_t Ressource = 0;
        QString Numero;
    };
    void Remplir(uint32_t ARessource);

    std::vector<TLigne> FLignes;
    int32_t FCptSsLigne = 1;
    TypeDomaine FSemaines = DomainePlein;
    TypeEffectifCalculeOV FEffectifCalcule;
    int32_t FGenreAffichage = 0;
    bool FParEleves = false;
    bool FAvecCursus = false;
    const TOptionsFormatImportExport* FOptions = nullptr;

    TChampExportString* FNumero = nullptr;
    TChampExportString* FIdent = nullptr;
    TChampExportDiplomeOV* FCode = nullptr;
    TChampExportDiplomeOV* FNom = nullptr;
    TChampExportLibelleClasseOV* FLibLong = nullptr;
    TChampExportInteger* FEffSaisi = nullptr;
    TChampExportInteger* FEffCalcule = nullptr;
    TChampExportInteger* FNbEnseignants = nullptr;
    TChampExportDureeOV* FMHJ = nullptr;
    TChampExportDureeOV* FMHH = nullptr;
    TChampExportOccAnnuelleOV* FAnTaux = nullptr;
    TChampExportOccAnnuelleOV* FAnDuree = nullptr;
    TChampExportOccAnnuelleOV* FAnVolume = nullptr;
    TChampExportOccPeriodeOV* FPerTaux = nullptr;
    TChampExportOccPeriodeOV* FPerDuree = nullptr;
    TChampExportOccPeriodeOV* FPerVolume = nullptr;
    TChampExportListeSimple* FEleves = nullptr;
    TChampExportFamillesOV* FFamille = nullptr;
    TChampExportString* FCalendrier = nullptr;
    TChampExportCursusOV* FCursusCode = nullptr;
    TChampExportCursusOV* FCursusNom = nullptr;
    TChampExportCursusOV* FCursusPeriode = nullptr;
};

} // namespace orv
