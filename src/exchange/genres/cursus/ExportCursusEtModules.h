#pragma once
// TExportCursusEtModules: the cursus and modules of the base, one line for each cursus, module,
// label of elective subjects and subject contribution, with one duration column per course
// typology ("TYPE_" and the typology's name without its "~"). A cursus's modules come first,
// each with its labels and contributions, then the cursus's own contributions; the modules of
// no cursus follow all cursus, with empty cursus columns. "NUMERO" counts cursus, module and
// line: 1.1.1, 1.1.2, 1.2.1...
//
//   Possede<TExportCursusEtModules> exp = Creer<TExportCursusEtModules>();
//   exp->SetXiBase(&base);
//   exp->SetCandidats(cursusDeLUtilisateur, modulesDeLUtilisateur);   // none: all of them
//   exp->LancerExport(cible, correspondance, handler, nullptr);
//
// The typology columns are those of the base handed in (declared when it is), as the dialogs
// list them.

#include "exchange/ov/base/ExportOV.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace orv {

class TChampExportDureeOV;
class TChampExportInteger;
class TChampExportString;

// One line of the export: the cursus, the module, the label and the contribution it shows, each
// 0 when absent (a label line has a label and no contribution).
struct TCursusModuleApport
{
    uint32_t NumCursus = 0;
    uint32_t NumModule = 0;
    uint32_t NumLibelle = 0;
    uint32_t NumMatiere = 0;
};

// The reference name of a typology's duration field: "TYPE_" and its name without "~".
QString NomChampTypologie(const QString& ANomTypologie);

class TExportCursusEtModules : public TExportOV
{
public:
    ORV_META_CLASSE_DECLAREE(TExportCursusEtModules, TExportOV)
    TExportCursusEtModules();
    ~TExportCursusEtModules() override;

    // The cursus and modules the user selected (the dialog's export); none, or an unattended
    // run: every one.
    void SetCandidats(std::optional<std::vector<uint32_t>> ACursus, std::optional<std::vector<uint32_t>> AModules)
    {
        FCursusCandidats = std::move(ACursus);
        FModulesCandidats = std::move(AModules);
    }
    const std::vector<TCursusModuleApport>& Lignes() const { return FListeTriplet; }

    void InitialiserExport(TCibleExport& ACible) override;
    bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorrespondance) override;
    // By the name of a column of the modules or cursus list.
    QStringList GetNomRefChampsParNomColonneAffichage(const QString& ANomColonne) const override;

protected:
    void DeclarerChamps() override;
    // One duration field for each course typology of the base but "none", by name.
    void DeclarerChampsDeBase() override;

private:
    // The label and contribution lines of an element.
    bool AjouterApports(uint32_t ACursus, uint32_t AModule);

    std::optional<std::vector<uint32_t>> FCursusCandidats;
    std::optional<std::vector<uint32_t>> FModulesCandidats;
    std::vector<TCursusModuleApport> FListeTriplet;
    int32_t FCptCursus = 1;
    int32_t FCptModule = 1;
    int32_t FCptApport = 1;

    TChampExportString* FNumero = nullptr;
    TChampExportString* FCurCode = nullptr;
    TChampExportString* FCurNom = nullptr;
    TChampExportString* FModCode = nullptr;
    TChampExportString* FModNom = nullptr;
    TChampExportString* FNature = nullptr;
    TChampExportString* FMatCode = nullptr;
    TChampExportString* FMatNom = nullptr;
    TChampExportString* FMatId = nullptr;
    TChampExportInteger* FMatECTS = nullptr;
    // Each typology's number and duration field.
    std::vector<std::pair<uint32_t, TChampExportDureeOV*>> FDurees;
};

} // namespace orv
