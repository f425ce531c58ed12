/*
 * Both lists turn a row counted from 0 into a rank counted from 1 in a sorted index, then read the
 * article found there; a row outside the index ends as number 0 or an empty text.
 */
#include "screens/listes/edition/LignesSelectionListes.h"

#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/Civilite.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

QString TexteLigneCivilite(TBaseXiOV& ABase, int32_t ALigne)
{
    if (ALigne == 0)
        return Txt_(u"SupConstAucune1");
    const uint32_t civilite = CiviliteDeLigne(ABase, ALigne);
    TypeCivilite c;
    // Number 0 is tested first, so a missing civility table, for which CiviliteDeLigne answers 0,
    // is not read here.
    return civilite != 0 && ABase.XiCivilite()->TryGet(civilite, c) ? QString(c.Nom) : QString();
}

uint32_t CiviliteDeLigne(TBaseXiOV& ABase, int32_t ALigne)
{
    if (ALigne < 0)
        return 0;
    TXiCivilite* civilites = ABase.XiCivilite();
    return civilites ? civilites->FIndexParNom->NumeroDuRang(uint32_t(ALigne) + 1) : 0;
}

QString TexteLigneCalendrier(TBaseXiOV& ABase, int32_t ALigne)
{
    TXiCalendrier* calendriers = ABase.XiCalendrier();
    if (!calendriers || ALigne < 0)
        return QString();
    const uint32_t numero = calendriers->FIndexParLibelle->NumeroDuRang(uint32_t(ALigne) + 1);
    TypeCalendrier c;
    return numero != 0 && calendriers->TryGet(numero, c) ? c.Libelle : QString();
}

} // namespace orv
