#pragma once
// TGestionnaireColonnesDomaineDePresence: the column manager of the presence prints' weeks
// list: the genre's obligatory columns (the name and the weeks band, the students' identity)
// stay printed, its further columns may be added, no other is offered.
//
//   auto g = CreerPartage<TGestionnaireColonnesDomaineDePresence>(catalogue, tris, panneau.OzmSelection, liste, genre);
//
// Threads: the user-interface thread only.

#include "printing/panneauliste/GestionnaireColonnes.h"

namespace orv {

struct TGenreDomaineDePresence;

class TGestionnaireColonnesDomaineDePresence : public TGestionnaireColonnes
{
public:
    // AGenre outlives the manager.
    TGestionnaireColonnesDomaineDePresence(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                           TSXSkinTransfert* AOzmSelection, TSXSkinListeParametrable* AListe,
                                           const TGenreDomaineDePresence& AGenre);

protected:
    bool ColonneAutorisee(const TypeInfosColonne& AInfosColonne) override;
    bool ColonneObligatoire(const TypeInfosColonne& AInfosColonne) override;

private:
    const TGenreDomaineDePresence& FGenre;
};

} // namespace orv
