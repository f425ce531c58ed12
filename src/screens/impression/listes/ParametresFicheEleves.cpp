/*
 * Gathers the print parameters from three sources: the caller's layout choices, the students'
 * display for year and date, and the world's family settings and saved sort. The caller's
 * AColonneImprimee then decides the printed columns.
 */
#include "screens/impression/listes/ParametresFicheEleves.h"

#include "printing/listes/TrisImpression.h"
#include "screens/impression/listes/IFicheAffEleves.h"
#include "screens/impression/listes/MondeImpressionDiplomeEleve.h"

#include <algorithm>

namespace orv {

TParametresImpressionDiplomeEleve ParametresFicheEleves(IMondeImpressionDiplomeEleve& AMonde, bool AUneListeParRessource,
                                                        bool AUneListeParPage, int32_t ALignesParPage,
                                                        const std::function<bool(const QString&)>& AColonneImprimee)
{
    using ColE = TypeColonneEleve;
    TParametresImpressionDiplomeEleve p;
    p.UneListeParRessource = AUneListeParRessource;
    p.UneListeParPage = AUneListeParPage;
    // A height of zero or less becomes one line a page.
    p.LignesParPage = std::max(1, ALignesParPage);
    // With no display open, the defaults stay: the whole year, no date chosen.
    if (const IFicheAffEleves* f = AMonde.FicheAffEleves()) {
        p.AfficherSurTteLAnnee = f->GetTousLesEtudiants();
        p.DateChoisie = f->GetDateChoisie();
    }
    p.Famille = AMonde.ReglagesFamille();
    const TTriColonnesImpression& tri = AMonde.Tris()[TypeEnumereListe::ListeImpressionEleve];
    const auto colonne = [](int32_t AValeur, ColE ADefaut) {
        // The range is checked before the cast. Zero counts as unset, so column 0 cannot be a
        // saved sort key.
        return AValeur > 0 && AValeur < NombreColonnesEleve ? ColE(AValeur) : ADefaut;
    };
    p.Tri1 = colonne(tri.Tri1, ColE::ColEleveNom);
    p.Tri2 = colonne(tri.Tri2, ColE::ColElevePrenom);
    for (int32_t c = 0; c < NombreColonnesEleve; ++c)
        if (AColonneImprimee(NomColonneEleve(ColE(c))))
            p.Visibles.Inclure(ColE(c));
    return p;
}

} // namespace orv
