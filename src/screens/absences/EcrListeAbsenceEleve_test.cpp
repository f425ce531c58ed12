// The students' absence list driven over a recording world: the period boxes and what they let
// through, the cumulated display and its fall-back, folding, the send zone of the template
// columns, justification, deletion with refusals, sending without templates and the sort column
// that was removed.

#include "screens/absences/EcrListeAbsenceEleve.h"
#include "screens/absences/InfoColonneOVListeAbsenceEleve.h"
#include "screens/absences/MondeListeAbsenceEleve.h"
#include "screens/absences/MondeListeAbsenceEleveEssai.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/testing/BoutonsListeEssai.h"
#include "controls/testing/MessagesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "core/objet/MetaClasse.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "domain/temps/SemaineEtPlace.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/etudiants/AffichageListeAbsenceEleve.h"
#include "screens/listes/etudiants/MondeListesEtudiantsEssai.h"
#include "timetable/requetes/RequetesAbsenceEleve.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QTest>

#include <memory>

namespace orv {

namespace {

using CA = TypeColonneAbsenceEleve;

// Each test first sets up Monde (display weeks, absences, settings), then calls Ouvrir. The
// constructor creates no screen, because the screen reads the period, the cumulation setting and
// the sort column from the world as it opens. Léa and Tom sit in different sub-families, so a
// cumulated display gives one heading per student.
class EcranListeAbsences : public ::testing::Test
{
protected:
    EcranListeAbsences()
    {
        // The lists' selections live outside the fixture, so they are reset here and again in the
        // destructor; otherwise one test's selected absences would carry over into the next.
        ReinitialiserInfosListes();
        DefinirControleDynamiqueSaisie(nullptr);
        Lea = Monde.Etudiants.AjouterEleve(QStringLiteral("Dupont"), QStringLiteral("Léa"));
        Tom = Monde.Etudiants.AjouterEleve(QStringLiteral("Martin"), QStringLiteral("Tom"));
        Monde.Etudiants.Eleves[Lea].SousFamilles = {71};
        Monde.Etudiants.Eleves[Tom].SousFamilles = {72};
        Monde.Etudiants.SousFamilles = {{71, QStringLiteral("Groupe A")}, {72, QStringLiteral("Groupe B")}};
        // Both sub-families start unfolded, so a cumulated list shows its headings and all their
        // absences as soon as it opens.
        Monde.Etudiants.Deployees = {71, 72};
        Fenetre.resize(1200, 500);
    }
    ~EcranListeAbsences() override
    {
        // The screen goes first, while the world it holds by reference and the window that is its
        // parent still exist, and before the shared selections are reset.
        Ecran.reset();
        ReinitialiserInfosListes();
    }

    // The screen made, laid out and filled as the display engine does.
    void Ouvrir()
    {
        // The order matters: the columns are made, the controls placed, the window shown, and only
        // then are the boxes and rows filled. Anything a test changes in Monde after this call
        // reaches the screen only through an event or a refresh.
        Ecran = FairePossede<TFicheListeAbsenceEleve>(&Fenetre, Monde);
        Ecran->InitialiserListe();
        QRect zone(0, 0, 1200, 500);
        Ecran->RetaillerAffichage(nullptr, zone);
        Ecran->show();
        Fenetre.show();
        // The list lays its inner grid out when it is shown.
        QApplication::processEvents();
        Ecran->ActualiserListe();
    }
    uint32_t Lignes() const { return Ecran->TableAffichage()->NombreArticlesVisibles(); }
    TOzMStringList* Grille() const { return Ecran->Liste()->Liste(); }
    // The displayed position (from 0) of the column.
    int32_t Position(CA AGenre) const
    {
        // The grid counts displayed columns from 1, while the edit procedure, CellRect and
        // SetLeftCol are given positions from 0, hence the subtraction.
        return Grille()->PositionAfficheeColonne(Grille()->NumeroColonneParNom(TColonneAbsenceEleveHelper::NomColonne(AGenre))) - 1;
    }
    void Editer(CA AGenre, uint32_t ALigne)
    {
        TypeToucheDeValidation touche{};
        // Starts at true so that the check below proves the column itself turned it off.
        bool continuer = true;
        Ecran->Colonne(AGenre)->AppliquerProcedureEdition(Position(AGenre), int32_t(ALigne), touche, continuer);
        EXPECT_FALSE(continuer) << "the edit never goes on";
    }
    // The send button of the medium's template title clicked; the title is painted first, as the
    // screen on show paints it, since that paint places and shows the button's panel.
    void CliquerEnvoi(TypeMediaMessage AMedia)
    {
        Grille()->viewport()->repaint();
        test::CliquerBouton(*(AMedia == TypeMediaMessage::MM_SMS ? Ecran->BoutonSMS() : Ecran->BoutonLettre()));
    }
    void ToutSelectionner()
    {
        Ecran->ToutSelectionner();
        // An ASSERT in a helper leaves only the helper; the calling test carries on after the
        // failure is recorded. The equality suits the flat list, where every visible row is an
        // absence; with headings, Lignes would count those too.
        ASSERT_EQ(Ecran->TableAffichage()->NombreAbsenceElevesSelectionnees(), Lignes());
    }

    QWidget Fenetre;
    test::TMondeListeAbsenceEleveEssai Monde;
    // Records the messages the screen shows, and answers its questions through Reponse, so that no
    // dialog waits for a user.
    test::TEnregistreurMessages Messages;
    // Declared after the window, the world and the message recorder, so it is also destroyed
    // before them if a test leaves early.
    Possede<TFicheListeAbsenceEleve> Ecran;
    uint32_t Lea = 0;
    uint32_t Tom = 0;
};

// An absence exists in the base, so the empty list can only come from the empty period. The
// request counter shows that the screen stops before querying, rather than querying and getting
// nothing back.
TEST_F(EcranListeAbsences, PeriodeSansSemaineVideEtDesactive)
{
    Monde.Etudiants.AjouterAbsence(Lea, 2, 40, 41);
    Monde.Domaine = TypeDomaine();
    Ouvrir();
    for (TSXbsSkinComboBox* combo : {Ecran->ComboDateDebut(), Ecran->ComboDateFin()}) {
        EXPECT_EQ(combo->count(), 0);
        EXPECT_FALSE(combo->isEnabled());
    }
    EXPECT_FALSE(Ecran->Liste()->Enabled());
    EXPECT_EQ(Lignes(), 0u);
    EXPECT_EQ(Monde.Etudiants.Requetes, 0u) << "no absence is asked for without weeks";
}

TEST_F(EcranListeAbsences, SeulesLesAbsencesDeLaPeriodeChoisieSontListees)
{
    // An absence is listed as soon as it shares one place with the period, both ends included. In
    // week 2, places 38 to 39 stop just before the start at 40, while 39 to 40 straddle it and are
    // kept. In week 3, 39 to 45 start on the last place and are kept, while 40 to 45 start one too
    // late.
    struct Cas
    {
        uint32_t Semaine, Debut, Fin;
        bool Listee;
    };
    // From Wednesday's first place of week 2 (place 40) to Tuesday's last of week 3 (place 39).
    const Cas cas[] = {
        {2, 10, 12, false}, {2, 38, 39, false}, {2, 39, 40, true}, {2, 40, 41, true},
        {3, 38, 39, true},  {3, 39, 45, true},  {3, 40, 45, false}, {4, 0, 5, false},
    };
    std::vector<uint32_t> attendues;
    // The cases run in chronological order for a single student, and the later comparison checks
    // the order of the rows as well as their content.
    for (const Cas& c : cas) {
        const uint32_t n = Monde.Etudiants.AjouterAbsence(Lea, c.Semaine, c.Debut, c.Fin);
        if (c.Listee)
            attendues.push_back(n);
    }
    Ouvrir();
    ASSERT_EQ(Ecran->ComboDateDebut()->count(), 5);
    // Box entries count from 0 for Monday: entry 2 is Wednesday of the first week, entry 1 is
    // Tuesday of the last.
    test::ChoisirDansLaListe(*Ecran->ComboDateDebut(), 2);
    test::ChoisirDansLaListe(*Ecran->ComboDateFin(), 1);
    ASSERT_EQ(Ecran->ComboDateDebut()->ItemIndex(), 2);
    ASSERT_EQ(Ecran->ComboDateFin()->ItemIndex(), 1);
    // The start place may be greater than the end place, since each belongs to its own week. With
    // 20 places a day, Wednesday starts at 2 x 20 = 40 and Tuesday ends at 2 x 20 - 1 = 39.
    EXPECT_EQ(Monde.Etudiants.DernieresPlaces, std::make_pair(40u, 39u));
    EXPECT_EQ(Ecran->TableAffichage()->GetAbsencesAffichees(), attendues);
    EXPECT_EQ(Ecran->SemaineEtPlaceDebut().Semaine, 2u);
    EXPECT_EQ(Ecran->SemaineEtPlaceFin().Place, 39u);
    // The chosen days are kept for the next time the boxes are filled.
    EXPECT_EQ(Monde.Dates.Debut.Valeur(), EncodeDate(2026, 9, 9).Valeur());
    EXPECT_EQ(Monde.Dates.Fin.Valeur(), EncodeDate(2026, 9, 15).Valeur());
}

TEST_F(EcranListeAbsences, LesBoitesGardentLeJourQuandLaPeriodeBouge)
{
    Ouvrir();
    test::ChoisirDansLaListe(*Ecran->ComboDateDebut(), 2);
    test::ChoisirDansLaListe(*Ecran->ComboDateFin(), 1);
    ASSERT_EQ(Ecran->ComboDateDebut()->ItemIndex(), 2);
    ASSERT_EQ(Ecran->ComboDateFin()->ItemIndex(), 1);
    Monde.Domaine = TypeDomaine();
    // What survives a change of weeks is the day of the week, not the date: Wednesday moves to the
    // new first week, 5, and Tuesday to the new last week, 7.
    Monde.Domaine.AjouterIntervalle(5, 7);
    // An ASSERT, because calling an empty function on the next line would throw.
    ASSERT_TRUE(Monde.SurChangement) << "the screen follows the display weeks";
    Monde.SurChangement();
    EXPECT_EQ(Ecran->ComboDateDebut()->ItemIndex(), 2) << "Wednesday again";
    EXPECT_EQ(Ecran->ComboDateFin()->ItemIndex(), 1) << "Tuesday again";
    EXPECT_EQ(Ecran->SemaineEtPlaceDebut().Semaine, 5u);
    EXPECT_EQ(Ecran->SemaineEtPlaceFin().Semaine, 7u);
    EXPECT_EQ(Monde.FichesMasquees, 1);
    // The handler refers to the screen; were it left in the world, the next change of weeks would
    // call into a destroyed object.
    Ecran.reset();
    EXPECT_FALSE(Monde.SurChangement) << "the screen leaves the event when it goes";
}

TEST_F(EcranListeAbsences, CumulSansFamilleRetombeEnListeSimple)
{
    Monde.Etudiants.AjouterAbsence(Lea, 2, 40, 41);
    Monde.Cumul = true;
    // Empties the families offered by the box, while the students keep their sub-families. The
    // stored cumulation setting then has nothing to group by, so the screen must drop it and show
    // the absence without a heading.
    Monde.Familles.clear();
    Ouvrir();
    EXPECT_FALSE(Ecran->BoutonCumul()->isEnabled());
    EXPECT_FALSE(Ecran->BoutonCumul()->Down());
    EXPECT_FALSE(Ecran->SurAffichageCumulRubriques());
    EXPECT_FALSE(Monde.Cumul) << "the setting is cleared";
    EXPECT_FALSE(Ecran->TableAffichage()->AffichageParCumul());
    EXPECT_EQ(Lignes(), 1u);
}

TEST_F(EcranListeAbsences, UnClicSurUnEnteteLePlieSansToucherAuxAbsences)
{
    Monde.Etudiants.AjouterAbsence(Lea, 2, 40, 41);
    Monde.Etudiants.AjouterAbsence(Lea, 3, 0, 3);
    Monde.Etudiants.AjouterAbsence(Tom, 3, 4, 5);
    Monde.Cumul = true;
    Ouvrir();
    EXPECT_FALSE(Ecran->LabelTitreOrdonnes()->isHidden());
    EXPECT_EQ(Ecran->ComboFamilles()->currentText(), QStringLiteral("Groupes"));
    // Rows in order: Léa's heading, her two absences, Tom's heading, his absence. Folding the
    // first heading hides two rows and leaves 5 - 2 = 3.
    ASSERT_EQ(Lignes(), 5u) << "two headings and three absences";
    TypeAffichageListeAbsenceEleve L;
    ASSERT_TRUE(Ecran->TableAffichage()->GetElementDeRang(1, false, L));
    ASSERT_EQ(L.FNiveauCumul, NiveauEnteteRubrique);
    // The same column toggles justification on an absence row. On a heading it must only fold,
    // which is why the settlements are checked to be empty and the base to still hold three
    // absences.
    Editer(CA::ColAbsenceEleveJustif, 1);
    EXPECT_EQ(Lignes(), 3u) << "Léa's two absences folded away";
    EXPECT_TRUE(Monde.Reglements.empty());
    EXPECT_EQ(Monde.Etudiants.Absences.size(), 3u);
    Editer(CA::ColAbsenceEleveJustif, 1);
    EXPECT_EQ(Lignes(), 5u);
}

TEST_F(EcranListeAbsences, LaCelluleDeJustificationBascule)
{
    const uint32_t a = Monde.Etudiants.AjouterAbsence(Lea, 2, 40, 41);
    Ouvrir();
    Editer(CA::ColAbsenceEleveJustif, 1);
    // The second click can ask for false only if the first click's change has reached the state
    // the click reads.
    Editer(CA::ColAbsenceEleveJustif, 1);
    const std::vector<std::pair<uint32_t, bool>> attendus{{a, true}, {a, false}};
    EXPECT_EQ(Monde.Reglements, attendus);
}

TEST_F(EcranListeAbsences, ZoneEnvoiDesColonnesDeModeles)
{
    Monde.Etudiants.AjouterAbsence(Lea, 2, 40, 41);
    Ouvrir();
    QApplication::setActiveWindow(&Fenetre);
    struct Cas
    {
        CA Colonne;
        int32_t DepuisLaDroite;
        bool Choix;
    };
    // Inside the 44 rightmost pixels a click changes nothing; left of them the choice opens.
    const Cas cas[] = {{CA::ColAbsenceEleveSms, 1, false},      {CA::ColAbsenceEleveSms, 44, false},
                       {CA::ColAbsenceEleveSms, 45, true},      {CA::ColAbsenceEleveCourrier, 20, false},
                       {CA::ColAbsenceEleveCourrier, 100, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.DepuisLaDroite);
        Monde.ChoixModeles.clear();
        // The column scrolled into view, whatever the width the list took.
        Grille()->SetLeftCol(Position(c.Colonne));
        const QRect cellule = Grille()->CellRect(Position(c.Colonne), 1);
        ASSERT_FALSE(cellule.isEmpty());
        // QRect::right() is the last pixel inside the cell, so right() + 1 is its outer edge. A
        // distance of 1 is then the last pixel column, 44 the innermost one still in the send
        // zone, and 45 the first one outside it.
        const QPoint point(cellule.right() + 1 - c.DepuisLaDroite, cellule.center().y());
        EXPECT_EQ(Ecran->Colonne(c.Colonne)->PointDansZoneEnvoi(Position(c.Colonne), 1, 44, point), !c.Choix);
        // The edit procedure receives no point, so the real pointer has to be over the cell for
        // the zone to be recognised.
        QCursor::setPos(Grille()->viewport()->mapToGlobal(point));
        if (QCursor::pos() != Grille()->viewport()->mapToGlobal(point))
            GTEST_SKIP() << "the platform does not move the pointer";
        Editer(c.Colonne, 1);
        EXPECT_EQ(Monde.ChoixModeles.size(), c.Choix ? 1u : 0u);
    }
}

TEST_F(EcranListeAbsences, LaColonneSMSNeDescendPasSous44Pixels)
{
    Ouvrir();
    struct Cas
    {
        CA Colonne;
        int32_t Demandee, Obtenue;
    };
    // Both template columns are held at 44 pixels, the width of the send zone; a wider request is
    // kept as asked, and the student column has no such floor at 30.
    for (const Cas& c : {Cas{CA::ColAbsenceEleveSms, 30, 44}, Cas{CA::ColAbsenceEleveCourrier, 10, 44},
                         Cas{CA::ColAbsenceEleveSms, 60, 60}, Cas{CA::ColAbsenceEleveEtudiant, 30, 30}}) {
        const int32_t numero = Grille()->NumeroColonneParNom(TColonneAbsenceEleveHelper::NomColonne(c.Colonne));
        Ecran->Liste()->ModifierLargeurColonne(numero, c.Demandee);
        // The width is set by code, so the handler is called by hand, as after a resize by the
        // user.
        Ecran->SurTailleColonneChangee(numero);
        EXPECT_EQ(Ecran->Liste()->LargeurColonne(numero), c.Obtenue) << c.Demandee;
    }
    // One save per resize, whether or not the width had to be corrected.
    EXPECT_EQ(Monde.ColonnesEnregistrees, 4);
}

TEST_F(EcranListeAbsences, SupprimerNommeLesAbsencesRefuseesEtSupprimeLesAutres)
{
    const uint32_t a1 = Monde.Etudiants.AjouterAbsence(Lea, 2, 40, 41);
    const uint32_t a2 = Monde.Etudiants.AjouterAbsence(Tom, 2, 50, 51);
    const uint32_t a3 = Monde.Etudiants.AjouterAbsence(Lea, 3, 0, 3);
    // The refusal is keyed by absence, so only Tom's is kept back when all three are submitted
    // together.
    Monde.Refus[a2] = QStringLiteral("La semaine 2 est verrouillée");
    Ouvrir();

    // Answered No: nothing is asked of the service.
    ToutSelectionner();
    Messages.Reponse = [](const test::TMessageEnregistre&) { return mrNo; };
    Ecran->SurSuppression();
    EXPECT_TRUE(Monde.Suppressions.empty());
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages[0].Message, QStringLiteral("Confirmez-vous la suppression des absences sélectionnées ?"));
    EXPECT_EQ(Messages.Messages[0].Titre, QStringLiteral("Suppression des absences"));

    // Cleared so that index 0 is the new confirmation and index 1 the report of refusals.
    Messages.Messages.clear();
    Messages.Reponse = [](const test::TMessageEnregistre&) { return mrYes; };
    Ecran->SurSuppression();
    ASSERT_EQ(Monde.Suppressions.size(), 1u);
    EXPECT_EQ(Monde.Suppressions[0], (std::vector<uint32_t>{a1, a2, a3}));
    EXPECT_EQ(Ecran->TableAffichage()->GetAbsencesAffichees(), std::vector<uint32_t>{a2}) << "the others are gone";
    ASSERT_EQ(Messages.Messages.size(), 2);
    const QString& refus = Messages.Messages[1].Message;
    EXPECT_EQ(Messages.Messages[1].Type, TOzMMsgDlgType::MDTAlerte);
    EXPECT_TRUE(refus.contains(QStringLiteral("Martin Tom"))) << refus.toStdString();
    EXPECT_TRUE(refus.contains(QStringLiteral("La semaine 2 est verrouillée"))) << refus.toStdString();
    EXPECT_FALSE(refus.contains(QStringLiteral("Dupont"))) << refus.toStdString();
    // The shared selection must lose the deleted absences too, since printing and the mail merge
    // read it.
    EXPECT_EQ(InfosListes()[size_t(TypeGenreListe::GL_AbsenceEleve)].Selection.CopierVersTableau(),
              std::vector<uint32_t>{a2});
}

TEST_F(EcranListeAbsences, JustifierDepuisLeMenu)
{
    const uint32_t a1 = Monde.Etudiants.AjouterAbsence(Lea, 2, 40, 41);
    // Already justified, so the mixed selection enables both sub-entries: the first justifies, the
    // second removes the justification.
    const uint32_t a2 = Monde.Etudiants.AjouterAbsence(Tom, 2, 50, 51, true);
    Ouvrir();
    ToutSelectionner();
    const std::vector<TypeEntreeMenuAbsences> entrees = Ecran->EntreesMenu();
    ASSERT_GE(entrees.size(), 2u);
    ASSERT_EQ(entrees[1].SousMenu.size(), 2u);
    EXPECT_TRUE(entrees[1].SousMenu[0].Actif) << "one absence is not justified";
    EXPECT_TRUE(entrees[1].SousMenu[1].Actif) << "one absence is justified";

    // Unlike a deletion, a refused justification does not show this reason: the message expected
    // below is a different text.
    Monde.Refus[a2] = QStringLiteral("refus");
    entrees[1].SousMenu[1].Action();
    ASSERT_EQ(Monde.ReglementsTableau.size(), 1u);
    // The whole selection is submitted, including a1, which is already unjustified.
    EXPECT_EQ(Monde.ReglementsTableau[0], (std::vector<uint32_t>{a1, a2}));
    ASSERT_EQ(Messages.Messages.size(), 1) << "the refusal is told";
    EXPECT_EQ(Messages.Messages[0].Message, QStringLiteral("Semaine verrouillée"));
    TypeAffichageListeAbsenceEleve L;
    ASSERT_TRUE(Ecran->TableAffichage()->GetElementDeRang(Ecran->TableAffichage()->RangDuNumero(a2), true, L));
    EXPECT_TRUE(L.AbsenceEleve.Reglee) << "the row shows the base as it is";
}

TEST_F(EcranListeAbsences, ConsultationNeChangeRien)
{
    Monde.Etudiants.AjouterAbsence(Lea, 2, 40, 41);
    Monde.EnConsultation = true;
    Ouvrir();
    EXPECT_FALSE(Grille()->OzMOptions() & AvecSuppression);
    for (CA c : {CA::ColAbsenceEleveJustif, CA::ColAbsenceEleveSms, CA::ColAbsenceEleveCourrier})
        EXPECT_FALSE(Ecran->Colonne(c)->Editable);
    ToutSelectionner();
    for (const TypeEntreeMenuAbsences& e : Ecran->EntreesMenu()) {
        if (e.Libelle == QStringLiteral("Choisir une lettre type") || !e.SousMenu.empty()) {
            EXPECT_FALSE(e.Actif) << e.Libelle.toStdString();
        }
    }
    // Called directly, past the disabled menu and with absences selected, so the methods
    // themselves must refuse. They do so silently: not even the confirmation appears.
    Ecran->SurSuppression();
    Ecran->Justifier(true);
    EXPECT_TRUE(Monde.Suppressions.empty());
    EXPECT_TRUE(Monde.ReglementsTableau.empty());
    EXPECT_TRUE(Messages.Messages.isEmpty());
}

TEST_F(EcranListeAbsences, EnvoiSansModeleImpossible)
{
    const uint32_t a = Monde.Etudiants.AjouterAbsence(Lea, 2, 40, 41);
    Ouvrir();
    ToutSelectionner();
    struct Cas
    {
        TypeMediaMessage Media;
        const char* Texte;
    };
    for (const Cas& c : {Cas{TypeMediaMessage::MM_Lettre, "Choisissez un courrier parmi les lettres types."},
                         Cas{TypeMediaMessage::MM_SMS, "Choisissez un SMS parmi les SMS types."}}) {
        Messages.Messages.clear();
        Ecran->Envoyer(c.Media);
        CliquerEnvoi(c.Media);
        // One message from the menu's path and one from the button's, both with the same title and
        // text.
        ASSERT_EQ(Messages.Messages.size(), 2);
        for (const test::TMessageEnregistre& m : Messages.Messages) {
            EXPECT_EQ(m.Titre, QStringLiteral("Envoi impossible !"));
            EXPECT_EQ(m.Message, QString::fromUtf8(c.Texte));
        }
    }
    EXPECT_TRUE(Monde.Envois.empty());
    EXPECT_TRUE(Monde.Publipostages.empty());

    // With a template, the menu sends and the button runs the mail merge over the selection.
    Monde.Etudiants.Absences[a].NumeroSMSTypeEleve = 3;
    Messages.Messages.clear();
    // The two paths differ once a template exists: this call adds to Envois, the button to
    // Publipostages, so each list holds one send.
    Ecran->Envoyer(TypeMediaMessage::MM_SMS);
    CliquerEnvoi(TypeMediaMessage::MM_SMS);
    EXPECT_TRUE(Messages.Messages.isEmpty());
    EXPECT_EQ(Monde.Envois, (std::vector<std::vector<uint32_t>>{{a}}));
    EXPECT_EQ(Monde.Publipostages, (std::vector<std::vector<uint32_t>>{{a}}));
}

// The key button at the top of the list's right bar opens the column customisation.
TEST_F(EcranListeAbsences, LeBoutonClePersonnaliseLesColonnes)
{
    Monde.Etudiants.AjouterAbsence(Lea, 2, 40, 41);
    Ouvrir();
    // Clicks the button itself rather than calling SurBoutonCle, so the connection between the two
    // is covered as well.
    test::CliquerCle(*Ecran->Liste());
    EXPECT_EQ(Monde.ColonnesPersonnalisees, 1);
}

TEST_F(EcranListeAbsences, UneColonneDeTriRetireeTrieSurLEtudiant)
{
    struct Cas
    {
        CA Stockee;
        bool Obligatoire;
        CA Attendue;
    };
    // The HOblig column exists only when compulsory presence is on. Sorting on it without that
    // falls back to the student, and the stored setting is rewritten to match; a column that
    // exists keeps its sort.
    for (const Cas& c : {Cas{CA::ColAbsenceEleveHOblig, false, CA::ColAbsenceEleveEtudiant},
                         Cas{CA::ColAbsenceEleveHOblig, true, CA::ColAbsenceEleveHOblig},
                         Cas{CA::ColAbsenceEleveDateEtHeure, false, CA::ColAbsenceEleveDateEtHeure}}) {
        Monde.Tri = c.Stockee;
        Monde.PresenceObligatoire = c.Obligatoire;
        Ouvrir();
        EXPECT_EQ(Monde.Tri, c.Attendue);
        EXPECT_EQ(Ecran->Liste()->NomColonneTri(1), TColonneAbsenceEleveHelper::NomColonne(c.Attendue));
        EXPECT_EQ(Ecran->TableAffichage()->ColTri(), c.Attendue);
        EXPECT_EQ(Ecran->Colonne(CA::ColAbsenceEleveHOblig) != nullptr, c.Obligatoire);
        // Without this, the next Ouvrir would build the new screen before the old one is
        // destroyed, and the old one, on leaving the world's change event, could take the new
        // one's handler with it.
        Ecran.reset();
    }
}

} // namespace

} // namespace orv
