/*
 * Checks the editability summaries of courses by building small course tables, computing summaries
 * on them and comparing counts, bounds and week sets with values worked out by hand. Most tests
 * share a fixture that owns a fresh base and a user access whose right can be changed; its helpers
 * create courses, alter them and return a summary by replacement (De) or by merging (Fusion). The
 * other part of the work is on state: the summary functions read the current course of the shared
 * cursor, so some tests place it first and one proves that it comes back. The last test runs
 * without the fixture, on a ready-made base.
 */
#include "business/rubriques/EditabiliteCours.h"

#include "business/parcours/OperationsDomaine.h"
#include "business/relations/AccesUtilisateur.h"
#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/ObjetInterfacable.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using P = TypeParenteCours;
using Et = TypeEtatCours;

// Stands in for the user's access so that a test picks the right itself. The fixture keeps a
// pointer to the same object it registers, so changing the Acces field acts on the computations
// that follow.
class TAccesEssai : public TObjetInterfacable, public virtual IAccesUtilisateur
{
public:
    ORV_INTERFACES(TObjetInterfacable, IAccesUtilisateur)
    TypeAcces AccesCourant() override { return Acces; }
    TypeAcces Acces = TypeAcces::Modification;
};

// Both ends are included: Sem(1, 10) holds 10 weeks, which is the number of sessions the tests
// expect from it.
TypeDomaine Sem(uint32_t ADebut, uint32_t AFin)
{
    return test::TBaseEssaiVide::Semaines(ADebut, AFin);
}

class EditabiliteCours : public ::testing::Test
{
protected:
    // The access is registered before any summary is computed. The fixture is rebuilt for each
    // test, so the object starts at Modification even after a test that chose Consultation.
    void SetUp() override { TSingletonDictionnaireExtensions::AjouterExtension(IAccesUtilisateur::IID, Acces); }

    uint32_t Simple(Et AEtat, const TypeDomaine& ASemaines) { return F.Cours(P::CoursSimple, AEtat, 0, 2, ASemaines); }
    void Modifier(uint32_t ACours, const std::function<void(TypeCours&)>& AChangement)
    {
        // The course is changed on a copy, which has to be written back with ModifierArticle for
        // the base to see it.
        TypeCours c = B.XiCours()->Get(ACours);
        AChangement(c);
        B.XiCours()->ModifierArticle(ACours, c);
    }
    // A father on AP with one child per week set, all placed.
    uint32_t Famille(const TypeDomaine& APere, std::initializer_list<TypeDomaine> AFils, std::vector<uint32_t>* ANumeros = nullptr)
    {
        // The father comes first because its number is needed to link each child as it is created.
        const uint32_t pere = F.Cours(P::CoursPere, Et::Pose, 0, 2, APere);
        for (const TypeDomaine& d : AFils) {
            const uint32_t fils = F.Cours(P::CoursFils, Et::Pose, 0, 2, d);
            F.Parente(pere, fils);
            // Numbers are appended and the vector is not cleared, so a vector passed twice holds
            // the children of both families.
            if (ANumeros)
                ANumeros->push_back(fils);
        }
        return pere;
    }
    // The summary by replacement, the reference that the merged ones are compared with. A
    // non-fatal EXPECT is used because the fatal ASSERT forms cannot appear in a function that
    // returns a value.
    TypeEditabiliteCours De(uint32_t ACours)
    {
        TypeEditabiliteCours e;
        InitialiserEditabilite(e);
        EXPECT_TRUE(AjouterEditabiliteCoursNumero(B, e, ACours, true));
        return e;
    }
    // Even the first course goes through the merge path, into a summary at zero, which is where a
    // part not yet counted must take the course's own values.
    TypeEditabiliteCours Fusion(std::initializer_list<uint32_t> ACours)
    {
        TypeEditabiliteCours e;
        InitialiserEditabilite(e);
        for (uint32_t n : ACours)
            EXPECT_TRUE(AjouterEditabiliteCoursNumero(B, e, n, false));
        return e;
    }

    // Declared before B, which binds to the base it owns: members are initialised in declaration
    // order.
    test::TBaseEssaiVide F;
    TBaseXiOV& B = *F.Base;
    IPtr<TAccesEssai> Acces{CreerPartage<TAccesEssai>()};
};

TEST_F(EditabiliteCours, UnCoursSimplePlace)
{
    const uint32_t c = Simple(Et::Pose, Sem(1, 10));
    const TypeEditabiliteCours e = De(c);
    // Once placed, a course cannot go below the sessions it has: weeks 1 to 10 give 10.
    EXPECT_EQ(e.MinimumNbSessions, 10u);
    EXPECT_EQ(e.MaximumNbSessions, 999u);
    EXPECT_EQ(e.ValeurNbSessions, 10);
    EXPECT_EQ(e.NombreAvecEditeurSessions, 1u);
    EXPECT_EQ(e.NombreAvecDomaineCours, 1u);
    EXPECT_EQ(e.NombreAvecPotentiel, 0u);
    EXPECT_EQ(e.CumulDomaineCours, Sem(1, 10));
    // A simple course that is not mobile can take any week of the year, while its resources can be
    // edited on the weeks it holds and no others.
    EXPECT_EQ(e.DomaineCoursEditable, DomainePlein);
    EXPECT_EQ(e.DomaineRessourceEditable, Sem(1, 10));
    EXPECT_EQ(e.MinimumSessionsPotentielles, 1u);
    EXPECT_TRUE(e.DifferenceDomainesCours.EstVide());

    // Not placed: a minimum of one session.
    EXPECT_EQ(De(Simple(Et::APoser, Sem(1, 10))).MinimumNbSessions, 1u);
}

// One course merged into a freshly initialised summary is that course's summary: its weeks do
// not differ from the summary's zeros and its number of sessions stays its own.
TEST_F(EditabiliteCours, UnCoursFusionneDansUnResumeVideGardeSesValeurs)
{
    const uint32_t simple = Simple(Et::Pose, Sem(1, 10));
    const uint32_t mobile = Simple(Et::APoser, Sem(1, 20));
    // Six weeks to be found among twenty, so that the required minimum (6) cannot be confused with
    // the size of the week set (20).
    Modifier(mobile, [](TypeCours& c) { c.CoursMobile = true; c.NombreSemaines = 6; });
    for (uint32_t n : {simple, mobile}) {
        const TypeEditabiliteCours seul = De(n);
        const TypeEditabiliteCours fusion = Fusion({n});
        EXPECT_FALSE(EditabilitesDifferentes(seul, fusion)) << n;
        // Compared apart because EditabilitesDifferentes passes over the number of sessions when
        // the courses have weeks.
        EXPECT_EQ(fusion.ValeurNbSessions, seul.ValeurNbSessions) << n;
        EXPECT_EQ(fusion.MaximumNbSessions, 999u) << n;
        EXPECT_EQ(fusion.MinimumNbSessions, seul.MinimumNbSessions) << n;
        EXPECT_TRUE(fusion.DifferenceDomainesCours.EstVide()) << n;
        EXPECT_TRUE(fusion.DifferenceDomainesPotentiels.EstVide()) << n;
        EXPECT_EQ(fusion.CumulDomainePotentiel, seul.CumulDomainePotentiel) << n;
    }
    // The mobile course's potential weeks: its own minimum, not the larger of it and nothing.
    EXPECT_EQ(Fusion({mobile}).MinimumSessionsPotentielles, 6u);
}

TEST_F(EditabiliteCours, FusionDeDeuxCours)
{
    const uint32_t a = Simple(Et::Pose, Sem(1, 10));
    const uint32_t b = Simple(Et::APoser, Sem(5, 12));
    const TypeEditabiliteCours e = Fusion({a, b});
    // Weeks 1 to 10 make 10 sessions and weeks 5 to 12 make 8, so there is no common value.
    EXPECT_EQ(e.ValeurNbSessions, -1);
    EXPECT_EQ(e.NombreAvecDomaineCours, 2u);
    EXPECT_EQ(e.NombreAvecEditeurSessions, 2u);
    // The stricter minimum wins: 10 for the placed course against 1 for the one still to place.
    EXPECT_EQ(e.MinimumNbSessions, 10u);
    EXPECT_EQ(e.MaximumNbSessions, 999u);
    EXPECT_EQ(e.CumulDomaineCours, Sem(1, 12));
    // The weeks some but not all of the courses have.
    EXPECT_EQ(e.DifferenceDomainesCours, UnionDomaines(Sem(1, 4), Sem(11, 12)));

    // The same number of sessions on other weeks: the common value stays.
    const uint32_t c = Simple(Et::Pose, Sem(21, 30));
    EXPECT_EQ(Fusion({a, c}).ValeurNbSessions, 10);
}

TEST_F(EditabiliteCours, PereEtFils)
{
    std::vector<uint32_t> fils;
    const uint32_t pere = Famille(Sem(1, 10), {Sem(1, 10), Sem(1, 10)}, &fils);
    const TypeEditabiliteCours e = De(pere);
    EXPECT_TRUE(e.DifferenceDomainesCours.EstVide());
    // The father is counted through its two children and not as a course of its own, hence 2 and
    // not 1 or 3.
    EXPECT_EQ(e.NombreAvecDomaineCours, 2u);
    EXPECT_EQ(e.NombreAvecEditeurSessions, 2u);
    // Equal bounds pin the father's number of sessions at its 10 weeks, in line with its course
    // weeks not being editable just below.
    EXPECT_EQ(e.MinimumNbSessions, 10u);
    EXPECT_EQ(e.MaximumNbSessions, 10u);
    EXPECT_TRUE(e.DomaineCoursEditable.EstVide());
    // The weeks it already occupies are left out of the potential weeks that may change: 1 to 10
    // go, 11 to 52 remain.
    EXPECT_EQ(e.DomainePotentielEditable, Sem(11, 52));

    // A child that lacks some of its father's weeks makes them differ.
    std::vector<uint32_t> fils2;
    const uint32_t pere2 = Famille(Sem(1, 10), {Sem(1, 10), Sem(1, 6)}, &fils2);
    // Father and children have weeks 1 to 6 in common, so 7 to 10 are left as the difference.
    EXPECT_EQ(De(pere2).DifferenceDomainesCours, Sem(7, 10));

    // A child: at most 999 sessions less its brothers'; its weeks editable outside its father's.
    const uint32_t pere3 = Famille(Sem(1, 30), {Sem(1, 10), Sem(11, 14), Sem(15, 30)}, &fils);
    (void)pere3;
    // The vector still begins with the first family's two children; its last entry is the third
    // child of the new family, on weeks 15 to 30.
    const TypeEditabiliteCours f = De(fils.back());
    // The brothers hold 10 and 4 sessions, which leaves 999 - 14 = 985.
    EXPECT_EQ(f.MaximumNbSessions, 999u - 14u);
    EXPECT_EQ(f.MinimumNbSessions, 16u);
    // Weeks 1 to 14 stay out because they belong to the father and are held by the brothers; the
    // child keeps its own 15 to 30 and may go beyond the father's, from 31 on.
    EXPECT_EQ(f.DomaineCoursEditable, UnionDomaines(Sem(31, 52), Sem(15, 30)));
    // The whole family counts here, 10 + 4 + 16 sessions, and not the child's own 16.
    EXPECT_EQ(f.MinimumSessionsPotentielles, 30u);
}

TEST_F(EditabiliteCours, CoursMobiles)
{
    // A mobile father and its children: potential weeks counted per child.
    const uint32_t pere = Famille(Sem(1, 20), {Sem(1, 5), Sem(6, 10)});
    // The course weeks shrink to 1 to 10, the union of the children's, while the potential weeks
    // remain 1 to 20: the two sets must differ for the checks below to tell them apart.
    Modifier(pere, [](TypeCours& c) { c.CoursMobile = true; c.DomaineCours = Sem(1, 10); });
    const TypeEditabiliteCours e = De(pere);
    EXPECT_EQ(e.NombreAvecPotentiel, 2u);
    EXPECT_EQ(e.CumulDomainePotentiel, Sem(1, 20));
    // Placed children: two; no weeks common to the father and both children.
    EXPECT_EQ(e.NombreAvecDomaineCours, 2u);
    // The children have 1 to 5 and 6 to 10, nothing in common, so every week of the father is a
    // difference.
    EXPECT_EQ(e.DifferenceDomainesCours, Sem(1, 10));
    EXPECT_EQ(e.DifferenceDomainesPotentiels, Sem(1, 20));
    EXPECT_EQ(e.DomainePotentielEditable, Sem(11, 52));

    // A mobile simple course: editable within its potential weeks.
    const uint32_t m = Simple(Et::Pose, Sem(1, 4));
    Modifier(m, [](TypeCours& c) { c.CoursMobile = true; c.DomainePotentiel = Sem(1, 12); });
    const TypeEditabiliteCours s = De(m);
    EXPECT_EQ(s.NombreAvecPotentiel, 1u);
    EXPECT_EQ(s.DomaineCoursEditable, Sem(1, 12));
    // The four weeks already placed cannot be taken out of the potential ones; the rest of the
    // year can be added or removed.
    EXPECT_EQ(s.DomainePotentielEditable, Sem(5, 52));
    // Four sessions are placed, so at least four potential weeks are required.
    EXPECT_EQ(s.MinimumSessionsPotentielles, 4u);
}

TEST_F(EditabiliteCours, AccesEnConsultation)
{
    // Set before the summary is computed, since the right is read during the computation.
    Acces->Acces = TypeAcces::Consultation;
    const uint32_t c = Simple(Et::Pose, Sem(1, 10));
    // Made mobile so that its potential weeks would be editable with a modification access; the
    // empty set below then comes from the access alone.
    Modifier(c, [](TypeCours& x) { x.CoursMobile = true; });
    const TypeEditabiliteCours e = De(c);
    EXPECT_TRUE(e.DomainePotentielEditable.EstVide());
    EXPECT_TRUE(e.DomaineCoursEditable.EstVide());
    EXPECT_TRUE(e.DomaineRessourceEditable.EstVide());
    EXPECT_EQ(e.MinimumSessionsPotentielles, 0u);
    // What is shown stays.
    EXPECT_EQ(e.CumulDomaineCours, Sem(1, 10));
    EXPECT_EQ(e.NombreAvecPotentiel, 1u);
}

TEST_F(EditabiliteCours, CoursLocalEtSemainesVerrouillees)
{
    const uint32_t local = Simple(Et::Pose, Sem(1, 10));
    // Local persistence closes the course weeks and the resources even though the access allows
    // modification.
    Modifier(local, [](TypeCours& c) { c.Persistance = TypePersistance::epLocale; });
    const TypeEditabiliteCours l = De(local);
    EXPECT_TRUE(l.DomaineRessourceEditable.EstVide());
    EXPECT_TRUE(l.DomaineCoursEditable.EstVide());

    // Locked after the local course's summary is taken, so that its empty sets owe nothing to the
    // lock.
    B.ParametresTemps()->SetDomaineVerrouillage(Sem(3, 4));
    const uint32_t c = Simple(Et::Pose, Sem(1, 10));
    Modifier(c, [](TypeCours& x) { x.CoursMobile = true; });
    const TypeEditabiliteCours e = De(c);
    for (const TypeDomaine& d : {e.DomaineCoursEditable, e.DomainePotentielEditable, e.DomaineRessourceEditable})
        EXPECT_FALSE(DomainesSeRencontrent(d, Sem(3, 4)));
    // Being mobile, the course is held to its potential weeks 1 to 10, from which the locked 3 and
    // 4 are removed.
    EXPECT_EQ(e.DomaineCoursEditable, UnionDomaines(Sem(1, 2), Sem(5, 10)));
    EXPECT_EQ(e.DomainePotentielEditable, Sem(11, 52));
}

TEST_F(EditabiliteCours, SoustractionBorneeAZero)
{
    const uint32_t a = Simple(Et::Pose, Sem(1, 10));
    const uint32_t pere = Famille(Sem(1, 10), {Sem(1, 10), Sem(1, 10)});
    TypeEditabiliteCours e = De(a);
    // SoustraireEditabiliteCours works on the current course and takes no number, so the cursor
    // has to be moved to the father first.
    B.XiCours()->_Courant()->Acceder(pere);
    SoustraireEditabiliteCours(B, e);
    // The summary counts one course and the father weighs two: 1 - 2 must stop at 0, as an
    // unsigned count would otherwise wrap round to a huge number.
    EXPECT_EQ(e.NombreAvecDomaineCours, 0u);
    EXPECT_EQ(e.NombreAvecEditeurSessions, 0u);
    EXPECT_EQ(e.NombreAvecPotentiel, 0u);
    // Week sets and bounds stay.
    EXPECT_EQ(e.CumulDomaineCours, Sem(1, 10));
    EXPECT_EQ(e.MaximumNbSessions, 999u);
}

TEST_F(EditabiliteCours, EditabilitesDifferentes)
{
    // The fields not set here keep their defaults, so the editable and difference sets are empty
    // and one week put in them is a change.
    TypeEditabiliteCours base;
    base.NombreAvecPotentiel = 1;
    base.NombreAvecDomaineCours = 1;
    base.NombreAvecEditeurSessions = 1;
    base.ValeurNbSessions = 4;
    base.CumulDomainePotentiel = Sem(1, 10);
    base.CumulDomaineCours = Sem(1, 4);
    using Changement = void (*)(TypeEditabiliteCours&);
    // Each case alters one field of the reference. The potential count matters through being zero
    // or not: going from 1 to 0 is a difference, from 1 to 3 is none.
    const struct
    {
        const char* Nom;
        Changement Modifier;
        bool Differents;
    } cas[] = {
        {"identiques", [](TypeEditabiliteCours&) {}, false},
        {"sans potentiel", [](TypeEditabiliteCours& e) { e.NombreAvecPotentiel = 0; }, true},
        {"plus de potentiels", [](TypeEditabiliteCours& e) { e.NombreAvecPotentiel = 3; }, false},
        {"sans semaines", [](TypeEditabiliteCours& e) { e.NombreAvecDomaineCours = 0; }, true},
        {"cumul potentiel", [](TypeEditabiliteCours& e) { e.CumulDomainePotentiel = Sem(1, 11); }, true},
        {"potentiel editable", [](TypeEditabiliteCours& e) { e.DomainePotentielEditable = Sem(2, 2); }, true},
        {"difference potentiels", [](TypeEditabiliteCours& e) { e.DifferenceDomainesPotentiels = Sem(2, 2); }, true},
        {"cumul cours", [](TypeEditabiliteCours& e) { e.CumulDomaineCours = Sem(1, 5); }, true},
        {"cours editable", [](TypeEditabiliteCours& e) { e.DomaineCoursEditable = Sem(7, 7); }, true},
        {"difference cours", [](TypeEditabiliteCours& e) { e.DifferenceDomainesCours = Sem(7, 7); }, true},
        // With weeks, the sessions do not count.
        {"sessions avec semaines", [](TypeEditabiliteCours& e) { e.ValeurNbSessions = 5; }, false},
        {"ressources", [](TypeEditabiliteCours& e) { e.DomaineRessourceEditable = Sem(7, 7); }, false},
        // A week outside the school year is no difference.
        {"hors annee", [](TypeEditabiliteCours& e) { e.CumulDomaineCours.FValeur |= 1ull << 60; }, false},
    };
    for (const auto& c : cas) {
        TypeEditabiliteCours autre = base;
        c.Modifier(autre);
        EXPECT_EQ(EditabilitesDifferentes(base, autre), c.Differents) << c.Nom;
        // The comparison must give the same answer with its arguments swapped.
        EXPECT_EQ(EditabilitesDifferentes(autre, base), c.Differents) << c.Nom;
    }

    // Without weeks, the sessions decide.
    TypeEditabiliteCours sansSemaines = base;
    sansSemaines.NombreAvecDomaineCours = 0;
    // Compared with one editor and the value 4: another value differs, and so does losing the
    // editor with the value unchanged.
    const struct
    {
        uint32_t Editeurs;
        int32_t Valeur;
        bool Differents;
    } sessions[] = {{1, 4, false}, {1, 5, true}, {0, 4, true}, {2, -1, true}};
    for (const auto& c : sessions) {
        TypeEditabiliteCours autre = sansSemaines;
        autre.NombreAvecEditeurSessions = c.Editeurs;
        autre.ValeurNbSessions = c.Valeur;
        EXPECT_EQ(EditabilitesDifferentes(sansSemaines, autre), c.Differents) << c.Editeurs << " " << c.Valeur;
    }
}

TEST_F(EditabiliteCours, CurseurRemisEnPlace)
{
    std::vector<uint32_t> fils;
    const uint32_t pere = Famille(Sem(1, 10), {Sem(1, 5), Sem(6, 10)}, &fils);
    const uint32_t simple = Simple(Et::Pose, Sem(1, 10));
    TGestionCourant<TypeCours>* curseur = B.XiCours()->_Courant();
    TypeEditabiliteCours e;
    InitialiserEditabilite(e);
    // The three starting points are a simple course, a father and a child, because the relatives
    // looked up differ for each.
    for (uint32_t courant : {simple, pere, fils[1]}) {
        ASSERT_TRUE(curseur->Acceder(courant));
        // The depth of the cursor's saved positions is noted too: a save left without its restore
        // could go unseen if only the course number were compared.
        const int32_t sauvegardes = curseur->NombreSauvegardes();
        // 9999 is the number of no course: the cursor must come back on failure as well. The
        // summary piles up from turn to turn, its values being of no interest here.
        for (uint32_t n : {pere, fils[0], fils[1], simple, 9999u}) {
            AjouterEditabiliteCoursNumero(B, e, n, false);
            EXPECT_EQ(curseur->Numero(), courant) << n;
        }
        CalculerEditabiliteCoursCourant(B, e);
        AjouterEditabiliteCours(B, e, false);
        SoustraireEditabiliteCours(B, e);
        EXPECT_EQ(curseur->Numero(), courant);
        EXPECT_EQ(curseur->NombreSauvegardes(), sauvegardes);
    }
    EXPECT_FALSE(AjouterEditabiliteCoursNumero(B, e, 9999u, false));
}

// The hand-built base: a parent course over the year whose two children share the halves.
TEST(EditabiliteCoursBaseEssai, ParentEtEnfantsEtCoursMobile)
{
    test::TBaseEssaiRelations f;
    TypeEditabiliteCours pere;
    InitialiserEditabilite(pere);
    ASSERT_TRUE(AjouterEditabiliteCoursNumero(*f.Base, pere, f.EPSPere, true));
    EXPECT_EQ(pere.NombreAvecDomaineCours, 2u);
    EXPECT_EQ(pere.CumulDomaineCours, DomainePlein);
    // No week common to both children: every week of the father differs.
    EXPECT_EQ(pere.DifferenceDomainesCours, DomainePlein);
    // The two halves of 26 weeks add up to the father's 52, which is both its lowest and its
    // highest number.
    EXPECT_EQ(pere.MinimumNbSessions, 52u);
    EXPECT_EQ(pere.MaximumNbSessions, 52u);

    TypeEditabiliteCours fils;
    InitialiserEditabilite(fils);
    ASSERT_TRUE(AjouterEditabiliteCoursNumero(*f.Base, fils, f.EPSFils1, true));
    // The brother holds the other 26 sessions, so 999 - 26 = 973 remain.
    EXPECT_EQ(fils.MaximumNbSessions, 999u - 26u);
    EXPECT_EQ(fils.MinimumNbSessions, 26u);
    // Its own weeks; its father's others are not its to take.
    EXPECT_EQ(fils.DomaineCoursEditable, Sem(1, 26));

    // The two children merged: the weeks of each differ, the number of sessions is common.
    AjouterEditabiliteCoursNumero(*f.Base, fils, f.EPSFils2, false);
    EXPECT_EQ(fils.DifferenceDomainesCours, DomainePlein);
    EXPECT_EQ(fils.ValeurNbSessions, 26);
    EXPECT_EQ(fils.MinimumNbSessions, 26u);

    // With the mobile course of one week in two (26 sessions too): its potential weeks counted.
    AjouterEditabiliteCoursNumero(*f.Base, fils, f.Mobile, false);
    // The two children are not mobile and bring no potential weeks, so this part starts with the
    // mobile course's own values.
    EXPECT_EQ(fils.NombreAvecPotentiel, 1u);
    EXPECT_EQ(fils.CumulDomainePotentiel, test::TBaseEssaiVide::UneSemaineSurDeux(1, 52));
    EXPECT_EQ(fils.NombreAvecEditeurSessions, 3u);
    EXPECT_EQ(fils.ValeurNbSessions, 26);
    // Then a course of the whole year, 52 sessions: they differ.
    AjouterEditabiliteCoursNumero(*f.Base, fils, f.TPLabo, false);
    // 52 against the common 26 turns the value into -1.
    EXPECT_EQ(fils.ValeurNbSessions, -1);
}

} // namespace
} // namespace orv
