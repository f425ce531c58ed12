// The main window driven offscreen over fakes of what lies above it (the menu form, the closing
// of the base, the rights and the current display's offers) and the real main engine with the
// four work groups: its two states, the quick buttons, quitting, the activation of the bars
// during an in-place input, the eye button of the lists and the debug window's resolution.

#include "display/principal/EcranPrincipalRiredivod.h"

#include "display/principal/BoutonOeil.h"
#include "display/principal/FicheGlobales.h"
#include "display/principal/FicheMenus.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/MessagesEssai.h"
#include "core/objet/ObjetInterfacable.h"
#include "core/trace/Publisher.h"
#include "data/reseau/SessionDeTravail.h"
#include "display/arbre/SXArbreAffichage.h"
#include "display/barres/GraphicTab.h"
#include "display/barres/SXControleOngletsEtAffichages.h"
#include "display/barres/UTabTimer.h"
#include "display/composition/CompositionAffichage.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/controles/FicheDebugAffichage.h"
#include "display/controles/FicheLogo.h"
#include "display/moteur/GroupesDeTravailClientGraphiqueOV.h"
#include "display/moteur/MoteurAffichage.h"
#include "display/principal/onglets/MondeArbreFactice.h"
#include "runtime/application/ChangementApplication.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include "controls/mobilier/SXSkinPanel.h"
#include "controls/mobilier/SXSkinPanelArrondi.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <map>
#include <memory>
#include <set>

namespace orv {
namespace {

// Stands in for the menu form and records what the window asks of it: commands go into a list and
// the two ends of the menu loop into counters. The tests then read these members directly, so
// nothing here opens a real menu or runs a command.
class TMenusFactices : public IFicheMenus
{
public:
    QMenuBar SansBase;
    QMenuBar AvecBase;
    // Both items start visible. Erasing Enregistrer from this set and calling
    // MettreAJourBoutonRapides on the window is how a test makes the save button disappear.
    std::set<TypeItemMenuRapide> Visibles{TypeItemMenuRapide::ReouvrirBase, TypeItemMenuRapide::Enregistrer};
    QList<TypeCommandeRapide> Commandes;

    // Two separate bars, so a test can tell which state the window is in by comparing the address
    // returned by MenuCourant with SansBase or AvecBase.
    QMenuBar* MenuPrincipal(bool AAvecBase) override { return AAvecBase ? &AvecBase : &SansBase; }
    bool ItemVisible(TypeItemMenuRapide AItem) override { return Visibles.count(AItem) > 0; }
    void SetItemActif(TypeItemMenuRapide, bool) override {}
    void ExecuterCommande(TypeCommandeRapide ACommande) override { Commandes << ACommande; }
    QMenu* ActualiserMenuReouvrir() override { return nullptr; }
    void DebutBoucleMenu() override { ++Debuts; }
    void FinBoucleMenu() override { ++Fins; }
    int Debuts = 0;
    int Fins = 0;
    void LibererRaccourcisCopierColler() override {}
};

// A session reduced to its modified flag. The flag is public so that a test can set it directly;
// the window reads it through the BaseModifiee callback, while the global form is given the
// session itself.
class TSessionFactice : public TObjetInterfacable, public virtual ISessionDeTravail
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISessionDeTravail)
    bool Modifiee = false;
    void ReInitialiserSession() override { Modifiee = false; }
    void DeclencherSessionModifiee() override { Modifiee = true; }
    bool GetSessionModifiee() override { return Modifiee; }
};

// Builds a shown 1280 by 1024 window for each test, since the framework creates a new fixture
// every time. The environment's callbacks capture the fixture and read its members when called, so
// a test changes a flag such as FConsultation halfway through and the window sees it at its next
// question, without being rebuilt.
class EcranPrincipal : public ::testing::Test
{
protected:
    EcranPrincipal()
    {
        // The tab timer's programme, the input callback and the input indicators are shared by the
        // whole process. They are reset here and again in the destructor, so that an input
        // simulated by one test cannot block a click in the next.
        TUTabTimer::Programme().Reinitialiser();
        DefinirSaisieDynamiqueEnCours({});
        IndicateursSaisieDynamique() = 0;
        // The base takes ownership of the settings and the fixture keeps a plain pointer to them.
        // That pointer is good until the destructor releases them from the base.
        FParametres = &RangerParametresUtilisateurDansLaBase(FairePossede<TParametresUtilisateur>(*FBase.Base));
        FSession = CreerPartage<TSessionFactice>();

        TContexteFicheGlobales contexte;
        contexte.Session = [this] { return FSession.get(); };
        contexte.EvenementsSession = [] { return nullptr; };
        FGlobales = FairePossede<TFicheGlobales>(std::move(contexte));

        TEnvironnementEcranPrincipal e;
        // The shared pointer made here is a temporary that lives to the end of the statement, so
        // the IPtr is built from its raw pointer while the engine is still held.
        e.Moteur = IPtr<IMoteurAffichage>(CreerPartage<TMoteurAffichage>(
                                              FairePossede<TGroupesDeTravailClientGraphiqueOV>(), QString(), nullptr,
                                              FairePossede<TCompositionAffichage>())
                                              .get());
        e.Menus = &FMenus;
        e.Globales = FGlobales.get();
        e.MondeArbre = &FMonde;
        e.Base = [this] { return FBase.Base; };
        e.BaseEnregistree = [this] { return FEnregistree; };
        e.BaseChargee = [this] { return FChargee; };
        e.BaseModifiee = [this] { return FSession->Modifiee; };
        // Gives an empty name while no base is loaded, in which case the window's application
        // title falls back on the version text. The inner dot in the name is deliberate test data:
        // it shows that the title is not cut at the first dot.
        e.NomFichierBase = [this] { return FChargee ? QStringLiteral("/bases/lycee.2026.orv") : QString(); };
        e.TitreFenetre = [this] { return FTitre; };
        e.Version = [] { return QStringLiteral("Orvanel 2026"); };
        e.ModeConsultation = [this] { return FConsultation; };
        e.TestsUnitaires = [this] { return FTestsUnitaires; };
        // Counts the question before answering it, so a test can tell a quit that was refused from
        // one that was never asked about.
        e.ConfirmerQuitter = [this] {
            ++FQuestionsQuitter;
            return FReponseQuitter;
        };
        e.QuitterBaseCourante = [this] {
            ++FFermetures;
            return FFermetureAcceptee;
        };
        e.Droit = [this](TypeDroitRapide ADroit) { return FDroits.count(ADroit) > 0; };
        // Every display is declared available, so in these tests access to a display varies
        // through the rights held by FMonde.
        e.Disponible = [](TypeDisponibiliteAffichage) { return true; };
        FEcran = FairePossede<TEcranPrincipalRiredivod>(std::move(e));
        FEcran->resize(1280, 1024);
        FEcran->show();
        QApplication::processEvents();
    }
    ~EcranPrincipal() override
    {
        // The window goes first because it was given raw pointers to the global form and calls
        // back into the fixture. The settings are released afterwards, while the base that owns
        // them still exists.
        FEcran.reset();
        FGlobales.reset();
        ReinitialiserInfosListes();
        LibererParametresUtilisateurDeLaBase(FBase.Base);
        DefinirSaisieDynamiqueEnCours({});
        IndicateursSaisieDynamique() = 0;
        TUTabTimer::Programme().Reinitialiser();
    }

    // Sets the flags before announcing the file, because the window's callbacks read them while it
    // reacts to the announcement. Tests that close the base keep the same order: FChargee goes to
    // false, then FichierOzMCharge(false) is called.
    void Charger()
    {
        FEnregistree = FChargee = true;
        FGlobales->FichierOzMCharge(true);
        QApplication::processEvents();
    }

    // Declared first, so destroyed last: members are destroyed in reverse order, and the base
    // outlives the fakes and the global form.
    test::TBaseEssaiVide FBase;
    TParametresUtilisateur* FParametres = nullptr;
    test::TEnregistreurMessages FMessages;
    test::TMondeArbreFactice FMonde;
    TMenusFactices FMenus;
    IPtr<TSessionFactice> FSession;
    Possede<TFicheGlobales> FGlobales;
    // Full rights by default. A test replaces the whole set and then has to call
    // MettreAJourBoutonRapides for the buttons to follow.
    std::set<TypeDroitRapide> FDroits{TypeDroitRapide::Impressions, TypeDroitRapide::GenerationPDF,
                                      TypeDroitRapide::EnvoiMails, TypeDroitRapide::EmissionSMS};
    bool FEnregistree = false;
    bool FChargee = false;
    bool FConsultation = false;
    bool FTestsUnitaires = false;
    bool FFermetureAcceptee = true;
    int FFermetures = 0;
    bool FReponseQuitter = true;
    int FQuestionsQuitter = 0;
    QString FTitre = QStringLiteral("Orvanel - titre");
    Possede<TEcranPrincipalRiredivod> FEcran;
};

// ---- the two states

TEST_F(EcranPrincipal, SansBaseLeLogoSeulEtLesBoutonsDeLaBaseGrises)
{
    // The home picture's frame lays its panel over the whole client area.
    ASSERT_NE(FEcran->FicheLogo(), nullptr);
    EXPECT_EQ(FEcran->Logo(), FEcran->FicheLogo()->PanelLogo());
    EXPECT_FALSE(FEcran->FicheLogo()->Image().isNull());
    EXPECT_EQ(FEcran->Logo()->parentWidget(), static_cast<QWidget*>(FEcran->PanelContainer()));
    EXPECT_EQ(FEcran->Logo()->geometry(), FEcran->PanelContainer()->rect());
    EXPECT_TRUE(FEcran->Logo()->isVisible());
    // The tab bar is folded to a height of 0 instead of being hidden; with a base it is expected
    // at 40. The collection bar, on the other hand, is both hidden and disabled.
    EXPECT_EQ(FEcran->ControleOnglets()->height(), 0);
    EXPECT_FALSE(FEcran->ControleCollection()->isVisible());
    EXPECT_FALSE(FEcran->ControleCollection()->isEnabled());
    // Without a base these buttons are greyed but the test says nothing of their visibility, which
    // depends on rights and menu items. Opening a base must stay possible, hence the separate
    // check on OpenBtn.
    for (QWidget* b : {static_cast<QWidget*>(FEcran->PrintBtn()), static_cast<QWidget*>(FEcran->SaveBtn()),
                       static_cast<QWidget*>(FEcran->MailBtn()), static_cast<QWidget*>(FEcran->BtnCourrier()),
                       static_cast<QWidget*>(FEcran->BtnSMS()), static_cast<QWidget*>(FEcran->BtnEtiquette())})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(FEcran->OpenBtn()->isEnabled());
    EXPECT_EQ(FEcran->MenuCourant(), &FMenus.SansBase);
    EXPECT_EQ(FEcran->TitreApplication(), QStringLiteral("Orvanel 2026"));
    EXPECT_EQ(FEcran->windowTitle(), QStringLiteral("Orvanel - titre"));
    EXPECT_EQ(FEcran->Moteur().GetCompositionAffichage()->ObjetAffichage(), nullptr);
    // A change of connection or access mode retitles the window.
    FTitre = QStringLiteral("Orvanel - ZIR");
    // Changing FTitre alone does nothing: the window asks for its title again when this event is
    // invoked.
    DonnerEvenementChangementApplication().Invoquer();
    EXPECT_EQ(FEcran->windowTitle(), QStringLiteral("Orvanel - ZIR"));
}

TEST_F(EcranPrincipal, UneBaseChargeeDonneLesBarresEtLAffichageDeLUtilisateur)
{
    // The three settings have to be in place before loading, since loading opens the display they
    // name. Joined with dots they give the address checked below, PLANNINGS.SALLES.GRILLEOZMNG.
    FParametres->SetGroupeDeTravailCourant(QStringLiteral("PLANNINGS"));
    FParametres->SetListeCourante(QStringLiteral("SALLES"));
    FParametres->SetAffichageCourant(QStringLiteral("GRILLEOZMNG"));
    Charger();
    EXPECT_FALSE(FEcran->Logo()->isVisible());
    EXPECT_EQ(FEcran->ControleOnglets()->height(), 40);
    EXPECT_TRUE(FEcran->ControleCollection()->isVisible());
    EXPECT_TRUE(FEcran->ControleCollection()->isEnabled());
    EXPECT_EQ(FEcran->MenuCourant(), &FMenus.AvecBase);
    // The file name without its last four characters.
    EXPECT_EQ(FEcran->TitreApplication(), QStringLiteral("lycee.2026"));
    EXPECT_EQ(FEcran->Moteur().DonnerAdresseAffichageCourant(), QStringLiteral("PLANNINGS.SALLES.GRILLEOZMNG"));
    EXPECT_FALSE(FEcran->SkinPanelArrondi()->findChildren<QWidget*>().isEmpty());
    EXPECT_TRUE(FEcran->PrintBtn()->isEnabled());
    // Save stays grey although a base is loaded and its menu item is visible, because the session
    // has not been modified.
    EXPECT_FALSE(FEcran->SaveBtn()->isEnabled());

    // Closed again: back to the home picture, no display.
    FChargee = false;
    FGlobales->FichierOzMCharge(false);
    QApplication::processEvents();
    EXPECT_TRUE(FEcran->Logo()->isVisible());
    EXPECT_EQ(FEcran->ControleOnglets()->height(), 0);
    EXPECT_EQ(FEcran->Moteur().GetCompositionAffichage()->ObjetAffichage(), nullptr);
    // A display puts its own widgets in this panel, so an empty list of children shows that
    // closing removed the display and did not merely cover it with the home picture.
    EXPECT_TRUE(FEcran->SkinPanelArrondi()->findChildren<QWidget*>().isEmpty());
}

TEST_F(EcranPrincipal, UnOngletDevenuInaccessibleMeneAuPremierAffichageAccessible)
{
    FParametres->SetGroupeDeTravailCourant(QStringLiteral("PLANNINGS"));
    FParametres->SetListeCourante(QStringLiteral("PROFESSEURS"));
    FParametres->SetAffichageCourant(QStringLiteral("IDENTITE"));
    // The right is withdrawn before loading, so the saved address PLANNINGS.PROFESSEURS.IDENTITE
    // can no longer be opened. The group is kept and the engine falls to PLANNINGS.MATIERES.LISTE.
    // The settings are rewritten to match, so the lost address is not kept as the user's choice.
    FMonde.Droits.erase(TypeDroitArbre::EnseignantsConsult);
    Charger();
    EXPECT_EQ(FEcran->Moteur().DonnerAdresseAffichageCourant(), QStringLiteral("PLANNINGS.MATIERES.LISTE"));
    EXPECT_EQ(FParametres->ListeCourante(), QStringLiteral("MATIERES"));
    EXPECT_EQ(FParametres->AffichageCourant(), QStringLiteral("LISTE"));
}

TEST_F(EcranPrincipal, LeGroupeLOngletEtLAffichageChoisisAuClicSontRetrouvesALaReouverture)
{
    Charger();
    TGroupesDeTravail* racine = FEcran->Moteur().GetGroupesDeTravail();
    // The group is fetched by position, so its ID is asserted at once: if the order of the groups
    // changes, the test stops here instead of clicking the wrong tab.
    TGroupeDeTravail* etats = racine->GetGroupeDeTravail(1);
    ASSERT_EQ(etats->ID(), QStringLiteral("ETATS"));
    TGraphicTab* groupe = FEcran->ControleCollection()->OngletDe(etats);
    ASSERT_NE(groupe, nullptr);
    QTest::mouseClick(groupe, Qt::LeftButton, {}, QPoint(5, groupe->height() / 2));
    // Events are processed after each click before the next tab or button is looked up, because
    // the content of the tab bar follows the group and tab just chosen.
    QApplication::processEvents();
    TOnglet* salles = racine->Onglet(QStringLiteral("ETATS"), QStringLiteral("SALLES"));
    ASSERT_NE(salles, nullptr);
    TGraphicTab* onglet = FEcran->ControleOnglets()->OngletDe(salles);
    ASSERT_NE(onglet, nullptr);
    QTest::mouseClick(onglet, Qt::LeftButton, {}, QPoint(5, onglet->height() / 2));
    QApplication::processEvents();
    const TAffichage* voulu = racine->Affichage(QStringLiteral("ETATS"), QStringLiteral("SALLES"), QStringLiteral("SERVICE"));
    ASSERT_NE(voulu, nullptr);
    TSXFlatBoutonImage* service = nullptr;
    // The display buttons are recognised by their tooltip, which carries the display's
    // description. If two had the same description, the last one would be clicked.
    for (TSXFlatBoutonImage* b : FEcran->ControleOnglets()->BoutonsAffichage())
        if (b->toolTip() == voulu->Description)
            service = b;
    ASSERT_NE(service, nullptr);
    QTest::mouseClick(service, Qt::LeftButton, {}, QPoint(4, 4));
    QApplication::processEvents();
    EXPECT_EQ(FEcran->Moteur().DonnerAdresseAffichageCourant(), QStringLiteral("ETATS.SALLES.SERVICE"));
    EXPECT_EQ(FParametres->GroupeDeTravailCourant(), QStringLiteral("ETATS"));
    EXPECT_EQ(FParametres->ListeCourante(), QStringLiteral("SALLES"));
    EXPECT_EQ(FParametres->AffichageCourant(), QStringLiteral("SERVICE"));

    // Closed and opened again: the user is back where he left.
    FChargee = false;
    FGlobales->FichierOzMCharge(false);
    QApplication::processEvents();
    // Reloading sets no address: the engine finds ETATS.SALLES.SERVICE from the settings written
    // by the clicks, which outlived the closing.
    Charger();
    EXPECT_EQ(FEcran->Moteur().DonnerAdresseAffichageCourant(), QStringLiteral("ETATS.SALLES.SERVICE"));
}

// ---- quick buttons

TEST_F(EcranPrincipal, LesBoutonsRapidesSeSerrentSurLesBoutonsCaches)
{
    struct Cas
    {
        const char* Nom;
        std::function<void(TEcranPrincipal&)> Cacher;
        // Abscissas from OpenBtn's: search, save, print, mail, letter, labels, SMS.
        std::array<int, 7> Attendu;
    };
    // A hidden button takes no width but still receives a position, the one its next visible
    // neighbour gets. Buttons step by 28: with MailBtn hidden, mail and letter both stand at 128,
    // then labels at 156 and SMS at 184. With OpenBtn hidden, the 44 it accounted for is removed
    // from every abscissa, so 212 becomes 168.
    const Cas cas[] = {
        {"tous", [](TEcranPrincipal&) {}, {44, 72, 100, 128, 156, 184, 212}},
        {"OpenBtn", [](TEcranPrincipal& e) { e.OpenBtn()->hide(); }, {0, 28, 56, 84, 112, 140, 168}},
        {"MailBtn", [](TEcranPrincipal& e) { e.MailBtn()->hide(); }, {44, 72, 100, 128, 128, 156, 184}},
        {"SaveBtn et BtnEtiquette",
         [](TEcranPrincipal& e) {
             e.SaveBtn()->hide();
             e.BtnEtiquette()->hide();
         },
         {44, 72, 72, 100, 128, 156, 156}},
    };
    for (const Cas& c : cas) {
        // The cases share one window, so the buttons hidden by the previous case are shown again
        // before the next one hides its own.
        for (QWidget* b : FEcran->PnlCommandes()->findChildren<TSXFlatBoutonImage*>())
            b->show();
        c.Cacher(*FEcran);
        FEcran->DisposerBoutonsRapides();
        const int origine = FEcran->OpenBtn()->x();
        const std::array<int, 7> obtenu = {
            FEcran->CmdRechercherBase()->x() - origine, FEcran->SaveBtn()->x() - origine,
            FEcran->PrintBtn()->x() - origine,          FEcran->MailBtn()->x() - origine,
            FEcran->BtnCourrier()->x() - origine,       FEcran->BtnEtiquette()->x() - origine,
            FEcran->BtnSMS()->x() - origine};
        EXPECT_EQ(obtenu, c.Attendu) << c.Nom;
    }
}

TEST_F(EcranPrincipal, LesBoutonsRapidesSuiventLesDroitsEtLaBase)
{
    Charger();
    // Printing, mail, letter and labels lose their rights here, while save is hidden by another
    // route, its menu item. That leaves SMS as the sole survivor after the search button.
    FDroits = {TypeDroitRapide::EmissionSMS};
    FMenus.Visibles.erase(TypeItemMenuRapide::Enregistrer);
    FEcran->MettreAJourBoutonRapides();
    EXPECT_TRUE(FEcran->PrintBtn()->isHidden());
    EXPECT_TRUE(FEcran->MailBtn()->isHidden());
    EXPECT_TRUE(FEcran->BtnCourrier()->isHidden());
    EXPECT_TRUE(FEcran->BtnEtiquette()->isHidden());
    EXPECT_TRUE(FEcran->SaveBtn()->isHidden());
    EXPECT_FALSE(FEcran->BtnSMS()->isHidden());
    EXPECT_TRUE(FEcran->BtnSMS()->isEnabled());
    // Everything hidden between them: SMS right after the search button.
    EXPECT_EQ(FEcran->BtnSMS()->x(), FEcran->CmdRechercherBase()->x() + 28);

    FDroits = {TypeDroitRapide::Impressions};
    FMenus.Visibles.insert(TypeItemMenuRapide::Enregistrer);
    // Enabling save needs the modified session as well as the visible menu item; just after
    // loading, the same button was grey.
    FSession->Modifiee = true;
    FEcran->MettreAJourBoutonRapides();
    EXPECT_TRUE(FEcran->SaveBtn()->isEnabled());
    EXPECT_TRUE(FEcran->PrintBtn()->isEnabled());
    EXPECT_TRUE(FEcran->BtnEtiquette()->isEnabled());

    // The button does no saving of its own: it passes the command to the menu form, once per
    // click.
    test::CliquerBouton(*FEcran->SaveBtn());
    EXPECT_EQ(FMenus.Commandes, QList<TypeCommandeRapide>{TypeCommandeRapide::Enregistrer});
}

// ---- quitting

TEST_F(EcranPrincipal, QuitterDemandeCeQuIlFautSelonLaSessionEtLeMode)
{
    struct Cas
    {
        const char* Nom;
        bool Modifiee;
        bool Consultation;
        bool TestsUnitaires;
        bool Reponse;
        int QuestionsAttendues;
        int FermeturesAttendues;
        bool Ferme;
    };
    // The quit question is skipped in two cases, a modified base in modification mode and unit
    // tests. The base is closed when the question is skipped or answered Yes. The UnitTests case
    // sets the answer to No on purpose: the window can close only if nobody asked.
    const Cas cas[] = {
        // Unsaved in consultation: only the quit question, never the save question.
        {"consultation modifiée", true, true, false, true, 1, 1, true},
        {"consultation, non", true, true, false, false, 1, 0, false},
        // Modified in modification mode: the base's closing asks its own question.
        {"modification modifiée", true, false, false, true, 0, 1, true},
        // Saved and unchanged: asked once, the base closed on Yes only.
        {"enregistrée, oui", false, false, false, true, 1, 1, true},
        {"enregistrée, non", false, false, false, false, 1, 0, false},
        {"UnitTests", false, false, true, false, 0, 1, true},
    };
    Charger();
    for (const Cas& c : cas) {
        FSession->Modifiee = c.Modifiee;
        FConsultation = c.Consultation;
        FTestsUnitaires = c.TestsUnitaires;
        FReponseQuitter = c.Reponse;
        FQuestionsQuitter = 0;
        FFermetures = 0;
        FMessages.Messages.clear();
        EXPECT_EQ(FEcran->PeutFermer(), c.Ferme) << c.Nom;
        EXPECT_EQ(FQuestionsQuitter, c.QuestionsAttendues) << c.Nom;
        EXPECT_EQ(FFermetures, c.FermeturesAttendues) << c.Nom;
        // The question is the environment's: the window opens no message box of its own.
        EXPECT_TRUE(FMessages.Messages.isEmpty()) << c.Nom;
    }
}

TEST_F(EcranPrincipal, UneSaisieEnCoursGardeLaFenetreOuverteEtUneFermetureAccepteeLaCache)
{
    Charger();
    bool termine = false;
    FEcran->SurFermetureAcceptee = [&] { termine = true; };
    // An input in progress refuses the closing before the base is touched, which is why the count
    // of closings stays at 0.
    DefinirSaisieDynamiqueEnCours([] { return true; });
    EXPECT_FALSE(FEcran->close());
    EXPECT_TRUE(FEcran->isVisible());
    EXPECT_EQ(FFermetures, 0);

    DefinirSaisieDynamiqueEnCours({});
    // Unit test mode removes the quit question, so from here the base's answer alone decides. When
    // it refuses, SurFermetureAcceptee must not be called and the window stays open.
    FTestsUnitaires = true;
    FFermetureAcceptee = false;
    EXPECT_FALSE(FEcran->close());
    EXPECT_FALSE(termine);
    FFermetureAcceptee = true;
    EXPECT_TRUE(FEcran->close());
    EXPECT_TRUE(termine);
    EXPECT_FALSE(FEcran->isVisible());
}

// ---- bars during an in-place input

TEST_F(EcranPrincipal, ChangerDeGroupePendantUneSaisieEstRefuseEtTermineLaSaisieSaufSansBase)
{
    TObjetAffichage* etats = FEcran->Moteur().GetGroupesDeTravail()->GetGroupeDeTravail(1);
    // The handler answers through this reference. Before each call it is set to the opposite of
    // the expected answer, so a handler that left it untouched would fail the test.
    bool autorise = false;
    DefinirSaisieDynamiqueEnCours([] { return true; });
    FEcran->ControleCollection()->OnQueryPageActivate(FEcran->ControleCollection(), etats, autorise);
    EXPECT_TRUE(autorise);
    EXPECT_EQ(IndicateursSaisieDynamique(), 0u);

    Charger();
    autorise = true;
    FEcran->ControleCollection()->OnQueryPageActivate(FEcran->ControleCollection(), etats, autorise);
    EXPECT_FALSE(autorise);
    // The refusal also flags the input as cancelled, so the user's next click can go through.
    // Without a base the same call is accepted and leaves the indicators at 0.
    EXPECT_NE(IndicateursSaisieDynamique() & SaisieAnnulee, 0u);

    DefinirSaisieDynamiqueEnCours({});
    IndicateursSaisieDynamique() = 0;
    autorise = false;
    FEcran->ControleCollection()->OnQueryPageActivate(FEcran->ControleCollection(), etats, autorise);
    EXPECT_TRUE(autorise);
}

// ---- the quick buttons' pictures

TEST_F(EcranPrincipal, ChaqueBoutonRapideAUneImageDeSixEtatsASaTaille)
{
    for (TSXFlatBoutonImage* b : {FEcran->OpenBtn(), FEcran->ReouvreBtn(), FEcran->CmdRechercherBase(), FEcran->SaveBtn(),
                                  FEcran->PrintBtn(), FEcran->MailBtn(), FEcran->BtnCourrier(), FEcran->BtnEtiquette(),
                                  FEcran->BtnSMS()}) {
        const QImage& strip = b->Strip();
        ASSERT_FALSE(strip.isNull()) << b->objectName().toStdString();
        // The strip holds six cells side by side, each exactly the size of the button: a button 20
        // wide would need a strip 120 wide.
        EXPECT_EQ(strip.size(), QSize(b->width() * 6, b->height())) << b->objectName().toStdString();
        // Something is drawn in the first cell besides its background (its corner's colour).
        const QImage cellule = strip.copy(0, 0, b->width(), b->height());
        // Counts the pixels that differ from the top left one. More than 10 are required, so a
        // cell of plain background or with a few stray pixels fails.
        int encre = 0;
        for (int y = 0; y < cellule.height(); ++y)
            for (int x = 0; x < cellule.width(); ++x)
                encre += cellule.pixel(x, y) != cellule.pixel(0, 0) ? 1 : 0;
        EXPECT_GT(encre, 10) << b->objectName().toStdString();
    }
}

// ---- the captions of the bars

namespace {

// The captions of the visible tabs of a bar, by the ID of what each tab stands for.
std::map<QString, QString> Legendes(const QWidget& ABarre)
{
    // Hidden tabs and tabs without an object are left out. Since a widget is visible only if its
    // parents are, a hidden bar gives an empty map; callers check for that before using at(),
    // which throws on a missing key.
    std::map<QString, QString> r;
    for (QWidget* w : ABarre.findChildren<QWidget*>())
        if (auto* tab = dynamic_cast<TGraphicTab*>(w); tab && tab->isVisible() && tab->ObjetAffichage())
            r[tab->ObjetAffichage()->ID()] = tab->Texte();
    return r;
}

} // namespace

TEST_F(EcranPrincipal, LesOngletsPortentLeurNomTraduitEtSinonLeurNomFrancais)
{
    FParametres->SetGroupeDeTravailCourant(QStringLiteral("PLANNINGS"));
    FParametres->SetListeCourante(QStringLiteral("SALLES"));
    FParametres->SetAffichageCourant(QStringLiteral("GRILLEOZMNG"));
    {
        // No language module: the French names, never an empty caption.
        test::TTraductionsEssai traductions;
        Charger();
        const auto groupes = Legendes(*FEcran->ControleCollection());
        const auto onglets = Legendes(*FEcran->ControleOnglets());
        ASSERT_FALSE(groupes.empty());
        ASSERT_FALSE(onglets.empty());
        for (const auto& [id, texte] : groupes)
            EXPECT_FALSE(texte.isEmpty()) << id.toStdString();
        for (const auto& [id, texte] : onglets)
            EXPECT_FALSE(texte.isEmpty()) << id.toStdString();
        EXPECT_EQ(groupes.at(QStringLiteral("PLANNINGS")), QStringLiteral("Plannings"));
        EXPECT_EQ(onglets.at(QStringLiteral("SALLES")), QStringLiteral("Salles"));
    }
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger({{QStringLiteral("SupGroupeDeTravailPlanningsTitre"), QStringLiteral("Emplois du temps")},
                                     {QStringLiteral("SupConstSalles1"), QStringLiteral("Locaux")}}));
    // This call makes the bars read their captions again. The base is not reloaded, so the new
    // names must reach tabs that already exist.
    FEcran->RafraichirCouleurs();
    QApplication::processEvents();
    EXPECT_EQ(Legendes(*FEcran->ControleCollection()).at(QStringLiteral("PLANNINGS")), QStringLiteral("Emplois du temps"));
    EXPECT_EQ(Legendes(*FEcran->ControleOnglets()).at(QStringLiteral("SALLES")), QStringLiteral("Locaux"));
}

// ---- the main menu

TEST_F(EcranPrincipal, LeMenuPrincipalTermineLaSaisieEtPrevientLaFicheDesMenus)
{
    QMenu* fichier = FMenus.AvecBase.addMenu(QStringLiteral("Fichier"));
    QAction* item = fichier->addAction(QStringLiteral("Enregistrer"));
    Charger();
    ASSERT_EQ(FEcran->MenuCourant(), &FMenus.AvecBase);
    // The signals are emitted by hand, which runs the window's handlers without popping up a menu
    // that would wait for the user.
    emit fichier->aboutToShow();
    emit fichier->aboutToHide();
    EXPECT_EQ(FMenus.Debuts, 1);
    EXPECT_EQ(FMenus.Fins, 1);

    DefinirSaisieDynamiqueEnCours([] { return true; });
    item->trigger();
    // A menu command ends the input with SaisieTerminee, unlike a change of group, which sets
    // SaisieAnnulee. The second check makes sure the two bits are not confused.
    EXPECT_NE(IndicateursSaisieDynamique() & SaisieTerminee, 0u);
    EXPECT_EQ(IndicateursSaisieDynamique() & SaisieAnnulee, 0u);
}

// ---- the debug window's resolution

TEST_F(EcranPrincipal, LaFenetreDeDebogageSuitLaTailleDeLaFenetre)
{
    FEcran->resize(1280, 1024);
    QApplication::processEvents();
    // The test takes ownership of the window it is handed. Destroying it must also clear the
    // global pointer that FicheDebugAffichage returns, which the last check verifies.
    auto debug = Possede<TFicheDebugAffichage>(AfficherFicheDebugAffichage(FEcran.get()));
    ASSERT_NE(debug, nullptr);
    // The window's outer size, frame included, as on a screen of that size.
    const QSize exterieur = FEcran->frameGeometry().size();
    EXPECT_EQ(debug->LabelResolution().text(), QStringLiteral("%1 * %2").arg(exterieur.width()).arg(exterieur.height()));
    // Its button brings the window to the smallest screen; the window's resize writes the label.
    test::CliquerBouton(debug->Btn1024());
    QApplication::processEvents();
    EXPECT_EQ(FEcran->frameGeometry().size(), QSize(1024, 768));
    EXPECT_EQ(debug->LabelResolution().text(), QStringLiteral("1024 * 768"));
    debug.reset();
    EXPECT_EQ(FicheDebugAffichage(), nullptr);
}

// ---- the eye button

TEST_F(EcranPrincipal, LOeilSuitLeFiltrageDesDonneesEnDirect)
{
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger({{QStringLiteral("SupConstReductionContenuListesActive"),
                                      QStringLiteral("Réduction du contenu des listes active")}}));
    TPublisher publisher;
    // The settings outlive this local publisher, so the pointer is set back to null at the end of
    // the test, before the publisher is destroyed.
    FParametres->Publisher = &publisher;
    TSXSkinListe liste;
    liste.resize(300, 200);
    liste.show();
    int clics = 0;
    {
        TBoutonOeil oeil(&liste, FParametres, 0, [&] { ++clics; });
        ASSERT_NE(oeil.Bouton(), nullptr);
        EXPECT_TRUE(oeil.Bouton()->toolTip().isEmpty());
        // The button it replaces is followed by a guarded pointer, which the button's end clears:
        // its address may well be given again to the new button.
        const QPointer<TSXFlatBoutonImage> avant = oeil.Bouton();
        // Counted before the change, so an unchanged count afterwards proves that the old button
        // was replaced and not joined by a second one.
        const qsizetype boutons = liste.findChildren<TSXFlatBoutonImage*>().size();

        FParametres->SetFiltrageDonneesActif(true);
        ASSERT_NE(oeil.Bouton(), nullptr);
        // No events are processed in between, so the old button must be destroyed during the
        // change of setting itself, not by a deferred deletion.
        EXPECT_TRUE(avant.isNull());
        EXPECT_EQ(oeil.Bouton()->toolTip(), QStringLiteral("Réduction du contenu des listes active"));
        EXPECT_EQ(liste.findChildren<TSXFlatBoutonImage*>().size(), boutons);
        EXPECT_EQ(liste.findChildren<TSXFlatBoutonImage*>().count(oeil.Bouton()), 1);

        test::CliquerBouton(*oeil.Bouton());
        EXPECT_EQ(clics, 1);
        DefinirSaisieDynamiqueEnCours([] { return true; });
        // During an in-place input the click is swallowed and the counter stays at 1.
        test::CliquerBouton(*oeil.Bouton());
        EXPECT_EQ(clics, 1);
        DefinirSaisieDynamiqueEnCours({});
    }
    // Gone with its button; the setting no longer reaches it.
    FParametres->SetFiltrageDonneesActif(false);
    FParametres->Publisher = nullptr;
}

} // namespace
} // namespace orv
