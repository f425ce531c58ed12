// The field-choice frames driven through their real controls over settings in memory: the rules
// that keep a name possible, the sort buttons, the room sort without sites, the part naming on
// the course sheet, what a promotion change keeps, and a refused write.
#include "screens/planning/config/FicheChoixAffichageGrillePromoTDOpt.h"
#include "screens/planning/config/FicheChoixChampsAffichageMatieres.h"
#include "screens/planning/config/FicheChoixChampsAffichageSalles.h"
#include "screens/planning/config/FicheChoixChampsAffichageTDOption.h"
#include "screens/planning/config/FrameChoixChampsAffichageEnseignants.h"
#include "screens/planning/config/FrameChoixChampsAffichagePromotion.h"
#include "screens/planning/config/ParametresAffichagePlanningEssai.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/testing/ClicsEssai.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

namespace orv {
namespace {

using P = TypeParametreAffichage;
using T = TypeParamChampTri;
using C = TypeCategorieRessource;
using G = TypeGenreAffichage;

// Searches by object name, then casts with dynamic_cast, because a control class without its own
// meta-object can't be told apart by findChild. EXPECT_TRUE does not stop the test: the missing
// name is reported, but a null is still returned to the caller.
template <class W>
W* Controle(QWidget* AFrame, const char* ANom)
{
    auto* w = dynamic_cast<W*>(AFrame->findChild<QWidget*>(QLatin1String(ANom)));
    EXPECT_TRUE(w) << ANom;
    return w;
}

TSXSkinCheckBox* Case(QWidget* AFrame, const char* ANom) { return Controle<TSXSkinCheckBox>(AFrame, ANom); }
TSXFlatBoutonImage* Bouton(QWidget* AFrame, const char* ANom) { return Controle<TSXFlatBoutonImage>(AFrame, ANom); }
TSXSkinRadioButton* Radio(QWidget* AFrame, const char* ANom) { return Controle<TSXSkinRadioButton>(AFrame, ANom); }

// The frame on show as its own window, so that its controls take clicks.
void MontrerLaFrame(QWidget& AFrame)
{
    AFrame.show();
    // Lets Qt handle the events of the showing before the test sends its clicks.
    QApplication::processEvents();
}

// Each test gets fresh settings. The frames keep a reference to them and are locals of the test
// body, so they are destroyed before the fixture.
class ChoixChamps : public ::testing::Test
{
protected:
    // Writes straight into the preference tables, past the write methods the frames use, so the
    // write counters tell only of the frames. Leaving ATri out empties the stored sort.
    void Stocker(C ACategorie, G AGenre, TypeParametresAffichage AChamps, TypeParamsChampTri ATri = {})
    {
        FParametres.Libelles.FPreferences[size_t(ACategorie)][size_t(AGenre)] = ParametresAffichageEnCardinal(AChamps);
        FParametres.Tri.FPreferences[size_t(ACategorie)][size_t(AGenre)] = ATri;
    }
    // Reads through the same method as the frames, so a test compares what a frame would load.
    TypeParametresAffichage Stocke(C ACategorie, G AGenre) const
    {
        return FParametres.LireChampsLibelleAffichage(ACategorie, AGenre);
    }
    TypeParamsChampTri TriStocke(C ACategorie, G AGenre) const { return FParametres.DonnerChampsTri(ACategorie, AGenre); }

    test::TParametresAffichagePlanningEssai FParametres;
};

TEST_F(ChoixChamps, LaSeuleCaseCocheeEtLaCaseTrieeRestentCochees)
{
    {
        SCOPED_TRACE("seule case cochée, grille");
        Stocker(C::CR_Matieres, G::GA_Grille, {P::PAI_Nom});
        TFicheChoixChampsAffichageMatieres frame(nullptr, FParametres, G::GA_Grille);
        MontrerLaFrame(frame);
        TSXSkinCheckBox* nom = Case(&frame, "cbChLibelle");
        ASSERT_TRUE(nom->Checked());
        // The click unchecks the only naming field, and CaseCliquee checks it again before the set
        // is written.
        test::CliquerCase(*nom);
        EXPECT_TRUE(nom->Checked());
        EXPECT_EQ(Stocke(C::CR_Matieres, G::GA_Grille), TypeParametresAffichage{P::PAI_Nom});
    }
    {
        SCOPED_TRACE("case triée, liste");
        Stocker(C::CR_Matieres, G::GA_Liste, {P::PAI_Code, P::PAI_Nom}, {T::CT_Nom});
        TFicheChoixChampsAffichageMatieres frame(nullptr, FParametres, G::GA_Liste);
        MontrerLaFrame(frame);
        EXPECT_TRUE(Bouton(&frame, "BtnTriNom")->Down());
        EXPECT_FALSE(Bouton(&frame, "BtnTriCode")->Down());
        EXPECT_FALSE(Bouton(&frame, "BtnTriCouleur")->isEnabled()); // its field is not shown
        // The name's sort button is down, which is enough to bring the check back whatever the
        // other boxes hold.
        test::CliquerCase(*Case(&frame, "cbChLibelle"));
        EXPECT_TRUE(Case(&frame, "cbChLibelle")->Checked());
        // Code is neither sorted on nor the last naming field, so it can go, and its sort button
        // is disabled with it.
        test::CliquerCase(*Case(&frame, "cbChCode"));
        EXPECT_FALSE(Case(&frame, "cbChCode")->Checked());
        EXPECT_FALSE(Bouton(&frame, "BtnTriCode")->isEnabled());
        EXPECT_EQ(Stocke(C::CR_Matieres, G::GA_Liste), TypeParametresAffichage{P::PAI_Nom});
    }
}

TEST_F(ChoixChamps, BoutonsDeTriExclusifs)
{
    Stocker(C::CR_Matieres, G::GA_Liste, {P::PAI_Code, P::PAI_Nom}, {T::CT_Nom});
    TFicheChoixChampsAffichageMatieres frame(nullptr, FParametres, G::GA_Liste);
    MontrerLaFrame(frame);
    // Releasing the pressed button presses it again: exactly one stays down.
    test::CliquerBouton(*Bouton(&frame, "BtnTriNom"));
    EXPECT_TRUE(Bouton(&frame, "BtnTriNom")->Down());
    test::CliquerBouton(*Bouton(&frame, "BtnTriCode"));
    EXPECT_TRUE(Bouton(&frame, "BtnTriCode")->Down());
    EXPECT_FALSE(Bouton(&frame, "BtnTriNom")->Down());
    // The sort set is rebuilt from the button that is down, so Nom leaves it as Code enters.
    EXPECT_EQ(TriStocke(C::CR_Matieres, G::GA_Liste), TypeParamsChampTri{T::CT_Code});
}

TEST_F(ChoixChamps, EnseignantSansNomGardeLaMajuscule)
{
    // Sorted on the code and with the code checked, so that neither rule holds the name when it is
    // clicked.
    Stocker(C::CR_Enseignants, G::GA_Liste,
            {P::PAI_Code, P::PAI_Nom, P::PAI_Prenom, P::PAI_PrenomComplet, P::PAI_EnMajuscule}, {T::CT_Code});
    TFrameChoixChampsAffichageEnseignants frame(nullptr, FParametres, G::GA_Liste);
    MontrerLaFrame(frame);
    // PAI_InitialeDuPrenom is not stored, so the full form is the one checked.
    EXPECT_TRUE(Radio(&frame, "rbPrenomComplet")->Checked());
    EXPECT_TRUE(Case(&frame, "cbChEnMajuscule")->isEnabled());
    test::CliquerCase(*Case(&frame, "cbChNom"));
    EXPECT_FALSE(Case(&frame, "cbChNom")->Checked());
    EXPECT_FALSE(Case(&frame, "cbChEnMajuscule")->isEnabled());
    const TypeParametresAffichage stocke = Stocke(C::CR_Enseignants, G::GA_Liste);
    EXPECT_FALSE(stocke.Contient(P::PAI_Nom));
    // The upper-case box is disabled but still checked, and the set is built from checked boxes,
    // enabled or not.
    EXPECT_TRUE(stocke.Contient(P::PAI_EnMajuscule));
    EXPECT_TRUE(stocke.Contient(P::PAI_Code));
    // The name forms follow the first name's box; choosing one stores it.
    test::CliquerCase(*Radio(&frame, "rbInitialePrenom"));
    EXPECT_TRUE(Stocke(C::CR_Enseignants, G::GA_Liste).Contient(P::PAI_InitialeDuPrenom));
    EXPECT_FALSE(Stocke(C::CR_Enseignants, G::GA_Liste).Contient(P::PAI_PrenomComplet));
    test::CliquerCase(*Case(&frame, "cbChPrenom"));
    EXPECT_FALSE(Radio(&frame, "rbInitialePrenom")->isEnabled());
}

TEST_F(ChoixChamps, SalleSansSitesTrieSurLeNom)
{
    FParametres.Sites = false;
    Stocker(C::CR_Salles, G::GA_Liste, {P::PAI_Code, P::PAI_Nom, P::PAI_Site}, {T::CT_Site});
    TFicheChoixChampsAffichageSalles frame(nullptr, FParametres, G::GA_Liste);
    MontrerLaFrame(frame);
    EXPECT_TRUE(Case(&frame, "cbChampsAffichageSite")->isHidden());
    EXPECT_TRUE(Bouton(&frame, "BtnTriSite")->isHidden());
    // No click has happened yet: opening the frame with sites off is enough to move both the
    // pressed button and the stored sort from the site to the name.
    EXPECT_TRUE(Bouton(&frame, "BtnTriNom")->Down());
    EXPECT_EQ(TriStocke(C::CR_Salles, G::GA_Liste), TypeParamsChampTri{T::CT_Nom});
    // A change stores no site while sites are off.
    test::CliquerCase(*Case(&frame, "cbChampsAffichageCode"));
    // The set had Code, Nom and Site: the click removes Code, and Site goes because its hidden box
    // no longer counts.
    EXPECT_EQ(Stocke(C::CR_Salles, G::GA_Liste), TypeParametresAffichage{P::PAI_Nom});
}

TEST_F(ChoixChamps, GrilleSansBoutonsDeTri)
{
    TFicheChoixChampsAffichageSalles salles(nullptr, FParametres, G::GA_Grille);
    TFicheChoixChampsAffichageMatieres matieres(nullptr, FParametres, G::GA_Grille);
    TFrameChoixChampsAffichageEnseignants enseignants(nullptr, FParametres, G::GA_Grille);
    for (QWidget* frame : std::initializer_list<QWidget*>{&salles, &matieres, &enseignants})
        for (QWidget* w : frame->findChildren<QWidget*>())
            if (dynamic_cast<TSXFlatBoutonImage*>(w)) { // the class has no meta-object of its own
                EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
            }
    // Without sort buttons the boxes start at 10 instead of 35; the upper-case box is 10 further
    // right, at 20.
    EXPECT_EQ(Case(&matieres, "cbChCode")->x(), 10);
    EXPECT_EQ(Case(&enseignants, "cbChEnMajuscule")->x(), 20);
}

TEST_F(ChoixChamps, SurLaGrilleLeTriCacheNeRetientAucuneCase)
{
    // A grid has no sort: the hidden button pressed from the stored entry keeps no box checked.
    Stocker(C::CR_Enseignants, G::GA_Grille, {P::PAI_Code, P::PAI_Nom, P::PAI_PrenomComplet});
    TFrameChoixChampsAffichageEnseignants frame(nullptr, FParametres, G::GA_Grille);
    MontrerLaFrame(frame);
    // Nothing is stored as sort, so the fallback of the order {Nom, Code} is down although it is
    // hidden.
    EXPECT_TRUE(Bouton(&frame, "BtnTriCode")->Down());
    // Nom still satisfies the rule of one naming field, so only the sort rule could hold Code, and
    // it is skipped on a grid.
    test::CliquerCase(*Case(&frame, "cbChCode"));
    EXPECT_FALSE(Case(&frame, "cbChCode")->Checked());
    EXPECT_FALSE(Stocke(C::CR_Enseignants, G::GA_Grille).Contient(P::PAI_Code));
}

TEST_F(ChoixChamps, PartieSurLaFicheCoursSansChevrons)
{
    Stocker(C::CR_Diplomes, G::GA_FicheCours, {P::PAI_NomDiplome, P::PAI_NomTDOpt}, {T::CT_Nom, T::CT_NomTDOpt});
    TFicheChoixChampsAffichageTDOption frame(nullptr, FParametres, G::GA_FicheCours);
    MontrerLaFrame(frame);
    // PAI_SansChevrons is not in the stored set, yet this form is the one checked on the course
    // sheet, where rbTDOpt is hidden.
    EXPECT_TRUE(Radio(&frame, "rbTDOptSsChevrons")->Checked());
    EXPECT_TRUE(Radio(&frame, "rbTDOpt")->isHidden());
    // Choosing the promotion and partition stores both and keeps the promotion's field.
    test::CliquerCase(*Radio(&frame, "rbDipPartTdOpt"));
    const TypeParametresAffichage stocke = Stocke(C::CR_Diplomes, G::GA_FicheCours);
    EXPECT_TRUE(stocke.Contient(P::PAI_Diplome));
    EXPECT_TRUE(stocke.Contient(P::PAI_Partition));
    EXPECT_FALSE(stocke.Contient(P::PAI_SansChevrons));
    EXPECT_TRUE(stocke.Contient(P::PAI_NomDiplome));
}

TEST_F(ChoixChamps, PromotionGardeLesChampsDesPartiesEtLaCouleur)
{
    FParametres.AvecRegles = false;
    Stocker(C::CR_Diplomes, G::GA_Grille,
            {P::PAI_Couleur, P::PAI_NomDiplome, P::PAI_CodeDiplome, P::PAI_NomTDOpt, P::PAI_Diplome});
    TFicheChoixAffichageGrillePromoTDOpt composite(nullptr, FParametres);
    MontrerLaFrame(composite);
    // The search starts at the panel, which lies wherever the host put it, and this also keeps the
    // controls of the two frames apart.
    QWidget* promo = composite.FramePromotion()->PanelParent();
    test::CliquerCase(*Case(promo, "cbChAffCode"));
    // Only PAI_CodeDiplome is gone: the colour and the two part fields lie outside the promotion's
    // mask and are copied from the stored set.
    EXPECT_EQ(Stocke(C::CR_Diplomes, G::GA_Grille),
              (TypeParametresAffichage{P::PAI_Couleur, P::PAI_NomDiplome, P::PAI_NomTDOpt, P::PAI_Diplome}));
    // The part frame still shows its own choice after the promotion frame has written to the set
    // they share.
    EXPECT_TRUE(Radio(composite.FrameTDOption()->PanelParent(), "rbDiplomeTdOpt")->Checked());
}

TEST_F(ChoixChamps, EcritureRefuseeRemontreLEtatStocke)
{
    Stocker(C::CR_Matieres, G::GA_Liste, {P::PAI_Code, P::PAI_Nom}, {T::CT_Nom});
    TFicheChoixChampsAffichageMatieres frame(nullptr, FParametres, G::GA_Liste);
    MontrerLaFrame(frame);
    // Set after the frame has loaded, so the refusals concern the clicks below.
    FParametres.Refuser = true;
    test::CliquerCase(*Case(&frame, "cbChCouleur"));
    // The refused attempt is counted too, which shows that the frame did try to write and did not
    // just ignore the click.
    EXPECT_EQ(FParametres.EcrituresChamps, 1);
    EXPECT_FALSE(Case(&frame, "cbChCouleur")->Checked());
    EXPECT_FALSE(Bouton(&frame, "BtnTriCouleur")->isEnabled());
    // Nom is checked and sorted on, so neither rule brings Code back: its check returns through
    // the reload after the refusal.
    test::CliquerCase(*Case(&frame, "cbChCode"));
    EXPECT_TRUE(Case(&frame, "cbChCode")->Checked());
    // The button can take this click because the reload left Code checked, and so its button
    // enabled.
    test::CliquerBouton(*Bouton(&frame, "BtnTriCode"));
    EXPECT_EQ(FParametres.EcrituresTri, 1);
    // The refused sort is undone by the same reload, which presses the button of the stored field
    // and so releases the other in the group.
    EXPECT_TRUE(Bouton(&frame, "BtnTriNom")->Down());
    EXPECT_FALSE(Bouton(&frame, "BtnTriCode")->Down());
    EXPECT_EQ(Stocke(C::CR_Matieres, G::GA_Liste), (TypeParametresAffichage{P::PAI_Code, P::PAI_Nom}));
}

} // namespace
} // namespace orv
