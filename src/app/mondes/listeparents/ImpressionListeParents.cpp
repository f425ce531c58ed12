/*
 * Gives the parents list print dialog its single catalogue entry and compiles the shared
 * registration template for it.
 */
#include "app/mondes/listeparents/ImpressionListeParents.h"

#include "app/mondes/impressionlistes/ImpressionInscriteCorps.h"
#include "app/mondes/listeparents/MondeImpressionParentsProgramme.h"
#include "screens/impression/listes/FicheImpParentListe.h"

namespace orv {

// This specialisation has to come before the explicit instantiation below.
template <>
const TImpressionListeParents::TPlaces TImpressionListeParents::Places{{{NomClasseFicheImpParentListe, "PARENTS", {"PARENTS"}, std::nullopt, "ImpParentListe"}}};

template class TImpressionInscrite<TMondeImpressionParentsProgramme, TMondeListeParentsProgramme, TFicheImpParentListe>;

} // namespace orv
