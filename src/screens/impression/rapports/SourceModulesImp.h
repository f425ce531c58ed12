#pragma once
// What the printed modules read, in both layouts of their dialog. The list: its rows as the
// module list shows them (family headings and module lines, each line with the text of every
// column and whether the module is visible to the user), the printed columns in order with
// their widths in pixels, and the title of a column. The subjects: the detail lines of a set of
// modules (a subject with its nature, credits and contribution by course type), the label of a
// module and the course types that get a column (the empty type left out, in name order). The
// program fills them from the module displays over the open base; tests hand fixed rows.
//
//   TSourceMatieresModules s;
//   s.Lignes = [&](const std::vector<uint32_t>& AModules) { ... };
//   s.Types = {{1, "TD", couleur}};
//
// Threads: the user-interface thread only.

#include "screens/impression/rapports/ColonnesModuleImp.h"
#include "screens/impression/rapports/LigneMatiereImp.h"
#include "screens/impression/rapports/SourceListeFamilles.h"
#include "screens/impression/rapports/TypeCoursImp.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

struct TLigneListeModuleImp
{
    // A family heading line, its text in Rubriques.
    bool EstFamille = false;
    QString Rubriques;
    // By TypeColonneModuleImp.
    std::array<QString, NombreColonnesModuleImp> Textes;
    bool Visible = false;
};

using TSourceListeModules = TSourceListeFamilles<TLigneListeModuleImp, TypeColonneModuleImp>;

struct TLigneMatiereModuleImp : TLigneMatiereImp
{
    // Consecutive lines of one subject with one nature read as one cell.
    bool MemeMatiere(const TLigneMatiereModuleImp& AAutre) const
    {
        return NumeroMatiere == AAutre.NumeroMatiere && Matiere == AAutre.Matiere && Nature == AAutre.Nature;
    }
};

struct TSourceMatieresModules
{
    std::function<std::vector<TLigneMatiereModuleImp>(const std::vector<uint32_t>& AModules)> Lignes;
    std::function<QString(uint32_t AModule)> LibelleModule;
    std::vector<TTypeCoursImp> Types;
};

} // namespace orv
