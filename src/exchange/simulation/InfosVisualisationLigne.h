#pragma once
// What the import preview shows of one line read: a cell per source column holding the text
// read, and for each cell and for the line itself what the import would do (a status of
// TypeSolutionErreurImportation) and why. Cell 0 is the line itself (its value means nothing);
// cell i, from 1, the i-th source column of the previewed correspondence.

#include "exchange/champs/ExceptionsImportStatut.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TypeInfosVisualisationCellule
{
    QString Valeur;
    TypeSolutionErreurImportation Solution = TypeSolutionErreurImportation::SEI_OK;
    // Empty when there is nothing to say.
    QString StrMessage;
};

class TInfosVisualisationLigne
{
public:
    // ANbColonnes + 1 cells, each SEI_OK without value or message.
    explicit TInfosVisualisationLigne(int32_t ANbColonnes);

    int32_t NbCellules() const { return static_cast<int32_t>(FTableau.size()); }
    // The cell at AIndice (0: the line), within 0 .. NbCellules() - 1.
    TypeInfosVisualisationCellule& Cellule(int32_t AIndice) { return FTableau[static_cast<size_t>(AIndice)]; }
    const TypeInfosVisualisationCellule& Cellule(int32_t AIndice) const
    {
        return FTableau[static_cast<size_t>(AIndice)];
    }

private:
    std::vector<TypeInfosVisualisationCellule> FTableau;
};

} // namespace orv
