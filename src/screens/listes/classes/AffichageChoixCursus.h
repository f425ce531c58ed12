#pragma once
// The pick list of one cursus, or none: the lines of the visible cursus (the empty choice
// first, then by the user's sort field of cursus, by name ignoring case, by number), the
// content the shared selection box asks for its rows, and the routine that runs the box.
//
//   uint32_t cursus = 0;
//   if (SelectionnerUnCursus(contexte, cursus)) table.ModifierCursusDePeriodeNumero(periode, cursus);
//
// Rows of the box are ranks counted from 0; lines of the table are ranks counted from 1.
//
// Threads: the user-interface thread only.

#include "controls/selection/ContenuSelec.h"
#include "data/lignes/TableLignes.h"

#include <QString>

#include <cstdint>

namespace orv {

struct TContexteCursus;

struct TypeAffChoixCursus
{
    QString Cursus;        // the cursus's name as lists show it; "aucun" on the empty choice
    int32_t ValeurTri = 0; // rank under the user's sort field of cursus; 0 on the empty choice
    uint32_t NoCursus = 0; // 0 on the empty choice
};

class TAffichageChoixCursus
{
public:
    explicit TAffichageChoixCursus(const TContexteCursus& AContexte);
    ~TAffichageChoixCursus();
    TAffichageChoixCursus(const TAffichageChoixCursus&) = delete;
    TAffichageChoixCursus& operator=(const TAffichageChoixCursus&) = delete;

    // The empty choice, then every cursus the visibility filter lets through.
    void Initialiser();
    // ALigne from 1; AArticle unchanged when there is no such line.
    void GetArticleDeLigne(uint32_t ALigne, TypeAffChoixCursus& AArticle);
    // 0 when there is no such line.
    uint32_t GetNoCursusDeLigne(uint32_t ALigne);
    uint32_t NombreLignes();

private:
    const TContexteCursus& C;
    Table<TypeAffChoixCursus> FTable;
    TIndexTable<TypeAffChoixCursus>* FIndexTri = nullptr;
};

class TContenuSelecCursus : public TContenuSelec
{
public:
    explicit TContenuSelecCursus(const TContexteCursus& AContexte);
    ~TContenuSelecCursus() override;

    bool ValiderSelection(TSXSelec* ASender, const TTableauEntiers& ASelectionPlus,
                          const TTableauEntiers& ASelectionMoins) override;
    bool RecalculerChoix(TSXSelec* ASender, TTableauEntiers& ASelectionPlus, TTableauEntiers& ASelectionMoins,
                         int32_t& ANbChoix, bool AConserverSelection) override;
    QString GetTexte(TSXSelec* ASender, int32_t ACol, int32_t ARow, bool ASelectionne, QFont& AFont, int32_t& ABrush,
                     QRect& ARect, uint32_t& AFormat, int32_t ANoGroupeColonnes) override;

    // The chosen cursus, 0 for none.
    uint32_t Selection() const { return FSelection; }
    TAffichageChoixCursus& TableAffichage() { return FTableAffichage; }

private:
    // The row (from 0) of the chosen cursus; 0, the empty choice, when none is chosen.
    int32_t RangeeDuChoix();

    TAffichageChoixCursus FTableAffichage;
    uint32_t FSelection = 0;
};

// Runs the pick list modally; true with the chosen cursus (0 for none) when validated, false
// and 0 otherwise.
bool SelectionnerUnCursus(const TContexteCursus& AContexte, uint32_t& ANumeroCursus);

} // namespace orv
