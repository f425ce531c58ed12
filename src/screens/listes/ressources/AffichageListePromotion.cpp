/*
 * Builds and keeps up to date the rows of the class list: classes, their parts (TD and options),
 * partitions and, when grouped, rubric headings, all in one table. Initialiser stores the
 * settings, then RemplirLignes collects resource numbers, Placer makes the rows,
 * RecalculerVisibilite decides which show and CalculerCompteurs counts. A row is known by its
 * level, rubric, kind and number, since one class can stand under several rubrics. An update
 * destroys and remakes the rows of the classes concerned, so selection and user states are set
 * aside and restored. Changing rows or folding states calls for a new visibility pass.
 */
#include "screens/listes/ressources/AffichageListePromotion.h"

#include "business/cumuls/MiseAJourOccupation.h"
#include "business/familles/SelectionFamille.h"
#include "business/parcours/BaseCourante.h"
#include "business/ressources/RessourceRegles.h"
#include "data/lignes/CleTriTexte.h"
#include "domain/ressources/Partition.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/ressources/ArticlesALaSuite.h"
#include "screens/listes/ressources/RequetesListesRessources.h"
#include "screens/listes/ressources/SelectionLignesRessources.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>

namespace orv {

namespace R = RequetesListesRessources;

namespace {

// Compares instead of subtracting, because unsigned values wrap: 1 - 2 would give 4294967295 and
// reverse the order.
int32_t ComparerNombresPromo(uint32_t A, uint32_t B)
{
    return A < B ? -1 : (A > B ? 1 : 0);
}

// These two genres depend on a class and belong to a partition, so they get the extra links, the
// filing rules and the visibility rules of parts.
bool EstPartiePromo(TypeGenreRessource AGenre)
{
    return AGenre == TypeGenreRessource::TD || AGenre == TypeGenreRessource::Option;
}

// Hides the waiting box at the end of an update, also when it raises.
class TGardeAttente
{
public:
    // A null box is allowed and makes the guard do nothing: MettreAJourLignes passes null when the
    // update is small.
    explicit TGardeAttente(IBoiteAttenteListes* AAttente) : FAttente(AAttente)
    {
        if (FAttente)
            FAttente->Afficher(Txt_(u"SupConstTraitement_en_cours_...7"));
    }
    ~TGardeAttente()
    {
        if (FAttente)
            FAttente->Masquer();
    }
    // A copy would hide the box a second time, and possibly before the work ends.
    TGardeAttente(const TGardeAttente&) = delete;
    TGardeAttente& operator=(const TGardeAttente&) = delete;

private:
    // Borrowed, not owned: the box has to outlive the guard.
    IBoiteAttenteListes* FAttente;
};

} // namespace

// What a class's rows had before they were made again: their frozen rank while editing and,
// for partition rows, their unfolded state, by (level, rubric, partition row, number).
struct TAffichageListePromotion::TEtatsConserves
{
    using TCle = std::tuple<uint8_t, uint32_t, bool, uint32_t>;
    // The unfolded state is recorded for every row but only read back for partition rows; the
    // frozen rank is restored on both kinds.
    struct TEtat
    {
        uint32_t RangFige = 0;
        bool PartitionDeployee = false;
    };
    std::map<TCle, TEtat> Etats;

    // Uses business numbers and not the row's own number, because a remade row gets a new one. The
    // partition flag is part of the key so that partition 5 and class 5 in the same rubric do not
    // share a state.
    static TCle Cle(const TypeAffichageListePromotion& ALigne)
    {
        return {ALigne.FNiveauCumul, ALigne.FNumeroRubrique, ALigne.FEstLignePartition,
                ALigne.FEstLignePartition ? ALigne.NumeroPartition : ALigne.Numero};
    }
    void Retenir(const TypeAffichageListePromotion& ALigne)
    {
        Etats[Cle(ALigne)] = {ALigne.FRangFige, ALigne.PartitionEstDeployee};
    }
    // Null means the row did not exist before the rebuild, and it then keeps the values just read
    // from the base. The pointer refers to an entry of the map and lives as long as that entry.
    const TEtat* Trouver(const TypeAffichageListePromotion& ALigne) const
    {
        const auto it = Etats.find(Cle(ALigne));
        return it == Etats.end() ? nullptr : &it->second;
    }
};

TAffichageListePromotion::TAffichageListePromotion(TypeColonneClasse AColTri,
                                                   const TEnsembleColonnesLignes& AColClassesVisibles,
                                                   const TContexteListesRessources& AContexte)
    : TMere(AColTri, TypeColonneClasse::ColClasseBidon, AColClassesVisibles,
            int32_t(TColonnesListe<TypeColonneClasse>::Nombre)),
      FContexte(AContexte)
{
    RubriquesDeployees = FContexte.Rubriques;
    // Same order as the display, but over hidden rows too, so that a row can be ranked while its
    // rubric or class is folded.
    IndexTriSansDeploiement = CreerIndex(false, [this](const T& A, const T& B) { return CompareIndexTri(A, B); });
    // Holds partition rows only. The rows of the parts carry a partition number as well, and would
    // otherwise be returned by ArticlesDePartition.
    IndexNumeroPartition = CreerIndexPartiel(
        false, [](const T& A, const T& B) { return ComparerNombresPromo(A.NumeroPartition, B.NumeroPartition); },
        [](const T& A) { return A.FEstLignePartition; });
    // Headings and partition rows have no relation; leaving out 0 keeps them from being found as
    // rows of a relation.
    IndexNumRelationRessources = CreerIndexPartiel(
        false,
        [](const T& A, const T& B) { return ComparerNombresPromo(A.NumeroRelationRessources, B.NumeroRelationRessources); },
        [](const T& A) { return A.NumeroRelationRessources != 0; });
    // Serves TrouverLigne. A heading is stored with resource number 0 at its own level, so the
    // same index finds headings, classes and parts.
    IndexNiveauRubriqueEtPromotion = CreerIndex(false, [](const T& A, const T& B) {
        if (A.FNiveauCumul != B.FNiveauCumul)
            return A.FNiveauCumul < B.FNiveauCumul ? -1 : 1;
        if (const int32_t c = ComparerNombresPromo(A.FNumeroRubrique, B.FNumeroRubrique); c != 0)
            return c;
        // Partition rows have no resource number either. Comparing the flag keeps a search for an
        // ordinary row from stopping on one of them.
        if (A.FEstLignePartition != B.FEstLignePartition)
            return A.FEstLignePartition ? 1 : -1;
        return ComparerNombresPromo(A.Numero, B.Numero);
    });
    // The partition rows only, by level, rubric and partition.
    IndexNiveauRubriqueEtPartition = CreerIndexPartiel(
        false,
        [](const T& A, const T& B) {
            // Partition rows of one rubric are equal in the index above, where their resource
            // number is 0, so finding a given partition needs this separate index.
            if (A.FNiveauCumul != B.FNiveauCumul)
                return A.FNiveauCumul < B.FNiveauCumul ? -1 : 1;
            if (const int32_t c = ComparerNombresPromo(A.FNumeroRubrique, B.FNumeroRubrique); c != 0)
                return c;
            return ComparerNombresPromo(A.NumeroPartition, B.NumeroPartition);
        },
        [](const T& A) { return A.FEstLignePartition; });
    // Gives the entered class the defaults of its genre before any selection has been made.
    BaseListe().XiRessource()->InitialiserRessource(FPromotionSaisie, TypeGenreRessource::Classe);
}

// ---- Filling ----

void TAffichageListePromotion::Initialiser(uint32_t AIdentFamillePourCumul, uint32_t ARangFamilleCourante,
                                           bool AAvecPartitions, bool AAfficherParCumul, bool AAvecNonExtrait,
                                           double ADateSeance)
{
    // Emptied before the order changes, so that the indexes never hold rows sorted otherwise.
    Clear();
    // The settings are stored before the TMere::Initialiser call, because the methods that choose
    // and build the rows read them.
    FDateSeance = ADateSeance;
    FRangFamilleCourante = ARangFamilleCourante;
    FAvecPartitions = AAvecPartitions;
    FAffichageParCumulRubriques = AAfficherParCumul;
    // Callers pass the identifier of the family; the row methods work with its article number.
    FNumeroFamillePourCumul = R::NumeroFamilleDIdent(BaseListe(), AIdentFamillePourCumul);
    // The level at which classes and parts are stored in this mode.
    // SetSelectionSelonRelationFamille uses it to find rows again.
    FNiveauActuel = AAfficherParCumul ? NiveauLigneDeRubrique : NiveauLigneSimple;
    TMere::Initialiser(AAvecNonExtrait);
}

// Does nothing when both settings are unchanged. Otherwise it fills the list again, since
// partition rows exist only while partitions are asked for and the shown columns alone cannot add
// or remove them.
void TAffichageListePromotion::SetColClassesVisibles(const TEnsembleColonnesLignes& AColonnes, bool AAvecPartitions)
{
    if (AColonnes == ColonnesVisibles() && AAvecPartitions == FAvecPartitions)
        return;
    SetColonnesVisibles(AColonnes);
    // The family goes back to its identifier because Initialiser expects one; the other settings
    // are passed on as they were.
    Initialiser(R::IdentFamille(BaseListe(), FNumeroFamillePourCumul), FRangFamilleCourante, AAvecPartitions,
                FAffichageParCumulRubriques, AvecNonExtrait(), FDateSeance);
}

std::vector<uint32_t> TAffichageListePromotion::NumerosArticlesMetier(bool AExtraits)
{
    // Class number 0 asks for the whole list rather than for one class and its parts.
    return Ressources(AExtraits, 0);
}

bool TAffichageListePromotion::ArticleExiste(uint32_t ANumero)
{
    return R::RessourceExiste(BaseListe(), ANumero);
}

// An absent visibility callback lets everything through, and so does date 0. With a date but no
// lesson callback, nothing passes. Only a class may pass through its parts: a part is judged on
// its own lessons, not on those of its class.
bool TAffichageListePromotion::PasseFiltres(uint32_t ARessource)
{
    if (FContexte.VisibleSelonFiltrage && !FContexte.VisibleSelonFiltrage(ARessource))
        return false;
    if (FDateSeance == 0)
        return true;
    auto seance = [this](uint32_t ANumero) { return FContexte.SeanceLeJour && FContexte.SeanceLeJour(ANumero, FDateSeance); };
    if (seance(ARessource))
        return true;
    // A class without a lesson that day still has one through its parts.
    if (R::NumeroClasseDeRessource(BaseListe(), ARessource) == ARessource)
        for (uint32_t p : R::PartiesDeClasse(BaseListe(), ARessource))
            if (seance(p))
                return true;
    return false;
}

// Extracted and not extracted resources are two separate requests that callers join when the list
// shows both. For a single class the result starts with the class and its parts follow, each kept
// according to its relation with that class.
std::vector<uint32_t> TAffichageListePromotion::Ressources(bool AExtraits, uint32_t AClasseSeule)
{
    std::vector<uint32_t> r;
    if (AClasseSeule == 0)
        r = R::NumerosRessourcesVisualisablesDuGenre(BaseListe(), TypeGenreRessource::Classe, AExtraits);
    else {
        // The class, then its parts, whose relation row with the class is listed.
        std::vector<uint32_t> candidats{AClasseSeule};
        for (uint32_t p : R::PartiesDeClasse(BaseListe(), AClasseSeule))
            candidats.push_back(p);
        // For the class itself this is its relation with itself, the form used for whole classes
        // throughout this code.
        for (uint32_t c : candidats)
            if (R::RelationVisualisableEtExtraite(BaseListe(), R::NumeroRelation(BaseListe(), AClasseSeule, c), AExtraits))
                r.push_back(c);
    }
    // The predicate answers true for what must go. With a class whose own timetable is empty that
    // day but with one part having a lesson, the loop over the parts returns false and the class
    // stays.
    if (FDateSeance != 0)
        std::erase_if(r, [this](uint32_t n) {
            auto seance = [this](uint32_t ANumero) {
                return FContexte.SeanceLeJour && FContexte.SeanceLeJour(ANumero, FDateSeance);
            };
            if (seance(n))
                return false;
            if (R::NumeroClasseDeRessource(BaseListe(), n) == n)
                for (uint32_t p : R::PartiesDeClasse(BaseListe(), n))
                    if (seance(p))
                        return false;
            return true;
        });
    return r;
}

void TAffichageListePromotion::RemplirLignes()
{
    std::vector<uint32_t> ressources = Ressources(true, 0);
    // Rows that are not extracted are asked for separately and appended; their place on screen
    // comes from the sort index and not from this order.
    if (AvecNonExtrait()) {
        const std::vector<uint32_t> autres = Ressources(false, 0);
        ressources.insert(ressources.end(), autres.begin(), autres.end());
    }
    // No states to restore on a full filling. Visibility waits until all rows are placed, because
    // it depends on the heading, class and partition rows of each row.
    Placer(ressources, nullptr);
    RecalculerVisibilite();
    CalculerCompteurs();
}

// Without rubrics a resource gets one row, and AjouterLigneRessource adds the partitions of a
// class by itself. With rubrics it gets one row under each rubric it is filed in, and the
// partitions are added here.
void TAffichageListePromotion::Placer(const std::vector<uint32_t>& ARessources, const TEtatsConserves* AEtats)
{
    for (uint32_t r : ARessources) {
        // An interrupted filling keeps the rows made so far and does not reach the removal of
        // empty headings.
        if (Interrompu())
            return;
        if (!FAffichageParCumulRubriques) {
            AjouterLigneRessource(r, NiveauLigneSimple, 0, AEtats);
            continue;
        }
        if (!(AvecNonExtrait() || R::RessourceEtMereCompatibles(BaseListe(), r, false)) || !PasseFiltres(r))
            continue;
        for (uint32_t s : RubriquesDeRessource(r)) {
            // The heading must exist first: the row copies the heading's row number and sort key
            // when it is made.
            TrouverOuCreerRubrique(s);
            TArticle<T>* ligne = AjouterLigneRessource(r, NiveauLigneDeRubrique, s, AEtats);
            if (!ligne || ligne->Contenu.Genre != TypeGenreRessource::Classe || !FAvecPartitions
                || !ligne->Contenu.PromotionEstDeployee)
                continue;
            // An unfolded class shows the partitions of its parts filed under the rubric.
            for (uint32_t p : R::PartitionsDeClasse(BaseListe(), r))
                if (!TrouverLignePartition(NiveauLigneDeRubrique, s, p) && PartitionAppartientARubrique(p, s))
                    AjouterLignePartition(p, NiveauLigneDeRubrique, s, AEtats);
        }
    }
    // A heading is made before it is known whether a row follows. A resource without a name gives
    // no row, for instance, and its heading may be left with nothing under it.
    SupprimerRubriquesVides();
}

// Returns sorted rubric numbers without duplicates, and at least one, 0 standing for "no
// sub-family". A class filed in 4 with parts in 4 and 7 gives 4 and 7; a class filed nowhere with
// a part in 7 gives 0 and 7.
std::vector<uint32_t> TAffichageListePromotion::RubriquesDeRessource(uint32_t ARessource)
{
    std::vector<uint32_t> r = R::SousFamillesDeRessource(BaseListe(), FNumeroFamillePourCumul, ARessource, TypeGenreFamilles::GF_Classes);
    const uint32_t classe = R::NumeroClasseDeRessource(BaseListe(), ARessource);
    if (r.empty() && classe != 0 && classe != ARessource)
        // A part in no sub-family follows its class.
        r = R::SousFamillesDeRessource(BaseListe(), FNumeroFamillePourCumul, classe, TypeGenreFamilles::GF_Classes);
    // Added before the rubrics of the parts, so that a class without a sub-family keeps its place
    // under rubric 0 even when its parts bring others.
    if (r.empty())
        r.push_back(0);
    if (classe == ARessource)
        // A class is also listed under every rubric of its parts.
        for (uint32_t p : R::PartiesDeClasse(BaseListe(), ARessource))
            if (PasseFiltres(p))
                for (uint32_t s : R::SousFamillesDeRessource(BaseListe(), FNumeroFamillePourCumul, p, TypeGenreFamilles::GF_Classes))
                    r.push_back(s);
    // std::unique removes neighbours only, so the numbers have to be sorted first.
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

// A resource filed nowhere answers yes for every rubric, since it follows its class wherever the
// class is listed. One that has sub-families of its own answers yes for those only.
bool TAffichageListePromotion::RessourceDansRubrique(uint32_t ARessource, uint32_t ARubrique)
{
    const std::vector<uint32_t> s =
        R::SousFamillesDeRessource(BaseListe(), FNumeroFamillePourCumul, ARessource, TypeGenreFamilles::GF_Classes);
    return s.empty() || std::find(s.begin(), s.end(), ARubrique) != s.end();
}

// One resource that passes the filters and fits the rubric is enough. A partition without
// resources belongs to no rubric, so it can only be shown in the list without rubrics.
bool TAffichageListePromotion::PartitionAppartientARubrique(uint32_t APartition, uint32_t ARubrique)
{
    for (uint32_t r : R::RessourcesDePartition(BaseListe(), APartition))
        if (PasseFiltres(r) && RessourceDansRubrique(r, ARubrique))
            return true;
    return false;
}

// The mask must fill every field the index compares, apart from the partition flag, which is left
// at its default. Resource number 0 with the heading level finds the heading of a rubric. The
// result is null when there is no such row.
TArticle<TypeAffichageListePromotion>* TAffichageListePromotion::TrouverLigne(uint8_t ANiveau, uint32_t ARubrique,
                                                                            uint32_t ARessource)
{
    T masque;
    masque.FNiveauCumul = ANiveau;
    masque.FNumeroRubrique = ARubrique;
    masque.Numero = ARessource;
    return IndexNiveauRubriqueEtPromotion->TrouverArticle(masque);
}

TArticle<TypeAffichageListePromotion>* TAffichageListePromotion::TrouverLignePartition(uint8_t ANiveau,
                                                                                     uint32_t ARubrique,
                                                                                     uint32_t APartition)
{
    T masque;
    masque.FNiveauCumul = ANiveau;
    masque.FNumeroRubrique = ARubrique;
    masque.NumeroPartition = APartition;
    // Set so that the mask looks like the rows this partial index accepts.
    masque.FEstLignePartition = true;
    return IndexNiveauRubriqueEtPartition->TrouverArticle(masque);
}

// Each rubric has one heading, whatever the number of resources filed under it: the first one
// creates it and the next ones find it.
TArticle<TypeAffichageListePromotion>* TAffichageListePromotion::TrouverOuCreerRubrique(uint32_t ARubrique)
{
    if (TArticle<T>* rubrique = TrouverLigne(NiveauEnteteRubrique, ARubrique, 0))
        return rubrique;
    // Rubric 0 and a sub-family with an empty name both get the "no rubric" text.
    const QString nom = ARubrique == 0 ? QString() : R::NomSousFamille(BaseListe(), ARubrique);
    T ligne;
    ligne.FNiveauCumul = NiveauEnteteRubrique;
    ligne.FNumeroRubrique = ARubrique;
    // Without a store of states every rubric starts folded.
    ligne.FRubriqueDeployee = FContexte.Rubriques && FContexte.Rubriques->EstDeployee(ARubrique);
    ligne.Rubriques = nom.isEmpty() ? Txt_(u"SupConstSans_rubrique2") : nom;
    ligne.CleRubrique = CleTriTexte(ligne.Rubriques);
    // A heading has no resource behind it, so both flags are set by hand. It still does not enter
    // the counts, because CalculerCompteurs leaves out the heading level.
    ligne.EstExtrait = true;
    ligne.EstCalcule = true;
    return CreerArticle(ligne);
}

// Returns false, and so leads to no row, when the resource cannot be read or has no name. ALigne
// is started afresh, so nothing of its earlier content survives.
bool TAffichageListePromotion::PreparerLigne(uint32_t ARessource, uint8_t ANiveau, uint32_t ARubrique, T& ALigne)
{
    // The pending figures (occupations) are brought up to date before the record is read.
    MettreAJourRessourceSiMarquee(BaseListe(), ARessource);
    TypeRessource r;
    if (!R::LireRessource(BaseListe(), ARessource, r) || r.Nom.isEmpty())
        return false;
    ALigne = T();
    ALigne.Numero = ARessource;
    ALigne.Genre = r.Genre;
    ALigne.Nom = r.Nom;
    ALigne.Code = r.Code;
    ALigne.NumeroClasse = R::NumeroClasseDeRessource(BaseListe(), ARessource);
    // For a class, NumeroClasse is its own number, so this is the relation of the class with
    // itself; for a part it is the one between its class and the part.
    ALigne.NumeroRelationRessources = R::NumeroRelation(BaseListe(), ALigne.NumeroClasse, ARessource);
    ALigne.EstExtrait = R::RelationEstExtraite(BaseListe(), ALigne.NumeroRelationRessources);
    ALigne.FNiveauCumul = ANiveau;
    ALigne.FNumeroRubrique = ARubrique;
    // Rows of the list without rubrics count as unfolded, since no heading could unfold them.
    ALigne.FRubriqueDeployee =
        ANiveau == NiveauLigneSimple || (FContexte.Rubriques && FContexte.Rubriques->EstDeployee(ARubrique));
    if (EstPartiePromo(r.Genre)) {
        ALigne.NumeroPartition = R::NumeroPartitionDeRessource(BaseListe(), ARessource);
        TypePartition p;
        R::LirePartition(BaseListe(), ALigne.NumeroPartition, p);
        // The flag is kept apart from the name because the options text fills an empty name, and
        // the sort must still put such partitions last.
        ALigne.PartitionSansNom = p.Nom.isEmpty();
        ALigne.NomPartition = p.Nom.isEmpty() ? Txt_(u"SupConstOptions1") : p.Nom;
        ALigne.ClePartition = CleTriTexte(ALigne.NomPartition);
    }
    ALigne.PromotionEstDeployee = R::RessourceEstDeployee(BaseListe(), ARessource, FAvecPartitions);
    // The sort keys have to be in the row before it is created, because the indexes place it by
    // comparing them.
    InitialiserValeurNecessairePourColTri(ALigne, ColTri());
    return true;
}

// Can be called again for the same row, which it then returns. A part may create its missing class
// through a recursive call, and that goes one step deep only, since a class is not itself a part.
TArticle<TypeAffichageListePromotion>* TAffichageListePromotion::AjouterLigneRessource(uint32_t ARessource,
                                                                                     uint8_t ANiveau,
                                                                                     uint32_t ARubrique,
                                                                                     const TEtatsConserves* AEtats)
{
    // A class may already be there because one of its parts, handled earlier, needed it.
    if (TArticle<T>* existante = TrouverLigne(ANiveau, ARubrique, ARessource))
        return existante;
    T ligne;
    if (!PreparerLigne(ARessource, ANiveau, ARubrique, ligne))
        return nullptr;
    // Copying the key of the heading lets the rows of a rubric be compared by rubric without
    // looking the heading up each time.
    if (ANiveau != NiveauLigneSimple)
        if (const TArticle<T>* rubrique = TrouverLigne(NiveauEnteteRubrique, ARubrique, 0)) {
            ligne.FArticleCumulRub = rubrique->FNumero;
            ligne.CleRubrique = rubrique->Contenu.CleRubrique;
        }
    if (EstPartiePromo(ligne.Genre)) {
        TArticle<T>* classe = TrouverLigne(ANiveau, ARubrique, ligne.NumeroClasse);
        // Under a rubric, a part brings its class along so that it is not shown without it. In the
        // list without rubrics nothing is created here: a part placed before its class keeps a
        // link of 0.
        if (!classe && ANiveau != NiveauLigneSimple && ligne.NumeroClasse != 0)
            classe = AjouterLigneRessource(ligne.NumeroClasse, ANiveau, ARubrique, AEtats);
        ligne.FArticleClasse = classe ? classe->FNumero : 0;
        if (FAvecPartitions) {
            TArticle<T>* partition = TrouverLignePartition(ANiveau, ARubrique, ligne.NumeroPartition);
            if (!partition && ANiveau != NiveauLigneSimple)
                partition = AjouterLignePartition(ligne.NumeroPartition, ANiveau, ARubrique, AEtats);
            ligne.FArticlePartition = partition ? partition->FNumero : 0;
        }
    }
    // Only the frozen rank matters here; the unfolded state belongs to partition rows and is
    // restored where those are made.
    if (AEtats)
        if (const TEtatsConserves::TEtat* e = AEtats->Trouver(ligne))
            ligne.FRangFige = e->RangFige;
    TArticle<T>* a = CreerArticle(ligne);
    // Done after the row of the class is created, because each partition row looks it up to link
    // to it. Under rubrics, Placer adds the partitions instead, and only for an unfolded class.
    if (a && ligne.Genre == TypeGenreRessource::Classe && FAvecPartitions && ANiveau == NiveauLigneSimple)
        AjouterPartitionsDeClasse(ARessource, ANiveau, ARubrique, AEtats);
    return a;
}

void TAffichageListePromotion::AjouterPartitionsDeClasse(uint32_t AClasse, uint8_t ANiveau, uint32_t ARubrique,
                                                         const TEtatsConserves* AEtats)
{
    // A class that the visibility callback hides gets no partition rows; without a callback all
    // classes get theirs.
    if (FContexte.VisibleSelonFiltrage && !FContexte.VisibleSelonFiltrage(AClasse))
        return;
    for (uint32_t p : R::PartitionsDeClasse(BaseListe(), AClasse))
        AjouterLignePartition(p, ANiveau, ARubrique, AEtats);
}

// Gives no new row for a partition that cannot be read, for one with neither name nor resources,
// or, under a rubric, for one with no resource fitting that rubric. An existing row is returned as
// it is.
TArticle<TypeAffichageListePromotion>* TAffichageListePromotion::AjouterLignePartition(uint32_t APartition,
                                                                                     uint8_t ANiveau,
                                                                                     uint32_t ARubrique,
                                                                                     const TEtatsConserves* AEtats)
{
    if (TArticle<T>* existante = TrouverLignePartition(ANiveau, ARubrique, APartition))
        return existante;
    TypePartition p;
    if (!R::LirePartition(BaseListe(), APartition, p))
        return nullptr;
    // A partition with a name but no resources still has a row in the list without rubrics; this
    // flag then keeps the unfolding triangle off, as there is nothing to unfold.
    const bool avecRessources = !R::RessourcesDePartition(BaseListe(), APartition).empty();
    if (p.Nom.isEmpty() && !avecRessources)
        return nullptr;
    if (ANiveau != NiveauLigneSimple && !PartitionAppartientARubrique(APartition, ARubrique))
        return nullptr;
    T ligne;
    ligne.EstCalcule = true;
    ligne.FEstLignePartition = true;
    ligne.FNiveauCumul = ANiveau;
    ligne.FNumeroRubrique = ARubrique;
    ligne.FRubriqueDeployee =
        ANiveau == NiveauLigneSimple || (FContexte.Rubriques && FContexte.Rubriques->EstDeployee(ARubrique));
    ligne.NumeroClasse = p.NumeroClasse;
    if (ANiveau != NiveauLigneSimple)
        if (const TArticle<T>* rubrique = TrouverLigne(NiveauEnteteRubrique, ARubrique, 0)) {
            ligne.FArticleCumulRub = rubrique->FNumero;
            ligne.CleRubrique = rubrique->Contenu.CleRubrique;
        }
    // Works because the callers create the row of the class before its partitions; with no class
    // row found, the link is left as it was.
    if (const TArticle<T>* classe = TrouverLigne(ANiveau, ARubrique, p.NumeroClasse))
        ligne.FArticleClasse = classe->FNumero;
    ligne.NumeroPartition = APartition;
    ligne.PartitionSansNom = p.Nom.isEmpty();
    ligne.EstPartitionOptions = p.Nom.isEmpty();
    ligne.NomPartition = p.Nom.isEmpty() ? Txt_(u"SupConstOptions1") : p.Nom;
    ligne.ClePartition = CleTriTexte(ligne.NomPartition);
    ligne.AfficherTriangleDeploiement = avecRessources;
    ligne.PromotionEstDeployee = R::RessourceEstDeployee(BaseListe(), p.NumeroClasse, FAvecPartitions);
    ligne.PartitionEstDeployee = p.EstDeployee;
    ligne.EstExtrait = p.EstExtrait;
    // A partition row is sorted among the classes by the keys of its class, so it needs them
    // although it shows none of those columns itself.
    ligne.ClesClasse = ClesRessource(p.NumeroClasse, ColTri());
    // Comes after the values read from the base so that what the user folded or unfolded in this
    // list wins over the stored state.
    if (AEtats)
        if (const TEtatsConserves::TEtat* e = AEtats->Trouver(ligne)) {
            ligne.FRangFige = e->RangFige;
            ligne.PartitionEstDeployee = e->PartitionDeployee;
        }
    return CreerArticle(ligne);
}

// All rows are read before anything is destroyed, because a heading is known to be empty only once
// every other row has been seen.
void TAffichageListePromotion::SupprimerRubriquesVides()
{
    if (!FAffichageParCumulRubriques)
        return;
    std::set<uint32_t> occupees;
    std::vector<uint32_t> rubriques;
    for (uint32_t n : NumerosArticles()) {
        const T& l = GetArticle(n)->Contenu;
        if (l.FNiveauCumul == NiveauEnteteRubrique)
            rubriques.push_back(n);
        else
            occupees.insert(l.FNumeroRubrique);
    }
    for (uint32_t n : rubriques) {
        const uint32_t numero = GetArticle(n)->Contenu.FNumeroRubrique;
        if (occupees.count(numero) != 0)
            continue;
        // The state is cleared along with the heading, so if a resource is filed there again later
        // the rubric comes back folded.
        if (FContexte.Rubriques)
            FContexte.Rubriques->DefinirDeployee(numero, false);
        DetruireArticle(n);
    }
}

// ---- Visibility, counters ----

void TAffichageListePromotion::RecalculerVisibilite()
{
    // The heading, class and partition rows a row depends on are each looked up once per pass,
    // their unfolded state kept by key: five rows or so of a class share them, and each index
    // search over a long list costs a cache miss a level. The pass changes the rows' visibility
    // only, never a key nor an unfolded state, so what was found stays true until its end.
    struct TCle
    {
        uint8_t Niveau;
        uint32_t Rubrique, Numero;
        bool operator==(const TCle&) const = default;
    };
    struct THachage
    {
        // Rubric and number share one 64-bit value, the rubric in the upper half: rubric 2 and
        // number 5 give 2 * 4294967296 + 5 = 8589934597. Equal hashes are settled by comparing the
        // keys.
        size_t operator()(const TCle& A) const
        {
            return std::hash<uint64_t>()((uint64_t(A.Rubrique) << 32 | A.Numero) * 31 + A.Niveau);
        }
    };
    // -1: no such row; otherwise whether it is unfolded (a class row: 0 when the row found is not
    // a class's own row, which leaves the visibility as it is).
    std::unordered_map<TCle, int8_t, THachage> rubriques, classes, partitions;
    // Inserts a placeholder, then replaces it with the answer of ATrouver, which is called only
    // the first time a key is met. ATrouver must not touch this cache, because the iterator is
    // used again after it returns.
    const auto memoriser = [](auto& ACache, const TCle& ACle, auto ATrouver) {
        const auto [it, nouveau] = ACache.try_emplace(ACle, int8_t(0));
        if (nouveau)
            it->second = ATrouver();
        return it->second;
    };
    for (uint32_t n : NumerosArticles()) {
        const T& l = GetArticle(n)->Contenu;
        // Headings, and class rows in the list without rubrics, reach the end with this value:
        // nothing can hide them.
        bool visible = true;
        // Only an unfolded heading shows its rows: a folded one gives 0 and a missing one gives
        // -1, and both hide the row.
        if (l.FNiveauCumul == NiveauLigneDeRubrique)
            visible = memoriser(rubriques, TCle{NiveauEnteteRubrique, l.FNumeroRubrique, 0}, [&]() -> int8_t {
                          const TArticle<T>* rubrique = TrouverLigne(NiveauEnteteRubrique, l.FNumeroRubrique, 0);
                          return rubrique ? int8_t(rubrique->Contenu.FRubriqueDeployee) : int8_t(-1);
                      }) == 1;
        const bool partie = !l.FEstLignePartition && EstPartiePromo(l.Genre);
        if (visible && l.FNiveauCumul != NiveauEnteteRubrique && (partie || l.FEstLignePartition)) {
            const int8_t classe =
                memoriser(classes, TCle{l.FNiveauCumul, l.FNumeroRubrique, l.NumeroClasse}, [&]() -> int8_t {
                    const TArticle<T>* c = TrouverLigne(l.FNiveauCumul, l.FNumeroRubrique, l.NumeroClasse);
                    if (!c || c->Contenu.Genre != TypeGenreRessource::Classe || c->Contenu.FEstLignePartition)
                        return -1;
                    return int8_t(c->Contenu.PromotionEstDeployee);
                });
            // When no class row was found, the result so far stands. Otherwise the class decides:
            // a part or a partition of a folded class is hidden even if its rubric is unfolded.
            if (classe >= 0)
                visible = classe == 1;
        }
        // The partition is the last thing that can hide a part. With rubric and class unfolded but
        // the partition folded, the parts are hidden while the partition row still shows.
        if (visible && partie && FAvecPartitions) {
            const int8_t partition =
                memoriser(partitions, TCle{l.FNiveauCumul, l.FNumeroRubrique, l.NumeroPartition}, [&]() -> int8_t {
                    const TArticle<T>* p = TrouverLignePartition(l.FNiveauCumul, l.FNumeroRubrique, l.NumeroPartition);
                    return p ? int8_t(p->Contenu.PartitionEstDeployee) : int8_t(-1);
                });
            if (partition >= 0)
                visible = partition == 1;
        }
        // Writes only the rows whose state changes, since each write goes through the indexes. The
        // row is copied first because l refers to the stored content.
        if (visible != l.FVisible) {
            T ligne = l;
            ligne.FVisible = visible;
            ModifierArticle(n, ligne);
            // A hidden row must not stay selected, or actions on the selection would reach rows
            // the user no longer sees.
            if (!visible)
                Selection().EnleverNumero(n);
        }
    }
}

// Gives two sets of figures: the extracted resources that have a row in the list, and all those of
// the base that pass the filters, with or without a row. Numbers are collected in sets, so a class
// listed under three rubrics counts once.
void TAffichageListePromotion::CalculerCompteurs()
{
    std::set<uint32_t> classes, tds, options;
    for (uint32_t n : NumerosArticles()) {
        const T& l = GetArticle(n)->Contenu;
        // Headings and partition rows are not resources, and rows shown although not extracted
        // belong to the second set of figures only.
        if (l.FNiveauCumul == NiveauEnteteRubrique || l.FEstLignePartition || !l.EstExtrait)
            continue;
        (l.Genre == TypeGenreRessource::Classe ? classes : (l.Genre == TypeGenreRessource::TD ? tds : options)).insert(l.Numero);
    }
    FNombreClassesExtraites = uint32_t(classes.size());
    FNombreTDsExtraits = uint32_t(tds.size());
    FNombreOptionsExtraites = uint32_t(options.size());
    // Every resource of the three genres of the base that passes the filters, a part only when
    // its class may be seen.
    std::set<uint32_t> toutesClasses, tousTds, toutesOptions;
    std::vector<uint32_t> ressources;
    for (TypeGenreRessource genre : {TypeGenreRessource::Classe, TypeGenreRessource::TD, TypeGenreRessource::Option}) {
        ListerRessourcesDeGenre(BaseListe(), genre, ressources);
        for (uint32_t r : ressources) {
            if (!PasseFiltres(r))
                continue;
            if (genre == TypeGenreRessource::Classe) {
                toutesClasses.insert(r);
                continue;
            }
            const uint32_t classe = R::NumeroClasseDeRessource(BaseListe(), r);
            if (FContexte.VisibleSelonFiltrage && classe != 0 && !FContexte.VisibleSelonFiltrage(classe))
                continue;
            (genre == TypeGenreRessource::TD ? tousTds : toutesOptions).insert(r);
            // With a date set, a part that has a lesson also counts its class. The set absorbs the
            // duplicate when the class was counted already.
            if (FDateSeance != 0 && classe != 0)
                toutesClasses.insert(classe);
        }
    }
    FNombreClassesExtraitesEtNonExtraites = uint32_t(toutesClasses.size());
    FNombreTDsExtraitsEtNonExtraits = uint32_t(tousTds.size());
    FNombreOptionsExtraitesEtNonExtraites = uint32_t(toutesOptions.size());
    // The overall total is the sum of the three genres, so a class with two parts counts for
    // three.
    DefinirNombreExtraitEtNonExtrait(FNombreClassesExtraitesEtNonExtraites + FNombreTDsExtraitsEtNonExtraits
                                     + FNombreOptionsExtraitesEtNonExtraites);
}

// ---- Order ----

int32_t TAffichageListePromotion::CompareIndexTri(const T& A, const T& B) const
{
    // Order of the criteria: frozen rank, rubric, class, then inside a class its own row, the
    // partitions and their parts. With TD A and B in partition LV1 and option C in the unnamed
    // partition, the rows are the class, LV1, A, B, the options row, C.
    if (const int32_t c = CompareRangsFiges(A, B); c != 0)
        return c;
    if (FAffichageParCumulRubriques) {
        if (A.FNumeroRubrique != B.FNumeroRubrique) {
            // The rubric of resources in no sub-family comes last.
            if (const int32_t c = CompareRubriqueZeroEnDernier(A, B); c != 0)
                return c;
            // Two sub-families with equal keys are kept apart by number, otherwise their rows
            // would mix under one heading.
            return ComparerNombresPromo(A.FNumeroRubrique, B.FNumeroRubrique);
        }
        // Inside a rubric the heading comes before all of its rows.
        if (A.FNiveauCumul != B.FNiveauCumul)
            return A.FNiveauCumul == NiveauEnteteRubrique ? -1 : (B.FNiveauCumul == NiveauEnteteRubrique ? 1 : 0);
        if (A.FNiveauCumul == NiveauEnteteRubrique)
            return 0;
    }
    // The keys compared as they stand: a row made around each key at every comparison of a sort
    // cost more than the comparison.
    auto cles = [this](const TypeClesPromotion& X, const TypeClesPromotion& Y) {
        // The sort column decides first, then the name and the code, so that equal values in the
        // column still give a steady order.
        if (const int32_t c = CompareClesSelonColonne(X, Y, ColTri()); c != 0)
            return c;
        if (const int32_t c = ComparerClesTri(X.CleNom, Y.CleNom); c != 0)
            return c;
        return ComparerClesTri(X.CleCode, Y.CleCode);
    };
    if (A.NumeroClasse != B.NumeroClasse) {
        // Rows of two classes follow their classes; the class number keeps two classes of equal
        // keys apart.
        if (const int32_t c = cles(A.ClesClasse, B.ClesClasse); c != 0)
            return c;
        return ComparerNombresPromo(A.NumeroClasse, B.NumeroClasse);
    }
    const bool classeA = !A.FEstLignePartition && A.Genre == TypeGenreRessource::Classe;
    const bool classeB = !B.FEstLignePartition && B.Genre == TypeGenreRessource::Classe;
    // The row of the class comes before its partitions and parts, whatever the sort column holds.
    if (classeA || classeB)
        return classeA && classeB ? cles(A.Cles, B.Cles) : (classeA ? -1 : 1);
    auto partitions = [](const T& X, const T& Y) {
        if (const int32_t c = ComparerClesTri(X.ClePartition, Y.ClePartition); c != 0)
            return c;
        return ComparerNombresPromo(X.NumeroPartition, Y.NumeroPartition);
    };
    if (A.FEstLignePartition && B.FEstLignePartition) {
        // An unnamed partition shows the options text but goes last, even when that text would
        // sort before the other names.
        if (A.PartitionSansNom != B.PartitionSansNom)
            return A.PartitionSansNom ? 1 : -1;
        return partitions(A, B);
    }
    if (A.FEstLignePartition || B.FEstLignePartition) {
        const T& p = A.FEstLignePartition ? A : B;
        const T& t = A.FEstLignePartition ? B : A;
        int32_t c = 0;
        // Here c is the place of the partition row p relative to the part t. A partition comes
        // before its own parts; otherwise the part is placed as its own partition would be, which
        // keeps the parts directly under it.
        if (t.NumeroPartition == p.NumeroPartition)
            c = -1;
        else if (p.PartitionSansNom)
            c = 1;
        else if (t.PartitionSansNom)
            c = -1;
        else
            c = partitions(p, t);
        // c was worked out for the partition row first, so the sign is turned round when that row
        // is B.
        return A.FEstLignePartition ? c : -c;
    }
    if (A.Genre != B.Genre)
        return A.Genre == TypeGenreRessource::TD ? -1 : 1;
    // Parts stay grouped by partition even when partition rows are not shown.
    if (A.NumeroPartition != B.NumeroPartition)
        return partitions(A, B);
    return cles(A.Cles, B.Cles);
}

// ---- Rows by resource, folding ----

TArticle<TypeAffichageListePromotion>* TAffichageListePromotion::GetPremierArticleDePromotion(uint32_t ANumeroRessource,
                                                                                            bool AVisibleSeulement)
{
    // IndexTri ranks the rows on show; the other index also ranks those hidden by a folded rubric,
    // class or partition.
    TIndexTable<T>* index = AVisibleSeulement ? IndexTri : IndexTriSansDeploiement;
    TArticle<T>* meilleur = nullptr;
    uint32_t meilleurRang = 0;
    for (TArticle<T>* a : ArticlesDuNumero(ANumeroRessource))
        if (const uint32_t r = index->RangArticle(a); r != 0 && (meilleurRang == 0 || r < meilleurRang)) {
            meilleurRang = r;
            meilleur = a;
        }
    return meilleur;
}

// Gives the partition rows alone, not the rows of the parts: one row for each rubric where the
// partition is shown, or a single one without rubrics.
std::vector<TArticle<TypeAffichageListePromotion>*> TAffichageListePromotion::ArticlesDePartition(uint32_t ANumeroPartition)
{
    T masque;
    masque.NumeroPartition = ANumeroPartition;
    return ArticlesALaSuite(*IndexNumeroPartition, masque,
                            [ANumeroPartition](const T& L) { return L.NumeroPartition == ANumeroPartition; });
}

TArticle<TypeAffichageListePromotion>* TAffichageListePromotion::GetPremierArticleDePartition(uint32_t ANumeroPartition,
                                                                                            bool AVisibleSeulement)
{
    // The same search for the smallest rank as for a class, but over partition rows, where one
    // partition may stand under several rubrics.
    TIndexTable<T>* index = AVisibleSeulement ? IndexTri : IndexTriSansDeploiement;
    TArticle<T>* meilleur = nullptr;
    uint32_t meilleurRang = 0;
    for (TArticle<T>* a : ArticlesDePartition(ANumeroPartition))
        if (const uint32_t r = index->RangArticle(a); r != 0 && (meilleurRang == 0 || r < meilleurRang)) {
            meilleurRang = r;
            meilleur = a;
        }
    return meilleur;
}

void TAffichageListePromotion::PloyerOuDeployerArticleNumero(uint32_t ANumeroClasse)
{
    // No state is changed here: the rows of the class are remade and PreparerLigne reads the
    // unfolded state again, so what shows is the state found in the base at this moment.
    MettreAJourLignes({R::NumeroRelation(BaseListe(), ANumeroClasse, ANumeroClasse)});
}

void TAffichageListePromotion::PloyerOuDeployerPartitionNumero(uint32_t ANumeroPartition)
{
    // Each row of the partition, one per rubric, is switched from its own state. The change stays
    // in the rows and is not written to the base; ReconstruireClasses carries it over when the
    // rows are remade.
    for (TArticle<T>* a : ArticlesDePartition(ANumeroPartition)) {
        T ligne = a->Contenu;
        ligne.PartitionEstDeployee = !ligne.PartitionEstDeployee;
        ModifierArticle(a, ligne);
    }
    RecalculerVisibilite();
}

void TAffichageListePromotion::PloyerOuDeployerLaRubriqueNumero(uint32_t ANumero, bool AEstDeploye)
{
    // Without a heading nothing happens, and the store of unfolded states is left alone as well.
    if (!TrouverLigne(NiveauEnteteRubrique, ANumero, 0))
        return;
    if (EnEdition()) {
        // Rows changed in an edit mode keep their rank of its start: every row of the rubric
        // is changed, as the shared folding does.
        TMere::PloyerOuDeployerLaRubriqueNumero(ANumero, AEstDeploye);
        RecalculerVisibilite();
        return;
    }
    // Only the headings change here, then the visibility pass gives each row its state once:
    // unfolding by showing every row of the rubric, then hiding again those of a folded class
    // or partition, moved most rows in the sort index twice.
    for (uint32_t n : NumerosArticles()) {
        const TArticle<T>* article = GetArticle(n);
        if (!article || article->Contenu.FNumeroRubrique != ANumero || article->Contenu.FNiveauCumul != NiveauEnteteRubrique
            || article->Contenu.FRubriqueDeployee == AEstDeploye)
            continue;
        // The heading is changed on a copy and written back through ModifierArticle, like every
        // other row change here, so that the indexes follow.
        T ligne = article->Contenu;
        ligne.FRubriqueDeployee = AEstDeploye;
        ModifierArticle(n, ligne);
    }
    // The store is updated even if the heading already had the state asked for.
    if (RubriquesDeployees)
        RubriquesDeployees->DefinirDeployee(ANumero, AEstDeploye);
    RecalculerVisibilite();
    // Unfolded, the rubric's rows that stay hidden leave the selection, as a folded class's do.
    if (AEstDeploye)
        for (uint32_t n : NumerosArticles())
            if (const TArticle<T>* article = GetArticle(n); article && article->Contenu.FNumeroRubrique == ANumero
                                                            && article->Contenu.FNiveauCumul == NiveauLigneDeRubrique
                                                            && !article->Contenu.FVisible)
                Selection().EnleverNumero(n);
}

void TAffichageListePromotion::DeployerToutesLesRubriques(bool ASauverDsParamUtil)
{
    TMere::DeployerToutesLesRubriques(ASauverDsParamUtil);
    // Unfolding the rubrics is not enough to settle what shows: the parts of a folded class or
    // partition have to stay hidden under them.
    RecalculerVisibilite();
}

void TAffichageListePromotion::PloyerOuDeployerToutPourImpression(bool ADeployer)
{
    // Touches only rows of classes whose state differs, and leaves partitions as the user has
    // them. Nothing goes to the base, so rows remade later return to the stored state.
    for (uint32_t n : NumerosArticles())
        if (const T& l = GetArticle(n)->Contenu; !l.FEstLignePartition && l.Genre == TypeGenreRessource::Classe
                                                 && l.FNiveauCumul != NiveauEnteteRubrique && l.PromotionEstDeployee != ADeployer) {
            T ligne = l;
            ligne.PromotionEstDeployee = ADeployer;
            ModifierArticle(n, ligne);
        }
    RecalculerVisibilite();
}

// ---- Selection ----

void TAffichageListePromotion::DefinirPromotionSaisie()
{
    TXiRessource* ressources = BaseListe().XiRessource();
    // Starts from a fresh class record, so that with no row or several rows selected nothing
    // remains of the class entered before.
    FPromotionSaisie = TypeRessource();
    ressources->InitialiserRessource(FPromotionSaisie, TypeGenreRessource::Classe);
    if (Selection().Count() != 1)
        return;
    const TArticle<T>* a = Selection().Get(0);
    // Reads the selected resource straight into the field. When there is none to read, the empty
    // class record of the base is loaded instead.
    if (a && R::LireRessource(BaseListe(), a->Contenu.Numero, FPromotionSaisie))
        return;
    R::LireRessource(BaseListe(), ressources->NumeroArticleVide(TypeGenreRessource::Classe), FPromotionSaisie);
}

void TAffichageListePromotion::SetSelection(const std::vector<uint32_t>& ALignesSelectionnees)
{
    // Has to come first, since the entered class is derived from the new selection.
    TMere::SetSelection(ALignesSelectionnees);
    DefinirPromotionSaisie();
}

// Works in two passes: resources with a visible row are selected at once, and the others wait.
// Unfolding a rubric for one of the waiting resources may show the row of another, which then
// needs no unfolding of its own.
void TAffichageListePromotion::SetSelectionSelonPromotions(const std::vector<uint32_t>& APromotions)
{
    Selection().Vider();
    std::vector<uint32_t> misesDeCote;
    for (uint32_t r : APromotions) {
        if (TArticle<T>* a = GetPremierArticleDePromotion(r, true))
            Selection().Ajouter(a);
        else if (FAffichageParCumulRubriques)
            misesDeCote.push_back(r);
    }
    for (uint32_t r : misesDeCote) {
        TArticle<T>* choisie = nullptr;
        // Keeps the first row not yet selected, and gives it up only for a visible one, so a
        // rubric is unfolded only when no row of the resource shows.
        for (TArticle<T>* a : ArticlesDuNumero(r))
            if (!Selection().Contient(a) && (!choisie || (a->Contenu.FVisible && !choisie->Contenu.FVisible)))
                choisie = a;
        if (!choisie)
            continue;
        if (!choisie->Contenu.FVisible) {
            // Its rubric unfolds so that the row shows.
            TMere::PloyerOuDeployerLaRubriqueNumero(choisie->Contenu.FNumeroRubrique, true);
            RecalculerVisibilite();
        }
        // Selected once the rubric is open, because a row hidden by the visibility pass is taken
        // out of the selection.
        Selection().Ajouter(choisie);
    }
    DefinirPromotionSaisie();
}

std::vector<uint32_t> TAffichageListePromotion::GetRelationRessourcesSelectionnees() const
{
    return RelationsDesLignesSelectionnees(*this);
}

// A set, since the same partition selected under two rubrics must be reported once. The cast is
// there because Selection() is not const; the selection is only read.
std::set<uint32_t> TAffichageListePromotion::GetPartitionsSelectionnees() const
{
    std::set<uint32_t> r;
    for (uint32_t n : const_cast<TAffichageListePromotion*>(this)->Selection().Numeros())
        if (const TArticle<T>* a = GetArticle(n); a && a->Contenu.FEstLignePartition)
            r.insert(a->Contenu.NumeroPartition);
    return r;
}

// "First" means the smallest rank on screen and not the order of selection. Returns 0 when nothing
// is selected.
uint32_t TAffichageListePromotion::NumeroPremiereRelationRessourcesSelectionnee()
{
    const std::vector<uint32_t> rangs = GetSelection();
    if (rangs.empty())
        return 0;
    const TArticle<T>* a = GetArticleDeRang(rangs.front());
    return a ? a->Contenu.NumeroRelationRessources : 0;
}

// Describes the selection by rubric and business number instead of row number, so that it can be
// found again after rows are destroyed and remade. Partitions go into their own list, because they
// have no resource number.
void TAffichageListePromotion::RenseignerSelectionFamille(ISelectionFamille& ASelectionParFamille) const
{
    ASelectionParFamille.Vider();
    for (uint32_t n : const_cast<TAffichageListePromotion*>(this)->Selection().Numeros())
        if (const TArticle<T>* a = GetArticle(n)) {
            if (a->Contenu.FEstLignePartition)
                ASelectionParFamille.AjouterUnePartitionALaRubrique(a->Contenu.FNumeroRubrique, a->Contenu.NumeroPartition);
            else
                ASelectionParFamille.AjouterUnArticleALaRubrique(a->Contenu.FNumeroRubrique, a->Contenu.Numero);
        }
}

void TAffichageListePromotion::SetSelectionSelonRelationFamille(ISelectionFamille* ASelectionFamilles,
                                                                const std::vector<uint32_t>& APromotions,
                                                                bool ADeployerSiBesoin)
{
    // The relations given stand for their resources.
    SelectionnerSelonFamille(
        ASelectionFamilles, APromotions,
        [this](uint32_t ARubrique, uint32_t ARessource) { return TrouverLigne(FNiveauActuel, ARubrique, ARessource); },
        [](const T& ALigne) { return ALigne.NumeroRelationRessources; },
        [this](uint32_t ARelation, bool AVisibles) {
            return GetPremierArticleDePromotion(R::RessourceDeRelation(BaseListe(), ARelation), AVisibles);
        });
    const bool familleVide = !ASelectionFamilles || ASelectionFamilles->EstVide();
    // Partition rows have no relation, so the search above cannot find them again; they are looked
    // up by rubric and partition number. One that is gone after an update is simply not selected.
    if (!familleVide)
        for (uint32_t rubrique : ASelectionFamilles->GetListeRubriquesPartitions())
            for (uint32_t partition : ASelectionFamilles->GetPartitionsSelectionnesDeRubrique(rubrique))
                if (TArticle<T>* a = TrouverLignePartition(FNiveauActuel, rubrique, partition); a && !Selection().Contient(a))
                    Selection().Ajouter(a);
    if (!ADeployerSiBesoin)
        return;
    // The rubrics to open are collected before the first one is unfolded, so the selection is not
    // walked while folding states change.
    const std::set<uint32_t> aDeployer =
        RubriquesPlieesDeLaSelection([this](uint32_t ARubrique) { return TrouverLigne(NiveauEnteteRubrique, ARubrique, 0); });
    for (uint32_t s : aDeployer)
        TMere::PloyerOuDeployerLaRubriqueNumero(s, true);
    // One pass after all the unfoldings is enough, and none is needed when no rubric was folded.
    if (!aDeployer.empty())
        RecalculerVisibilite();
}

// ---- Updates ----

std::vector<TArticle<TypeAffichageListePromotion>*> TAffichageListePromotion::ArticlesDeRelation(uint32_t ANumeroRelation)
{
    return LignesDeRelationDans(*IndexNumRelationRessources, ANumeroRelation);
}

void TAffichageListePromotion::ReconstruireClasses(const std::set<uint32_t>& AClasses)
{
    // A class's rows are made again from the base, keeping what the user changed on them.
    TEtatsConserves etats;
    std::vector<uint32_t> aDetruire;
    for (uint32_t n : NumerosArticles()) {
        const T& l = GetArticle(n)->Contenu;
        // Headings are left in place: they may hold rows of other classes, and Placer removes
        // those that end up empty.
        if (l.FNiveauCumul != NiveauEnteteRubrique && AClasses.count(l.NumeroClasse) != 0) {
            // The state has to be noted before the row is destroyed, and it is filed under a key
            // the remade row will have too.
            etats.Retenir(l);
            aDetruire.push_back(n);
        }
    }
    for (uint32_t n : aDetruire)
        DetruireArticle(n);
    std::vector<uint32_t> classes;
    std::vector<uint32_t> parties;
    for (bool extraits : {true, false}) {
        if (!extraits && !AvecNonExtrait())
            continue;
        for (uint32_t c : AClasses)
            for (uint32_t r : Ressources(extraits, c))
                (r == c ? classes : parties).push_back(r);
    }
    // Classes go before parts so that, without rubrics, each part finds the rows of its class and
    // partition already made and can link to them.
    classes.insert(classes.end(), parties.begin(), parties.end());
    Placer(classes, &etats);
}

void TAffichageListePromotion::MettreAJourLignes(const std::vector<uint32_t>& ARelations)
{
    if (ARelations.empty())
        return;
    // Stays alive until the method returns, so the waiting box covers the rebuild, the selection
    // and the counters. At or below the threshold the guard receives null and shows nothing.
    TGardeAttente attente(ARelations.size() > FContexte.Limites.SeuilAttenteMiseAJour ? FContexte.Attente : nullptr);
    IPtr<ISelectionFamille> selectionFamille = CreerSelectionFamille();
    // The selection is saved as relations and as rubric and number pairs, then emptied, because
    // the rows it points to are about to be destroyed.
    const std::vector<uint32_t> relations = GetRelationRessourcesSelectionnees();
    RenseignerSelectionFamille(*selectionFamille);
    Selection().Vider();
    std::set<uint32_t> classes;
    for (uint32_t relation : ARelations) {
        // The class is taken both from the present rows and from the base. If a row is still filed
        // under class 3 while the base now gives class 5, both are remade: the part leaves one and
        // enters the other.
        for (TArticle<T>* a : ArticlesDeRelation(relation)) {
            if (a->Contenu.NumeroClasse != 0)
                classes.insert(a->Contenu.NumeroClasse);
            else
                // A part without class has no class to be made again with.
                DetruireArticle(a);
        }
        uint32_t r1 = 0;
        uint32_t r2 = 0;
        if (R::LireRelation(BaseListe(), relation, r1, r2))
            if (const uint32_t classe = R::NumeroClasseDeRessource(BaseListe(), r1); classe != 0)
                classes.insert(classe);
    }
    ReconstruireClasses(classes);
    // Placer may have been interrupted before removing empty headings, so it is done again here.
    SupprimerRubriquesVides();
    // Must come before the selection is restored, which looks for visible rows first.
    RecalculerVisibilite();
    SetSelectionSelonRelationFamille(selectionFamille.get(), relations, true);
    CalculerCompteurs();
}

// Turns a change of partition into an update of relations, then corrects the partition rows that
// the update did not remake.
void TAffichageListePromotion::MettreAJourLignesDePartition(uint32_t ANumeroPartition)
{
    std::vector<uint32_t> relations;
    std::vector<uint32_t> lignesPartition;
    for (uint32_t n : NumerosArticles()) {
        const T& l = GetArticle(n)->Contenu;
        if (l.NumeroPartition != ANumeroPartition)
            continue;
        if (l.FEstLignePartition)
            lignesPartition.push_back(n);
        else if (l.NumeroRelationRessources != 0)
            relations.push_back(l.NumeroRelationRessources);
    }
    TypePartition p;
    const bool existe = R::LirePartition(BaseListe(), ANumeroPartition, p);
    // The parts the base gives now are added to those shown, so one that has just joined the
    // partition is updated as well as one that has just left it. Duplicates do no harm, since
    // MettreAJourLignes gathers the classes in a set.
    if (existe)
        for (uint32_t r : R::RessourcesDePartition(BaseListe(), ANumeroPartition))
            if (const uint32_t rel = R::NumeroRelation(BaseListe(), p.NumeroClasse, r); rel != 0)
                relations.push_back(rel);
    // A partition without any part is reached through the relation of its class with itself, so
    // that its row can still appear or go.
    if (existe && relations.empty())
        relations.push_back(R::NumeroRelation(BaseListe(), p.NumeroClasse, p.NumeroClasse));
    // 0 stands for "no relation" and leads to no class. If the list is empty after this, the
    // update returns at once and the steps below do the rest.
    std::erase(relations, 0u);
    MettreAJourLignes(relations);
    for (uint32_t n : lignesPartition) {
        const TArticle<T>* a = GetArticle(n);
        // The row numbers were noted before the update: such a row may be gone, or its number may
        // now belong to another row, so each one is checked again.
        if (!a || !a->Contenu.FEstLignePartition || a->Contenu.NumeroPartition != ANumeroPartition)
            continue;
        if (!existe) {
            DetruireArticle(n);
        } else if (!p.Nom.isEmpty() && a->Contenu.NomPartition != p.Nom) {
            // Name and sort key change together; with the old key the row would show its new name
            // at its former place.
            T ligne = a->Contenu;
            ligne.NomPartition = p.Nom;
            ligne.ClePartition = CleTriTexte(p.Nom);
            ModifierArticle(n, ligne);
        }
    }
    // Repeated here because rows may have been destroyed or renamed after MettreAJourLignes
    // finished its own passes.
    SupprimerRubriquesVides();
    RecalculerVisibilite();
    CalculerCompteurs();
}

} // namespace orv
