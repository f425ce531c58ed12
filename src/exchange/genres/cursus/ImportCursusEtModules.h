#pragma once
// TImportCursusEtModules: reads the lines of the cursus and modules export back, creating the
// cursus, modules, subjects, labels of elective subjects and contributions they name. A line of
// nature "Obligatoire à choix" opens a label (of the line's module, else of its cursus); the
// following lines of nature "AuChoix" place their contributions under it until another label
// opens. A contribution's duration for each course typology is its "TYPE_" column in
// centi-hours; a module of a cursus is attached to it.
//
//   Possede<TImportCursusEtModules> imp = Creer<TImportCursusEtModules>();
//   imp->SetXiBase(&base);
//   imp->SetRecherche(&extraction, parametres);
//   imp->LancerImport(source, correspondance, handler);
//
// A contribution the cursus already holds (the subject contributes to it already) is passed
// over with its durations, the line still taken.

#include "exchange/ov/base/ImportOV.h"
#include "exchange/ov/recherche/ContexteRechercheImport.h"

#include <cstdint>
#include <vector>

namespace orv {

class TChampImportDuree;
class TChampImportEnumere;
class TChampImportInteger;
class TChampImportString;

// A line refused: a subject, module or cursus that cannot be found nor created, or a module
// that cannot be attached to its cursus (the reason with it).
inline constexpr TypeCodeValidationImportExport CodeImportCursusRefuse = 178;

class TImportCursusEtModules : public TImportOV
{
public:
    ORV_META_CLASSE_DECLAREE(TImportCursusEtModules, TImportOV)
    TImportCursusEtModules();
    ~TImportCursusEtModules() override;

    void SetRecherche(IExtractionImport* AExtraction, const TParametresRechercheImport& AParametres)
    {
        FExtraction = AExtraction;
        FParametresRecherche = AParametres;
    }

    void InitialiserImport(TCorrespondanceImport& ACorrespondance) override;
    bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport& ACorrespondance,
                      const TypeHandlerImportExport& AHandlerErreur) override;
    void ValiderEtTransfererImport(TCorrespondanceImport& ACorrespondance,
                                   const TypeHandlerImportExport& AHandlerErreur) override;

protected:
    void DeclarerChamps() override;
    // One duration field for each course typology of the base but "none", as the export.
    void DeclarerChampsDeBase() override;

private:
    struct DureeParTypologie
    {
        uint32_t NumeroTypologie = 0;
        TChampImportDuree* Champ = nullptr;
    };

    TContexteRechercheImport Contexte() { return {Base(), FExtraction, FParametresRecherche}; }
    bool EstDonne(const TChampImport* AChamp) const;
    QString Valeur(const TChampImportString* AChamp) const;

    IExtractionImport* FExtraction = nullptr;
    TParametresRechercheImport FParametresRecherche;
    TCorrespondanceImport* FCorrespondance = nullptr;
    uint32_t FNumLib = 0;

    TChampImportString* FCursusNom = nullptr;
    TChampImportString* FCursusCode = nullptr;
    TChampImportString* FModuleNom = nullptr;
    TChampImportString* FModuleCode = nullptr;
    TChampImportString* FMatiereNom = nullptr;
    TChampImportString* FMatiereCode = nullptr;
    TChampImportString* FMatiereId = nullptr;
    TChampImportInteger* FMatECTS = nullptr;
    TChampImportEnumere* FNature = nullptr;
    std::vector<DureeParTypologie> FDuree;
};

} // namespace orv
