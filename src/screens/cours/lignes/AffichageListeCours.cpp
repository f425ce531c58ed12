/*
 * Keeps the rows of a course list in step with the course base, flat or grouped under rubric
 * headings. Rebuilding the list and updating some courses both end in MettreAJourLignesInterne,
 * which rewrites or destroys the rows of the courses concerned, then recomputes their visibility.
 * Rows carry sort keys worked out beforehand, so a column's keys have to be filled in before the
 * list is sorted on it. A child row stores the row number of its parent, which is why lists of
 * courses put parents before children. Headings live by a count of their rows and go with the last
 * one.
 */
#include "screens/cours/lignes/AffichageListeCours.h"

#include "business/familles/SelectionFamille.h"
#include "business/parcours/GardeCurseur.h"
#include "data/lignes/CleTriTexte.h"
#include "domain/matieres/Famille.h"
#include "platform/rtl/Possede.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/tri/ClesTriCours.h"
#include "rules/tri/TriCours.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/lignes/ContexteAffichageListeCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"

#include <algorithm>
#include <optional>
#include <set>
#include <unordered_set>

namespace orv {

namespace {

using TLigneCours = TypeAffichageListeCours;
using KC = TypeColonneCours;

// Compares instead of subtracting: a 64-bit difference would not fit the result. 4294967296
// against 0 gives 1 here, where the difference cut to 32 bits would be 0 and make two distinct
// values equal.
int32_t ComparerEntiersCours(int64_t A, int64_t B) { return A < B ? -1 : (A > B ? 1 : 0); }

bool EstFilsCours(const TLigneCours& L) { return L.ParenteCours == TypeParenteCours::CoursFils; }

// The sort index holds no row while a batch of rows changes; it sorts once at the end, when
// every row (and every parent row a child compares through) has its new values.
class TIndexTriSuspendu
{
public:
    // The former state is remembered so that an index already off on entry is still off on exit; a
    // suspension nested in another one does not wake the index too early.
    explicit TIndexTriSuspendu(TIndexTable<TLigneCours>* AIndex) : FIndex(AIndex), FActif(AIndex->Enabled())
    {
        FIndex->SetEnabled(false);
    }
    ~TIndexTriSuspendu() { Reprendre(); }
    TIndexTriSuspendu(const TIndexTriSuspendu&) = delete;
    TIndexTriSuspendu& operator=(const TIndexTriSuspendu&) = delete;
    // May be called before the end of the scope: FActif is cleared, so the destructor that follows
    // does not enable the index a second time.
    void Reprendre()
    {
        if (FActif)
            FIndex->SetEnabled(true);
        FActif = false;
    }

private:
    TIndexTable<TLigneCours>* FIndex;
    bool FActif;
};

// Two colours are enough, as a colour only has to differ from the one just before it: Tri1 gives
// Tri2, and whatever else gives Tri1.
TColor CouleurRegroupementSuivante(TColor ACouleur)
{
    return ACouleur == CouleurRegroupementTri1 ? CouleurRegroupementTri2 : CouleurRegroupementTri1;
}

} // namespace

TAffichageListeCours::TAffichageListeCours(TContexteAffichageListeCours& AContexte, TypeColonneCours AColTri1,
                                           TypeColonneCours AColTri2, const TEnsembleColonnesLignes& AColCoursVisibles)
    : TMere(AColTri1, AColTri2, AColCoursVisibles, TColonnesCours::Nombre), FContexte(AContexte)
{
    // An in-place edit touches the rows of the selection only: entering and leaving the edit
    // mode cost those rows, not the list.
    EditerALaModification();
    // Holds the heading rows alone, by rubric number. Course rows carry that number too, so
    // without the filter a search for a heading could land on one of them.
    IndexEntetes = this->CreerIndexPartiel(
        false, [](const T& A, const T& B) { return ComparerEntiersCours(A.FNumeroRubrique, B.FNumeroRubrique); },
        [](const T& A) { return A.FNiveauCumul == NiveauEnteteRubrique; });
    // Brings the rows of a family of courses together. PreparerLigneCours gives a simple or parent
    // course its own number as FNumeroPere, so a parent's own row is found among those of its
    // children. Headings, whose Numero is 0, stay out.
    IndexNumeroCoursPere = this->CreerIndexPartiel(
        false, [](const T& A, const T& B) { return ComparerEntiersCours(A.FNumeroPere, B.FNumeroPere); },
        [](const T& A) { return A.Numero != 0; });
}

TAffichageListeCours::~TAffichageListeCours() = default;

// ---- Building

void TAffichageListeCours::Initialiser(uint32_t AIdentFamillePourCumul, uint32_t ARangFamilleCourante,
                                       bool AAfficherParCumul, bool AAvecNonExtrait)
{
    FReconstructionCours.Executer([=, this] {
        InitialiserInterne(nullptr, AIdentFamillePourCumul, ARangFamilleCourante, AAfficherParCumul, AAvecNonExtrait);
    });
}

void TAffichageListeCours::Initialiser(const std::vector<uint32_t>& ANumerosCours, uint32_t AIdentFamillePourCumul,
                                       uint32_t ARangFamilleCourante, bool AAfficherParCumul, bool AAvecNonExtrait)
{
    // The capture copies the vector, so the address passed on is that of the lambda's own copy and
    // not of the caller's list.
    FReconstructionCours.Executer([=, this] {
        InitialiserInterne(&ANumerosCours, AIdentFamillePourCumul, ARangFamilleCourante, AAfficherParCumul,
                           AAvecNonExtrait);
    });
}

void TAffichageListeCours::MettreAJourLignes(const std::vector<uint32_t>& ANumerosCours, bool ARecalculerRegroupement,
                                             bool ARestaurerSelection, bool AListeComplete)
{
    FReconstructionCours.Executer([=, this] {
        MettreAJourLignesInterne(ANumerosCours, ARecalculerRegroupement, ARestaurerSelection, AListeComplete);
    });
}

// Parents and simple courses come first, children after, so that a parent's row exists when its
// child looks for it. A child is kept only if its parent passes the same tests: an extracted child
// of a parent that is not extracted is in neither the true list nor the false one.
std::vector<uint32_t> TAffichageListeCours::NumerosArticlesMetier(bool AExtraits)
{
    TBaseXiOV& base = FContexte.Base;
    std::vector<uint32_t> peresEtSimples;
    std::vector<uint32_t> fils;
    for (uint32_t n : base.XiCours()->NumerosArticles()) {
        TypeCours c;
        if (!base.XiCours()->TryGet(n, c) || !c.EstVisualisable || !c.DansDomaine || c.EstExtrait != AExtraits)
            continue;
        if (c.ParenteCours != TypeParenteCours::CoursFils) {
            peresEtSimples.push_back(n);
            continue;
        }
        const uint32_t numeroPere = base.RequetesCours()->NumeroPere(n);
        TypeCours pere;
        if (numeroPere != 0 && base.XiCours()->TryGet(numeroPere, pere) && pere.EstExtrait == AExtraits
            && pere.DansDomaine && pere.EstVisualisable)
            fils.push_back(n);
    }
    peresEtSimples.insert(peresEtSimples.end(), fils.begin(), fils.end());
    return peresEtSimples;
}

bool TAffichageListeCours::ArticleExiste(uint32_t ANumero)
{
    return FContexte.Base.XiCours()->Existe(ANumero);
}

// Decides whether a course of a batch keeps rows or loses them. A course gone from the base fails
// at TryGet, which is how its rows come to be destroyed. The parent's state is not looked at here,
// unlike in NumerosArticlesMetier.
bool TAffichageListeCours::ArticleQualifie(uint32_t ANumero)
{
    TypeCours c;
    return FContexte.Base.XiCours()->TryGet(ANumero, c) && c.EstVisualisable && c.DansDomaine
           && (c.EstExtrait || FAvecNonExtraitCours);
}

// Rows of courses still wanted are kept and rewritten in place rather than made again. A null
// ANumerosCours means the whole base. A list that is given is used in its own order, so it has to
// hold parents before their children.
void TAffichageListeCours::InitialiserInterne(const std::vector<uint32_t>* ANumerosCours,
                                              uint32_t AIdentFamillePourCumul, uint32_t ARangFamilleCourante,
                                              bool AAfficherParCumul, bool AAvecNonExtrait)
{
    FEnMiseAJour = true;
    // Stays 0 when no family bears the identifier; RubriquesDuCours then finds no sub-family and
    // puts the courses under rubric 0.
    FNumeroFamillePourCumul = 0;
    for (uint32_t f : FContexte.Base.XiFamille()->NumerosArticles()) {
        TypeFamille famille;
        if (AIdentFamillePourCumul != 0 && FContexte.Base.XiFamille()->TryGet(f, famille)
            && famille.Ident == AIdentFamillePourCumul) {
            FNumeroFamillePourCumul = f;
            break;
        }
    }
    FRangFamilleCourante = ARangFamilleCourante;
    // Rows of one mode cannot serve the other: a course with two rubrics has two rows when
    // cumulated, and the flat update would rewrite both, showing it twice. The selection is
    // emptied before the rows go.
    if (AAfficherParCumul != FAffichageParCumul) {
        Selection().Vider();
        this->Clear();
    }
    FAffichageParCumul = AAfficherParCumul;
    FAvecNonExtraitCours = AAvecNonExtrait;

    std::vector<uint32_t> voulus;
    if (ANumerosCours) {
        voulus = *ANumerosCours;
        DefinirNombreExtraitEtNonExtrait(uint32_t(voulus.size()));
    } else {
        voulus = NumerosArticlesMetier(true);
        const std::vector<uint32_t> autres = NumerosArticlesMetier(false);
        // The total counts the courses that are not extracted even when AAvecNonExtrait keeps them
        // out of the list. With 30 extracted and 12 others it is 42, for 30 courses wanted.
        DefinirNombreExtraitEtNonExtrait(uint32_t(voulus.size() + autres.size()));
        if (AAvecNonExtrait)
            voulus.insert(voulus.end(), autres.begin(), autres.end());
    }
    const std::unordered_set<uint32_t> ensembleVoulus(voulus.begin(), voulus.end());
    for (uint32_t n : this->NumerosArticles()) {
        T ligne;
        // Headings are passed over because their Numero, 0, is not a course; DetruireLigne removes
        // them with their last row. That can happen while the heading's number is still ahead in
        // this loop, hence the TryGet.
        if (this->TryGet(n, ligne) && ligne.FNiveauCumul != NiveauEnteteRubrique
            && ensembleVoulus.count(ligne.Numero) == 0)
            DetruireLigne(n);
    }
    MettreAJourLignesInterne(voulus, false, false, true);
    FEnMiseAJour = false;
}

// Gives the rows whose FNumeroPere is the one asked for, the parent's own included. The search may
// land on any of several equal rows, so it steps back to the first one, then reads on until the
// parent changes. If ranks 4 to 6 match and the search gives 5, it goes back to 4 and stops at 7.
// A rank of 0 gives an empty result.
std::vector<uint32_t> TAffichageListeCours::ArticlesDePere(uint32_t ANumeroPere)
{
    std::vector<uint32_t> r;
    T masque;
    masque.FNumeroPere = ANumeroPere;
    uint32_t rang = IndexNumeroCoursPere->RangDuContenu(masque);
    while (rang > 1 && IndexNumeroCoursPere->ArticleDuRang(rang - 1)->Contenu.FNumeroPere == ANumeroPere)
        --rang;
    for (; rang >= 1 && rang <= IndexNumeroCoursPere->Count(); ++rang) {
        const TArticle<T>* a = IndexNumeroCoursPere->ArticleDuRang(rang);
        if (a->Contenu.FNumeroPere != ANumeroPere)
            break;
        r.push_back(a->FNumero);
    }
    return r;
}

// Widens a batch to the relatives of its courses, both as the rows show them (former state) and as
// the base has them (present state). If parent 20 has rows for children 31 and 32 while the base
// now gives it 32 and 33, the result is 20, 31, 32, 33: 31 has to leave the block and 33 to enter
// it.
std::vector<uint32_t> TAffichageListeCours::ListeElargie(const std::vector<uint32_t>& ANumerosCours)
{
    TBaseXiOV& base = FContexte.Base;
    std::set<uint32_t> premiers;
    std::set<uint32_t> seconds;
    for (uint32_t n : ANumerosCours) {
        const std::vector<TArticle<T>*> lignes = ArticlesDuNumero(n);
        if (!lignes.empty() && !EstFilsCours(lignes.front()->Contenu)) {
            premiers.insert(n);
            if (lignes.front()->Contenu.ParenteCours == TypeParenteCours::CoursPere)
                for (uint32_t a : ArticlesDePere(n)) {
                    const T& fils = this->GetArticle(a)->Contenu;
                    // The parent's own row is among those returned; it must not go with the
                    // children, who are handled second.
                    if (fils.Numero != n)
                        seconds.insert(fils.Numero);
                }
        } else
            seconds.insert(n);
        // A course gone from the base has already been put in a set above, so the caller still
        // sees it and destroys its rows.
        TypeCours c;
        if (!base.XiCours()->TryGet(n, c))
            continue;
        if (c.ParenteCours == TypeParenteCours::CoursFils) {
            if (const uint32_t pere = base.RequetesCours()->NumeroPere(n); pere != 0) {
                premiers.insert(pere);
                for (uint32_t f : base.RequetesCours()->ListeFils(pere))
                    seconds.insert(f);
            }
        } else {
            premiers.insert(n);
            if (c.ParenteCours == TypeParenteCours::CoursPere)
                for (uint32_t f : base.RequetesCours()->ListeFils(n))
                    seconds.insert(f);
        }
    }
    // A course can be in both sets, such as a new simple course that has no row yet. It is then
    // handled twice, and the second pass merely rewrites the rows made by the first.
    std::vector<uint32_t> liste(premiers.begin(), premiers.end());
    liste.insert(liste.end(), seconds.begin(), seconds.end());
    return liste;
}

// Interrompre is consulted only after messages have been handled; without TraiterMessages it is
// not called and the work runs to its end.
bool TAffichageListeCours::TraiterMessagesEtInterrompu()
{
    if (!FContexte.TraiterMessages)
        return false;
    FContexte.TraiterMessages();
    return FContexte.Interrompre && FContexte.Interrompre();
}

// Made on first use, then shared by the keys of the whole batch. The batches drop it before they
// start and when they finish, as its counts would no longer match a base changed in between.
TContexteTriCours& TAffichageListeCours::ContexteTri()
{
    if (!FContexteTri)
        FContexteTri = FairePossede<TContexteTriCours>(FContexte.Base, FContexte.Parametres);
    return *FContexteTri;
}

// The order matters: note the selection, empty it, rewrite the rows with the sort index held back
// if need be, recompute visibility, let the index sort, and only then put the selection back and
// work out the colours.
void TAffichageListeCours::MettreAJourLignesInterne(const std::vector<uint32_t>& ANumerosCours,
                                                    bool ARecalculerRegroupement, bool ARestaurerSelection,
                                                    bool AListeComplete)
{
    // An empty batch touches nothing, not even the selection.
    if (ANumerosCours.empty())
        return;
    IPtr<ISelectionFamille> selectionRubriques;
    std::vector<uint32_t> coursSelectionnes;
    if (ARestaurerSelection) {
        coursSelectionnes = GetCoursSelectionnes();
        selectionRubriques = CreerSelectionFamille();
        RenseignerSelectionFamille(*selectionRubriques);
    }
    Selection().Vider();
    FCouleursRegroupementAJour = false;
    // A complete list already holds the relatives and is taken in the order given; a partial one
    // is widened and put in order here.
    const std::vector<uint32_t> liste = AListeComplete ? ANumerosCours : ListeElargie(ANumerosCours);

    TBaseXiOV& base = FContexte.Base;
    // The keys' counts are those of the base as it is now.
    FContexteTri.reset();
    TGardeCurseur garde(base.XiCours()->_Courant());
    {
        // The braces set the moment of the sort: the suspension ends after visibility is settled,
        // so the index takes in final values, and before the selection is put back.
        std::optional<TIndexTriSuspendu> suspendu;
        if (!PlacerLigneParLigne(liste))
            suspendu.emplace(IndexTri);
        for (uint32_t n : liste) {
            // The stop falls between two courses, so the rows of one course are not left half
            // done. Courses not reached keep their former rows.
            if (TraiterMessagesEtInterrompu())
                break;
            if (!ArticleQualifie(n)) {
                DetruireLignesDuCours(n);
                continue;
            }
            if (FAffichageParCumul)
                MettreAJourLignesRubriques(n);
            else
                MettreAJourLignesPlates(n);
        }
        // Comes after the loop because a heading may be unfolded by a later course of the batch
        // than the one whose row took its visibility from it.
        RecalculerVisibiliteDesCours(liste);
    }
    if (ARestaurerSelection)
        SetSelectionSelonRelationFamille(selectionRubriques.get(), coursSelectionnes, true);
    if (ARecalculerRegroupement && ColTri1() == KC::ColCoursRegroupement)
        CalculerCouleursRegroupement();
    FContexteTri.reset();
}

// A few rows of simple courses are placed one by one, each in O(log n); a batch of more than
// one row in 32, or one with a parent or child course (a child compares through its parent's
// row, so the index must never hold one changed without the other), suspends the index and
// sorts once at the end.
bool TAffichageListeCours::PlacerLigneParLigne(const std::vector<uint32_t>& ACours)
{
    // With 3200 rows, 100 courses are still placed one by one and 101 suspend the index. In an
    // empty list a single course is enough to suspend it. The 64-bit product cannot wrap around.
    if (uint64_t(ACours.size()) * 32 > this->NombreArticles())
        return false;
    TXiCours& cours = *FContexte.Base.XiCours();
    for (uint32_t c : ACours) {
        TypeCours donnees;
        // The base tells the new parentage and the rows below the former one, and both must be
        // simple: a course just detached from its parent is simple in the base while its row is
        // still indexed as a child.
        if (cours.TryGet(c, donnees) && donnees.ParenteCours != TypeParenteCours::CoursSimple)
            return false;
        for (const TArticle<T>* a : ArticlesDuNumero(c))
            if (a->Contenu.ParenteCours != TypeParenteCours::CoursSimple)
                return false;
    }
    return true;
}

// ---- Rows of a course

bool TAffichageListeCours::PreparerLigneCours(uint32_t ACours, T& ALigne)
{
    TBaseXiOV& base = FContexte.Base;
    // The row starts blank, so whatever must outlast an update, such as FRangFige, has to be
    // copied back by the caller from the existing row.
    ALigne = T();
    if (!base.XiCours()->TryGet(ACours, ALigne.Cours))
        return false;
    ALigne.Numero = ACours;
    ALigne.EstCalcule = false;
    ALigne.FNiveauCumul = NiveauLigneSimple;
    ALigne.FNumeroRubrique = 0;
    ALigne.FVisible = true;
    ALigne.FRubriqueDeployee = true;
    ALigne.ParenteCours = ALigne.Cours.ParenteCours;
    if (ALigne.ParenteCours == TypeParenteCours::CoursPere)
        ALigne.PremierePlaceFils = int32_t(base.RequetesCours()->PlaceDuPremierFilsDansLaSemaine(ACours));
    // A course that is not a child stands as its own parent, which lets IndexNumeroCoursPere
    // gather a whole block under one number.
    ALigne.FNumeroPere = EstFilsCours(ALigne) ? base.RequetesCours()->NumeroPere(ACours) : ACours;
    // Keys are filled in for the current sort columns and the state column, the latter because
    // CompareSelonColonnesTri falls back on it to settle ties. The other keys keep their default
    // until ChangerColonneTri asks for them.
    InitialiserValeurNecessairePourColTri(ALigne, ColTri1());
    if (ColTri2() != ColTri1())
        InitialiserValeurNecessairePourColTri(ALigne, ColTri2());
    InitialiserValeurNecessairePourColTri(ALigne, KC::ColCoursEtat);
    return true;
}

// Runs the key function found at the column's place in the table ClesTriCours(). The context has
// to be positioned on the course first, since the function receives nothing else. Headings have no
// course, hence no key.
void TAffichageListeCours::InitialiserValeurNecessairePourColTri(T& ALigne, TypeColonneCours AColonne)
{
    if (ALigne.Numero == 0)
        return;
    TContexteTriCours& c = ContexteTri();
    TGardeCurseur garde(FContexte.Base.XiCours()->_Courant());
    c.Positionner(ALigne.Numero);
    ALigne.Cles[size_t(AColonne)] = ClesTriCours()[size_t(AColonne)](c);
    // For the two period columns a parent also records the place of its first child, looked for in
    // the displayed weeks for ColCoursPeriode and in the full domain for ColCoursPeriodeAnnuelle.
    if (ALigne.ParenteCours == TypeParenteCours::CoursPere
        && (AColonne == KC::ColCoursPeriode || AColonne == KC::ColCoursPeriodeAnnuelle))
        ALigne.PlacePremierFils = int32_t(FContexte.Base.RequetesCours()->PlaceDuFilsDansLaPremiereSemaine(
            ALigne.Numero, AColonne == KC::ColCoursPeriode ? FContexte.Parametres.DomaineAffichage() : DomainePlein));
}

// Finds the parent's row of the same level and rubric, as a cumulated parent has a row under each
// of its rubrics. Gives 0 when that row does not exist yet; LignePere then finds no parent for the
// child.
uint32_t TAffichageListeCours::ArticlePere(uint32_t ANumeroPere, uint8_t ANiveau, uint32_t ARubrique)
{
    for (TArticle<T>* a : ArticlesDuNumero(ANumeroPere))
        if (a->Contenu.FNiveauCumul == ANiveau && a->Contenu.FNumeroRubrique == ARubrique)
            return a->FNumero;
    return 0;
}

// Rewrites each row the course has, or creates one if it has none.
void TAffichageListeCours::MettreAJourLignesPlates(uint32_t ACours)
{
    T modele;
    if (!PreparerLigneCours(ACours, modele))
        return;
    if (EstFilsCours(modele))
        modele.FArticlePere = ArticlePere(modele.FNumeroPere, NiveauLigneSimple, 0);
    std::vector<uint32_t> lignes;
    for (TArticle<T>* a : ArticlesDuNumero(ACours))
        lignes.push_back(a->FNumero);
    if (lignes.empty()) {
        this->CreerArticle(modele);
        return;
    }
    for (uint32_t n : lignes) {
        T ligne = modele;
        // In edit mode the frozen rank holds the row in its place; without this copy, a changed
        // course would move while the user is editing it.
        ligne.FRangFige = this->GetArticle(n)->Contenu.FRangFige;
        this->ModifierArticle(n, ligne);
    }
}

// Gives the rubrics under which the course must have a row, 0 standing for none. A parent adds
// those of its extracted and viewable children, so that it heads them wherever they appear: with
// rubric 5 of its own, one child in 7 and another without rubric, it gets 0, 5 and 7. A parent
// with no rubric and no such child gets an empty list, hence no row.
std::vector<uint32_t> TAffichageListeCours::RubriquesDuCours(uint32_t ACours, const TypeCours& ADonnees)
{
    TBaseXiOV& base = FContexte.Base;
    auto sousFamilles = [&](uint32_t ANumero) {
        if (FNumeroFamillePourCumul == 0)
            return std::vector<uint32_t>();
        return base.XiRelationFamille()->NumerosSousFamillesDeFamilleDElementNumeroEtGenre(
            FNumeroFamillePourCumul, ANumero, TypeGenreFamilles::GF_Cours);
    };
    const std::vector<uint32_t> propres = sousFamilles(ACours);
    std::set<uint32_t> rubriques(propres.begin(), propres.end());
    if (ADonnees.ParenteCours != TypeParenteCours::CoursPere) {
        if (rubriques.empty())
            rubriques.insert(0);
    } else
        for (uint32_t f : base.RequetesCours()->ListeFils(ACours)) {
            TypeCours fils;
            if (!base.XiCours()->TryGet(f, fils) || !fils.EstExtrait || !fils.EstVisualisable)
                continue;
            const std::vector<uint32_t> deFils = sousFamilles(f);
            if (deFils.empty())
                rubriques.insert(0);
            rubriques.insert(deFils.begin(), deFils.end());
        }
    // The set yields the numbers in ascending order, which the binary search in
    // MettreAJourLignesRubriques relies on.
    return {rubriques.begin(), rubriques.end()};
}

TArticle<TypeAffichageListeCours>* TAffichageListeCours::EnteteRubrique(uint32_t ARubrique)
{
    T masque;
    masque.FNiveauCumul = NiveauEnteteRubrique;
    masque.FNumeroRubrique = ARubrique;
    return IndexEntetes->TrouverArticle(masque);
}

// Rubric 0, a sub-family absent from the base and one with an empty name share the same label, so
// two headings can read alike; CompareIndexTri tells them apart by number.
QString TAffichageListeCours::NomRubrique(uint32_t ARubrique) const
{
    TypeSousFamille sousFamille;
    if (ARubrique != 0 && FContexte.Base.XiSousFamille()->TryGet(ARubrique, sousFamille)
        && !sousFamille.Nom.isEmpty())
        return sousFamille.Nom;
    return Txt_(u"SupConstSans_rubrique2");
}

// Without a set of unfolded rubrics to consult, a rubric counts as unfolded.
bool TAffichageListeCours::RubriqueEstDeployee(uint32_t ARubrique) const
{
    return !FContexte.RubriquesDeployees || FContexte.RubriquesDeployees->Contient(ARubrique);
}

void TAffichageListeCours::NoterRubriqueDeployee(uint32_t ARubrique, bool ADeployee)
{
    if (!FContexte.RubriquesDeployees)
        return;
    if (ADeployee)
        FContexte.RubriquesDeployees->Ajouter(ARubrique);
    else
        FContexte.RubriquesDeployees->Enlever(ARubrique);
}

// Returns the row number of the rubric's heading, or 0 if it could not be created. An existing
// heading is brought up to date with the present name of the rubric.
uint32_t TAffichageListeCours::PrendreOuCreerEntete(uint32_t ARubrique)
{
    const QString nom = NomRubrique(ARubrique);
    const TArticle<T>* existante = EnteteRubrique(ARubrique);
    if (!existante) {
        T entete;
        entete.Numero = 0;
        entete.EstCalcule = false;
        entete.FNiveauCumul = NiveauEnteteRubrique;
        entete.FNumeroRubrique = ARubrique;
        entete.FVisible = true;
        // The caller adds one after creating a row under the heading, so the count must start from
        // zero here.
        entete.FNombreFils = 0;
        entete.FNumeroPere = 0;
        entete.FRubriqueDeployee = RubriqueEstDeployee(ARubrique);
        entete.Rubriques = nom;
        entete.CleRubrique = CleTriTexte(nom);
        const TArticle<T>* a = this->CreerArticle(entete);
        return a ? a->FNumero : 0;
    }
    const uint32_t numero = existante->FNumero;
    T entete = existante->Contenu;
    if (entete.FRubriqueDeployee && (ARubrique == 0 || entete.Rubriques == nom))
        return numero;
    const bool nomChange = entete.Rubriques != nom;
    entete.EstCalcule = false;
    entete.Rubriques = nom;
    entete.CleRubrique = CleTriTexte(nom);
    // Placing a course under an existing heading of rubric 0 unfolds it, and the choice is
    // recorded so that heading and set agree.
    if (ARubrique == 0 && !entete.FRubriqueDeployee) {
        entete.FRubriqueDeployee = true;
        NoterRubriqueDeployee(0, true);
    }
    this->ModifierArticle(numero, entete);
    // Course rows hold a copy of the rubric's key and are sorted by it. If "Arts" became "Sport"
    // on the heading alone, its rows would still be placed among the other rubrics as "Arts".
    if (nomChange)
        for (uint32_t n : GetArticlesDeNiveau2EtNumeroRubrique(ARubrique)) {
            T ligne = this->GetArticle(n)->Contenu;
            ligne.EstCalcule = false;
            ligne.CleRubrique = entete.CleRubrique;
            this->ModifierArticle(n, ligne);
        }
    return numero;
}

// Brings the rows of one course in line with its rubrics: an existing row is rewritten, a missing
// one created and counted, and those of rubrics it has left are destroyed. For a course moved from
// rubric 5 to 7, the row under 7 is created first, then the one under 5 goes, with its heading if
// it was the last there.
void TAffichageListeCours::MettreAJourLignesRubriques(uint32_t ACours)
{
    T modele;
    if (!PreparerLigneCours(ACours, modele))
        return;
    const std::vector<uint32_t> rubriques = RubriquesDuCours(ACours, modele.Cours);
    for (uint32_t r : rubriques) {
        const uint32_t entete = PrendreOuCreerEntete(r);
        if (entete == 0)
            continue;
        const T& contenuEntete = this->GetArticle(entete)->Contenu;
        T ligne = modele;
        ligne.FNiveauCumul = NiveauLigneDeRubrique;
        ligne.FNumeroRubrique = r;
        ligne.FArticleCumulRub = entete;
        ligne.CleRubrique = contenuEntete.CleRubrique;
        ligne.FVisible = contenuEntete.FRubriqueDeployee;
        ligne.FRubriqueDeployee = RubriqueEstDeployee(r);
        if (EstFilsCours(ligne))
            ligne.FArticlePere = ArticlePere(ligne.FNumeroPere, NiveauLigneDeRubrique, r);
        // A row that already exists was counted when it was created, so this branch leaves
        // FNombreFils alone; counting it again would keep the heading alive after its last row.
        if (const TArticle<T>* existante = GetArticleDeNiveauNumeroRubriqueEtCours(NiveauLigneDeRubrique, r, ACours)) {
            ligne.FRangFige = existante->Contenu.FRangFige;
            this->ModifierArticle(existante->FNumero, ligne);
            continue;
        }
        if (!this->CreerArticle(ligne))
            continue;
        T nouvelleEntete = this->GetArticle(entete)->Contenu;
        ++nouvelleEntete.FNombreFils;
        this->ModifierArticle(entete, nouvelleEntete);
    }
    for (TArticle<T>* a : ArticlesDuNumero(ACours))
        if (a->Contenu.FNiveauCumul == NiveauLigneDeRubrique
            && !std::binary_search(rubriques.begin(), rubriques.end(), a->Contenu.FNumeroRubrique))
            DetruireLigne(a->FNumero);
}

// Destroys a row and, for a row under a rubric, takes it off its heading's count. The content is
// copied first because the heading is reached through it. From 2 to 1 the heading stays; from 1 to
// 0 it is destroyed too.
void TAffichageListeCours::DetruireLigne(uint32_t AArticle)
{
    T ligne;
    if (!this->TryGet(AArticle, ligne))
        return;
    this->DetruireArticle(AArticle);
    if (ligne.FNiveauCumul != NiveauLigneDeRubrique)
        return;
    T entete;
    // The remembered row must still be the heading of that very rubric; otherwise the count of
    // some other row would be changed.
    if (!this->TryGet(ligne.FArticleCumulRub, entete) || entete.FNiveauCumul != NiveauEnteteRubrique
        || entete.FNumeroRubrique != ligne.FNumeroRubrique)
        return;
    if (--entete.FNombreFils > 0) {
        this->ModifierArticle(ligne.FArticleCumulRub, entete);
        return;
    }
    this->DetruireArticle(ligne.FArticleCumulRub);
    // The rubric also leaves the set of unfolded ones: where such a set is kept, a heading made
    // for it later starts folded.
    NoterRubriqueDeployee(ligne.FNumeroRubrique, false);
}

void TAffichageListeCours::DetruireLignesDuCours(uint32_t ACours)
{
    std::vector<uint32_t> lignes;
    for (TArticle<T>* a : ArticlesDuNumero(ACours))
        lignes.push_back(a->FNumero);
    for (uint32_t n : lignes)
        DetruireLigne(n);
}

void TAffichageListeCours::RecalculerVisibilite()
{
    for (uint32_t n : this->NumerosArticles())
        RecalculerVisibiliteLigne(n);
}

void TAffichageListeCours::RecalculerVisibiliteDesCours(const std::vector<uint32_t>& ACours)
{
    std::vector<uint32_t> lignes;
    for (uint32_t c : ACours)
        for (TArticle<T>* a : ArticlesDuNumero(c))
            lignes.push_back(a->FNumero);
    for (uint32_t n : lignes)
        RecalculerVisibiliteLigne(n);
}

// Flat rows and headings are visible. A row under a rubric is visible only if its heading is
// found, is that of its rubric and is unfolded. Nothing is written when the state is unchanged,
// which spares the indexes needless work.
void TAffichageListeCours::RecalculerVisibiliteLigne(uint32_t AArticle)
{
    const TArticle<T>* a = this->GetArticle(AArticle);
    if (!a)
        return;
    bool visible = true;
    if (a->Contenu.FNiveauCumul == NiveauLigneDeRubrique) {
        const TArticle<T>* entete = this->GetArticle(a->Contenu.FArticleCumulRub);
        visible = entete && entete->Contenu.FNiveauCumul == NiveauEnteteRubrique
                  && entete->Contenu.FNumeroRubrique == a->Contenu.FNumeroRubrique && entete->Contenu.FRubriqueDeployee;
    }
    if (a->Contenu.FVisible != visible) {
        T ligne = a->Contenu;
        ligne.FVisible = visible;
        this->ModifierArticle(AArticle, ligne);
    }
}

// ---- Sort columns

void TAffichageListeCours::SetColTri1(TypeColonneCours AColonne) { ChangerColonneTri(true, AColonne); }

void TAffichageListeCours::SetColTri2(TypeColonneCours AColonne) { ChangerColonneTri(false, AColonne); }

// The new column's keys are computed for the course rows before the column becomes a sort column.
// The index is held back meanwhile, as it would otherwise be updated row by row.
void TAffichageListeCours::ChangerColonneTri(bool APremiere, TypeColonneCours AColonne)
{
    if (AColonne == (APremiere ? ColTri1() : ColTri2()))
        return;
    FContexteTri.reset();
    bool complet = true;
    {
        TIndexTriSuspendu suspendu(IndexTri);
        for (uint32_t n : this->NumerosArticles()) {
            if (TraiterMessagesEtInterrompu()) {
                complet = false;
                break;
            }
            T ligne;
            if (!this->TryGet(n, ligne) || ligne.Numero == 0)
                continue;
            InitialiserValeurNecessairePourColTri(ligne, AColonne);
            this->ModifierArticle(n, ligne);
        }
        // After an interruption some rows lack the new keys, so the former columns stay in force;
        // their keys are intact and the index sorts on them again.
        if (complet)
            DefinirColonnesTri(APremiere ? AColonne : ColTri1(), APremiere ? ColTri2() : AColonne);
    }
    FCouleursRegroupementAJour = false;
    if (APremiere && ColTri1() == KC::ColCoursRegroupement)
        CalculerCouleursRegroupement();
    FContexteTri.reset();
}

// Colours the visible rows in sort order, changing colour whenever the grouping differs from the
// visible row before. Groupings 4, 4, 9, 4 give Tri1, Tri1, Tri2, Tri1: the colour marks a run of
// neighbours, not a grouping. Hidden rows get Tri1 and do not count in the alternation.
void TAffichageListeCours::CalculerCouleursRegroupement()
{
    // The order is worked out in full beforehand, so the changes made to rows in the loop below
    // cannot disturb the walk.
    const std::vector<uint32_t> ordre =
        this->TrierNumeros(this->NumerosArticles(), [this](const T& A, const T& B) { return CompareIndexTri(A, B); });
    TBaseXiOV& base = FContexte.Base;
    FCouleursRegroupementAJour = true;
    bool premiereVisible = true;
    TColor couleurPrecedente = CouleurRegroupementTri1;
    uint32_t regroupementPrecedent = 0;
    for (uint32_t n : ordre) {
        T ligne;
        if (!this->TryGet(n, ligne) || ligne.Numero == 0)
            continue;
        TColor couleur = CouleurRegroupementTri1;
        if (ligne.FVisible) {
            if (!premiereVisible)
                couleur = ligne.Cours.NumeroRegroupement == regroupementPrecedent
                              ? couleurPrecedente
                              : CouleurRegroupementSuivante(couleurPrecedente);
            premiereVisible = false;
            couleurPrecedente = couleur;
            regroupementPrecedent = ligne.Cours.NumeroRegroupement;
        }
        if (ligne.CouleurRegroupement != couleur || ligne.Cours.CouleurRegroupement != couleur) {
            ligne.CouleurRegroupement = couleur;
            ligne.Cours.CouleurRegroupement = couleur;
            this->ModifierArticle(n, ligne);
        }
        // The colour is carried over to the course in the base. A course with several rows may
        // have a different colour on each; the base ends with that of the last one in the order.
        TypeCours cours;
        if (base.XiCours()->TryGet(ligne.Numero, cours) && cours.CouleurRegroupement != couleur) {
            cours.CouleurRegroupement = couleur;
            (void)base.XiCours()->ModifierArticle(ligne.Numero, cours);
        }
    }
}

// ---- Rubrics

void TAffichageListeCours::PloyerOuDeployerLaRubriqueNumero(uint32_t ANumero, bool AEstDeploye)
{
    // A rubric without a heading in the list changes nothing, and the user's choice is not
    // recorded either.
    const TArticle<T>* a = EnteteRubrique(ANumero);
    if (!a)
        return;
    T entete = a->Contenu;
    entete.FRubriqueDeployee = AEstDeploye;
    this->ModifierArticle(a->FNumero, entete);
    RecalculerVisibilite();
    FCouleursRegroupementAJour = false;
    NoterRubriqueDeployee(ANumero, AEstDeploye);
    // Folding can hide rows that are selected, so the selection is brought up to date; unfolding
    // hides none.
    if (!AEstDeploye)
        MettreAJourSelection();
}

// Without ASauverDsParamUtil the unfolding lives in the headings alone: the set is untouched, and
// a heading destroyed then made again follows the set.
void TAffichageListeCours::DeployerToutesLesRubriques(bool ASauverDsParamUtil)
{
    bool change = false;
    for (uint32_t n : IndexEntetes->NumerosArticles()) {
        T entete;
        if (!this->TryGet(n, entete) || entete.FRubriqueDeployee)
            continue;
        entete.FRubriqueDeployee = true;
        this->ModifierArticle(n, entete);
        change = true;
        if (ASauverDsParamUtil)
            NoterRubriqueDeployee(entete.FNumeroRubrique, true);
    }
    if (change)
        RecalculerVisibilite();
}

// Reads the whole list, as the indexes made here do not order rows by rubric alone. Each call
// costs the length of the list.
std::vector<uint32_t> TAffichageListeCours::GetArticlesDeNiveau2EtNumeroRubrique(uint32_t ANumeroRubrique)
{
    std::vector<uint32_t> r;
    for (uint32_t n : this->NumerosArticles()) {
        const TArticle<T>* a = this->GetArticle(n);
        if (a && a->Contenu.FNiveauCumul == NiveauLigneDeRubrique && a->Contenu.FNumeroRubrique == ANumeroRubrique)
            r.push_back(n);
    }
    return r;
}

TArticle<TypeAffichageListeCours>* TAffichageListeCours::GetArticleDeNiveauNumeroRubriqueEtCours(uint8_t ANiveau,
                                                                                                uint32_t ARubrique,
                                                                                                uint32_t ACours)
{
    // A heading belongs to no course, so it is given only for course 0.
    if (ANiveau == NiveauEnteteRubrique)
        return ACours == 0 ? EnteteRubrique(ARubrique) : nullptr;
    for (TArticle<T>* a : ArticlesDuNumero(ACours))
        if (a->Contenu.FNiveauCumul == ANiveau && a->Contenu.FNumeroRubrique == ARubrique)
            return a;
    return nullptr;
}

// Gives the course's row that comes first on screen, or null if it has none that qualifies. Rows
// that compare equal are settled by the lower row number, so the result does not depend on the
// order in which they are read.
TArticle<TypeAffichageListeCours>* TAffichageListeCours::GetPremierArticleDeCours(uint32_t ACours,
                                                                                 bool AVisiblesSeulement)
{
    TArticle<T>* premier = nullptr;
    for (TArticle<T>* a : ArticlesDuNumero(ACours)) {
        if (AVisiblesSeulement && !a->Contenu.FVisible)
            continue;
        if (!premier)
            premier = a;
        else if (const int32_t c = CompareIndexTri(a->Contenu, premier->Contenu);
                 c < 0 || (c == 0 && a->FNumero < premier->FNumero))
            premier = a;
    }
    return premier;
}

void TAffichageListeCours::MettreAJourCoursDeLaRubriquePourAffichage(uint32_t ANumeroRubrique)
{
    for (uint32_t n : GetArticlesDeNiveau2EtNumeroRubrique(ANumeroRubrique)) {
        T ligne = this->GetArticle(n)->Contenu;
        // Rows already marked as not computed are left alone, which avoids a pointless change to
        // the row.
        if (!ligne.EstCalcule)
            continue;
        ligne.EstCalcule = false;
        this->ModifierArticle(n, ligne);
    }
}

// ---- Sort

const TypeAffichageListeCours* TAffichageListeCours::LignePere(const T& ALigne) const
{
    // FArticlePere was noted when the child was written. The row it points to is accepted only if
    // it still is that parent at the same level and rubric, so a destroyed or reused row gives
    // null instead of a wrong parent.
    const TArticle<T>* a = ALigne.FArticlePere != 0 ? this->GetArticle(ALigne.FArticlePere) : nullptr;
    if (!a || a->Contenu.Numero != ALigne.FNumeroPere || a->Contenu.FNiveauCumul != ALigne.FNiveauCumul
        || a->Contenu.FNumeroRubrique != ALigne.FNumeroRubrique)
        return nullptr;
    return &a->Contenu;
}

int32_t TAffichageListeCours::CompareIndexTriSelonColonne(const T& A, const T& B, TypeColonneCours AColonne) const
{
    // This column has no key: the course number stands in for it and, as the last resort of the
    // sort, separates two courses equal on the other columns.
    if (AColonne == KC::ColCoursBidon)
        return ComparerEntiersCours(A.Numero, B.Numero);
    return ComparerEntiersCours(A.Cles[size_t(AColonne)], B.Cles[size_t(AColonne)]);
}

// A child sorts with its parent: against another block, the child's parent row stands for
// it; within its block, the parent leads and the children compare by their own values.
int32_t TAffichageListeCours::CompareColonneAvecPeres(const T& A, const T& B, TypeColonneCours AColonne) const
{
    const bool filsA = EstFilsCours(A);
    const bool filsB = EstFilsCours(B);
    if (!filsA && !filsB)
        return CompareIndexTriSelonColonne(A, B, AColonne);
    if (filsA && filsB) {
        if (A.FNumeroPere == B.FNumeroPere)
            return CompareIndexTriSelonColonne(A, B, AColonne);
        const T* pereA = LignePere(A);
        const T* pereB = LignePere(B);
        // A tie between parents passes to the next column and at last to the parents' numbers,
        // which keeps blocks whole: children of 20 and 40 with equal keys end up compared as 20
        // and 40. If a parent row is missing the result is 0 for every column, hence the care
        // taken to write parents first.
        return pereA && pereB ? CompareIndexTriSelonColonne(*pereA, *pereB, AColonne) : 0;
    }
    if (filsA) {
        // Answered without looking at values: on the first column already the child goes below its
        // own parent, whatever their keys.
        if (B.ParenteCours == TypeParenteCours::CoursPere && A.FNumeroPere == B.Numero)
            return 1;
        const T* pereA = LignePere(A);
        return pereA ? CompareIndexTriSelonColonne(*pereA, B, AColonne) : 0;
    }
    if (A.ParenteCours == TypeParenteCours::CoursPere && B.FNumeroPere == A.Numero)
        return -1;
    const T* pereB = LignePere(B);
    return pereB ? CompareIndexTriSelonColonne(A, *pereB, AColonne) : 0;
}

int32_t TAffichageListeCours::CompareSelonColonnesTri(const T& A, const T& B) const
{
    if (const int32_t c = CompareColonneAvecPeres(A, B, ColTri1()); c != 0)
        return c;
    // A heading has no course number, hence no key for the columns that follow.
    if (A.Numero == 0 || B.Numero == 0)
        return 0;
    if (ColTri2() != ColTri1())
        if (const int32_t c = CompareColonneAvecPeres(A, B, ColTri2()); c != 0)
            return c;
    // The state column settles ties between the chosen columns and the course number, unless it is
    // itself one of them and has already been compared.
    if (ColTri1() != KC::ColCoursEtat && ColTri2() != KC::ColCoursEtat)
        if (const int32_t c = CompareColonneAvecPeres(A, B, KC::ColCoursEtat); c != 0)
            return c;
    return CompareColonneAvecPeres(A, B, KC::ColCoursBidon);
}

// Order of the list, from the strongest criterion: frozen ranks, then rubric, heading before rows,
// and last the sort columns. With two rubrics named "Arts", 5 and 8, and courses without rubric,
// the list reads heading 5 and its rows, heading 8 and its rows, then heading 0 and its rows.
int32_t TAffichageListeCours::CompareIndexTri(const T& A, const T& B) const
{
    // In edit mode the lines keep the ranks they had when it began; lines made meanwhile last.
    if (const int32_t c = CompareRangsFiges(A, B); c != 0)
        return c;
    if (FAffichageParCumul) {
        if (A.FNumeroRubrique != B.FNumeroRubrique) {
            // The courses without rubric come last.
            if (A.FNumeroRubrique == 0 || B.FNumeroRubrique == 0)
                return A.FNumeroRubrique == 0 ? 1 : -1;
            if (const int32_t c = ComparerClesTri(A.CleRubrique, B.CleRubrique); c != 0)
                return c;
            // Two rubrics of the same name stay apart, each heading above its own rows.
            return ComparerEntiersCours(A.FNumeroRubrique, B.FNumeroRubrique);
        }
        const bool enteteA = A.FNiveauCumul == NiveauEnteteRubrique;
        const bool enteteB = B.FNiveauCumul == NiveauEnteteRubrique;
        if (enteteA != enteteB)
            return enteteA ? -1 : 1;
        // Both are headings of the same rubric, so there is nothing left to compare; the sort
        // columns concern courses.
        if (enteteA)
            return 0;
    }
    return CompareSelonColonnesTri(A, B);
}

} // namespace orv
