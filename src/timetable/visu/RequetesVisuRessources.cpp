/*
 * Answers display questions that apply to resources of different kinds: name, code, long label,
 * site, whether the sub-items are unfolded, and two orders for lists of rooms. Most methods fetch
 * the resource by number first and then let its genre decide which other table may be consulted.
 * The label sort works through the label table's index, whereas the site sort builds its own keys,
 * since they combine values from two tables. Nothing is modified; the object only reads through
 * the table pointers it was given.
 */
#include "timetable/visu/RequetesVisuRessources.h"

#include "domain/etablissements/LibelleClasse.h"
#include "domain/etablissements/LibelleSalle.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/visu/TriRessource.h"

namespace orv {

TRequetesVisuRessources::TRequetesVisuRessources(TXiPartition* AXiPartition,
                                                 TXiRelationRessources* AXiRelationRessources,
                                                 TXiRessource* AXiRessource, TXiLibelleSalle* AXiLibelleSalle,
                                                 TXiLibelleClasse* AXiLibelleClasse, TXiSite* AXiSite,
                                                 TRequetesRessources* ARequetesRessources)
    : FXiPartition(AXiPartition), FXiRelationRessources(AXiRelationRessources), FXiRessource(AXiRessource),
      FXiLibelleSalle(AXiLibelleSalle), FXiLibelleClasse(AXiLibelleClasse), FXiSite(AXiSite),
      FRequetesRessources(ARequetesRessources)
{
}

// Number 0 stands for no resource and is answered without a lookup, as in the other methods that
// take a single number. The name is returned as stored, without trimming.
QString TRequetesVisuRessources::StrNomRessource(uint32_t ANumeroRessource) const
{
    const TArticle<TypeRessource>* a = ANumeroRessource != 0 ? FXiRessource->GetArticle(ANumeroRessource) : nullptr;
    return a ? a->Contenu.Nom : QString();
}

QString TRequetesVisuRessources::StrCodeRessource(uint32_t ANumeroRessource) const
{
    const TArticle<TypeRessource>* a = ANumeroRessource != 0 ? FXiRessource->GetArticle(ANumeroRessource) : nullptr;
    return a ? a->Contenu.Code : QString();
}

QString TRequetesVisuRessources::StrLibelleLongRessourceNumero(uint32_t ANumero) const
{
    const TArticle<TypeRessource>* a = ANumero != 0 ? FXiRessource->GetArticle(ANumero) : nullptr;
    if (!a)
        return QString();
    // The genre is tested before a label is sought, so a label that points at another kind, such
    // as a teacher, is not shown. Both label tables are asked with the resource's number, not the
    // label's.
    switch (a->Contenu.Genre) {
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::TD:
    case TypeGenreRessource::Option:
        return FXiLibelleClasse->NomCompletDeClasseNumero(ANumero);
    case TypeGenreRessource::Salle:
        return FXiLibelleSalle->NomCompletDeSalleNumero(ANumero);
    default:
        return QString();
    }
}

QString TRequetesVisuRessources::StrSiteRessourceNumero(uint32_t ANumero) const
{
    const TArticle<TypeRessource>* a = ANumero != 0 ? FXiRessource->GetArticle(ANumero) : nullptr;
    // Only rooms go further; for another genre the site number is not used. A site number whose
    // article is missing ends in an empty text as well.
    if (!a || a->Contenu.Genre != TypeGenreRessource::Salle || a->Contenu.NumeroSite == 0)
        return QString();
    const TArticle<TypeSite>* site = FXiSite->GetArticle(a->Contenu.NumeroSite);
    return site ? site->Contenu.Nom.EnChaine() : QString();
}

bool TRequetesVisuRessources::LaRessourceNumeroEstDeployee(uint32_t ANumero, bool AAvecPartitions) const
{
    const TArticle<TypeRessource>* a = ANumero != 0 ? FXiRessource->GetArticle(ANumero) : nullptr;
    if (!a || a->Contenu.Genre == TypeGenreRessource::TD || a->Contenu.Genre == TypeGenreRessource::Option)
        return false;
    // For a class with partitions, the partitions alone decide: if none is extracted the answer is
    // false at once, and the relations below are not examined.
    if (a->Contenu.Genre == TypeGenreRessource::Classe && AAvecPartitions) {
        for (uint32_t p : FXiPartition->NumerosArticlesDeClasseNumero(ANumero))
            if (FXiPartition->Get(p).EstExtrait)
                return true;
        return false;
    }
    // Here the extracted mark belongs to the link between the resource and its part, not to the
    // part. The resource must be passed as the first side of the relation and the part as the
    // second. A relation number of 0 means there is no link, and that part does not count.
    for (uint32_t partie : FRequetesRessources->ListePartiesDeRessourceNumero(ANumero, false)) {
        const uint32_t relation = FXiRelationRessources->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(
            a->Contenu.Genre, ANumero, FXiRessource->GenreRessourceNumero(partie), partie);
        const TArticle<TypeRelationRessources>* r = relation != 0 ? FXiRelationRessources->GetArticle(relation) : nullptr;
        if (r && r->Contenu.EstExtrait)
            return true;
    }
    return false;
}

// The index sorts label articles, not rooms, so room numbers are translated to label numbers,
// sorted, and translated back. With rooms labelled "Zénith", nothing and "amphithéâtre", the
// middle one drops out and the third comes before the first.
std::vector<uint32_t>
TRequetesVisuRessources::GetTableauSallesTrieesParLibelleLong(const std::vector<uint32_t>& ATableauSalles) const
{
    std::vector<uint32_t> libelles;
    libelles.reserve(ATableauSalles.size());
    for (uint32_t salle : ATableauSalles) {
        const uint32_t libelle = FXiLibelleSalle->NumeroArticleDeSalleNumero(salle);
        if (libelle != 0)
            libelles.push_back(libelle);
    }
    std::vector<uint32_t> r;
    r.reserve(libelles.size());
    for (uint32_t libelle : FXiLibelleSalle->FIndexParLibelle->TrierNumeros(libelles))
        r.push_back(FXiLibelleSalle->GetArticle(libelle)->Contenu.NumeroSalle);
    return r;
}

// Builds one key per listed room and sorts on those keys, so a room given twice appears twice.
std::vector<uint32_t>
TRequetesVisuRessources::GetTableauSallesTrieesParSite(const std::vector<uint32_t>& ATableauSalles) const
{
    TClesTriArticles cles;
    for (uint32_t salle : ATableauSalles) {
        const TArticle<TypeRessource>* a = salle != 0 ? FXiRessource->GetArticle(salle) : nullptr;
        if (!a)
            continue;
        cles.Commencer(salle);
        // A room without a site, or whose site has no article, gets a key of two values instead of
        // three. Its name is then compared with the other rooms' site names: "Bureau" falls
        // between the sites "Annexe" and "Centre". The values must be added in order of
        // importance, because the first difference decides.
        if (a->Contenu.NumeroSite != 0)
            if (const TArticle<TypeSite>* site = FXiSite->GetArticle(a->Contenu.NumeroSite))
                cles.Ajouter(site->Contenu.Nom.EnChaine());
        cles.Ajouter(a->Contenu.Nom);
        cles.Ajouter(a->Contenu.Code);
    }
    return cles.NumerosTries();
}

} // namespace orv
