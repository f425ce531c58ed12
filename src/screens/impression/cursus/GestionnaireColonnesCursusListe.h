#pragma once
// TGestionnaireColonnesCursusListe: the column manager of the printed list of the cursus (the
// cursus list's columns), on the family-headed lists' one: every cursus column may be printed;
// the placeholder column only when the base runs the apprenticeship centre (it prints an empty
// cell there). The label stays printed.
//
//   auto g = CreerPartage<TGestionnaireColonnesCursusListe>(catalogue, tris, panneau.OzmSelection, colonnes, activationCFA);
//   g->Initialiser();
//
// Threads: the user-interface thread only.

#include "screens/impression/rapports/GestionnaireColonnesListeFamilles.h"

namespace orv {

class TGestionnaireColonnesCursusListe : public TGestionnaireColonnesListeFamilles
{
public:
    // AActivationCFA: the base's configuration runs the apprenticeship centre.
    TGestionnaireColonnesCursusListe(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris, TSXSkinTransfert* AOzmSelection,
                                     TSXSkinListeParametrable* AListe, bool AActivationCFA);
};

} // namespace orv
