// The course commands of the main menu that group, place rooms and reload, on a base the program
// opened, through the menu form's handlers and the program's dialogs: courses of the test's own
// are put on the main sheet and the base is read back, as a table of command → change.
// - "Regrouper sous un père": two simple courses of the sheet become the children of one parent;
// - "Trouver une salle": the room chosen in the selection dialog joins the sheet's course;
// - "Supprimer la sélection" on the courses tab: the sheet's courses leave the base;
// - "Rendre présentes les ressources sur toute la période active": the room selected on the
//   sheet joins the sheet's course;
// - "Ajouter une séance": the sheet's first course has one lesson more;
// - none of them says its work is missing.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/SelectionProgrammeEssai.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/cours/EcransOperationsCoursProgramme.h"
#include "app/mondes/fiche/ContexteFicheProgramme.h"
#include "data/base/NetBaseTrans.h"
#include "data/selection/ListeSelection.h"
#include "display/menus/EcrMenus.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "operations/cours/CommandesCoursFiche.h"
#include "operations/fiche/FicheCours.h"
#include "screens/selection/FicheSelection.h"
#include "rules/selection/EtatSelection.h"
#include "rules/selection/XiSelection.h"
#include "timetable/base/BaseXiOV.h"
#include "values/testing/DomaineEssai.h"

#include <QObject>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace orv;

namespace {

TFicheMenus* MenusCommandesCours()
{
    auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
    return app ? app->FicheMenus() : nullptr;
}

struct TCasCommandeCours
{
    const char* Nom;
    TypeCommandeMenu Commande;
    // Prepares the base and the sheet; AChoix is what the dialog picks (0: no dialog).
    std::function<void(TBaseXiOV&, TContexteOperationsCoursProgramme&, uint32_t& AChoix)> Preparer;
    // The change the command made, read back from the base.
    std::function<bool(TBaseXiOV&)> Verifier;
};

} // namespace

TEST(CommandesCoursBaseOuverte, ChaqueCommandeChangeLaBase)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    QStringList ecarts;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TFicheMenus* menus = MenusCommandesCours();
        ASSERT_NE(menus, nullptr);
        TContexteOperationsCoursProgramme* operations = programme.Operations();
        ASSERT_NE(operations, nullptr);
        uint32_t matiere = 0, classeA = 0, classeB = 0, salle = 0, sallePresente = 0;
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            TypeMatiere m;
            ABase.XiMatiere()->InitialiserArticle(m);
            m.Libelle = QStringLiteral("Matière des commandes");
            matiere = ABase.XiMatiere()->CreerCS(m);
            classeA = test::CreerRessourceEssai(ABase, TypeGenreRessource::Classe, QStringLiteral("Commandes classe A"));
            classeB = test::CreerRessourceEssai(ABase, TypeGenreRessource::Classe, QStringLiteral("Commandes classe B"));
            salle = test::CreerRessourceEssai(ABase, TypeGenreRessource::Salle, QStringLiteral("Commandes salle trouvée"));
            sallePresente = test::CreerRessourceEssai(ABase, TypeGenreRessource::Salle, QStringLiteral("Commandes salle présente"));
            t->Commit();
        }
        const TypeDomaine semaines = operations->Contexte().Parametres.DomaineTraitement();
        uint32_t coursA = 0, coursB = 0, coursSalle = 0, coursSupprimes[2] = {}, coursPresence = 0, coursSeance = 0;
        uint32_t seancesAvant = 0;
        const auto seances = [](TBaseXiOV& B, uint32_t ACours) {
            TypeCours c;
            return B.XiCours()->TryGet(ACours, c) ? c.NombreSemaines : 0u;
        };
        const auto aLaRessource = [](TBaseXiOV& B, uint32_t ACours, uint32_t ARessource) {
            for (uint32_t n : B.XiRelationCours()->NumerosArticlesDeRessourceNumero(ARessource))
                if (B.XiRelationCours()->Get(n).NumeroCours == ACours)
                    return true;
            return false;
        };
        const auto chargerFiche = [&](const TListeCours& ACours) {
            if (TypeFicheCours* fiche = operations->FicheCours()) {
                fiche->SoustraireLesCours(std::vector<uint32_t>(fiche->Cours.begin(), fiche->Cours.end()));
                fiche->AjouterLesCours(ACours);
            }
        };
        const auto parente = [](TBaseXiOV& B, uint32_t ACours) {
            TypeCours c;
            return B.XiCours()->TryGet(ACours, c) ? c.ParenteCours : TypeParenteCours::CoursPere;
        };
        const TCasCommandeCours cas[] = {
            {"regrouper sous un père", TypeCommandeMenu::CmdCoursRegrouperSousPereClick,
             [&](TBaseXiOV&, TContexteOperationsCoursProgramme&, uint32_t&) {
                 // Children of one parent take turns: the two courses share no week; their lengths
                 // differ, so that they stay two courses under it.
                 coursA = CreerCoursExtrait(ABase, matiere, 1, {classeA}, semaines & test::Intervalle(1, 20)).ValeurOu(0);
                 coursB = CreerCoursExtrait(ABase, matiere, 2, {classeB}, semaines & test::Intervalle(21, 52)).ValeurOu(0);
                 chargerFiche({coursA, coursB});
             },
             [&](TBaseXiOV& B) {
                 // The first course heads the family (a copy of it is its child), the second joins it.
                 return parente(B, coursA) == TypeParenteCours::CoursPere && parente(B, coursB) == TypeParenteCours::CoursFils
                     && B.XiCours()->Existe(coursA);
             }},
            {"trouver une salle", TypeCommandeMenu::CmdCoursTrouverSalleClick,
             [&](TBaseXiOV&, TContexteOperationsCoursProgramme&, uint32_t& AChoix) {
                 coursSalle = CreerCoursExtrait(ABase, matiere, 1, {classeA}, semaines).ValeurOu(0);
                 chargerFiche({coursSalle});
                 // The room made here is in no extraction of the rooms' list.
                 programme.Selection()->Etat().OptionsSelectionParGenre[size_t(TypeGenreSelection::SelectionSalles)].UniquementExtraites =
                     false;
                 AChoix = salle;
             },
             [&](TBaseXiOV& B) { return aLaRessource(B, coursSalle, salle); }},
            {"rendre présentes les ressources", TypeCommandeMenu::CmdRendrePresentesLesRessourcesSurTouteLaPeriodeActivesClick,
             [&](TBaseXiOV& B, TContexteOperationsCoursProgramme&, uint32_t&) {
                 coursPresence = CreerCoursExtrait(ABase, matiere, 1, {classeA, sallePresente}, semaines & test::Intervalle(1, 10)).ValeurOu(0);
                 // The room follows the course on its first week only.
                 {
                     IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
                     for (uint32_t n : B.XiRelationCours()->NumerosArticlesDeRessourceNumero(sallePresente)) {
                         TypeRelationCours r = B.XiRelationCours()->Get(n);
                         if (r.NumeroCours != coursPresence)
                             continue;
                         r.DomaineRelation = B.XiCours()->Get(coursPresence).DomaineCours & test::Intervalle(1, 1);
                         B.XiRelationCours()->ModifierCS(n, r);
                     }
                     t->Commit();
                 }
                 chargerFiche({coursPresence});
                 // The room selected on the sheet, as its window selects it.
                 if (TContexteFicheProgramme* fiche = programme.Fiche())
                     fiche->Etat().SelectionRessource = {sallePresente};
             },
             [&](TBaseXiOV& B) {
                 // Present again on every week of the course.
                 for (uint32_t n : B.XiRelationCours()->NumerosArticlesDeRessourceNumero(sallePresente)) {
                     const TypeRelationCours r = B.XiRelationCours()->Get(n);
                     if (r.NumeroCours == coursPresence)
                         return r.DomaineRelation == B.XiCours()->Get(coursPresence).DomaineCours
                             && r.DomaineRelation.NombreSemaines() > 1;
                 }
                 return false;
             }},
            {"ajouter une séance", TypeCommandeMenu::CmdCoursAjouterUneSeanceClick,
             [&](TBaseXiOV& B, TContexteOperationsCoursProgramme&, uint32_t&) {
                 coursSeance = CreerCoursExtrait(ABase, matiere, 1, {classeB}, semaines & test::Intervalle(1, 10)).ValeurOu(0);
                 seancesAvant = seances(B, coursSeance);
                 chargerFiche({coursSeance});
             },
             [&](TBaseXiOV& B) { return seancesAvant != 0 && seances(B, coursSeance) == seancesAvant + 1; }},
            {"supprimer la sélection", TypeCommandeMenu::CmdSupprimerSelectionClick,
             [&](TBaseXiOV&, TContexteOperationsCoursProgramme& O, uint32_t&) {
                 for (uint32_t& c : coursSupprimes)
                     c = CreerCoursExtrait(ABase, matiere, 1, {classeB}, semaines).ValeurOu(0);
                 chargerFiche({coursSupprimes[0], coursSupprimes[1]});
                 // The courses tab: what is deleted is the sheet's courses.
                 O.Ecrans().RendreAffichageCourant(QStringLiteral("PLANNINGS"), QStringLiteral("COURS"),
                                                   QStringLiteral("GRILLEOZMNG"));
             },
             [&](TBaseXiOV& B) {
                 return coursSupprimes[0] != 0 && !B.XiCours()->Existe(coursSupprimes[0])
                     && !B.XiCours()->Existe(coursSupprimes[1]) && B.XiCours()->Existe(coursSalle);
             }},
        };
        for (const TCasCommandeCours& k : cas) {
            uint32_t choix = 0;
            k.Preparer(ABase, *operations, choix);
            test::TChoixSelectionEssai dialogue;
            if (choix != 0) {
                dialogue.Article = choix;
                dialogue.Programmer();
            }
            menus->Executer(k.Commande);
            if (choix != 0 && !(dialogue.Vu && dialogue.Valide))
                ecarts << QStringLiteral("%1 : rien choisi dans le dialogue").arg(QString::fromUtf8(k.Nom));
            if (!k.Verifier(ABase))
                ecarts << QStringLiteral("%1 : la base n'a pas changé").arg(QString::fromUtf8(k.Nom));
        }
        ReinitialiserOptionsSelection(programme.Selection()->Etat());
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(ecarts.isEmpty()) << ecarts.join(QLatin1Char('\n')).toStdString() << "\n" << messages;
    for (const QString& m : programme.Messages)
        EXPECT_FALSE(m.contains(QStringLiteral("pas encore disponible"))) << m.toStdString();
}
