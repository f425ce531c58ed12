/*
 * Answers the questions of the promotions table by reading the base on each call, and forwards
 * those about presence, dates and head-counts to the query objects and the head-count cache. The
 * constructor completes the lists' context once; display weeks, unfolded rubrics and the data
 * filter are then taken from it. Whether a promotion is extracted is read from the relation row
 * that links it to itself, while its TDs and options are reached through its partitions. The
 * number 0 stands for no resource, relation or family.
 */
#include "screens/listes/eleves/SourcePromosEtudiantBase.h"

#include "business/effectifs/EffectifCalcule.h"
#include "business/familles/Familles.h"
#include "domain/enums/Enumerations.h"
#include "domain/matieres/Famille.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "screens/listes/ressources/RequetesListesRessources.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/visu/RequetesVisuRessources.h"
#include "timetable/visu/RequetesVisuEleve.h"

#include <algorithm>

namespace orv {

namespace RPromos = RequetesListesRessources;

TSourcePromosEtudiantBase::TSourcePromosEtudiantBase(TBaseXiOV& ABase, TContexteListesRessources AContexte)
    : FBase(ABase), FContexte(std::move(AContexte))
{
    // Works on the member, since the parameter has already been moved from.
    CompleterContexteListesRessources(FContexte, FBase);
}

// The base's own tables are read here rather than the list helpers that test an article's
// presence in memory (the client tables of the program load their articles on demand), and a
// promotion without its own relation row still stands, as one not extracted.
std::vector<uint32_t> TSourcePromosEtudiantBase::Promotions(bool AExtraites)
{
    TXiRelationRessources* relations = FBase.XiRelationRessources();
    std::vector<uint32_t> promos;
    for (const uint32_t p : FBase.XiRessource()->NumerosArticlesDeGenre(TypeGenreRessource::Classe, false, false)) {
        TypeRessource ressource;
        if (!FBase.XiRessource()->TryGet(p, ressource) || ressource.Genre != TypeGenreRessource::Classe)
            continue;
        TypeRelationRessources propre;
        // A promotion's own row is the relation whose two resources are both that promotion.
        const uint32_t n = relations->NumeroArticleDeRessource1EtRessource2(p, p);
        const bool avecLigne = n != 0 && relations->TryGet(n, propre);
        // A row marked as not viewable keeps the promotion out of both the extracted and the other
        // list.
        if (avecLigne && !propre.EstVisualisable)
            continue;
        // Without a row the left side is false, so the promotion is listed when AExtraites is
        // false. Each remaining promotion thus falls in exactly one of the two lists.
        if ((avecLigne && propre.EstExtrait) == AExtraites)
            promos.push_back(p);
    }
    return promos;
}

// Goes from the promotion to its partitions, then to the resources linked to each. The result is
// in ascending number order, not by name.
std::vector<uint32_t> TSourcePromosEtudiantBase::TDsOptionsDePromotion(uint32_t APromotion)
{
    std::vector<uint32_t> parties;
    if (APromotion == 0)
        return parties;
    for (const uint32_t partition : FBase.XiPartition()->NumerosArticlesDeClasseNumero(APromotion))
        for (const uint32_t r : FBase.XiRelationRessourcePartition()->ListeRessourcesDePartitionNumero(partition)) {
            TypeRessource ressource;
            // Linked resources of another kind, or that cannot be read, are left out.
            if (FBase.XiRessource()->TryGet(r, ressource) &&
                (ressource.Genre == TypeGenreRessource::TD || ressource.Genre == TypeGenreRessource::Option))
                parties.push_back(r);
        }
    // A resource linked to two partitions is collected twice, and unique only removes neighbours,
    // hence the sort first: {12, 7, 12} becomes {7, 12}.
    std::sort(parties.begin(), parties.end());
    parties.erase(std::unique(parties.begin(), parties.end()), parties.end());
    return parties;
}

// Fills the row's record in steps: identity, promotion, relation, then parts. When the resource
// cannot be read, ARessource is left as the caller passed it.
bool TSourcePromosEtudiantBase::Ressource(uint32_t ANumero, TypeRessourcePromoEtudiant& ARessource)
{
    TypeRessource r;
    if (!RPromos::LireRessource(FBase, ANumero, r))
        return false;
    // The reset matters because the branches below fill only some of the fields; a record reused
    // from another row would otherwise keep its old partition or relation.
    ARessource = {};
    ARessource.Genre = r.Genre;
    ARessource.Nom = r.Nom;
    ARessource.Code = r.Code;
    ARessource.NumeroClasse = r.Genre == TypeGenreRessource::Classe ? ANumero : RPromos::NumeroClasseDeRessource(FBase, ANumero);
    if (ARessource.NumeroClasse != 0) {
        TXiRelationRessources* relations = FBase.XiRelationRessources();
        // For a promotion both numbers are the same, so this finds the same own row that
        // Promotions reads.
        ARessource.NumeroRelation = relations->NumeroArticleDeRessource1EtRessource2(ARessource.NumeroClasse, ANumero);
        TypeRelationRessources relation;
        // The relation number is kept even when its row cannot be read; the resource then counts
        // as not extracted.
        ARessource.EstExtrait = ARessource.NumeroRelation != 0 && relations->TryGet(ARessource.NumeroRelation, relation) &&
                                relation.EstExtrait;
    }
    if (r.Genre == TypeGenreRessource::Classe) {
        // Uses the same walk as the list of parts, so a promotion is marked as having parts
        // exactly when that list has something to show.
        ARessource.AvecParties = !TDsOptionsDePromotion(ANumero).empty();
    } else {
        ARessource.NumeroPartition = RPromos::NumeroPartitionDeRessource(FBase, ANumero);
        TypePartition partition;
        // If the partition cannot be read, its number stays while the name and colour keep their
        // defaults.
        if (RPromos::LirePartition(FBase, ARessource.NumeroPartition, partition)) {
            ARessource.NomPartition = partition.Nom;
            ARessource.CouleurPartie = uint32_t(partition.CouleurParties);
        }
    }
    return true;
}

bool TSourcePromosEtudiantBase::TousPresents(const std::vector<uint32_t>& AEleves, uint32_t ARessource, TDateTime ADate)
{
    return FBase.RequetesEleves()->TousLesElevesSontPresentsDansLaPromoALaDate(AEleves, ARessource, ADate);
}

bool TSourcePromosEtudiantBase::AuMoinsUnPresent(const std::vector<uint32_t>& AEleves, uint32_t ARessource,
                                                 TDateTime ADate)
{
    return FBase.RequetesEleves()->AuMoinsUnEleveEstPresentDansLaPromoALaDate(AEleves, ARessource, ADate);
}

bool TSourcePromosEtudiantBase::UnePartieAffectee(const std::vector<uint32_t>& AEleves, uint32_t APromotion,
                                                  TDateTime ADate)
{
    return FBase.RequetesEleves()->AuMoinsUnePartieDeLaPromoEstAffecteeAuTableauEleve(AEleves, APromotion, ADate);
}

QString TSourcePromosEtudiantBase::DateEntree(uint32_t AEleve, uint32_t ARessource, TDateTime ADate)
{
    return FBase.RequetesVisuEleve()->StrDateEntree(AEleve, ARessource, ADate);
}

QString TSourcePromosEtudiantBase::DateSortie(uint32_t AEleve, uint32_t ARessource, TDateTime ADate)
{
    return FBase.RequetesVisuEleve()->StrDateSortie(AEleve, ARessource, ADate);
}

int32_t TSourcePromosEtudiantBase::Effectif(uint32_t ARessource, TDateTime ADate)
{
    return int32_t(TCacheEffectifCalcule::Get(FBase, ARessource, ADate));
}

int32_t TSourcePromosEtudiantBase::EffectifSemainesAffichees(uint32_t ARessource)
{
    // Same cache as Effectif, asked with the context's display weeks in place of a single date.
    return int32_t(TCacheEffectifCalcule::Get(FBase, ARessource, FContexte.DomaineAffichage));
}

bool TSourcePromosEtudiantBase::FamilleDePromotionsExiste(uint32_t AFamille)
{
    // 0 is turned away before the table is asked; a family of another kind than promotions also
    // answers false.
    return AFamille != 0 && FBase.XiFamille()->EstUneFamilleDuGenre(AFamille, TypeGenreFamilles::GF_Classes);
}

std::vector<uint32_t> TSourcePromosEtudiantBase::RubriquesDeRessource(uint32_t AFamille, uint32_t ARessource)
{
    return RPromos::SousFamillesDeRessource(FBase, AFamille, ARessource, TypeGenreFamilles::GF_Classes);
}

uint32_t TSourcePromosEtudiantBase::RelationFamille(uint32_t ARubrique, uint32_t ARessource)
{
    return NumeroRelationFamille(FBase, ARubrique, ARessource, TypeGenreFamilles::GF_Classes);
}

QString TSourcePromosEtudiantBase::NomRubrique(uint32_t ARubrique)
{
    return RPromos::NomSousFamille(FBase, ARubrique);
}

bool TSourcePromosEtudiantBase::RubriqueDeployee(uint32_t ARubrique)
{
    // With no rubrics in the context, every rubric counts as folded.
    return FContexte.Rubriques && FContexte.Rubriques->EstDeployee(ARubrique);
}

bool TSourcePromosEtudiantBase::RessourceVisible(uint32_t ARessource)
{
    // The default is the opposite of the one for rubrics: without a filter every resource is
    // visible.
    return !FContexte.VisibleSelonFiltrage || FContexte.VisibleSelonFiltrage(ARessource);
}

bool TSourcePromosEtudiantBase::PromotionDeployeeDansBase(uint32_t APromotion)
{
    // This state is read from the base's display queries, not from the context as for rubrics.
    return APromotion != 0 && FBase.RequetesVisuRessources()->LaRessourceNumeroEstDeployee(APromotion, true);
}

} // namespace orv
