// The holidays page over a world of spies: a typed first Monday moved to the nearest Monday and
// written, the warning that names the lost holidays and keeps the stored Monday on No, holidays
// painted with the mouse (one period a week row, the start day deciding between adding and
// removing, nothing outside the year), the list's deletion, and a refused write told with the
// stored state shown again.

#include "screens/parametres/temps/FicheParametreEtablissementFeries.h"

#include "controls/calendrier/SXbsSkinDateEdit.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "platform/rtl/Possede.h"
#include "screens/parametres/temps/GrilleJoursFeries.h"
#include "screens/parametres/temps/testing/MondeParametresTempsEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>
#include <QTest>
#include <QTableWidget>

#include <memory>

namespace orv {
namespace {

int64_t JourFerie(int AAnnee, int AMois, int AJour)
{
    return QDateEnJour(QDate(AAnnee, AMois, AJour));
}

class PageFeries : public ::testing::Test
{
protected:
    Possede<TFicheParametreEtablissementFeries> Creer()
    {
        Possede<TFicheParametreEtablissementFeries> page(
            TImplFrameAffichage::Construire<TFicheParametreEtablissementFeries>(nullptr, Monde));
        page->GrilleJoursFeries()->resize(490, 200);
        Monde.Journal.Appels.clear();
        return page;
    }
    // The page on show at the size of the settings dialog's pages, so its month tabs take clicks.
    static void Montrer(TFicheParametreEtablissementFeries& APage)
    {
        APage.resize(780, 520);
        APage.show();
        QApplication::processEvents();
    }
    // Presses on one cell, moves over the other and releases there (the events sent to the
    // grid itself, as the mouse sends them).
    static void Peindre(TGrilleJoursFeries& AGrille, QPoint ADe, QPoint AA)
    {
        const auto envoyer = [&](QEvent::Type AType, QPoint ACellule, Qt::MouseButtons ABoutons) {
            const QPointF point = AGrille.RectCellule(ACellule.x(), ACellule.y()).center();
            QMouseEvent evenement(AType, point, AGrille.mapToGlobal(point), Qt::LeftButton, ABoutons, {});
            QApplication::sendEvent(&AGrille, &evenement);
        };
        envoyer(QEvent::MouseButtonPress, ADe, Qt::LeftButton);
        envoyer(QEvent::MouseMove, AA, Qt::LeftButton);
        envoyer(QEvent::MouseButtonRelease, AA, Qt::NoButton);
    }

    test::TMondeParametresTempsEssai Monde;
};

TEST_F(PageFeries, UnPremierLundiSaisiVaAuLundiLePlusProche)
{
    struct Cas
    {
        const char* Nom;
        QDate Saisie;
        QString Stocke;
    };
    for (const Cas& c : {Cas{"un jeudi", QDate(2026, 9, 10), "07/09/2026"}, Cas{"un samedi", QDate(2026, 9, 12), "14/09/2026"},
                         Cas{"un lundi", QDate(2026, 9, 21), "21/09/2026"}}) {
        Monde.Temps.FPremiereDate = EncodeDate(2026, 8, 31);
        auto page = Creer();
        page->Edit1erLundi()->SetDate(DateDeJour(QDateEnJour(c.Saisie)));
        EXPECT_EQ(Monde.Journal.Appels, QStringList({"ModifierPremiereDate " + c.Stocke})) << c.Nom;
        EXPECT_EQ(test::DateEssai(Monde.Temps.FPremiereDate), c.Stocke) << c.Nom;
        EXPECT_EQ(test::DateEssai(page->Edit1erLundi()->Date()), c.Stocke) << c.Nom;
        EXPECT_TRUE(Monde.Questions.isEmpty()) << c.Nom;
        EXPECT_EQ(Monde.Panneau.last(), "premier jour") << c.Nom;
    }
}

// A first Monday typed digit by digit over the stored one is taken once, when the input ends:
// the dates on the way ("01/08/2026" after the first key, a Saturday) are neither written nor
// warned about.
TEST_F(PageFeries, UnPremierLundiTapeChiffreParChiffreEstPrisUneFoisALaFin)
{
    Monde.Temps.FPremiereDate = EncodeDate(2026, 8, 31);
    Monde.Feries.Ajouter(JourFerie(2027, 8, 25), JourFerie(2027, 8, 25));
    auto page = Creer();
    Montrer(*page);
    TSXbsSkinDateEdit& edit = *page->Edit1erLundi();
    QTest::mouseClick(&edit, Qt::LeftButton, {}, edit.rect().center());
    ASSERT_TRUE(edit.hasFocus());
    QTest::keyClick(&edit, Qt::Key_Home);
    test::TaperLesTouches(edit, QStringLiteral("10092026"));
    EXPECT_EQ(edit.text(), QStringLiteral("10/09/2026"));
    EXPECT_TRUE(Monde.Journal.Appels.isEmpty()) << Monde.Journal.Appels.join(u'|').toStdString();
    EXPECT_TRUE(Monde.Questions.isEmpty()) << Monde.Questions.join(u'|').toStdString();
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(Monde.Journal.Appels, QStringList({"ModifierPremiereDate 07/09/2026"}));
    EXPECT_EQ(test::DateEssai(edit.Date()), QStringLiteral("07/09/2026"));
    // The holiday of 25/08/2027 stays in the year that now ends on 05/09/2027: no warning.
    EXPECT_TRUE(Monde.Questions.isEmpty()) << Monde.Questions.join(u'|').toStdString();
    // Leaving the field after that changes nothing more.
    Monde.Journal.Appels.clear();
    edit.clearFocus();
    QApplication::processEvents();
    EXPECT_TRUE(Monde.Journal.Appels.isEmpty());
}

TEST_F(PageFeries, DeplacerLePremierLundiSurUnFerieAvertitEtNonLeGarde)
{
    Monde.Feries.Ajouter(JourFerie(2026, 9, 2), JourFerie(2026, 9, 2));
    Monde.Feries.Ajouter(JourFerie(2027, 8, 25), JourFerie(2027, 8, 25));
    Monde.Demandes = 3;
    Monde.ReponseConfirmation = false;
    auto page = Creer();
    page->Edit1erLundi()->SetDate(EncodeDate(2026, 9, 7));
    ASSERT_EQ(Monde.Questions.size(), 1);
    const QString question = Monde.Questions.first();
    EXPECT_TRUE(question.contains("31/08/2026") && question.contains("07/09/2026")) << question.toStdString();
    EXPECT_TRUE(question.contains("3 demande")) << question.toStdString();
    EXPECT_TRUE(Monde.Journal.Appels.isEmpty());
    EXPECT_EQ(test::DateEssai(Monde.Temps.FPremiereDate), "31/08/2026");
    EXPECT_EQ(test::DateEssai(page->Edit1erLundi()->Date()), "31/08/2026");

    // Moving it earlier names the days after the new year's end.
    Monde.Questions.clear();
    page->Edit1erLundi()->SetDate(EncodeDate(2026, 8, 24));
    ASSERT_EQ(Monde.Questions.size(), 1);
    EXPECT_TRUE(Monde.Questions.first().contains("23/08/2027") && Monde.Questions.first().contains("29/08/2027"))
        << Monde.Questions.first().toStdString();

    // Yes writes it.
    Monde.ReponseConfirmation = true;
    page->Edit1erLundi()->SetDate(EncodeDate(2026, 9, 7));
    EXPECT_EQ(Monde.Journal.Appels, QStringList({"ModifierPremiereDate 07/09/2026"}));
}

TEST_F(PageFeries, LesOngletsEtLesCellulesSuiventLAnnee)
{
    auto page = Creer();
    EXPECT_EQ(page->TabSetMois()->count(), 13);
    EXPECT_EQ(page->TabSetMois()->tabText(0), "août");
    EXPECT_EQ(page->TabSetMois()->tabText(12), "août");
    Monde.Temps.FPremiereDate = EncodeDate(2027, 1, 4);
    auto janvier = Creer();
    EXPECT_EQ(janvier->TabSetMois()->count(), 12);
}

TEST_F(PageFeries, PeindreUnRectangleAjouteUnePeriodeParSemaine)
{
    auto page = Creer();
    Montrer(*page);
    test::CliquerOnglet(*page->TabSetMois(), 1); // September 2026, from Monday 31 August
    Peindre(*page->GrilleJoursFeries(), {1, 1}, {3, 2});
    EXPECT_EQ(Monde.Journal.Appels, QStringList({"Ajouter 08/09/2026 10/09/2026", "Ajouter 15/09/2026 17/09/2026"}));
    EXPECT_EQ(page->ListeJoursFeries()->rowCount(), 2);
    EXPECT_EQ(page->ListeJoursFeries()->item(1, 0)->text(), "15/09/2026");
    EXPECT_TRUE(page->GrilleJoursFeries()->Feriee(2, 2));
    EXPECT_FALSE(page->GrilleJoursFeries()->Feriee(4, 2));
    EXPECT_EQ(Monde.Panneau.last(), "semaines");
}

TEST_F(PageFeries, PartirDUnFerieRetireToutLeRectangle)
{
    Monde.Feries.Ajouter(JourFerie(2026, 9, 8), JourFerie(2026, 9, 8));
    Monde.Feries.Ajouter(JourFerie(2026, 9, 16), JourFerie(2026, 9, 16));
    auto page = Creer();
    Montrer(*page);
    test::CliquerOnglet(*page->TabSetMois(), 1);
    ASSERT_TRUE(page->GrilleJoursFeries()->Feriee(1, 1));
    Peindre(*page->GrilleJoursFeries(), {1, 1}, {3, 2});
    EXPECT_EQ(Monde.Journal.Appels,
              QStringList({"SupprimerPeriode 08/09/2026 10/09/2026", "SupprimerPeriode 15/09/2026 17/09/2026"}));
    EXPECT_TRUE(Monde.Feries.Jours.empty());
    EXPECT_EQ(page->ListeJoursFeries()->rowCount(), 0);
}

TEST_F(PageFeries, UnClicHorsDeLAnneeNePeintRien)
{
    auto page = Creer();
    Montrer(*page);
    test::CliquerOnglet(*page->TabSetMois(), 0); // from Monday 27 July 2026
    Peindre(*page->GrilleJoursFeries(), {0, 0}, {6, 5});
    EXPECT_TRUE(Monde.Journal.Appels.isEmpty());
    EXPECT_FALSE(page->GrilleJoursFeries()->EnPeinture());
    // Not editable: the grid takes no press.
    Monde.Administrateur = false;
    auto lecture = Creer();
    EXPECT_FALSE(lecture->GrilleJoursFeries()->isEnabled());
    EXPECT_FALSE(lecture->ListeJoursFeries()->isEnabled());
    EXPECT_FALSE(lecture->Edit1erLundi()->isEnabled());
}

TEST_F(PageFeries, LaListeSupprimeEtMontreLeMoisDuFerie)
{
    Monde.Feries.Ajouter(JourFerie(2026, 11, 11), JourFerie(2026, 11, 11));
    Monde.Feries.Ajouter(JourFerie(2027, 5, 1), JourFerie(2027, 5, 1));
    auto page = Creer();
    Montrer(*page);
    QTableWidget& liste = *page->ListeJoursFeries();
    const QRect ligne = liste.visualItemRect(liste.item(1, 0)) & liste.viewport()->rect();
    ASSERT_FALSE(ligne.isEmpty()) << "the second holiday is not on show";
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, ligne.center());
    EXPECT_EQ(page->TabSetMois()->currentIndex(), 9);
    ASSERT_TRUE(liste.hasFocus());
    QTest::keyClick(&liste, Qt::Key_Delete);
    EXPECT_EQ(Monde.Journal.Appels, QStringList({"Supprimer 2"}));
    EXPECT_EQ(page->ListeJoursFeries()->rowCount(), 1);
}

TEST_F(PageFeries, UnRefusEstDitEtLaPageMontreCeQuiEstStocke)
{
    Monde.Journal.Refuser = {"Ajouter"};
    auto page = Creer();
    Montrer(*page);
    test::CliquerOnglet(*page->TabSetMois(), 1);
    Peindre(*page->GrilleJoursFeries(), {1, 1}, {3, 2});
    // The first refusal stops the rest and is told once.
    EXPECT_EQ(Monde.Journal.Appels, QStringList({"Ajouter 08/09/2026 10/09/2026"}));
    ASSERT_EQ(Monde.Messages.size(), 1);
    EXPECT_TRUE(Monde.Messages.first().contains("Refusé par le serveur"));
    EXPECT_EQ(page->ListeJoursFeries()->rowCount(), 0);
    EXPECT_FALSE(page->GrilleJoursFeries()->Feriee(1, 1));

    Monde.Journal.Refuser = {"ModifierPremiereDate"};
    Monde.Messages.clear();
    page->Edit1erLundi()->SetDate(EncodeDate(2026, 9, 7));
    EXPECT_EQ(Monde.Messages.size(), 1);
    EXPECT_EQ(test::DateEssai(page->Edit1erLundi()->Date()), "31/08/2026");
}

TEST_F(PageFeries, LaPageCommeLaVoitLAdministrateur)
{
    Monde.Feries.Ajouter(JourFerie(2026, 11, 2), JourFerie(2026, 11, 2));
    Monde.Feries.Ajouter(JourFerie(2026, 11, 11), JourFerie(2026, 11, 11));
    Monde.Feries.Ajouter(JourFerie(2026, 12, 21), JourFerie(2027, 1, 1));
    auto page = Creer();
    Montrer(*page);
    test::CliquerOnglet(*page->TabSetMois(), 3); // November 2026
    EXPECT_TRUE(test::ComparerAvecReference(page->grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("page_jours_feries")));
}

} // namespace
} // namespace orv
