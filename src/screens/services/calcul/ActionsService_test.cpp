/*
 * Checks how recorded actions change the courses found in the computed services. The fixture sets
 * up two placed courses, one unplaced, one not displayable, and a teacher with a quota but no
 * course. The tests record actions, run Calculer, then compare the course numbers found in the
 * rows. The last test needs no base: it checks only the table of actions, with its numbering, its
 * order and its sorted selections.
 */
#include "screens/services/calcul/ActionsService.h"

#include "screens/services/testing/BaseServicesEssai.h"

#include <gtest/gtest.h>

#include <set>

namespace orv {
namespace {

using namespace orv::test;

class ActionsServiceEssai : public BaseServicesEssai
{
protected:
    void SetUp() override
    {
        BaseServicesEssai::SetUp();
        Parametres->SetComptabiliserCoursNonPlaces(false);
        Parametres->SetComptabiliserJoursFeries(false);  // rows without hours are dropped
        Maths = F.Matiere(QStringLiteral("Maths"));
        CoursDurand = Cours(Durand, Classe6A, E::Pose, 0, 2, V::Semaines(1, 2));
        CoursMartin = Cours(Martin, Classe6B, E::Pose, 20, 2, V::Semaines(1, 2));
        TypeCours c = F.Base->XiCours()->Get(CoursMartin);
        // Martin's course is the only one given Maths here, so an extraction by that subject must
        // leave it alone in the results.
        c.NumeroMatiere = Maths;
        F.Base->XiCours()->ModifierCS(CoursMartin, c);
        NonPlace = Cours(Durand, Classe6B, E::APoser, 0, 2, V::Semaines(3, 3));
        Invisible = Cours(Martin, Classe6A, E::Pose, 40, 2, V::Semaines(1, 2));
        c = F.Base->XiCours()->Get(Invisible);
        // Placed like the others but not displayable, so this flag is what must keep it out of the
        // results.
        c.EstVisualisable = false;
        F.Base->XiCours()->ModifierCS(Invisible, c);
        Quotite(Petit, 1000);  // a quota and no course
    }

    // The courses that gave course rows.
    std::set<uint32_t> CoursCalcules() const
    {
        std::set<uint32_t> cours;
        // Mother rows have no course number and are passed over; the set also merges the several
        // rows one course can have.
        for (uint32_t n : Modele.TableServices()->OrdreAffichage())
            if (const uint32_t c = Modele.TableServices()->Get(n).NoCours; c != 0)
                cours.insert(c);
        return cours;
    }
    size_t NombreLignesCours() const { return Modele.TableServices()->LignesParNoCoursDecroissant().size(); }
    // The teacher has a row of level 1 (extracted teachers with a quota get one).
    bool ALigneDeProf(uint32_t AProf) const
    {
        // The key has the fields by which ConstruireServicesMeres finds a level 1 row; the rubric
        // stays at its default.
        TypeService cle;
        cle.NiveauAffichage = 1;
        cle.RangRelRessPrincipal = Pos(AProf);
        return Modele.TableServices()->Trouver(cle) != 0;
    }
    static TypeSelectionExtractionService Selection(size_t ATable, std::vector<uint32_t> ANumeros)
    {
        TypeSelectionExtractionService s;
        s.Tables[ATable] = std::move(ANumeros);
        return s;
    }
    void Ajouter(TypeGenreOperationService AOperation, const TypeSelectionExtractionService& ASelection)
    {
        TypeActionService a;
        a.GenreOperation = AOperation;
        a.TableSelection = ASelection;
        Modele.Actions().Creer(a);
    }

    uint32_t Maths = 0, CoursDurand = 0, CoursMartin = 0, NonPlace = 0, Invisible = 0;
};

TEST_F(ActionsServiceEssai, RemplacerSansSelectionPrendLesCoursPlacesVisibles)
{
    ExtraireTousLesServices(Modele.Actions());
    ASSERT_TRUE(Calculer());
    EXPECT_EQ(CoursCalcules(), (std::set<uint32_t>{CoursDurand, CoursMartin}));
    EXPECT_TRUE(ALigneDeProf(Petit)) << "every teacher is extracted";

    // The same action is computed again: only the setting changes, so the extra course shows that
    // it is read at each run.
    Parametres->SetComptabiliserCoursNonPlaces(true);
    ASSERT_TRUE(Calculer());
    EXPECT_EQ(CoursCalcules(), (std::set<uint32_t>{CoursDurand, CoursMartin, NonPlace}));
}

TEST_F(ActionsServiceEssai, ExtraireParMatiereVideLesEnseignantsExtraits)
{
    ExtraireTousLesServices(Modele.Actions());
    // The last argument says that services are already extracted, so the first action is kept and
    // this one narrows it.
    EnregistrerExtractionServices(Modele.Actions(), Selection(SelectionMatieres, {Maths}), true);
    ASSERT_EQ(Modele.Actions().Nombre(), 2u);
    ASSERT_TRUE(Calculer());
    EXPECT_EQ(CoursCalcules(), (std::set<uint32_t>{CoursMartin}));
    EXPECT_FALSE(ALigneDeProf(Petit)) << "no teacher was selected";
}

TEST_F(ActionsServiceEssai, AjouterDeuxFoisLaMemeSelectionNeDoublePas)
{
    EnregistrerExtractionServices(Modele.Actions(), Selection(SelectionProfesseurs, {Durand}), false);
    ASSERT_TRUE(Calculer());
    EXPECT_EQ(CoursCalcules(), (std::set<uint32_t>{CoursDurand}));
    EXPECT_FALSE(ALigneDeProf(Petit));

    EnregistrerAjoutServices(Modele.Actions(), Selection(SelectionProfesseurs, {Martin}));
    ASSERT_TRUE(Calculer());
    // The count after one addition is the reference: replaying the same selection a second time
    // must give no more rows.
    const size_t une = NombreLignesCours();
    EnregistrerAjoutServices(Modele.Actions(), Selection(SelectionProfesseurs, {Martin}));
    EnregistrerAjoutServices(Modele.Actions(), {});
    EXPECT_EQ(Modele.Actions().Nombre(), 3u) << "an empty addition is not recorded";
    ASSERT_TRUE(Calculer());
    EXPECT_EQ(NombreLignesCours(), une);
    EXPECT_TRUE(CoursCalcules().contains(CoursDurand));
    EXPECT_TRUE(CoursCalcules().contains(CoursMartin));
}

TEST_F(ActionsServiceEssai, UnPremierRetraitRetireDeTousLesCours)
{
    // With no replacing action before it, the removal starts from all the courses; on an empty
    // table nothing would be left to find.
    EnregistrerRetraitServices(Modele.Actions(), Selection(SelectionProfesseurs, {Durand}));
    ASSERT_TRUE(Calculer());
    EXPECT_EQ(CoursCalcules(), (std::set<uint32_t>{CoursMartin}));
}

TEST_F(ActionsServiceEssai, UneRessourceSupprimeeDeLaSelectionEstIgnoree)
{
    const uint32_t inexistante = 100000;
    EnregistrerExtractionServices(Modele.Actions(), Selection(SelectionProfesseurs, {Durand, inexistante}), false);
    // Only unknown numbers, yet not an empty selection: it is recorded, and must add no course
    // when replayed.
    TypeSelectionExtractionService salles = Selection(SelectionSalles, {inexistante});
    salles.Tables[SelectionClasses] = {inexistante};
    EnregistrerAjoutServices(Modele.Actions(), salles);
    ASSERT_TRUE(Calculer());
    EXPECT_EQ(CoursCalcules(), (std::set<uint32_t>{CoursDurand}));
}

TEST(ActionsService, LaTableGardeLOrdreEtLaRestrictionAuxCoursExtraits)
{
    TXiActionService actions;
    AccorderActionCoursExtraits(actions, true);
    AccorderActionCoursExtraits(actions, true);
    ASSERT_EQ(actions.Nombre(), 1u) << "one restricted action, whatever the number of calls";
    const uint32_t restreinte = actions.PremiereActionSurCoursExtraits();
    EXPECT_EQ(actions.Get(restreinte).GenreOperation, TypeGenreOperationService::GOS2_Extraire);

    TypeSelectionExtractionService s;
    // Out of order and with a repeat, to see Creer turn it into {3, 7}.
    s.Tables[SelectionProfesseurs] = {7, 3, 7};
    EnregistrerRetraitServices(actions, s);
    EnregistrerExtractionServices(actions, s, false);  // forgets the removal, keeps the restriction
    const std::vector<uint32_t> numeros = actions.Numeros();
    ASSERT_EQ(numeros.size(), 2u);
    EXPECT_EQ(numeros.front(), restreinte);
    EXPECT_EQ(actions.Get(numeros.back()).GenreOperation, TypeGenreOperationService::GOS1_Remplacer);
    EXPECT_EQ(actions.Get(numeros.back()).TableSelection.Tables[SelectionProfesseurs], (TNumerosServices{3, 7}));
    // The replacing action was created last but comes first by operation.
    EXPECT_EQ(actions.PremiereActionParGenreOperation(), numeros.back());

    AccorderActionCoursExtraits(actions, false);
    // Turning the setting off deletes the restricted action and leaves the other one.
    EXPECT_EQ(actions.PremiereActionSurCoursExtraits(), 0u);
    EXPECT_EQ(actions.Nombre(), 1u);
}

} // namespace
} // namespace orv
