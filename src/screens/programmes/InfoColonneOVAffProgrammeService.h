#pragma once
// TInfoColonneOVAffProgrammeService: one column of a teacher's services and lessons. It draws
// the two title rows (the lesson columns under one common title) and the cells of the rows of a
// TXiAffichageProgrammeService: service rows bold on the level colour, lessons with their
// state's picture, date, rooms, duration and content. Editing is the frame's: the column hands
// the edited cell to it.
//
// Threads: the user-interface thread only.

#include "presentation/cellules/InfoColonneOVClientGraphique.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

class TXiAffichageProgrammeService;

class TInfoColonneOVAffProgrammeService : public TInfoColonneOVClientGraphique
{
public:
    using TEdition = std::function<void(const QString& ANomColonne, int32_t ARow)>;

    TInfoColonneOVAffProgrammeService(TXiAffichageProgrammeService& ATable, const QString& ANom, int32_t ALargeur,
                                      TEdition AEdition);

    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

    // The text a cell of that column shows for a row (also its hint).
    static QString TexteCellule(const QString& ANomColonne, const struct TypeAffichageProgrammeService& ALigne);

private:
    TXiAffichageProgrammeService& FTable;
    TEdition FEdition;
};

} // namespace orv
