// The preferences window in the program on a copy of the reference base: the preferences menu
// makes the preferences window, opening the placement preferences shows the placement page, and a
// weighting typed there is in the user's settings once the window is closed.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/parametres/OuvertureFenetresParametres.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/preferences/FichePreference.h"
#include "screens/planning/preferences/FichePreferencePlacement.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "controls/testing/ClicsEssai.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

namespace {

TFichePreference* PreferencesOuvertes()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TFichePreference*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

TEST(PreferencesBaseOuverte, LePoidsSaisiSurLaPagePlacementEstDansLesParametres)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    QString adresse;
    bool pageVue = false;
    int32_t trouProf = 0;
    bool classeMenu = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        IPtr<IMoteurAffichageParametresPref> moteur = DonnerMoteurAffichageParametresPref();
        ASSERT_TRUE(moteur);
        // The preferences menu makes the preferences window.
        if (const auto classe = moteur->GetClasseFicheModale()) {
            Possede<QWidget> fiche(classe(nullptr));
            classeMenu = dynamic_cast<TFichePreference*>(fiche.get()) != nullptr;
        }
        QTimer minuterie;
        minuterie.setInterval(20);
        QObject::connect(&minuterie, &QTimer::timeout, [&] {
            TFichePreference* f = PreferencesOuvertes();
            if (!f)
                return;
            for (int i = 0; i < 4; ++i)
                QApplication::processEvents();
            adresse = moteur->DonnerAdresseAffichageCourant();
            // The pages carry no meta-object of their own: found by their C++ class.
            for (QWidget* w : f->findChildren<QWidget*>())
                if (auto* page = dynamic_cast<TFichePreferencePlacement*>(w)) {
                    pageVue = page->isVisible();
                    (void)page->EcrireValeurSaisie(1, 25);
                    break;
                }
            minuterie.stop();
            test::CliquerBouton(*f->BtnFermer1());
        });
        minuterie.start();
        OuvrirFenetrePreferences(QStringLiteral("PRFPLA"));
        if (TParametresUtilisateur* parametres = DonnerParametresUtilisateur())
            trouProf = parametres->PonderationsCalculateur()[TypeGenrePonderationCalculateur::TrouProf];
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(classeMenu);
    EXPECT_EQ(adresse, QStringLiteral("PRFPLA.PRFPLAPLA.AFFICHAGESEUL"));
    EXPECT_TRUE(pageVue);
    EXPECT_EQ(trouProf, -25);
}

} // namespace
