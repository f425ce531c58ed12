// The editors as they show, compared with reference pictures: an integer editor over a cell of
// the list and the duration editor over a rectangle.

#include "controls/editioncellule/SaisieDuree.h"
#include "controls/editioncellule/SaisieEnPlace.h"

#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/testing/EnfantEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"

#include "values/temps/CustomTime.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace orv {

namespace {

const QString DossierReferences = ::orv::test::DossierReferencesEssai();

struct ReferencesSaisie : ::testing::Test
{
    ReferencesSaisie()
    {
        DefinirControleDynamiqueSaisie(nullptr);
        IndicateursSaisieDynamique() = 0;
        TCustomTime::DefinirReglages(QLatin1Char('h'), QLatin1Char(','));
        Fenetre.resize(240, 160);
        Fenetre.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    }
    ~ReferencesSaisie() override
    {
        DefinirControleDynamiqueSaisie(nullptr);
        IndicateursSaisieDynamique() = 0;
        TCustomTime::DefinirReglages(Heure, Centiemes);
    }
    void Montrer()
    {
        Fenetre.show();
        QApplication::setActiveWindow(&Fenetre);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Fenetre));
    }
    // Grabs the widget while the input is open, then cancels it.
    static void SaisirPendant(QWidget* AVue, QImage& AImage)
    {
        QTimer::singleShot(0, [AVue, &AImage] {
            AImage = AVue->grab().toImage();
            IndicateursSaisieDynamique() |= SaisieAnnulee;
        });
    }

    const QChar Heure = TCustomTime::CaractereHeure();
    const QChar Centiemes = TCustomTime::SeparateurCentiemes();
    QWidget Fenetre;
};

TEST_F(ReferencesSaisie, EntierSurUneCellule)
{
    auto* liste = test::CreerEnfant<TOzMStringList>(&Fenetre);
    liste->SetBorderStyle(TBorderStyle::bsNone);
    liste->SetFixedCols(0);
    for (const char* nom : {"A", "B", "C"})
        liste->AjouterColonne(liste->CreerColonne(QLatin1String(nom), 70));
    liste->InitialiserNombreLignes(5, 0);
    liste->setGeometry(0, 0, 240, 160);
    Montrer();
    QImage image;
    SaisirPendant(liste, image);
    int32_t valeur = 125;
    TypeToucheDeValidation touche;
    SaisirEntier(liste->viewport(), liste->CellRect(1, 2), false, 0, 999, false, false, nullptr, touche, valeur, false,
                 QString());
    EXPECT_TRUE(test::ComparerAvecReference(image, DossierReferences, QStringLiteral("entier_cellule")));
}

TEST_F(ReferencesSaisie, Duree)
{
    Montrer();
    QImage image;
    SaisirPendant(&Fenetre, image);
    int32_t duree = 750;
    SaisirDuree(&Fenetre, QRect(20, 20, 90, 24), false, false, 1, 0, 6000, duree);
    EXPECT_TRUE(test::ComparerAvecReference(image, DossierReferences, QStringLiteral("duree")));
}

} // namespace

} // namespace orv
