// The missed courses on a base the program opened: the program started on a copy of the
// reference base with the guest connected, the frame made through the class the program
// registered. The base's absence (a student of a class, week 3) gets a child course of that class
// under it, the student kept in his class over the year; over that week the missed courses list
// the lesson with its missed part.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/mondes/coursmanques/EcransCoursManques.h"

#include "controls/saisie/SXbsSkinComboBox.h"
#include "data/base/NetBaseTrans.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "screens/coursmanques/calcul/AffichageListeCoursManques.h"
#include "screens/coursmanques/ecran/FicheListeCoursManques.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// A child course of the resource over the places of the week; answers its number.
uint32_t CreerCoursFils(TNetBaseTrans& ANet, TBaseXiOV& ABase, uint32_t ARessource, uint32_t ASemaine, uint32_t APlace)
{
    TypeDomaine semaine;
    semaine.Ajouter(ASemaine);
    IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
    TypeCours c;
    ABase.XiCours()->InitialiserArticle(c);
    c.ParenteCours = TypeParenteCours::CoursFils;
    c.Etat = TypeEtatCours::Pose;
    c.Place = APlace;
    c.Duree = 4;
    c.DomaineCours = c.DomainePotentiel = semaine;
    c.NombreSemaines = 1;
    c.EstVisualisable = true;
    c.DansDomaine = true;
    c.AppelOblig = true;
    const uint32_t cours = ABase.XiCours()->CreerCS(c);
    TypeRelationCours rc;
    ABase.XiRelationCours()->InitialiserArticle(rc);
    rc.NumeroCours = cours;
    rc.NumeroRessource = ARessource;
    rc.Genre = ABase.XiRessource()->GenreRessourceNumero(ARessource);
    rc.DomaineRelation = semaine;
    (void)ABase.XiRelationCours()->CreerCS(rc);
    t->Commit();
    return cours;
}

} // namespace

TEST(CoursManquesBaseOuverte, CoursFilsManqueSurLaSemaineDeLAbsence)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        ASSERT_NE(programme.Application->EcransCoursManques(), nullptr);
        uint32_t absence = 0;
        TypeAbsenceEleve a;
        for (auto it = ABase.XiAbsenceEleve()->Articles(); it.Avancer() && it.FArticle;) {
            absence = it.FSearch.FNumero;
            a = it.FArticle->Contenu;
            break;
        }
        ASSERT_NE(absence, 0u) << "the reference base holds an absence";
        const std::vector<uint32_t> classes =
            ABase.XiRelationRessourceEleve()->NumerosArticlesClassesTdsEtOptionsDEleveNumero(a.NumeroEleve);
        ASSERT_FALSE(classes.empty()) << "the absent student belongs to a class";
        // The reference base's student left his class before the school year: he stays in it
        // over the year here.
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            for (uint32_t n : ABase.XiRelationRessourceEleve()->NumerosArticlesDEleveNumero(a.NumeroEleve)) {
                TypeRelationRessourceEleve sejour = ABase.XiRelationRessourceEleve()->Get(n);
                sejour.DateEntree = ABase.ParametresTemps()->PremiereDate();
                sejour.DateSortie = ABase.ParametresTemps()->DerniereDate();
                ABase.XiRelationRessourceEleve()->ModifierCS(n, sejour);
            }
            t->Commit();
        }
        // From the absence's first place: the lesson runs past its end.
        const uint32_t fils = CreerCoursFils(ANet, ABase, classes.front(), a.SemaineDebut, a.PlaceDebut);

        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        TypeDomaine semaines;
        semaines.AjouterIntervalle(a.SemaineDebut, a.SemaineFin);
        parametres->SetDomaineAffichage(semaines);

        QWidget ecran;
        ecran.resize(1200, 700);
        std::unique_ptr<QWidget> cadre(TRegistreClassesCadres::Programme().Creer(
            QString::fromLatin1(TFicheListeCoursManques::NomClasse), &ecran));
        auto* fiche = dynamic_cast<TFicheListeCoursManques*>(cadre.get());
        ASSERT_NE(fiche, nullptr) << "the display still shows the placeholder";
        fiche->resize(1100, 650);
        // Every day of the weeks.
        fiche->GetComboDateDebut()->setCurrentIndex(0);
        fiche->GetComboDateFin()->setCurrentIndex(fiche->GetComboDateFin()->count() - 1);
        fiche->Rafraichir();
        TAffichageListeCoursManques& table = fiche->Table();
        bool trouve = false;
        for (uint32_t r = 1; r <= table.NombreArticlesVisibles(); ++r) {
            const TypeAffichageListeCoursManques l = table.GetElementDeRang(r, true);
            if (TAffichageListeCoursManques::EstLigneDeCumul(l) || l.NumeroCours != fils)
                continue;
            trouve = true;
            EXPECT_EQ(l.NumeroAbsenceEleve, absence);
            EXPECT_EQ(l.IntervalAbsence.Du.Place, a.PlaceDebut);
            EXPECT_EQ(l.IntervalAbsence.Au.Place, std::min(a.PlaceFin, a.PlaceDebut + 3));
            EXPECT_FALSE(l.StrHCours.isEmpty());
            EXPECT_EQ(l.StrHOblig, l.StrHCours);
        }
        EXPECT_TRUE(trouve) << "the child course the absence covers is listed";
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}
