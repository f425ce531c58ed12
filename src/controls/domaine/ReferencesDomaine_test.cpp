// The week-set editor and its panel as they show, compared with reference pictures: the marks of
// the cells, the frequency mode with its periods and week numbers, the months mode, and a panel
// of four rows with a label column and its buttons on the right.

#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"

#include "controls/testing/EnfantEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace orv {
// Named, so that its helpers do not meet those of the other tests built in the same unit.
namespace essai_references {

// Lists scattered weeks in place, while De builds a run of neighbouring ones.
TypeDomaine Semaines(std::initializer_list<uint32_t> ASemaines)
{
    TypeDomaine LDomaine;
    for (uint32_t LSemaine : ASemaines)
        LDomaine.Ajouter(LSemaine);
    return LDomaine;
}

TypeDomaine De(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine LDomaine;
    LDomaine.AjouterIntervalle(ADebut, AFin);
    return LDomaine;
}

// GoogleTest builds a new fixture for each test, so the window starts without children. A test
// adds its controls to it, and one grab of the window takes them together.
class ReferencesDomaine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The font and background are set here because a picture comparison would otherwise follow
        // the desktop's defaults.
        FFenetre.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
        FFenetre.setAutoFillBackground(true);
        FFenetre.setPalette(QPalette(QColor(0xF0, 0xF0, 0xF0)));
    }
    TSXSkinCustomDomaine& Editeur(const QRect& ARect)
    {
        auto* LEditeur = test::CreerEnfant<TSXSkinCustomDomaine>(&FFenetre);
        LEditeur->setGeometry(ARect);
        // An editor starts on today's date. A set first day keeps the month limits and week
        // numbers the same from one run to the next; 31 August 2026 is a Monday.
        LEditeur->SetPremierJour(EncodeDate(2026, 8, 31));
        LEditeur->SetCouleurSelection(0x0090FB90);
        LEditeur->SetCouleurNonSelection(0x00D0D0D0);
        return *LEditeur;
    }
    ::testing::AssertionResult Comparer(const char* ANom)
    {
        // The editor looks for its skin when it is first shown, and a hidden row gets its resize
        // event late, so the window must be exposed before the grab. A window that does not show
        // fails with its own message rather than as a difference of pictures.
        FFenetre.show();
        if (!QTest::qWaitForWindowExposed(&FFenetre))
            return ::testing::AssertionFailure() << "window not shown";
        return test::ComparerAvecReference(FFenetre.grab().toImage(), ::orv::test::DossierReferencesEssai(),
                                           QString::fromLatin1(ANom));
    }

    QWidget FFenetre;
};

TEST_F(ReferencesDomaine, MarquesDesCellules)
{
    FFenetre.resize(540, 96);
    // Cells of 10 pixels, then of 20 for 26 weeks.
    for (int i = 0; i < 2; ++i) {
        // The editors sit at y 8 and y 52. With no label the cells take the whole width: (521 - 1)
        // / 52 gives 10 pixels and (521 - 1) / 26 gives 20.
        TSXSkinCustomDomaine& e = Editeur(QRect(8, 8 + 44 * i, 521, 36));
        if (i == 1)
            e.SetNombreSemaines(26);
        e.SetOptions(Ocd_Rect3d | Ocd_Nombres);
        // Weeks 41 to 52 fall outside the mask on the first row; the 26 weeks of the second are
        // inside it.
        e.SetMaskDomaine(De(1, 40));
        e.SetDomaine(Semaines({2, 3, 4, 5, 12, 13, 20, 21, 22}));
        e.SetDomaineFerie(Semaines({8, 9, 21}));
        // The marks overlap: week 4 is selected and locked, week 21 is selected, locked and a
        // holiday, and week 14 is locked without being selected. The picture therefore also covers
        // how marks combine.
        e.SetDomaineVerrouille(Semaines({4, 14, 21}));
        e.SetDomaineCroixDures(Semaines({16}));
        e.SetDomaineCroixSouples(Semaines({17}));
        e.SetDomaineVoeux(Semaines({18, 19}));
        e.SetDomaineGrise(Semaines({6, 7, 24}));
        e.SetDomaineFond(Semaines({10, 11}));
        e.SetDomaineRonds(Semaines({23, 25}));
        e.SetDomaineUnePlaceLibreDansSemaineHorsDomaine(Semaines({15}));
        e.SetDomaineUnePlaceLibreAvecProblemeSalleHorsDomaine(Semaines({1}));
    }
    EXPECT_TRUE(Comparer("domaine_marques"));
}

TEST_F(ReferencesDomaine, FrequenceAvecSesPeriodes)
{
    FFenetre.resize(540, 80);
    TSXSkinCustomDomaine& e = Editeur(QRect(8, 8, 521, 64));
    // This mode is the one in which the layout can show the strip of week numbers.
    e.SetModeEdition(TypeModeEditionCustomDomaine::meFrequence);
    e.SetOptions(Ocd_Rect3d | Ocd_Nombres);
    // Week 1 starts a period without being listed, so these three starts make four periods.
    e.SetDomainePeriodes(Semaines({14, 27, 40}));
    e.SetDomaineFerie(Semaines({8, 9, 17}));
    e.SurAccederNomPeriode = [](TSXSkinCustomDomaine&, int32_t ASemaine) {
        return QStringLiteral("Période dès %1").arg(ASemaine);
    };
    EXPECT_TRUE(Comparer("domaine_frequence"));
}

TEST_F(ReferencesDomaine, ModeMoisAvecSesMois)
{
    FFenetre.resize(540, 60);
    TSXSkinCustomDomaine& e = Editeur(QRect(8, 8, 521, 44));
    e.SetCouleurMoisSelection(0x0090FB90);
    e.SetCouleurFondMois(0x00E8E8E8);
    // Entering this mode also turns the month strip on and makes it half as tall again as its
    // font.
    e.SetModeEdition(TypeModeEditionCustomDomaine::meMois);
    TypeDomaineMensuel LMois;
    for (uint32_t m : {2u, 3u, 7u})
        LMois.Inclure(m);
    // Writes the week set too, derived from these months and the first day.
    e.SetMois(LMois);
    EXPECT_TRUE(Comparer("domaine_mois"));
}

TEST_F(ReferencesDomaine, PanneauDeQuatreLignes)
{
    FFenetre.resize(720, 120);
    auto* LPanneau = test::CreerEnfant<TSXSkinObjetDomaine>(&FFenetre);
    LPanneau->setGeometry(4, 4, 712, 112);
    LPanneau->SetNombreDomaines(4);
    LPanneau->SetOptionDomaine(TypeOptionDomaine::OdEdition);
    LPanneau->SetOrientationBoutons(TypeOrientationBoutons::ObDroite);
    LPanneau->SetLeftDomaines(125);
    LPanneau->SetPremierJourTexte(QStringLiteral("31/08/2026"));
    LPanneau->SetLibelleDomaines({QStringLiteral("Période active"), QStringLiteral("Potentiel"),
                                  QStringLiteral("Cours"), QStringLiteral("Ressource")});
    // Nothing is clicked in this test, so the handlers stay empty.
    LPanneau->SetSurClickInfoDomaine([](TSXSkinObjetDomaine&) {});
    LPanneau->SetSurClickBoutonCloturer([](TSXSkinObjetDomaine&) {});
    const int32_t LCouleurs[] = {0x00FFFFFF, 0x00FFB793, 0x0090FB90, 0x0085FAFC};
    const TypeDomaine LDomaines[] = {De(1, 52), De(14, 26), Semaines({3, 5, 7, 9, 30}), De(40, 52)};
    // Rows are numbered from 1 and the arrays from 0, hence the i - 1.
    for (int i = 1; i <= 4; ++i) {
        TSXSkinCustomDomaine& e = LPanneau->DonnerDomaine(i);
        e.SetCouleurSelection(LCouleurs[i - 1]);
        e.SetDomaine(LDomaines[i - 1]);
    }
    EXPECT_TRUE(Comparer("panneau_quatre_lignes"));
}

} // namespace essai_references
} // namespace orv
