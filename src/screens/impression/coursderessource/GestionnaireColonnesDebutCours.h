#pragma once
// TGestionnaireColonnesDebutCours: the column manager of the course-start print. The element
// column offered is the promotion for teachers and the subject for promotions; the start date
// always stays printed, with that element column.
//
//   auto g = CreerPartage<TGestionnaireColonnesDebutCours>(catalogue, tris, panneau.OzmSelection, colonnes, genre);
//
// Threads: the user-interface thread only.

#include "printing/panneauliste/GestionnaireColonnesParRegles.h"
#include "domain/enums/Enumerations.h"

namespace orv {

class TGestionnaireColonnesDebutCours : public TGestionnaireColonnesParRegles
{
public:
    TGestionnaireColonnesDebutCours(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris, TSXSkinTransfert* AOzmSelection,
                                    TSXSkinListeParametrable* AListe, TypeGenreListe AGenre);
};

} // namespace orv
