#pragma once
// TGestionnaireColonnesMatiereListe: the column manager of the subject list print. The label
// stays printed; the coefficient column is offered only in apprenticeship-centre mode.
//
//   auto g = CreerPartage<TGestionnaireColonnesMatiereListe>(catalogue, tris, panneau.OzmSelection, colonnes, cfa);
//
// Threads: the user-interface thread only.

#include "printing/panneauliste/GestionnaireColonnes.h"

namespace orv {

class TGestionnaireColonnesMatiereListe : public TGestionnaireColonnes
{
public:
    TGestionnaireColonnesMatiereListe(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                      TSXSkinTransfert* AOzmSelection, TSXSkinListeParametrable* AListe, bool AModeCFA);

    // What ColonneAutorisee answers, by name.
    bool Autorisee(const QString& ANomColonne) const;

protected:
    bool ColonneAutorisee(const TypeInfosColonne& AInfosColonne) override;
    bool ColonneObligatoire(const TypeInfosColonne& AInfosColonne) override;

private:
    bool FModeCFA;
};

} // namespace orv
