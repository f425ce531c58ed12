#pragma once
// TGestionnaireColonnesEnseignantListe: the column manager of the teachers list print. The name
// stays printed; the hours, contribution, occupation and gap columns are offered only with the
// right to consult the teachers' occupation, the four period columns moreover in
// apprenticeship-centre mode; the columns without a printed cell are never offered.
//
//   auto g = CreerPartage<TGestionnaireColonnesEnseignantListe>(catalogue, tris, panneau.OzmSelection, colonnes,
//                                                              droitOccupation, modeCFA);
//
// Threads: the user-interface thread only.

#include "printing/panneauliste/GestionnaireColonnes.h"

namespace orv {

class TGestionnaireColonnesEnseignantListe : public TGestionnaireColonnes
{
public:
    TGestionnaireColonnesEnseignantListe(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris, TSXSkinTransfert* AOzmSelection,
                                         TSXSkinListeParametrable* AListe, bool ADroitOccupation, bool AModeCFA);

    // What ColonneAutorisee answers, by name.
    bool Autorisee(const QString& ANomColonne) const;

protected:
    bool ColonneAutorisee(const TypeInfosColonne& AInfosColonne) override;
    bool ColonneObligatoire(const TypeInfosColonne& AInfosColonne) override;

private:
    bool FDroitOccupation;
    bool FModeCFA;
};

} // namespace orv
