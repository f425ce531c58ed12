#pragma once
// TGestionnaireColonnesGroupeListe: the column manager of the groups list print. Every column
// but the dummy is offered; the name stays printed.
//
//   auto g = CreerPartage<TGestionnaireColonnesGroupeListe>(catalogue, tris, panneau.OzmSelection, colonnes);
//
// Threads: the user-interface thread only.

#include "printing/panneauliste/GestionnaireColonnes.h"

namespace orv {

class TGestionnaireColonnesGroupeListe : public TGestionnaireColonnes
{
public:
    TGestionnaireColonnesGroupeListe(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris, TSXSkinTransfert* AOzmSelection,
                                     TSXSkinListeParametrable* AListe);

    // What ColonneAutorisee answers, by name.
    static bool Autorisee(const QString& ANomColonne);

protected:
    bool ColonneAutorisee(const TypeInfosColonne& AInfosColonne) override;
    bool ColonneObligatoire(const TypeInfosColonne& AInfosColonne) override;
};

} // namespace orv
