#include "screens/planning/cadres/SelectionRessourceListe.h"

#include "business/parcours/GardeCurseur.h"
#include "business/partitions/PartitionRegles.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/visu/RequetesVisuRessources.h"

namespace orv {

namespace {

using G = TypeGenreRessource;

// The row shown in the user's lists, in the client's tables only.
void MarquerAffichee(TXiRelationRessources& ARelations, uint32_t ALigne)
{
    TypeRelationRessources r;
    if (ALigne == 0 || !ARelations.TryGet(ALigne, r) || r.EstExtrait)
        return;
    r.EstExtrait = true;
    ARelations.ModifierArticle(ALigne, r);
}

// The list on show takes the new selection; rows newly shown are listed first.
void MontrerSelection(const TContexteSelectionRessourceListe& AContexte, TypeGenreListe AGenre, bool ANouvellesLignes)
{
    TypeInfosListe& entree = AContexte.Listes[size_t(AGenre)];
    // The null display of a list that no screen shows is of no kind.
    if (AGenre != AContexte.GenreCourant || !entree.FInfosListe || entree.FInfosListe->GenreListe() != AGenre)
        return;
    // The list keeps its own selection when it rebuilds its rows: the new one is given back after.
    const TEMPLATE_ENSEMBLE<uint32_t> selection = entree.Selection;
    const uint32_t courant = entree.NoElementSelectionne;
    const IPtr<IAffichageListeOV> liste = entree.FInfosListe;
    if (ANouvellesLignes)
        liste->ActualiserListe();
    liste->SetSelection(selection);
    entree.Selection = selection;
    entree.NoElementSelectionne = courant;
}

} // namespace

void SelectionnerRessourceDansListe(const TContexteSelectionRessourceListe& AContexte, const TypeRessourceEx& ARessource,
                                    bool AViderAvant)
{
    if (ARessource.EstInvalide())
        return;
    // A student's row is the student himself.
    if (ARessource.Genre == TypeGenreRessourceEx::EleveEx) {
        TypeInfosListe& entree = AContexte.Listes[size_t(TypeGenreListe::GL_Eleve)];
        entree.NoElementSelectionne = ARessource.Numero;
        if (AViderAvant)
            entree.Selection.Vider();
        entree.Selection.Ajouter(ARessource.Numero);
        MontrerSelection(AContexte, TypeGenreListe::GL_Eleve, false);
        return;
    }
    TBaseXiOV& base = AContexte.Base;
    TypeRessource ressource;
    if (!base.XiRessource()->TryGet(ARessource.Numero, ressource))
        return;
    const TypeGenreListe genre = GenreListeDuGenreRessource(ressource.Genre);
    if (genre == TypeGenreListe::GL_Aucune)
        return;
    TypeInfosListe& entree = AContexte.Listes[size_t(genre)];
    entree.NoElementSelectionne = ARessource.Numero;
    if (AViderAvant)
        entree.Selection.Vider();
    // A part's row hangs under its class; any other resource's row is its own.
    const bool partie = ressource.Genre == G::TD || ressource.Genre == G::Option;
    const uint32_t classe = partie ? base.RequetesRessources()->NumeroMere(ARessource.Numero) : 0;
    const uint32_t origine = partie ? classe : ARessource.Numero;
    TXiRelationRessources& relations = *base.XiRelationRessources();
    const uint32_t ligne = origine != 0 ? relations.NumeroArticleDeRessource1EtRessource2(origine, ARessource.Numero) : 0;
    if (ligne == 0)
        return;
    bool nouvelles = false;
    // The course list never shows resource rows: nothing is unfolded for it.
    if (!relations.Get(ligne).EstExtrait && AContexte.GenreCourant != TypeGenreListe::GL_Cours) {
        if (partie) {
            MarquerAffichee(relations, relations.NumeroArticleDeRessource1EtRessource2(classe, classe));
            if (base.RequetesVisuRessources()
                && !base.RequetesVisuRessources()->LaRessourceNumeroEstDeployee(classe, AContexte.AvecPartitions))
                TPartition::BasculerDeploiementClasse(base, classe, AContexte.AvecPartitions);
            if (AContexte.AvecPartitions)
                if (const uint32_t partition =
                        base.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(ARessource.Numero))
                    TPartition::DeployerPartition(base, partition, true);
        }
        MarquerAffichee(relations, ligne);
        nouvelles = true;
    }
    if (relations.Get(ligne).EstExtrait)
        entree.Selection.Ajouter(ligne);
    MontrerSelection(AContexte, genre, nouvelles);
}

void SelectionnerRessourceCourante(const TContexteSelectionRessourceListe& AContexte, const TypeRessourceEx& ARessource)
{
    TBaseXiOV& base = AContexte.Base;
    const TGardeCurseur garde{base.XiRessource()->_Courant(), base.XiRelationRessources()->_Courant()};
    SelectionnerRessourceDansListe(AContexte, ARessource, true);
}

} // namespace orv
