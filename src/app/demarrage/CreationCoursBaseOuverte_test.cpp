// The course commands on a base the program opened: the program started on a copy of the
// reference base, a guest connected, a subject, a class, a room and a placed course made in a
// committed transaction.
// - "Création de cours" (the menu's bound handler) opens the creation form; its subject and
//   class lists' headings open the program's selection dialog, the subject and the class are
//   validated there, "Créer" makes the course and the base holds it with that class.
// - The room road: a room chosen in the program's dialog for the main sheet's course through
//   AjouterSallesAuxCoursFiche reaches the base as a relation of the course.
// - "Droits d'accès" of the courses opens on the main sheet's courses; that of the rooms, without
//   a room list's selection, opens nothing.
// - Another base opened from the interface: the free-room display shown over the first base is
//   freed before that base closes; on the second, a free-room screen made by the frame registry
//   searches and places over it, and "Créer un cours" creates the course in it.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/AffichageProgrammeEssai.h"
#include "app/testing/SelectionProgrammeEssai.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "display/menus/EcrMenus.h"
#include "display/menus/OrdonnanceurInactivite.h"
#include "app/testing/SallesLibresProgrammeEssai.h"

#include "app/fichiers/GestionnaireFichier.h"
#include "business/effectifs/OuvertureFermetureBase.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/libres/FicRechercheSallesLibres.h"
#include "screens/planning/libres/GrilleSallesLibres.h"
#include "screens/planning/libres/ListeSallesLibres.h"
#include "screens/planning/libres/ResultatSallesLibres.h"
#include "users/parametres/InfosListes.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/MenusEssai.h"
#include "data/base/NetBaseTrans.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "editing/commandes/RemplacementRessourcesFiche.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/fiche/ContexteFicheProgramme.h"
#include "operations/fiche/FicheCours.h"
#include "screens/selection/FicheSelection.h"
#include "rules/selection/EtatSelection.h"
#include "rules/selection/XiSelection.h"
#include "runtime/testing/ApplicationEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "values/testing/DomaineEssai.h"
#include "controls/testing/ClicsEssai.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

using namespace orv;

namespace {

// Items made here are in no extraction: the planner unticks "only the extracted ones".
void MontrerNonExtraits(TEtatSelection& AEtat)
{
    for (TypeGenreSelection g : {TypeGenreSelection::SelectionMatieres, TypeGenreSelection::SelectionClasses,
                                 TypeGenreSelection::SelectionSalles})
        AEtat.OptionsSelectionParGenre[size_t(g)].UniquementExtraites = false;
}

// The free-room frame the program shows, by its class name among the windows' children.
TFicRechercheSallesLibres* EcranSallesLibresMontre()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = w->findChild<TFicRechercheSallesLibres*>(QString::fromLatin1(TFicRechercheSallesLibres::NomClasse)))
            return f;
    return nullptr;
}

// The item of that name in the main window's menus.
QAction* ItemMenuPrincipal(const QString& ANom)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (QAction* a = w->findChild<QAction*>(ANom))
            return a;
    return nullptr;
}

void CliquerTitreListe(QWidget& AFiche, int ANoListe)
{
    if (QWidget* liste = AFiche.findChild<QWidget*>(QStringLiteral("MultiListesCreation%1").arg(ANoListe)))
        QTest::mouseClick(liste, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

// What one "Créer un cours" from the main menu did: the subject and the class made for it in the
// base, whether the item was enabled, the form shown, each choice offered and validated, "Créer"
// enabled, and the courses of that subject with that class found in the base afterwards.
struct TCreationParMenuEssai
{
    uint32_t Matiere = 0, Classe = 0;
    bool ItemActif = false, Formulaire = false, CreerActif = false;
    test::TChoixSelectionEssai ChoixMatiere, ChoixClasse;
    std::vector<uint32_t> Crees;

    // Makes the subject and the class (named after ANom) in ABase, then creates their course
    // through the menu item and the form, as the planner does.
    void Executer(TNetBaseTrans& ANet, TBaseXiOV& ABase, const QString& ANom, TEtatSelection& AEtatSelection)
    {
        IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
        Matiere = test::CreerMatiereEssai(ABase, ANom);
        Classe = test::CreerRessourceEssai(ABase, TypeGenreRessource::Classe, QStringLiteral("Classe ") + ANom);
        t->Commit();
        MontrerNonExtraits(AEtatSelection);

        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000); // the form stays up while the course is made
        pilote.Puis([this](QWidget& AFiche) {
            Formulaire = AFiche.findChild<QWidget*>(QStringLiteral("MultiListesCreation1")) != nullptr;
            ChoixMatiere.Article = Matiere;
            ChoixMatiere.Programmer();
            CliquerTitreListe(AFiche, 1);
            ChoixClasse.Article = Classe;
            ChoixClasse.Programmer();
            CliquerTitreListe(AFiche, 4);
            auto* creer = AFiche.findChild<TSXbsSkinButton*>(QStringLiteral("BtnCreer"));
            CreerActif = creer != nullptr && creer->isEnabled();
            if (CreerActif)
                test::CliquerBouton(*creer);
            else if (auto* annuler = AFiche.findChild<TSXbsSkinButton*>(QStringLiteral("BtnAnnuler")))
                test::CliquerBouton(*annuler);
        });
        // The main menu's item, as the planner clicks it.
        QAction* item = ItemMenuPrincipal(QStringLiteral("CmdNouveauCours"));
        ASSERT_NE(item, nullptr);
        ItemActif = item->isEnabled();
        test::ChoisirItemDesBarres(QStringLiteral("CmdNouveauCours"));
        for (uint32_t n : ABase.XiCours()->FIndexParMatiere->NumerosArticles()) {
            TypeCours c;
            if (ABase.XiCours()->TryGet(n, c) && c.NumeroMatiere == Matiere
                && !ABase.XiRelationCours()->NumerosArticlesDeCoursEtRessource(n, Classe).empty())
                Crees.push_back(n);
        }
    }

    void Verifier(const QStringList& AMessages) const
    {
        EXPECT_TRUE(ItemActif);
        EXPECT_TRUE(Formulaire);
        EXPECT_TRUE(ChoixMatiere.Propose && ChoixMatiere.Valide);
        EXPECT_TRUE(ChoixClasse.Propose && ChoixClasse.Valide);
        EXPECT_TRUE(CreerActif);
        EXPECT_EQ(Crees.size(), 1u) << AMessages.join(QLatin1Char('|')).toStdString();
    }
};

// Whether the free-room screen shown over a base was already freed when that base began to close
// (observers are told in the order they registered: this one registers after the program).
struct TFermetureObserveeEssai
{
    QPointer<QWidget> Ecran;
    bool Vue = false;
    bool EcranLibere = false;

    TFermetureObserveeEssai()
    {
        DonnerEvenementOuvertureFermetureBase().Add(TNotifOpenCloseBaseXi::De<&TFermetureObserveeEssai::Sur>(this));
    }
    ~TFermetureObserveeEssai()
    {
        DonnerEvenementOuvertureFermetureBase().Remove(TNotifOpenCloseBaseXi::De<&TFermetureObserveeEssai::Sur>(this));
    }
    TFermetureObserveeEssai(const TFermetureObserveeEssai&) = delete;
    TFermetureObserveeEssai& operator=(const TFermetureObserveeEssai&) = delete;

    void Sur(TBaseXi*, TypeOperationOuverture AOperation)
    {
        if (AOperation != TypeOperationOuverture::cNotifAvantFermeture || Vue)
            return;
        Vue = true;
        EcranLibere = Ecran.isNull();
    }
};

// A free-room screen made by the frame registry over the open base searches for a room for
// ACours (on the main sheet, selected in the course list) and places the course in ASalle at the
// first place of Tuesday onwards where it is free; the place chosen (0: none), or nullopt when
// the registry made no real screen.
std::optional<uint32_t> PlacerDansSalleLibreEssai(TBaseXiOV& ABase, TypeFicheCours& AFiche, uint32_t ACours,
                                                  uint32_t ASalle)
{
    AFiche.Reinitialiser(DomainePlein);
    AFiche.AjouterLesCours({ACours});
    const auto remettre = qScopeGuard([&AFiche] { AFiche.Reinitialiser(DomainePlein); });
    test::TListesCoursEssai listes(ACours);
    test::TRechercheSallesLibresEssai recherche;
    if (!recherche.Ecran)
        return std::nullopt;
    auto* placer = recherche.Ecran->findChild<QPushButton*>(QStringLiteral("PlacerCreerLeCours"));
    const std::optional<int32_t> ligne = test::ChoisirSalleLibreEssai(*recherche.Ecran, ASalle);
    if (!placer || !ligne || !placer->isEnabled())
        return 0u;
    QTest::mouseClick(placer, Qt::LeftButton);
    return ABase.ParametresTemps()->PlacesParJour() + uint32_t(*ligne);
}

} // namespace

TEST(CreationCoursBaseOuverte, LeMenuOuvreLaFicheQuiCreeLeCoursDansLaBase)
{
    test::TFauxDialogues dialogues;
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool installe = false;
    TCreationParMenuEssai creation;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        installe = programme.Fiche() != nullptr;
        creation.Executer(ANet, ABase, QStringLiteral("Création par le menu"), programme.Selection()->Etat());
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(installe);
    creation.Verifier(programme.Messages);
}

TEST(CreationCoursBaseOuverte, UneSalleAjouteeAuxCoursDeLaFicheAtteintLaBase)
{
    test::TFauxDialogues dialogues;
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    uint8_t resultat = KCodeAbandon;
    bool relation = false;
    test::TChoixSelectionEssai choix;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
        const uint32_t salle = test::CreerRessourceEssai(ABase, TypeGenreRessource::Salle, QStringLiteral("Salle de la route"));
        const uint32_t cours = test::CreerCoursDixSemainesEssai(ABase, 3);
        t->Commit();

        TContexteFicheProgramme* programmeFiche = programme.Fiche();
        ASSERT_NE(programmeFiche, nullptr);
        TypeFicheCours* fiche = programme.Operations()->FicheCours();
        ASSERT_NE(fiche, nullptr);
        fiche->AjouterLesCours({cours});
        MontrerNonExtraits(programme.Selection()->Etat());
        choix.Article = salle;
        choix.Programmer();
        const Possede<TCommandesFicheProgramme> commandes = programmeFiche->Commandes();
        resultat = AjouterSallesAuxCoursFiche(commandes->Contexte);
        relation = !ABase.XiRelationCours()->NumerosArticlesDeCoursEtRessource(cours, salle).empty();
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(choix.Propose && choix.Valide);
    EXPECT_EQ(resultat, KCodeModifie) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(relation);
}

// "Droits d'accès" of the courses opens on the main sheet's courses; that of the rooms needs a
// room list's selection, which the program's lists do not give yet: nothing opens.
TEST(CreationCoursBaseOuverte, LesDroitsDAccesSOuvrentSurLesCoursDeLaFiche)
{
    test::TFauxDialogues dialogues;
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    int boitesCours = -1, boitesSalles = -1;
    bool trouves = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
        TypeCours c;
        ABase.XiCours()->InitialiserArticle(c);
        c.ParenteCours = TypeParenteCours::CoursSimple;
        c.Etat = TypeEtatCours::APoser;
        c.Duree = 1;
        c.DomaineCours = c.DomainePotentiel = test::Intervalle(1, 10);
        c.NombreSemaines = 10;
        c.EstVisualisable = true;
        c.DansDomaine = true;
        const uint32_t cours = ABase.XiCours()->CreerCS(c);
        t->Commit();
        TypeFicheCours* fiche = programme.Operations()->FicheCours();
        ASSERT_NE(fiche, nullptr);
        // The user works on the course list, where the Edit menu shows its course commands, the
        // course on the sheet. The sheet is filled in code, not by an input of the user: the menus'
        // idle pass that such an input brings is asked.
        test::MontrerAdresseProgrammeEssai(programme.Application->EcranPrincipal(), QStringLiteral("PLANNINGS.COURS.LISTE"));
        fiche->AjouterLesCours({cours});
        programme.Application->FicheMenus()->Inactivite().Demander();
        QApplication::processEvents();
        QAction* itemCours = ItemMenuPrincipal(QStringLiteral("CmdModifierProtectionCours"));
        QAction* itemSalles = ItemMenuPrincipal(QStringLiteral("CmdModifierProtectionSalles"));
        trouves = itemCours != nullptr && itemSalles != nullptr;
        if (!trouves)
            return;
        {
            test::TPiloteBoites pilote;
            pilote.Puis([](QWidget& ABoite) { ABoite.close(); });
            test::ChoisirItemDesBarres(QStringLiteral("CmdModifierProtectionCours"));
            boitesCours = pilote.NombreBoitesVues();
        }
        {
            test::TPiloteBoites pilote;
            pilote.Puis([](QWidget& ABoite) { ABoite.close(); });
            // Run in code: the item shows on a room list alone, and the course list is on show.
            itemSalles->trigger();
            boitesSalles = pilote.NombreBoitesVues();
        }
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(trouves);
    EXPECT_EQ(boitesCours, 1) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(boitesSalles, 0);
}

// The second base opened from the interface: the first base's free-room display is gone before
// that base closes, and the free-room search and the creation form act on the second base.
TEST(CreationCoursBaseOuverte, LesEcransAgissentSurLaBaseOuverteEnSuite)
{
    test::TFauxDialogues dialogues;
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    const QString autre = programme.Dossier.filePath(QStringLiteral("college.orv"));
    ASSERT_TRUE(QFile::copy(programme.Base, autre));
    QFile::setPermissions(autre, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    bool ecranAvant = false, fermetureVue = false, ecranLibere = false, ouverte = false, autreBase = false;
    bool coursDeplace = false;
    std::optional<uint32_t> place;
    uint32_t placeApres = 0;
    TCreationParMenuEssai creation;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        // Registered once the program follows the bases, so that it runs after the program.
        TFermetureObserveeEssai fermeture;
        // The free-room display of the course tab, as the planner opens it.
        const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        ASSERT_TRUE(moteur);
        (void)moteur->PermuterSur(QStringLiteral("PLANNINGS"), QStringLiteral("COURS"), QStringLiteral("RESERVATIONSALLE"), true);
        // A screen that did not show is told by the checks below.
        (void)QTest::qWaitFor([] { return EcranSallesLibresMontre() != nullptr; }, 5000);
        fermeture.Ecran = EcranSallesLibresMontre();
        ecranAvant = !fermeture.Ecran.isNull();

        ouverte = TGestionnaireFichier::OuvrirBaseDansInterface(autre);
        fermetureVue = fermeture.Vue;
        ecranLibere = fermeture.EcranLibere;
        auto* net = dynamic_cast<TNetBaseTrans*>(DonnerNetBase(0));
        auto* base = net ? dynamic_cast<TBaseXiOV*>(net->BaseXi()) : nullptr;
        ASSERT_TRUE(net && base && net->GetEstChargee());
        // The first base is freed when the second opens, so the second may stand at its address:
        // the file name tells which base is open.
        autreBase = net->NomFichier() == autre;
        ASSERT_TRUE(programme.Operations() && programme.Operations()->FicheCours());

        IPtr<ITransactionBase> t = net->CreerTransaction(false);
        const uint32_t salle = test::CreerRessourceEssai(*base, TypeGenreRessource::Salle, QStringLiteral("Salle du collège"));
        const uint32_t cours = test::CreerCoursDixSemainesEssai(*base, 2);
        t->Commit();
        place = PlacerDansSalleLibreEssai(*base, *programme.Operations()->FicheCours(), cours, salle);
        placeApres = base->XiCours()->Get(cours).Place;
        coursDeplace = !base->XiRelationCours()->NumerosArticlesDeCoursEtRessource(cours, salle).empty();

        creation.Executer(*net, *base, QStringLiteral("Création au collège"), programme.Selection()->Etat());
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(ecranAvant);
    EXPECT_TRUE(fermetureVue);
    EXPECT_TRUE(ecranLibere) << "the display went before its base";
    EXPECT_TRUE(ouverte) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(autreBase);
    ASSERT_TRUE(place.has_value()) << "the registry made the real screen over the second base";
    EXPECT_NE(*place, 0u) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(placeApres, *place);
    EXPECT_TRUE(coursDeplace);
    creation.Verifier(programme.Messages);
}
