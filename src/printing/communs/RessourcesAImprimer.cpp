/*
 * Fills a table with what a grid print covers, taking one of three paths by the kind of list.
 * Students go in under their own numbers; the other paths turn relation rows into ranks through
 * RangDeRelation and drop those that answer 0. Paths fed by a list append, which keeps display
 * order, while the single-resource path uses the sorted insertion of AjouterRangLigneRessource.
 */
#include "printing/communs/RessourcesAImprimer.h"

#include "printing/communs/ListeImp.h"
#include "printing/communs/ListesImpression.h"
#include "printing/communs/RangsRelationsImp.h"

#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "values/conteneurs/TableauIndices.h"

#include <algorithm>
#include <optional>

namespace orv {

using GL = TypeGenreListe;

void AjouterRangLigneRessource(TBaseXiOV& ABase, TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                               TTableauIndices& ARessources)
{
    TXiRelationRessources* relations = ABase.XiRelationRessources();
    if (!relations || ANumeroRessource == 0)
        return;
    // The same genre and number at both ends select the row pairing the resource with itself. A
    // genre that is not the resource's own finds no row, and nothing is added.
    const uint32_t ligne = relations->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(AGenre, ANumeroRessource,
                                                                                        AGenre, ANumeroRessource);
    if (const uint32_t rang = RangDeRelation(ABase, ligne); rang != 0)
        ARessources.AjouterUnIndice(rang);
}

void RessourcesAImprimer(TBaseXiOV& ABase, IListesImpression& AListes, TypeChoixDonneesImp AChoixDonnees,
                         TypeGenreListe AGenreListe, TTableauIndices& ARessources, uint32_t ANumeroRessourceGrille)
{
    TListeImp listes(AListes);
    if (AGenreListe == GL::GL_Eleve) {
        for (const uint32_t eleve :
             listes.ConstruireListeDEleve(AChoixDonnees, TypeTriPourListeImpression::trimpAffichage, false))
            ARessources.AjouterUnIndiceNonTrie(eleve);
        return;
    }
    if (AGenreListe == GL::GL_Cours || AGenreListe == GL::GL_DemandeReservation) {
        // Booking requests never ask for the general planning's rows: their optional stays empty
        // and the grid's resource is used.
        const std::optional<std::vector<uint32_t>> planning
            = AGenreListe == GL::GL_Cours ? AListes.RelationsPlanningGeneral() : std::nullopt;
        // Tests that a planning was given, not that it has rows: an empty one returns with nothing
        // added instead of falling back to the grid's resource.
        if (planning) {
            for (const uint32_t relation : *planning)
                if (const uint32_t rang = RangDeRelation(ABase, relation); rang != 0)
                    ARessources.AjouterUnIndiceNonTrie(rang);
            return;
        }
        if (ABase.XiRessource() && ABase.XiRessource()->Existe(ANumeroRessourceGrille))
            AjouterRangLigneRessource(ABase, ABase.XiRessource()->GenreRessourceNumero(ANumeroRessourceGrille),
                                      ANumeroRessourceGrille, ARessources);
        return;
    }
    for (const uint32_t relation : listes.ConstruireListeRelationDeRessource(AChoixDonnees, AGenreListe))
        if (const uint32_t rang = RangDeRelation(ABase, relation); rang != 0)
            ARessources.AjouterUnIndiceNonTrie(rang);
}

} // namespace orv
