#pragma once
// TGestionnaireColonnesSalleListe: the column manager of the rooms list print. The name stays
// printed; the site column is offered only while the sites are shown for rooms.
//
//   auto g = CreerPartage<TGestionnaireColonnesSalleListe>(catalogue, tris, panneau.OzmSelection, colonnes, sites);
//
// Threads: the user-interface thread only.

#include "printing/panneauliste/GestionnaireColonnes.h"

namespace orv {

class TGestionnaireColonnesSalleListe : public TGestionnaireColonnes
{
public:
    TGestionnaireColonnesSalleListe(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris, TSXSkinTransfert* AOzmSelection,
                                    TSXSkinListeParametrable* AListe, bool ASitesAffiches);

    // What ColonneAutorisee answers, by name.
    bool Autorisee(const QString& ANomColonne) const;

protected:
    bool ColonneAutorisee(const TypeInfosColonne& AInfosColonne) override;
    bool ColonneObligatoire(const TypeInfosColonne& AInfosColonne) override;

private:
    bool FSitesAffiches;
};

} // namespace orv
