#pragma once
// What the two course lists (the course list and the unplaced-courses window) put on their
// skinned list alike: the totals toggle on the vertical bar, and the cell hints read from the
// row table shown at the time.
// Threads: the user-interface thread only.

#include <functional>

namespace orv {

class TAffichageListeCours;
class TSXFlatBoutonImage;
class TSXSkinListe;

// The totals toggle ("BtnCumul", the "CumulerListe" picture, up or down alone), its click
// answered by AClic.
TSXFlatBoutonImage* AjouterBoutonCumulListeCours(TSXSkinListe& AListe, std::function<void()> AClic);

// The list's hints asked of the row table ATable answers at each hint (none: no hint).
void BrancherBullesListeCours(TSXSkinListe& AListe, std::function<TAffichageListeCours*()> ATable);

} // namespace orv
