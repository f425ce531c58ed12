// Choosing rooms for the rubrics of the course sheet on a base the program opened: the program
// started on a copy of the reference base, a guest connected, three rooms and a placed course in
// room A made in a committed transaction and the course put on the shared sheet. The room
// rubrics' "add" opens the program's selection dialog, room C is validated and the sheet holds
// its rubric on the course's weeks beside A's; replacing A's rubric by room B leaves B and C.
// The dialog's rows were built over the open base's sheet: the rooms were offered free.

#include "app/testing/SelectionProgrammeEssai.h"
#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "controls/testing/ClicsEssai.h"

#include "business/rubriques/Rubrique.h"
#include "data/base/NetBaseTrans.h"
#include "data/selection/ListeSelection.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "editing/choixrubriques/FicheEditeeCours.h"
#include "rules/fiche/ChoixRubriqueFiche.h"
#include "operations/fiche/FicheCours.h"
#include "screens/selection/FicheSelection.h"
#include "rules/selection/EtatSelection.h"
#include "rules/selection/XiSelection.h"
#include "runtime/testing/ApplicationEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "values/testing/DomaineEssai.h"

#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orv;

namespace {

uint32_t CreerSalleChoix(TBaseXiOV& ABase, const QString& ANom)
{
    TypeRessource r;
    ABase.XiRessource()->InitialiserRessource(r, TypeGenreRessource::Salle);
    r.Nom = ANom;
    r.NombreSalles = 1;
    return ABase.XiRessource()->CreerCS(r);
}

uint32_t CreerCoursChoix(TBaseXiOV& ABase, const TypeDomaine& ASemaines)
{
    TypeCours c;
    ABase.XiCours()->InitialiserArticle(c);
    c.ParenteCours = TypeParenteCours::CoursSimple;
    c.Etat = TypeEtatCours::Pose;
    c.Place = 3;
    c.Duree = 1;
    c.DomaineCours = ASemaines;
    c.DomainePotentiel = ASemaines;
    c.NombreSemaines = ASemaines.NombreSemaines();
    c.EstVisualisable = true;
    c.DansDomaine = true;
    return ABase.XiCours()->CreerCS(c);
}

// Once the dialog shows, selects the line of ASalle and validates; records what it saw.
struct TChoixDansLeDialogue
{
    uint32_t Salle = 0;
    bool Propose = false;
    bool Valide = false;
    bool Vu = false;

    void Programmer(int32_t AEssais = 50)
    {
        QTimer::singleShot(0, [this, AEssais] {
            TFicheSelection* f = test::FicheSelectionAffichee();
            Vu = f != nullptr && f->Fenetre()->isVisible();
                // The build may turn the loop before the dialog shows: wait for it a little.
            if (!Vu) {
                if (AEssais > 0)
                    Programmer(AEssais - 1);
                return;
            }
            TXiSelection& t = f->Etat().Table();
            // The room's rubric (a letter) is opened by a click on its title, as the planner does.
            auto ligneDe = [&t](auto APredicat) {
                for (uint32_t rang = 1; rang <= t.NombreLignesAffichees(); ++rang)
                    if (APredicat(t.LigneDeRang(rang)))
                        return int32_t(rang) - 1;
                return -1;
            };
            const int32_t rubrique = int32_t(f->Etat().Table().LigneDeRang(
                                         f->Etat().Table().RangDeNumero(t.NumeroLigneDe(Salle))).ValeurTriSelection)
                                   / 100000;
            const int32_t titre = ligneDe([&](const TypeSelection& l) {
                return l.EstInfo && l.ValeurTriSelection / 100000 == rubrique;
            });
            if (titre >= 0)
                test::CliquerLigneDeLaSelection(*f, titre);
            const int32_t ligne = ligneDe([&](const TypeSelection& l) { return !l.EstInfo && l.NumeroPointeur == Salle; });
            if (ligne >= 0) {
                Propose = true;
                test::CliquerLigneDeLaSelection(*f, ligne);
            }
            Valide = f->BoutonValider()->isEnabled();
            test::CliquerBouton(*(Valide ? f->BoutonValider() : f->BoutonAnnuler()));
        });
    }
};

} // namespace

TEST(ChoixRubriquesBaseOuverte, UneSalleChoisieEntreDansLaRubriqueDeLaFiche)
{
    test::TFauxDialogues dialogues;
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    bool ajoutee = false, remplacee = false;
    TypeDomaine semainesRubrique, semainesAttendues;
    TChoixDansLeDialogue premier, second;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
        const uint32_t salleA = CreerSalleChoix(ABase, QStringLiteral("Choix de rubrique A"));
        const uint32_t salleB = CreerSalleChoix(ABase, QStringLiteral("Choix de rubrique B"));
        const uint32_t salleC = CreerSalleChoix(ABase, QStringLiteral("Choix de rubrique C"));
        const uint32_t cours = CreerCoursChoix(ABase, test::Intervalle(1, 10));
        TypeRelationCours relation;
        ABase.XiRelationCours()->InitialiserArticle(relation);
        relation.NumeroCours = cours;
        relation.NumeroRessource = salleA;
        relation.Genre = TypeGenreRessource::Salle;
        relation.DomaineRelation = test::Intervalle(1, 10);
        (void)ABase.XiRelationCours()->CreerCS(relation);
        t->Commit();

        auto* editee = dynamic_cast<TFicheEditeeCours*>(FicheEditeeChoix());
        ASSERT_NE(editee, nullptr) << "le démarrage n'a pas installé la fiche éditée";
        TypeFicheCours* fiche = editee->FicheCourante();
        ASSERT_NE(fiche, nullptr);
        fiche->AjouterLesCours({cours});
        ASSERT_EQ(editee->NombreCours(), 1u);
        TListeRubriques& rubriques = fiche->ListeRubriques();
        ASSERT_NE(rubriques.ChercherRubrique(TypeGenreRubrique::RubSalle, salleA), nullptr);

        // Rooms made here are in no extraction: the planner unticks "only the extracted ones".
        programme.Selection()->Etat().OptionsSelectionParGenre[size_t(TypeGenreSelection::SelectionSalles)].UniquementExtraites = false;
        premier.Salle = salleC;
        premier.Programmer();
        EXPECT_TRUE(ChoisirRessourcesRubrique(TypeGenreRubrique::RubSalle, 0, nullptr, OptionAjouterRubrique));
        const TRubrique* c = rubriques.ChercherRubrique(TypeGenreRubrique::RubSalle, salleC);
        ajoutee = c != nullptr && rubriques.ChercherRubrique(TypeGenreRubrique::RubSalle, salleA) != nullptr;
        if (c != nullptr)
            semainesRubrique = c->DomaineRubrique() & test::Intervalle(1, 10);
        // The room takes every processed week of the course.
        semainesAttendues = fiche->DomaineDeTraitement & test::Intervalle(1, 10);

        // Room A's rubric (its position in the genre, the heading at 0) replaced by room B.
        second.Salle = salleB;
        second.Programmer();
        const int32_t position =
            int32_t(rubriques.ChercherNumeroRubriqueDansGenre(TypeGenreRubrique::RubSalle, salleA)) - 1;
        EXPECT_TRUE(ChoisirRessourcesRubrique(TypeGenreRubrique::RubSalle, position, nullptr, 0));
        remplacee = rubriques.ChercherRubrique(TypeGenreRubrique::RubSalle, salleA) == nullptr
                 && rubriques.ChercherRubrique(TypeGenreRubrique::RubSalle, salleB) != nullptr
                 && rubriques.ChercherRubrique(TypeGenreRubrique::RubSalle, salleC) != nullptr;
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(premier.Propose && premier.Valide) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ajoutee);
    EXPECT_FALSE(semainesAttendues.EstVide());
    EXPECT_EQ(semainesRubrique, semainesAttendues);
    EXPECT_TRUE(second.Propose && second.Valide) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(remplacee);
}
