#pragma once
// TExportParent: the parents of the base, one line each. The dialog exports the parents its
// world hands in (those the parents list shows and the user extracted), in ascending number; a
// scheduled run (SurExportAutomatique) every parent, by name, first name, address and civility.
//
//   Possede<TExportParent> exp = Creer<TExportParent>();
//   exp->SetXiBase(&base);
//   exp->SetParentsExtraits(parentsDeLaListe);
//   exp->LancerExport(cible, correspondance, handler, nullptr);
//
// "Province" exists only in the Italian version of the program, read when the fields are
// declared.

#include "exchange/ov/base/ExportOV.h"

#include <array>
#include <cstdint>
#include <vector>

namespace orv {

class TChampExportBoolean;
class TChampExportPortableOV;
class TChampExportProfessionOV;
class TChampExportProvinceOV;
class TChampExportSituationOV;
class TChampExportString;

class TExportParent : public TExportOV
{
public:
    ORV_META_CLASSE_DECLAREE(TExportParent, TExportOV)
    TExportParent();
    ~TExportParent() override;

    // The parents of the user's list (the dialog's export); unused unattended.
    void SetParentsExtraits(std::vector<uint32_t> AParents) { FParentsExtraits = std::move(AParents); }

    void InitialiserExport(TCibleExport& ACible) override;
    bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorrespondance) override;
    // By the name of a column of the parents list ("ColParentsNom"...).
    QStringList GetNomRefChampsParNomColonneAffichage(const QString& ANomColonne) const override;

protected:
    void DeclarerChamps() override;

private:
    std::vector<uint32_t> FParentsExtraits;
    std::vector<uint32_t> FListeParents;

    TChampExportString* FNumero = nullptr;
    TChampExportString* FCivilite = nullptr;
    TChampExportString* FNom = nullptr;
    TChampExportString* FPrenom = nullptr;
    TChampExportProfessionOV* FProfession = nullptr;
    TChampExportSituationOV* FSituation = nullptr;
    std::array<TChampExportString*, 4> FAdresses{};
    TChampExportString* FCodePostal = nullptr;
    TChampExportString* FVille = nullptr;
    TChampExportProvinceOV* FProvince = nullptr;
    TChampExportString* FPays = nullptr;
    TChampExportString* FEmail = nullptr;
    TChampExportString* FFixe = nullptr;
    TChampExportPortableOV* FPortable = nullptr;
    TChampExportPortableOV* FPortableIndicatif = nullptr;
    TChampExportString* FBureau = nullptr;
    TChampExportBoolean* FSMS = nullptr;
    TChampExportBoolean* FCourrier = nullptr;
};

} // namespace orv
