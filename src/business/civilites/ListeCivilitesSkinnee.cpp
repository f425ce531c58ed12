/*
 * Adapts a skinned list to the civility edits by forwarding each request to its inner list, with
 * rows mapped to civilities by a callback.
 */
#include "business/civilites/ListeCivilitesSkinnee.h"

#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"

#include <utility>

namespace orv {

// AListe is kept by reference, so it must outlive this object.
TListeCivilitesSkinnee::TListeCivilitesSkinnee(TSXSkinListe& AListe, int32_t AColonne,
                                               std::function<uint32_t(int32_t)> ANumeroDeLigne)
    : FListe(AListe), FColonne(AColonne), FNumeroDeLigne(std::move(ANumeroDeLigne))
{
}

bool TListeCivilitesSkinnee::EnCreation()
{
    return (FListe.Liste()->ModeState & AvecCreation) != 0;
}

uint32_t TListeCivilitesSkinnee::NumeroLigneCourante()
{
    // Calling an empty std::function would throw, hence the test.
    return FNumeroDeLigne ? FNumeroDeLigne(FListe.Liste()->Row()) : 0;
}

bool TListeCivilitesSkinnee::SaisirTexteDansCellule(int32_t ALigne, QString& ATexte, int ALongueurMax)
{
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    // The orv:: qualifier is needed because the member of the same name hides the free function.
    // The ending key stays local.
    return orv::SaisirTexteDansCellule(FListe.Liste(), FColonne, ALigne, ALongueurMax, true, false, nullptr, touche,
                                       ATexte);
}

} // namespace orv
