// Reference pictures of the three view panels filled as an identity screen fills them, on a
// skinned form (the committed PNGs under references/). ORV_REFERENCES=ecrire writes them again.

#include "screens/personnes/panneaux/SXSkinPanelAdresseVisualisation.h"
#include "screens/personnes/panneaux/SXSkinPanelEMail.h"
#include "screens/personnes/panneaux/SXSkinPanelTelephonesVisualisation.h"

#include "controls/mobilier/SXSkinForm.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/EnfantEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SkinEssai.h"

#include <gtest/gtest.h>

namespace orv {

namespace {

class ReferencesPanneaux : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no picture is compared
        // without its skin.
        ASSERT_TRUE(test::ChargerSkinEssai(FSkin));
        FFiche.SetSXSkinData(&FSkin);
        FFiche.resize(320, 120);
    }
    // The panel alone, as it lays itself out on the form.
    bool Comparer(QWidget& APanneau, const char* ANom)
    {
        APanneau.move(8, 8);
        FFiche.show();
        // The same 320 x 120 area is grabbed whatever the panel's size, so the picture keeps fixed
        // dimensions and includes the form's background around the panel.
        return test::ComparerAvecReference(FFiche.grab(QRect(0, 0, 320, 120)).toImage(),
                                           test::DossierReferencesEssai(), QString::fromLatin1(ANom));
    }
    // Declared before the form, which holds a pointer to it: the form is destroyed first, while
    // the skin still exists.
    TSXbsSkinData FSkin;
    TSXSkinForm FFiche;
};

TEST_F(ReferencesPanneaux, AdresseVisualisation)
{
    auto* p = test::CreerEnfant<TSXSkinPanelAdresseVisualisation>(&FFiche);
    // The refresh is suspended while the fields are filled and must be resumed before the
    // comparison, or the picture would miss the new values.
    p->SetRafraichissementExplicite(true);
    p->Clear();
    p->SetAdresse({"Résidence les Tilleuls", "14 avenue Jean Jaurès"});
    p->SetCodePostal(QStringLiteral("69007"));
    p->SetVille(QStringLiteral("Lyon"));
    p->SetPays(QStringLiteral("France"));
    p->SetRafraichissementExplicite(false);
    EXPECT_TRUE(Comparer(*p, "adresse_visualisation"));
}

TEST_F(ReferencesPanneaux, EMail)
{
    auto* p = test::CreerEnfant<TSXSkinPanelEMail>(&FFiche);
    p->SetMail(QStringLiteral("claire.martin@exemple.fr"));
    EXPECT_TRUE(Comparer(*p, "email"));
}

TEST_F(ReferencesPanneaux, TelephonesVisualisation)
{
    auto* p = test::CreerEnfant<TSXSkinPanelTelephonesVisualisation>(&FFiche);
    // Only the prefix mask is replaced; the numbers keep the panel's own mask. The prefix is given
    // for the mobile alone, so the picture covers rows with and without one.
    p->SetMaskEditTelIndicatif(QStringLiteral("999;0; "));
    p->SetFixeNumero(QStringLiteral("0478123456"));
    p->SetPortableNumero(QStringLiteral("0612345678"));
    p->SetPortableIndicatif(QStringLiteral("33"));
    p->SetBureauNumero(QStringLiteral("0472000000"));
    EXPECT_TRUE(Comparer(*p, "telephones_visualisation"));
}

} // namespace

} // namespace orv
