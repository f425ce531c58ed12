// Reference pictures of the choosing controls (the committed PNGs under references/): the
// colour dialog on pure red. ORV_REFERENCES=ecrire writes them again for review.

#include "controls/composants/FenetreCouleur.h"
#include "controls/saisie/SXbsSkinSpinEdit.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/ImagesReferenceEssai.h"

#include <QApplication>

#include <memory>

namespace orv {
namespace {

const QString DossierReferences = QStringLiteral(ORV_DOSSIER_REFERENCES);

class ReferencesComposants : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TJeuxCouleurs azur;
        ASSERT_TRUE(ChercherJeuxCouleurs(QStringLiteral("Azur"), azur));
        ASSERT_TRUE(FSkin.ChargerSkin(QStringLiteral("OVSkin2011.skn")));
        FSkin.SetSkinJeuxCouleurs(azur);
    }

    TSXbsSkinData FSkin;
};

TEST_F(ReferencesComposants, DialogueCouleurSurRougePur)
{
    TFenetreCouleur fenetre(&FSkin, 0, {0x00FFFF, 0xFF0000}, 2);
    fenetre.ChampR()->SetValue(255);
    fenetre.ensurePolished();
    QApplication::processEvents();
    EXPECT_TRUE(test::ComparerAvecReference(fenetre.grab().toImage(), DossierReferences,
                                            QStringLiteral("couleur_rouge")));
}

} // namespace
} // namespace orv
