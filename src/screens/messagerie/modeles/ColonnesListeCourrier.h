#pragma once
// MettreAJourColonnesListeCourrier: the column catalogue's entries of the letter list
// (ListeAffichageCourrier) applied to a list of it, the letter-template list's or the
// SMS-template list's: each catalogued column the list has takes its width for the screen-size
// class, its rank, whether it is shown and editable, and is marked allowed; an entry without a
// column in the list is marked not allowed; the list sorts on the label. Without a catalogue the
// list only sorts on the label.
//
//   MettreAJourColonnesListeCourrier(*liste, monde.CatalogueListes(), monde.ClasseResolution());

#include "presentation/colonnes/InfosColonne.h"

namespace orv {

class TCatalogueColonnes;
class TSXSkinListe;

void MettreAJourColonnesListeCourrier(TSXSkinListe& AListe, TCatalogueColonnes* ACatalogue, TypeGenreResolution AClasse);

} // namespace orv
