// The call sheet and the calls not made on a base the program opened: the program started on a
// copy of the reference base with the guest connected, the two frames made through the classes
// the program registered. On the teacher and the day of a placed course the call sheet shows the
// course and its students; ticking a student's box writes an absence into the base and "Appel
// terminé" a call. Once the course requires a call and its call is deleted, the calls not made
// over that week list it.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/mondes/appels/EcransAppels.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "data/base/NetBaseTrans.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/cours/Appel.h"
#include "domain/cours/Cours.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/ParametresTemps.h"
#include "screens/appels/ecran/FicheAffichageFeuilleAppel.h"
#include "screens/appels/ecran/FicheAppelsNonFaits.h"
#include "screens/appels/ecran/GrilleJourFeuilleAppel.h"
#include "screens/appels/tables/AffichageAppelsNonFaits.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesElevesCours.h"
#include "timetable/requetes/RequetesRessources.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// A placed course of the base with a teacher and students in one of its weeks: the course, the
// teacher, the week.
struct TypeCoursAvecEleves
{
    uint32_t Cours = 0;
    uint32_t Professeur = 0;
    uint32_t Semaine = 0;
};

TypeCoursAvecEleves TrouverCours(TBaseXiOV& ABase)
{
    for (auto it = ABase.XiCours()->Articles(); it.Avancer() && it.FArticle;) {
        const TypeCours& c = it.FArticle->Contenu;
        if (c.ParenteCours == TypeParenteCours::CoursPere ||
            (c.Etat != TypeEtatCours::Pose && c.Etat != TypeEtatCours::Impose) || c.DomaineCours.EstVide())
            continue;
        for (uint32_t semaine : c.DomaineCours.EnTableau()) {
            TypeDomaine d;
            d.Ajouter(semaine);
            const uint32_t n = it.FSearch.FNumero;
            const std::vector<uint32_t> profs =
                ABase.RequetesCours()->ListeRessourcesDeCoursNumero(n, d, {TypeGenreRessource::Professeur});
            if (!profs.empty() && !ABase.RequetesElevesCours()->NumerosElevesDeCoursNumero(n, d).empty())
                return {n, profs.front(), semaine};
        }
    }
    return {};
}

} // namespace

TEST(AppelsBaseOuverte, FeuilleDAppelEtAppelsNonFaitsSurLaBase)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TEcransAppels* ecrans = programme.Application->EcransAppels();
        ASSERT_NE(ecrans, nullptr);
        const TypeCoursAvecEleves trouve = TrouverCours(ABase);
        ASSERT_NE(trouve.Cours, 0u) << "the reference base has a placed course with students";
        const TypeCours cours = ABase.XiCours()->Get(trouve.Cours);
        const TParametresTemps& grille = *ABase.ParametresTemps();
        const TypeJourOV jour = ABase.RequetesParametresTemps()->PlaceDansLaGrilleEnJourOV(cours.Place);
        ecrans->DefinirDateFeuilleAppel(
            TJourOV::DateDuJourOVEtDeLaSemaineNumero(jour, int32_t(trouve.Semaine), grille.PremiereDate()));
        InfosListes()[size_t(TypeGenreListe::GL_Professeur)].Selection.AffecterValeurs(
            {ABase.RequetesRessources()->NumeroRelationRessources(trouve.Professeur, trouve.Professeur)});

        QWidget ecran;
        ecran.resize(1200, 700);
        std::unique_ptr<QWidget> cadre(TRegistreClassesCadres::Programme().Creer(
            QString::fromLatin1(TFicheAffichageFeuilleAppel::NomClasse), &ecran));
        auto* feuille = dynamic_cast<TFicheAffichageFeuilleAppel*>(cadre.get());
        ASSERT_NE(feuille, nullptr) << "the display still shows the placeholder";
        feuille->resize(1100, 650);
        feuille->Actualiser();
        const std::vector<uint32_t>& duJour = feuille->Grille()->Cours();
        ASSERT_NE(std::find(duJour.begin(), duJour.end(), trouve.Cours), duJour.end());
        feuille->Grille()->Selectionner(trouve.Cours);
        ASSERT_FALSE(feuille->Cases().empty());

        // Ticking the first student's box writes an absence over the course into the base.
        const uint32_t eleve = feuille->Modele().Table().NumeroDuRang(1);
        const size_t avant = ABase.XiAbsenceEleve()->NumerosArticlesDEleveNumero(eleve).size();
        feuille->Cases()[0]->SetChecked(true);
        EXPECT_EQ(ABase.XiAbsenceEleve()->NumerosArticlesDEleveNumero(eleve).size(), avant + 1);
        EXPECT_TRUE(feuille->Cases()[0]->Checked());

        // "Appel terminé" records the call of the week.
        feuille->CaseAppelTermine()->SetChecked(false);
        feuille->CaseAppelTermine()->SetChecked(true);
        const uint32_t appel = ABase.XiAppel()->NumeroArticleDeCoursEtSemaine(trouve.Cours, trouve.Semaine);
        EXPECT_NE(appel, 0u);

        // The course made compulsory and its call deleted: the calls not made of that week list it.
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            TypeCours c = ABase.XiCours()->Get(trouve.Cours);
            c.AppelOblig = true;
            ABase.XiCours()->ModifierCS(trouve.Cours, c);
            t->Commit();
        }
        feuille->CaseAppelTermine()->SetChecked(false);
        EXPECT_EQ(ABase.XiAppel()->NumeroArticleDeCoursEtSemaine(trouve.Cours, trouve.Semaine), 0u);
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        TypeDomaine semaine;
        semaine.Ajouter(trouve.Semaine);
        parametres->SetDomaineAffichage(semaine);
        std::unique_ptr<QWidget> cadreAppels(TRegistreClassesCadres::Programme().Creer(
            QString::fromLatin1(TFicheAppelsNonFaits::NomClasse), &ecran));
        auto* appels = dynamic_cast<TFicheAppelsNonFaits*>(cadreAppels.get());
        ASSERT_NE(appels, nullptr);
        appels->resize(1100, 650);
        appels->Actualiser();
        bool liste = false;
        for (int32_t r = 1; r <= appels->Table().NombreArticlesVisibles(); ++r)
            liste = liste || appels->Table().NumeroDuRang(r) == trouve.Cours;
        EXPECT_TRUE(liste);
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}
