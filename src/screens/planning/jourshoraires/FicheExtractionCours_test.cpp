#include "screens/planning/jourshoraires/FicheExtractionCours.h"

#include "screens/planning/jourshoraires/ExtractionCoursSelonCriteres.h"
#include "screens/planning/jourshoraires/TempsJoursHorairesEssai.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/anciens/CadreLibelles.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "controls/grillesimple/SXCustomGrille.h"
#include "controls/testing/MessagesEssai.h"
#include "rules/extraction/CriteresExtractionCours.h"
#include "rules/extraction/ModeExtraction.h"
#include "values/testing/DomaineEssai.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QSpinBox>
#include <QTest>

#include <optional>

namespace orv {
namespace {

// Keeps what the extraction was asked, criteria and mode included.
struct TAppelExtraction
{
    int32_t Mode = -1;
    bool LimiterAuxExtraits = false;
    TCriteresExtractionCours Criteres;
};

struct TExtractionEspion : IExtractionCoursSelonCriteres
{
    void ExtraireCoursSelonCriteres(const TEtatExtraction& AEtat, TCriteresExtractionCours& ACriteres) override
    {
        Appels.push_back({AEtat.ModeExtraction, AEtat.LimiterAuxExtraits, ACriteres});
    }
    std::vector<TAppelExtraction> Appels;
};

class FicheExtraction : public ::testing::Test
{
protected:
    FicheExtraction()
    {
        Contexte.Extraction = &Extraction;
        Contexte.DomaineAffichage = test::Intervalle(1, 10);
        Contexte.ChangerDomaineAffichage = [this](const TypeDomaine& D) { NouvelAffichage = D; };
        Contexte.ApresExtraction = [this] { ++Actualisations; };
        Ouvrir();
    }

    void Ouvrir()
    {
        Fiche = std::make_unique<TFicheExtractionCours>(Contexte);
        Fiche->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Fiche.get()));
    }

    void Cliquer(const char* ANom) { QTest::mouseClick(&Fiche->CheckBox(ANom), Qt::LeftButton, {}, QPoint(5, 8)); }
    void Bouton(const char* ANom) { QTest::mouseClick(&Fiche->Bouton(ANom), Qt::LeftButton); }
    void Souris(QEvent::Type AType, const TCoordonneeGrille& ACellule)
    {
        TSXCustomGrille& g = Fiche->GrilleExtraction();
        QWidget& vue = *g.viewport();
        const QPointF point = g.CoordToRect(ACellule).center();
        const Qt::MouseButtons boutons = AType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(AType, point, vue.mapToGlobal(point), AType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      boutons, {});
        QCoreApplication::sendEvent(&vue, &e);
    }
    void Glisser(const TCoordonneeGrille& ADe, std::initializer_list<TCoordonneeGrille> AVers)
    {
        Souris(QEvent::MouseButtonPress, ADe);
        for (const TCoordonneeGrille& c : AVers)
            Souris(QEvent::MouseMove, c);
        Souris(QEvent::MouseButtonRelease, AVers.size() ? *(AVers.end() - 1) : ADe);
    }
    // The chosen places, as numbers (8 places a day).
    std::vector<uint32_t> Choisies() const
    {
        std::vector<uint32_t> r;
        const TypeOccupation& plages = Criteres.Fiche.DisponibilitesFiche;
        for (uint32_t p = 0; p < plages.size() * 32; ++p)
            if (TMethodesBitSet::BitIsIncluded(plages, uint16_t(p)))
                r.push_back(p);
        return r;
    }

    test::TEnregistreurMessages Messages;
    TCriteresExtractionCours Criteres;
    TEtatExtraction Etat;
    TExtractionEspion Extraction;
    TContexteFicheExtractionCours Contexte{test::TempsEssai(8, 4), Criteres, Etat, nullptr, {}, {}, {}, {}};
    std::optional<TypeDomaine> NouvelAffichage;
    int Actualisations = 0;
    std::unique_ptr<TFicheExtractionCours> Fiche;
};

TEST_F(FicheExtraction, SansCritereUnGroupeVeutDireToutes)
{
    // Leftovers of an earlier use of the criteria do not survive the boxes.
    Criteres.AvecPlaces = false;
    Criteres.FixeMobiles = false;
    Etat.ModeExtraction = cModeExtractionEnlever;
    Bouton("BtnExtraire");
    ASSERT_EQ(Extraction.Appels.size(), 1u);
    EXPECT_EQ(Extraction.Appels[0].Mode, cModeExtractionRemplacer);
    const TCriteresExtractionCours& c = Extraction.Appels[0].Criteres;
    for (bool b : {c.AvecVerrouilles, c.AvecPlaces, c.AvecNonPlaces, c.AvecNonPlacables, c.AvecEnEchec,
                   c.AvecFractionnes, c.AvecNonFractionnes, c.SansFiltrePlacement, c.FixeNonMobiles, c.FixeMobiles,
                   c.VariableDetermines, c.VariableMobiles, c.VariableCumulables})
        EXPECT_TRUE(b);
    EXPECT_EQ(c.DomaineExtraction, test::Intervalle(1, 10));
    EXPECT_FALSE(Messages.Messages.size());
    EXPECT_EQ(Actualisations, 1);
    EXPECT_FALSE(Fiche->isVisible());
}

TEST_F(FicheExtraction, ChaqueActionAtteintLExtractionAvecSesCriteres)
{
    const struct
    {
        const char* Bouton;
        int32_t Mode;
    } cas[] = {{"BtnExtraire", cModeExtractionRemplacer},
               {"BtnAjouter", cModeExtractionAjouter},
               {"BtnEnlever", cModeExtractionEnlever}};
    for (const auto& a : cas) {
        Extraction.Appels.clear();
        Ouvrir();
        Cliquer("CheckBoxNonPlaces");
        Cliquer("CheckBoxNonFractionnes");
        Cliquer("CheckBoxVariableCumulables");
        Cliquer("BtnDepuisListeCrs");
        static_cast<QSpinBox&>(Fiche->Controle("EditAuMoinsUnProf")).setValue(2);
        EXPECT_EQ(Fiche->CheckBox("CheckBoxVariable").State(), TCheckBoxState::cbGrayed);
        Bouton(a.Bouton);
        ASSERT_EQ(Extraction.Appels.size(), 1u) << a.Bouton;
        EXPECT_EQ(Extraction.Appels[0].Mode, a.Mode);
        EXPECT_TRUE(Extraction.Appels[0].LimiterAuxExtraits);
        const TCriteresExtractionCours& c = Extraction.Appels[0].Criteres;
        EXPECT_TRUE(c.AvecNonPlaces);
        EXPECT_FALSE(c.AvecPlaces || c.AvecVerrouilles || c.AvecEnEchec || c.AvecNonPlacables);
        EXPECT_TRUE(c.AvecNonFractionnes);
        EXPECT_FALSE(c.AvecFractionnes);
        EXPECT_FALSE(c.SansFiltrePlacement);
        EXPECT_TRUE(c.VariableCumulables);
        EXPECT_FALSE(c.VariableMobiles || c.VariableDetermines || c.FixeMobiles || c.FixeNonMobiles);
        EXPECT_EQ(c.NombreMinProfesseurs, 2u);
        EXPECT_FALSE(Fiche->Bouton("BtnAjouter").isEnabled());
    }
    // Without an extraction to run, the actions stay off.
    Contexte.Extraction = nullptr;
    Ouvrir();
    EXPECT_FALSE(Fiche->Bouton("BtnExtraire").isEnabled());
    EXPECT_FALSE(Fiche->Bouton("BtnEnlever").isEnabled());
    EXPECT_TRUE(Fiche->Bouton("BtnAnnuler").isEnabled());
    Contexte.Extraction = &Extraction;
    // Cancelling reaches nothing.
    Extraction.Appels.clear();
    Ouvrir();
    Bouton("BtnAnnuler");
    EXPECT_TRUE(Extraction.Appels.empty());
    EXPECT_FALSE(Fiche->isVisible());
}

TEST_F(FicheExtraction, CasesParentsDesProprietesDePlacement)
{
    TSXSkinCheckBox& fixe = Fiche->CheckBox("CheckBoxFixe");
    Cliquer("CheckBoxFixe"); // grey without any child: checked, with both children
    EXPECT_EQ(fixe.State(), TCheckBoxState::cbChecked);
    EXPECT_TRUE(Fiche->CheckBox("CheckBoxFixeMobiles").Checked());
    EXPECT_TRUE(Fiche->CheckBox("CheckBoxFixeDetermines").Checked());
    Cliquer("CheckBoxFixeMobiles");
    EXPECT_EQ(fixe.State(), TCheckBoxState::cbGrayed);
    Cliquer("CheckBoxFixeDetermines");
    EXPECT_EQ(fixe.State(), TCheckBoxState::cbUnchecked);
    EXPECT_FALSE(Fiche->CheckBox("CheckBoxVariableMobiles").Checked());
}

TEST_F(FicheExtraction, GlisserAjouteRetireEtRestaure)
{
    EXPECT_FALSE(Fiche->RBDansPlage().isEnabled());
    // From a free place: the rectangle of columns 1..2 and rows 2..3 is added.
    Glisser({1, 2}, {{2, 2}, {2, 3}});
    EXPECT_EQ(Choisies(), (std::vector<uint32_t>{10, 11, 18, 19}));
    EXPECT_TRUE(Fiche->RBDansPlage().isEnabled());
    EXPECT_TRUE(Fiche->RBChevauchantPlage().isEnabled());
    // Drawing brought back the placed and locked states.
    EXPECT_TRUE(Fiche->CheckBox("CheckBoxPlaces").Checked());
    EXPECT_TRUE(Fiche->CheckBox("CheckBoxVerouilles").Checked());

    // From a chosen place the drag removes; moving back shrinks the rectangle and restores.
    Souris(QEvent::MouseButtonPress, {2, 2});
    Souris(QEvent::MouseMove, {1, 3});
    EXPECT_TRUE(Choisies().empty());
    Souris(QEvent::MouseMove, {2, 3});
    EXPECT_EQ(Choisies(), (std::vector<uint32_t>{10, 11}));
    Souris(QEvent::MouseButtonRelease, {2, 3});

    QTest::mouseClick(&Fiche->RBDansPlage(), Qt::LeftButton, {}, QPoint(5, 8));
    Bouton("BtnAjouter");
    ASSERT_EQ(Extraction.Appels.size(), 1u);
    EXPECT_TRUE(Extraction.Appels[0].Criteres.EntierementDansPlage);
    EXPECT_FALSE(TMethodesBitSet::IsEmpty(Extraction.Appels[0].Criteres.Fiche.DisponibilitesFiche));
}

TEST_F(FicheExtraction, DecocherPlacesEtVerrouillesVideLesPlages)
{
    Glisser({0, 0}, {{0, 1}});
    ASSERT_EQ(Choisies().size(), 2u);
    Cliquer("CheckBoxPlaces");
    EXPECT_EQ(Choisies().size(), 2u); // "Verrouillés" still holds them
    Cliquer("CheckBoxVerouilles");
    EXPECT_TRUE(Choisies().empty());
    Glisser({3, 5}, {});
    EXPECT_EQ(Choisies(), std::vector<uint32_t>{29});
    EXPECT_TRUE(Fiche->CheckBox("CheckBoxPlaces").Checked());
    EXPECT_TRUE(Fiche->CheckBox("CheckBoxVerouilles").Checked());
}

TEST_F(FicheExtraction, LEditeurDeSemainesMontreLesSemainesAffichees)
{
    auto& editeur = static_cast<TSXSkinObjetDomaine&>(Fiche->Controle("DomaineExtraction"));
    EXPECT_EQ(editeur.DonnerDomaine(1).Domaine(), test::Intervalle(1, 10));
    // One week chosen: the days of the range grid are titled by their dates.
    Fiche->SetDomaineExtraction(test::Intervalle(2, 2));
    EXPECT_EQ(editeur.DonnerDomaine(1).Domaine(), test::Intervalle(2, 2));
    EXPECT_TRUE(Fiche->GrilleExtraction().PanelColonnes().Libelles.value(0).contains(QStringLiteral("09")));
}

TEST_F(FicheExtraction, PeriodeHorsAffichageConfirmeeOuNon)
{
    for (const bool oui : {false, true}) {
        Extraction.Appels.clear();
        Messages.Messages.clear();
        NouvelAffichage.reset();
        Contexte.DomaineAffichage = test::Intervalle(1, 10);
        Ouvrir();
        Fiche->SetDomaineExtraction(test::Intervalle(8, 12));
        Messages.Reponse = [oui](const test::TMessageEnregistre&) { return oui ? mrYes : mrNo; };
        Bouton("BtnExtraire");
        ASSERT_EQ(Messages.Messages.size(), 1);
        EXPECT_EQ(Messages.Messages[0].Type, TOzMMsgDlgType::MDTConfirmation);
        // Declining still extracts, the display weeks unchanged.
        ASSERT_EQ(Extraction.Appels.size(), 1u) << oui;
        EXPECT_EQ(Extraction.Appels[0].Criteres.DomaineExtraction, test::Intervalle(8, 12));
        EXPECT_EQ(NouvelAffichage.has_value(), oui);
        EXPECT_EQ(Contexte.DomaineAffichage, oui ? test::Intervalle(1, 12) : test::Intervalle(1, 10));
    }
}

} // namespace
} // namespace orv
