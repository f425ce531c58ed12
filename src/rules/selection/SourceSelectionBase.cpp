/*
 * Answers the selection dialog's questions about the open base from two kinds of source: the
 * in-memory tables, and optional hooks for what the user layer decides. Table reads get their base
 * from BaseLue, which returns the one fixed at construction or asks a function for the current
 * one, and throws when there is none. Ordered lists are produced by walking a sorted index, so
 * their order is that of the index and no sort is done here. Ranks come from the same indexes and
 * use 0 for several "not found" cases. An unset hook gives a neutral answer rather than an error.
 */
#include "rules/selection/SourceSelectionBase.h"

#include "business/effectifs/EffectifCalcule.h"
#include "business/familles/Familles.h"
#include "business/parcours/BaseCourante.h"
#include "business/parcours/Messages.h"
#include "business/relations/Protections.h"
#include "business/sites/Sites.h"
#include "data/xi/IndexXi.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/requetes/RequetesSites.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationRessourceMatiere.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"
#include "values/temps/Domaine.h"

#include <algorithm>

namespace orv {

namespace {

template <class T>
TNumerosSelection NumerosDeLIndex(TIndexComparaison<T>* AIndex)
{
    TNumerosSelection r;
    // The loop has no increment part: Avancer both moves to the next article and tells whether
    // there is one, and it has to be called before the first read.
    for (auto it = AIndex->FromStart(); it.Avancer();)
        r.push_back(it.FArticle->FNumero);
    return r;
}

TypeRessource RessourceSel(TBaseXiOV& ABase, uint32_t ARessource)
{
    TypeRessource r;
    ABase.XiRessource()->TryGet(ARessource, r);
    return r;
}

// The resource's relation with itself (0 when it has none).
uint32_t RelationPropre(TBaseXiOV& ABase, uint32_t ARessource)
{
    TXiRelationRessources* relations = ABase.XiRelationRessources();
    // Looks among the relations that have the resource as first end for the one that has it as
    // second end too. For resource 7 with the relations 7-3, 7-7 and 7-9, the number of 7-7 is
    // returned.
    for (uint32_t n : relations->NumerosArticlesDeRessource1Numero(ARessource))
        if (relations->Get(n).NumeroRessource2 == ARessource)
            return n;
    return 0;
}

} // namespace

// Only the address is kept, so the base must outlive this source.
TSourceSelectionBase::TSourceSelectionBase(TBaseXiOV& ABase) : FBaseFixe(&ABase) {}

// The function is asked again at each read, so one source can serve successive bases. What it
// returns is not owned here.
TSourceSelectionBase::TSourceSelectionBase(std::function<TBaseXiOV*()> ABase) : FBaseSuivie(std::move(ABase)) {}

// The reference should be used at once and not stored: with a followed base, the next call may
// return another one.
TBaseXiOV& TSourceSelectionBase::BaseLue() const
{
    if (FBaseFixe != nullptr)
        return *FBaseFixe;
    // A missing function and a null base end in the same exception, so the methods below can use
    // the reference without testing it.
    TBaseXiOV* base = FBaseSuivie ? FBaseSuivie() : nullptr;
    if (base == nullptr)
        throw EExceptionAucuneBaseOuverte(MsgAucuneBaseOuverte);
    return *base;
}

TNumerosSelection TSourceSelectionBase::MatieresParNom()
{
    return NumerosDeLIndex(BaseLue().XiMatiere()->FIndexParLibelleEtCodeMatiere);
}

TNumerosSelection TSourceSelectionBase::MatieresParCode()
{
    return NumerosDeLIndex(BaseLue().XiMatiere()->FIndexParCodeMatiereEtLibelle);
}

QString TSourceSelectionBase::LibelleMatiere(uint32_t AMatiere)
{
    TypeMatiere m;
    BaseLue().XiMatiere()->TryGet(AMatiere, m);
    return m.Libelle;
}

QString TSourceSelectionBase::CodeMatiere(uint32_t AMatiere)
{
    TypeMatiere m;
    BaseLue().XiMatiere()->TryGet(AMatiere, m);
    return m.CodeMatiere;
}

bool TSourceSelectionBase::MatiereVisible(uint32_t AMatiere)
{
    // Without a hook every subject is visible. The default is the reverse of RessourceMasquee,
    // where a missing hook means not hidden, so in both cases nothing is filtered out.
    return !Crochets.MatiereVisible || Crochets.MatiereVisible(AMatiere);
}

bool TSourceSelectionBase::MatiereExtraite(uint32_t AMatiere)
{
    return !Crochets.MatiereExtraite || Crochets.MatiereExtraite(AMatiere);
}

TNumerosSelection TSourceSelectionBase::MatieresDuProfesseur(uint32_t AProfesseur)
{
    return BaseLue().XiRelationRessourceMatiere()->NumerosMatieresDeRessourceNumero(AProfesseur);
}

TNumerosSelection TSourceSelectionBase::MatieresDuCursus(uint32_t APublic, bool AAffecteesAuPublic)
{
    return Crochets.MatieresDuCursus ? Crochets.MatieresDuCursus(APublic, AAffecteesAuPublic) : TNumerosSelection{};
}

TNumerosSelection TSourceSelectionBase::MatieresAPartirDe(const QString& ATexte, bool AParCode)
{
    TXiMatiere* table = BaseLue().XiMatiere();
    TypeMatiere masque;
    (AParCode ? masque.CodeMatiere : masque.Libelle) = ATexte;
    TNumerosSelection r;
    // The index has to match the field filled in the mask: by code with CodeMatiere, by label with
    // Libelle. Changing one choice without the other would start the walk at a place unrelated to
    // the text.
    auto* index = AParCode ? table->FIndexParCodeMatiereEtLibelle : table->FIndexParLibelleEtCodeMatiere;
    // Only the start is set by the text; the walk then runs to the end of the index. With Anglais,
    // Maths and Physique, the text "Ma" gives Maths and then Physique, so a caller that wants a
    // prefix match has to test it itself.
    for (auto it = index->InitSearch(masque); it.Avancer();)
        r.push_back(it.FArticle->FNumero);
    return r;
}

TNumerosSelection TSourceSelectionBase::RessourcesDuGenre(TypeGenreRessource AGenre)
{
    // Shares the type-ahead walk, so both lists have the same order and stop at the same genre
    // boundary.
    return RessourcesAPartirDe(AGenre, QString());
}

TNumerosSelection TSourceSelectionBase::RessourcesAPartirDe(TypeGenreRessource AGenre, const QString& ATexte)
{
    TypeRessource masque;
    masque.Genre = AGenre;
    masque.Nom = ATexte;
    TNumerosSelection r;
    for (auto it = BaseLue().XiRessource()->FIndexParGenreNomEtCode->InitSearch(masque); it.Avancer();) {
        // The index is sorted by genre first, so the first article of another genre ends the list.
        // Without this stop the walk would go on into the following genres.
        if (it.FArticle->Contenu.Genre != AGenre)
            break;
        r.push_back(it.FArticle->FNumero);
    }
    return r;
}

TypeGenreRessource TSourceSelectionBase::GenreRessource(uint32_t ARessource) { return RessourceSel(BaseLue(), ARessource).Genre; }

QString TSourceSelectionBase::NomRessource(uint32_t ARessource) { return RessourceSel(BaseLue(), ARessource).Nom; }

bool TSourceSelectionBase::RessourceMasquee(uint32_t ARessource)
{
    return Crochets.RessourceMasquee && Crochets.RessourceMasquee(ARessource);
}

bool TSourceSelectionBase::RessourceExtraite(uint32_t ARessource)
{
    uint32_t r = ARessource;
    const TypeGenreRessource genre = GenreRessource(ARessource);
    // A TD or an option is judged by its class: the class's number replaces the part's before the
    // relation is looked up.
    if (genre == TypeGenreRessource::TD || genre == TypeGenreRessource::Option)
        r = ClasseDePartie(ARessource);
    TypeRelationRessources rel;
    // A resource whose own relation cannot be read counts as not extracted. When it is read, both
    // flags are required.
    if (!BaseLue().XiRelationRessources()->TryGet(RelationPropre(BaseLue(), r), rel))
        return false;
    return rel.EstExtrait && rel.EstVisualisable;
}

bool TSourceSelectionBase::RessourceProtegee(uint32_t ARessource)
{
    return RessourceProtegeePourUtilisateurConnecte(BaseLue(), ARessource);
}

uint32_t TSourceSelectionBase::Proprietaire(uint32_t ARessource) { return RessourceSel(BaseLue(), ARessource).Proprietaire; }

uint32_t TSourceSelectionBase::RangParNom(uint32_t ARessource)
{
    return BaseLue().XiRessource()->FIndexParGenreEtNomEtPrenomEtCode->RangDuNumero(ARessource);
}

uint32_t TSourceSelectionBase::RangParGenreNomCode(uint32_t ARessource)
{
    // Differs from RangParNom for namesakes, since the first name is not in this key. Martin Alice
    // with code B and Martin Bob with code A come in the order Alice, Bob there, but Bob, Alice
    // here.
    return BaseLue().XiRessource()->FIndexParGenreNomEtCode->RangDuNumero(ARessource);
}

uint32_t TSourceSelectionBase::RangRelationPropre(uint32_t ARessource)
{
    const uint32_t n = RelationPropre(BaseLue(), ARessource);
    // Zero marks a resource without its own relation, and the index is not asked in that case.
    return n == 0 ? 0 : BaseLue().XiRelationRessources()->FIndexParGenre1Nom1Genre2EtNom2->RangDuNumero(n);
}

int32_t TSourceSelectionBase::EffectifSaisi(uint32_t ASalle) { return int32_t(RessourceSel(BaseLue(), ASalle).EffectifSaisi); }

int32_t TSourceSelectionBase::NombreSalles(uint32_t ASalle) { return int32_t(RessourceSel(BaseLue(), ASalle).NombreSalles); }

int32_t TSourceSelectionBase::TauxOccupation(uint32_t ASalle) { return RessourceSel(BaseLue(), ASalle).TauxOccupation1; }

uint32_t TSourceSelectionBase::GroupeDeSalles(uint32_t ASalle)
{
    return BaseLue().RequetesSalles()->NumeroGroupeDeSalles(ASalle);
}

int32_t TSourceSelectionBase::OrdreSite(uint32_t ASalle)
{
    // Gives the place of the room's site in the site sort, not the site's number, so rooms can be
    // ordered by site by comparing integers.
    return int32_t(TSites(BaseLue()).GetOrdreDansTri(SiteDeRessource(ASalle)));
}

uint32_t TSourceSelectionBase::SiteDeRessource(uint32_t ARessource)
{
    return BaseLue().RequetesSites()->NumeroSiteDeRessourceNumero(ARessource);
}

bool TSourceSelectionBase::ColonneSitesAffichee()
{
    // Between two bases there is no column, rather than the refusal BaseLue raises.
    TBaseXiOV* base = FBaseFixe != nullptr ? FBaseFixe : FBaseSuivie ? FBaseSuivie() : nullptr;
    return base != nullptr && TSites(*base).GetAAfficherColonneDe(TypeGenreSiteDe::SiteDeSalle);
}

int32_t TSourceSelectionBase::EffectifSelonGestion(uint32_t ARessource)
{
    return int32_t(TCacheEffectifCalcule::EffectifRessourceSelonGestionEffectif(BaseLue(), ARessource, DomainePlein));
}

uint32_t TSourceSelectionBase::ClasseDePartie(uint32_t APartie)
{
    return BaseLue().XiRelationRessourcePartition()->NumeroClasseMere(APartie);
}

uint32_t TSourceSelectionBase::PartitionDePartie(uint32_t APartie)
{
    return BaseLue().XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(APartie);
}

uint32_t TSourceSelectionBase::RangPartition(uint32_t APartition)
{
    TXiPartition* partitions = BaseLue().XiPartition();
    // The rank is taken over the whole index, sorted by class and then name. Partitions of one
    // class therefore compare in name order, but the first of them need not have rank 1. An
    // unknown partition gives 0 without asking the index.
    return partitions->Existe(APartition) ? partitions->FIndexParClasseEtNom->RangDuNumero(APartition) : 0;
}

uint32_t TSourceSelectionBase::RangPartieDansPartition(uint32_t APartie)
{
    const std::vector<uint32_t> parties =
        BaseLue().XiRelationRessourcePartition()->ListeRessourcesDePartitionNumero(PartitionDePartie(APartie));
    const auto it = std::find(parties.begin(), parties.end(), APartie);
    // The position is counted from 1 so that 0 can mean absent. In the parts 12, 15 and 19, part
    // 15 is at offset 1 and gets rank 2.
    return it == parties.end() ? 0 : uint32_t(it - parties.begin()) + 1;
}

TNumerosSelection TSourceSelectionBase::PartitionsDeClasse(uint32_t AClasse, TypeGenreRessource AGenreParties)
{
    // The partitions of the class by name, kept when their first part is of that genre.
    TXiPartition* partitions = BaseLue().XiPartition();
    TypePartition masque;
    masque.NumeroClasse = AClasse;
    TNumerosSelection r;
    for (auto it = partitions->FIndexParClasseEtNom->InitSearch(masque, 1); it.Avancer();) {
        // Partitions of one class are contiguous in this index, so the first one of another class
        // ends the walk.
        if (it.FArticle->Contenu.NumeroClasse != AClasse)
            break;
        const TNumerosSelection parties = PartiesDePartition(it.FArticle->FNumero);
        // Only the first part decides the genre of the partition. A partition without parts is
        // left out whatever genre is asked, and the test for empty must come first because front()
        // on an empty vector is undefined.
        if (!parties.empty() && GenreRessource(parties.front()) == AGenreParties)
            r.push_back(it.FArticle->FNumero);
    }
    return r;
}

TNumerosSelection TSourceSelectionBase::PartiesDePartition(uint32_t APartition)
{
    return BaseLue().XiRelationRessourcePartition()->ListeRessourcesDePartitionNumero(APartition);
}

TNumerosSelection TSourceSelectionBase::RessourcesLiees(uint32_t ARessource)
{
    TXiRelationRessources* relations = BaseLue().XiRelationRessources();
    TNumerosSelection r;
    for (uint32_t n : relations->NumerosArticlesDeRessource1Numero(ARessource)) {
        const uint32_t autre = relations->Get(n).NumeroRessource2;
        // The resource's relation with itself is the one RelationPropre looks for; it is not a
        // link and is dropped here, as are relations whose second end is 0.
        if (autre != ARessource && autre != 0)
            r.push_back(autre);
    }
    return r;
}

TNumerosSelection TSourceSelectionBase::PartiesDEleve(uint32_t AEleve)
{
    return Crochets.PartiesDEleve ? Crochets.PartiesDEleve(AEleve) : TNumerosSelection{};
}

bool TSourceSelectionBase::PartiesRattachees(uint32_t APartie1, uint32_t APartie2)
{
    // Without a hook no two parts count as attached to each other.
    return Crochets.PartiesRattachees && Crochets.PartiesRattachees(APartie1, APartie2);
}

bool TSourceSelectionBase::RelationDeRang(uint32_t ARang, uint32_t& ARessource1, uint32_t& ARessource2)
{
    TXiRelationRessources* relations = BaseLue().XiRelationRessources();
    TypeRelationRessources rel;
    // Ranks run from 1 to the number of articles, and the bounds are tested before the index is
    // asked. On false the two output arguments are left as the caller had them.
    if (ARang == 0 || ARang > relations->NombreArticles()
        || relations->FIndexParGenre1Nom1Genre2EtNom2->ArticleDuRang(ARang, rel) == 0)
        return false;
    ARessource1 = rel.NumeroRessource1;
    ARessource2 = rel.NumeroRessource2;
    return true;
}

bool TSourceSelectionBase::ProfesseurDeLaMatiere(uint32_t AProfesseur, uint32_t AMatiere)
{
    // The teacher's whole subject list is fetched for each question. A loop over many subjects for
    // one teacher does less work by calling MatieresDuProfesseur once and searching its result.
    const TNumerosSelection m = MatieresDuProfesseur(AProfesseur);
    return std::find(m.begin(), m.end(), AMatiere) != m.end();
}

TNumerosSelection TSourceSelectionBase::EquipeDuPublic(uint32_t APublic)
{
    return Crochets.EquipeDuPublic ? Crochets.EquipeDuPublic(APublic) : TNumerosSelection{};
}

TNumerosSelection TSourceSelectionBase::FamillesDuGenre(TypeGenreFamilles AGenre)
{
    TNumerosSelection r;
    TXiFamille* familles = BaseLue().XiFamille();
    // The loop has no upper bound and stops at the first rank that has no family, so it relies on
    // ranks without gaps. If ranks 1 and 2 give families 4 and 9 and rank 3 gives 0, the result is
    // 4, 9.
    for (uint32_t rang = 1;; ++rang) {
        const uint32_t f = familles->NumeroFamilleDuRangDansLeGenre(rang, AGenre);
        if (f == 0)
            break;
        r.push_back(f);
    }
    return r;
}

QString TSourceSelectionBase::NomFamille(uint32_t AFamille) { return NomFamilleDeNumero(BaseLue(), AFamille); }

TNumerosSelection TSourceSelectionBase::SousFamilles(uint32_t AFamille)
{
    TNumerosSelection r;
    const uint32_t nombre = NombreSousFamillesDeFamille(BaseLue(), AFamille);
    // Here the count is known beforehand, so a rank that yields 0 is skipped and the following
    // ones are still read, unlike in FamillesDuGenre.
    for (uint32_t rang = 1; rang <= nombre; ++rang)
        if (const uint32_t sf = SousFamilleDeRang(BaseLue(), rang, AFamille); sf != 0)
            r.push_back(sf);
    return r;
}

QString TSourceSelectionBase::NomSousFamille(uint32_t ASousFamille) { return NomSousFamilleDeNumero(BaseLue(), ASousFamille); }

TNumerosSelection TSourceSelectionBase::SousFamillesDElement(uint32_t AFamille, uint32_t AElement,
                                                             TypeGenreFamilles AGenre)
{
    return BaseLue().XiRelationFamille()->NumerosSousFamillesDeFamilleDElementNumeroEtGenre(AFamille, AElement, AGenre);
}

TNumerosSelection TSourceSelectionBase::ElementsDeSousFamille(uint32_t AFamille, uint32_t ASousFamille,
                                                              TypeGenreFamilles AGenre)
{
    TXiRelationFamille* relations = BaseLue().XiRelationFamille();
    TNumerosSelection r;
    for (uint32_t n : relations->NumerosArticlesDeSousFamilleNumero(ASousFamille)) {
        TypeRelationFamille rel;
        // The lookup is by sub-family only, so genre and family are checked on each relation. An
        // element number has a meaning only within its genre: without that test, a subject and a
        // resource with the same number could be confused.
        if (relations->TryGet(n, rel) && rel.GenreFamille == AGenre && rel.NumeroFamille == AFamille)
            r.push_back(rel.NumeroElement);
    }
    return r;
}

TNumerosSelection TSourceSelectionBase::CategoriesCourriers()
{
    // Callers get an empty list both when the hook is missing and when it finds nothing, and
    // cannot tell the two apart.
    return Crochets.CategoriesCourriers ? Crochets.CategoriesCourriers() : TNumerosSelection{};
}

TNumerosSelection TSourceSelectionBase::TypesDeCours()
{
    // Walks the whole index by name with no filter, whereas the list for the cursus below depends
    // entirely on its hook.
    return NumerosDeLIndex(BaseLue().XiTypologieCours()->FIndexParNom);
}

TNumerosSelection TSourceSelectionBase::TypesDeCoursDuCursus()
{
    return Crochets.TypesDeCoursDuCursus ? Crochets.TypesDeCoursDuCursus() : TNumerosSelection{};
}

} // namespace orv
