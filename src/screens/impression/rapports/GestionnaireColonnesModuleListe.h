#pragma once
// TGestionnaireColonnesModuleListe: the column manager of the printed list of the modules (list
// kind "ListeImpressionModule"). Every module column may be printed; the placeholder column only
// when the base runs the apprenticeship centre. The label stays printed.
//
//   auto g = CreerPartage<TGestionnaireColonnesModuleListe>(catalogue, tris, panneau.OzmSelection, colonnes, activationCFA);
//   g->Initialiser();
//
// Threads: the user-interface thread only.

#include "printing/panneauliste/GestionnaireColonnes.h"

namespace orv {

class TGestionnaireColonnesModuleListe : public TGestionnaireColonnes
{
public:
    // AActivationCFA: the base's configuration runs the apprenticeship centre.
    TGestionnaireColonnesModuleListe(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris, TSXSkinTransfert* AOzmSelection,
                                     TSXSkinListeParametrable* AListe, bool AActivationCFA);

protected:
    bool ColonneAutorisee(const TypeInfosColonne& AInfosColonne) override;
    bool ColonneObligatoire(const TypeInfosColonne& AInfosColonne) override;

private:
    bool FActivationCFA;
};

} // namespace orv
