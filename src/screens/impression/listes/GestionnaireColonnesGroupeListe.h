#pragma once
// TGestionnaireColonnesGroupeListe: the column manager of the groups list print. Every column
// but the dummy is offered; the name stays printed.
//
//   auto g = CreerPartage<TGestionnaireColonnesGroupeListe>(catalogue, tris, panneau.OzmSelection, colonnes);
//
// Threads: the user-interface thread only.

#include "printing/panneauliste/GestionnaireColonnesParRegles.h"

namespace orv {

class TGestionnaireColonnesGroupeListe : public TGestionnaireColonnesParRegles
{
public:
    TGestionnaireColonnesGroupeListe(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris, TSXSkinTransfert* AOzmSelection,
                                     TSXSkinListeParametrable* AListe);

    // What ColonneAutorisee answers, by name; also without a manager.
    static bool Autorisee(const QString& ANomColonne);
};

} // namespace orv
