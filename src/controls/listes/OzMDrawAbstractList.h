#pragma once
// The multi-column list with the owner-drawing events: a cell drawn, a cell selected, the
// columns or rows moved, the top-left cell about to change and changed.

#include "controls/listes/OzMCustomAbstractList.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TInfoColonne;

class TOzMDrawAbstractList : public TOzMCustomAbstractList
{
public:
    using TOzMCustomAbstractList::TOzMCustomAbstractList;

    std::function<void(TOzMDrawAbstractList*, int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)> OnDrawCell;
    std::function<void(TOzMDrawAbstractList*, int32_t ACol, int32_t ARow, bool& ACanSelect)> OnSelectCell;
    std::function<void(TOzMDrawAbstractList*, int32_t AFromIndex, int32_t AToIndex)> OnColumnMoved, OnRowMoved;
    std::function<void(TOzMDrawAbstractList*, const TListCoord& AOld, const TListCoord& ANew)> OnPreTopLeftChanged;

    void MouseToCell(int32_t AX, int32_t AY, int32_t& ACol, int32_t& ARow) const;
    // Adds a column definition, which the list then owns; answers its number.
    virtual uint32_t AjouterColonne(Possede<TInfoColonne> AColonne) = 0;

protected:
    void RowCountChanged() override;
    void PreTopLeftChanged(const TListCoord& AOld, const TListCoord& ANew) override;
    void TopLeftChanged() override;
    void ColumnMoved(int32_t AFromIndex, int32_t AToIndex) override;
    void RowMoved(int32_t AFromIndex, int32_t AToIndex) override;
    void DrawCell(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    bool SelectCell(int32_t ACol, int32_t ARow) override;
};

} // namespace orv
