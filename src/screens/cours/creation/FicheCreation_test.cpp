// The course creation form driven offscreen through its own widgets, over the small test base
// with the recording fake course service.

#include "screens/cours/creation/CreationCours.h"
#include "screens/cours/creation/internal/FicheCreation.h"
#include "screens/cours/creation/internal/FicheProtection.h"

#include "business/rubriques/Rubrique.h"
#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/grillesimple/SXCustomGrille.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/socle/MessageOzm.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "domain/cours/ModeleCours.h"
#include "operations/creation/CreationExemplaires.h"
#include "operations/creation/EntreeFicheCreation.h"
#include "operations/fiche/ContexteFicheCoursEssai.h"
#include "operations/fiche/FicheCours.h"
#include "operations/protection/TablePointeursAffichage.h"
#include "operations/testing/RessourcesCreationEssai.h"
#include "operations/testing/SourceProtectionEssai.h"
#include "platform/rtl/Possede.h"
#include "rules/testing/SourceSelectionEssai.h"
#include "rules/selection/SourceSelection.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemModel>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionViewItem>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>

namespace orv {
namespace {

using test::TBaseEssaiVide;
using GR = TypeGenreRubrique;
using R = TypeGenreRessource;

// Stands in for the parameters with constant answers and public fields. The form holds a pointer
// to this object, so a test can change a field while the form is open and see the next read return
// the new value.
class TParametresCreationEssai : public IParametresCreationCours
{
public:
    TypeDomaine DomaineTraitement() override { return Traitement; }
    TypeDomaine DomaineVerrouillage() override { return Verrouillage; }
    // The drag test uses the same 20 to turn a cell into a place number, so the two must change
    // together.
    uint32_t PlacesParJour() override { return 20; }
    uint32_t NombreJours() override { return 6; }
    QString PremierJourTexte() override { return QStringLiteral("31/08/2026"); }
    bool PauseActive() override { return true; }
    QString TexteDuree(uint32_t APlaces) override { return QStringLiteral("%1 p").arg(APlaces); }
    std::vector<TypeElementCreation> Typologies() override { return ListeTypologies; }
    std::vector<TypeElementCreation> Ponderations() override { return ListePonderations; }
    std::vector<TypeElementCreation> Sites() override { return ListeSites; }
    std::vector<TypeElementCreation> ModelesApplicables() override { return {{7, QStringLiteral("TP")}}; }
    // Knows only template 7, the one listed just above. It copies Modele at each call, so changes
    // made to the field count from the next choice or reapplication.
    bool LireModele(uint32_t ANumero, TypeModeleCours& AModele) override
    {
        if (ANumero != 7)
            return false;
        AModele = Modele;
        return true;
    }
    uint32_t DureeTypologie(uint32_t) override { return 2; }
    uint32_t TypologieAucun() override { return 1; }
    uint32_t PonderationDefaut() override { return 1; }
    uint32_t NumeroTypologie() override { return 1; }
    uint32_t NumeroPonderation() override { return 1; }
    uint32_t ModeleCourant() override { return 0; }
    TypeGenreDisponibilite GenreAffectationDispo() override { return TypeGenreDisponibilite::GRDisponibilite; }
    void RetenirChoix(uint32_t, uint32_t, uint32_t) override {}
    void RetenirGenreAffectationDispo(TypeGenreDisponibilite) override {}
    // Records the page as group and tab joined by a point, such as "AUT.POND", then runs AutrePage
    // at once, so the form finds the lists already changed when the call returns.
    void OuvrirParametres(const QString& AGroupe, const QString& AOnglet) override
    {
        PagesOuvertes << AGroupe + QLatin1Char('.') + AOnglet;
        if (AutrePage)
            AutrePage();
    }
    uint32_t UtilisateurConnecte() override { return 1; }
    QString LibelleRubrique(const TRubrique* ARubrique) override
    {
        // The number alone makes labels predictable without any name from the base; a null rubric
        // gives an empty text.
        return ARubrique ? QStringLiteral("R%1").arg(ARubrique->NumeroRessource()) : QString();
    }
    QString NomRessource(uint32_t ARessource) override { return QStringLiteral("R%1").arg(ARessource); }
    // Answers 0 for a resource absent from the map, which the form takes as having no calendar of
    // its own.
    uint32_t CalendrierRessource(uint32_t ARessource) override
    {
        const auto it = Calendriers.find(ARessource);
        return it == Calendriers.end() ? 0 : it->second;
    }
    uint32_t SiteSalle(uint32_t ARessource) override
    {
        const auto it = SitesSalles.find(ARessource);
        return it == SitesSalles.end() ? 0 : it->second;
    }

    // Weeks 1 to 20 are the basis of the counts expected below, such as the cap of 20 mobile
    // lessons. Verrouillage is left at its default until a test locks weeks.
    TypeDomaine Traitement = TBaseEssaiVide::Semaines(1, 20), Verrouillage;
    TypeModeleCours Modele;
    // Entry 1 has to stay: TypologieAucun answers 1, and the form falls back on it when the chosen
    // type is deleted.
    std::vector<TypeElementCreation> ListeTypologies{{1, QStringLiteral("Aucun")}, {2, QStringLiteral("TD")}};
    std::vector<TypeElementCreation> ListePonderations{{1, QStringLiteral("1")}, {2, QStringLiteral("1/2")}};
    std::vector<TypeElementCreation> ListeSites;
    QStringList PagesOuvertes;
    std::map<uint32_t, uint32_t> Calendriers, SitesSalles;
    // What the settings window changes before it closes.
    std::function<void()> AutrePage;
};

// Keeps the messages and counts the list refreshes, the only effects on the program around the
// form that are recorded here; the other commands do nothing.
class TEnvironnementFormEssai : public IMondeCreationCours
{
public:
    TypeDomaine DomaineAffichage() override { return DomainePlein; }
    void DefinirDomaineAffichage(const TypeDomaine&) override {}
    TypeDomaine DomaineVerrouillage() override { return DomaineVide; }
    void Information(const QString& AMessage, const QString&) override { Informations << AMessage; }
    void SelectionnerCoursFicheDansListes() override {}
    void ViderSelectionListeCours() override {}
    void RafraichirListePrimaire() override { ++Rafraichissements; }
    QStringList Informations;
    int Rafraichissements = 0;
};

// Builds the base, the sheets, the fakes and the context that links them. Each test then adjusts
// the fields, calls Former and works on the resulting form, which it must destroy before the
// fixture since the context points into it.
class FicheCreationEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QHash<QString, QString> cles;
        // Each key is translated by itself, so the tests can compare a message with its key
        // whatever the language.
        for (const char* c : {"EcrCreatActivezAuMoinsUneSemaine", "EcrCreatCreationDeCoursImpossible",
                              "EcrCreatCreationImpossible", "EcrCreatAlerteTitre", "EcrCreatAlerte1", "EcrCreatAlerte2",
                              "EcrCreatActivezAuMoinsUneSemaineDomainePotentielCours",
                              "EcrCreatActivezAuMoinsUneSemaineDomaineCours"})
            cles.insert(QString::fromUtf8(c), QString::fromUtf8(c));
        ASSERT_TRUE(Traductions.Charger(cles));
        // Replaces the message boxes, which would otherwise wait for a user. The title is recorded
        // when there is one, else the text, so an alert with a title appears in Messages under its
        // title only.
        HookOzmMessage() = [this](bool, const QString& AMessage, const QString& ATitre, TOzMMsgDlgType, TOzMMsgDlgButtons,
                                  QWidget*, const TOzmFinMessage&, int32_t, bool, bool) {
            Messages << (ATitre.isEmpty() ? AMessage : ATitre);
            return 1;
        };
        Services.EnregistrerTout();
        Services.Attacher(F.Base);
        // The fake service calls this for each course to be created. It adds a real course with
        // its teacher to the base and returns its number, so that the steps following the creation
        // have something to work on.
        Services.Cours->Creation = [this] {
            const uint32_t c =
                F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, TBaseEssaiVide::Semaines(1, 20));
            F.RelationCours(c, F.Durand, TBaseEssaiVide::Semaines(1, 20));
            return c;
        };
        // Gives the genre of each resource the tests insert; creation depends on it, since a group
        // alone is not enough.
        Ressources.Genres = {{F.Durand, R::Professeur}, {F.Langues, R::Groupe}, {F.Classe6A, R::Classe},
                             {F.Salle101, R::Salle}};
        Maths = F.Matiere(QStringLiteral("Maths"));
        Physique = F.Matiere(QStringLiteral("Physique"));
        Source.Utilisateur(1, QStringLiteral("Anne"), 11, 100);
        Source.Groupe(100, QStringLiteral("Profs"), 1000);
        // The connected user must be the same here and in UtilisateurConnecte of the parameters,
        // which also answers 1.
        Source.Connecte = 1;
        Contexte.FicheCreation = &Creation;
        Contexte.FichePrincipale = &Principale;
        Contexte.Parametres = &Parametres;
        Contexte.Ressources = &Ressources;
        Contexte.Environnement = &Environnement;
        Contexte.SourceProtection = &Source;
        Contexte.ModificationsProtection = &Modifications;
        // Installs the new entry and returns the former one, which lets the form put it back when
        // it closes.
        Contexte.EchangerEntreeSelection = [this](IEntreeFicheSelection* AEntree) {
            return std::exchange(EntreeSelection, AEntree);
        };
    }
    // The hook captures this fixture, so it is removed before the fixture is destroyed; a later
    // message would otherwise write into a dead object.
    void TearDown() override { HookOzmMessage() = {}; }
    // The weightings "1" and "1/2" (its fraction and decimal value as sub-columns), the site
    // "Nord" in red.
    void DonnerPonderationsEtSiteEnCouleur()
    {
        TypeElementCreation demi(2, QStringLiteral("1/2"));
        demi.Fraction = QStringLiteral("1/2");
        demi.Decimale = QStringLiteral("0,500");
        // The first weighting is left without fraction and decimal value on purpose, to cover the
        // plain drawing beside the one in sub-columns.
        Parametres.ListePonderations = {{1, QStringLiteral("1")}, demi};
        TypeElementCreation nord(5, QStringLiteral("Nord"));
        nord.Couleur = 0x0000FF; // red, as 0x00BBGGRR
        Parametres.ListeSites = {nord};
    }

    // The form as its opening leaves it, without showing it.
    Possede<TFicheCreation> Former()
    {
        const TypeDomaine s = Parametres.Traitement;
        Creation.Reinitialiser(s);
        auto f = FairePossede<TFicheCreation>(Contexte, Etat);
        Creation.ModeUtilisation = TypeModeUtilisationFicheCours::CreationCours;
        f->InitialiserCaracteristiques();
        // The three week sets start equal, as for a new fixed course, and the count follows: 20
        // weeks give 20 lessons.
        Creation.DomaineFiche = Creation.DomainePotentielFiche = Creation.DomaineDeTraitement = s;
        Creation.NombreDeSessionsFiche = int32_t(s.NombreSemaines());
        f->AncienNombreDeSessions = s.NombreSemaines();
        Creation.SetModeEditionAvecDoublons();
        // Called directly, so the form is filled without a window on screen. Tests that click its
        // controls call Montrer afterwards.
        f->FormShow();
        // Drops what the opening itself reported, so that a test sees only the messages it caused.
        Messages.clear();
        return f;
    }
    // The form on show, as its opening shows it, for the clicks on its controls.
    static void Montrer(TFicheCreation& AFiche)
    {
        AFiche.show();
        // Lets the pending show and layout events run; before that the controls may not have their
        // final place for a click.
        QApplication::processEvents();
    }
    // Puts a rubric straight into the sheet, bypassing the form. The test must then call the
    // form's refresh method for lists and button to follow. Subjects are passed with DomaineVide.
    TRubrique* Inserer(uint32_t ARessource, GR AGenre, const TypeDomaine& ASemaines = TBaseEssaiVide::Semaines(1, 20))
    {
        return Creation.InsererDansLaListe(ARessource, 0, false, false, DomainePlein, ASemaines, AGenre, 0);
    }

    test::TTraductionsEssai Traductions;
    test::TBaseEssaiRelations F;
    test::TServicesEssai Services;
    test::TContexteFicheCoursEssai ContexteFiche;
    // The sheets are built from the base and the sheet context, so those have to be declared
    // before them.
    TypeFicheCours Creation{*F.Base, ContexteFiche};
    TypeFicheCours Principale{*F.Base, ContexteFiche};
    TParametresCreationEssai Parametres;
    test::TRessourcesCreationEssai Ressources;
    TEnvironnementFormEssai Environnement;
    test::TSourceProtectionEssai Source;
    test::TModificationsProtectionEssai Modifications;
    TContexteCreationCours Contexte;
    // The sheet the selection dialog reads, as the program's dialog keeps it.
    IEntreeFicheSelection* EntreeSelection = nullptr;
    // Belongs to the fixture and not to the form, since it carries the remembered choices from one
    // opening to the next.
    TEtatCreationCours Etat;
    QStringList Messages;
    uint32_t Maths = 0, Physique = 0;
};

TEST_F(FicheCreationEssai, EveryProcessingWeekLockedOpensNoForm)
{
    // Locking exactly the processing weeks leaves no week to place a course on.
    Parametres.Verrouillage = Parametres.Traitement;
    test::TPiloteBoites pilote;
    // Closes a form that would open after all, so that a failure shows up in the count below
    // instead of blocking the run in a modal loop.
    pilote.Puis([](QWidget& ABoite) { ABoite.close(); });
    EXPECT_FALSE(OuvrirFicheCreationCours(Contexte, Etat));
    EXPECT_EQ(Messages, QStringList{QStringLiteral("EcrCreatCreationDeCoursImpossible")});
    EXPECT_EQ(pilote.NombreBoitesVues(), 0);
    EXPECT_FALSE(Etat.EnCours);
}

// The command asked while a value is being typed in a list only ends that input.
TEST_F(FicheCreationEssai, AnInputInProgressIsEndedAndNoFormOpens)
{
    // An input that is always visible counts as in progress, and its empty TerminerSaisie leaves
    // the global flag as the only trace of the ending.
    struct TSaisieOuverte : IControleDynamiqueSaisie
    {
        void TerminerSaisie(bool) override {}
        bool EstVisible() override { return true; }
    } saisie;
    DefinirControleDynamiqueSaisie(&saisie);
    IndicateursSaisieDynamique() = 0;
    test::TPiloteBoites pilote;
    pilote.Puis([](QWidget& ABoite) { ABoite.close(); });
    EXPECT_FALSE(OuvrirFicheCreationCours(Contexte, Etat));
    // Read before the global state is put back, because the clean-up clears this same flag.
    const bool terminee = (IndicateursSaisieDynamique() & SaisieTerminee) != 0;
    DefinirControleDynamiqueSaisie(nullptr);
    IndicateursSaisieDynamique() = 0;
    EXPECT_TRUE(terminee);
    EXPECT_EQ(pilote.NombreBoitesVues(), 0);
    EXPECT_FALSE(Etat.EnCours);
}

// The refused group must not stop the opening: the message is given, the teacher is kept and the
// form runs until it is cancelled.
TEST_F(FicheCreationEssai, AGroupWithoutPartsIsRefusedAndTheFormOpensWithoutIt)
{
    TypePreRemplissageCreation p;
    p.Groupe = F.Langues; // no component in the fake
    p.Ressources = {F.Durand};
    int groupes = -1, professeurs = -1;
    bool enCours = false;
    test::TPiloteBoites pilote;
    // Runs while the modal form is open. The values are copied out to be checked after the close,
    // when the form no longer exists.
    pilote.Puis([&](QWidget& ABoite) {
        // The cast to a reference throws if another window came up, so the test cannot go on with
        // the wrong one.
        auto& f = dynamic_cast<TFicheCreation&>(ABoite);
        groupes = int(f.FicheCreation().NombreRubriquesDuGenre(GR::RubGroupe));
        professeurs = int(f.FicheCreation().NombreRubriquesDuGenre(GR::RubProfesseur));
        enCours = Etat.EnCours && Etat.Fiche == &f && EntreeSelection == f.Entree();
        // Called with the form open, then again below once it is closed, when Etat.Fiche is null
        // and the call must still be harmless.
        MettreAJourFicheCreationSelonLeContexte(Etat);
        test::CliquerBouton(*f.BtnAnnuler);
    });
    // The program's entry for the other sheets, lent to the form and given back at its close.
    test::TFicheSelectionEssai autreFiche;
    // Installed before the opening so that the end of the test can check it was given back.
    EntreeSelection = &autreFiche;
    EXPECT_FALSE(OuvrirFicheCreationCours(Contexte, Etat, p));
    EXPECT_EQ(Messages, QStringList{QStringLiteral("EcrCreatCreationImpossible")});
    EXPECT_EQ(groupes, 1); // the heading alone
    // The heading counts as a rubric, so 2 means one teacher.
    EXPECT_EQ(professeurs, 2);
    EXPECT_TRUE(enCours);
    EXPECT_FALSE(Etat.EnCours);
    EXPECT_EQ(Etat.Fiche, nullptr) << "the closed form is still reachable for the menu's update";
    MettreAJourFicheCreationSelonLeContexte(Etat);
    EXPECT_EQ(EntreeSelection, &autreFiche);
    // Hidden, the form leaves an empty sheet for the next opening.
    EXPECT_EQ(Creation.ModeUtilisation, TypeModeUtilisationFicheCours::Aucun);
}

// A heading click adds through the context's edit command, a double click or Enter on a rubric
// line replaces; the form then shows the edited sheet and may create.
TEST_F(FicheCreationEssai, TheListsAreEditedThroughTheContextsCommand)
{
    std::vector<std::pair<uint32_t, uint32_t>> editions;
    // Set before the form is built. It inserts only for the headings of lists 1 and 2; the
    // replacements are merely recorded, so the sheet keeps one subject and one teacher.
    Contexte.EditerRubrique = [&](uint32_t AListe, uint32_t ALigne) {
        editions.emplace_back(AListe, ALigne);
        if (AListe == 1 && ALigne == 1)
            Inserer(Maths, GR::RubMatiere, DomaineVide);
        else if (AListe == 2 && ALigne == 1)
            Inserer(F.Durand, GR::RubProfesseur);
    };
    const Possede<TFicheCreation> f = Former();
    // The form is not shown, so its size is given by hand to leave the lists room for the clicks.
    f->resize(TFicheCreation::Largeur, TFicheCreation::Hauteur);
    ASSERT_FALSE(f->BtnCreer->isEnabled());
    TListeRubriquesCreation* matieres = f->findChild<TListeRubriquesCreation*>(QStringLiteral("MultiListesCreation1"));
    TListeRubriquesCreation* professeurs = f->ListesCreation[1];
    ASSERT_EQ(matieres, f->ListesCreation[0]);
    const int h = TListeRubriquesCreation::HauteurLigne;
    // Half a line height falls in the middle of the heading, one and a half in the middle of the
    // first rubric.
    QTest::mouseClick(matieres, Qt::LeftButton, Qt::NoModifier, QPoint(5, h / 2));
    QTest::mouseClick(professeurs, Qt::LeftButton, Qt::NoModifier, QPoint(5, h / 2));
    EXPECT_EQ(professeurs->Textes().size(), 2);
    // One subject and one teacher are enough to create, which shows that the button was checked
    // again after the edits.
    EXPECT_TRUE(f->BtnCreer->isEnabled());
    // A click on a rubric line only selects it.
    QTest::mouseClick(professeurs, Qt::LeftButton, Qt::NoModifier, QPoint(5, h + h / 2));
    EXPECT_EQ(professeurs->LigneSelectionnee, 0);
    // A double click also sends an ordinary press, which selects the line again without editing;
    // it therefore adds a single entry, as does the Return key after it.
    QTest::mouseDClick(professeurs, Qt::LeftButton, Qt::NoModifier, QPoint(5, h + h / 2));
    QTest::keyClick(professeurs, Qt::Key_Return);
    // The hook counts lines from 1 with the heading: {2, 1} is the click on the teachers' heading,
    // {2, 2} the first teacher.
    const std::vector<std::pair<uint32_t, uint32_t>> attendues{{1, 1}, {2, 1}, {2, 2}, {2, 2}};
    EXPECT_EQ(editions, attendues);
}

TEST_F(FicheCreationEssai, ThreeCopiesFromTheForm)
{
    const Possede<TFicheCreation> f = Former();
    Inserer(Maths, GR::RubMatiere, DomaineVide);
    Inserer(F.Durand, GR::RubProfesseur);
    f->ActualiserFicheCoursPourCreation();
    ASSERT_TRUE(f->BtnCreer->isEnabled());
    Montrer(*f);
    // The box starts at one copy, so index 2 means three.
    test::ChoisirDansLaListe(*f->ComboBoxExemplaire, 2);
    test::CliquerBouton(*f->BtnCreer);
    EXPECT_TRUE(f->CoursCrees);
    // The memo is written once per course, which makes it a count of the copies.
    EXPECT_EQ(Services.Cours->Operations().count(QStringLiteral("ModifierMemoTableau")), 3);
    // After a creation the button goes off, which prevents a second click from creating the same
    // courses again.
    EXPECT_FALSE(f->BtnCreer->isEnabled());
    // The lists are refreshed once for the whole batch, not once per copy.
    EXPECT_EQ(Environnement.Rafraichissements, 1);
}

// What the user chose on the form is what each copy asks the course service for: the subject,
// the teacher on his weeks, the duration and head count chosen, the memo typed.
TEST_F(FicheCreationEssai, EachCopyTakesTheChoicesOfTheForm)
{
    const Possede<TFicheCreation> f = Former();
    Inserer(Maths, GR::RubMatiere, DomaineVide);
    // Weeks 3 to 8 differ from those of the course, so the journal shows whether the teacher kept
    // his own.
    Inserer(F.Durand, GR::RubProfesseur, TBaseEssaiVide::Semaines(3, 8));
    f->ActualiserFicheCoursPourCreation();
    Montrer(*f);
    // Index 2 is a duration of 3 places, and index 1 of the next box is two copies; hence the 3 in
    // the expected text and the two entries.
    test::ChoisirDansLaListe(*f->ComboBoxDuree, 2);
    test::ChoisirDansLaListe(*f->ComboBoxExemplaire, 1);
    test::TaperDansLeMemo(*f->MemoTexte, QStringLiteral("Labo"));
    {
        // The keys are prepared before the click because that click opens the input that receives
        // them. The block limits the helper to this one input.
        test::TSaisiesAuClavier saisies;
        saisies.Taper(QStringLiteral("24"));
        QTest::mouseClick(f->PanelEffectif, Qt::LeftButton);
    }
    ASSERT_EQ(f->PanelEffectif->text(), QStringLiteral("24"));
    test::CliquerBouton(*f->BtnCreer);
    // Subject, duration 3, the teacher on weeks 3 to 8, the course on the processing weeks.
    const QString creation = QStringLiteral("Creer(%1,3,[%2],[s{3,4,5,6,7,8}],faux,").arg(Maths).arg(F.Durand);
    const QStringList& journal = Services.Cours->Journal;
    const QStringList creees = journal.filter(QRegularExpression(QStringLiteral("^Creer\\(")));
    ASSERT_EQ(creees.size(), 2) << journal.join(QLatin1Char('\n')).toStdString();
    for (const QString& c : creees) {
        EXPECT_TRUE(c.startsWith(creation)) << c.toStdString();
        // The course takes the 20 processing weeks even though its teacher has only six of them.
        EXPECT_TRUE(c.contains(QStringLiteral("s{1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20},i20")))
            << c.toStdString();
    }
    // The pattern accepts one course number between the brackets, so the head count of 24 is set
    // on each copy separately.
    EXPECT_EQ(journal.filter(QRegularExpression(QStringLiteral("^ModifierEffectifTableau\\(\\[\\d+\\],24,"))).size(), 2);
    EXPECT_EQ(journal.filter(QStringLiteral("ModifierMemoTableau")).size(), 2);
    EXPECT_EQ(journal.filter(QStringLiteral(",\"Labo\",")).size(), 2);
}

// Goes through the conditions one after the other on the same form: subject and group, a teacher
// added, then a second subject. The button is off, on, then off again.
TEST_F(FicheCreationEssai, CreateNeedsOneSubjectAndAResourceOtherThanAGroup)
{
    const Possede<TFicheCreation> f = Former();
    Inserer(Maths, GR::RubMatiere, DomaineVide);
    Inserer(F.Langues, GR::RubGroupe);
    f->ActualiserFicheCoursPourCreation();
    EXPECT_FALSE(f->BtnCreer->isEnabled());
    Inserer(F.Durand, GR::RubProfesseur);
    f->ActualiserFicheCoursPourCreation();
    EXPECT_TRUE(f->BtnCreer->isEnabled());
    Inserer(Physique, GR::RubMatiere, DomaineVide);
    f->ActualiserFicheCoursPourCreation();
    EXPECT_FALSE(f->BtnCreer->isEnabled());
}

// Compares the same number of lessons in both kinds of place: 30 lessons for 20 weeks are cut to
// 20 in a fixed place, but kept in a variable one, where they raise an alert and block the
// creation.
TEST_F(FicheCreationEssai, MobileLessonsUnderEachPlace)
{
    const Possede<TFicheCreation> f = Former();
    Inserer(Maths, GR::RubMatiere, DomaineVide);
    Inserer(F.Durand, GR::RubProfesseur);
    // More than the 20 weeks on purpose; with 20 or fewer the cap would not show.
    f->AncienNombreDeSessions = 30;
    Montrer(*f);
    test::CocherCase(*f->CheckBoxMobilesFixe, true);
    EXPECT_EQ(Creation.MobiliteFiche, TypeMobiliteCours::Mobile);
    EXPECT_EQ(Creation.NombreDeSessionsFiche, 20); // capped at the potential weeks
    // The third line is the potential weeks, which only a course that is not fixed has.
    EXPECT_EQ(f->DomaineCreation->NombreDomaines(), 3);
    EXPECT_TRUE(f->BtnCreer->isEnabled());
    EXPECT_TRUE(Messages.isEmpty());

    test::CocherCase(*f->CheckBoxMobilesFixe, false);
    // Given again because the first part may have changed the number kept for the next switch.
    f->AncienNombreDeSessions = 30;
    test::CocherCase(*f->BtnPlaceVariable, true);
    // Each kind of place has its own box for mobile lessons, and the one for the fixed place goes
    // off when the variable place is chosen.
    EXPECT_FALSE(f->CheckBoxMobilesFixe->isEnabled());
    test::CocherCase(*f->CheckBoxMobilesVariable, true);
    EXPECT_EQ(Creation.NombreDeSessionsFiche, 30); // not capped
    EXPECT_TRUE(Messages.contains(QStringLiteral("EcrCreatAlerteTitre")));
    EXPECT_FALSE(f->BtnCreer->isEnabled());
}

TEST_F(FicheCreationEssai, ANotPlaceableCourseDisablesPlacementAndPainting)
{
    const Possede<TFicheCreation> f = Former();
    Montrer(*f);
    // Choices other than the defaults are made first, so that the end of the test can tell
    // restored choices from reset ones.
    test::CocherCase(*f->BtnPlaceVariable, true);
    test::CocherCase(*f->CheckBoxCumulables, true);
    test::CocherCase(*f->CheckBoxNonPlacable, true);
    for (QWidget* w : std::initializer_list<QWidget*>{f->BtnPlaceFixe, f->BtnPlaceVariable, f->CheckBoxMobilesFixe,
                                                      f->CheckBoxMobilesVariable, f->CheckBoxCumulables,
                                                      f->PanelDisponibilites})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_FALSE(f->PeintureGrillePossible());
    EXPECT_EQ(Creation.NbCoursNonPlacables, 1);
    // The disabled grid takes no click: its handler, run in code, paints nothing.
    f->GrilleCreationCoursMouseDown(1, 1);
    EXPECT_TRUE(TMethodesBitSet::IsEmpty(Creation.DisponibilitesFiche));

    // Everything comes back as it was: variable place and cumulable lessons are still chosen, and
    // the box for the fixed place stays off as its place requires.
    test::CocherCase(*f->CheckBoxNonPlacable, false);
    EXPECT_TRUE(f->PeintureGrillePossible());
    EXPECT_TRUE(f->BtnPlaceVariable->Checked());
    EXPECT_TRUE(f->CheckBoxCumulables->Checked());
    EXPECT_TRUE(f->CheckBoxCumulables->isEnabled());
    EXPECT_FALSE(f->CheckBoxMobilesFixe->isEnabled());
    EXPECT_EQ(Creation.MobiliteFiche, TypeMobiliteCours::Cumulable);
}

TEST_F(FicheCreationEssai, ASuperposableTemplateChoosesTheVariablePlaceAndCumulableLessons)
{
    // The template is filled before it is chosen, since choosing it copies these fields.
    Parametres.Modele.Fractionnement = TypeGenreFractionnement::Superposable;
    Parametres.Modele.Effectif = 24;
    Parametres.Modele.Memo = QStringLiteral("TP");
    const Possede<TFicheCreation> f = Former();
    Montrer(*f);
    // Index 0 is the choice of no template, so 1 is the single template of the fake.
    test::ChoisirDansLaListe(*f->CBModelesCours, 1);
    EXPECT_TRUE(f->BtnPlaceVariable->Checked());
    EXPECT_TRUE(f->CheckBoxCumulables->Checked());
    EXPECT_FALSE(f->CheckBoxMobilesVariable->Checked());
    EXPECT_EQ(Creation.MobiliteFiche, TypeMobiliteCours::Cumulable);
    EXPECT_EQ(f->PanelEffectif->text(), QStringLiteral("24"));
    // This first version of the template has no protection, so no access table must appear yet.
    EXPECT_FALSE(f->FTableAcces);
    // A template protected for its own users and groups gives them as the personalised access.
    Parametres.Modele.ProtectionCours = TypeProtectionAcces::AccesProtege;
    Parametres.Modele.AccesLimiteUtilProfil = false;
    // The key 7 is the template's number, and the group is the one declared in SetUp.
    Source.Modeles[7] = {{TypeGenreAdministre::Grp, 1000}};
    // The templates' settings page, once closed, applies the chosen template again.
    test::CliquerBouton(*f->BtnParamModeles);
    EXPECT_TRUE(f->CheckBoxProtection->Checked());
    EXPECT_TRUE(f->RBPersonnalise->Checked());
    EXPECT_TRUE(f->BtnAccesLimite->isEnabled());
    ASSERT_TRUE(f->FTableAcces);
    // The lines of the access table are numbered from 1. Each one must be marked as an addition,
    // the courses not existing yet.
    for (uint32_t n = 1; n <= f->FTableAcces->Nombre(); ++n)
        EXPECT_EQ(OperationLigne(f->FTableAcces->Ligne(n)), TypeGenreOperation::GOAjouter) << n;
    // Without template, everything comes back.
    test::ChoisirDansLaListe(*f->CBModelesCours, 0);
    // Leaving the template has to undo all it brought: place, head count, protection and access
    // table.
    EXPECT_TRUE(f->BtnPlaceFixe->Checked());
    EXPECT_EQ(f->PanelEffectif->text(), QStringLiteral("-"));
    EXPECT_FALSE(f->CheckBoxProtection->Checked());
    EXPECT_FALSE(f->FTableAcces);
}

TEST_F(FicheCreationEssai, PersonalisedAccessWithItsButtonDisabledOpensTheDialogAtOnce)
{
    const Possede<TFicheCreation> f = Former();
    Montrer(*f);
    // Protecting the course first proposes access by user and group, which needs no table, so the
    // access button stays off.
    test::CocherCase(*f->CheckBoxProtection, true);
    EXPECT_TRUE(f->RBUtilisateurGroupe->Checked());
    EXPECT_FALSE(f->BtnAccesLimite->isEnabled());
    EXPECT_EQ(Creation.NbCoursProteges, 1);
    bool protection = false;
    test::TPiloteBoites pilote;
    // Prepared before the click, because the dialog is modal and the click returns only once it is
    // closed.
    pilote.Puis([&](QWidget& ABoite) {
        auto* d = dynamic_cast<TFicheProtection*>(&ABoite);
        protection = d != nullptr;
        if (d)
            test::CliquerBouton(*d->BtnValider);
    });
    // A single click both chooses the personalised access and opens its dialog; validating it
    // leaves the table and turns the button on.
    test::CocherCase(*f->RBPersonnalise, true);
    EXPECT_EQ(pilote.NombreBoitesVues(), 1);
    EXPECT_TRUE(protection);
    EXPECT_TRUE(f->BtnAccesLimite->isEnabled());
    EXPECT_TRUE(f->FTableAcces);
}

TEST_F(FicheCreationEssai, EmptyingThePotentialWeeksOfAMobileCourseIsRefused)
{
    const Possede<TFicheCreation> f = Former();
    Montrer(*f);
    test::CocherCase(*f->CheckBoxMobilesFixe, true);
    ASSERT_EQ(f->DomaineCreation->NombreDomaines(), 3);
    const TypeDomaine avant = Creation.DomainePotentielFiche;
    f->DomaineCreationSurPreModificationDomaine(1);
    // Empties only the line on screen. The sheet still has its weeks, which is what lets the
    // handler put them back.
    f->DomaineCreation->DonnerDomaine(1).SetDomaine(DomaineVide);
    f->DomaineCreationSurModificationDomaine(1);
    EXPECT_EQ(Messages, QStringList{QStringLiteral("EcrCreatActivezAuMoinsUneSemaineDomainePotentielCours")});
    EXPECT_EQ(Creation.DomainePotentielFiche, avant);
    // The line itself is checked as well as the sheet, since an editor left empty would no longer
    // match it.
    EXPECT_EQ(f->DomaineCreation->DonnerDomaine(1).Domaine(), avant);
}

TEST_F(FicheCreationEssai, ACumulableCourseTakesUpTo999Lessons)
{
    const Possede<TFicheCreation> f = Former();
    Montrer(*f);
    test::CocherCase(*f->BtnPlaceVariable, true);
    test::CocherCase(*f->CheckBoxCumulables, true);
    ASSERT_EQ(f->DomaineCreation->NombreDomaines(), 3);
    f->DomaineCreationSurPreModificationDomaine(2);
    // With the course line being edited, this refresh sets its limit. A mobile course would be
    // limited to its 20 weeks, a cumulable one is not.
    f->MettreAJourSelonLeContexte();
    EXPECT_EQ(f->DomaineCreation->DonnerDomaine(2).ValeurMaximale(), 999);
    f->DomaineCreation->DonnerDomaine(2).SetValeur(300);
    // 300 lessons over 20 weeks are accepted, which only a cumulable course allows.
    f->DomaineCreationSurModificationDomaine(2);
    EXPECT_EQ(Creation.NombreDeSessionsFiche, 300);
}

TEST_F(FicheCreationEssai, HeadCountsAndTheMarkOfARoomTooSmall)
{
    Ressources.Effectifs = {{F.Salle101, 30}, {F.Langues, 20}, {F.Classe6A, 25}};
    const Possede<TFicheCreation> f = Former();
    // The group has weeks 1 to 10 and the class weeks 11 to 20, so they do not meet. The
    // calculated head count is the largest of a week, 25, and not the sum, 45.
    Inserer(F.Langues, GR::RubGroupe, TBaseEssaiVide::Semaines(1, 10));
    Inserer(F.Classe6A, GR::RubClasse, TBaseEssaiVide::Semaines(11, 20));
    f->ActualiserEffectifCalcule();
    EXPECT_EQ(f->PanelEffectifCalcule->text(), QStringLiteral("25"));
    // An emptied sheet has no head count to calculate, which is shown as a dash rather than 0.
    Creation.Reinitialiser(Parametres.Traitement);
    Creation.SetModeEditionAvecDoublons();
    Creation.DomaineFiche = Creation.DomainePotentielFiche = Parametres.Traitement;
    f->ActualiserEffectifCalcule();
    EXPECT_EQ(f->PanelEffectifCalcule->text(), QStringLiteral("-"));
    Inserer(F.Salle101, GR::RubSalle);
    // 35 people do not fit in a room of 30, so its line is marked; at exactly 30 they do, and the
    // mark goes. The first value of each result belongs to the heading.
    f->DefinirEffectifSaisi(35);
    EXPECT_EQ(f->ListesCreation[6]->Marques(), (std::vector<bool>{false, true}));
    f->DefinirEffectifSaisi(30);
    EXPECT_EQ(f->ListesCreation[6]->Marques(), (std::vector<bool>{false, false}));
    EXPECT_EQ(f->PanelEffectif->text(), QStringLiteral("30"));
}

// The week editor's lines: a mobile course's potential, course and resource lines, a fixed
// course's course and resource lines, each with its button picture and selection colour.
TEST_F(FicheCreationEssai, TheWeekLinesShowTheirPicturesAndColours)
{
    const Possede<TFicheCreation> f = Former();
    const struct
    {
        bool Mobile;
        std::vector<std::pair<QString, int32_t>> Lignes;
    } cas[] = {
        {true,
         {{QStringLiteral("BtnPeriodePotentiel"), 0x00FFB693},
          {QStringLiteral("BtnPeriodeCours"), 0x0090FB90},
          {QStringLiteral("BtnPeriodeRessource"), 0x0085FAFC}}},
        {false, {{QStringLiteral("BtnPeriodeCours"), 0x0090FB90}, {QStringLiteral("BtnPeriodeRessource"), 0x0085FAFC}}},
        {true,
         {{QStringLiteral("BtnPeriodePotentiel"), 0x00FFB693},
          {QStringLiteral("BtnPeriodeCours"), 0x0090FB90},
          {QStringLiteral("BtnPeriodeRessource"), 0x0085FAFC}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Mobile ? "mobile" : "fixed");
        f->MettreAJourDomaineCreation(c.Mobile);
        ASSERT_EQ(f->DomaineCreation->NombreDomaines(), int(c.Lignes.size()));
        for (size_t i = 0; i < c.Lignes.size(); ++i) {
            // Lines are numbered from 1 and the table from 0.
            const TSXSkinCustomDomaine& ligne = f->DomaineCreation->DonnerDomaine(int32_t(i) + 1);
            EXPECT_EQ(ligne.NomImageBoutonEdition(), c.Lignes[i].first) << "line " << i + 1;
            EXPECT_EQ(ligne.CouleurSelection(), c.Lignes[i].second) << "line " << i + 1;
        }
    }
}

// Selecting a class rubric shows its calendar in the week editor; a teacher's leaves it.
TEST_F(FicheCreationEssai, AClassRubricSelectedShowsItsCalendar)
{
    std::vector<uint32_t> suivis;
    Contexte.SuivreCalendrier = [&](QWidget&, uint32_t ACalendrier) { suivis.push_back(ACalendrier); };
    // Only the class has an entry; the teacher gets 0, and the editor must then keep the calendar
    // it shows.
    Parametres.Calendriers = {{F.Classe6A, 4}};
    const Possede<TFicheCreation> f = Former();
    Inserer(F.Durand, GR::RubProfesseur);
    Inserer(F.Classe6A, GR::RubClasse);
    f->ActualiserFicheCoursPourCreation();
    const int h = TListeRubriquesCreation::HauteurLigne;
    // Index 1 holds the teachers and index 3 the classes, the lists being in the order of the
    // genres.
    QTest::mouseClick(f->ListesCreation[1], Qt::LeftButton, Qt::NoModifier, QPoint(5, h + h / 2));
    EXPECT_TRUE(suivis.empty()) << "a teacher has no calendar of its own";
    QTest::mouseClick(f->ListesCreation[3], Qt::LeftButton, Qt::NoModifier, QPoint(5, h + h / 2));
    EXPECT_EQ(suivis, std::vector<uint32_t>{4});
}

// The calendar button opens the calendar settings, then binds the editor again; a click that ends
// an in-place input does only that; without the settings the button is off.
TEST_F(FicheCreationEssai, TheCalendarButtonOpensTheCalendarSettings)
{
    {
        const Possede<TFicheCreation> f = Former();
        EXPECT_FALSE(f->DomaineCreation->BoutonCalendrier2Enabled());
    }
    int editions = 0, liaisons = 0;
    // Both hooks are set before the form is built, since the button's state is decided at that
    // moment.
    Contexte.EditerCalendriers = [&] { ++editions; };
    Contexte.LierCalendriers = [&](QWidget&, bool ALier) { liaisons += ALier ? 1 : 0; };
    const Possede<TFicheCreation> f = Former();
    ASSERT_TRUE(f->DomaineCreation->BoutonCalendrier2Enabled());
    f->show();
    TSXFlatBoutonImage& bouton = f->DomaineCreation->BoutonCalendrier2();
    // Building the form has already bound the calendars, so only the difference made by the click
    // is checked.
    const int liaisonsAvant = liaisons;
    QTest::mouseClick(&bouton, Qt::LeftButton, Qt::NoModifier, bouton.rect().center());
    EXPECT_EQ(editions, 1);
    EXPECT_EQ(liaisons, liaisonsAvant + 1) << "the editor lists the calendars again";

    // Resets the global input state when the test ends, however it ends, so that the following
    // tests do not find an input in progress.
    struct TRemise
    {
        ~TRemise() { DefinirSaisieDynamiqueEnCours({}); IndicateursSaisieDynamique() = 0; }
    } remise;
    // Returning true reports that an input was in progress and has been ended, so the click must
    // go no further.
    DefinirSaisieDynamiqueEnCours([] { return true; });
    QTest::mouseClick(&bouton, Qt::LeftButton, Qt::NoModifier, bouton.rect().center());
    EXPECT_EQ(editions, 1) << "the click ended the input only";
}

// While sites are shown for courses and the course has none, a room's line shows its site's
// triangle in the site's colour; a room without site, or no sites shown, shows its name alone.
TEST_F(FicheCreationEssai, ARoomLineShowsItsSitesTriangle)
{
    TypeElementCreation nord(5, QStringLiteral("Nord"));
    nord.Couleur = 0x000000FF; // red
    Parametres.ListeSites = {nord};
    // Only the first room has a site; the second covers the case of a room without one.
    Parametres.SitesSalles = {{F.Salle101, 5}};
    const Possede<TFicheCreation> f = Former();
    Inserer(F.Salle101, GR::RubSalle);
    Inserer(F.Salle102, GR::RubSalle);
    TListeRubriquesCreation& salles = *f->ListesCreation[6];
    // Height for the heading, the two rooms and one spare line, so that neither room is cut off in
    // the picture.
    salles.resize(200, 4 * TListeRubriquesCreation::HauteurLigne);
    const std::vector<std::optional<uint32_t>> couleurs = salles.CouleursSites();
    ASSERT_EQ(couleurs.size(), 3u);
    EXPECT_FALSE(couleurs[0]) << "the heading";
    EXPECT_EQ(couleurs[1], std::optional<uint32_t>(0x000000FFu));
    EXPECT_FALSE(couleurs[2]) << "a room without site";
    const QImage image = salles.grab().toImage();
    int rouges = 0;
    // Pure red pixels are counted rather than a precise position, so the check does not depend on
    // the font or on the triangle's exact place.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            rouges += image.pixelColor(x, y) == QColor(255, 0, 0) ? 1 : 0;
    EXPECT_GT(rouges, 0) << "the triangle is drawn in the site's colour";

    // The form is not told of this change: the list of sites is read at each call, so the colour
    // goes at once.
    Parametres.ListeSites.clear();
    EXPECT_FALSE(salles.CouleursSites()[1]) << "sites not shown for courses";
}

TEST_F(FicheCreationEssai, AGridDragClearsFromAPaintedCellAndRestoresWhatItLeaves)
{
    const Possede<TFicheCreation> f = Former();
    // Recomputes the place as the grid does, row + 20 * column, and checks the length before
    // reading the bit: cell (2,2) is place 42.
    const auto peinte = [&](int c, int r) {
        const uint32_t p = uint32_t(r) + 20u * uint32_t(c);
        return p / 32 < Creation.DisponibilitesFiche.size()
               && TMethodesBitSet::BitIsIncluded(Creation.DisponibilitesFiche, uint16_t(p));
    };
    // Paint (0,0)-(2,2), then drag from a painted cell.
    f->GrilleCreationCoursMouseDown(0, 0);
    f->GrilleCreationSurGrilleMouseMove(2, 2);
    f->GrilleCreationSurGrilleMouseUp();
    EXPECT_TRUE(peinte(2, 2));
    // Clears from (1,1) towards (3,3), then draws back to (1,1). Cell (2,2) leaves the rectangle
    // and gets its paint back, while the starting cell stays cleared.
    f->GrilleCreationCoursMouseDown(1, 1);
    f->GrilleCreationSurGrilleMouseMove(3, 3);
    EXPECT_FALSE(peinte(1, 1));
    EXPECT_FALSE(peinte(2, 2));
    f->GrilleCreationSurGrilleMouseMove(1, 1);
    EXPECT_TRUE(peinte(2, 2));
    EXPECT_FALSE(peinte(1, 1));
    f->GrilleCreationSurGrilleMouseUp();
    // Wishes are painted apart, their button clicked on the form on show.
    Montrer(*f);
    test::CliquerBouton(*f->BtnVoeux);
    f->GrilleCreationCoursMouseDown(5, 5);
    f->GrilleCreationSurGrilleMouseUp();
    // The stroke must have gone to the wishes and left the unavailabilities alone, though both are
    // painted by the same handlers.
    EXPECT_FALSE(peinte(5, 5));
    EXPECT_FALSE(TMethodesBitSet::IsEmpty(Creation.VoeuxFiche));
    // Unavailabilities in red, the wish in green.
    f->GrilleCreation->setFixedSize(300, 220);
    f->GrilleCreation->show();
    EXPECT_TRUE(test::ComparerAvecReference(f->GrilleCreation->grab().toImage(),
                                            ::orv::test::DossierReferencesEssai(), QStringLiteral("grille_creation")));
}

TEST_F(FicheCreationEssai, TheSettingsButtonsRefillTheListsKeepingTheChoices)
{
    const Possede<TFicheCreation> f = Former();
    Montrer(*f);
    // Index 1 in both boxes: the weighting chosen will survive the change of settings, the type
    // will not.
    test::ChoisirDansLaListe(*f->ComboBoxPonderation, 1);
    test::ChoisirDansLaListe(*f->ComboBoxType, 1);
    // The window adds a weighting and deletes the type "TD".
    Parametres.AutrePage = [this] {
        Parametres.ListePonderations.push_back({3, QStringLiteral("2")});
        Parametres.ListeTypologies.pop_back();
    };
    test::CliquerBouton(*f->BtnAccesPonderation);
    EXPECT_EQ(Parametres.PagesOuvertes, QStringList{QStringLiteral("AUT.POND")});
    ASSERT_EQ(f->ComboBoxPonderation->count(), 3);
    EXPECT_EQ(f->ComboBoxPonderation->itemText(2), QStringLiteral("2"));
    EXPECT_EQ(f->ComboBoxPonderation->currentIndex(), 1) << "the weighting chosen is kept";
    EXPECT_EQ(f->ComboBoxType->count(), 1);
    EXPECT_EQ(f->ComboBoxType->currentIndex(), 0) << "a deleted type gives way to the none type";

    // The remaining visits change nothing; they only check which page each button opens.
    Parametres.AutrePage = nullptr;
    test::CliquerBouton(*f->BtnAccesType);
    test::CliquerBouton(*f->BtnAccesSite);
    // The template's page applies the chosen template again.
    Parametres.Modele.Effectif = 31;
    test::ChoisirDansLaListe(*f->CBModelesCours, 1);
    test::CliquerBouton(*f->BtnParamModeles);
    EXPECT_EQ(Parametres.PagesOuvertes, (QStringList{QStringLiteral("AUT.POND"), QStringLiteral("AUT.TYPE"),
                                                     QStringLiteral("GEN.SITE"), QStringLiteral("AUT.MODELECOURS")}));
    EXPECT_EQ(f->CBModelesCours->currentIndex(), 1);
    EXPECT_EQ(f->PanelEffectif->text(), QStringLiteral("31"));
}

// An item of a combo's drop-down list as its drawing object paints it, on white.
QImage ElementDessineCreation(QComboBox& ACombo, int AIndex)
{
    // A plain white picture of known size, so that whatever is not white comes from the item
    // drawn.
    QImage image(200, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.font = ACombo.font();
    option.palette = ACombo.palette();
    // The colours are imposed so that the ink looked for stays dark on light whatever the theme of
    // the machine.
    option.palette.setColor(QPalette::Base, Qt::white);
    option.palette.setColor(QPalette::Text, Qt::black);
    ACombo.itemDelegate()->paint(&peintre, option, ACombo.model()->index(AIndex, 0));
    return image;
}

// Pixels of the picture between two columns that match a test.
int PixelsCreation(const QImage& AImage, int ADe, int AA, const std::function<bool(QColor)>& ATest)
{
    // The first column is included and the last is not, so neighbouring ranges count no pixel
    // twice.
    int n = 0;
    for (int x = ADe; x < AA; ++x)
        for (int y = 0; y < AImage.height(); ++y)
            n += ATest(AImage.pixelColor(x, y)) ? 1 : 0;
    return n;
}

// The weightings show their fraction in the first sub-column and their decimal value after it;
// each site shows a square of its colour before its name, the "none" item none.
TEST_F(FicheCreationEssai, WeightingsAndSitesAreOwnerDrawn)
{
    DonnerPonderationsEtSiteEnCouleur();
    const Possede<TFicheCreation> f = Former();

    // Counts any dark pixel as text, without depending on the smoothing of the font.
    const auto encre = [](QColor c) { return c.lightness() < 128; };
    const QImage ponderation = ElementDessineCreation(*f->ComboBoxPonderation, 1);
    // The two ranges leave a gap between the sub-columns, so the fraction cannot be taken for the
    // decimal value.
    EXPECT_GT(PixelsCreation(ponderation, 3, 78, encre), 0) << "the fraction";
    EXPECT_GT(PixelsCreation(ponderation, 86, 200, encre), 0) << "the decimal value";
    // Without its two texts an item shows its label as any list does.
    EXPECT_GT(PixelsCreation(ElementDessineCreation(*f->ComboBoxPonderation, 0), 0, 200, encre), 0);

    // The only site comes after the item for no site, which is index 0 and must show no square.
    ASSERT_EQ(f->ComboBoxSite->count(), 2);
    const auto rouge = [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
    // Asks for more than a few pixels, so that a stray one does not pass for a square.
    EXPECT_GT(PixelsCreation(ElementDessineCreation(*f->ComboBoxSite, 1), 0, 200, rouge), 4);
    EXPECT_EQ(PixelsCreation(ElementDessineCreation(*f->ComboBoxSite, 0), 0, 200, rouge), 0);
}

// The site chosen at the last creation stays in the state handed in from one opening to the
// next (a new state, for a base opened, starts without any); one that no longer exists is
// forgotten at the opening.
TEST_F(FicheCreationEssai, TheRememberedSiteStaysWhileItExists)
{
    Parametres.ListeSites = {{5, QStringLiteral("Nord")}, {7, QStringLiteral("Sud")}};
    struct Cas
    {
        const char* Nom;
        uint32_t Retenu;
        uint32_t Reste;
    };
    // The last case remembers site 9, which is in neither entry of the list, and expects 0 after
    // the opening.
    const Cas cas[] = {{"no site yet", 0, 0}, {"an existing site", 7, 7}, {"a deleted site", 9, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Set before the form is built, as the opening is what checks the remembered site.
        Etat.Site = c.Retenu;
        const Possede<TFicheCreation> f = Former();
        // The two sites and the item for none.
        EXPECT_EQ(f->ComboBoxSite->count(), 3);
        EXPECT_EQ(Etat.Site, c.Reste);
    }
}

// The closed boxes draw their chosen item as the list does: the chosen site's colour square, the
// chosen weighting's decimal value in its sub-column; the "none" site no square.
TEST_F(FicheCreationEssai, TheClosedBoxesDrawTheirChosenItemAsTheListDoes)
{
    DonnerPonderationsEtSiteEnCouleur();
    const Possede<TFicheCreation> f = Former();
    const auto rouge = [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
    // Stricter than the list's threshold, so that the grey parts of the box's frame are less
    // likely to be counted as text.
    const auto encre = [](QColor c) { return c.lightness() < 100; };
    // Draws the closed box itself at a known size, where the list test draws an item through its
    // delegate.
    const auto boite = [](QComboBox& ACombo) {
        ACombo.resize(200, 20);
        return ACombo.grab().toImage();
    };

    Montrer(*f);
    test::ChoisirDansLaListe(*f->ComboBoxSite, 1);
    // The count stops at column 170 of 200, which leaves the right end of the box out.
    EXPECT_GT(PixelsCreation(boite(*f->ComboBoxSite), 0, 170, rouge), 4) << "the chosen site's square";
    test::ChoisirDansLaListe(*f->ComboBoxSite, 0);
    EXPECT_EQ(PixelsCreation(boite(*f->ComboBoxSite), 0, 170, rouge), 0);

    test::ChoisirDansLaListe(*f->ComboBoxPonderation, 1);
    // The fraction comes before this range, so ink found here belongs to the decimal value; the
    // first weighting, which has none, must leave it blank.
    EXPECT_GT(PixelsCreation(boite(*f->ComboBoxPonderation), 100, 160, encre), 0) << "the decimal value";
    test::ChoisirDansLaListe(*f->ComboBoxPonderation, 0);
    EXPECT_EQ(PixelsCreation(boite(*f->ComboBoxPonderation), 100, 160, encre), 0);
}

} // namespace
} // namespace orv
