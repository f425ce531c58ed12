#pragma once
// TExport_eStarSA: the placed courses of a week that the vIZ planning application reads, one line
// per course of the chosen classes (or of their partition parts). Parent courses, unplaced ones
// and courses away from the week are left out; a course comes once, in internal-number order.
//
//   Possede<TExport_eStarSA> exp = Creer<TExport_eStarSA>();
//   exp->SetXiBase(&base);
//   exp->SetLesClasses(classes);
//   exp->SetDomaineReference(semaine);              // one week
//   exp->LancerExport(cible, correspondance, handler, nullptr);
//
// The durations count the target options' DureeSequenceEnMn minutes per hour of the grid (60:
// the course's own duration). Without class or without week nothing is written but the header.

#include "exchange/ov/base/ExportOV.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace orv {

class TChampExportDuree_eStarSA;
class TChampExportMatiereOV;
class TChampExportProf_eStarSA;
class TChampExportPromo_eStarSA;
class TChampExportSalle_eStarSA;
class TChampExportString;

class TExport_eStarSA : public TExportOV
{
public:
    ORV_META_CLASSE_DECLAREE(TExport_eStarSA, TExportOV)
    TExport_eStarSA();
    ~TExport_eStarSA() override;

    const std::vector<uint32_t>& LesClasses() const { return FLesClasses; }
    void SetLesClasses(std::vector<uint32_t> AClasses) { FLesClasses = std::move(AClasses); }
    void SetDomaineReference(const TypeDomaine& ADomaine) { FDomaineRef = ADomaine; }

    void InitialiserExport(TCibleExport& ACible) override;
    bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorrespondance) override;
    // No list screen shows these fields.
    QStringList GetNomRefChampsParNomColonneAffichage(const QString& ANomColonne) const override;

    // The courses of the last run's list, in the order they are written.
    const std::vector<uint32_t>& ListeCours() const { return FListeCours; }
    // The classes with their partition parts; then every placed child or simple course that has
    // one of them within the reference weeks.
    void ConstruireListeCours();

protected:
    void DeclarerChamps() override;

private:
    void Remplir(uint32_t ACours, int32_t ADureeSequence);

    std::vector<uint32_t> FListeCours;
    std::vector<uint32_t> FLesClasses;
    TypeDomaine FDomaineRef;

    TChampExportString* FNumero = nullptr;
    TChampExportDuree_eStarSA* FDuree = nullptr;
    TChampExportString* FJour = nullptr;
    TChampExportString* FHeure = nullptr;
    TChampExportMatiereOV* FCodeMatiere = nullptr;
    TChampExportMatiereOV* FMatiere = nullptr;
    TChampExportProf_eStarSA* FEnseignant = nullptr;
    TChampExportPromo_eStarSA* FClasse = nullptr;
    TChampExportSalle_eStarSA* FSalle = nullptr;
    TChampExportString* FFrequence = nullptr;
    TChampExportString* FDiscipline = nullptr;
    TChampExportString* FAlternance = nullptr;
    TChampExportString* FModalite = nullptr;
    TChampExportString* FPonderation = nullptr;
    int32_t FDureeSequence = 60;
};

} // namespace orv
