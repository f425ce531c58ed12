// A site's colour as the program's establishment settings world chooses it, on a copy of the
// reference base with the guest connected (the sites page asks it when the colour square of a
// site is edited): the program's skinned colour window opens on the site's colour; green typed
// and confirmed comes back, and the custom colour added stays with the main window's shared
// dialog for the next screen; a window cancelled leaves the colour as it was.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/mondes/parametres/MondeParametresEtablissementProgramme.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/composants/FenetreCouleur.h"
#include "controls/composants/SXbsSkinColorDialog.h"
#include "controls/saisie/SXbsSkinSpinEdit.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "display/principal/FicheGlobales.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/parametres/MondeParametresEtablissement.h"
#include "controls/testing/ClicsEssai.h"

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

TEST(CouleurSiteBaseOuverte, LaFenetreDeCouleurDuProgrammeRendLaCouleurOuLaLaisse)
{
    constexpr TColor KRouge = 0x0000FF;
    constexpr TColor KVert = 0x00FF00;
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool fenetreVue = false, departRouge = false, valide = false, annule = true;
    int personnaliseesAvant = -1, personnaliseesApres = -1;
    TColor apresValidation = 0, apresAnnulation = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        TFicheGlobales* globales = FicheGlobales();
        ASSERT_NE(globales, nullptr);
        personnaliseesAvant = globales->ColorDialog().CustomColorValuesCount();
        const Possede<IMondeParametresEtablissement> monde = CreerMondeParametresEtablissementProgramme([&ABase] { return &ABase; });

        test::TPiloteBoites pilote;
        pilote.Puis([&](QWidget& ABoite) {
            auto* fenetre = dynamic_cast<TFenetreCouleur*>(&ABoite);
            if (!fenetre)
                return;
            fenetreVue = true;
            departRouge = fenetre->ChampR()->Value() == 255 && fenetre->ChampG()->Value() == 0;
            fenetre->ChampR()->SetValue(0);
            fenetre->ChampG()->SetValue(255);
            fenetre->ChampB()->SetValue(0);
            test::CliquerBouton(*fenetre->BoutonAjouter());
            test::CliquerBouton(*fenetre->BoutonValider());
        });
        apresValidation = KRouge;
        valide = monde->ChoisirCouleur(apresValidation);
        personnaliseesApres = globales->ColorDialog().CustomColorValuesCount();

        pilote.Puis([](QWidget& ABoite) {
            if (auto* fenetre = dynamic_cast<TFenetreCouleur*>(&ABoite)) {
                fenetre->ChampB()->SetValue(255);
                test::CliquerBouton(*fenetre->BoutonAnnuler());
            }
        });
        apresAnnulation = KVert;
        annule = !monde->ChoisirCouleur(apresAnnulation);
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(fenetreVue);
    EXPECT_TRUE(departRouge);
    EXPECT_TRUE(valide);
    EXPECT_EQ(apresValidation, KVert);
    EXPECT_EQ(personnaliseesApres, personnaliseesAvant + 1);
    EXPECT_TRUE(annule);
    EXPECT_EQ(apresAnnulation, KVert);
}
