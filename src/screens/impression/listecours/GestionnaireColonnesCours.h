#pragma once
// TGestionnaireColonnesCours: the column manager of the course list print. It offers and
// requires the columns the base's configuration and the user's rights allow, and tells the
// dialog after each change of the column structure or selection (the rooms' capacity sign is
// offered only while the room column is printed).
//
//   auto g = CreerPartage<TGestionnaireColonnesCours>(catalogue, tris, panneau.OzmSelection, colonnes, droits);
//   g->SurColonnesChangees = [this] { ActualiserSigneCapacite(); };
//
// Threads: the user-interface thread only.

#include "printing/panneauliste/GestionnaireColonnes.h"
#include "screens/impression/listecours/ColonnesImpCoursListe.h"

#include <functional>

namespace orv {

class TGestionnaireColonnesCours : public TGestionnaireColonnes
{
public:
    TGestionnaireColonnesCours(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris, TSXSkinTransfert* AOzmSelection,
                               TSXSkinListeParametrable* AListe, const TypeDroitsColonnesCoursListe& ADroits);

    void ActualiserStructureInfosColonnes() override;
    void SelectionColonnesChange() override;

    std::function<void()> SurColonnesChangees;

protected:
    bool ColonneAutorisee(const TypeInfosColonne& AInfosColonne) override;
    bool ColonneObligatoire(const TypeInfosColonne& AInfosColonne) override;

private:
    TypeDroitsColonnesCoursListe FDroits;
};

} // namespace orv
