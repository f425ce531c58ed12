// Reference pictures of the frames as a print dialog shows them, with the program's French
// captions: the page frame on an A4 report, the presentation frame, and the target frame on the
// e-mail target.

#include "printing/cadres/FrameImpGrilleCible.h"
#include "printing/cadres/FrameImpGrillePage.h"
#include "printing/cadres/FrameImpGrillePresentation.h"
#include "printing/cadres/SXSkinImpressionPrevi.h"

#include "controls/testing/ImagesReferenceEssai.h"
#include "printing/cibles/CibleRapportMailImprimante.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsRapport.h"
#include "printing/rapport/CiblesRapportOV.h"
#include "printing/testing/CadresImpressionEssai.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "rules/selection/EquipePedagogique.h"
#include "runtime/testing/TraductionsEssai.h"
#include "users/base/DroitsFonctionnels.h"

#include <QApplication>
#include <QFile>
#include <QHash>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The program's French texts, read from the source of the language module beside this library.
QHash<QString, QString> ChainesFrancaises()
{
    // An unreadable file yields an empty table instead of an error here, so the effect of a wrong
    // ORV_TEST_DATA shows up later, in the fixture or in the pictures.
    QHash<QString, QString> r;
    QFile f(qEnvironmentVariable("ORV_TEST_DATA") + QStringLiteral("/../../runtime/traduction/francais/Chaines.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return r;
    for (const QByteArray& ligne : f.readAll().split('\n')) {
        const QString l = QString::fromUtf8(ligne);
        const qsizetype egal = l.indexOf(QLatin1Char('='));
        // A position of -1 (no equals sign) or 0 (empty key) drops the line, as does a leading #.
        // The cut is made at the first equals sign only, so "A=b=c" gives key "A" and text "b=c".
        // A key met twice keeps its last text.
        if (egal > 0 && !l.startsWith(QLatin1Char('#')))
            r.insert(l.left(egal), l.mid(egal + 1));
    }
    return r;
}

// The translations belong to the fixture, so they are loaded before a test body builds its frame
// and stay alive until that frame is gone.
class ImagesCadres : public ::testing::Test
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no picture is compared when the
    // texts did not load.
    void SetUp() override { ASSERT_TRUE(Traductions.Charger(ChainesFrancaises())); }
    test::TTraductionsEssai Traductions;
};

// The host is shown and the pending events are run before the grab, because layout and resize work
// is partly deferred by Qt until then.
QImage Photo(QWidget& AHote)
{
    AHote.show();
    QApplication::processEvents();
    return AHote.grab().toImage();
}

} // namespace

TEST_F(ImagesCadres, Page)
{
    test::TCadreEssai<TFrameImpGrillePage, TSXSkinImpressionPrevi> e;
    // The footer text is put in the report options before Init, which receives the report.
    e.Rapport().Options().Pied = {QStringLiteral("Lycée d'essai - emplois du temps")};
    e.Cadre->Init(e.Rapport(), &e.Previ, false, {}, TypeGenreRessourceGrille::RG_Professeur, QStringLiteral("GRILLEOZMNG"));
    // Host and frame get the same size, since the picture is taken of the host and its dimensions
    // are part of what is compared.
    e.Hote.resize(520, 420);
    e.Cadre->resize(520, 420);
    EXPECT_TRUE(test::ComparerAvecReference(Photo(e.Hote), test::DossierReferencesEssai(), QStringLiteral("cadre-page")));
}

TEST_F(ImagesCadres, Presentation)
{
    test::TCadreEssai<TFrameImpGrillePresentation, TSXSkinImpressionPrevi> e;
    e.Cadre->Initialisation(e.Rapport(), &e.Previ, true);
    e.Hote.resize(420, 480);
    e.Cadre->resize(420, 480);
    EXPECT_TRUE(
        test::ComparerAvecReference(Photo(e.Hote), test::DossierReferencesEssai(), QStringLiteral("cadre-presentation")));
}

TEST_F(ImagesCadres, CibleEmail)
{
    test::TCadreEssai<TFrameImpGrilleCible, TSXSkinImpressionPrevi> e;
    test::TImprimanteEssai imprimante;
    // The printable rectangle leaves 100 units on each side of the sheet: 4960 - 4860 and 7016 -
    // 6916.
    imprimante.AvecImprimante(600, QSize(4960, 7016), TRect{100, 100, 4860, 6916});
    test::TDialoguesCibleEssai dialogues;
    // Declared after the printer and the dialogs handed to its targets, the list is destroyed
    // before them.
    TListeCibleRapport cibles;
    cibles.AjouterCible(FairePossede<TCibleRapportImprimanteOV>(e.Rapport(), imprimante, e.Emploi.Communes),
                        TypeCibleRapport::impCibleImprimante);
    cibles.AjouterCible(FairePossede<TCibleRapportMailImprimante>(e.Rapport(), imprimante), TypeCibleRapport::impCibleMail);
    cibles.AjouterCible(FairePossede<TCibleRapportPDFOV>(e.Rapport(), imprimante, dialogues, e.Emploi.Communes),
                        TypeCibleRapport::impCiblePDF);
    TypeDroitsFonctionnels droits;
    droits.ActivationImpressions = droits.ActivationGenerationPDF = droits.ActivationEnvoiMails = true;
    // The e-mail target is chosen before Init and Actualisation, so both already run with it as
    // the current one.
    e.Cadre->SetCibleCourante(TypeCibleRapport::impCibleMail);
    e.Cadre->Init(cibles, droits, imprimante, {}, {});
    e.Cadre->Actualisation();
    e.Hote.resize(460, 380);
    e.Cadre->resize(460, 380);
    EXPECT_TRUE(test::ComparerAvecReference(Photo(e.Hote), test::DossierReferencesEssai(), QStringLiteral("cadre-cible-email")));
}
