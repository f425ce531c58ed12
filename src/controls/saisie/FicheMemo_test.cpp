// The memo form driven while it waits: its size kept from one call to the next, the read-only
// display, Enter and Shift+Enter, and where it shows.

#include "controls/saisie/FicheMemo.h"
#include "controls/saisie/SXSkinMemo.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/skin/GestionSkin.h"
#include "controls/skin/SXbsSkinData.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/MulticastEvent.h"
#include "controls/testing/ClicsEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <functional>

namespace orv {

namespace {

TFicheMemo* FicheOuverte()
{
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (auto* fiche = dynamic_cast<TFicheMemo*>(fenetre); fiche && fiche->isVisible())
            return fiche;
    return nullptr;
}

struct FicheMemo : ::testing::Test
{
    FicheMemo() { TailleFicheMemo() = QSize(); }
    ~FicheMemo() override { TailleFicheMemo() = QSize(); }
    static void Pendant(std::function<void(TFicheMemo*)> AAction)
    {
        QTimer::singleShot(0, [AAction] {
            TFicheMemo* fiche = FicheOuverte();
            ASSERT_NE(fiche, nullptr);
            AAction(fiche);
            // Whatever the action did, the form does not stay open.
            if (fiche->isVisible())
                fiche->hide();
        });
    }
};

TEST_F(FicheMemo, TailleGardeeDUnAppelALAutre)
{
    QString texte = QStringLiteral("Texte");
    QSize minimum;
    Pendant([&](TFicheMemo* AFiche) {
        minimum = AFiche->size();
        EXPECT_EQ(minimum, AFiche->minimumSize());
        EXPECT_GE(AFiche->MemoTexte()->height(), 40);
        AFiche->resize(minimum + QSize(100, 60));
        QTest::keyClick(AFiche->MemoTexte(), Qt::Key_Escape);
    });
    EXPECT_FALSE(SaisirTexteMemo(QStringLiteral("Cours"), QStringLiteral("Mémo du cours :"), 0, 0, 0, texte, true));
    QSize seconde;
    Pendant([&](TFicheMemo* AFiche) {
        seconde = AFiche->size();
        EXPECT_EQ(AFiche->Caption(), QStringLiteral("Cours"));
        EXPECT_EQ(AFiche->LabelMemo()->text(), QStringLiteral("Mémo du cours :"));
    });
    SaisirTexteMemo(QStringLiteral("Cours"), QStringLiteral("Mémo du cours :"), 10, 20, 0, texte, true);
    EXPECT_EQ(seconde, minimum + QSize(100, 60));
}

TEST_F(FicheMemo, LectureSeule)
{
    QString texte = QStringLiteral("Lu");
    Pendant([](TFicheMemo* AFiche) {
        EXPECT_FALSE(AFiche->MemoTexte()->isEnabled());
        EXPECT_FALSE(AFiche->BtnValider()->isEnabled());
        EXPECT_EQ(AFiche->focusWidget(), AFiche->BtnAnnule());
        test::CliquerBouton(*AFiche->BtnAnnule());
    });
    EXPECT_FALSE(SaisirTexteMemo(QStringLiteral("T"), QStringLiteral("L"), 0, 0, 0, texte, false));
    EXPECT_EQ(texte, QStringLiteral("Lu"));
}

TEST_F(FicheMemo, EntreeValideShiftEntreeVaALaLigne)
{
    QString texte = QStringLiteral("un");
    Pendant([](TFicheMemo* AFiche) {
        EXPECT_EQ(AFiche->focusWidget(), AFiche->MemoTexte());
        AFiche->MemoTexte()->moveCursor(QTextCursor::End);
        QTest::keyClick(AFiche->MemoTexte(), Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(AFiche->MemoTexte(), QStringLiteral("deux trois"));
        QTest::keyClick(AFiche->MemoTexte(), Qt::Key_Return);
    });
    EXPECT_TRUE(SaisirTexteMemo(QStringLiteral("T"), QStringLiteral("L"), 0, 0, 8, texte, true));
    EXPECT_EQ(texte, QStringLiteral("un\ndeux ")) << "cut at the maximum length";
}

TEST_F(FicheMemo, PlaceeOuCentree)
{
    QWidget devant;
    devant.setGeometry(100, 100, 800, 600);
    devant.show();
    QApplication::setActiveWindow(&devant);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&devant));
    QString texte;
    QPoint centre;
    Pendant([&](TFicheMemo* AFiche) { centre = AFiche->geometry().center(); });
    SaisirTexteMemo(QStringLiteral("T"), QStringLiteral("L"), 0, 0, 0, texte, true);
    EXPECT_LE((centre - devant.frameGeometry().center()).manhattanLength(), 2);
    QPoint place;
    Pendant([&](TFicheMemo* AFiche) { place = AFiche->pos(); });
    SaisirTexteMemo(QStringLiteral("T"), QStringLiteral("L"), 30, 40, 0, texte, true);
    EXPECT_EQ(place, QPoint(30, 40));
}

// With a skin manager registered, the form is made by it and wears the forms' skin data.
TEST_F(FicheMemo, FaiteParLeGestionnaireDeSkin)
{
    TMulticastEventsManager evenements;
    IPtr<TGestionSkinOV> gestion = CreerPartage<TGestionSkinOV>(QStringLiteral("OVSkin2011.skn"), &evenements);
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID, IPtr<IInterface>(gestion));
    struct TRetrait
    {
        ~TRetrait() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID); }
    } retrait;
    QString texte = QStringLiteral("Texte");
    TSXbsSkinData* vue = nullptr;
    Pendant([&](TFicheMemo* AFiche) {
        vue = AFiche->GetSXSkinData();
        test::CliquerBouton(*AFiche->BtnValider());
    });
    EXPECT_TRUE(SaisirTexteMemo(QStringLiteral("T"), QStringLiteral("L"), 0, 0, 0, texte, true));
    EXPECT_EQ(vue, gestion->GetSkinData(1));
    EXPECT_EQ(texte, QStringLiteral("Texte"));
    QApplication::processEvents();
    EXPECT_EQ(FicheOuverte(), nullptr);
}

} // namespace

} // namespace orv
