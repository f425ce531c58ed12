#pragma once
// For the tests of the report print dialogs: the fixture that opens one offscreen over a test's
// world (the print fonts and the skin loaded, the saved settings emptied, the dialog freed at the
// end), and the first page of a PDF it wrote as a person sees it.
//
//   class FicheImpProgrammeEssai : public test::TFicheRapportEssai<TFicheImpProgramme> {...};
//   TFicheImpProgramme& fiche = OuvrirFiche(M, {"PROFESSEURS", "PROGRAMME"}, "ImpEnseignantProgramme");

#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/SkinEssai.h"
#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"
#include "printing/testing/PolicesEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace orv::test {

// The first page of a PDF at 40 pixels per inch, rendered by pdftoppm into ADossier; null when
// pdftoppm did not finish or wrote nothing.
inline QImage PremierePagePdf(const QString& AChemin, const QString& ADossier)
{
    QProcess p;
    const QString racine = ADossier + QStringLiteral("/page");
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")),
            {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
             QStringLiteral("1"), QStringLiteral("-singlefile"), QStringLiteral("-png"), AChemin, racine});
    if (!p.waitForFinished(30000))
        return {};
    return QImage(racine + QStringLiteral(".png"));
}

template <class TFiche>
class TFicheRapportEssai : public ::testing::Test
{
protected:
    // A fixture with more to set up calls this first and stops on a fatal failure.
    void SetUp() override
    {
        ASSERT_TRUE(ChargerPolicesImpressionEssai());
        ASSERT_TRUE(ChargerSkinEssai(Skin));
        Reglages.Vider();
    }
    // The dialog goes before the test's world it refers to.
    void TearDown() override { Fiche.reset(); }

    // The dialog (of type TConcrete) over AMonde, opened on the display AIdentifiants under the
    // unit's settings, then shown and its events run (with AMontrerSansDonnee, even when it has
    // nothing to print).
    template <class TConcrete = TFiche, class TMonde>
    TConcrete& OuvrirFiche(TMonde& AMonde, const QStringList& AIdentifiants, const QString& AUnite,
                           bool AMontrerSansDonnee = false)
    {
        auto fiche = FairePossede<TConcrete>(AMonde);
        TConcrete& f = *fiche;
        Fiche = std::move(fiche);
        f.Init(AIdentifiants, &Reglages, nullptr, AUnite);
        if (AMontrerSansDonnee || f.StrAucuneDonnee().isEmpty()) {
            f.show();
            QApplication::processEvents();
        }
        return f;
    }
    // Closed as the user closes it (its settings written back), then freed.
    void Fermer()
    {
        Fiche->close();
        QApplication::processEvents();
        Fiche.reset();
    }

    TSXbsSkinData Skin;
    TProprietes Reglages;
    Possede<TFiche> Fiche;
};

} // namespace orv::test
