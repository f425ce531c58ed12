// The booking-request grid: the resource a request concerns and the message of an empty grid,
// case by case over a table of requests the test holds; then the display over the test base,
// beside the request list: one waiting request asked by a user without room shows the first room
// it asked, two requests give the "several" text, the grid has no context menu and no button
// adding the requests to a room's courses.
#include "screens/planning/emploidutemps/DemandesGrilleOZM.h"
#include "screens/planning/emploidutemps/FicheAffichageGrilleOZMDemandeReservation.h"
#include "screens/planning/emploidutemps/FrameEnsembleGrilleSelecteur.h"
#include "screens/planning/emploidutemps/MondeEmploiDuTempsEssai.h"

#include "screens/planning/grille/SXGrilleCours.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/grillevue/MultiGrille.h"
#include "grid/standard/ContextesGrilleStd.h"
#include "grid/testing/GrilleStdEssai.h"
#include "controls/grillevue/FournisseurPopupGrille.h"
#include "domain/enums/Enumerations.h"
#include "domain/reservations/DemandeReservation.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/planning/emploidutemps/TextesEmploiDuTempsEssai.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QLabel>

#include <map>
#include <memory>

namespace orv {
namespace {

using E = TypeEtatDemandeReservation;
using D = TypeDemandeurDemandeReservation;

// One request of the table, together with the rooms that the real reader would obtain through
// separate queries.
struct TDemandeEssai
{
    TypeDemandeReservation Demande;
    std::vector<uint32_t> Affectees;
    std::vector<TypeRessourceEx> Initiales;
};

// Answers the reader's questions from two maps that the tests fill, so each case can be set up
// without a base.
class TLectureDemandesEssai : public ILectureDemandesGrille
{
public:
    bool LireDemande(uint32_t ANumero, TypeDemandeReservation& ADemande) const override
    {
        // An unknown number leaves ADemande as it was and answers false, as the interface
        // requires.
        const auto it = Demandes.find(ANumero);
        if (it == Demandes.end())
            return false;
        ADemande = it->second.Demande;
        return true;
    }
    std::vector<uint32_t> ProfesseursDuCours(uint32_t ACours) const override
    {
        // A course without an entry has no teachers; that is how the case of course 11 is
        // obtained.
        const auto it = Profs.find(ACours);
        return it == Profs.end() ? std::vector<uint32_t>{} : it->second;
    }
    // Throws for an unknown request. The tested code asks for rooms only after LireDemande has
    // succeeded, so a throw here would reveal a change in that order.
    std::vector<uint32_t> SallesAffectees(uint32_t ADemande) const override { return Demandes.at(ADemande).Affectees; }
    std::vector<TypeRessourceEx> SallesInitiales(uint32_t ADemande) const override { return Demandes.at(ADemande).Initiales; }

    // Adds a request and returns its number, so that a table of cases can create its requests in
    // place.
    uint32_t Ajouter(D ADemandeur, E AEtat, uint32_t ACours, std::vector<uint32_t> AAffectees = {},
                     std::vector<TypeRessourceEx> AInitiales = {})
    {
        TDemandeEssai d;
        d.Demande.GenreDemandeur = ADemandeur;
        d.Demande.EtatDemande = AEtat;
        d.Demande.NumeroCours = ACours;
        d.Affectees = std::move(AAffectees);
        d.Initiales = std::move(AInitiales);
        // Numbers start at 1, leaving 0 to mean no request, and stay distinct because the tests
        // remove nothing from the map.
        const uint32_t n = uint32_t(Demandes.size()) + 1;
        Demandes[n] = d;
        return n;
    }
    std::map<uint32_t, TDemandeEssai> Demandes;
    std::map<uint32_t, std::vector<uint32_t>> Profs;
};

using test::Prof;
using test::Salle;

TEST(DemandesGrilleOZM, LaRessourceDUneDemande)
{
    TLectureDemandesEssai l;
    // Course 10 has two teachers, so that taking the first one, 5, can be told from taking the
    // other.
    l.Profs[10] = {5, 7};
    struct TCas
    {
        const char* Nom;
        uint32_t Demande;
        TypeRessourceEx Attendu;
    };
    // The requests are created as the rows are evaluated, top to bottom, and receive the numbers 1
    // to 9; 999 is therefore certain not to exist. The closed requests use course 10, and the
    // refused one even has a room, so only their state can explain the empty result.
    const TCas cas[] = {
        {"enseignant: le premier du cours", l.Ajouter(D::ddrProfesseur, E::tdrDemandeAttente, 10), Prof(5)},
        {"enseignant: cours sans enseignant", l.Ajouter(D::ddrProfesseur, E::tdrDemandeAttente, 11), RessourceVide()},
        {"utilisateur: la salle affectée", l.Ajouter(D::ddrUtilisateur, E::tdrDemandeAttente, 10, {12, 13}, {Salle(14)}),
         Salle(12)},
        {"utilisateur: la première salle demandée", l.Ajouter(D::ddrUtilisateur, E::tdrDemandeAttente, 10, {}, {Salle(14), Salle(15)}),
         Salle(14)},
        {"utilisateur: aucune salle", l.Ajouter(D::ddrUtilisateur, E::tdrDemandeAttente, 10), RessourceVide()},
        {"validée", l.Ajouter(D::ddrProfesseur, E::tdrDemandeValidee, 10), RessourceVide()},
        {"refusée", l.Ajouter(D::ddrUtilisateur, E::tdrDemandeRefusee, 10, {12}), RessourceVide()},
        {"annulée", l.Ajouter(D::ddrProfesseur, E::tdrDemandeAnnulee, 10), RessourceVide()},
        {"en attente sans cours", l.Ajouter(D::ddrProfesseur, E::tdrDemandeAttente, 0), RessourceVide()},
        {"inexistante", 999, RessourceVide()},
    };
    for (const TCas& c : cas) {
        // Names the case in a failure, since all the rows share one check.
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(RessourceDeDemande(l, c.Demande), c.Attendu);
    }
}

TEST(DemandesGrilleOZM, LeMessageSelonLaSelectionEtLEtatDeLaDemande)
{
    test::TTraductionsEssai traductions;
    // Loaded before any text is looked up; without the texts the comparisons below would say
    // little, so the test stops here on failure.
    ASSERT_TRUE(traductions.Charger(test::TextesEmploiDuTempsEssai()));
    TLectureDemandesEssai l;
    // Validated and with a course: the row using it expects the active-period text, which shows
    // that the course is considered before the state.
    const uint32_t avecCours = l.Ajouter(D::ddrProfesseur, E::tdrDemandeValidee, 10);
    struct TCas
    {
        const char* Nom;
        TypeGenreListe Liste;
        int32_t Selectionnees;
        uint32_t Courante;
        const char16_t* Cle;
    };
    // The null key of the first row means that no text is expected, because a course list is not a
    // request list. The row with two requests gives a readable current one, so the count has to
    // decide before the request is read.
    const TCas cas[] = {
        {"autre liste", TypeGenreListe::GL_Cours, 1, avecCours, nullptr},
        {"aucune", TypeGenreListe::GL_DemandeReservation, 0, 0, u"EcrAffGrilleZoomAucuneSelectionDemandeReservation"},
        {"plusieurs", TypeGenreListe::GL_SuiviDeDemandes, 2, avecCours,
         u"EcrAffGrilleZoomAucuneSelectionDemandeReservationMulti"},
        {"avec cours", TypeGenreListe::GL_DemandeReservation, 1, avecCours,
         u"EcrAffGrilleZoomAucuneSelectionDemandeReservationPasDansPeriodeActive"},
        {"en attente sans cours", TypeGenreListe::GL_DemandeReservation, 1, l.Ajouter(D::ddrProfesseur, E::tdrDemandeAttente, 0),
         u"EcrAffGrilleZoomAucuneSelectionDemandeReservationPasDeCoursAnormal"},
        {"annulée sans cours", TypeGenreListe::GL_DemandeReservation, 1, l.Ajouter(D::ddrProfesseur, E::tdrDemandeAnnulee, 0),
         u"EcrAffGrilleZoomAucuneSelectionDemandeReservationPasDeCoursAnnuler"},
        {"validée sans cours", TypeGenreListe::GL_DemandeReservation, 1, l.Ajouter(D::ddrUtilisateur, E::tdrDemandeValidee, 0),
         u"EcrAffGrilleZoomAucuneSelectionDemandeReservationPasDeCoursValider"},
        {"refusée sans cours", TypeGenreListe::GL_SuiviDeDemandes, 1, l.Ajouter(D::ddrUtilisateur, E::tdrDemandeRefusee, 0),
         u"EcrAffGrilleZoomAucuneSelectionDemandeReservationPasDeCoursRefuser"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The expected text goes through the same lookup as the tested code, so the table compares
        // keys and does not depend on the wording.
        EXPECT_EQ(MessageAucuneSelectionDemande(l, c.Liste, c.Selectionnees, c.Courante),
                  c.Cle ? Txt_(c.Cle) : QString());
    }
}

class FicheAffichageGrilleOZMDemandeReservationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"));
        ASSERT_TRUE(Traductions.Charger(test::TextesEmploiDuTempsEssai()));
        // The lists' selections and the current list kind are reached through free functions and
        // outlive a fixture, so they are reset here and again in TearDown; otherwise one test's
        // selection would leak into the next.
        ReinitialiserInfosListes();
        DefinirGenreListeCourant(TypeGenreListe::GL_DemandeReservation);
        // The full range of weeks is displayed, so the courses used by the tests are not left out
        // because of the period.
        Monde.Parametres().SetDomaineAffichage(test::TBaseEssaiRelations::Semaines(1, 52));
        Ecran.resize(900, 700);
        // Ecran becomes the Qt parent, and the display receives the test's own reader in place of
        // the base's.
        Fiche = TImplFrameAffichage::Construire<TFicheAffichageGrilleOZMDemandeReservation>(&Ecran, Monde, &Lecture);
        Fiche->setGeometry(0, 0, 900, 700);
    }
    void TearDown() override
    {
        // Deleted explicitly, while the world and the reader it was given still exist and before
        // the selections are reset. A deleted Qt child leaves its parent, so Ecran will not delete
        // it a second time, and the exchange leaves no dangling pointer in Fiche.
        Possede<TFicheAffichageGrilleOZMDemandeReservation>(std::exchange(Fiche, nullptr)).reset();
        ReinitialiserInfosListes();
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    }
    // Writes the selection straight into the shared state, as a request list would leave it; the
    // tests then call Actualiser themselves to have it taken into account.
    void Selectionner(std::initializer_list<uint32_t> ADemandes)
    {
        TypeInfosListe& entree = SelectionsDesListes()[size_t(TypeGenreListe::GL_DemandeReservation)];
        entree.Selection.Vider();
        for (uint32_t d : ADemandes)
            entree.Selection.Ajouter(d);
        // The first number given becomes the current request, and an empty selection leaves 0,
        // meaning none.
        entree.NoElementSelectionne = ADemandes.size() ? *ADemandes.begin() : 0;
    }
    // The first grid of the set; the tests here examine no other.
    TFrameGrille& Frame() const { return *Fiche->EnsembleFrameGrille()->Frame(0); }

    test::TTraductionsEssai Traductions;
    test::TBaseEssaiRelations B;
    // Declared after the base it refers to, so it is built later and destroyed earlier.
    test::TMondeEmploiDuTempsEssai Monde{*B.Base};
    TLectureDemandesEssai Lecture;
    QWidget Ecran;
    TFicheAffichageGrilleOZMDemandeReservation* Fiche = nullptr;
};

TEST_F(FicheAffichageGrilleOZMDemandeReservationTest, UneDemandeDUtilisateurSansSalleMontreLaPremiereSalleDemandee)
{
    // Room 102 is asked before room 101, so the expected result follows the order of the request
    // and not that of the names. No room is assigned, which makes the tested code fall back on the
    // asked ones.
    const uint32_t d = Lecture.Ajouter(D::ddrUtilisateur, E::tdrDemandeAttente, B.MathsA, {}, {Salle(B.Salle102), Salle(B.Salle101)});
    Selectionner({d});
    Fiche->Actualiser();
    EXPECT_EQ(Fiche->GetRessources().front(), Salle(B.Salle102));
    // A room's grid shows its requests already: no button adds them.
    EXPECT_EQ(Frame().BoutonRessourceLiee(cBoutonSalleAjoutDemande), nullptr);
    // No context menu on a cell.
    EXPECT_EQ(Frame().Grille()->FournisseurPopup()->GetPopupGrille(Frame().Grille(), TypeCelluleMaster{}), nullptr);
}

TEST_F(FicheAffichageGrilleOZMDemandeReservationTest, DeuxDemandesOuUneDemandeCloseDonnentLeurMessage)
{
    // A waiting request and a refused one: with two selected, the count alone settles the text and
    // neither state matters.
    const uint32_t a = Lecture.Ajouter(D::ddrProfesseur, E::tdrDemandeAttente, B.MathsA);
    const uint32_t refusee = Lecture.Ajouter(D::ddrProfesseur, E::tdrDemandeRefusee, 0);
    Selectionner({a, refusee});
    Fiche->Actualiser();
    EXPECT_EQ(Fiche->GetRessources().front(), RessourceVide());
    // The screen is not shown in this test, so plain visibility would be false; what is asked is
    // whether the label would appear if its frame did.
    EXPECT_TRUE(Frame().LabelMessageAucuneSelection()->isVisibleTo(&Frame()));
    EXPECT_EQ(Frame().LabelMessageAucuneSelection()->text(), Txt_(u"EcrAffGrilleZoomAucuneSelectionDemandeReservationMulti"));

    // Left alone, the refused request has no course, so its state now chooses the text and the
    // earlier one has to be replaced.
    Selectionner({refusee});
    Fiche->Actualiser();
    EXPECT_EQ(Fiche->GetRessources().front(), RessourceVide());
    EXPECT_EQ(Frame().LabelMessageAucuneSelection()->text(),
              Txt_(u"EcrAffGrilleZoomAucuneSelectionDemandeReservationPasDeCoursRefuser"));
}

} // namespace
} // namespace orv
