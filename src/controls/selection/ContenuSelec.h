#pragma once
// What a selection box shows and what a pick means: the box asks its content for the number
// of items, their texts and initial check states, and tells it of every change. Items are
// numbered from 0; title rows are negative (-1 is the title line just above the first item);
// data columns are numbered from 0 and the check column is -1.

#include "controls/selection/OptionsSelec.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

class QFont;

namespace orv {

class TCanevas;
class TSXSelec;

using TTableauEntiers = std::vector<int32_t>;

class TContenuSelec
{
public:
    virtual ~TContenuSelec() = default;

    // True: the box may close with OK.
    virtual bool ValiderSelection(TSXSelec* ASender, const TTableauEntiers& ASelectionPlus,
                                  const TTableauEntiers& ASelectionMoins) = 0;
    // Sets the number of items and may change the two change sets; true: nothing left to choose.
    virtual bool RecalculerChoix(TSXSelec* ASender, TTableauEntiers& ASelectionPlus, TTableauEntiers& ASelectionMoins,
                                 int32_t& ANbChoix, bool AConserverSelection) = 0;
    virtual void Initialiser(TSXSelec*) {}
    virtual TypeEtatCoche GetCheckInitiale(TSXSelec*, int32_t /*ARow*/) { return TypeEtatCoche::cEtatDecoche; }
    virtual void OnSelect(TSXSelec*, const TTableauEntiers& /*ASelectionPlus*/, const TTableauEntiers& /*ASelectionMoins*/) {}
    virtual TypeEtatCoche DeterminerEtatCocheGenerale(TSXSelec*) { return TypeEtatCoche::cEtatCoche; }
    virtual bool OnRequeteClic(TSXSelec*, int32_t /*ARow*/, int32_t /*ACol*/) { return true; }
    // True with the new absolute selection applies it.
    virtual bool OnRequeteCocheGenerale(TSXSelec*, TypeEtatCoche /*AEtat*/, TTableauEntiers& ASelectionAbsolue)
    {
        ASelectionAbsolue.clear();
        return false;
    }
    virtual TypeResultatEdition OnEdit(TSXSelec*, int32_t /*ARow*/, int32_t /*ACol*/, const QRect& /*AScreenRect*/,
                                       TypeModeEdition /*AMode*/)
    {
        return TypeResultatEdition::cEditionAucune;
    }
    virtual bool OnRequeteDelete(TSXSelec*, const TTableauEntiers& /*ARowTab*/) { return true; }
    // True: the items are gone and the list is rebuilt.
    virtual bool OnDelete(TSXSelec*, const TTableauEntiers& /*ARowTab*/) { return true; }
    // True: an item was made and the list is rebuilt.
    virtual bool OnNew(TSXSelec*, const QRect& /*AScreenRect*/, bool /*ARectAEviter*/) { return false; }
    // The row for a typed string; -2 asks for the default search.
    virtual int32_t OnParseur(TSXSelec*, const QString& /*AChaine*/) { return -2; }
    virtual int32_t OnChangeTri(TSXSelec*, int32_t /*ANoOptionTri*/) { return 0; }
    // Whether two items may be selected or checked together.
    virtual bool EstCompatibleAvec(TSXSelec*, int32_t /*ARowSelecAvant*/, int32_t /*ARowSelec*/) { return true; }
    // May change the font, the brush colour (0x00BBGGRR), the text rectangle and its alignment.
    virtual QString GetTexte(TSXSelec*, int32_t /*ACol*/, int32_t /*ARow*/, bool /*ASelectionne*/, QFont& /*AFont*/,
                             int32_t& /*ABrush*/, QRect& /*ARect*/, uint32_t& /*AFormat*/, int32_t /*ANoGroupeColonnes*/)
    {
        return {};
    }
    // True when it painted the cell itself.
    virtual bool DessinerCellule(TSXSelec*, int32_t /*ACol*/, int32_t /*ARow*/, bool /*ASelectionne*/,
                                 TCanevas& /*ACanevas*/, const QRect& /*ARect*/)
    {
        return false;
    }
    virtual QString GetHint(TSXSelec*, int32_t /*ACol*/, int32_t /*ARow*/) { return {}; }
    virtual QString GetInfosFantome(TSXSelec*, int32_t /*ACol*/, int32_t /*ARow*/) { return {}; }
    virtual void OnSelectRow(TSXSelec*, int32_t /*ARow*/) {}
};

} // namespace orv
