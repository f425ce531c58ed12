// The week-set editor around its cells: the layout of the label, value box, popup panel and
// strips, the value input, the label box, the first and last day, the months strip in meMois and
// the period markers dragged along their strip.
#include "controls/anciens/GraphicPanel.h"
#include "controls/domaine/PanelPeriodesDomaine.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinCustomPanelDomaine.h"
#include "controls/domaine/SXSkinMoisDomaine.h"
#include "controls/domaine/SXSkinPeriodeDomaine.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace orv {
// Named, so that its helpers do not meet those of the other tests built in the same unit.
namespace essai_disposition {

// Cells of 10 pixels from x = 1 when the row spans the editor.
constexpr int LargeurEditeur = 521;

TypeDomaine Semaines(std::initializer_list<uint32_t> ASemaines)
{
    TypeDomaine LDomaine;
    for (uint32_t LSemaine : ASemaines)
        LDomaine.Ajouter(LSemaine);
    return LDomaine;
}

void Souris(QWidget& ACible, QEvent::Type AType, QPoint APoint, Qt::MouseButtons ABoutons,
            Qt::KeyboardModifiers AModificateurs = {})
{
    const Qt::MouseButton LBouton = AType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent LEvenement(AType, QPointF(APoint), ACible.mapToGlobal(QPointF(APoint)), LBouton, ABoutons,
                           AModificateurs);
    QApplication::sendEvent(&ACible, &LEvenement);
}

// Press at one point, move through the others, release at the last.
void Tirer(QWidget& ACible, const std::vector<QPoint>& APoints)
{
    Souris(ACible, QEvent::MouseButtonPress, APoints.front(), Qt::LeftButton);
    for (size_t i = 1; i < APoints.size(); ++i)
        Souris(ACible, QEvent::MouseMove, APoints[i], Qt::LeftButton);
    Souris(ACible, QEvent::MouseButtonRelease, APoints.back(), Qt::NoButton);
}

class DispositionEditeurSemaines : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Reinitialiser();
        FEditeur.resize(LargeurEditeur, 20);
        FEditeur.SetPremierJour(EncodeDate(2024, 9, 2)); // a Monday
        FEditeur.show();
        QApplication::setActiveWindow(&FEditeur);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&FEditeur));
    }
    void TearDown() override { Reinitialiser(); }
    static void Reinitialiser()
    {
        DefinirControleDynamiqueSaisie(nullptr);
        DefinirSaisieDynamiqueEnCours(nullptr);
        IndicateursSaisieDynamique() = 0;
    }

    // Clicks the value box and runs the action on the in-place input it opens.
    void SaisirValeur(std::function<void(QLineEdit&)> AAction)
    {
        bool LOuverte = false;
        QTimer::singleShot(0, [&] {
            auto* LSaisie = dynamic_cast<QLineEdit*>(ControleDynamiqueSaisie());
            ASSERT_NE(LSaisie, nullptr);
            LOuverte = true;
            AAction(*LSaisie);
        });
        // A test that forgets to end the input fails instead of waiting for ever.
        QTimer LGarde;
        LGarde.setSingleShot(true);
        QObject::connect(&LGarde, &QTimer::timeout, [] {
            ADD_FAILURE() << "the input was never ended";
            IndicateursSaisieDynamique() |= SaisieAnnulee;
        });
        LGarde.start(5000);
        QTest::mouseClick(&FEditeur.PanelValeur(), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(LOuverte);
    }

    TSXSkinCustomDomaine FEditeur;
};

TEST_F(DispositionEditeurSemaines, PlaceDuLibelleDeLaValeurEtDuPanneauPopup)
{
    // Nothing beside the cells: the row spans the editor.
    EXPECT_EQ(FEditeur.PanelDomaine().geometry(), QRect(0, 1, LargeurEditeur, 18));
    EXPECT_EQ(FEditeur.PanelLibelle().geometry(), QRect(-2, -2, 1, 1));

    FEditeur.SetLeftDomaine(100);
    FEditeur.SetLibelle(QStringLiteral("Cours"));
    EXPECT_EQ(FEditeur.PanelLibelle().geometry(), QRect(1, 1, 99, 17));
    EXPECT_EQ(FEditeur.PanelDomaine().geometry(), QRect(100, 1, 421, 18));

    FEditeur.SetEditionValeur(true);
    EXPECT_EQ(FEditeur.PanelLibelle().geometry(), QRect(1, 1, 68, 17));
    EXPECT_EQ(FEditeur.PanelValeur().geometry(), QRect(69, 1, 30, 17));
    EXPECT_TRUE(FEditeur.PanelValeur().isVisible());

    // The popup panel takes what a whole number of cells leaves.
    int LRemplissages = 0;
    FEditeur.SetProcRemplirPopUpPeriode([&](TSXSkinCustomDomaine&) { ++LRemplissages; });
    EXPECT_EQ(FEditeur.PanelDomaine().geometry(), QRect(100, 1, 6 * 52 + 2, 18));
    EXPECT_EQ(FEditeur.PanelDomaine().LargeurRectangle(), 6);
    EXPECT_EQ(FEditeur.PanelEditionDomaine().geometry(), QRect(414, 1, 107, 18));

    // The padlock button follows the popup panel 6 pixels further.
    FEditeur.SetFaireSurClickVerrou([](TSXSkinCustomDomaine&) {});
    EXPECT_TRUE(FEditeur.PanelVerrouDomaine().isVisible());
    const QRect LPopup = FEditeur.PanelEditionDomaine().geometry();
    EXPECT_EQ(FEditeur.PanelVerrouDomaine().x(), LPopup.left() + LPopup.width() + 6);
    EXPECT_EQ(LRemplissages, 0);
}

TEST_F(DispositionEditeurSemaines, ValeurXxxEtSaisieEnPlace)
{
    FEditeur.SetEditionValeur(true);
    FEditeur.SetLibelle(QStringLiteral("Cours"));
    FEditeur.SetValeur(-1);
    EXPECT_EQ(FEditeur.PanelValeur().text(), QStringLiteral("xxx"));
    int LPost = 0;
    int LHors = 0;
    FEditeur.SurPostModificationDomaine = [&](TSXSkinCustomDomaine&) { ++LPost; };
    FEditeur.SurSaisieValeurHorsInterval = [&](TSXSkinCustomDomaine&) { ++LHors; };

    struct Cas
    {
        const char* Nom;
        int32_t Avant;
        QString Tape; // empty: Enter on the text the input starts with
        int32_t Apres;
        int Hors;
    };
    const std::vector<Cas> LCas{
        {"999 validated keeps a value without number", -1, QString(), -1, 0},
        {"a number within the bounds", -1, QStringLiteral("12"), 12, 0},
        {"beyond the maximum", 12, QStringLiteral("60"), 12, 1},
        {"below the minimum", 12, QStringLiteral("0"), 12, 1},
    };
    for (const Cas& c : LCas) {
        SCOPED_TRACE(c.Nom);
        FEditeur.SetValeur(c.Avant);
        LPost = 0;
        LHors = 0;
        SaisirValeur([&](QLineEdit& ASaisie) {
            if (c.Tape.isEmpty()) {
                EXPECT_EQ(ASaisie.text(), c.Avant < 0 ? QStringLiteral("999") : QString::number(c.Avant));
            } else {
                ASaisie.selectAll();
                QTest::keyClicks(&ASaisie, c.Tape);
            }
            QTest::keyClick(&ASaisie, Qt::Key_Return);
        });
        EXPECT_EQ(FEditeur.Valeur(), c.Apres);
        EXPECT_EQ(LHors, c.Hors);
        EXPECT_EQ(LPost, 1) << "once whatever the result";
    }
    EXPECT_EQ(FEditeur.Caption(), QStringLiteral("12"));
    EXPECT_EQ(FEditeur.PanelValeur().text(), QStringLiteral("12"));
}

TEST_F(DispositionEditeurSemaines, BornesDeLaValeur)
{
    struct Cas
    {
        int32_t Min;
        int32_t Max;
        bool Editable;
        int32_t Valeur;
    };
    // The value starts at 10; a bound it passes pulls it back (the minimum is written first).
    for (const Cas& c : std::vector<Cas>{{3, 2, false, 2},
                                         {-1, 2, true, 2},
                                         {3, -1, true, 10},
                                         {1, 52, true, 10},
                                         {5, 5, false, 5},
                                         {12, 40, true, 12}}) {
        FEditeur.SetValeurMinimale(1);
        FEditeur.SetValeurMaximale(52);
        FEditeur.SetValeur(10);
        FEditeur.SetValeurMinimale(c.Min);
        FEditeur.SetValeurMaximale(c.Max);
        EXPECT_EQ(FEditeur.ValeurEditable(), c.Editable) << c.Min << " " << c.Max;
        EXPECT_EQ(FEditeur.PanelValeur().isEnabled(), c.Editable) << c.Min << " " << c.Max;
        EXPECT_EQ(FEditeur.Valeur(), c.Valeur) << c.Min << " " << c.Max;
    }
    // A value without number is not pulled to a bound.
    FEditeur.SetValeurMinimale(-1);
    FEditeur.SetValeur(-1);
    FEditeur.SetValeurMinimale(4);
    EXPECT_EQ(FEditeur.Valeur(), -1);
}

TEST_F(DispositionEditeurSemaines, PremierEtDernierJour)
{
    EXPECT_EQ(FEditeur.PremierJourTexte(), DateToStr(EncodeDate(2024, 9, 2), FormatSettingsFrancais()));
    EXPECT_EQ(FEditeur.Jour(), 2);
    // A Wednesday: the row ends on the Sunday of that week.
    FEditeur.SetDernierJourTexte(DateToStr(EncodeDate(2024, 12, 11), FormatSettingsFrancais()));
    EXPECT_EQ(FEditeur.NombreSemaines(), 15);
    EXPECT_EQ(double(FEditeur.DernierJour()), double(EncodeDate(2024, 12, 15)));
    EXPECT_EQ(FEditeur.PanelDomaine().LargeurRectangle(), (LargeurEditeur - 1) / 15);
    // Empty: the end of the weeks as they are; an unreadable text changes nothing.
    FEditeur.SetDernierJourTexte(QString());
    EXPECT_EQ(FEditeur.NombreSemaines(), 15);
    FEditeur.SetDernierJourTexte(QStringLiteral("pas une date"));
    EXPECT_EQ(FEditeur.NombreSemaines(), 15);
    // A later first day keeps the number of weeks and moves the last day.
    FEditeur.SetPremierJourTexte(DateToStr(EncodeDate(2024, 9, 4), FormatSettingsFrancais()));
    EXPECT_EQ(FEditeur.Jour(), 4);
    EXPECT_EQ(double(FEditeur.DernierJour()), double(EncodeDate(2024, 9, 4)) + 7 * 15 - 1);
}

TEST_F(DispositionEditeurSemaines, LibelleSaisiDansSaBoite)
{
    int LModifications = 0;
    FEditeur.SurModificationLibelle = [&](TSXSkinCustomDomaine&) { ++LModifications; };
    FEditeur.SetLibelle(QStringLiteral("Cours"));
    EXPECT_FALSE(FEditeur.EditLibelle().isVisible());
    FEditeur.SetLibelleEditable(true);
    EXPECT_TRUE(FEditeur.EditLibelle().isVisible());
    FEditeur.SetLongueurLibelle(6);
    FEditeur.EditLibelle().setFocus();
    FEditeur.EditLibelle().selectAll();
    QTest::keyClicks(&FEditeur.EditLibelle(), QStringLiteral("Anglais"));
    EXPECT_EQ(FEditeur.EditLibelle().text(), QStringLiteral("Anglai"));
    QFocusEvent LSortie(QEvent::FocusOut);
    QApplication::sendEvent(&FEditeur.EditLibelle(), &LSortie);
    EXPECT_EQ(FEditeur.Libelle(), QStringLiteral("Anglai"));
    EXPECT_EQ(LModifications, 1);
}

TEST_F(DispositionEditeurSemaines, MoisGlissesEnModeMois)
{
    FEditeur.resize(LargeurEditeur, 60);
    FEditeur.SetModeEdition(TypeModeEditionCustomDomaine::meMois);
    EXPECT_TRUE(FEditeur.InfosMois());
    TSXSkinMoisDomaine& LMois = FEditeur.PanelMois();
    EXPECT_GT(LMois.height(), 1);
    EXPECT_EQ(LMois.y() + LMois.height() + 3, FEditeur.height());
    LMois.CalculerEchelle();
    int LPre = 0;
    int LPost = 0;
    FEditeur.SurPreModificationDomaine = [&](TSXSkinCustomDomaine&) { ++LPre; };
    FEditeur.SurPostModificationDomaine = [&](TSXSkinCustomDomaine&) { ++LPost; };
    // September to November; the cell row ignores presses in this mode.
    Tirer(FEditeur.PanelDomaine(), {QPoint(15, 5), QPoint(45, 5)});
    EXPECT_TRUE(FEditeur.Mois().EstVide());
    const int y = LMois.height() / 2;
    Tirer(LMois, {LMois.RectMois(1).center(), LMois.RectMois(2).center(), QPoint(LMois.RectMois(3).center().x(), y)});
    TypeDomaineMensuel LAttendu;
    for (uint32_t m : {1u, 2u, 3u})
        LAttendu.Inclure(m);
    EXPECT_EQ(FEditeur.Mois(), LAttendu);
    EXPECT_TRUE(FEditeur.Domaine().EstVide());
    EXPECT_EQ(LPre, 1);
    EXPECT_EQ(LPost, 1);
    // A press on a selected month deselects from it.
    Tirer(LMois, {LMois.RectMois(2).center()});
    LAttendu.Exclure(2);
    EXPECT_EQ(FEditeur.Mois(), LAttendu);
    // Months whose weeks lie outside the mask are not taken.
    FEditeur.SetMaskDomaine(Semaines({20, 21, 22, 23, 24, 25}));
    const TypeDomaineMensuel LAvant = FEditeur.Mois();
    Tirer(LMois, {LMois.RectMois(1).center()});
    EXPECT_EQ(FEditeur.Mois(), LAvant);
}

class PeriodesEditeurSemaines : public DispositionEditeurSemaines
{
protected:
    void SetUp() override
    {
        DispositionEditeurSemaines::SetUp();
        FEditeur.resize(LargeurEditeur, 40);
        FEditeur.SetModeEdition(TypeModeEditionCustomDomaine::mePeriode);
        FEditeur.SurRequeteSuppressionPeriode = [this](TSXSkinCustomDomaine&, int32_t) { return FAccorder; };
        FEditeur.SurRequeteModificationPeriode = [this](TSXSkinCustomDomaine&, int32_t) { return FAccorder; };
        FEditeur.SurSuppressionPeriode = [this](TSXSkinCustomDomaine&, int32_t ASemaine, bool AAgrandir) {
            FJournal.push_back("suppression " + std::to_string(ASemaine) + (AAgrandir ? " absorbee" : ""));
        };
        FEditeur.SurModificationPeriode = [this](TSXSkinCustomDomaine&, int32_t AAvant, int32_t AApres) {
            FJournal.push_back("modification " + std::to_string(AAvant) + "->" + std::to_string(AApres));
        };
        FEditeur.SurSelectionPeriode = [this](TSXSkinCustomDomaine&, int32_t ASemaine) {
            FJournal.push_back("selection " + std::to_string(ASemaine));
        };
    }
    TPanelPeriodesDomaine& Bande() { return FEditeur.PanelPeriodes(); }
    // The centre of marker k, where a press takes it.
    QPoint Centre(int k) { return Bande().Marqueur(k).geometry().center() + QPoint(1, 0); }

    bool FAccorder = true;
    std::vector<std::string> FJournal;
};

TEST_F(PeriodesEditeurSemaines, MarqueursEtEtiquettes)
{
    EXPECT_TRUE(Bande().isVisible());
    EXPECT_EQ(Bande().x(), FEditeur.PanelDomaine().x());
    EXPECT_EQ(Bande().NombrePeriodes(), 1);
    // A single period has no label.
    EXPECT_EQ(Bande().Etiquette(1).geometry(), QRect(0, 0, 0, 0));

    FEditeur.SurAccederNomPeriode = [](TSXSkinCustomDomaine&, int32_t ASemaine) {
        return ASemaine == 1 ? QStringLiteral("Premier trimestre") : QStringLiteral("T") + QString::number(ASemaine);
    };
    FEditeur.SurAccederAbreviationPeriode = [](TSXSkinCustomDomaine&, int32_t) { return QStringLiteral("P"); };
    FEditeur.SetDomainePeriodes(Semaines({5, 20}));
    ASSERT_EQ(Bande().NombrePeriodes(), 3);
    // Marker 2 points at the left edge of week 5's cell.
    const TSXSkinPeriodeDomaine& LMarqueur = Bande().Marqueur(2);
    EXPECT_EQ(LMarqueur.NumeroSemaine(), 5);
    EXPECT_EQ(LMarqueur.x() + LMarqueur.LargeurImage / 2, 40);
    EXPECT_EQ(Bande().Etiquette(2).x(), LMarqueur.x() + LMarqueur.width());
    EXPECT_EQ(Bande().Etiquette(2).x() + Bande().Etiquette(2).width(), Bande().Marqueur(3).x());
    EXPECT_EQ(Bande().Etiquette(3).x() + Bande().Etiquette(3).width(), 521);
    // Too wide a name gives way to its short name.
    EXPECT_EQ(Bande().TexteEtiquette(1), QStringLiteral("P"));
    EXPECT_EQ(Bande().TexteEtiquette(3), QStringLiteral("T20"));
    struct Cas
    {
        int Semaine;
        int Periode;
    };
    for (const Cas& c : std::vector<Cas>{{1, 1}, {4, 1}, {5, 2}, {19, 2}, {20, 3}, {52, 3}})
        EXPECT_EQ(Bande().PeriodeDeSemaine(c.Semaine), c.Periode) << c.Semaine;
}

TEST_F(PeriodesEditeurSemaines, GlisserUnMarqueur)
{
    struct Cas
    {
        const char* Nom;
        int Marqueur;
        int VersX; // where the pointer is released
        bool Accorder;
        std::vector<uint32_t> Periodes;
        std::vector<std::string> Journal;
    };
    const std::vector<Cas> LCas{
        {"the second marker onto the first", 2, 0, true, {20}, {"suppression 5"}},
        {"onto the previous marker", 3, 40, true, {5}, {"suppression 20"}},
        {"the last one to the end of the row", 3, 519, true, {5}, {"suppression 20 absorbee"}},
        {"moved to week 8", 2, 73, true, {8, 20}, {"modification 5->8"}},
        {"moved but refused", 2, 73, false, {5, 20}, {}},
        {"removal refused", 2, 0, false, {5, 20}, {}},
        {"pressed and released in place", 2, -1, true, {5, 20}, {"selection 5"}},
    };
    for (const Cas& c : LCas) {
        SCOPED_TRACE(c.Nom);
        FEditeur.SetDomainePeriodes(TypeDomaine());
        FEditeur.SetDomainePeriodes(Semaines({5, 20}));
        FJournal.clear();
        FAccorder = c.Accorder;
        const QPoint LDepart = Centre(c.Marqueur);
        const QPoint LArrivee = c.VersX < 0 ? LDepart : QPoint(c.VersX, LDepart.y());
        Tirer(Bande(), {LDepart, LArrivee});
        TypeDomaine LAttendu;
        for (uint32_t s : c.Periodes)
            LAttendu.Ajouter(s);
        EXPECT_EQ(FEditeur.DomainePeriodes().EnChaine(), LAttendu.EnChaine());
        EXPECT_EQ(FJournal, c.Journal);
        EXPECT_EQ(Bande().NumeroPeriodeDragging(), 0);
        // Every marker stands on its period's week again.
        for (int k = 2; k <= Bande().NombrePeriodes(); ++k)
            EXPECT_EQ(Bande().Marqueur(k).x() + Bande().Marqueur(k).LargeurImage / 2,
                      (Bande().Marqueur(k).NumeroSemaine() - 1) * 10);
    }
}

TEST_F(PeriodesEditeurSemaines, HorsModePeriodeLaBandeNeGlissePas)
{
    FEditeur.SetModeEdition(TypeModeEditionCustomDomaine::meFrequence);
    FEditeur.SetDomainePeriodes(Semaines({5}));
    // The week numbers go under the periods.
    EXPECT_TRUE(FEditeur.PanelSemaines().isVisible());
    EXPECT_EQ(FEditeur.PanelSemaines().y(), Bande().height() + 1);
    Tirer(Bande(), {Centre(2), QPoint(0, 2)});
    EXPECT_EQ(FEditeur.DomainePeriodes(), Semaines({5}));
    EXPECT_TRUE(FJournal.empty());
}

TEST_F(PeriodesEditeurSemaines, DoubleClicSurLaBande)
{
    int LPost = 0;
    FEditeur.SurPostModificationDomaine = [&](TSXSkinCustomDomaine&) { ++LPost; };
    FEditeur.SurCreationPeriode = [this](TSXSkinCustomDomaine&, int32_t ASemaine) {
        FJournal.push_back("creation " + std::to_string(ASemaine));
    };
    auto DoubleClic = [this](int AX) {
        QMouseEvent LEvenement(QEvent::MouseButtonDblClick, QPointF(AX, 2), Bande().mapToGlobal(QPointF(AX, 2)),
                               Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(&Bande(), &LEvenement);
    };
    // Left half of week 10's cell starts a period at 10, the right half at 11.
    DoubleClic(93);
    DoubleClic(107);
    EXPECT_EQ(FEditeur.DomainePeriodes(), Semaines({10, 12}));
    EXPECT_EQ(FJournal, (std::vector<std::string>{"creation 10", "creation 12"}));
    EXPECT_EQ(LPost, 2);
    // On a marker, only with removal by double-click.
    DoubleClic(Centre(2).x());
    EXPECT_EQ(FEditeur.DomainePeriodes(), Semaines({10, 12}));
    FEditeur.SetAvecSuppressionPeriodeSurDblClick(true);
    DoubleClic(Centre(2).x());
    EXPECT_EQ(FEditeur.DomainePeriodes(), Semaines({12}));
}

} // namespace essai_disposition
} // namespace orv
