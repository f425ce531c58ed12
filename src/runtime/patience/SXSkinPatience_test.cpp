/*
 * Checks the skinned waiting window through the interface its callers use, with the window itself
 * at hand to look at its parts. Creer makes a window that only its counted references keep alive,
 * while Fenetre watches it without counting. Time moves only when a test changes Maintenant, which
 * makes the update limit exact. The last test goes through the functions that run a work behind a
 * window.
 */
#include "runtime/patience/PatienceSkinnee.h"
#include "runtime/patience/SXGaugeInfinie.h"
#include "runtime/patience/SXSkinPatience.h"

#include "runtime/application/ProceduresAttente.h"

#include "controls/boutons/SXbsSkinGauge.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QTest>

#include <memory>
#include <stdexcept>

namespace orv {

namespace {

// A skinned waiting window on a clock the test moves by hand, held as the program holds it.
class SkinPatience : public ::testing::Test
{
protected:
    int64_t Maintenant = 0;

    // release() hands the window over to its own count, and the returned IPtr takes the first
    // reference. Fenetre follows the latest window created and turns null when that window is
    // destroyed.
    IPtr<IProgression> Creer(TSXPatienceOptions AOptions, const QString& ACaption = QStringLiteral("Chargement"))
    {
        Fenetre = FairePossede<TSXSkinPatience>(nullptr, nullptr, AOptions, ACaption, [this] { return Maintenant; })
                      .release();
        return IPtr<IProgression>(Fenetre.data());
    }
    QString TexteBarre() const { return Fenetre->Jauge()->text(); }

    // The current progress is shared by the whole program, so a test that stops halfway must not
    // leave its own to the next one.
    void TearDown() override { ProgressionCourante() = nullptr; }

    QPointer<TSXSkinPatience> Fenetre;
};

TEST_F(SkinPatience, ValeursEnDecroissant)
{
    IPtr<IProgression> p = Creer(SXPODecroissant);
    // Counting down starts from the maximum, so the value moves to 50 along with it.
    p->SetValeurMax(50);
    EXPECT_EQ(Fenetre->Valeur(), 50u);
    p->Progresser(80);
    EXPECT_EQ(Fenetre->Valeur(), 0u); // neither negative nor wrapped
    EXPECT_EQ(Fenetre->Jauge()->value(), 0);
}

TEST_F(SkinPatience, ValeursEnCroissant)
{
    IPtr<IProgression> p = Creer(0);
    p->SetValeurMin(10);
    EXPECT_EQ(Fenetre->Valeur(), 10u);
    p->Progresser(30);
    EXPECT_EQ(Fenetre->Valeur(), 40u);
    // 40 + 1000 is cut to the default maximum of 100.
    p->Progresser(1000);
    EXPECT_EQ(Fenetre->Valeur(), 100u);
    // 100 + UINT32_MAX would wrap to 99 without the stop at the top of the range.
    p->Progresser(UINT32_MAX);
    EXPECT_EQ(Fenetre->Valeur(), 100u);
    p->SetValeur(60);
    EXPECT_EQ(Fenetre->Jauge()->value(), 60);
    EXPECT_EQ(Fenetre->Jauge()->minimum(), 10);
}

TEST_F(SkinPatience, TexteDeLaBarre)
{
    struct TCas
    {
        TSXPatienceOptions Options;
        QString Attendu;
    };
    // At 50 out of 200 a rising count has 200 - 50 = 150 left, while in a falling count the value
    // is already what is left.
    for (const TCas& cas : {TCas{SXPOChiffreProgression, "50"},
                            TCas{SXPOChiffreProgression | SXPOAfficherRestant, "150"},
                            TCas{SXPOChiffreProgression | SXPOAfficherRestant | SXPODecroissant, "50"}}) {
        IPtr<IProgression> p = Creer(cas.Options);
        p->SetValeurMax(200);
        p->SetValeur(50);
        EXPECT_TRUE(Fenetre->Jauge()->isTextVisible());
        EXPECT_EQ(TexteBarre(), cas.Attendu) << int(cas.Options);
    }
    IPtr<IProgression> p = Creer(SXPOPourcentageProgression);
    p->SetValeurMax(200);
    p->SetValeur(50);
    // 50 out of 200 is 25%.
    EXPECT_EQ(TexteBarre(), "25%");
    IPtr<IProgression> sansTexte = Creer(0);
    EXPECT_FALSE(Fenetre->Jauge()->isTextVisible());
}

TEST_F(SkinPatience, LActualisationSurTimerLimiteLesRepeintsDeLaBarre)
{
    IPtr<IProgression> p = Creer(SXPOActualisationSurTimer);
    p->SetValeurMax(1000);
    const int depart = Fenetre->NombreActualisations();
    // The last update was at 0, so the first step, at 600, passes. The other 99 run from 601 to
    // 699, less than 500 after it, and only change the value.
    Maintenant = 600;
    for (int i = 0; i < 100; ++i, ++Maintenant)
        p->Progresser(1);
    EXPECT_EQ(Fenetre->NombreActualisations(), depart + 1);
    EXPECT_EQ(Fenetre->Valeur(), 100u);
    // The bounds repaint at once anyway.
    p->SetValeurMin(5);
    p->SetValeurMax(500);
    EXPECT_EQ(Fenetre->NombreActualisations(), depart + 3);
    // The bounds were set at 700, so this step comes at 1200, exactly 500 later, which is enough
    // to pass.
    Maintenant += 500;
    p->Progresser(1);
    EXPECT_EQ(Fenetre->NombreActualisations(), depart + 4);

    // Without the option every step repaints.
    IPtr<IProgression> q = Creer(0);
    // The clock stands still during these ten steps, so nothing but the missing option lets each
    // of them through.
    const int avant = Fenetre->NombreActualisations();
    for (int i = 0; i < 10; ++i)
        q->Progresser(1);
    EXPECT_EQ(Fenetre->NombreActualisations(), avant + 10);
}

TEST_F(SkinPatience, Disposition)
{
    IPtr<IProgression> p = Creer(SXPOInfinie);
    // The client area is at its smallest, 400 by 80; the border adds 8 on each side.
    EXPECT_EQ(Fenetre->size(), QSize(416, 96));
    EXPECT_EQ(Fenetre->TailleClient(), QSize(400, 80));
    EXPECT_FALSE(Fenetre->JaugeInfinie()->isHidden());
    EXPECT_TRUE(Fenetre->Progression()->isHidden());
    EXPECT_TRUE(Fenetre->BoutonInterrompre()->isHidden());
    EXPECT_TRUE(Fenetre->LabelTexteSecondaire()->isHidden());
    EXPECT_TRUE(Fenetre->JaugeInfinie()->StartAuto());

    p->SetOptions(SXPOAvecInterruption | SXPOInfoSecondaire);
    EXPECT_TRUE(Fenetre->JaugeInfinie()->isHidden());
    EXPECT_FALSE(Fenetre->Progression()->isHidden());
    EXPECT_FALSE(Fenetre->BoutonInterrompre()->isHidden());
    // A hidden gauge is laid out above the window's top edge.
    EXPECT_LT(Fenetre->JaugeInfinie()->y(), 0);

    const int hauteurCourte = Fenetre->height();
    // Four copies of the sentence must wrap, so the window grows in height while the title keeps
    // its width.
    p->SetChangeTitre(QString("Chargement de la base et vérification de chacune de ses tables ").repeated(4));
    EXPECT_EQ(Fenetre->LabelTitre()->width(), 316);
    EXPECT_TRUE(Fenetre->LabelTitre()->wordWrap());
    EXPECT_GT(Fenetre->height(), hauteurCourte);
    EXPECT_GE(Fenetre->width(), 416);
    // The logo is a square as high as the client area, the lines to its right.
    EXPECT_EQ(Fenetre->Image()->width(), Fenetre->TailleClient().height());
    // QRect::right() is the last column inside, hence the 1; the 4 is the gap.
    EXPECT_EQ(Fenetre->LabelTitre()->x(), Fenetre->Image()->geometry().right() + 1 + 4);
    p->SetTexteInfo("Table des cours");
    EXPECT_EQ(Fenetre->TexteInfoProgression(), "Table des cours");
    EXPECT_EQ(Fenetre->Progression()->y(), Fenetre->LabelTexteSecondaire()->geometry().bottom() + 1 + 4);
}

TEST_F(SkinPatience, LeBoutonInterromptPourDeBonEtEchapMasqueSansInterrompre)
{
    IPtr<IProgression> p = Creer(SXPOAvecInterruption);
    p->Afficher();
    // The click is sent only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Fenetre.data()));
    QTest::mouseClick(Fenetre->BoutonInterrompre(), Qt::LeftButton);
    EXPECT_TRUE(p->Interruption());
    p->Masquer();
    p->Afficher();
    // Hiding and showing again does not clear the request.
    EXPECT_TRUE(p->Interruption());

    // From here Fenetre designates the second window; p still holds the first.
    IPtr<IProgression> q = Creer(SXPOAvecInterruption);
    q->Afficher();
    ASSERT_TRUE(Fenetre->isVisible());
    QTest::keyClick(Fenetre.data(), Qt::Key_Escape);
    EXPECT_FALSE(Fenetre->isVisible());
    EXPECT_FALSE(q->Interruption());
}

TEST_F(SkinPatience, LesAutresFenetresSontDesactiveesLeTempsDeLAffichage)
{
    QWidget autre;
    autre.show();
    IPtr<IProgression> p = Creer(SXPOInfinie);
    p->Afficher();
    EXPECT_FALSE(autre.isEnabled());
    EXPECT_TRUE(Fenetre->isEnabled());
    p->Masquer();
    EXPECT_TRUE(autre.isEnabled());

    // A window already disabled stays so.
    QWidget desactivee;
    // Disabled before the waiting window is shown, so it is not that window's to enable again.
    desactivee.setEnabled(false);
    desactivee.show();
    p->Afficher();
    // No hide was asked for: giving up the last reference must be enough to enable the other
    // window.
    p = nullptr; // freed while shown
    EXPECT_TRUE(Fenetre.isNull());
    EXPECT_TRUE(autre.isEnabled());
    EXPECT_FALSE(desactivee.isEnabled());
}

TEST_F(SkinPatience, LaFenetreVaAvecSaDerniereReference)
{
    IPtr<IProgression> p = Creer(SXPOInfinie);
    IPtr<IProgression> q = p;
    // p and q count; Fenetre does not.
    EXPECT_EQ(Fenetre->RefCount(), 2);
    p->Afficher();
    p = nullptr;
    EXPECT_FALSE(Fenetre.isNull());
    // The query adds a reference of its own and yields the same pointer, so r must go as well
    // before the window is freed.
    IPtr<IProgression> r = Supports<IProgression>(q.get());
    EXPECT_EQ(r, q);
    r = nullptr;
    q = nullptr;
    EXPECT_TRUE(Fenetre.isNull());
}

TEST_F(SkinPatience, LExecutionDerriereUneFenetreLaRendCouranteEtLaLibere)
{
    QWidget autre;
    autre.show();
    QPointer<QWidget> vue;
    ExecuterAvecPatienceImpSkinnee("Placement", [&] {
        // An ASSERT that fails here leaves only the lambda; the checks after the call still run.
        ASSERT_TRUE(ProgressionCourante());
        vue = dynamic_cast<QWidget*>(ProgressionCourante().get());
        ASSERT_TRUE(vue);
        EXPECT_TRUE(vue->isVisible());
        EXPECT_FALSE(autre.isEnabled());
        EXPECT_EQ(ProgressionCourante()->GetOptions(), SXPOInfinie | SXPOAvecInterruption);
    }, false, {}, true);
    EXPECT_FALSE(ProgressionCourante());
    EXPECT_TRUE(vue.isNull());
    EXPECT_TRUE(autre.isEnabled());

    int donnee = 0;
    // The work writes its result and then throws. The exception must reach the caller, with the
    // window freed, the current progress cleared and the other window enabled on the way.
    EXPECT_THROW(ExecuterAvecPatienceImp2Skinnee("Impression", true, false, {},
                                                 [&](void* AData) {
                                                     vue = dynamic_cast<QWidget*>(ProgressionCourante().get());
                                                     EXPECT_EQ(ProgressionCourante()->GetOptions(), 0);
                                                     *static_cast<int*>(AData) = 7;
                                                     throw std::runtime_error("échec");
                                                 },
                                                 &donnee),
                 std::runtime_error);
    EXPECT_EQ(donnee, 7);
    EXPECT_FALSE(ProgressionCourante());
    EXPECT_TRUE(vue.isNull());
    EXPECT_TRUE(autre.isEnabled());
}

} // namespace

} // namespace orv
