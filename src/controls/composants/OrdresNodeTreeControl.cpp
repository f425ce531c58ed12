/*
 * Changes the shared order in place, so every holder of the object sees the new sequence.
 */
#include "controls/composants/OrdresNodeTreeControl.h"

namespace orv {

TOrdresNodeTreeControl::TOrdresNodeTreeControl(int ALength) : FListe(qMax(0, ALength), -1) {}

void TOrdresNodeTreeControl::Vider()
{
    FListe.fill(-1);
}

void TOrdresNodeTreeControl::Copie(const TOrdresNodeTreeControl& AOrdres)
{
    FListe = AOrdres.FListe;
}

bool TOrdresNodeTreeControl::Inserer(int32_t AEltOrigine, int32_t AEltCible, bool AAvantCible)
{
    const int o = IndiceDe(AEltOrigine);
    const int c = IndiceDe(AEltCible);
    if (o < 0 || c < 0 || o == c)
        return false;
    // QList::move takes the element out first, so targets further on slip down by one: index 0
    // before index 2 gives d = 1.
    const int d = o < c ? (AAvantCible ? c - 1 : c) : (AAvantCible ? c : c + 1);
    if (d == o)
        return false;
    FListe.move(o, d);
    return true;
}

} // namespace orv
