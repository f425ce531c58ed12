/*
 * Opens the services settings dialog on the fixture's own settings and model, clicks its boxes as
 * a user would, and reads the effect back from those same objects. Ouvrir builds each dialog with
 * a kind of service, a sub-family flag and a callback that counts refreshes. The tests cover the
 * layout per kind, the box forced by the flag, the link between box and setting, and the action
 * kept in the model for extracted courses.
 */
#include "screens/services/ecran/FicheParamServices.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/testing/ClicsEssai.h"
#include "platform/rtl/Possede.h"
#include "screens/services/calcul/ActionsService.h"
#include "screens/services/testing/BaseServicesEssai.h"

#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

using namespace orv::test;

class FicheParamServicesEssai : public BaseServicesEssai
{
protected:
    // The callback captures the fixture, so the returned dialog must not outlive the test. Its
    // owner's scope decides when it is destroyed.
    Possede<TFicheParamServices> Ouvrir(TypeGenreService AGenre, bool AAvecSousFamilles = true)
    {
        auto fiche = FairePossede<TFicheParamServices>(
            TContexteParamServices{*Parametres, Modele, AGenre, AAvecSousFamilles, [this] { ++Actualisations; }});
        // On show, for the clicks of a user.
        fiche->show();
        // Pending show and layout events are handled here, so that the heights and positions read
        // by the tests are settled.
        QApplication::processEvents();
        return fiche;
    }
    int Actualisations = 0;
};

TEST_F(FicheParamServicesEssai, LesSallesNOntPasLaCaseDesJoursFeriesEtLaFicheEstPlusCourte)
{
    auto profs = Ouvrir(TypeGenreService::ServiceProf);
    auto salles = Ouvrir(TypeGenreService::ServiceSalle);
    auto matieres = Ouvrir(TypeGenreService::ServiceMatiere);
    // isHidden reads the widget's own hidden flag, whatever the state of its parents.
    EXPECT_FALSE(profs->CheckBoxComptabiliserJoursFeries()->isHidden());
    EXPECT_TRUE(salles->CheckBoxComptabiliserJoursFeries()->isHidden());
    EXPECT_LT(salles->height(), profs->height());
    EXPECT_LT(salles->GB_Options()->height(), profs->GB_Options()->height());
    EXPECT_TRUE(profs->CheckBoxSansColonneMatiere()->isHidden()) << "subject services only";
    EXPECT_FALSE(matieres->CheckBoxSansColonneMatiere()->isHidden());
    EXPECT_GT(matieres->height(), profs->height());
    // QRect::bottom() is the last row inside the rectangle: a group at y 100 with height 50 gives
    // 149, so a button at 150 passes.
    EXPECT_GT(profs->BtnFermer()->y(), profs->GB_Options2()->geometry().bottom()) << "the button under the groups";
}

TEST_F(FicheParamServicesEssai, SansSousFamilleLaCaseDesLignesSansRubriqueEstCocheeEtGrisee)
{
    // With the setting at false, a ticked box can only come from the missing sub-families. The
    // second dialog, opened unticked, shows that the first left the setting alone.
    Parametres->SetAfficherServicesSansRubrique(false);
    auto sans = Ouvrir(TypeGenreService::ServiceProf, false);
    EXPECT_TRUE(sans->CheckBoxPasSansRubrique()->Checked());
    EXPECT_FALSE(sans->CheckBoxPasSansRubrique()->isEnabled());
    auto avec = Ouvrir(TypeGenreService::ServiceProf, true);
    EXPECT_FALSE(avec->CheckBoxPasSansRubrique()->Checked());
    EXPECT_TRUE(avec->CheckBoxPasSansRubrique()->isEnabled());
}

TEST_F(FicheParamServicesEssai, ChaqueCaseEcritSonReglageEtLaFermetureActualise)
{
    {
        // The subject kind is the one that shows CheckBoxSansColonneMatiere. The inner block
        // destroys the dialog at its end, which brings the count from 0 to 1.
        auto fiche = Ouvrir(TypeGenreService::ServiceMatiere);
        struct Cas
        {
            TSXSkinCheckBox* Case;
            std::function<bool()> Reglage;
        };
        TParametresUtilisateur& p = *Parametres;
        // Ticked means true for every pair, with no inversion even where a box's name sounds
        // negative. The getters are called again after each click.
        const Cas cas[] = {
            {fiche->CBCompterCoursnonPlaces(), [&] { return p.ComptabiliserCoursNonPlaces(); }},
            {fiche->CheckBoxComptabiliserJoursFeries(), [&] { return p.ComptabiliserJoursFeries(); }},
            {fiche->CheckBoxPasSansRubrique(), [&] { return p.AfficherServicesSansRubrique(); }},
            {fiche->CheckBoxSansColonneMatiere(), [&] { return p.AfficherMatierePourServices(); }},
            {fiche->CheckBoxUniquementDesCoursExtraits(), [&] { return p.CalculerServicesDesCoursExtraits(); }},
        };
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.Case->objectName().toStdString());
            EXPECT_EQ(c.Case->Checked(), c.Reglage()) << "the box shows the setting";
            // Going to the opposite state and back tests both directions whatever the starting
            // value, and leaves each box as it was found.
            const bool avant = c.Case->Checked();
            test::CocherCase(*c.Case, !avant);
            EXPECT_EQ(c.Case->Checked(), c.Reglage());
            test::CocherCase(*c.Case, avant);
            EXPECT_EQ(c.Case->Checked(), c.Reglage());
        }
        EXPECT_EQ(Actualisations, 0);
    }
    EXPECT_EQ(Actualisations, 1);
}

TEST_F(FicheParamServicesEssai, CocherDeuxFoisLesCoursExtraitsEnregistreUneSeuleAction)
{
    ExtraireTousLesServices(Modele.Actions());
    auto fiche = Ouvrir(TypeGenreService::ServiceProf);
    TSXSkinCheckBox* extraits = fiche->CheckBoxUniquementDesCoursExtraits();
    // Ticked, unticked and ticked again.
    test::CocherCase(*extraits, true);
    test::CocherCase(*extraits, false);
    test::CocherCase(*extraits, true);
    EXPECT_TRUE(Parametres->CalculerServicesDesCoursExtraits());
    // Three clicks leave one action for the box beside the one already in the table, not one per
    // tick.
    EXPECT_EQ(Modele.Actions().Nombre(), 2u);
    const uint32_t restreinte = Modele.Actions().PremiereActionSurCoursExtraits();
    // 0 means that no such action exists, so the test stops here before using it as a number in
    // Get.
    ASSERT_NE(restreinte, 0u);
    EXPECT_EQ(Modele.Actions().Get(restreinte).GenreOperation, TypeGenreOperationService::GOS2_Extraire);
    EXPECT_TRUE(Modele.Actions().Get(restreinte).TableSelection.EstVide());

    // Unticking takes out the box's action alone: the count goes from 2 to 1 and the earlier
    // extraction stays.
    test::CocherCase(*extraits, false);
    EXPECT_FALSE(Parametres->CalculerServicesDesCoursExtraits());
    EXPECT_EQ(Modele.Actions().PremiereActionSurCoursExtraits(), 0u);
    EXPECT_EQ(Modele.Actions().Nombre(), 1u);
}

} // namespace
} // namespace orv
