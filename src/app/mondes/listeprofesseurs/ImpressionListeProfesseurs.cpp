/*
 * Gives the teacher list print dialog its single catalogue entry, with a print list kind of its
 * own, and compiles the shared registration template for it.
 */
#include "app/mondes/listeprofesseurs/ImpressionListeProfesseurs.h"

#include "app/mondes/impressionlistes/ImpressionInscriteCorps.h"
#include "app/mondes/listeprofesseurs/MondeImpressionProfesseursProgramme.h"
#include "presentation/colonnes/EnumereListe.h"
#include "screens/impression/listes/FicheImpEnseignantListe.h"

namespace orv {

// This specialisation has to come before the explicit instantiation below.
template <>
const TImpressionListeProfesseurs::TPlaces TImpressionListeProfesseurs::Places{{{NomClasseFicheImpEnseignantListe, "PROFESSEURS", {"LISTE"}, TypeEnumereListe::ListeImpressionProf, "ImpEnseignantListe"}}};

template class TImpressionInscrite<TMondeImpressionProfesseursProgramme, TMondeListeProfesseurProgramme, TFicheImpEnseignantListe>;

} // namespace orv
