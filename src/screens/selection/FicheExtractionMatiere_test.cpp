// The subject extraction dialog, driven offscreen through its own widgets.

#include "screens/selection/ExtractionMatieres.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/DialoguesEssai.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/composants/SXSkinTreeControl.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/Matiere.h"
#include "screens/listes/fiche/testing/FamillesEssai.h"
#include "screens/selection/internal/FicheExtractionMatiere.h"
#include "rules/extraction/ArticlesCourantsGlobaux.h"
#include "rules/extraction/CriteresExtractionCours.h"
#include "data/xi/IndexXi.h"
#include "data/xi/XiCourant.h"
#include "rules/extraction/EcransExtractionEssai.h"
#include "rules/extraction/ExtractionMatieresCriteres.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

// Colours hold blue in the high byte and red in the low one, so 0x0000FF is red and 0xFF0000 is
// blue.
constexpr int32_t Rouge = 0x0000FF, Bleu = 0xFF0000;

// Maths and Physique red, Latin blue.
class FicheExtractionMatiereTest : public testing::Test
{
protected:
    // The order of creation matters: the tests that extract every subject expect Maths, Physique,
    // Latin in that order. Physique shares its colour with Maths so that one colour row can stand
    // for two subjects.
    void SetUp() override
    {
        Maths = Matiere(QStringLiteral("Maths"), Rouge);
        Physique = Matiere(QStringLiteral("Physique"), Rouge);
        Latin = Matiere(QStringLiteral("Latin"), Bleu);
        // Each mode the dialog asks of the course sheet is appended, so a test can check the order
        // of the calls as well as their values.
        Ecrans.UtiliserFicheExtraction = [this](int32_t AMode) { Fiche << AMode; };
    }
    uint32_t Matiere(const QString& ANom, int32_t ACouleur)
    {
        // F.Matiere is the helper of the test base, not this method. The record is then copied,
        // given its colour and written back, since a change to the copy alone would not reach the
        // base.
        const uint32_t n = F.Matiere(ANom);
        TypeMatiere m = F.Base->XiMatiere()->Get(n);
        m.CouleurMatiere = ACouleur;
        F.Base->XiMatiere()->ModifierArticle(n, m);
        return n;
    }
    // A subject family "Pôles" with the sub-family "Sciences" holding Maths.
    uint32_t FamilleSciences()
    {
        // The family must exist before its sub-family, and both before Maths is filed under them.
        // The number returned is the sub-family's, which the tree uses as the ident of its node.
        const uint32_t famille = test::CreerFamilleEssai(*F.Base, TypeGenreFamilles::GF_Matieres, QStringLiteral("Pôles"));
        const uint32_t sciences = test::CreerSousFamilleEssai(*F.Base, famille, QStringLiteral("Sciences"));
        test::ClasserEssai(*F.Base, TypeGenreFamilles::GF_Matieres, Maths, sciences, famille);
        return sciences;
    }
    // AFaire runs on the open dialog and has to end with a click on a button that closes it.
    void Ouvrir(const std::function<void(TFicheExtractionMatiere&)>& AFaire)
    {
        // The step is queued before the opening call, because the test gets control back only once
        // the dialog has closed. The cast is on a reference, so a box of another class throws
        // instead of handing AFaire a null.
        test::TPiloteBoites pilote;
        pilote.Puis([&](QWidget& ABoite) { AFaire(dynamic_cast<TFicheExtractionMatiere&>(ABoite)); });
        OuvrirExtractionMatieres(Ecrans);
        EXPECT_EQ(pilote.NombreBoitesVues(), 1);
    }
    std::vector<uint32_t> Extraites() const { return E.Parametres.Extraits(TypeEnsembleExtraits::Matieres); }

    test::TBaseEssaiVide F;
    test::TDialoguesEssai Dialogues;
    // E takes the base from F, and Ecrans takes E.Contexte and Etat, so F, E, Etat and Ecrans must
    // stay declared in this order.
    test::TExtractionEssai<test::TParametresUtilisateurEssai> E{*F.Base};
    TEtatExtractionMatieres Etat;
    TEcransExtractionMatieres Ecrans{E.Contexte, Etat};
    QList<int32_t> Fiche;
    uint32_t Maths = 0, Physique = 0, Latin = 0;
};

TEST_F(FicheExtractionMatiereTest, SansFamilleLePanneauDisparaitEtToutEstExtrait)
{
    Ouvrir([&](TFicheExtractionMatiere& f) {
        EXPECT_TRUE(f.PanelFenetreFamille->isHidden());
        // With the family panel hidden the buttons move to the left edge. The client is then 15 +
        // 318 + 5 = 338 wide, and the colour panel of 235 is centred at (338 - 235) / 2 = 51, the
        // half pixel being dropped.
        EXPECT_EQ(f.PanelBoutons->x(), 5);
        EXPECT_EQ(f.Client()->width(), 15 + 318 + 5) << "the box reaches further than the buttons";
        EXPECT_EQ(f.PanelCouleurs->x(), (338 - 235) / 2);
        EXPECT_EQ(f.ListeCouleurs->RowCount(), 1 + 2) << "one row a colour";
        test::CliquerBouton(*f.BtnExtraire);
    });
    EXPECT_EQ(Extraites(), (std::vector<uint32_t>{Maths, Physique, Latin}));
    EXPECT_EQ(Fiche, (QList<int32_t>{3, 0})) << "the course sheet is the dialog's while it shows";
    // The extraction mode is back to 0 once the dialog has closed.
    EXPECT_EQ(E.Etat.ModeExtraction, 0);
}

TEST_F(FicheExtractionMatiereTest, LimiterAuxExtraitsGardeLesSeulesMatieresExtraites)
{
    // Latin is extracted beforehand. Without the limiting box ticked, the same button would
    // extract all three subjects, as the previous test shows.
    E.Parametres.DefinirExtraits(TypeEnsembleExtraits::Matieres, {Latin});
    Ouvrir([&](TFicheExtractionMatiere& f) {
        test::CocherCase(*f.BtnDepuisListeMatieres, true);
        EXPECT_TRUE(E.Etat.LimiterAuxExtraits);
        test::CliquerBouton(*f.BtnExtraire);
    });
    EXPECT_EQ(Extraites(), std::vector<uint32_t>{Latin});
}

TEST_F(FicheExtractionMatiereTest, EnleverUneCouleurCocheeNeRetireQueSesMatieres)
{
    // All three start extracted, so what is left shows exactly what the button removed. Row 0
    // holds the title, which puts red on row 2: Maths and Physique go and Latin stays.
    E.Parametres.DefinirExtraits(TypeEnsembleExtraits::Matieres, {Maths, Physique, Latin});
    Ouvrir([&](TFicheExtractionMatiere& f) {
        // Rows by hue: blue (160) first, then red (0).
        f.ListeCouleurs->SurRequeteSelection(f.ListeCouleurs, TListCoord{0, 2});
        EXPECT_EQ(Etat.CouleursChoisies.size(), 1u);
        test::CliquerBouton(*f.BtnEnlever);
    });
    EXPECT_EQ(Extraites(), std::vector<uint32_t>{Latin});
    EXPECT_TRUE(Etat.CouleursChoisies.empty()) << "the choice goes with the dialog";
}

TEST_F(FicheExtractionMatiereTest, LesRubriquesCocheesDansLArbre)
{
    // The family is created before the opening because the dialog shows its family panel only when
    // there is one to offer.
    const uint32_t sciences = FamilleSciences();
    Ouvrir([&](TFicheExtractionMatiere& f) {
        EXPECT_FALSE(f.PanelFenetreFamille->isHidden());
        EXPECT_TRUE(f.rbAuMoinsUne->Checked());
        // Ticking one radio button must release the other, which was the choice on opening.
        test::CocherCase(*f.rbToutesLesRubriques, true);
        EXPECT_FALSE(f.rbAuMoinsUne->Checked());
        TNoeudArbre* noeud = f.ChoixRubriquesTreeControl->GetNoeudParIdent(int32_t(sciences));
        ASSERT_NE(noeud, nullptr);
        test::CliquerNoeud(*f.ChoixRubriquesTreeControl, *noeud);
        EXPECT_TRUE(f.ChoixRubriquesTreeControl->GetCheckParIdent(int32_t(sciences)));
        test::CliquerBouton(*f.BtnAjouter);
    });
    // Nothing was extracted before, so Maths, the one subject filed under Sciences, is the whole
    // result.
    EXPECT_EQ(Extraites(), std::vector<uint32_t>{Maths});
    // The state belongs to the caller and outlives the dialog, unlike the colours chosen, which
    // are emptied on closing.
    EXPECT_TRUE(Etat.AvecRubriques);
}

TEST_F(FicheExtractionMatiereTest, AnnulerNeChangeRien)
{
    TCriteresExtractionCours criteres;
    // Both minimums start above zero so that their reset can be seen. Cancelling leaves the
    // extraction alone, yet the course criteria still come back as 0 and 0.
    criteres.NombreMinProfesseurs = 2;
    criteres.NombreMinClasses = 1;
    Ecrans.CriteresCours = &criteres;
    Ouvrir([&](TFicheExtractionMatiere& f) { test::CliquerBouton(*f.BtnAnnuler); });
    EXPECT_TRUE(Extraites().empty());
    EXPECT_EQ(Fiche, (QList<int32_t>{3, 0}));
    EXPECT_EQ(criteres.NombreMinProfesseurs, 0u);
    EXPECT_EQ(criteres.NombreMinClasses, 0u);
}

TEST_F(FicheExtractionMatiereTest, LaListeDesCouleursRemetLesArticlesCourantsApresSonDessin)
{
    TArticlesCourantsGlobaux courants(*F.Base);
    Ecrans.ArticlesCourants = &courants;
    TGestionCourant_* matieres = F.Base->XiMatiere()->_Courant();
    // The current subject is set before the opening. Grabbing the list then forces it to draw, and
    // the drawing must leave both the position on Physique and an empty stack of saves.
    ASSERT_TRUE(matieres->Acceder(Physique));
    Ouvrir([&](TFicheExtractionMatiere& f) {
        (void)f.ListeCouleurs->grab();
        EXPECT_EQ(matieres->Numero(), Physique);
        EXPECT_EQ(matieres->NombreSauvegardes(), 0) << "every save has its restore";
        test::CliquerBouton(*f.BtnAnnuler);
    });
}

} // namespace
} // namespace orv
