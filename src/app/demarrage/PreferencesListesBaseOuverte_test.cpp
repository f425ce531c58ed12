// The list preference pages on a base the program opened: the registry makes the rooms page
// over the connected user's settings (not the placeholder); the partial occupancy and a default
// capacity chosen there are the user's settings at once, and a capacity of 10000 is refused.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "controls/cases/SXSkinRadioButton.h"
#include "controls/testing/ClicsEssai.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "screens/preferences/FicheParametresListeSalles.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

TEST(PreferencesListesBaseOuverte, LaPageDesSallesEcritLesReglagesDeLUtilisateur)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool page = false, totaleAvant = false, totaleApres = true, refuse = false;
    int32_t capacite = -1;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        QWidget fenetre;
        Possede<QWidget> cadre(TRegistreClassesCadres::Programme().Creer(
            QString::fromLatin1(TFicheParametresListeSalles::NomClasse), &fenetre));
        auto* salles = dynamic_cast<TFicheParametresListeSalles*>(cadre.get());
        page = salles != nullptr;
        ASSERT_NE(salles, nullptr);
        totaleAvant = parametres->OccupationTotale();
        salles->resize(700, 500);
        fenetre.resize(720, 520);
        fenetre.show();
        salles->show();
        test::CliquerCase(*salles->RadioBtnOccupationPartielle);
        ASSERT_TRUE(salles->RadioBtnOccupationPartielle->Checked());
        totaleApres = parametres->OccupationTotale();
        ASSERT_TRUE(salles->ValiderEffectif(25));
        refuse = !salles->ValiderEffectif(10000);
        capacite = parametres->EffectifSallesParDefaut();
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(page);
    EXPECT_TRUE(totaleAvant);
    EXPECT_FALSE(totaleApres);
    EXPECT_TRUE(refuse);
    EXPECT_EQ(capacite, 25);
}
