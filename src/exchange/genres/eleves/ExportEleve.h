#pragma once
// TExportEleve: the students of the base, one line each (more with one family per line: "12.001",
// "12.002"...), with their identity, address, telephones, promotions, families and their first
// two parents ("R1_", "R2_": the student's ties in the order of the tie table by student and
// parent; a third parent is not written). The dialog exports the students that are visible and
// extracted, by name and first name; a scheduled run (SurExportAutomatique) every student, in
// creation order.
//
//   Possede<TExportEleve> exp = Creer<TExportEleve>();
//   exp->SetXiBase(&base);
//   exp->LancerExport(cible, correspondance, handler, nullptr);
//
// The provinces ("PROVINCE", "R1_Province", "R2_Province") exist only in the Italian version of
// the program, read when the fields are declared.

#include "exchange/ov/base/ExportOV.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"

#include <array>
#include <cstdint>
#include <vector>

namespace orv {

class TChampExportAdmissionOV;
class TChampExportBoolean;
class TChampExportDate;
class TChampExportFamillesOV;
class TChampExportParenteOV;
class TChampExportPortableOV;
class TChampExportProfessionOV;
class TChampExportPromotionsOV;
class TChampExportProvinceOV;
class TChampExportSexe;
class TChampExportSituationOV;
class TChampExportString;
struct TResourceString;

class TExportEleve : public TExportOV
{
public:
    ORV_META_CLASSE_DECLAREE(TExportEleve, TExportOV)
    TExportEleve();
    ~TExportEleve() override;

    void InitialiserExport(TCibleExport& ACible) override;
    bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorrespondance) override;
    // By the name of a column of the student list ("ColEleveNom"...).
    QStringList GetNomRefChampsParNomColonneAffichage(const QString& ANomColonne) const override;

    // The students of the run, in their order.
    const std::vector<uint32_t>& ListeEtudiants() const { return FListeEtudiants; }

protected:
    void DeclarerChamps() override;

private:
    // The twenty fields of one parent.
    struct TChampsResponsable
    {
        TChampExportString* Civilite = nullptr;
        TChampExportString* Nom = nullptr;
        TChampExportString* Prenom = nullptr;
        TChampExportParenteOV* Parente = nullptr;
        TChampExportProfessionOV* Profession = nullptr;
        TChampExportSituationOV* Situation = nullptr;
        std::array<TChampExportString*, 4> Adresses{};
        TChampExportString* CodePostal = nullptr;
        TChampExportString* Ville = nullptr;
        TChampExportProvinceOV* Province = nullptr;
        TChampExportString* Pays = nullptr;
        TChampExportString* Email = nullptr;
        TChampExportString* Fixe = nullptr;
        TChampExportPortableOV* Portable = nullptr;
        TChampExportPortableOV* IndPort = nullptr;
        TChampExportString* Bureau = nullptr;
        TChampExportBoolean* SMS = nullptr;
        TChampExportBoolean* Courrier = nullptr;
    };

    void DeclarerResponsable(TChampsResponsable& AChamps, int32_t ARang, bool AVersionItalienne);
    void RemplirEleve(uint32_t AEleve);
    // The parent of that tie (0: none) into the fields of one block.
    void RemplirResponsable(TChampsResponsable& AChamps, uint32_t ARelation);
    void RemplirNumero();

    TOptionsFormatExportOV FOptionsParDefaut;
    const TOptionsFormatExportOV* FOptions = nullptr;
    int32_t FCptSsLigne = 1;
    std::vector<uint32_t> FListeEtudiants;
    bool FFamillesParLigne = false;

    TChampExportString* FNumero = nullptr;
    TChampExportString* FCivilite = nullptr;
    TChampExportString* FNom = nullptr;
    TChampExportString* FNomJF = nullptr;
    TChampExportString* FPrenom = nullptr;
    TChampExportDate* FDateNaissance = nullptr;
    TChampExportString* FLieuNaissance = nullptr;
    TChampExportString* FNationalite = nullptr;
    TChampExportSexe* FSexe = nullptr;
    TChampExportString* FEmail = nullptr;
    std::array<TChampExportString*, 4> FAdresses{};
    TChampExportString* FCodePostal = nullptr;
    TChampExportString* FVille = nullptr;
    TChampExportProvinceOV* FProvince = nullptr;
    TChampExportString* FPays = nullptr;
    TChampExportString* FFixe = nullptr;
    TChampExportPortableOV* FPortable = nullptr;
    TChampExportPortableOV* FPortableIndicatif = nullptr;
    TChampExportString* FNumeroNational = nullptr;
    TChampExportPromotionsOV* FCodePromo = nullptr;
    TChampExportPromotionsOV* FPromotion = nullptr;
    TChampExportPromotionsOV* FIdPromo = nullptr;
    TChampExportPromotionsOV* FDateEntree = nullptr;
    TChampExportPromotionsOV* FDateSortie = nullptr;
    TChampExportBoolean* FRedoublant = nullptr;
    TChampExportString* FCursus = nullptr;
    TChampExportAdmissionOV* FModeAdmission = nullptr;
    TChampExportString* FCAS = nullptr;
    TChampExportString* FUID = nullptr;
    TChampExportString* FIdConnexion = nullptr;
    TChampExportFamillesOV* FFamille = nullptr;
    TChampsResponsable FResp1;
    TChampsResponsable FResp2;
};

} // namespace orv
