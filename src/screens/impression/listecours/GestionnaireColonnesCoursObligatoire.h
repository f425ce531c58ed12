#pragma once
// TGestionnaireColonnesCoursObligatoire: the column manager of the list of courses with a
// compulsory call: duration, periods, day and hour, state, type, family, subject, teachers,
// classes, creator, call and cursus are offered; duration, subject and teachers cannot be
// taken off.
//
//   auto g = CreerPartage<TGestionnaireColonnesCoursObligatoire>(catalogue, tris, panneau.OzmSelection, colonnes);
//
// Threads: the user-interface thread only.

#include "printing/panneauliste/GestionnaireColonnes.h"

namespace orv {

class TGestionnaireColonnesCoursObligatoire : public TGestionnaireColonnes
{
public:
    TGestionnaireColonnesCoursObligatoire(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                          TSXSkinTransfert* AOzmSelection, TSXSkinListeParametrable* AListe);

protected:
    bool ColonneAutorisee(const TypeInfosColonne& AInfosColonne) override;
    bool ColonneObligatoire(const TypeInfosColonne& AInfosColonne) override;
};

} // namespace orv
