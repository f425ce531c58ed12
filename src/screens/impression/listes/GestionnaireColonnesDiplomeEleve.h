#pragma once
// TGestionnaireColonnesDiplomeEleve: the column manager of the print of the students of
// promotions (the students list's columns). Every column may be printed but the dummy one and
// the presence marks; the entry and exit dates are refused too when the students display shows
// the students at a chosen date (the dates of that day are not those of the year); the name,
// first name, birth date and sex stay printed.
//
//   auto g = CreerPartage<TGestionnaireColonnesDiplomeEleve>(catalogue, tris, panneau.OzmSelection, colonnes, ficheAff);
//   g->Initialiser();
//
// Threads: the user-interface thread only.

#include "printing/panneauliste/GestionnaireColonnesParRegles.h"

namespace orv {

class IFicheAffEleves;

class TGestionnaireColonnesDiplomeEleve : public TGestionnaireColonnesParRegles
{
public:
    // AFicheAffEleves is the current students display, null over another display; it outlives
    // the manager.
    TGestionnaireColonnesDiplomeEleve(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris, TSXSkinTransfert* AOzmSelection,
                                      TSXSkinListeParametrable* AListe, const IFicheAffEleves* AFicheAffEleves);
};

} // namespace orv
