// Reference pictures of the waiting windows (the committed PNGs under references/): the skinned
// window with its bar and interrupt button, with the endless gauge at a fixed frame and with a
// secondary line; the window with a trace while it runs and once finished; the small plain
// waiting form. ORV_REFERENCES=ecrire writes them again for review.

#include "runtime/patience/FichePatience.h"
#include "runtime/patience/Patience2.h"
#include "runtime/patience/SXGaugeInfinie.h"
#include "runtime/patience/SXSkinPatience.h"

#include "runtime/application/ProceduresAttente.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SkinEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu> // SXSkinMemo.h keeps a guarded pointer to its menu
#include <QPointer>
#include <QTimer>

#include <memory>

namespace orv {
namespace {

const QString DossierReferences = ::orv::test::DossierReferencesEssai();

class ReferencesPatience : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerSkinEssai(FSkin));
    }
    void TearDown() override { ProgressionCourante() = nullptr; }

    // A skinned waiting window on a clock that stays where the test puts it, shown as the
    // program shows it; grabbed while shown.
    QImage Patience(TSXPatienceOptions AOptions, const std::function<void(IProgression&)>& APreparer)
    {
        auto* fenetre = FairePossede<TSXSkinPatience>(nullptr, &FSkin, AOptions, QStringLiteral("Chargement de la base"),
                                                         [this] { return FMaintenant; })
                            .release();
        IPtr<IProgression> p(fenetre);
        p->Afficher();
        APreparer(*p);
        QApplication::processEvents();
        const QImage image = fenetre->grab().toImage();
        p->Masquer();
        return image;
    }

    TSXbsSkinData FSkin;
    int64_t FMaintenant = 0;
};

TEST_F(ReferencesPatience, BarreEtBoutonInterrompre)
{
    const QImage image = Patience(SXPOAvecInterruption | SXPOPourcentageProgression, [](IProgression& AP) {
        AP.SetValeurMax(200);
        AP.SetValeur(70);
    });
    EXPECT_TRUE(test::ComparerAvecReference(image, DossierReferences, QStringLiteral("patience_barre")));
}

TEST_F(ReferencesPatience, JaugeInfinieAUneFrameFixe)
{
    const QImage image = Patience(SXPOInfinie, [this](IProgression& AP) {
        FMaintenant = 1500; // 150 pixels into the slide
        AP.Progresser(1);
    });
    EXPECT_TRUE(test::ComparerAvecReference(image, DossierReferences, QStringLiteral("patience_jauge_infinie")));
}

TEST_F(ReferencesPatience, LigneSecondaire)
{
    const QImage image = Patience(SXPOInfoSecondaire, [](IProgression& AP) {
        AP.SetTexteInfo(QStringLiteral("Lecture des cours"));
        AP.SetValeurMax(10);
        AP.SetValeur(4);
    });
    EXPECT_TRUE(test::ComparerAvecReference(image, DossierReferences, QStringLiteral("patience_ligne_secondaire")));
}

TEST_F(ReferencesPatience, FicheAvecTraceEnCoursPuisFinie)
{
    TFichePatience fiche(&FSkin, QStringLiteral("Import"), QStringLiteral("Chargement des élèves..."), false, true, true);
    fiche.Afficher();
    fiche.Tracer(QStringLiteral("Élèves importés : 412\r\n"));
    fiche.Tracer(QStringLiteral("Options importées : 37\r\n"));
    fiche.SetNumeroOperation(40);
    QApplication::processEvents();
    EXPECT_TRUE(test::ComparerAvecReference(fiche.grab().toImage(), DossierReferences,
                                            QStringLiteral("fiche_patience_en_cours")));
    // The picture of the finished window is taken inside the wait, then the window is hidden,
    // which ends it.
    QImage finie;
    QTimer::singleShot(0, &fiche, [&] {
        finie = fiche.grab().toImage();
        fiche.Masquer();
    });
    fiche.TerminerTraitement();
    EXPECT_TRUE(test::ComparerAvecReference(finie, DossierReferences, QStringLiteral("fiche_patience_finie")));
}

TEST_F(ReferencesPatience, Patience2)
{
    TPatience2 forme(nullptr, QStringLiteral("Calcul des effectifs en cours..."));
    forme.show();
    QApplication::processEvents();
    EXPECT_TRUE(test::ComparerAvecReference(forme.grab().toImage(), DossierReferences, QStringLiteral("patience2")));
    forme.hide();
}

} // namespace
} // namespace orv
