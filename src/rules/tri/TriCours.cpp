/*
 * Computes the sort values of courses and writes them onto the course records, which the display
 * index then orders. A full sort goes through the courses that are not children, and each parent
 * carries its block values down to its children; sorting one course uses the same block routine.
 * Colours come after the values, because they depend on the neighbours in the finished order. Both
 * public sorts move the course cursor while working and hold a guard that puts it back.
 */
#include "rules/tri/TriCours.h"

#include "business/parcours/GardeCurseur.h"
#include "data/xi/IndexXi.h"
#include "domain/cours/Cours.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/tri/ClesTriCours.h"
#include "rules/tri/MondeTriCours.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "users/parametres/ParametresUtilisateurAffichageTri.h"

#include <vector>

namespace orv {

namespace {

TColor CouleurRegroupementAlternee(TColor ACouleur)
{
    // A colour that is neither of the two gives the first one, so a course never coloured before
    // still enters the alternation.
    return ACouleur == CouleurRegroupementTri1 ? CouleurRegroupementTri2 : CouleurRegroupementTri1;
}

void EcrireCoursTri(TBaseXiOV& ABase, uint32_t ANumero, const TypeCours& ACours)
{
    (void)ABase.XiCours()->ModifierArticle(ANumero, ACours);
}

// The two keys of the positioned course.
void CalculerCles(const TEtatTriCours& AEtat, TContexteTriCours& c, TypeCours& ACours)
{
    // The keys are read from the context, not from ACours, so c must already be positioned on the
    // same course.
    ACours.ValeurTri1 = ClesTriCours()[size_t(AEtat.EnVigueur1)](c);
    ACours.ValeurTri2 = ClesTriCours()[size_t(AEtat.EnVigueur2)](c);
}

// A course shown in the list takes the grouping colour of the course before it in display
// order: the same colour for the same grouping, the other one otherwise; the first course
// takes the first colour.
void ColorerSelonPrecedent(TBaseXiOV& ABase, uint32_t ANumero)
{
    TypeCours cours = ABase.XiCours()->Get(ANumero);
    if (!cours.EstVisualisable || !cours.DansDomaine || !cours.EstExtrait)
        return;
    TIndexXi* affichage = ABase.XiCours()->FIndexParValeurTri1EtValeurTri2;
    // Read once the new sort values are written, so this is the course's new place in the list.
    const uint32_t rang = affichage->RangDuNumero(ANumero);
    TColor couleur = CouleurRegroupementTri1;
    TypeCours precedent;
    // Ranks start at 1: rank 5 looks at rank 4, while rank 1 has nothing before it and keeps the
    // first colour, as does a course whose predecessor cannot be read.
    if (rang > 1 && ABase.XiCours()->TryGet(affichage->NumeroDuRang(rang - 1), precedent))
        couleur = precedent.NumeroRegroupement == cours.NumeroRegroupement
                      ? precedent.CouleurRegroupement
                      : CouleurRegroupementAlternee(precedent.CouleurRegroupement);
    if (cours.CouleurRegroupement != couleur) {
        cours.CouleurRegroupement = couleur;
        EcrireCoursTri(ABase, ANumero, cours);
    }
}

// Sorts the course and its block: a child takes its parent's block values; another course
// makes its own, and a parent hands them to its children with their own keys.
void TrierBlocCours(const TEtatTriCours& AEtat, TContexteTriCours& c, uint32_t ANumero)
{
    TBaseXiOV& base = c.Base;
    c.Positionner(ANumero);
    TypeCours cours = c.C;
    CalculerCles(AEtat, c, cours);
    TypeCours pere;
    const uint32_t numeroPere =
        cours.ParenteCours == TypeParenteCours::CoursFils ? base.RequetesCours()->NumeroPere(ANumero) : 0;
    // A child with no parent number, with itself as parent or with an unreadable parent is sorted
    // as a block of its own.
    if (numeroPere != 0 && numeroPere != ANumero && base.XiCours()->TryGet(numeroPere, pere)) {
        // These are the parent's stored values, not recomputed here, so the parent must have been
        // sorted by the same criteria beforehand.
        cours.ValeurTri1BlocPere = pere.ValeurTri1BlocPere;
        cours.ValeurTri2BlocPere = pere.ValeurTri2BlocPere;
        cours.ValeurTri3BlocPere = pere.ValeurTri3BlocPere;
    } else {
        cours.ValeurTri1BlocPere = cours.ValeurTri1;
        cours.ValeurTri2BlocPere = cours.ValeurTri2;
        // The course number separates blocks whose keys are equal: courses 12 and 15 with keys 3
        // and 7 give 3, 7, 12 and 3, 7, 15, so their children do not mix.
        cours.ValeurTri3BlocPere = int32_t(ANumero);
    }
    EcrireCoursTri(base, ANumero, cours);
    if (cours.ParenteCours != TypeParenteCours::CoursPere)
        return;
    for (uint32_t f : base.RequetesCours()->ListeFils(ANumero)) {
        TypeCours fils;
        if (!base.XiCours()->TryGet(f, fils))
            continue;
        // Moves the context off the parent, whose values are safe in the local copy; after the
        // loop the context stays on the last child handled.
        c.Positionner(f);
        fils = c.C;
        CalculerCles(AEtat, c, fils);
        fils.ValeurTri1BlocPere = cours.ValeurTri1BlocPere;
        fils.ValeurTri2BlocPere = cours.ValeurTri2BlocPere;
        fils.ValeurTri3BlocPere = cours.ValeurTri3BlocPere;
        EcrireCoursTri(base, f, fils);
    }
}

// Walks the courses in display order, switching colour at each new grouping, up to the first
// course without grouping. A course is written only when its colour changes.
void ColorerRegroupements(TBaseXiOV& ABase)
{
    TIndexXi* affichage = ABase.XiCours()->FIndexParValeurTri1EtValeurTri2;
    TColor couleur = CouleurRegroupementTri1;
    bool premier = true;
    int32_t blocPrecedent = 0;
    for (uint32_t n : affichage->NumerosArticles()) {
        TypeCours cours;
        if (!ABase.XiCours()->TryGet(n, cours))
            continue;
        // Stopping here relies on the display order putting the courses without grouping last,
        // which holds when the grouping is the first criterion.
        if (cours.ValeurTri1BlocPere >= CleTriSansValeurCours)
            break;
        // Block values 4, 4, 9, 12 give the first colour twice, then the second, then the first
        // again.
        if (!premier && cours.ValeurTri1BlocPere != blocPrecedent)
            couleur = CouleurRegroupementAlternee(couleur);
        premier = false;
        blocPrecedent = cours.ValeurTri1BlocPere;
        if (cours.CouleurRegroupement != couleur) {
            cours.CouleurRegroupement = couleur;
            EcrireCoursTri(ABase, n, cours);
        }
    }
}

void TrierTousLesCours(const TEtatTriCours& AEtat, TContexteTriCours& c)
{
    TBaseXiOV& base = c.Base;
    // Goes through the table itself rather than the display index, whose order changes as the
    // values are written.
    for (uint32_t n : base.XiCours()->NumerosArticles()) {
        TypeCours cours;
        // Children are left out because their parent's turn writes them with its block values.
        if (base.XiCours()->TryGet(n, cours) && cours.ParenteCours != TypeParenteCours::CoursFils)
            TrierBlocCours(AEtat, c, n);
    }
    if (AEtat.EnVigueur1 == TypeColonneCours::ColCoursRegroupement)
        ColorerRegroupements(base);
}

} // namespace

TypeColonneCours ColonneCoursDeRang(uint8_t ARang, TypeColonneCours ADefaut)
{
    // Valid ordinals run from 0 to Nombre - 1; testing before the cast keeps a bad stored setting
    // from indexing past the key table.
    return ARang < TColonnesCours::Nombre ? TypeColonneCours(ARang) : ADefaut;
}

void TrierLesCours(TEtatTriCours& AEtat, TContexteTriCours& AContexte, bool& ATrierNecessaire, int32_t AMode,
                   const TAvecPatience& APatience, bool AActualiser, bool AGarderFiche)
{
    if (AMode == 0) {
        const TParametresUtilisateurAffichageTri& tri = AContexte.Parametres.TriAffichage();
        AEtat.EnVigueur1 = ColonneCoursDeRang(tri.ChampsListeCours1, TypeColonneCours::ColCoursJourHeure);
        AEtat.EnVigueur2 = ColonneCoursDeRang(tri.ChampsListeCours2, TypeColonneCours::ColCoursProf);
    } else if (AMode == 1) {
        AEtat.EnVigueur1 = AEtat.DernierChoisi1;
        AEtat.EnVigueur2 = AEtat.DernierChoisi2;
    }
    // The criteria above are already changed at this point, so even a call that sorts nothing
    // affects later calls to TrierCoursNumero.
    if (!ATrierNecessaire)
        return;
    IMondeTriCours* environnement = AContexte.Monde;
    {
        // The inner block ends the guard's life before the list refresh below, which therefore
        // runs with the cursor back in place.
        TGardeCurseur garde(AContexte.Base.XiCours()->_Courant());
        std::vector<uint32_t> fiche;
        // Taken before the sort, then handed back unchanged once the courses are in their new
        // order.
        if (AGarderFiche && environnement)
            fiche = environnement->ListerCoursFicheSansFilsRedondants();
        ExecuterSousPatience(APatience, Txt_(u"SupTriEnCours"), [&] { TrierTousLesCours(AEtat, AContexte); });
        if (AGarderFiche && environnement)
            environnement->SelectionnerCoursDansFicheCours(fiche);
    }
    ATrierNecessaire = false;
    if (AActualiser && environnement)
        environnement->ReinitialiserListePrincipale();
}

void TrierCoursNumero(const TEtatTriCours& AEtat, TContexteTriCours& AContexte, uint32_t ANumeroCours)
{
    // Set up before the first read, so the early return below restores the cursor too.
    TGardeCurseur garde(AContexte.Base.XiCours()->_Courant());
    TypeCours cours;
    if (ANumeroCours == 0 || !AContexte.Base.XiCours()->TryGet(ANumeroCours, cours))
        return;
    TrierBlocCours(AEtat, AContexte, ANumeroCours);
    if (AEtat.EnVigueur1 == TypeColonneCours::ColCoursRegroupement)
        ColorerSelonPrecedent(AContexte.Base, ANumeroCours);
}

} // namespace orv
