#pragma once
// TExportMatiere: the subjects of the base by label then code, one line each (more with their
// families one per line). The dialog exports the subjects its world hands in (those the user
// extracted and may see); a scheduled run (SurExportAutomatique) every subject. The blank subject
// is never written.
//
//   Possede<TExportMatiere> exp = Creer<TExportMatiere>();
//   exp->SetXiBase(&base);
//   exp->SetMatieresExtraites(matieresDeLaListe);
//   exp->LancerExport(cible, correspondance, handler, nullptr);
//
// "COEFF" (the apprenticeship centre's coefficient, stored in hundredths) is written only when
// the base has that option on; the dialogs offer it only then.

#include "exchange/ov/base/ExportOV.h"

#include <cstdint>
#include <vector>

namespace orv {

class TChampExportDouble;
class TChampExportDureeOV;
class TChampExportFamillesOV;
class TChampExportString;
class TOptionsFormatImportExport;

class TExportMatiere : public TExportOV
{
public:
    ORV_META_CLASSE_DECLAREE(TExportMatiere, TExportOV)
    TExportMatiere();
    ~TExportMatiere() override;

    // The subjects of the user's list, in any order (the dialog's export); unused unattended.
    void SetMatieresExtraites(std::vector<uint32_t> AMatieres) { FMatieresExtraites = std::move(AMatieres); }

    void InitialiserExport(TCibleExport& ACible) override;
    bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorrespondance) override;
    // By the name of a column of the subjects list ("ColMatiereCode"...).
    QStringList GetNomRefChampsParNomColonneAffichage(const QString& ANomColonne) const override;

protected:
    void DeclarerChamps() override;

private:
    void Remplir(uint32_t AMatiere);

    std::vector<uint32_t> FMatieresExtraites;
    std::vector<uint32_t> FListeMatiere;
    int32_t FNumSousLigne = 1;
    bool FAvecCoefficient = false;
    const TOptionsFormatImportExport* FOptions = nullptr;

    TChampExportString* FNumero = nullptr;
    TChampExportString* FIdent = nullptr;
    TChampExportString* FCode = nullptr;
    TChampExportString* FLibelle = nullptr;
    TChampExportString* FLibLong = nullptr;
    TChampExportFamillesOV* FFamille = nullptr;
    TChampExportDureeOV* FMHJ = nullptr;
    TChampExportDureeOV* FMHH = nullptr;
    TChampExportDouble* FCoeff = nullptr;
};

// Whether the base has the apprenticeship centre's option on (its subjects' coefficients).
bool AvecCoefficientsMatieres(const TBaseXiOV* ABase);

} // namespace orv
