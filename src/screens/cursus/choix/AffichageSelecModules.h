#pragma once
// TAffichageSelecModules: the rows of the module choice of cursus. The modules the user may see
// that are not yet in every selected cursus, each with a check mark and its subjects folded
// under it (an optional subject shows as its choice label, once per label text).
//
//   TAffichageSelecModules t(contexte);
//   t.Initialiser({licence, master}, true);
//   t.CocherOuDecocherLElementDeRang(1);
//   t.NumerosModulesCochees();
//
// Modules sort by the user's module sort (name or code), then by name, so that modules of one
// sort value stay apart. Ranks are 1-based positions among the rows shown.
// Threads: the user-interface thread only.

#include "timetable/visu/NomEtCouleur.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

struct TContexteCursus;

struct TypeAffichageSelecModule
{
    uint32_t NumeroModule = 0;
    // A subject (or label) row under its module.
    bool EstLigneMatiereDuModule = false;
    QString NomModule;
    int32_t ValeurTriModule = 0;
    // A subject's stored name and colour, or a label's text on white.
    TypeNomEtCouleur NomEtCouleurMatiere;
    bool EstLibelleMatiereCursus = false;
    bool EstDeploye = false;
    bool EstCoche = false;
};

class TAffichageSelecModules
{
public:
    // AModuleVisible: the user's visibility filter of modules (empty: every module). Both
    // outlive the table.
    TAffichageSelecModules(const TContexteCursus& AContexte, std::function<bool(uint32_t)> AModuleVisible);

    void Initialiser(const std::vector<uint32_t>& ACursus, bool AAvecNonExtrait);
    void ReinitialiserSelonExtraction(bool AAvecNonExtrait) { Initialiser(std::vector<uint32_t>(FCursus), AAvecNonExtrait); }

    int32_t NombreArticlesVisibles() const { return int32_t(FIndexTri.size()); }
    bool GetElementDeRang(int32_t ARang, TypeAffichageSelecModule& ALigne) const;
    uint32_t NumeroDuRang(int32_t ARang) const;

    // On a module row only: folds or unfolds its subjects; switches its mark.
    void PloyerOuDeployerLaRubriqueDeRang(int32_t ARang);
    void CocherOuDecocherLElementDeRang(int32_t ARang);
    // 0-based positions of the checked module rows shown; the checked modules, ascending.
    std::vector<int32_t> GetRangElementsCoches() const;
    std::vector<uint32_t> NumerosModulesCochees() const;

    // The rank of the first row shown whose module name begins with the typed text, case
    // ignored; the number of rows shown when none does.
    int32_t GetRangPourParseur(const QString& AChaine) const;

private:
    void AjouterModule(uint32_t AModule, int32_t AValeurTri);
    int32_t Comparer(const TypeAffichageSelecModule& A, const TypeAffichageSelecModule& B) const;
    void CalculerIndexTri();

    const TContexteCursus& C;
    std::function<bool(uint32_t)> FModuleVisible;
    std::vector<uint32_t> FCursus;
    std::vector<TypeAffichageSelecModule> FLignes;
    std::vector<size_t> FIndexTri;
};

} // namespace orv
