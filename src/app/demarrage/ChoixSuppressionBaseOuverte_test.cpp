// A question with choices in the program over a copy of the reference base: "Supprimer" on a
// course of several weeks alone in the main sheet shows the skinned box with its two radio
// choices (" entièrement", " sur la période active"); a click on the second choice's label and
// "Oui" delete the course on the user's display weeks alone, so the choice reached the deletion.
// "Non" leaves the course whole.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "controls/dialogues/OzmMessageSkinne.h"
#include "controls/dialogues/SXCustomBoiteDeDialogue.h"
#include "controls/socle/FichePanelOZMMessage.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "display/menus/EcrMenus.h"
#include "domain/cours/Cours.h"
#include "operations/fiche/FicheCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// A simple course placed on the first place of the grid, on every week.
uint32_t CoursSurToutesLesSemaines(TBaseXiOV& ABase)
{
    TypeCours c;
    ABase.XiCours()->InitialiserArticle(c);
    c.ParenteCours = TypeParenteCours::CoursSimple;
    c.Etat = TypeEtatCours::Pose;
    c.Place = 0;
    c.Duree = 1;
    c.DomaineCours = c.DomainePotentiel = DomainePlein;
    c.NombreSemaines = DomainePlein.NombreSemaines();
    c.EstVisualisable = true;
    c.DansDomaine = true;
    return ABase.XiCours()->CreerCS(c);
}

// The weeks the course, or the courses it was split into, still holds.
std::vector<uint32_t> SemainesRestantes(TBaseXiOV& ABase, uint32_t ACours)
{
    std::vector<uint32_t> cours = ABase.RequetesCours()->ListeFils(ACours);
    cours.push_back(ACours);
    std::vector<uint32_t> semaines;
    for (uint32_t n : cours) {
        TypeCours c;
        if (ABase.XiCours()->TryGet(n, c) && c.ParenteCours != TypeParenteCours::CoursPere)
            for (uint32_t w : c.DomaineCours.EnTableau())
                semaines.push_back(w);
    }
    std::sort(semaines.begin(), semaines.end());
    semaines.erase(std::unique(semaines.begin(), semaines.end()), semaines.end());
    return semaines;
}

// The message panel the box shows, null without one.
TFichePanelOZMMessage* PanneauDe(QWidget& ABoite)
{
    for (QWidget* w : ABoite.findChildren<QWidget*>())
        if (auto* p = dynamic_cast<TFichePanelOZMMessage*>(w))
            return p;
    return nullptr;
}

struct TCasChoix
{
    const char* Nom;
    bool SecondChoix;
    TSXBDBouton Bouton;
    bool SupprimeLesSemainesAffichees;
};

} // namespace

TEST(ChoixSuppressionBaseOuverte, LeChoixCocheDansLaBoiteDecideDesSemainesSupprimees)
{
    const TCasChoix cas[] = {
        {"second choice and Oui", true, TSXBDBouton::SXBYes, true},
        {"Non", true, TSXBDBouton::SXBNo, false},
    };
    for (const TCasChoix& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TProgrammeSurBaseEssai programme(mrYes);
        ASSERT_TRUE(programme.Preparer());
        // The boxes with choices are the real skinned boxes, driven while they show; the others
        // are answered and recorded.
        HookOzmMessage() = [&programme](bool AConfirme, const QString& AMessage, const QString& ATitre,
                                        TOzMMsgDlgType AType, TOzMMsgDlgButtons ABoutons, QWidget* AConteneur,
                                        const TOzmFinMessage& AFin, int32_t AAide, bool ALargeurAuto, bool ATraiter) {
            if (AConteneur)
                return OzmMessageSkinne(AConfirme, AMessage, ATitre, AType, ABoutons, AConteneur, AFin, AAide,
                                        ALargeurAuto, ATraiter);
            programme.Messages << AMessage;
            return int32_t(mrYes);
        };
        const TypeDomaine affichees = [] {
            TypeDomaine d;
            d.AjouterIntervalle(1, 10);
            return d;
        }();
        uint32_t cours = 0;
        int boitesVues = 0, choix = 0;
        bool premierCocheAvant = false, secondCoche = false;
        std::vector<uint32_t> avant, apres;
        const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
            auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
            ASSERT_NE(app, nullptr);
            TContexteOperationsCoursProgramme* operations = programme.Operations();
            ASSERT_NE(operations, nullptr);
            TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
            ASSERT_NE(parametres, nullptr);
            {
                IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
                cours = CoursSurToutesLesSemaines(ABase);
                t->Commit();
            }
            ASSERT_NE(cours, 0u);
            avant = SemainesRestantes(ABase, cours);
            parametres->SetDomaineAffichage(affichees);
            TypeFicheCours* fiche = operations->FicheCours();
            ASSERT_NE(fiche, nullptr);
            fiche->SoustraireLesCours(std::vector<uint32_t>(fiche->Cours.begin(), fiche->Cours.end()));
            fiche->AjouterLesCours({cours});

            test::TPiloteBoites pilote;
            pilote.DefinirDelaiEchap(20000);
            pilote.Puis([&](QWidget& ABoite) {
                auto* boite = dynamic_cast<TSXCustomBoiteDeDialogue*>(&ABoite);
                TFichePanelOZMMessage* panneau = PanneauDe(ABoite);
                if (!boite || !panneau)
                    return;
                choix = panneau->NombreBoites();
                premierCocheAvant = panneau->Boite(1) && panneau->Boite(1)->isChecked();
                if (c.SecondChoix && panneau->LibelleBoite(2))
                    QTest::mouseClick(panneau->LibelleBoite(2), Qt::LeftButton);
                secondCoche = panneau->Boite(2) && panneau->Boite(2)->isChecked();
                boite->CliquerBouton(c.Bouton);
            });
            app->FicheMenus()->Executer(TypeCommandeMenu::CmdSupprimerCoursClick);
            boitesVues = pilote.NombreBoitesVues();
            apres = SemainesRestantes(ABase, cours);
        });
        EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
        ASSERT_TRUE(programme.BaseOuverte);
        EXPECT_EQ(boitesVues, 1) << programme.Messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(choix, 2);
        EXPECT_TRUE(premierCocheAvant) << "the box opens on \"entièrement\"";
        EXPECT_TRUE(secondCoche);
        ASSERT_EQ(avant, DomainePlein.EnTableau());
        if (c.SupprimeLesSemainesAffichees) {
            std::vector<uint32_t> attendu;
            for (uint32_t w : avant)
                if (w < 1 || w > 10)
                    attendu.push_back(w);
            EXPECT_EQ(apres, attendu);
        } else {
            EXPECT_EQ(apres, avant);
        }
    }
}
