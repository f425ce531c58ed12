/*
 * Answers questions about courses: whether a parent and its children agree on a value, which
 * parents belong to a list, how many courses carry given flags, which ones overlap, and which link
 * a subject to a resource. Many functions work on the course cursor shared by the whole base, so
 * those that move it hold a TGardeCurseur until they return. Others work by course number through
 * RequetesCours and leave the cursor alone. Lists of type TypeTableauIndices are read from 1 to
 * NombreElements. Counts by flags come from an ordered index and not from a walk of the courses.
 */
#include "business/textes/ListesCours.h"

#include "business/effectifs/CoursSemaines.h"
#include "business/parcours/GardeCurseur.h"
#include "business/relations/MemoCoursRegles.h"
#include "business/relations/RelationCoursRessource.h"
#include "business/relations/RelationParenteCoursRegles.h"
#include "business/sites/Sites.h"
#include "business/sites/UsedSites.h"
#include "domain/cours/Cours.h"
#include "platform/rtl/Possede.h"
#include "timetable/tables/RelationParenteCours.h"
#include "domain/matieres/Matiere.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"

#include <memory>
#include <vector>

namespace orv {

namespace {

TXiCours* TableCours(TBaseXiOV& ABase)
{
    return ABase.XiCours();
}

// Returns a reference to the cursor's record, not a copy. Code that still needs the values after
// moving the cursor must copy them first, as ParcourirCoursChevauchantCoursCourant does.
const TypeCours& CoursCourantLu(TBaseXiOV& ABase)
{
    return TableCours(ABase)->_Courant()->Contenu;
}

// The uniformity pattern: with the gate open, the cursor on the parent of the current course (the
// course itself unless it is a child), the parent's value against each child's, stopping at the
// first that differs. AValeur reads the course under the cursor. Every cursor is put back.
template <class F>
bool FilsUniformes(TBaseXiOV& ABase, bool AGarde, F&& AValeur)
{
    // A closed gate counts as uniform: nothing is read or compared.
    if (!AGarde)
        return true;
    // The guard must exist before the first move, since both the access to the parent and the walk
    // of the children change these cursors.
    TGardeCurseur garde{ABase.XiCours()->_Courant(), ABase.XiRelationParenteCours()->_Courant()};
    if (CoursCourantLu(ABase).ParenteCours == TypeParenteCours::CoursFils)
        (void)TRelationParenteCours::AccederCoursPereDuCoursCourant(ABase);
    // Keeps the parent's value by copy, because the walk then puts each child in turn under the
    // cursor that AValeur reads.
    const auto reference = AValeur();
    bool differe = false;
    (void)TRelationParenteCours::ParcourirFilsDuCoursCourant(ABase,
        [&](void*) {
            // Returning true stops the walk at the first child that differs. Without children this
            // is never called, differe stays false and the course counts as uniform.
            differe = !(AValeur() == reference);
            return differe;
        },
        nullptr, false);
    return !differe;
}

// The gate is evaluated as an argument, before FilsUniformes moves the cursor. When the current
// course is a child, its own Compactabilite decides, not that of its parent.
bool GardeCompactabilite(TBaseXiOV& ABase, TypeGenreCompactabilite AGenre)
{
    return CoursCourantLu(ABase).Compactabilite.Contient(AGenre);
}

// The current course's own site, and, without one, the sites of its rooms on the weeks.
struct TypeSitesCours
{
    uint32_t Site = 0;
    Possede<TUsedSites> Salles;

    // Different own sites differ; both without one, their rooms' sites are compared.
    bool operator==(const TypeSitesCours& AAutre) const
    {
        if (Site != AAutre.Site)
            return false;
        // Reached with equal Site values. Two courses both on site 3 are equal whatever their
        // rooms, and 3 against 0 was already refused above. With 0 on both sides the rooms decide,
        // unless one side has no room list, in which case they count as equal.
        if (Site != 0 || !Salles || !AAutre.Salles)
            return true;
        return Salles->MemesNumerosDeSite(*AAutre.Salles);
    }
};

TypeSitesCours SitesDuCoursCourant(TBaseXiOV& ABase, const TypeDomaine& ADomaine)
{
    TypeSitesCours s;
    (void)TSites(ABase).GetUsedSitesDeCoursCourant(s.Site, s.Salles, ADomaine);
    return s;
}

// Positions the course cursor on the course for the time of AAction; false when it does not exist.
template <class F>
bool SurCours(TBaseXiOV& ABase, uint32_t ANumeroCours, F&& AAction)
{
    TGardeCurseur garde(TableCours(ABase)->_Courant());
    if (!TableCours(ABase)->_Courant()->Acceder(ANumeroCours))
        return true;
    return AAction();
}

// Builds a search key for FIndexParVisualisableEtDansDomaine. Only these five fields are set, and
// the others keep the defaults of TypeCours.
TypeCours MasqueDrapeaux(bool AEstVisualisable, bool ADansDomaine, bool AEstExtrait, TypeEtatCours AEtat,
                         TypeParenteCours AParente)
{
    TypeCours m;
    m.EstVisualisable = AEstVisualisable;
    m.DansDomaine = ADansDomaine;
    m.EstExtrait = AEstExtrait;
    m.Etat = AEtat;
    m.ParenteCours = AParente;
    return m;
}

// The counts and existence tests below combine these two lists, so a state missing here would drop
// its courses from the totals without any error. CoursPere is left out of the second list, which
// is how parents stay uncounted.
constexpr TypeEtatCours EtatsCours[] = {TypeEtatCours::EnEchec, TypeEtatCours::Impose, TypeEtatCours::Pose,
                                        TypeEtatCours::APoser, TypeEtatCours::NonPlacable};
constexpr TypeParenteCours ParentesNonPeres[] = {TypeParenteCours::CoursFils, TypeParenteCours::CoursSimple};

// The parent of a child (the child itself when its link is missing), the course itself otherwise.
uint32_t PereOuSoiMeme(TBaseXiOV& ABase, uint32_t ANumeroCours)
{
    // An unknown number comes back unchanged, so the list functions built on this one keep it
    // instead of replacing it with 0.
    if (!TableCours(ABase)->Existe(ANumeroCours))
        return ANumeroCours;
    const uint32_t pere = ABase.RequetesCours()->NumeroPere(ANumeroCours);
    return pere == 0 ? ANumeroCours : pere;
}

bool RessourceAuCoursSelonMatiere(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroRessource)
{
    // The full domain makes the question independent of the weeks: it asks about the resource over
    // the whole range.
    return RessourceDansCoursSurDomaine(ABase, ANumeroRessource, ANumeroCours, DomainePlein, false);
}

// Not a parent, or a parent whose children share its subject.
bool MatiereUniqueDansLeCours(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeCours& ACours)
{
    // The query on the children runs only for a parent. For a child or a simple course the first
    // test already settles the answer.
    return ACours.ParenteCours != TypeParenteCours::CoursPere
           || ABase.RequetesCours()->TousLesFreresOuFilsDuCoursNumeroOntLaMemeMatiere(ANumeroCours);
}

} // namespace

namespace TCours {

bool FilsOntMemeDuree(TBaseXiOV& ABase)
{
    // Durations have a gate of their own, NonEvaluable, while the memo, typology and weighting
    // checks below use NonCompactable. Without the flag in the current course the answer is true.
    return FilsUniformes(ABase, GardeCompactabilite(ABase, TypeGenreCompactabilite::NonEvaluable),
                         [&] { return CoursCourantLu(ABase).Duree; });
}

bool FilsOntMemeMemo(TBaseXiOV& ABase)
{
    return FilsUniformes(ABase, GardeCompactabilite(ABase, TypeGenreCompactabilite::NonCompactable),
                         [&] { return DonnerMemoCoursCourant(ABase, 1); });
}

bool FilsOntMemeTypologie(TBaseXiOV& ABase)
{
    return FilsUniformes(ABase, GardeCompactabilite(ABase, TypeGenreCompactabilite::NonCompactable),
                         [&] { return CoursCourantLu(ABase).NumeroTypologie; });
}

bool FilsOntMemePonderation(TBaseXiOV& ABase)
{
    return FilsUniformes(ABase, GardeCompactabilite(ABase, TypeGenreCompactabilite::NonCompactable),
                         [&] { return CoursCourantLu(ABase).NumeroPonderation; });
}

bool FilsOntMemePonderationT2(TBaseXiOV& ABase)
{
    return FilsUniformes(ABase, GardeCompactabilite(ABase, TypeGenreCompactabilite::NonCompactable),
                         [&] { return CoursCourantLu(ABase).NumeroPonderationT2; });
}

bool FilsOntMemeEffectif(TBaseXiOV& ABase)
{
    // The gate is always open here, so the entered headcounts are compared whatever the
    // compactability of the course.
    return FilsUniformes(ABase, true, [&] { return CoursCourantLu(ABase).EffectifCours; });
}

bool FilsOntMemeEffectifCalcule(TBaseXiOV& ABase, const TypeDomaine& ADomaine)
{
    // Works by course number and moves no cursor itself, unlike the checks built on FilsUniformes.
    // With no existing course under the cursor the answer is true.
    const uint32_t courant = ABase.XiCours()->_Courant()->Numero();
    if (!ABase.XiCours()->Existe(courant))
        return true;
    const uint32_t pere = PereOuSoiMeme(ABase, courant);
    const uint32_t reference = EffectifCalculeCours(ABase, pere, ADomaine);
    // Stops at the first child whose computed headcount differs from the parent's. An empty list
    // of children gives true.
    for (uint32_t fils : ABase.RequetesCours()->ListeFils(pere))
        if (EffectifCalculeCours(ABase, fils, ADomaine) != reference)
            return false;
    return true;
}

bool FilsDuCoursOntMemeEffectifCalcule(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine)
{
    // The check reads its course from the cursor, so the cursor is moved to ANumeroCours for the
    // call and then put back.
    return SurCours(ABase, ANumeroCours, [&] { return FilsOntMemeEffectifCalcule(ABase, ADomaine); });
}

bool FilsOntMemesSites(TBaseXiOV& ABase, const TypeDomaine& ADomaine)
{
    return FilsUniformes(ABase, true, [&] { return SitesDuCoursCourant(ABase, ADomaine); });
}

bool FilsDuCoursOntMemesSites(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine)
{
    return SurCours(ABase, ANumeroCours, [&] { return FilsOntMemesSites(ABase, ADomaine); });
}

TypeTableauIndices CoursPeresDeListeCours(TBaseXiOV& ABase, const TypeTableauIndices& AListe, bool ASansDoublon)
{
    TypeTableauIndices resultat;
    InitialiserTableauIndices(resultat);
    for (uint32_t i = 1; i <= AListe.NombreElements; ++i) {
        const uint32_t pere = PereOuSoiMeme(ABase, AListe[i]);
        // Take children 11 and 12 of parent 10, then a simple course 20. Without duplicates the
        // result holds 10 and 20. Otherwise it is 10, 10, 20, one entry for each input at the same
        // position.
        if (ASansDoublon)
            (void)AjouterDansTableauIndices(pere, resultat);
        else
            (void)AjouterEnFinTableauIndices(pere, resultat);
    }
    return resultat;
}

TypeTableauIndices CompleterListeCoursAvecPeres(TBaseXiOV& ABase, const TypeTableauIndices& AListe)
{
    TypeTableauIndices resultat;
    InitialiserTableauIndices(resultat);
    // The whole input goes in first, because the search for siblings below looks in the result and
    // must find those that come later in the list.
    for (uint32_t i = 1; i <= AListe.NombreElements; ++i)
        (void)AjouterDansTableauIndices(AListe[i], resultat);
    for (uint32_t i = 1; i <= AListe.NombreElements; ++i) {
        const uint32_t n = AListe[i];
        if (!ABase.XiCours()->EstFils(n))
            continue;
        const uint32_t pere = ABase.RequetesCours()->NumeroPere(n);
        // Nothing to do for a child without a parent link, or when the parent is already present,
        // from the input or from an earlier sibling.
        if (pere == 0 || EstDansTableauIndices(resultat, pere))
            continue;
        bool tous = true;
        // The parent joins only when its children are all listed. If 10 has children 11 and 12,
        // the list 11, 12 gains 10, while 11 alone stays as it is.
        for (uint32_t frere : ABase.RequetesCours()->ListeFreres(n))
            if (!EstDansTableauIndices(resultat, frere)) {
                tous = false;
                break;
            }
        if (tous)
            (void)AjouterDansTableauIndices(pere, resultat);
    }
    return resultat;
}

void CombinerListesCours(TBaseXiOV& ABase, TypeTableauIndices& APremiere, const TypeTableauIndices& ASeconde)
{
    TXiCours* cours = TableCours(ABase);
    // The loop reads this copy because APremiere changes along the way. The copy also keeps each
    // position paired with the same position in ASeconde.
    const TypeTableauIndices origine = APremiere;
    for (uint32_t i = 1; i <= origine.NombreElements; ++i) {
        if (cours->Existe(origine[i]))
            continue;
        (void)RetirerDeTableauIndices(origine[i], APremiere);
        // The replacement comes from the same position and must exist itself. With 5, 8 and 6, 9,
        // if only 8 no longer exists, 8 gives way to 9 and the result holds 5 and 9. With no valid
        // counterpart, 8 is just removed.
        if (i <= ASeconde.NombreElements && cours->Existe(ASeconde[i]))
            (void)AjouterDansTableauIndices(ASeconde[i], APremiere);
    }
}

uint32_t CompterCoursVisiblesDansDomaineExtraits(TBaseXiOV& ABase)
{
    // The index puts true before false: the courses before the first key (visible, in the weeks,
    // not extracted) are the visible ones in the weeks and extracted.
    const TypeCours m = MasqueDrapeaux(true, true, false, TypeEtatCours::EnEchec, TypeParenteCours::CoursPere);
    bool trouve = false;
    // Ranks start at 1, hence the subtraction: with 7 courses before the key, the rank is 8 and
    // the result 7. The rank is used whether or not a course equals the key, so trouve is ignored.
    // Nothing here filters on ParenteCours, unlike the counts below.
    return TableCours(ABase)->FIndexParVisualisableEtDansDomaine->ChercherRang(&m, 0, trouve) - 1;
}

uint32_t CompterCoursNonPeresSelonDrapeaux(TBaseXiOV& ABase, bool AEstVisualisable, bool ADansDomaine,
                                           bool AEstExtrait, TypeEtatCours AEtat)
{
    TIndexComparaison<TypeCours>* index = TableCours(ABase)->FIndexParVisualisableEtDansDomaine;
    uint32_t n = 0;
    // ParenteCours is part of the key, so children and simple courses take one lookup each. A
    // course has a single ParenteCours and cannot be counted twice.
    for (TypeParenteCours parente : ParentesNonPeres)
        n += index->NombreArticlesEgaux(MasqueDrapeaux(AEstVisualisable, ADansDomaine, AEstExtrait, AEtat, parente));
    return n;
}

void CompterCoursParCategorie(TBaseXiOV& ABase, TypeCompteursCours& ACompteurs)
{
    ACompteurs = TypeCompteursCours{};
    // Goes through 2 x 2 x 2 x 5 = 40 flag combinations, with two index lookups for each, so the
    // cost in lookups does not grow with the number of courses.
    for (bool visualisable : {false, true})
        for (bool dansDomaine : {false, true})
            for (bool extrait : {false, true})
                for (TypeEtatCours etat : EtatsCours) {
                    const uint32_t n = CompterCoursNonPeresSelonDrapeaux(ABase, visualisable, dansDomaine, extrait,
                                                                         etat);
                    ACompteurs.NbTotal += n;
                    // The tests are nested, so each counter is a part of the one before it. A
                    // visible course in the weeks but not extracted adds to NbTotal, NbVisibles
                    // and NbVisiblesDansDomaine, and stops there.
                    if (!visualisable)
                        continue;
                    ACompteurs.NbVisibles += n;
                    if (!dansDomaine)
                        continue;
                    ACompteurs.NbVisiblesDansDomaine += n;
                    if (extrait)
                        ACompteurs.NbVisiblesDansDomaineExtraits += n;
                }
}

bool ExisteCoursNonPereSelonDrapeaux(TBaseXiOV& ABase, bool AEstVisualisable, bool ADansDomaine, bool AEstExtrait,
                                     TypeEtatCours AEtat)
{
    TIndexComparaison<TypeCours>* index = TableCours(ABase)->FIndexParVisualisableEtDansDomaine;
    for (TypeParenteCours parente : ParentesNonPeres) {
        const TypeCours m = MasqueDrapeaux(AEstVisualisable, ADansDomaine, AEstExtrait, AEtat, parente);
        // Only the presence of an equal key matters, so the rank is dropped and the search ends at
        // the first kind of course found.
        bool trouve = false;
        (void)index->ChercherRang(&m, 0, trouve);
        if (trouve)
            return true;
    }
    return false;
}

bool ExisteCoursNonPereDansDomaine(TBaseXiOV& ABase)
{
    // DansDomaine is fixed to true and the other flags vary, which makes at most 20 combinations.
    // The first match ends the search.
    for (bool visualisable : {false, true})
        for (bool extrait : {false, true})
            for (TypeEtatCours etat : EtatsCours)
                if (ExisteCoursNonPereSelonDrapeaux(ABase, visualisable, true, extrait, etat))
                    return true;
    return false;
}

bool ParcourirCoursChevauchantCoursCourant(TBaseXiOV& ABase, const TMethodeParcours& APredicat, void* ADonnees)
{
    TXiCours* cours = TableCours(ABase);
    const uint32_t courant = cours->_Courant()->Numero();
    const TypeCours c = CoursCourantLu(ABase);
    // Only a current course that is a child is compared. For a parent, a simple course or no
    // course, the predicate is never called and the result is false.
    if (courant == 0 || c.ParenteCours != TypeParenteCours::CoursFils)
        return false;
    // Places as 64-bit numbers: a duration of 0 covers nothing.
    const int64_t debut = c.Place;
    // The end is inclusive: place 10 with duration 4 covers 10 to 13, so a course starting at 13
    // overlaps and one starting at 14 does not. With duration 0 at place 0 the end is -1, which
    // unsigned numbers could not hold.
    const int64_t fin = debut + int64_t(c.Duree) - 1;
    TypeCours masque;
    masque.ParenteCours = TypeParenteCours::CoursFils;
    // The candidates are collected before the predicate is called, so a predicate that moves the
    // cursor or changes courses cannot disturb the iteration over the index.
    std::vector<uint32_t> candidats;
    for (TypeIter<TypeCours> it = cours->FIndexParParenteCours->InitSearch(masque); it.Avancer();) {
        if (!it.FArticle)
            continue;
        const TypeCours& k = it.FArticle->Contenu;
        if (it.FArticle->FNumero == courant || k.ParenteCours == TypeParenteCours::CoursPere)
            continue;
        const int64_t debutK = k.Place;
        const int64_t finK = debutK + int64_t(k.Duree) - 1;
        // The first two tests are the usual overlap of two ranges. The last two refuse an empty
        // range, which could otherwise seem to overlap: 10 to 9 lies within 5 to 20.
        if (debutK <= fin && debut <= finK && debut <= fin && debutK <= finK)
            candidats.push_back(it.FArticle->FNumero);
    }
    TGardeCurseur garde(cours->_Courant());
    bool resultat = false;
    for (uint32_t n : candidats) {
        // A candidate that can no longer be reached, for instance because an earlier call removed
        // it, is skipped.
        if (!cours->_Courant()->Acceder(n))
            continue;
        // The predicate finds the overlapping course under the cursor. Its first true answer ends
        // the walk and becomes the result, and the guard then restores the cursor.
        resultat = AppelerParcours(APredicat, ADonnees);
        if (resultat)
            break;
    }
    return resultat;
}

bool CoursCourantDeMatiereCourante(TBaseXiOV& ABase)
{
    return ABase.RequetesCours()->LeCoursNumeroEstDeLaMatiereNumero(ABase.XiCours()->_Courant()->Numero(),
                                                                   ABase.XiMatiere()->_Courant()->Numero());
}

bool CoursDeMatiereAvecRessource(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroMatiere,
                                 uint32_t ANumeroRessource)
{
    TypeCours c;
    if (!TableCours(ABase)->TryGet(ANumeroCours, c))
        return false;
    // All three conditions must hold. A parent whose children have different subjects never
    // qualifies, even when its own NumeroMatiere is the one asked for.
    return MatiereUniqueDansLeCours(ABase, ANumeroCours, c) && c.NumeroMatiere == ANumeroMatiere
           && RessourceAuCoursSelonMatiere(ABase, ANumeroCours, ANumeroRessource);
}

uint32_t CompterCoursDeMatiereEtRessource(TBaseXiOV& ABase, uint32_t ANumeroMatiere, uint32_t ANumeroRessource)
{
    // Only the courses of the subject can qualify: its index gives them at once.
    uint32_t n = 0;
    // The index only narrows the candidates. Each one is still checked in full, since a parent
    // with mixed subjects or a course without the resource must not count.
    for (uint32_t cours : TableCours(ABase)->NumerosArticlesDeMatiereNumero(ANumeroMatiere))
        if (CoursDeMatiereAvecRessource(ABase, cours, ANumeroMatiere, ANumeroRessource))
            ++n;
    return n;
}

bool MatiereCouranteAvecUneRessource(TBaseXiOV& ABase, const TypeTableauIndices& ARessources)
{
    const uint32_t matiere = ABase.XiMatiere()->_Courant()->Numero();
    // Number 0 means that no subject is current, so there is nothing to search.
    if (matiere == 0)
        return false;
    for (uint32_t cours : ABase.XiCours()->NumerosArticlesDeMatiereNumero(matiere)) {
        TypeCours c;
        // These filters run before the loop on the resources, so a course that cannot be read, or
        // that fails the subject tests, costs no link lookup.
        if (!ABase.XiCours()->TryGet(cours, c) || !ABase.RequetesCours()->LeCoursNumeroEstDeLaMatiereNumero(cours,
                                                                                                            matiere)
            || !MatiereUniqueDansLeCours(ABase, cours, c))
            continue;
        // One listed resource in one qualifying course is enough to return true. An empty list
        // makes the answer false.
        for (uint32_t i = 1; i <= ARessources.NombreElements; ++i)
            if (RessourceAuCoursSelonMatiere(ABase, cours, ARessources[i]))
                return true;
    }
    return false;
}

} // namespace TCours

} // namespace orv
