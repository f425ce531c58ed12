#include "app/mondes/listesalles/ImpressionListeSalles.h"

#include "app/mondes/impressionlistes/ImpressionInscriteCorps.h"
#include "app/mondes/listesalles/MondeImpressionSallesProgramme.h"
#include "presentation/colonnes/EnumereListe.h"
#include "screens/impression/listes/FicheImpSalleListe.h"

namespace orv {

template <>
const TImpressionListeSalles::TEntrees TImpressionListeSalles::Entrees{{{NomClasseFicheImpSalleListe, "SALLES", {"LISTE"}, TypeEnumereListe::ListeImpressionSalle, "ImpSalleListe"}}};

template class TImpressionInscrite<TMondeImpressionSallesProgramme, TMondeListeSalleProgramme, TFicheImpSalleListe>;

} // namespace orv
