/*
 * Forwards the course-list interfaces to the column catalogue and to a list control. Entries leave
 * the catalogue as copies and come back through its single current entry, a position shared with
 * the catalogue's other users. Calls to the control pass straight through, with widths and ranks
 * turned into signed numbers.
 */
#include "editing/placement/CatalogueColonnesCours.h"

#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/ListeColonnesCatalogue.h"

namespace orv {

std::vector<TypeInfosColonne> TCatalogueColonnesCours::Entrees(TypeEnumereListe AListe)
{
    std::vector<TypeInfosColonne> entrees;
    const TXiInfosColonne& table = FCatalogue.Table();
    for (uint32_t n : FCatalogue.NumerosParRang(AListe)) {
        TypeInfosColonne e;
        // A number the table no longer resolves is skipped, so the result may be shorter than the
        // rank list.
        if (table.TryGet(n, e))
            entrees.push_back(std::move(e));
    }
    return entrees;
}

void TCatalogueColonnesCours::Ecrire(const TypeInfosColonne& AInfos)
{
    // The caller may be positioned on another entry: its position comes back afterwards.
    FCatalogue.SauverPositionCatalogue();
    if (FCatalogue.ChercherInfosColonneParNom(AInfos.Liste, AInfos.NomColonne)) {
        // Overwrites the whole entry, so callers pass a complete copy with their changes made in
        // it.
        FCatalogue.Courant() = AInfos;
        FCatalogue.EnregistrerCourant();
    }
    // Outside the condition, because a failed search must give the position back too.
    FCatalogue.RestaurerPositionCatalogue();
}

bool TCatalogueColonnesCours::EstVisible(TypeEnumereListe AListe, const QString& ANomColonne)
{
    return FCatalogue.ChercherInfosColonneVisible(AListe, ANomColonne);
}

void TListeColonnesCoursCatalogue::DefinirVisible(bool AVisible)
{
    FListe.DefinirVisible(AVisible);
}

bool TListeColonnesCoursCatalogue::AColonne(const QString& ANomColonne)
{
    return FListe.AColonne(ANomColonne);
}

void TListeColonnesCoursCatalogue::DefinirColonne(const QString& ANomColonne, uint32_t ALargeur, uint32_t ARang,
                                                  bool AAutorisee, bool AVisible, bool AEditable)
{
    FListe.ModifierLargeurColonneParNom(ANomColonne, int32_t(ALargeur));
    FListe.DeplacerColonneParNom(ANomColonne, int32_t(ARang));
    FListe.AutoriserColonneParNom(ANomColonne, AAutorisee);
    FListe.AfficherColonneParNom(ANomColonne, AVisible);
    FListe.RendreColonneEditableParNom(ANomColonne, AEditable);
}

void TListeColonnesCoursCatalogue::DefinirLibellesTri(const QString& ATri1, const QString& /*ATri2*/)
{
    FListe.DefinirColonneTri(ATri1);
}

} // namespace orv
