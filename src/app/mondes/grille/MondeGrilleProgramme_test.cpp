// The program's world of the course grids over the test base, with the course operations'
// collaborators as fakes: the user's settings read and the operations' changes written back, the
// course sheet's counts and additions, the selection's replacement, the confirmations through the
// dialogues, the rights, and the peak occupation of a room group.
#include "app/mondes/grille/MondeGrilleProgramme.h"

#include "business/services/ResultatsServices.h"
#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Matiere.h"
#include "operations/fiche/FicheCours.h"
#include "operations/testing/OperationsCoursEssai.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutException.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/RessourceEx.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

using test::TBaseEssaiRelations;

class MondeGrilleProgramme : public ::testing::Test
{
protected:
    TBaseEssaiRelations B;
    test::TOperationsCoursEssai O{*B.Base};
    Possede<TParametresUtilisateur> P = FairePossede<TParametresUtilisateur>(*B.Base);
    Possede<TMondeGrilleProgramme> M = FairePossede<TMondeGrilleProgramme>(*B.Base, O.Contexte, *P);
};

TEST_F(MondeGrilleProgramme, ReglagesLusDansLesParametresEtChangementsRecopies)
{
    P->SetPlacementSurJourFerie(true);
    P->ChoixCreationCoursAvecResidus = true;
    TypeReglagesTraitementGrille& r = M->Reglages();
    EXPECT_TRUE(r.PlacementSurJourFerie);
    EXPECT_TRUE(r.ChoixCreationCoursAvecResidus);
    EXPECT_EQ(r.DomaineAffichage, P->DomaineAffichage());

    // The creation confirmation's last answer and the linked resources an operation showed
    // reach the user's settings at the next reading, and stay.
    r.ChoixCreationCoursAvecResidus = false;
    r.CoursAAfficherRessourceLiee.Bits = 5;
    const TypeReglagesTraitementGrille& relu = M->Reglages();
    EXPECT_FALSE(P->ChoixCreationCoursAvecResidus);
    EXPECT_EQ(P->CoursAAfficherRessourceLiee().Octets[0], 5);
    EXPECT_FALSE(relu.ChoixCreationCoursAvecResidus);
    EXPECT_EQ(relu.CoursAAfficherRessourceLiee.Bits, 5);

    // A change of the settings themselves is read, not overwritten by the old copy.
    P->ChoixCreationCoursAvecResidus = true;
    EXPECT_TRUE(M->Reglages().ChoixCreationCoursAvecResidus);
    EXPECT_TRUE(P->ChoixCreationCoursAvecResidus);
}

TEST_F(MondeGrilleProgramme, FicheEtSelection)
{
    EXPECT_EQ(M->NbCoursFiche(), 0u);
    EXPECT_FALSE(M->FicheContientCours(B.MathsA));
    M->AjouterCoursFiche(B.MathsA, DomainePlein, false);
    M->AjouterCoursFiche(B.FrancaisB, DomainePlein, false);
    EXPECT_EQ(O.Fiche.Cours, (std::set<uint32_t>{B.MathsA, B.FrancaisB}));
    // The course an operation ends on starts the sheet again.
    M->AjouterCoursFiche(B.MathsA, DomainePlein, true);
    EXPECT_EQ(M->NbCoursFiche(), 1u);
    EXPECT_TRUE(M->FicheContientCours(B.MathsA));
    EXPECT_FALSE(M->FicheContientCours(B.FrancaisB));
    // A course that is not in the base is not added.
    M->AjouterCoursFiche(987654, DomainePlein, false);
    EXPECT_EQ(M->NbCoursFiche(), 1u);

    M->SelectionnerCoursFiche();
    EXPECT_EQ(O.Ecrans.SelectionListeCours(), (std::set<uint32_t>{B.MathsA}));
    M->RemplacerDansSelection(B.MathsA, B.FrancaisB);
    EXPECT_EQ(O.Ecrans.SelectionListeCours(), (std::set<uint32_t>{B.FrancaisB}));
    // A course that is not selected changes nothing.
    M->RemplacerDansSelection(B.LatinCours, B.MathsA);
    EXPECT_EQ(O.Ecrans.SelectionListeCours(), (std::set<uint32_t>{B.FrancaisB}));
}

TEST_F(MondeGrilleProgramme, ConfirmationsParLesDialogues)
{
    struct Cas
    {
        int32_t Reponse;
        bool Memoriser;
        bool Attendu;
    };
    for (const Cas& c : {Cas{mrYes, false, true}, Cas{mrNo, false, false}, Cas{mrYes, true, true}, Cas{mrCancel, true, false}}) {
        O.Dialogues.Reponse = c.Reponse;
        O.Dialogues.Textes.clear();
        EXPECT_EQ(M->ConfirmerOuiNon(QStringLiteral("Déplacer ?"), c.Memoriser), c.Attendu) << c.Reponse;
        ASSERT_EQ(O.Dialogues.Textes.size(), 1);
        EXPECT_TRUE(O.Dialogues.Textes.front().endsWith(QStringLiteral("Déplacer ?")));
    }

    // Without residual lessons, a yes/no question; the model is never chosen here.
    O.Dialogues.Reponse = mrYes;
    uint32_t modele = 7;
    bool residus = true;
    EXPECT_TRUE(M->ConfirmerCreation({QStringLiteral("Créer ?"), {}, {}}, modele, residus));
    EXPECT_EQ(modele, 0u);
    EXPECT_TRUE(residus);
    // With them, the choice the planner made is answered; a refusal keeps the last one.
    O.Dialogues.Reponse = mrNo;
    residus = true;
    EXPECT_FALSE(M->ConfirmerCreation({QStringLiteral("Créer ?"), QStringLiteral("avec"), QStringLiteral("sans")},
                                      modele, residus));
    EXPECT_TRUE(residus);
}

// A replacement the course service refuses answers the service's reason and tells nothing itself:
// the grid that asked tells it.
TEST_F(MondeGrilleProgramme, UnRemplacementRefuseRendSaRaisonSansRienDire)
{
    test::TServicesEssai services;
    services.EnregistrerTout();
    services.Attacher(B.Base);
    TypeRessourceEx ancienne, nouvelle;
    ancienne.Initialiser(TypeGenreRessourceEx::SalleEx, 4);
    nouvelle.Initialiser(TypeGenreRessourceEx::SalleEx, 5);
    services.Cours->Levee = test::TypeLevee::RefusDroits;
    const TStatut refus = M->RemplacerRessource(B.MathsA, ancienne, DomainePlein, nouvelle);
    EXPECT_FALSE(refus);
    EXPECT_EQ(refus.Message(), CreerPartage<TResultatBaseDroitsInsuffisants>()->GetStrMessage());
    EXPECT_TRUE(O.Dialogues.Textes.isEmpty()) << O.Dialogues.Textes.join(QLatin1Char('|')).toStdString();

    services.Cours->Levee = test::TypeLevee::Aucune;
    EXPECT_TRUE(M->RemplacerRessource(B.MathsA, ancienne, DomainePlein, nouvelle));
    EXPECT_TRUE(O.Dialogues.Textes.isEmpty());
    EXPECT_EQ(services.Cours->Operations(), (QStringList{QStringLiteral("RemplacerRessourcesPourTableau"),
                                                         QStringLiteral("RemplacerRessourcesPourTableau")}));
}

// A placing or a week extension the course service answers with no course and no reason is a
// failure all the same, which says it was given no reason: the grid tells it instead of going on
// with a course that did not move. With a course answered, the world answers it.
TEST_F(MondeGrilleProgramme, UnServiceQuiNeRendAucunCoursEstUnEchec)
{
    test::TServicesEssai services;
    services.EnregistrerTout();
    services.Attacher(B.Base);
    services.Cours->Sorties = {0, 0};
    services.Cours->Destination = TTableauNumeros{};
    const TStatutOu<TypeCoursPlaces> place = M->ModifierPlaceSurDomaine(B.MathsA, 12, true, DomainePlein, false);
    EXPECT_FALSE(place);
    EXPECT_EQ(place.Message(), MsgEchecSansRaison());
    const TStatutOu<uint32_t> etendu = M->EtendreDomaine(B.MathsA, 12, DomaineVide, DomainePlein, DomaineVide);
    EXPECT_FALSE(etendu);
    EXPECT_EQ(etendu.Message(), MsgEchecSansRaison());

    services.Cours->Sorties = {B.MathsA, B.FrancaisB};
    services.Cours->Destination = TTableauNumeros{B.MathsA};
    const TStatutOu<TypeCoursPlaces> placeApres = M->ModifierPlaceSurDomaine(B.MathsA, 12, true, DomainePlein, false);
    ASSERT_TRUE(placeApres) << placeApres.Message().toStdString();
    EXPECT_EQ(placeApres.Valeur().Cours, B.MathsA);
    EXPECT_EQ(placeApres.Valeur().HorsPlacement, B.FrancaisB);
    const TStatutOu<uint32_t> etenduApres = M->EtendreDomaine(B.MathsA, 12, DomaineVide, DomainePlein, DomaineVide);
    ASSERT_TRUE(etenduApres) << etenduApres.Message().toStdString();
    EXPECT_EQ(etenduApres.Valeur(), B.MathsA);
    EXPECT_TRUE(O.Dialogues.Textes.isEmpty()) << O.Dialogues.Textes.join(QLatin1Char('|')).toStdString();
}

TEST_F(MondeGrilleProgramme, DroitsDesParametresDesOperations)
{
    O.Parametres.Modification = false;
    O.Parametres.Creation = true;
    EXPECT_FALSE(M->DroitModificationCours());
    EXPECT_TRUE(M->DroitCreationCours());
    O.Parametres.Modification = true;
    EXPECT_TRUE(M->DroitModificationCours());
    // A student carries no protection, whatever his number.
    EXPECT_FALSE(M->RessourceProtegeePourUtilisateur(CreerRessourceEx(TypeGenreRessourceEx::EleveEx, B.Durand)));
}

TEST_F(MondeGrilleProgramme, MatiereTrouveeParSonNomSinonCreee)
{
    const uint32_t creee = M->MatiereDeNom(QStringLiteral("Réservation de salles"));
    ASSERT_NE(creee, 0u);
    EXPECT_EQ(B.Base->XiMatiere()->Get(creee).Libelle, QStringLiteral("Réservation de salles"));
    // Found again, whatever the case, rather than made twice.
    EXPECT_EQ(M->MatiereDeNom(QStringLiteral("réservation DE salles")), creee);
    EXPECT_EQ(M->MatiereDeNom(QString()), 0u);
}

TEST_F(MondeGrilleProgramme, PicOccupationDesGroupesDeSalles)
{
    // The TP books the lab group three times, Wednesday from place 40 for 4 places, all year; a
    // course of lab 1 on weeks 1 to 5 at place 42 adds a fourth room there.
    const uint32_t labo1 = B.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 42, 1, TBaseEssaiRelations::Semaines(1, 5));
    (void)B.RelationCours(labo1, B.Labo1, TBaseEssaiRelations::Semaines(1, 5));
    struct Cas
    {
        uint32_t Ressource, Place, Duree;
        TypeDomaine Semaines;
        uint32_t Pic;
    };
    const Cas cas[] = {
        {B.Labo, 40, 2, DomainePlein, 3},
        {B.Labo, 40, 4, DomainePlein, 4},
        {B.Labo, 40, 4, TBaseEssaiRelations::Semaines(6, 10), 3},
        {B.Labo, 44, 2, DomainePlein, 0},
        {B.Labo, 38, 2, DomainePlein, 0},
        // Not a room group.
        {B.Labo1, 42, 1, DomainePlein, 0},
        {B.Salle101, 0, 4, DomainePlein, 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(M->PicOccupation(c.Ressource, c.Place, c.Duree, c.Semaines), c.Pic)
            << c.Ressource << " " << c.Place << "+" << c.Duree;
}

} // namespace
} // namespace orv
