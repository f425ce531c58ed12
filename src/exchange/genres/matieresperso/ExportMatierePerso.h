#pragma once
// TExportMatierePerso: for each promotion or part handed in (in an unattended run, or with
// none handed in, every promotion followed by its TDs and options), every visible subject it
// takes courses of, with the label it sees in its place (the personalised subject of its
// relation with the subject; empty when it has none). The rows are built once per export
// object, behind the waiting box handed in, and a later run of the same object writes them
// again.
//
//   Possede<TExportMatierePerso> exp = Creer<TExportMatierePerso>();
//   exp->SetXiBase(&base);
//   exp->SetPromotions(promotionsVisibles);      // the promotions list's rows; none: every one
//   exp->SetMatiereVisible(visible);             // the user's visibility; none: all visible
//   exp->SetPatience(patience);
//   exp->LancerExport(cible, correspondance, handler, nullptr);

#include "exchange/ov/base/ExportOV.h"
#include "runtime/application/AvecPatience.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace orv {

class TChampExportDiplomeOV;
class TChampExportString;

// One row: the promotion or part, the subject and their relation (0 when none).
struct TExpMatPerso
{
    uint32_t NumeroRessource = 0;
    uint32_t NumeroMatiere = 0;
    uint32_t NumeroRelResMat = 0;
};

class TExportMatierePerso : public TExportOV
{
public:
    ORV_META_CLASSE_DECLAREE(TExportMatierePerso, TExportOV)
    TExportMatierePerso();
    ~TExportMatierePerso() override;

    void SetPromotions(std::optional<std::vector<uint32_t>> APromotions) { FPromotions = std::move(APromotions); }
    void SetMatiereVisible(std::function<bool(uint32_t)> AVisible) { FMatiereVisible = std::move(AVisible); }
    void SetPatience(TAvecPatience APatience) { FPatience = std::move(APatience); }
    const std::vector<TExpMatPerso>& Lignes() const { return FListeRessources; }

    void InitialiserExport(TCibleExport& ACible) override;
    bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorrespondance) override;
    // No list column shows this kind.
    QStringList GetNomRefChampsParNomColonneAffichage(const QString&) const override { return {}; }

protected:
    void DeclarerChamps() override;

private:
    void Construire();

    std::optional<std::vector<uint32_t>> FPromotions;
    std::function<bool(uint32_t)> FMatiereVisible;
    TAvecPatience FPatience;
    std::vector<TExpMatPerso> FListeRessources;
    bool FConstruite = false;

    TChampExportString* FNumero = nullptr;
    TChampExportString* FIdClasse = nullptr;
    TChampExportDiplomeOV* FCodeClasse = nullptr;
    TChampExportDiplomeOV* FNomClasse = nullptr;
    TChampExportString* FIdMat = nullptr;
    TChampExportString* FCodeMat = nullptr;
    TChampExportString* FNomMat = nullptr;
    TChampExportString* FMatPerso = nullptr;
};

} // namespace orv
