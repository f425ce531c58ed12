/*
 * Shows the hidden list again when its guard is destroyed, provided the list still exists.
 */
#include "controls/listeskinnee/RestaurationVisibilite.h"

namespace orv {

TRestaurationVisibilite::~TRestaurationVisibilite()
{
    if (FRestaurer && FListe)
        FListe->show();
}

} // namespace orv
