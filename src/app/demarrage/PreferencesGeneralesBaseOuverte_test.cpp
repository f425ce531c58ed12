// The general preference pages on a base the program opened: the display, print and planning
// pages are made for real over the connected user's settings and the print catalogue; the
// weeks numbered from 1 and a print alert at 250 pages chosen there are in the user's settings
// file when the base is saved, and read back at the next opening. A colour set chosen on the
// colour page for the current work group repaints the main window's work-group bar in it when
// the page goes, and is kept in the user's colour choices.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinSpinEdit.h"
#include "controls/testing/ClicsEssai.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "printing/listes/DefinitionImpressionClientOV.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "screens/preferences/FicheParametrePreferencesGeneralesAffichage.h"
#include "screens/preferences/FicheParametrePreferencesGeneralesImpression.h"
#include "screens/preferences/FichesPreferencesPlannings.h"
#include "screens/preferences/FramePreferenceCouleur.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/skin/IGestionSkin.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/arbre/SXArbreAffichage.h"
#include "display/barres/SXControleCollectionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/principal/EcranPrincipal.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

namespace {

// The print catalogue the program makes at start-up, one object the test keeps over the program's
// runs: each run's application object is handed it.
class TCatalogueImpressionPreferencesEssai
{
public:
    explicit TCatalogueImpressionPreferencesEssai(test::TProgrammeSurBaseEssai& AProgramme)
        : FCatalogue(CreerPartage<TDefinitionImpressionClientOV>())
    {
        AProgramme.Environnement.CreerCatalogue = [catalogue = FCatalogue] {
            return IPtr<IDefinitionImpressionOV>(catalogue.get());
        };
    }
    TCatalogueImpressionPreferencesEssai(const TCatalogueImpressionPreferencesEssai&) = delete;
    TCatalogueImpressionPreferencesEssai& operator=(const TCatalogueImpressionPreferencesEssai&) = delete;

    TOptionsImpressionCommunOV& Options() { return FCatalogue->OptionsImpressionCommunOV(); }

private:
    IPtr<TDefinitionImpressionClientOV> FCatalogue;
};

template <class TPage>
TPage* PageGenerale(QWidget& AFenetre)
{
    return dynamic_cast<TPage*>(
        TRegistreClassesCadres::Programme().Creer(QString::fromLatin1(TPage::NomClasse), &AFenetre));
}

} // namespace

TEST(PreferencesGeneralesBaseOuverte, SemainesEtAlerteRelusALOuvertureSuivante)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    TCatalogueImpressionPreferencesEssai catalogue(programme);
    bool pages = false, enregistree = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        ASSERT_TRUE(parametres->AfficherSemainesCalendaires());
        QWidget fenetre;
        auto* affichage = PageGenerale<TFicheParametrePreferencesGeneralesAffichage>(fenetre);
        auto* impression = PageGenerale<TFicheParametrePreferencesGeneralesImpression>(fenetre);
        pages = affichage && impression && PageGenerale<TFicheParametresGrilleDisposition>(fenetre)
                && PageGenerale<TFicheParametresPlanningsContenuCours>(fenetre);
        ASSERT_TRUE(pages);
        // The pages on show in their window, for the clicks to reach them.
        fenetre.resize(900, 700);
        fenetre.show();
        affichage->show();
        impression->show();
        QApplication::processEvents();
        test::CliquerCase(*affichage->ButtonRenumeroter);
        EXPECT_FALSE(parametres->AfficherSemainesCalendaires());
        test::CliquerCase(*impression->CheckBoxAlerte);
        if (test::CliquerPourRetaper(*impression->EditLimite, *impression->EditLimite))
            test::TaperLesTouches(*impression->EditLimite, QStringLiteral("250"));
        EXPECT_EQ(impression->EditLimite->Value(), 250.0);
        EXPECT_TRUE(catalogue.Options().DeclencherAlerteImpression);
        enregistree = CreerGestionnaireFichier(QString(), NetBaseCourante())->EnregistrerLaBaseCourante();
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(pages);
    EXPECT_TRUE(enregistree);

    // What the next opening reads must come from the file.
    catalogue.Options().DeclencherAlerteImpression = false;
    catalogue.Options().LimiteAlerteImpression = 100;
    bool calendaires = true;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        if (const TParametresUtilisateur* parametres = DonnerParametresUtilisateur())
            calendaires = parametres->AfficherSemainesCalendaires();
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(calendaires);
    EXPECT_TRUE(catalogue.Options().DeclencherAlerteImpression);
    EXPECT_EQ(catalogue.Options().LimiteAlerteImpression, 250);
}

namespace {

// Counts the paints of a widget.
class TCompteurPeinturesEssai : public QObject
{
public:
    int Peintures = 0;

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override
    {
        if (AEvent->type() == QEvent::Paint)
            ++Peintures;
        return QObject::eventFilter(AObjet, AEvent);
    }
};

} // namespace

TEST(PreferencesGeneralesBaseOuverte, UnJeuChoisiRepeintLaBarreDuGroupe)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    QString groupe, jeuGroupe, jeuSkin, choix;
    int peintures = -1;
    bool page = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        TSXGroupesDeTravail* groupes = moteur ? moteur->GetGroupesDeTravail() : nullptr;
        ASSERT_NE(groupes, nullptr);
        TGroupeDeTravail* courant = groupes->GroupeDeTravailCourant();
        ASSERT_NE(courant, nullptr);
        groupe = courant->ID();
        TSXControleCollectionAffichage* barre = EcranPrincipal() ? EcranPrincipal()->ControleCollection() : nullptr;
        ASSERT_NE(barre, nullptr);
        TCompteurPeinturesEssai compteur;
        barre->installEventFilter(&compteur);
        QCoreApplication::processEvents();
        {
            QWidget fenetre;
            auto* couleurs = PageGenerale<TFramePreferenceCouleur>(fenetre);
            page = couleurs != nullptr;
            ASSERT_NE(couleurs, nullptr);
            const TFramePreferenceCouleur::TLigneCouleur* ligne = couleurs->Ligne(groupe);
            ASSERT_NE(ligne, nullptr);
            const QString autre = courant->GetJeuxCouleurs().Nom == u"Fraise" ? QStringLiteral("Menthe")
                                                                               : QStringLiteral("Fraise");
            // Chosen in code: the bar's paints counted are the choice's alone, which the windows
            // a user's clicks bring up and down would repaint as well.
            ligne->Combo->ChangeIndex(ligne->Combo->FindItem(autre));
            compteur.Peintures = 0;
        }
        QCoreApplication::processEvents();
        peintures = compteur.Peintures;
        barre->removeEventFilter(&compteur);
        jeuGroupe = courant->GetJeuxCouleurs().Nom;
        if (const IPtr<IGestionSkin> skin = DonnerGestionSkin())
            jeuSkin = skin->GetJeuxCouleursSkinData(0).Nom;
        if (const TParametresUtilisateur* parametres = DonnerParametresUtilisateur())
            choix = parametres->ChoixCouleurSkin.Get(groupe, QString());
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(page);
    EXPECT_FALSE(jeuGroupe.isEmpty());
    EXPECT_EQ(jeuSkin, jeuGroupe);
    EXPECT_EQ(choix, jeuGroupe);
    EXPECT_GT(peintures, 0);
}
