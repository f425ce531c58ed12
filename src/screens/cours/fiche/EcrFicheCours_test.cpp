// The course sheet window driven headless over a small base: the header for no course, a
// parent, one or several weeks and a mobile course; the title's developer flag; a tool window
// of the main window; expand and reduce; coming back on the monitor; width fixed and height
// from the bottom edge only (by hand, the offscreen window system taking no move); Escape and
// the legend; a course deleted meanwhile; the outline's corners.

#include "screens/cours/fiche/EcrFicheCours.h"

#include "business/rubriques/Rubrique.h"
#include "business/testing/BaseEssaiRelations.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/listeskinnee/MenuContextuelGeneral.h"
#include "controls/menus/ListeMenuContextuelItem.h"
#include "controls/menus/MenuContextuel.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/selection/SXMultiListes.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/MemoCours.h"
#include "domain/temps/JourOV.h"
#include "grid/legende/FicheLegende.h"
#include "operations/fiche/ContexteFicheCoursEssai.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/Possede.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/fiche/GestionFicheCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QRegion>

#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

using test::TBaseEssaiVide;

// Each test gets its own small base, model and sheet, shares no window with the others, and drives
// the sheet through direct calls and hand-made events. Member order matters: Modele is built from
// F and Contexte, so both are declared before it. Fiche comes last, and is therefore the first
// member to be destroyed.
class EcrFicheCours : public ::testing::Test
{
protected:
    EcrFicheCours()
    {
        // The debug options outlive a test, so they are cleared here and again in the destructor.
        // Otherwise a flag raised by one test would change the titles that the next one reads.
        OptionsDebug() = {};
        Principale.setGeometry(0, 0, 1000, 800);
        Fiche = FairePossede<TFicheCours>(&Principale);
        // A fixed monitor area makes the expected positions independent of the machine: the left
        // limit is x = 0 and the right one x = 1280.
        Fiche->ZoneEcran = [] { return QRect(0, 0, 1280, 1024); };
    }
    ~EcrFicheCours() override
    {
        // The sheet is both owned by Fiche and a Qt child of Principale. It has to go first,
        // because Principale would otherwise delete its child and Fiche would delete it a second
        // time.
        Fiche.reset();
        OptionsDebug() = {};
    }

    // The model is emptied before the courses are added, so a second call in the same test
    // replaces the courses instead of adding to them. The window itself is kept from one call to
    // the next.
    void Montrer(std::initializer_list<uint32_t> ACours, bool AMasquerSiVide = false)
    {
        Modele.Reinitialiser(DomainePlein);
        Modele.AjouterLesCours(std::vector<uint32_t>(ACours));
        Fiche->Afficher(Modele, AMasquerSiVide, QRect());
    }

    // The event goes straight to the target, without the window system, and has been handled when
    // the call returns. ALocal may lie outside the target, which is how a drag beyond an edge is
    // played.
    void Souris(QWidget* ACible, QEvent::Type AType, const QPoint& ALocal)
    {
        const QPoint global = ACible->mapToGlobal(ALocal);
        // A release reports no button still held, while a press and a move report the left one, as
        // Qt does for a real drag.
        QMouseEvent e(AType, ALocal, global, Qt::LeftButton,
                      AType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ACible, &e);
    }

    // The legend is looked for among the application's top-level windows, so the answer is about
    // what is really shown and not about what the sheet remembers.
    static bool LegendeVisible()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<TFicheLegende*>(w) && w->isVisible())
                return true;
        return false;
    }

    test::TBaseEssaiRelations F;
    test::TContexteFicheCoursEssai Contexte;
    TypeFicheCours Modele{*F.Base, Contexte};
    QWidget Principale;
    Possede<TFicheCours> Fiche;
};

// The same empty model is shown twice, and only the hide-when-empty argument differs.
TEST_F(EcrFicheCours, FicheVideMasqueeOuSansCours)
{
    Montrer({}, true);
    EXPECT_FALSE(Fiche->isVisible()) << "an empty model with hide-when-empty hides the sheet";

    Montrer({}, false);
    EXPECT_TRUE(Fiche->isVisible());
    EXPECT_EQ(Fiche->Titre(), Txt_(u"SupConstAucun1") + QStringLiteral(" ") + Txt_(u"SupConstCours"));
    for (int32_t i = 1; i <= 8; ++i)
        EXPECT_LE(Fiche->MultiListes()->NombreLignes(i), 1) << "only the creation row in list " << i;
    // With no course the header is returned before any course is read, so its state stays unset.
    EXPECT_FALSE(Fiche->Entete().Etat.has_value());
}

TEST_F(EcrFicheCours, FenetreOutilDeLaFenetrePrincipale)
{
    // One course is enough here: the parent and the window flags do not depend on what the sheet
    // holds.
    Montrer({F.MathsA});
    EXPECT_EQ(Fiche->parentWidget(), &Principale);
    EXPECT_TRUE(Fiche->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(Fiche->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(Fiche->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "above the main window only";
}

TEST_F(EcrFicheCours, TitreSelonLesCours)
{
    // A third child for the parent: the title counts the children, not the sessions.
    const uint32_t fils3 = F.Cours(TypeParenteCours::CoursFils, TypeEtatCours::Pose, 60, 2, TBaseEssaiVide::Semaines(1, 10));
    F.Parente(F.EPSPere, fils3);
    Montrer({F.EPSPere});
    EXPECT_EQ(Fiche->Titre(), QStringLiteral("3 ") + Txt_(u"SupConstCours"));

    // An unplaced mobile course: its number of weeks twice.
    Montrer({F.Mobile});
    // The number of weeks is read from the base, so the test holds whatever the mobile course's
    // weeks are. Both %1 marks take the same value: with 10 weeks the text ends in "10 / 10".
    const uint32_t semaines = F.Base->XiCours()->Get(F.Mobile).NombreSemaines;
    EXPECT_EQ(Fiche->Titre(), Txt_(u"EcrFicheCoursSeances") + QStringLiteral(" %1 / %1").arg(semaines));
    EXPECT_NE(Fiche->Entete().Mobilite, TypeIconeMobiliteFiche::Aucune);

    // Several courses: their count.
    Montrer({F.MathsA, F.FrancaisB});
    EXPECT_EQ(Fiche->Titre(), QStringLiteral("2 ") + Txt_(u"SupConstCours"));
}

TEST_F(EcrFicheCours, LeTitreSuitLeDrapeauDeLaFiche)
{
    // Each flag is followed by a new showing, because the title is worked out when the header is
    // filled.
    OptionsDebug().NumeroCoursDansBloc = true;
    Montrer({F.MathsA});
    EXPECT_FALSE(Fiche->Titre().startsWith(QLatin1Char('#'))) << "the blocks' flag does not touch the sheet";
    OptionsDebug().NumeroCoursDansFicheCours = true;
    Montrer({F.MathsA});
    // Comparing the whole title also shows that no place follows the number when nothing is being
    // dragged.
    EXPECT_EQ(Fiche->Titre(), QStringLiteral("#%1").arg(F.MathsA));
}

TEST_F(EcrFicheCours, PeriodeUneOuPlusieursSemaines)
{
    // Tuesday, first place, week 5 only (29 September 2026).
    const uint32_t unique = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 20, 2, TBaseEssaiVide::Semaines(5, 5));
    // The day's name is asked of the same function that the header uses, so the test does not
    // depend on the language loaded.
    const QString jour = TJourOV::JourToStr(F.Base->RequetesParametresTemps()->PlaceDansLaGrilleEnJourOV(20), false, false, false);
    Montrer({unique});
    EXPECT_TRUE(Fiche->LabelPeriode()->text().startsWith(jour + QStringLiteral(" 29"))) << Fiche->LabelPeriode()->text().toStdString();
    EXPECT_TRUE(Fiche->LabelPeriode()->text().contains(Txt_(u"SupConstDe")));

    // One week in two: the day alone, every date in the hint.
    const uint32_t annee =
        F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 20, 2, TBaseEssaiVide::UneSemaineSurDeux(1, 10));
    // The course keeps place 20, so the day is still Tuesday. Only the number of weeks changes,
    // and with it the choice between a dated line and the day alone.
    Montrer({annee});
    EXPECT_FALSE(Fiche->LabelPeriode()->text().startsWith(jour + QStringLiteral(" 29")));
    EXPECT_TRUE(Fiche->LabelPeriode()->text().startsWith(jour + QStringLiteral(" ") + Txt_(u"SupConstDe")))
        << Fiche->LabelPeriode()->text().toStdString();
    // One week in two from 1 to 10 gives five dates, and five dates are joined by four separators.
    EXPECT_EQ(Fiche->LabelPeriode()->toolTip().count(QStringLiteral(", ")), 4) << Fiche->LabelPeriode()->toolTip().toStdString();
}

TEST_F(EcrFicheCours, EtendreEtReduire)
{
    Montrer({F.MathsA});
    const int32_t reduite = Fiche->width();
    // Equal minimum and maximum widths are what keep the user from resizing sideways. They must
    // follow the width when the sheet expands or reduces.
    EXPECT_EQ(Fiche->minimumWidth(), Fiche->maximumWidth()) << "the width is never the user's";
    Fiche->SetEtendue(true);
    // The difference is taken from the reduced width measured above, so only the weeks column and
    // its 2 extra pixels are checked, not an absolute size.
    EXPECT_EQ(Fiche->width() - reduite, TParametresFicheCours{}.LargeurColonneSemaines + 2);
    QApplication::processEvents();
    const TRubrique* matiere = Modele.TRubriqueNumeroDansLeGenre(2, TypeGenreRubrique::RubMatiere);
    ASSERT_NE(matiere, nullptr);
    // Both repaints are immediate, so the expanded drawing code runs here even though no pixel is
    // compared.
    Fiche->MultiListes()->repaint();
    Fiche->repaint();
    QApplication::processEvents();

    // The button names the action that comes next, not the present state: an expanded sheet offers
    // to reduce, and a reduced one offers to expand.
    EXPECT_EQ(Fiche->ImageBoutonEtendre(), QStringLiteral("FicheCoursReduction"));
    EXPECT_EQ(Fiche->BoutonEtendre()->toolTip(), Txt_(u"EcrFicheCoursReduireFiche"));

    // An expanded sheet whose left edge left the monitor comes back when reduced.
    Fiche->move(-60, 100);
    Fiche->SetEtendue(false);
    EXPECT_EQ(Fiche->width(), reduite);
    EXPECT_EQ(Fiche->x(), 0);
    EXPECT_EQ(Fiche->ImageBoutonEtendre(), QStringLiteral("FicheCoursAgrandissement"));
    EXPECT_EQ(Fiche->BoutonEtendre()->toolTip(), Txt_(u"SupConstEtendre_la_fiche3"));
}

TEST_F(EcrFicheCours, RevientSurLEcran)
{
    Montrer({F.MathsA});
    // The position is worked out from the width so that exactly 10 pixels stay visible, whatever
    // the sheet's size.
    Fiche->move(-(Fiche->width() - 10), 100);
    Fiche->Afficher(Modele, false, QRect());
    EXPECT_EQ(Fiche->x(), 0) << "less than 20 pixels showed";
    // On the right side 1280 - 1270 = 10 pixels are visible. The sheet comes back with its right
    // edge on the monitor's, not at the left limit.
    Fiche->move(1270, 100);
    Fiche->Afficher(Modele, false, QRect());
    EXPECT_EQ(Fiche->x() + Fiche->width(), 1280);
}

TEST_F(EcrFicheCours, HauteurParLeBasDeplacementParLesLibelles)
{
    Montrer({F.MathsA});
    const QRect avant = Fiche->geometry();
    // The bottom edge sizes the height, by hand when the window system takes no resize.
    Souris(Fiche.get(), QEvent::MouseButtonPress, QPoint(Fiche->width() / 2, Fiche->height() - 2));
    Souris(Fiche.get(), QEvent::MouseMove, QPoint(Fiche->width() / 2, Fiche->height() + 40));
    Souris(Fiche.get(), QEvent::MouseButtonRelease, QPoint(Fiche->width() / 2, Fiche->height()));
    // Height, width and position are checked together: a bottom-edge drag may change the first and
    // must leave the other two alone.
    EXPECT_EQ(Fiche->height(), avant.height() + 42);
    EXPECT_EQ(Fiche->width(), avant.width());
    EXPECT_EQ(Fiche->pos(), avant.topLeft());
    // Never below its smallest height.
    Souris(Fiche.get(), QEvent::MouseButtonPress, QPoint(Fiche->width() / 2, Fiche->height() - 2));
    // A move far above the sheet asks for a negative height, which must stop at the minimum.
    Souris(Fiche.get(), QEvent::MouseMove, QPoint(Fiche->width() / 2, -500));
    Souris(Fiche.get(), QEvent::MouseButtonRelease, QPoint(Fiche->width() / 2, 0));
    EXPECT_EQ(Fiche->height(), Fiche->HauteurMinFiche());

    // The title label drags the window; the top edge does not size it.
    const QPoint position = Fiche->pos();
    const int32_t hauteur = Fiche->height();
    // The press goes to the label but the moves go to the sheet, which has to carry on a drag
    // begun on one of its children.
    Souris(Fiche->LabelPeriode(), QEvent::MouseButtonPress, QPoint(2, 2));
    // The label's point (32, 12) is converted to the sheet's coordinates. Against the press at (2,
    // 2) this is a move of (30, 10), the offset expected below.
    Souris(Fiche.get(), QEvent::MouseMove, Fiche->mapFromGlobal(Fiche->LabelPeriode()->mapToGlobal(QPoint(32, 12))));
    Souris(Fiche.get(), QEvent::MouseButtonRelease, QPoint(0, 0));
    EXPECT_EQ(Fiche->pos(), position + QPoint(30, 10));
    EXPECT_EQ(Fiche->height(), hauteur);
}

TEST_F(EcrFicheCours, EchapMasqueEtLaLegendeRevient)
{
    // The legend has two facts that must not be confused: whether it is visible now, and whether
    // the user left it open. Escape changes only the first.
    Montrer({F.MathsA});
    EXPECT_EQ(Fiche->BoutonLegende()->toolTip(), Txt_(u"EcrFicheCoursHintMontrerLegende"));
    Fiche->BasculerLegende();
    QApplication::processEvents();
    EXPECT_TRUE(LegendeVisible());
    EXPECT_EQ(Fiche->BoutonLegende()->toolTip(), Txt_(u"EcrFicheCoursHintMasquerLegende")) << "the button now hides it";
    QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key is sent to the sheet itself, so the test needs no keyboard focus, which an offscreen
    // window may not have.
    QApplication::sendEvent(Fiche.get(), &echap);
    QApplication::processEvents();
    EXPECT_FALSE(Fiche->isVisible());
    EXPECT_FALSE(LegendeVisible());
    // The sheet still remembers an open legend while both windows are hidden. This is what lets
    // the next showing bring it back.
    EXPECT_TRUE(Fiche->LegendeOuverte());
    Fiche->Afficher(Modele, false, QRect());
    QApplication::processEvents();
    EXPECT_TRUE(LegendeVisible()) << "the legend comes back with the sheet";
    // The second toggle closes the legend for good, and the hint goes back to offering to show it.
    Fiche->BasculerLegende();
    QApplication::processEvents();
    EXPECT_EQ(Fiche->BoutonLegende()->toolTip(), Txt_(u"EcrFicheCoursHintMontrerLegende"));
}

// The label's hint of a line comes from the sheet's hint of its rubric, on column "1" only, and is
// shown even where the label fits.
TEST_F(EcrFicheCours, LeHintDUneLigneEstCeluiDeSaRubrique)
{
    Montrer({F.MathsA});
    Fiche->HintLigne = [](TypeFicheCours&, const TRubrique& ARubrique) { return QStringLiteral("H ") + ARubrique.LibelleRubrique; };
    TSXMultiListes* listes = Fiche->MultiListes();
    ASSERT_TRUE(listes->SurListeAccederHint);
    const TRubrique* durand = Modele.ChercherTRubrique(F.Durand, TypeGenreRubrique::RubProfesseur);
    ASSERT_NE(durand, nullptr);
    const uint32_t ligne = Modele.NumeroDeLaRubriqueDansLeGenre(durand) - 1;
    QString colonne = QStringLiteral("1");
    int32_t sup = 0;
    EXPECT_EQ(listes->SurListeAccederHint(listes, 1, 1, ligne, colonne, sup), QStringLiteral("H ") + durand->LibelleRubrique);
    EXPECT_TRUE(listes->SurListeAutoriserHint(listes, 1, ligne, colonne));
    // The same line on another column must give no text, or the hint would also appear over cells
    // that are not the label.
    colonne = QStringLiteral("2");
    EXPECT_TRUE(listes->SurListeAccederHint(listes, 1, 2, ligne, colonne, sup).isEmpty());
    // With no hint function set, the list must refuse the hint and not call an empty function,
    // which would throw.
    Fiche->HintLigne = {};
    colonne = QStringLiteral("1");
    EXPECT_FALSE(listes->SurListeAutoriserHint(listes, 1, ligne, colonne));
}

TEST_F(EcrFicheCours, CoursSupprimeEntreTemps)
{
    const uint32_t c = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 20, 2, TBaseEssaiVide::Semaines(5, 5));
    Montrer({c});
    // The course is destroyed in the base while the model still holds its number, so the refresh
    // meets a number that no longer leads to a course.
    F.Base->XiCours()->DetruireArticle(c);
    Fiche->Actualiser(Modele);
    EXPECT_TRUE(Fiche->Entete().ModeleReinitialise);
    EXPECT_TRUE(Modele.Cours.empty()) << "the model starts again without the stale course";
    EXPECT_EQ(Fiche->Titre(), Txt_(u"SupConstAucun1") + QStringLiteral(" ") + Txt_(u"SupConstCours"));

    // Deleted after being noted: dropped at the next activation, the other course kept.
    const uint32_t d = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 40, 2, TBaseEssaiVide::Semaines(5, 5));
    // Two courses are shown this time, so that the test can tell removing one number from starting
    // the model again.
    Montrer({d, F.MathsA});
    Modele.CoursSupprimesAVerifier.insert(d);
    F.Base->XiCours()->DetruireArticle(d);
    Fiche->RetirerCoursSupprimesDeLaFiche();
    EXPECT_EQ(Modele.Cours, std::set<uint32_t>{F.MathsA});
    // The list of numbers to check must be emptied too, so that the same deletion is not handled
    // again at a later activation.
    EXPECT_TRUE(Modele.CoursSupprimesAVerifier.empty());
}

TEST_F(EcrFicheCours, MasqueDeLaFenetre)
{
    Montrer({F.MathsA});
    // The mask is the window's real outline: points outside it are neither drawn nor clickable.
    // The title band is wider than the body, so the far left is inside at the top and outside
    // halfway down.
    const QRegion masque = Fiche->mask();
    const int32_t w = Fiche->width();
    const int32_t h = Fiche->height();
    EXPECT_TRUE(masque.contains(QPoint(1, 1))) << "the title band's corner";
    EXPECT_FALSE(masque.contains(QPoint(2, h / 2))) << "left of the body";
    EXPECT_FALSE(masque.contains(QPoint(18, h - 1))) << "the rounded bottom-left corner";
    EXPECT_TRUE(masque.contains(QPoint(w / 2, h / 2)));
    EXPECT_FALSE(masque.contains(QPoint(w - 2, h / 2))) << "right of the body";
}

TEST_F(EcrFicheCours, ImageDeReference)
{
    Montrer({F.MathsA, F.FrancaisB});
    QImage image(Fiche->size(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, and the sheet is drawn only inside its mask. Without this
    // fill the corners would differ from run to run and the comparison with them.
    image.fill(Qt::black);
    Fiche->render(&image, QPoint(), Fiche->mask());
    EXPECT_TRUE(test::ComparerAvecReference(image, ::orv::test::DossierReferencesEssai(), QStringLiteral("fiche-deux-cours")));
}

TEST_F(EcrFicheCours, GestionAvantEtApresLaFenetre)
{
    // The second function reads this pointer by reference at each call, so changing it later plays
    // the change of base without building a new manager.
    TypeFicheCours* source = &Modele;
    TGestionFicheCours gestion([this] { return &Principale; }, [&source] { return source; });
    // Before the first show: nothing happens, nothing is made.
    gestion.ActualiserFicheCours();
    gestion.MasquerFicheCours();
    gestion.RedessinerFicheCours();
    EXPECT_EQ(gestion.Fenetre(), nullptr);
    EXPECT_FALSE(gestion.FenetreVisible());
    Modele.AjouterLesCours({F.MathsA, F.FrancaisB});
    gestion.AfficherFicheCours(true);
    ASSERT_NE(gestion.Fenetre(), nullptr);
    EXPECT_TRUE(gestion.FenetreVisible());
    EXPECT_EQ(gestion.Fenetre()->Titre(), QStringLiteral("2 ") + Txt_(u"SupConstCours"));
    // A new base's model: the window forgets the old one.
    source = nullptr;
    EXPECT_EQ(gestion.Fenetre()->Modele(), nullptr);
    gestion.RedessinerFicheCours();
    gestion.MasquerFicheCours();
    EXPECT_FALSE(gestion.FenetreVisible());

    // Prepared when a base's user settings load: made, hidden, then refreshed quietly.
    TGestionFicheCours preparee([this] { return &Principale; }, [this] { return &Modele; });
    preparee.PreparerFenetre();
    ASSERT_NE(preparee.Fenetre(), nullptr);
    EXPECT_FALSE(preparee.FenetreVisible());
    preparee.ActualiserFicheCours();
    EXPECT_FALSE(preparee.FenetreVisible());
}

// The e-mail and SMS buttons show by the user's rights; the e-mail one is enabled when someone
// can receive it, the SMS one when a line may (a teacher here); a replacement under way holds
// all three. Leftwards from the legend: SMS, e-mail, memo.
TEST_F(EcrFicheCours, BoutonsMailSMSEtMemo)
{
    // The functions below capture these by reference, so a test step only changes a value and asks
    // for a refresh. The values must outlive those calls.
    bool mails = false, sms = false, destinataires = false, remplacement = false;
    Fiche->DroitEnvoiMails = [&] { return mails; };
    Fiche->DroitEnvoiSMS = [&] { return sms; };
    Fiche->DestinatairesMail = [&] { return destinataires; };
    Fiche->RemplacementEnCours = [&] { return remplacement; };
    Montrer({F.MathsA});
    // isHidden tells whether the button itself was hidden, whatever the state of its parent
    // windows.
    EXPECT_TRUE(Fiche->BoutonMail()->isHidden());
    EXPECT_TRUE(Fiche->BoutonSMS()->isHidden());
    EXPECT_FALSE(Fiche->BoutonMemo()->isHidden());
    EXPECT_TRUE(Fiche->BoutonMemo()->isEnabled());

    mails = sms = true;
    Montrer({F.MathsA});
    EXPECT_FALSE(Fiche->BoutonMail()->isHidden());
    EXPECT_FALSE(Fiche->BoutonMail()->isEnabled()) << "nobody to write to";
    EXPECT_FALSE(Fiche->BoutonSMS()->isHidden());
    EXPECT_TRUE(Fiche->BoutonSMS()->isEnabled()) << "the course's teacher may receive it";
    EXPECT_LT(Fiche->BoutonMemo()->x(), Fiche->BoutonMail()->x());
    EXPECT_LT(Fiche->BoutonMail()->x(), Fiche->BoutonSMS()->x());

    destinataires = true;
    // InvalidateListes must work out the buttons again by itself, without the sheet being shown
    // anew.
    Fiche->InvalidateListes();
    EXPECT_TRUE(Fiche->BoutonMail()->isEnabled());

    remplacement = true;
    Fiche->InvalidateListes();
    EXPECT_FALSE(Fiche->BoutonMail()->isEnabled());
    EXPECT_FALSE(Fiche->BoutonSMS()->isEnabled());
    EXPECT_FALSE(Fiche->BoutonMemo()->isEnabled());

    // Clicks reach the commands.
    remplacement = false;
    Fiche->InvalidateListes();
    int memo = 0;
    Fiche->SurMemo = [&memo] { ++memo; };
    test::CliquerBouton(*Fiche->BoutonMemo());
    EXPECT_EQ(memo, 1);
}

// The sheet's context menu takes the program's general items of the course groups only, and
// takes them again once a language change rebuilt them.
TEST_F(EcrFicheCours, MenuContextuelDesGroupesDeCours)
{
    // The general menu is local to the test but registered for the whole program, so it must be
    // unregistered before the test ends, or a dangling pointer would be left.
    TSingletonMenuContextuelOV general;
    QAction placer, aide, imprimer;
    // Counting the constructions proves that the items were rebuilt: the number of items alone
    // would be 2 in both cases.
    int constructions = 0;
    general.SetOnRemplirListeItemsMenuGeneral([&](Possede<TListeMenuContextuelItem>& AListe) {
        ++constructions;
        AListe = FairePossede<TListeMenuContextuelItem>();
        AListe->Ajouter(&placer, 11, 1, QStringLiteral("Placer"));
        AListe->Ajouter(&aide, 9, 1, QStringLiteral("Aide"));
        AListe->Ajouter(&imprimer, 30, 1, QStringLiteral("Imprimer"));
    });
    DefinirMenuContextuelGeneral(&general);
    Fiche->ReinitialiserMenuContextuel();
    EXPECT_EQ(Fiche->MenuContextuel()->ItemListe().Count(), 2) << "groups 11 and 30, not 9";
    // Releasing the list plays the language change. The items are built a second time only when
    // the context menu is next asked for.
    general.LibererListeItemsMenuGeneral();
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), Fiche->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Fiche.get(), &e);
    EXPECT_EQ(constructions, 2) << "the menu asked for the rebuilt items";
    EXPECT_EQ(Fiche->MenuContextuel()->ItemListe().Count(), 2);
    // The context event leaves a popup open. It is closed here so that it does not stay among the
    // application's windows during the following tests.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = dynamic_cast<QMenu*>(w); m && m->isVisible())
            m->close();
    DefinirMenuContextuelGeneral(nullptr);
}

// The memo button tells whether a course of the sheet (a parent through its children) has a memo.
TEST_F(EcrFicheCours, LeMemoDesCoursDeLaFiche)
{
    Montrer({F.MathsA, F.EPSPere});
    // Checked before any memo is added, so the later true can come only from the change made
    // between the two showings.
    EXPECT_FALSE(Fiche->Entete().AvecMemo);
    TypeMemoCours memo;
    memo.Texte = QStringLiteral("Salle informatique");
    const uint32_t numero = F.Base->XiMemoCOurs()->CreerCS(memo);
    // The child is read, changed, and written back: the base knows of the memo only after
    // ModifierCS. The child is not itself in the sheet, so the memo can be found only through its
    // parent.
    TypeCours fils = F.Base->XiCours()->Get(F.EPSFils2);
    fils.NumeroMemo = numero;
    F.Base->XiCours()->ModifierCS(F.EPSFils2, fils);
    Montrer({F.MathsA, F.EPSPere});
    EXPECT_TRUE(Fiche->Entete().AvecMemo) << "the parent's child has a memo";
}

} // namespace
} // namespace orv
