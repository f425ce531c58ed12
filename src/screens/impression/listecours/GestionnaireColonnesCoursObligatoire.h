#pragma once
// TGestionnaireColonnesCoursObligatoire: the column manager of the list of courses with a
// compulsory call: duration, periods, day and hour, state, type, family, subject, teachers,
// classes, creator, call and cursus are offered; duration, subject and teachers cannot be
// taken off.
//
//   auto g = CreerPartage<TGestionnaireColonnesCoursObligatoire>(catalogue, tris, panneau.OzmSelection, colonnes);
//
// Threads: the user-interface thread only.

#include "printing/panneauliste/GestionnaireColonnesParRegles.h"

namespace orv {

class TGestionnaireColonnesCoursObligatoire : public TGestionnaireColonnesParRegles
{
public:
    TGestionnaireColonnesCoursObligatoire(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                          TSXSkinTransfert* AOzmSelection, TSXSkinListeParametrable* AListe);
};

} // namespace orv
