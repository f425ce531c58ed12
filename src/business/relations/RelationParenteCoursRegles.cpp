/*
 * Resolves the family of a course (parent, children, brothers) through the parent-child table and
 * derives counts, unions of weeks, two stored flags and the children's potential weeks from it.
 * Most questions start from the course cursor; the variants taking a number move that cursor under
 * a guard, then run the current-course version. Parents and brothers are read as record copies, so
 * no cursor moves, while child counts and unions go through the children walk, whose callback
 * reads the content under the cursor. Writes take a fresh copy of a record, change one field and
 * put the whole record back.
 */
#include "business/relations/RelationParenteCoursRegles.h"

#include "business/parcours/GardeCurseur.h"
#include "business/parcours/OperationsDomaine.h"
#include "business/relations/InterfacesUtilisateur.h"
#include "domain/cours/Cours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/tables/RelationParenteCours.h"

#include <algorithm>

namespace orv {

namespace {

using P = TypeParenteCours;

// Imposed and set courses both count as placed. Any other state, NonPlacable included, falls on
// the unplaced side of the counts and unions below.
bool EstPlaceParente(TypeEtatCours AEtat)
{
    return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

TGestionCourant<TypeCours>* CurseurCours(TBaseXiOV& ABase)
{
    return ABase.XiCours()->_Courant();
}

// The brothers of the current child course (itself excluded), as records.
std::vector<TypeCours> FreresDuCoursCourant(TBaseXiOV& ABase)
{
    std::vector<TypeCours> freres;
    const uint32_t cours = CurseurCours(ABase)->Numero();
    TypeCours c;
    // A simple course, a parent or an unreadable record gives an empty list, so sums over brothers
    // come to 0 and unions stay empty.
    if (!ABase.XiCours()->TryGet(cours, c) || c.ParenteCours != P::CoursFils)
        return freres;
    const uint32_t pere = ABase.XiRelationParenteCours()->NumeroDuPere(cours);
    for (uint32_t f : ABase.XiRelationParenteCours()->ListeFils(pere)) {
        TypeCours frere;
        // A child number without a course record is passed over rather than added as a blank
        // brother.
        if (f != cours && ABase.XiCours()->TryGet(f, frere))
            freres.push_back(frere);
    }
    return freres;
}

// The current course's parent record (itself for a parent); false for a simple course or a
// missing parent.
bool PereDuCoursCourant(TBaseXiOV& ABase, TypeCours& APere)
{
    TypeCours c;
    const uint32_t cours = CurseurCours(ABase)->Numero();
    if (!ABase.XiCours()->TryGet(cours, c))
        return false;
    if (c.ParenteCours == P::CoursPere) {
        APere = c;
        return true;
    }
    if (c.ParenteCours != P::CoursFils)
        return false;
    const uint32_t pere = ABase.XiRelationParenteCours()->NumeroDuPere(cours);
    // 0 means that the child has no parent record and is tested before the lookup. APere is
    // meaningful only when the result is true.
    return pere != 0 && ABase.XiCours()->TryGet(pere, APere);
}

// Replaces the whole article, so ACours must be a recent copy of it in which nothing but the
// intended field differs; a stale copy would overwrite other changes.
void EcrireCours(TBaseXiOV& ABase, uint32_t ANumero, const TypeCours& ACours)
{
    ABase.XiCours()->ModifierArticle(ANumero, ACours, autoriserModifReferencement);
}

} // namespace

std::vector<uint32_t> TRelationParenteCours::Liste(TBaseXiOV& ABase, uint32_t ANumeroCours)
{
    TXiRelationParenteCours* relations = ABase.XiRelationParenteCours();
    std::vector<uint32_t> r = relations->NumerosArticlesDeCoursPereNumero(ANumeroCours);
    // The child side yields one number, with 0 for none; it is left out so that every number in
    // the list can be handed to the relation cursor.
    if (const uint32_t n = relations->NumeroArticleDeCoursFilsNumero(ANumeroCours))
        r.push_back(n);
    return r;
}

bool TRelationParenteCours::AccederCoursPereDuCoursCourant(TBaseXiOV& ABase)
{
    const TypeCours c = CurseurCours(ABase)->Contenu;
    if (c.ParenteCours == P::CoursPere)
        return true;
    if (c.ParenteCours != P::CoursFils)
        return false;
    // Looked up before anything moves: when there is no record, both cursors are still where the
    // caller left them.
    const uint32_t relation = ABase.XiRelationParenteCours()->NumeroArticleDeCoursFilsNumero(CurseurCours(ABase)->Numero());
    if (relation == 0)
        return false;
    // Neither move is undone here. A caller that needs its old position holds a guard on both
    // cursors, as RecalculerDomainesPotentielsDesFils does.
    ABase.XiRelationParenteCours()->_Courant()->Acceder(relation);
    return CurseurCours(ABase)->Acceder(ABase.XiRelationParenteCours()->Get(relation).NumeroCoursPere);
}

bool TRelationParenteCours::AccederPremierFilsDuCoursCourant(TBaseXiOV& ABase)
{
    const std::vector<uint32_t> fils = ABase.XiRelationParenteCours()->ListeFils(CurseurCours(ABase)->Numero());
    // Without children the cursor does not move and the answer is false. No guard is held, since
    // the move is the result.
    return !fils.empty() && CurseurCours(ABase)->Acceder(fils.front());
}

uint32_t TRelationParenteCours::NumeroCoursPereDuCoursCourant(TBaseXiOV& ABase)
{
    const uint32_t cours = CurseurCours(ABase)->Numero();
    TypeCours c;
    // A course whose record cannot be read also gets its own number back, the same answer as for a
    // simple course or a parent.
    if (!ABase.XiCours()->TryGet(cours, c) || c.ParenteCours != P::CoursFils)
        return cours;
    return ABase.XiRelationParenteCours()->NumeroDuPere(cours);
}

// Stops at the first such child. CalculerDansDomaineCours uses it to judge a placed parent on its
// potential weeks while a child still cannot be placed.
bool TRelationParenteCours::AUnFilsNonPlacable(TBaseXiOV& ABase, uint32_t ANumeroPere)
{
    for (uint32_t f : ABase.RequetesCours()->ListeFils(ANumeroPere)) {
        TypeCours c;
        if (ABase.XiCours()->TryGet(f, c) && c.Etat == TypeEtatCours::NonPlacable)
            return true;
    }
    return false;
}

// A callback returning true ends the walk and makes it return true; false means that it ran to the
// end. The guard puts both cursors back on each way out, early stops included.
bool TRelationParenteCours::ParcourirFilsDuCoursCourant(TBaseXiOV& ABase, const TMethodeParcours& AMethode,
                                                        void* AParametre,
                                                        bool AvecPere)
{
    TGestionCourant_* curseurCours = CurseurCours(ABase);
    TGestionCourant_* curseurRelation = ABase.XiRelationParenteCours()->_Courant();
    TGardeCurseur garde{curseurCours, curseurRelation};
    // Kept before the first callback, which may move the course cursor. The children are listed
    // after the parent's own call, so a change made there is taken into account.
    const uint32_t pere = curseurCours->Numero();
    if (AvecPere && AppelerParcours(AMethode, AParametre))
        return true;
    for (uint32_t f : ABase.RequetesCours()->ListeFils(pere)) {
        TypeRelationParenteCours masque;
        masque.NumeroCoursPere = pere;
        masque.NumeroCoursFils = f;
        // The mask sets parent and child, the two key fields that the 2 stands for, and so finds
        // the record joining exactly this pair.
        const uint32_t relation = ABase.XiRelationParenteCours()->IndexParCoursPereEtCoursFils()->TrouverNumero(masque,
                                                                                                                2);
        // The callback runs only when both cursors stand on the same child. A child failing one of
        // the tests is skipped; a cursor already moved for it is set again by the next child or by
        // the guard.
        if (relation == 0 || !curseurCours->Acceder(f) || !curseurRelation->Acceder(relation))
            continue;
        if (AppelerParcours(AMethode, AParametre))
            return true;
    }
    return false;
}

bool TRelationParenteCours::ParcourirFreresDuCoursCourant(TBaseXiOV& ABase, const TMethodeParcours& AMethode,
                                                          void* AParametre,
                                                          bool AvecSoiMeme)
{
    TGestionCourant_* curseurCours = CurseurCours(ABase);
    TGestionCourant_* curseurRelation = ABase.XiRelationParenteCours()->_Courant();
    TGardeCurseur garde{curseurCours, curseurRelation};
    const uint32_t fils = curseurCours->Numero();
    TypeCours c;
    // False here looks the same as a completed walk, so a caller cannot tell from the result that
    // nothing was called.
    if (!ABase.XiCours()->TryGet(fils, c) || c.ParenteCours != P::CoursFils)
        return false;
    const uint32_t pere = ABase.XiRelationParenteCours()->NumeroDuPere(fils);
    if (pere == 0)
        return false;
    // The brothers' records are noted first: the callback may move the relation cursor.
    for (uint32_t relation : ABase.XiRelationParenteCours()->NumerosArticlesDeCoursPereNumero(pere)) {
        TypeRelationParenteCours r;
        // Each record is read again at its turn, because an earlier callback may have removed it.
        if (!ABase.XiRelationParenteCours()->TryGet(relation, r) || (r.NumeroCoursFils == fils && !AvecSoiMeme))
            continue;
        if (!curseurCours->Acceder(r.NumeroCoursFils))
            continue;
        curseurRelation->Acceder(relation);
        if (AppelerParcours(AMethode, AParametre))
            return true;
    }
    return false;
}

// Guards the relation cursor alone. The course cursor is not moved here, and a callback that moves
// it has to put it back itself.
bool TRelationParenteCours::ParcourirRelationsParenteDuCoursCourant(TBaseXiOV& ABase, const TMethodeParcours& AMethode,
                                                                    void* AParametre)
{
    TGestionCourant_* curseurRelation = ABase.XiRelationParenteCours()->_Courant();
    TGardeCurseur garde{curseurRelation};
    std::vector<uint32_t> relations = Liste(ABase, CurseurCours(ABase)->Numero());
    // Liste puts the parent-side records in child order and the child-side record last; sorting
    // gives plain record order. For example 7, 4, 5 is walked as 4, 5, 7.
    std::sort(relations.begin(), relations.end());
    for (uint32_t r : relations) {
        curseurRelation->Acceder(r);
        if (AppelerParcours(AMethode, AParametre))
            return true;
    }
    return false;
}

uint32_t TRelationParenteCours::NombreFilsDuCoursCourant(TBaseXiOV& ABase)
{
    return ABase.RequetesCours()->NombreFils(CurseurCours(ABase)->Numero());
}

namespace {

// The callback answers false throughout, so no child is cut off. With children set, imposed and
// NonPlacable, true gives 2 and false gives 1.
uint32_t CompterFilsSelonPlacement(TBaseXiOV& ABase, bool APlaces)
{
    uint32_t n = 0;
    TRelationParenteCours::ParcourirFilsDuCoursCourant(ABase,
        [&](void*) {
            if (EstPlaceParente(CurseurCours(ABase)->Contenu.Etat) == APlaces)
                ++n;
            return false;
        },
        nullptr, false);
    return n;
}

// Unites the weeks held by placed children; the weeks of an unplaced child do not count. Children
// placed on weeks 1 to 3 and on week 5, with an unplaced one on week 8, give weeks 1 to 3 and 5.
TypeDomaine DomaineDesFilsPlaces(TBaseXiOV& ABase)
{
    TypeDomaine d;
    TRelationParenteCours::ParcourirFilsDuCoursCourant(ABase,
        [&](void*) {
            const TypeCours& c = CurseurCours(ABase)->Contenu;
            if (EstPlaceParente(c.Etat))
                d = UnionDomaines(d, c.DomaineCours);
            return false;
        },
        nullptr, false);
    return d;
}

// Runs AFonction with the course cursor on the given course, then restores it. An unknown number
// gives the empty domain without calling AFonction. Only the course cursor is guarded, so
// AFonction must restore any other cursor it moves, as the children walk does.
template <class F>
TypeDomaine SurCoursNumero(TBaseXiOV& ABase, uint32_t ANumeroCours, F AFonction)
{
    TGestionCourant_* curseur = CurseurCours(ABase);
    TGardeCurseur garde{curseur};
    return curseur->Acceder(ANumeroCours) ? AFonction() : DomaineVide;
}

} // namespace

uint32_t TRelationParenteCours::NombreFilsPlacesDuCoursCourant(TBaseXiOV& ABase)
{
    return CompterFilsSelonPlacement(ABase, true);
}

uint32_t TRelationParenteCours::NombreFilsNonPlacesDuCoursCourant(TBaseXiOV& ABase)
{
    return CompterFilsSelonPlacement(ABase, false);
}

uint32_t TRelationParenteCours::NombreSemainesDuPere(TBaseXiOV& ABase)
{
    TypeCours pere;
    // A parent answers with its own number of weeks; a simple course, or a child whose parent
    // cannot be found, gives 0.
    return PereDuCoursCourant(ABase, pere) ? pere.NombreSemaines : 0;
}

// Adds up counts, not distinct weeks: brothers of 10 and 4 weeks give 14 even where their weeks
// overlap.
uint32_t TRelationParenteCours::NombreSemainesDesFreres(TBaseXiOV& ABase)
{
    uint32_t n = 0;
    for (const TypeCours& f : FreresDuCoursCourant(ABase))
        n += f.NombreSemaines;
    return n;
}

TypeDomaine TRelationParenteCours::DomaineFilsPlacesDuCoursCourant(TBaseXiOV& ABase)
{
    return DomaineDesFilsPlaces(ABase);
}

TypeDomaine TRelationParenteCours::DomaineFilsPlacesDuCours(TBaseXiOV& ABase, uint32_t ANumeroCours)
{
    return SurCoursNumero(ABase, ANumeroCours, [&] { return DomaineDesFilsPlaces(ABase); });
}

TypeDomaine TRelationParenteCours::DomaineFreresPlacesDuCoursCourant(TBaseXiOV& ABase)
{
    TypeDomaine d;
    for (const TypeCours& f : FreresDuCoursCourant(ABase))
        if (EstPlaceParente(f.Etat))
            d = UnionDomaines(d, f.DomaineCours);
    return d;
}

TypeDomaine TRelationParenteCours::DomaineFreresPlacesDuCours(TBaseXiOV& ABase, uint32_t ANumeroCours)
{
    return SurCoursNumero(ABase, ANumeroCours, [&] { return DomaineFreresPlacesDuCoursCourant(ABase); });
}

TypeDomaine TRelationParenteCours::DomaineFreresNonPlacesDuCoursCourant(TBaseXiOV& ABase)
{
    TypeDomaine d;
    // An unplaced mobile brother is left out, so its weeks remain available to the others. A
    // placed mobile brother is counted by the placed variant instead.
    for (const TypeCours& f : FreresDuCoursCourant(ABase))
        if (!EstPlaceParente(f.Etat) && !f.CoursMobile)
            d = UnionDomaines(d, f.DomaineCours);
    return d;
}

TypeDomaine TRelationParenteCours::DomaineOccupeParLesFreresDuCoursCourant(TBaseXiOV& ABase)
{
    TGestionCourant<TypeCours>* curseur = CurseurCours(ABase);
    TGardeCurseur garde{curseur};
    // The number of the copied course is read from the local copy before the cursor leaves it. If
    // that course cannot be reached, no week is reported as occupied.
    if (curseur->Contenu.Persistance == TypePersistance::epLocale && !curseur->Acceder(curseur->Contenu.NumeroCoursCopie))
        return DomaineVide;
    // Taken after the possible move, so the tests below and both unions concern the copied course,
    // not its local copy.
    const TypeCours& c = curseur->Contenu;
    if (c.ParenteCours == P::CoursPere || c.Fractionnement == TypeGenreFractionnement::Superposable)
        return DomaineVide;
    // Brothers placed on weeks 1 to 4, one unplaced and fixed on week 6 and one unplaced and
    // mobile on week 9 give weeks 1 to 4 and 6.
    return UnionDomaines(DomaineFreresPlacesDuCoursCourant(ABase), DomaineFreresNonPlacesDuCoursCourant(ABase));
}

TypeDomaine TRelationParenteCours::DomaineOccupeParLesFreresDuCours(TBaseXiOV& ABase, uint32_t ANumeroCours)
{
    return SurCoursNumero(ABase, ANumeroCours, [&] { return DomaineOccupeParLesFreresDuCoursCourant(ABase); });
}

TypeDomaine TRelationParenteCours::DomaineCoursDuPere(TBaseXiOV& ABase)
{
    TypeCours pere;
    // For a parent this is its own domain, since PereDuCoursCourant returns the parent itself.
    return PereDuCoursCourant(ABase, pere) ? pere.DomaineCours : DomaineVide;
}

TypeDomaine TRelationParenteCours::DomainePotentielDuPere(TBaseXiOV& ABase)
{
    TypeCours pere;
    return PereDuCoursCourant(ABase, pere) ? pere.DomainePotentiel : DomaineVide;
}

bool TRelationParenteCours::CalculerDansDomaineCours(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeCours& ACours)
{
    // A course with no potential week cannot meet any period, so it counts as displayed instead of
    // disappearing from view.
    if (ACours.DomainePotentiel.EstVide())
        return true;
    IPtr<IParametresUtilisateurCours> parametres = DonnerParametresUtilisateurCours();
    // Without user settings the full domain is used, so the period filters out no course that has
    // weeks, and children are judged one by one.
    const TypeDomaine affichage = parametres ? parametres->DomaineAffichage() : DomainePlein;
    const bool tousLesFils = parametres && parametres->AfficherTousLesFils();
    if (ACours.ParenteCours == P::CoursFils && tousLesFils) {
        const uint32_t pere = ABase.XiRelationParenteCours()->NumeroDuPere(ANumeroCours);
        TypeCours p;
        // The child takes its parent's answer, so the family appears or disappears together.
        // Comparing the two numbers keeps a record naming a course as its own parent from
        // recursing endlessly.
        if (pere != 0 && pere != ANumeroCours && ABase.XiCours()->TryGet(pere, p))
            return CalculerDansDomaineCours(ABase, pere, p);
        // With no usable parent, the flag already stored in the record is kept.
        return ACours.DansDomaine;
    }
    // An unplaced course is judged on where it could go, a placed one on where it is. With weeks
    // 10 to 12 displayed and potential weeks 1 to 20, a course placed on week 5 is out, but the
    // same course unplaced is in.
    if (!EstPlaceParente(ACours.Etat) || (ACours.ParenteCours == P::CoursPere && AUnFilsNonPlacable(ABase,
                                                                                                    ANumeroCours)))
        return DomainesSeRencontrent(ACours.DomainePotentiel, affichage);
    return ACours.DomaineCours.EstVide() || DomainesSeRencontrent(ACours.DomaineCours, affichage);
}

void TRelationParenteCours::MettreAJourDansDomaineCours(TBaseXiOV& ABase, uint32_t ANumeroCours)
{
    TypeCours c;
    if (!ABase.XiCours()->TryGet(ANumeroCours, c))
        return;
    // The copy still carries the old flag, which the calculation may return unchanged. Only this
    // course is written; its parent and children need calls of their own.
    c.DansDomaine = CalculerDansDomaineCours(ABase, ANumeroCours, c);
    EcrireCours(ABase, ANumeroCours, c);
}

void TRelationParenteCours::ModifierEstExtraitDeCours(TBaseXiOV& ABase, const std::vector<uint32_t>& ACours,
                                                      bool AValeur)
{
    for (uint32_t n : ACours) {
        TypeCours c;
        // Numbers without a record are skipped. Each record is read just before its write, so a
        // number given twice is simply written twice with the same value.
        if (!ABase.XiCours()->TryGet(n, c))
            continue;
        c.EstExtrait = AValeur;
        EcrireCours(ABase, n, c);
    }
}

void TRelationParenteCours::ModifierEstExtraitFamilleCours(TBaseXiOV& ABase, uint32_t ANumeroCours, bool AValeur,
                                                           bool AForcer)
{
    TypeCours c;
    // The flag of this one course decides for the whole family: if it already has the value,
    // relatives that differ stay as they are unless AForcer is set.
    if (!ABase.XiCours()->TryGet(ANumeroCours, c) || (c.EstExtrait == AValeur && !AForcer))
        return;
    std::vector<uint32_t> famille;
    switch (c.ParenteCours) {
    case P::CoursFils: {
        const uint32_t pere = ABase.XiRelationParenteCours()->NumeroDuPere(ANumeroCours);
        // A child without a parent record is treated as a family of one.
        if (pere == 0) {
            famille.push_back(ANumeroCours);
            break;
        }
        famille.push_back(pere);
        for (uint32_t f : ABase.XiRelationParenteCours()->ListeFils(pere))
            famille.push_back(f);
        break;
    }
    case P::CoursPere:
        famille.push_back(ANumeroCours);
        for (uint32_t f : ABase.XiRelationParenteCours()->ListeFils(ANumeroCours))
            famille.push_back(f);
        break;
    default:
        famille.push_back(ANumeroCours);
        break;
    }
    ModifierEstExtraitDeCours(ABase, famille, AValeur);
}

void TRelationParenteCours::RecalculerDomainesPotentielsDesFils(TBaseXiOV& ABase, uint32_t ANumeroCours)
{
    TGestionCourant<TypeCours>* curseur = CurseurCours(ABase);
    // Both cursors are guarded because climbing to the parent moves the course cursor and the
    // relation cursor.
    TGardeCurseur garde{curseur, ABase.XiRelationParenteCours()->_Courant()};
    // Mobility is tested on the course given, before any climb to its parent.
    if (!curseur->Acceder(ANumeroCours) || !curseur->Contenu.CoursMobile)
        return;
    if (curseur->Contenu.ParenteCours == P::CoursFils && !AccederCoursPereDuCoursCourant(ABase))
        return;
    const uint32_t pere = curseur->Numero();
    const TypeDomaine potentiel = curseur->Contenu.DomainePotentiel;
    // Computed once for all children: the loop changes potential weeks only, not the state or
    // weeks from which this union is made.
    const TypeDomaine occupes = DomaineFilsPlacesDuCoursCourant(ABase);
    for (uint32_t f : ABase.XiRelationParenteCours()->ListeFils(pere)) {
        TypeCours fils;
        if (!ABase.XiCours()->TryGet(f, fils))
            continue;
        // The occupied weeks include the child's own, so these are added back. With parent weeks 1
        // to 10 and children placed on 1 to 3 and on 4, the first gets 1 to 3 and 5 to 10, and an
        // unplaced child without weeks gets 5 to 10.
        const TypeDomaine n = UnionDomaines(DifferenceDomaines(potentiel, occupes), fils.DomaineCours);
        // An unchanged child is not written, which spares a needless client-server change.
        if (n != fils.DomainePotentiel) {
            fils.DomainePotentiel = n;
            ABase.XiCours()->ModifierCS(f, fils);
        }
    }
}

} // namespace orv
