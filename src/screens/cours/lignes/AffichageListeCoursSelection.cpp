// The course list's selection: by ranks (the common shape), by courses and by rubrics.

#include "screens/cours/lignes/AffichageListeCours.h"

#include "business/familles/SelectionFamille.h"
#include "screens/cours/lignes/ContexteAffichageListeCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"

#include <algorithm>
#include <set>

namespace orv {

namespace {

// More selected rows than this: the first selected line is found by walking the lines.
constexpr int32_t SelectionsCompareesParRang = 20;

// std::unique only drops equal neighbours, so the sort has to come first: {7, 3, 7} becomes {3,
// 7}. In rubric mode one course can have several selected rows, which is where the duplicates come
// from.
void TrierSansDoublonsCours(std::vector<uint32_t>& AValeurs)
{
    std::sort(AValeurs.begin(), AValeurs.end());
    AValeurs.erase(std::unique(AValeurs.begin(), AValeurs.end()), AValeurs.end());
}

} // namespace

// The selection holds article numbers, not courses. Each is looked up again here, and a number
// whose row is gone is passed over.
std::vector<uint32_t> TAffichageListeCours::GetCoursSelectionnes() const
{
    std::vector<uint32_t> cours;
    for (uint32_t n : Selection().Numeros())
        if (const TArticle<T>* a = this->GetArticle(n))
            cours.push_back(a->Contenu.Numero);
    TrierSansDoublonsCours(cours);
    return cours;
}

std::vector<uint32_t> TAffichageListeCours::GetCoursSelectionnesSansCoursFils() const
{
    std::vector<uint32_t> cours;
    for (uint32_t n : Selection().Numeros()) {
        const TArticle<T>* a = this->GetArticle(n);
        if (!a)
            continue;
        // The test is made row by row, not course by course: FArticlePere is the parent's row at
        // the same level and rubric. A child selected under rubrics 4 and 9 while its parent is
        // selected under 4 only is dropped for 4 but still returned through its row under 9. A
        // child whose parent has no row is kept.
        if (a->Contenu.ParenteCours == TypeParenteCours::CoursFils && LignePere(a->Contenu)
            && Selection().ContientNumero(a->Contenu.FArticlePere))
            continue;
        cours.push_back(a->Contenu.Numero);
    }
    TrierSansDoublonsCours(cours);
    return cours;
}

void TAffichageListeCours::SetSelectionSelonCours(const std::vector<uint32_t>& ACoursSelectionnes)
{
    Selection().Vider();
    if (ACoursSelectionnes.empty())
        return;
    // Courses with no visible line wait until the others are selected, because showing them
    // unfolds rubrics and changes which lines are visible. In plain mode such a course is simply
    // left out.
    std::vector<uint32_t> deCote;
    for (uint32_t c : ACoursSelectionnes) {
        const TArticle<T>* a = GetPremierArticleDeCours(c, true);
        if (a && a->Contenu.FNiveauCumul != NiveauEnteteRubrique) {
            if (!Selection().Contient(a))
                Selection().Ajouter(a);
        } else if (FAffichageParCumul && !ArticlesDuNumero(c).empty())
            deCote.push_back(c);
    }
    MettreAJourSelectionPourCumul(deCote);
}

void TAffichageListeCours::MettreAJourSelectionPourCumul(const std::vector<uint32_t>& ACours)
{
    for (uint32_t c : ACours) {
        // Visibility is asked again for each course, since an earlier turn of the loop may have
        // unfolded the rubric. With courses 5 and 8 both folded under rubric 3, 5 unfolds it and 8
        // is then found visible, so no other rubric is opened for it.
        if (const TArticle<T>* visible = GetPremierArticleDeCours(c, true)) {
            if (!Selection().Contient(visible))
                Selection().Ajouter(visible);
            continue;
        }
        const TArticle<T>* premier = GetPremierArticleDeCours(c, false);
        if (!premier || Selection().Contient(premier))
            continue;
        // Both numbers are copied before the heading is modified and visibility recomputed, so
        // that nothing below relies on the row pointer still being good.
        const uint32_t numero = premier->FNumero;
        const uint32_t rubrique = premier->Contenu.FNumeroRubrique;
        if (const TArticle<T>* entete = EnteteRubrique(rubrique)) {
            T contenu = entete->Contenu;
            contenu.FRubriqueDeployee = true;
            this->ModifierArticle(entete->FNumero, contenu);
        }
        NoterRubriqueDeployee(rubrique, true);
        // Must follow the change to the heading and come before the next course, whose search for
        // a visible line reads the result.
        RecalculerVisibilite();
        Selection().AjouterNumero(numero);
    }
}

// Works from the child towards its parent: a child gains a row only at the places where its
// parent's row is already selected. Courses that are unknown, are not children or have no parent
// change nothing.
void TAffichageListeCours::AjouterFilsALaSelectionSiBesoin(const std::vector<uint32_t>& ACoursSelectionnes)
{
    TBaseXiOV& base = FContexte.Base;
    for (uint32_t c : ACoursSelectionnes) {
        TypeCours cours;
        if (!base.XiCours()->TryGet(c, cours) || cours.ParenteCours != TypeParenteCours::CoursFils)
            continue;
        const uint32_t pere = base.RequetesCours()->NumeroPere(c);
        if (pere == 0)
            continue;
        // Places are (level, rubric) pairs. A parent selected under rubrics 4 and 9 gives two, and
        // the child is added under each one where it has a row.
        std::vector<std::pair<uint8_t, uint32_t>> placesPere;
        for (TArticle<T>* a : ArticlesDuNumero(pere))
            if (Selection().Contient(a))
                placesPere.emplace_back(a->Contenu.FNiveauCumul, a->Contenu.FNumeroRubrique);
        for (const auto& [niveau, rubrique] : placesPere)
            if (const TArticle<T>* fils = GetArticleDeNiveauNumeroRubriqueEtCours(niveau, rubrique, c);
                fils && !Selection().Contient(fils))
                Selection().Ajouter(fils);
    }
}

void TAffichageListeCours::EnleverCoursDeLaSelection(const std::vector<uint32_t>& ACoursADeselectionner)
{
    for (uint32_t c : ACoursADeselectionner)
        for (TArticle<T>* a : ArticlesDuNumero(c))
            Selection().Enlever(a);
}

// Visibility is not tested, so folded rows are taken too; a later MettreAJourSelection would
// remove them again.
void TAffichageListeCours::ToutSelectionner(bool AAvecPeres)
{
    Selection().Vider();
    for (uint32_t n : this->NumerosArticles()) {
        const TArticle<T>* a = this->GetArticle(n);
        if (!a || a->Contenu.FNiveauCumul == NiveauEnteteRubrique
            || (!AAvecPeres && a->Contenu.ParenteCours == TypeParenteCours::CoursPere))
            continue;
        Selection().AjouterNumero(n);
    }
}

// Counts selected rows that still exist, not distinct courses: a course selected under two rubrics
// counts for two here, while GetCoursSelectionnes returns it once.
int32_t TAffichageListeCours::NombreCoursSelectionnes() const
{
    int32_t n = 0;
    for (uint32_t numero : Selection().Numeros())
        n += this->GetArticle(numero) != nullptr ? 1 : 0;
    return n;
}

int32_t TAffichageListeCours::NombreCoursSelectionnesSaufPeres() const
{
    int32_t n = 0;
    for (uint32_t numero : Selection().Numeros())
        if (const TArticle<T>* a = this->GetArticle(numero);
            a && a->Contenu.ParenteCours != TypeParenteCours::CoursPere)
            ++n;
    return n;
}

// "First" means topmost in display order, not first selected. A single selected row needs no
// comparison and is answered directly, even when folded away.
uint32_t TAffichageListeCours::NumeroPremierCoursSelectionne()
{
    const int32_t nombre = Selection().Count();
    if (nombre == 0)
        return 0;
    if (nombre == 1) {
        const TArticle<T>* a = Selection().Get(0);
        return a ? a->Contenu.Numero : 0;
    }
    if (nombre <= SelectionsCompareesParRang) {
        const std::vector<uint32_t> rangs = GetSelection();
        return rangs.empty() ? 0 : NumeroDuRang(rangs.front());
    }
    // With many rows selected, walking down from rank 1 can stop at the first selected line
    // instead of working out the rank of every selected row. The result is 0 when no selected row
    // is on a visible line.
    const uint32_t lignes = NombreArticlesVisibles();
    for (uint32_t r = 1; r <= lignes; ++r)
        if (const TArticle<T>* a = GetArticleDeRang(r); a && Selection().Contient(a))
            return a->Contenu.Numero;
    return 0;
}

void TAffichageListeCours::MettreAJourSelection()
{
    // A copy is needed, because the loop removes numbers from the selection it is walking.
    const std::vector<uint32_t> numeros = Selection().Numeros();
    for (uint32_t n : numeros)
        if (const TArticle<T>* a = this->GetArticle(n); !a || !a->Contenu.FVisible)
            Selection().EnleverNumero(n);
}

void TAffichageListeCours::RenseignerSelectionFamille(ISelectionFamille& ASelectionParFamille) const
{
    // Emptied before the mode is tested, so that outside rubric mode the caller does not keep
    // pairs from an earlier call.
    ASelectionParFamille.Vider();
    if (!FAffichageParCumul)
        return;
    for (uint32_t n : Selection().Numeros())
        if (const TArticle<T>* a = this->GetArticle(n))
            ASelectionParFamille.AjouterUnArticleALaRubrique(a->Contenu.FNumeroRubrique, a->Contenu.Numero);
}

void TAffichageListeCours::SetSelectionSelonRelationFamille(ISelectionFamille* ASelectionRubriques,
                                                            const std::vector<uint32_t>& ACoursSelectionnes,
                                                            bool ADeployerSiBesoin)
{
    Selection().Vider();
    const bool sansRubriques = !ASelectionRubriques || ASelectionRubriques->EstVide();
    if (sansRubriques && ACoursSelectionnes.empty())
        return;
    // Courses not yet placed by a (rubric, course) pair. With the pair (4, 12) and courses {12,
    // 15}, 12 is selected under rubric 4 and erased, and only 15 goes on to the search for a first
    // row. A pair whose row no longer exists leaves its course here, if it was listed.
    std::set<uint32_t> restants(ACoursSelectionnes.begin(), ACoursSelectionnes.end());
    if (!sansRubriques)
        for (uint32_t rubrique : ASelectionRubriques->GetListeRubriques())
            for (uint32_t c : ASelectionRubriques->GetArticlesSelectionnesDeRubrique(rubrique))
                if (const TArticle<T>* a = GetArticleDeNiveauNumeroRubriqueEtCours(NiveauLigneDeRubrique, rubrique, c)) {
                    if (!Selection().Contient(a))
                        Selection().Ajouter(a);
                    restants.erase(c);
                }
    // A visible row is preferred; failing that, a folded one is selected and stays hidden unless
    // ADeployerSiBesoin is set.
    for (uint32_t c : restants) {
        const TArticle<T>* a = GetPremierArticleDeCours(c, true);
        if (!a)
            a = GetPremierArticleDeCours(c, false);
        if (a && a->Contenu.FNiveauCumul != NiveauEnteteRubrique && !Selection().Contient(a))
            Selection().Ajouter(a);
    }
    if (!ADeployerSiBesoin)
        return;
    bool deploye = false;
    for (uint32_t n : Selection().Numeros()) {
        const TArticle<T>* a = this->GetArticle(n);
        if (!a || a->Contenu.FNiveauCumul != NiveauLigneDeRubrique)
            continue;
        T entete;
        // Once a heading is unfolded, further selected rows of the same rubric stop here, so each
        // rubric is written and recorded once.
        if (!this->TryGet(a->Contenu.FArticleCumulRub, entete) || entete.FNiveauCumul != NiveauEnteteRubrique
            || entete.FRubriqueDeployee)
            continue;
        entete.FRubriqueDeployee = true;
        this->ModifierArticle(a->Contenu.FArticleCumulRub, entete);
        NoterRubriqueDeployee(entete.FNumeroRubrique, true);
        deploye = true;
    }
    // Visibility is recomputed once for all the rubrics opened above, and not at all when none was
    // folded.
    if (deploye)
        RecalculerVisibilite();
}

} // namespace orv
