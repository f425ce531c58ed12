#include "controls/formes/FormulaireApplication.h"
#include "controls/formes/SXSkinFormArrondie.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/skin/GestionSkin.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <memory>

namespace orv {
namespace {

TJeuxCouleurs JeuNomme(const char* ANom)
{
    TJeuxCouleurs jeu;
    EXPECT_TRUE(ChercherJeuxCouleurs(QString::fromUtf8(ANom), jeu)) << ANom;
    return jeu;
}

// The program's manager, made after the forms library started (the executable's module
// initialiser), with skin data 1 and 2 in sets of their own.
class FormulaireApplicationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FGestion = CreerPartage<TGestionSkinClientGraphique>(QStringLiteral("OVSkin2011.skn"), nullptr);
        FGestion->SetJeuxCouleursParDefaut(1, JeuNomme("Bleuet"));
        FGestion->SetJeuxCouleursParDefaut(2, JeuNomme("Menthe"));
    }

    // The form is a skinned rounded form that took skin data N, down to its caption.
    void VerifierFormeSkinnee(QWidget* AFiche, int32_t ANumero)
    {
        auto* forme = dynamic_cast<TSXSkinFormArrondie*>(AFiche);
        ASSERT_NE(forme, nullptr);
        TSXbsSkinData* skin = FGestion->GetSkinData(ANumero);
        EXPECT_EQ(forme->GetSXSkinData(), skin);
        EXPECT_TRUE(forme->isWindow());
        const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
        EXPECT_EQ(forme->palette().color(QPalette::Window), QColorDeCouleur(jeu.CouleurLight));
        EXPECT_EQ(forme->Arrondi().CouleurBordure().CouleurActive(), jeu.CouleurFoncee);
        EXPECT_EQ(forme->TitreDlg()->GetSXSkinData(), skin);
        EXPECT_EQ(forme->TitreDlg()->palette().color(QPalette::Window), QColorDeCouleur(jeu.CouleurFoncee));
    }

    IPtr<TGestionSkinClientGraphique> FGestion;
};

TEST_F(FormulaireApplicationTest, LeGestionnaireFaitDesFormesArrondies)
{
    // By the application's creation: without owner, skin data 1.
    QWidget* reference = nullptr;
    FGestion->CreerFormulaireSkinne(ClasseFiche<TSXSkinFormArrondie>(), reference);
    Possede<QWidget> formulaire(reference);
    VerifierFormeSkinnee(reference, 1);
    EXPECT_EQ(reference->parentWidget(), nullptr);

    // By the class with an owner: a window of its own all the same, skin data N.
    QWidget proprietaire;
    QPointer<QWidget> fiche = FGestion->CreerFicheSkinnee(ClasseFiche<TSXSkinFormArrondie>(), &proprietaire, 2);
    VerifierFormeSkinnee(fiche, 2);
    EXPECT_EQ(fiche->parentWidget(), &proprietaire);
}

TEST_F(FormulaireApplicationTest, LaCreationDesFormesEstEnPlace)
{
    // The forms library's own creation, which every manager made from now on takes.
    const TCreationFormulaire& creation = CreationFormulaireParDefaut();
    ASSERT_TRUE(creation);
    ASSERT_NE(creation.target<QWidget* (*)(const TClasseFiche&)>(), nullptr);
    EXPECT_EQ(*creation.target<QWidget* (*)(const TClasseFiche&)>(), &CreerFormulaireApplication);
    EXPECT_EQ(CreerFormulaireApplication(TClasseFiche()), nullptr);

    // A manager's own creation replaces it for that manager alone.
    int creations = 0;
    FGestion->DefinirCreationFormulaire([&creations](const TClasseFiche& AClasse) {
        ++creations;
        return CreerFormulaireApplication(AClasse);
    });
    QWidget* reference = nullptr;
    FGestion->CreerFormulaireSkinne(ClasseFiche<TSXSkinFormArrondie>(), reference);
    Possede<QWidget> formulaire(reference);
    EXPECT_EQ(creations, 1);
    VerifierFormeSkinnee(reference, 1);
    IPtr<TGestionSkinOV> autre = CreerPartage<TGestionSkinOV>(QStringLiteral("OVSkin2011.skn"), nullptr);
    QWidget* seconde = nullptr;
    autre->CreerFormulaireSkinne(ClasseFiche<TSXSkinFormArrondie>(), seconde);
    Possede<QWidget> secondeFormulaire(seconde);
    EXPECT_EQ(creations, 1);
    EXPECT_NE(dynamic_cast<TSXSkinFormArrondie*>(seconde), nullptr);
}

} // namespace
} // namespace orv
