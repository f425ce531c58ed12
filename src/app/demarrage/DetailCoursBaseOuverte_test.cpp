// "Détail du cours" in the program over a copy of the reference base: a course of the test's own
// put alone in the main sheet, the menu command opens the detail window on one row per week of
// the course, and a memo typed on one occurrence through the memo form reaches the base for that
// week alone.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/saisie/FicheMemo.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "display/menus/EcrMenus.h"
#include "domain/cours/Cours.h"
#include "operations/fiche/FicheCours.h"
#include "screens/cours/detail/AffichageDetailPlaceCours.h"
#include "screens/cours/detail/FicheDetailPlaceCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "controls/testing/ClicsEssai.h"

#include <QAction>
#include <QApplication>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// A simple course placed on the first place of the grid, on every week.
uint32_t CoursDuDetail(TBaseXiOV& ABase)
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

// The weeks on which the course, or one of the courses it was split into, carries AMemo.
std::vector<uint32_t> SemainesAvecMemo(TBaseXiOV& ABase, uint32_t ACours, const QString& AMemo)
{
    std::vector<uint32_t> cours = ABase.RequetesCours()->ListeFils(ACours);
    cours.push_back(ACours);
    std::vector<uint32_t> semaines;
    for (uint32_t n : cours) {
        TypeCours c;
        if (ABase.XiCours()->TryGet(n, c) && c.ParenteCours != TypeParenteCours::CoursPere
            && ABase.XiCours()->GetTexteMemo(n) == AMemo)
            for (uint32_t w : c.DomaineCours.EnTableau())
                semaines.push_back(w);
    }
    std::sort(semaines.begin(), semaines.end());
    return semaines;
}

} // namespace

TEST(DetailCoursBaseOuverte, LesSemainesDuCoursEtLeMemoDUneSeanceDansLaBase)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    const QString memo = QStringLiteral("Apporter les calculatrices");
    uint32_t cours = 0, semaine = 0;
    std::vector<uint32_t> semainesDuCours;
    uint32_t lignes = 0, lignesApres = 0;
    std::vector<uint32_t> semainesListees;
    bool fenetreDetail = false, fenetreMemo = false, fermee = false, resteOuverte = true;
    QString memoAffiche;
    std::vector<uint32_t> semainesMemo;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        TContexteOperationsCoursProgramme* operations = programme.Operations();
        ASSERT_NE(operations, nullptr);
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            cours = CoursDuDetail(ABase);
            t->Commit();
        }
        ASSERT_NE(cours, 0u);
        semainesDuCours = ABase.XiCours()->Get(cours).DomaineCours.EnTableau();
        TypeFicheCours* fiche = operations->FicheCours();
        ASSERT_NE(fiche, nullptr);
        fiche->SoustraireLesCours(std::vector<uint32_t>(fiche->Cours.begin(), fiche->Cours.end()));
        fiche->AjouterLesCours({cours});

        // Both windows are modal. A pilot's timer does not fire again while its own action runs,
        // so the memo form, opened from inside the detail window's action, has a pilot of its own.
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        pilote.Puis([&](QWidget& ABoite) {
            auto* detail = dynamic_cast<TFicheDetailPlaceCours*>(&ABoite);
            fenetreDetail = detail != nullptr;
            if (!detail)
                return;
            TAffichageDetailPlaceCours& table = detail->Table();
            lignes = table.NombreLignes();
            // Rows are numbered from 1.
            for (uint32_t i = 1; i <= lignes; ++i)
                semainesListees.push_back(table.GetIndexTri(i).NumeroSemaine);
            // An occurrence in the middle of the year, neither the first nor the last.
            const uint32_t ligne = lignes / 2;
            semaine = table.GetIndexTri(ligne).NumeroSemaine;
            test::TPiloteBoites piloteMemo;
            piloteMemo.DefinirDelaiEchap(20000);
            piloteMemo.Puis([&](QWidget& ASaisie) {
                auto* saisie = dynamic_cast<TFicheMemo*>(&ASaisie);
                fenetreMemo = saisie != nullptr;
                if (!saisie)
                    return;
                test::TaperDansLeMemo(*saisie->MemoTexte(), memo);
                test::CliquerBouton(*saisie->BtnValider());
            });
            detail->Editer(QStringLiteral("Memo"), ligne);
            fermee = detail->MessageFermerAffiche();
            lignesApres = table.NombreLignes();
            for (uint32_t i = 1; i <= lignesApres; ++i)
                if (table.GetIndexTri(i).NumeroSemaine == semaine)
                    memoAffiche = table.GetIndexTri(i).Memo;
            test::CliquerBouton(*detail->BtnFermer);
        });
        QAction item;
        app->FicheMenus()->Executer(TypeCommandeMenu::CmdAfficherDetailsClick, &item);
        semainesMemo = SemainesAvecMemo(ABase, cours, memo);
        resteOuverte = QApplication::activeModalWidget() != nullptr;
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(programme.BaseOuverte);
    ASSERT_TRUE(fenetreDetail);
    // One row per week of the course, in the order of the weeks.
    EXPECT_GT(semainesDuCours.size(), 1u);
    EXPECT_EQ(lignes, semainesDuCours.size());
    EXPECT_EQ(semainesListees, semainesDuCours);
    // The memo typed went to that week only, and the window shows it on the same rows.
    EXPECT_TRUE(fenetreMemo);
    EXPECT_EQ(semainesMemo, std::vector<uint32_t>{semaine});
    EXPECT_FALSE(fermee);
    EXPECT_EQ(lignesApres, lignes);
    EXPECT_EQ(memoAffiche, memo);
    EXPECT_FALSE(resteOuverte) << "the close button ends the window";
}
