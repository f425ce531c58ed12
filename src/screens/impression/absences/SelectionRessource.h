#pragma once
// TSelectionRessource: the decoration of the shared selection box that lets the user tick the
// promotions (or groupings) whose attendance sheets are printed from the absence grid. A click on
// the title row ticks every row, or unticks them all when all are ticked; a TD or option under a
// promotion (a promotion under a grouping) is ticked by a click anywhere on it; a row of the
// box's own kind is ticked in its check column and folded or unfolded elsewhere; its first cell
// shows the skin's fold picture, a TD's or option's the colour of its partition. The ticked
// numbers are handed back only when the box is confirmed.
//
//   std::vector<uint32_t> choisies = ...;
//   if (ChoisirRessourcesFeuillePresence(lignes, TypeGenreRessource::Classe, skin, choisies)) ...
//
// Threads: the user-interface thread only.

#include "controls/selection/SXDecoSelec.h"
#include "domain/enums/Enumerations.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class ILignesSelectionRessource;
class TSXbsSkinData;

class TSelectionRessource : public TSXDecoSelecPack
{
public:
    enum class TypeSelection : uint8_t { ToutCocher, ToutDecocher, RienFaire };

    // Any genre but Groupe stands for promotions. The rows and the skin (its fold pictures; the
    // skin manager's when null) outlive the decoration.
    TSelectionRessource(ILignesSelectionRessource& ALignes, TypeGenreRessource AGenre, TSXbsSkinData* ASkin = nullptr,
                        QWidget* AProprietaire = nullptr);
    ~TSelectionRessource() override;

    void InitialiseSelection(const std::vector<uint32_t>& AListe);
    std::vector<uint32_t> RecupereSelection() const { return FSelInitiales; }
    TypeGenreRessource GenreRessource() const { return FGenreRessource; }
    bool Tous() const { return FTous; }
    TypeSelection Action() const { return FAction; }

    bool ValiderSelection(TSXSelec* ASender, const TTableauEntiers& ASelectionPlus,
                          const TTableauEntiers& ASelectionMoins) override;
    bool RecalculerChoix(TSXSelec* ASender, TTableauEntiers& ASelectionPlus, TTableauEntiers& ASelectionMoins,
                         int32_t& ANbChoix, bool AConserverSelection) override;
    TypeEtatCoche GetCheckInitiale(TSXSelec* ASender, int32_t ARow) override;
    bool OnRequeteClic(TSXSelec* ASender, int32_t ARow, int32_t ACol) override;
    QString GetTexte(TSXSelec* ASender, int32_t ACol, int32_t ARow, bool ASelectionne, QFont& AFont, int32_t& ABrush,
                     QRect& ARect, uint32_t& AFormat, int32_t ANoGroupeColonnes) override;
    // The title's check cell painted over while not everything is ticked; a row's first cell
    // with its fold picture (rows of the box's kind) or its partition colour (TD and options).
    bool DessinerCellule(TSXSelec* ASender, int32_t ACol, int32_t ARow, bool ASelectionne, TCanevas& ACanevas,
                         const QRect& ARect) override;

private:
    ILignesSelectionRessource& FLignes;
    TypeGenreRessource FGenreRessource;
    TSXbsSkinData* FSkin;
    std::vector<uint32_t> FSelInitiales;
    std::vector<uint32_t> FSelectionnes;
    bool FTous = false;
    TypeSelection FAction = TypeSelection::RienFaire;
};

// Runs the box over the rows, titled "Sélection des promotions"; AListe becomes the ticked
// numbers unless the box was cancelled (then false and AListe unchanged). AAvantExecution, when
// given, gets the box and the decoration before the box runs (tests drive them there).
bool ChoisirRessourcesFeuillePresence(ILignesSelectionRessource& ALignes, TypeGenreRessource AGenre, TSXbsSkinData* ASkin,
                                      std::vector<uint32_t>& AListe,
                                      const std::function<void(TSXSelec&, TSelectionRessource&)>& AAvantExecution = {});

} // namespace orv
