// The factory of the selection pop-up's lists: the installed one, else the multi-column list.

#include "data/selection/ListeSelection.h"
#include "platform/rtl/Possede.h"

#include <utility>

namespace orv {

namespace {

TFabriqueListeSelection& FabriqueListeSelection()
{
    static TFabriqueListeSelection f;
    return f;
}

} // namespace

Possede<IListeSelection> CreerListeSelection(QWidget* AParent)
{
    if (const TFabriqueListeSelection& f = FabriqueListeSelection())
        return f(AParent);
    return CreerListeSelectionOzM(AParent);
}

void DefinirFabriqueListeSelection(TFabriqueListeSelection AFabrique)
{
    FabriqueListeSelection() = std::move(AFabrique);
}

} // namespace orv
