// Week domains of courses over an array: weeks taken from a placed course that is placed again
// at its old place, lessons given to a waiting mobile course, a fixed family losing weeks on
// every child, and the orders refused.

#include "services/cours/ImplServiceCours.h"
#include "services/cours/OutilsCours.h"
#include "services/testing/EnvironnementServiceCoursEssai.h"
#include "services/testing/EvaluationPlacementEssai.h"

#include "business/services/ResultatsServices.h"
#include "business/services/ServiceCours.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

using O = TypeOptionOperationTableau;
using test::TBaseEssaiVide;

class DomainesCours : public ::testing::Test, public test::TEnvironnementServiceCoursEssai
{
protected:
    // The solver splits a course through the course service of the base's list: this one.
    DomainesCours() : FListeAvant(B.ListeProxies())
    {
        // Runs after the member initialisers, so FListeAvant already holds the list that was there
        // before this one takes its place.
        TSetupBaseXi::SetListeProxies(F.Base, &Liste);
        Service->DefinirEvaluationPlacement(IPtr<IEvaluationPlacement>(Evaluation.get()));
    }
    // The destructor body runs before members and base classes are destroyed, so the base gets its
    // former list back while Liste still exists.
    ~DomainesCours() override { TSetupBaseXi::SetListeProxies(F.Base, FListeAvant); }
    TListeProxiesServicesInvocables* FListeAvant;
    // Kept under its concrete type so that a test can fill Places, while the service receives the
    // same object as an interface.
    IPtr<test::TEvaluationPlacementEssai> Evaluation = CreerPartage<test::TEvaluationPlacementEssai>();

    static TypeDomaine S(uint32_t ADebut, uint32_t AFin) { return TBaseEssaiVide::Semaines(ADebut, AFin); }
    // Reads the weeks for Prof alone; a test that links another teacher must go through the
    // relations itself.
    TypeDomaine Relation(uint32_t ACours) { return B.XiRelationCours()->GetDomaineDeCoursEtRessource(ACours, Prof); }
    uint32_t Prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
};

TEST_F(DomainesCours, UnCoursSelonLOrdre)
{
    // State read back after the order. Seances is held apart from Cours because a waiting mobile
    // course has a number of lessons but no course weeks yet.
    struct Attendu
    {
        TypeEtatCours Etat;
        uint32_t Place;
        TypeDomaine Cours;
        TypeDomaine Potentiel;
        uint32_t Seances;
        TypeDomaine Relation;
    };
    // Creer is a function, so a course enters the base only when its row runs. An empty Refus
    // means that the order must succeed.
    struct Cas
    {
        const char* Nom;
        std::function<uint32_t()> Creer;
        TypeParamModifExistenceCours Ordre;
        QString Refus;
        Attendu Apres;
    };
    const uint32_t nonPlace = B.ParametresTemps()->NONPLACE();
    // A fixed course placed at 4 on weeks 1-10, its teacher linked on the same ten weeks.
    const auto fixePose = [this] {
        const uint32_t c = Simple(TypeEtatCours::Pose, S(1, 10), 4);
        F.RelationCours(c, Prof, S(1, 10));
        return c;
    };
    // A mobile course that waits: three lessons to spread over ten potential weeks, no course
    // weeks and no place.
    const auto mobileEnAttente = [this, nonPlace] {
        const uint32_t c = Simple(TypeEtatCours::APoser, S(1, 10));
        Modifier(c, [&](TypeCours& k) {
            k.CoursMobile = true;
            k.DomaineCours = DomaineVide;
            k.NombreSemaines = 3;
            k.Place = nonPlace;
        });
        F.RelationCours(c, Prof, S(1, 10));
        return c;
    };
    // Weeks 1-10 less 9-10 leave 1-8, hence the eight lessons expected, with course, potential and
    // teacher's weeks all cut alike.
    TypeParamModifExistenceCours enleverFin;
    enleverFin.DCAEnlever = S(9, 10);
    // The count is set and not added to: 3 becomes 5, while the ten potential weeks stay as they
    // are.
    TypeParamModifExistenceCours cinqSeances;
    cinqSeances.NouvNbSeances = 5;
    // Weeks 1-10 less 6-10 leave five potential weeks. The three lessons still fit in them, so
    // their number must not move.
    TypeParamModifExistenceCours potentielReduit;
    potentielReduit.DPAEnlever = S(6, 10);
    const TypeParamModifExistenceCours vide;
    const QString impossible = QStringLiteral("Modification impossible");
    const std::vector<Cas> cas = {
        {"semaines 9-10 otees d'un cours pose, repose a sa place", fixePose, enleverFin, {},
         {TypeEtatCours::Pose, 4, S(1, 8), S(1, 8), 8, S(1, 8)}},
        {"un mobile en attente gagne des seances", mobileEnAttente, cinqSeances, {},
         {TypeEtatCours::APoser, nonPlace, DomaineVide, S(1, 10), 5, S(1, 10)}},
        {"un mobile perd des semaines possibles, sa ressource aussi", mobileEnAttente, potentielReduit, {},
         {TypeEtatCours::APoser, nonPlace, DomaineVide, S(1, 5), 3, S(1, 5)}},
        {"un ordre vide est refuse", fixePose, vide, impossible, {TypeEtatCours::Pose, 4, S(1, 10), S(1, 10), 10, S(1, 10)}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t n = c.Creer();
        TTableauNumeros dest;
        // With this option a refusal comes back in the result, which is where the next check reads
        // it.
        const IPtr<IResultat> r = Service->ModifierDomainesTableau({n}, c.Ordre, dest, O::OOT_ContinuerSiErreur);
        EXPECT_EQ(PremierEchec(r), c.Refus);
        // The output table names the courses treated: the course itself on success, nothing after
        // a refusal.
        if (c.Refus.isEmpty()) {
            EXPECT_EQ(dest, TTableauNumeros{n});
        } else {
            EXPECT_TRUE(dest.empty());
        }
        // Stops the test here if the course is gone, since the reads below need it to exist.
        ASSERT_TRUE(B.XiCours()->Existe(n));
        const TypeCours k = Lire(n);
        EXPECT_EQ(k.Etat, c.Apres.Etat);
        EXPECT_EQ(k.Place, c.Apres.Place);
        EXPECT_EQ(k.DomaineCours, c.Apres.Cours);
        EXPECT_EQ(k.DomainePotentiel, c.Apres.Potentiel);
        EXPECT_EQ(k.NombreSemaines, c.Apres.Seances);
        EXPECT_EQ(Relation(n), c.Apres.Relation);
    }
}

TEST_F(DomainesCours, SemainesAjouteesPlaceesALAnciennePlace)
{
    const uint32_t nonPlace = B.ParametresTemps()->NONPLACE();
    const TypeDomaine s12 = TBaseEssaiVide::SemainesDe({12});
    struct Cas
    {
        const char* Nom;
        // What the evaluation answers for the old place. Week 12 set in the first and second
        // domains must wait; set in the first and third, it waits unless the order permits public
        // holidays.
        TypeSemainesPlace Evaluation;
        bool SurJourFerie;
        // The weeks placed at the old place, and those left waiting.
        TypeDomaine Posees;
        // Together with Posees this makes up weeks 1-12 in each row, so no week may be lost.
        TypeDomaine EnAttente;
    };
    const std::vector<Cas> cas = {
        {"semaines libres", {}, false, S(1, 12), DomaineVide},
        {"semaine 12 bloquante", {s12, s12, {}}, false, S(1, 11), s12},
        {"semaine 12 feriee", {s12, {}, s12}, false, S(1, 11), s12},
        {"semaine 12 feriee, placement sur les feries permis", {s12, {}, s12}, true, S(1, 12), DomaineVide},
    };
    // Goes up by two for each row, giving places 2, 4, 6 and 8, so courses left by earlier rows do
    // not share the place under test.
    uint32_t place = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        place += 2;
        const uint32_t n = Simple(TypeEtatCours::Pose, S(1, 10), place);
        Modifier(n, [](TypeCours& k) { k.Fractionnement = TypeGenreFractionnement::SansSuperposition; });
        // One teacher per row: the relations walked further down then lead only to the course of
        // this row and its parts.
        const uint32_t prof = F.Ressource(TypeGenreRessource::Professeur, QString::fromLatin1(c.Nom));
        F.RelationCours(n, prof, S(1, 10));
        // Replaces the whole table, so the answer set for the previous row's place does not
        // linger.
        Evaluation->Places = {{place, c.Evaluation}};
        TypeParamModifExistenceCours ordre;
        ordre.DCAAjouter = S(11, 12);
        // The order names no place to go to, yet the placed weeks are expected at the old one.
        ordre.PlaceFutur = nonPlace;
        ordre.PeriodeAffichage = DomainePlein;
        ordre.PlacementSurJourFerie = c.SurJourFerie;
        TTableauNumeros dest;
        const IPtr<IResultat> r = Service->ModifierDomainesTableau({n}, ordre, dest, O::OOT_ContinuerSiErreur);
        EXPECT_FALSE(r) << PremierEchec(r).toStdString();
        ASSERT_EQ(dest.size(), 1u);
        // Whatever the course ends in, its parts that are not parents hold the weeks placed, at
        // the old place, with the teacher; the rest waits.
        TypeDomaine posees;
        TypeDomaine enAttente;
        // The order may split the course, so its parts are found through the teacher, without
        // knowing their numbers or how many there are.
        for (uint32_t rel : B.XiRelationCours()->NumerosArticlesDeRessourceNumero(prof)) {
            const uint32_t k = B.XiRelationCours()->Get(rel).NumeroCours;
            const TypeCours x = Lire(k);
            // A parent stands for weeks its children also hold, so only the children, or a course
            // left whole, are counted.
            if (x.ParenteCours == TypeParenteCours::CoursPere)
                continue;
            if (x.Etat == TypeEtatCours::Pose) {
                EXPECT_EQ(x.Place, place);
                posees = Union(posees, x.DomaineCours);
            } else {
                enAttente = Union(enAttente, x.DomaineCours);
            }
            // Each part must have the teacher on exactly its own weeks, neither more nor fewer.
            EXPECT_EQ(B.XiRelationCours()->Get(rel).DomaineRelation, x.DomaineCours);
        }
        // Adding 11-12 to 1-10 gives 1-12; when week 12 is held back, 1-11 are placed and 12 alone
        // waits.
        EXPECT_EQ(posees, c.Posees);
        EXPECT_EQ(enAttente, c.EnAttente);
    }
}

TEST_F(DomainesCours, UnFilsMobilePasseSesSemainesASesFreres)
{
    // A mobile family of two waiting children sharing weeks 1-10 (of different durations, so
    // that they are never merged).
    const uint32_t nonPlace = B.ParametresTemps()->NONPLACE();
    const uint32_t pere = F.Cours(TypeParenteCours::CoursPere, TypeEtatCours::APoser, 0, 1, S(1, 10));
    const uint32_t fils1 = F.Cours(TypeParenteCours::CoursFils, TypeEtatCours::APoser, 0, 1, S(1, 10));
    const uint32_t fils2 = F.Cours(TypeParenteCours::CoursFils, TypeEtatCours::APoser, 0, 2, S(1, 10));
    F.Parente(pere, fils1);
    F.Parente(pere, fils2);
    // Parent and children all start with two lessons, so the parent's count is not yet the sum of
    // its children's.
    for (uint32_t n : {pere, fils1, fils2})
        Modifier(n, [&](TypeCours& k) {
            k.CoursMobile = true;
            k.Fractionnement = TypeGenreFractionnement::SansSuperposition;
            k.DomaineCours = DomaineVide;
            k.NombreSemaines = 2;
            k.Place = nonPlace;
        });
    // Potential weeks taken from one child are taken from the family.
    TypeParamModifExistenceCours ordre;
    // Given to the first child only; weeks 1-8 must then remain in all three courses.
    ordre.DPAEnlever = S(9, 10);
    ordre.PeriodeAffichage = DomainePlein;
    TTableauNumeros dest;
    EXPECT_FALSE(Service->ModifierDomainesTableau({fils1}, ordre, dest, O::OOT_AnnulerSiErreur));
    EXPECT_EQ(Lire(fils1).DomainePotentiel, S(1, 8));
    EXPECT_EQ(Lire(fils2).DomainePotentiel, S(1, 8));
    EXPECT_EQ(Lire(pere).DomainePotentiel, S(1, 8));
    // It gains course weeks 3-4 as lessons: they leave its sibling's potential weeks.
    TypeParamModifExistenceCours gain;
    // Two weeks are added to a waiting mobile course, so they count as two more lessons: 2 + 2 =
    // 4.
    gain.DCAAjouter = S(3, 4);
    gain.PeriodeAffichage = DomainePlein;
    EXPECT_FALSE(Service->ModifierDomainesTableau({fils1}, gain, dest, O::OOT_AnnulerSiErreur));
    EXPECT_EQ(Lire(fils1).NombreSemaines, 4u);
    // Weeks 1-8, left by the first order, less 3-4.
    EXPECT_EQ(Lire(fils2).DomainePotentiel, TBaseEssaiVide::SemainesDe({1, 2, 5, 6, 7, 8}));
    // The sum of the children, 4 + 2, and not the parent's initial 2 raised by the two lessons
    // gained.
    EXPECT_EQ(Lire(pere).NombreSemaines, 6u);
}

TEST_F(DomainesCours, UneFamilleFixePerdLesSemainesSurChaqueFils)
{
    uint32_t fils1 = 0, fils2 = 0;
    // Famille fills in both child numbers. The first child holds weeks 1-5 and the second 6-10,
    // which the relations below follow.
    const uint32_t pere = Famille(fils1, fils2);
    F.RelationCours(fils1, Prof, S(1, 5));
    F.RelationCours(fils2, Prof, S(6, 10));
    F.RelationCours(pere, Prof, S(1, 10));
    TypeParamModifExistenceCours ordre;
    // The range straddles the children: week 5 belongs to the first and week 6 to the second, so
    // one order must reach both.
    ordre.DCAEnlever = S(5, 6);
    TTableauNumeros dest;
    const IPtr<IResultat> r = Service->ModifierDomainesTableau({pere}, ordre, dest, O::OOT_ContinuerSiErreur);
    EXPECT_FALSE(r) << PremierEchec(r).toStdString();
    ASSERT_EQ(dest.size(), 1u);
    // Whatever the family ends in, no course of it keeps weeks 5 and 6, and the second child
    // is not left with them while the first lost them.
    for (uint32_t n : {fils1, fils2, pere}) {
        // The order may leave fewer courses than it found, so a number that has gone is passed
        // over.
        if (!B.XiCours()->Existe(n))
            continue;
        SCOPED_TRACE(n);
        EXPECT_TRUE((Lire(n).DomaineCours & S(5, 6)).EstVide());
        EXPECT_TRUE((Relation(n) & S(5, 6)).EstVide());
    }
    ASSERT_TRUE(B.XiCours()->Existe(dest.front()));
    // Read through the output table, because the resulting course need not be the parent given.
    // Ten weeks less two leave eight, one lesson each.
    EXPECT_EQ(Lire(dest.front()).DomaineCours, TBaseEssaiVide::SemainesDe({1, 2, 3, 4, 7, 8, 9, 10}));
    EXPECT_EQ(Lire(dest.front()).NombreSemaines, 8u);

    // Weeks added to a fixed family go to its first child only.
    uint32_t autre1 = 0, autre2 = 0;
    const uint32_t autrePere = Famille(autre1, autre2);
    // The parent alone is set to waiting before its potential weeks are extended.
    Modifier(autrePere, [](TypeCours& k) { k.Etat = TypeEtatCours::APoser; });
    TypeParamModifExistenceCours potentiel;
    potentiel.DPAAjouter = S(20, 21);
    potentiel.PeriodeAffichage = DomainePlein;
    EXPECT_FALSE(Service->ModifierDomainesTableau({autrePere}, potentiel, dest, O::OOT_ContinuerSiErreur));
    // Weeks 20-21 lie outside both children, so the result shows which of them received the new
    // weeks.
    EXPECT_EQ(Lire(autre1).DomainePotentiel, Union(S(1, 5), S(20, 21)));
    EXPECT_EQ(Lire(autre2).DomainePotentiel, S(6, 10));

    // Without the right nothing changes.
    const uint32_t autre = Simple(TypeEtatCours::Pose, S(1, 10), 8);
    // Nothing sets the right back, so this check must stay last in the test.
    Droits->Modification = false;
    // The order still removes weeks 5-6, which this course does hold, so unchanged weeks prove the
    // refusal.
    const IPtr<IResultat> refus = Service->ModifierDomainesTableau({autre}, ordre, dest, O::OOT_ContinuerSiErreur);
    EXPECT_EQ(PremierEchec(refus), QStringLiteral("Modification impossible"));
    EXPECT_EQ(Lire(autre).DomaineCours, S(1, 10));
}

} // namespace
} // namespace orv
