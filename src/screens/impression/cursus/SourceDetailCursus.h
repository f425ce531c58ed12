#pragma once
// What the printed detail of the cursus reads: the rows of the cursus detail for a set of cursus
// (a module line's subjects, each with its nature, credits and contribution by course type), the
// label of a cursus, and the course types that get a column (the empty type left out, in name
// order). The program fills it from the cursus detail display over the open base; tests hand
// fixed rows.
//
//   TSourceDetailCursus s;
//   s.Lignes = [&](const std::vector<uint32_t>& ACursus) { ... };
//   s.LibelleCursus = [&](uint32_t ACursus) { return ...; };
//   s.Types = {{1, "TD", couleur}, {2, "TP", couleur}};
//
// Threads: the user-interface thread only.

#include "screens/impression/rapports/LigneMatiereImp.h"
#include "screens/impression/rapports/TypeCoursImp.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

struct TLigneDetailCursusImp : TLigneMatiereImp
{
    // The module the subject is in.
    QString Module;
    uint32_t NumeroModule = 0;

    // The rows of one subject merge into one cell on screen: same subject, module and nature.
    bool MemeMatiere(const TLigneDetailCursusImp& AAutre) const
    {
        return NumeroMatiere == AAutre.NumeroMatiere && Module == AAutre.Module && Nature == AAutre.Nature;
    }
};

struct TSourceDetailCursus
{
    std::function<std::vector<TLigneDetailCursusImp>(const std::vector<uint32_t>& ACursus)> Lignes;
    std::function<QString(uint32_t ACursus)> LibelleCursus;
    std::vector<TTypeCoursImp> Types;
};

} // namespace orv
