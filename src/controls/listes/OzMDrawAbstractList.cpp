// The owner-drawing events of the multi-column list.

#include "controls/listes/OzMDrawAbstractList.h"

namespace orv {

// Passes the base list's overridable events on to the owner's hooks, skipping a hook that is not
// set, and turns mouse coordinates into cell coordinates. A hook can change what it gets by
// reference: the rectangle in DrawCell, the permission in SelectCell. An override in a derived
// class has to call these methods for the hooks to run.
void TOzMDrawAbstractList::MouseToCell(int32_t AX, int32_t AY, int32_t& ACol, int32_t& ARow) const
{
    const TListCoord c = MouseCoord(AX, AY);
    ACol = c.X;
    ARow = c.Y;
}

void TOzMDrawAbstractList::RowCountChanged()
{
    if (OnRowCountChanged)
        OnRowCountChanged(this);
}

void TOzMDrawAbstractList::PreTopLeftChanged(const TListCoord& AOld, const TListCoord& ANew)
{
    if (OnPreTopLeftChanged)
        OnPreTopLeftChanged(this, AOld, ANew);
}

void TOzMDrawAbstractList::TopLeftChanged()
{
    if (OnTopLeftChanged)
        OnTopLeftChanged(this);
}

void TOzMDrawAbstractList::ColumnMoved(int32_t AFromIndex, int32_t AToIndex)
{
    if (OnColumnMoved)
        OnColumnMoved(this, AFromIndex, AToIndex);
}

void TOzMDrawAbstractList::RowMoved(int32_t AFromIndex, int32_t AToIndex)
{
    if (OnRowMoved)
        OnRowMoved(this, AFromIndex, AToIndex);
}

void TOzMDrawAbstractList::DrawCell(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    if (OnDrawCell)
        OnDrawCell(this, ACol, ARow, ARect, AState);
}

bool TOzMDrawAbstractList::SelectCell(int32_t ACol, int32_t ARow)
{
    // Starts as true, so the selection is allowed without a hook or when the hook leaves it alone.
    bool peut = true;
    if (OnSelectCell)
        OnSelectCell(this, ACol, ARow, peut);
    return peut;
}

} // namespace orv
