// The call sheet and the calls not made on a base the program opened: the program started on a
// copy of the reference base with the guest connected, the two frames made through the classes
// the program registered. A course is placed for a teacher and a class of the base, with a new
// student in the class; on the teacher and the day of that course the call sheet shows the
// course and its student; ticking a student's box writes an absence into the base, which the
// list then draws on the course's places beside the student's readable name, and "Appel
// terminé" a call. Once the course requires a call and its call is deleted, the calls not made
// over that week list it.

#include "app/testing/DessinFeuilleAppelEssai.h"
#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/mondes/appels/EcransAppels.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/testing/ClicsEssai.h"
#include "core/proprietes/Proprietes.h"
#include "data/base/NetBaseTrans.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/cours/Appel.h"
#include "domain/cours/Cours.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "screens/appels/ecran/FicheAffichageFeuilleAppel.h"
#include "screens/appels/ecran/FicheAppelsNonFaits.h"
#include "screens/appels/tables/AffichageAppelsNonFaits.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesElevesCours.h"
#include "timetable/requetes/RequetesRessources.h"
#include "domain/cours/RelationCours.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QStringList>
#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The first resource of the genre in the base, 0 when none.
uint32_t PremiereRessource(TBaseXiOV& ABase, TypeGenreRessource AGenre)
{
    for (auto it = ABase.XiRessource()->Articles(); it.Avancer() && it.FArticle;)
        if (it.FArticle->Contenu.Genre == AGenre && !it.FArticle->Contenu.Nom.isEmpty())
            return it.FSearch.FNumero;
    return 0;
}

// The course of the test: Tuesday places 22 to 25 of week 3, with a teacher and a class of the
// base and a new student of that class. Answers the course, the teacher and the student.
struct TypeCoursEssai
{
    uint32_t Cours = 0;
    uint32_t Professeur = 0;
    uint32_t Eleve = 0;
    // The teacher's row in the teachers' list: the relation linking him to himself.
    uint32_t Ligne = 0;
};

TypeCoursEssai CreerCours(TNetBaseTrans& ANet, TBaseXiOV& ABase)
{
    TypeCoursEssai r;
    r.Professeur = PremiereRessource(ABase, TypeGenreRessource::Professeur);
    const uint32_t classe = PremiereRessource(ABase, TypeGenreRessource::Classe);
    if (r.Professeur == 0 || classe == 0)
        return {};
    TypeDomaine semaine;
    semaine.Ajouter(3);
    IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
    TypeCours c;
    ABase.XiCours()->InitialiserArticle(c);
    c.ParenteCours = TypeParenteCours::CoursSimple;
    c.Etat = TypeEtatCours::Pose;
    c.Place = 2 * ABase.ParametresTemps()->PlacesParJour() + 2;
    c.Duree = 2;
    c.DomaineCours = c.DomainePotentiel = semaine;
    c.NombreSemaines = 1;
    c.EstVisualisable = true;
    c.DansDomaine = true;
    r.Cours = ABase.XiCours()->CreerCS(c);
    for (uint32_t ressource : {r.Professeur, classe}) {
        TypeRelationCours rc;
        ABase.XiRelationCours()->InitialiserArticle(rc);
        rc.NumeroCours = r.Cours;
        rc.NumeroRessource = ressource;
        rc.Genre = ABase.XiRessource()->GenreRessourceNumero(ressource);
        rc.DomaineRelation = semaine;
        (void)ABase.XiRelationCours()->CreerCS(rc);
    }
    TypeEleve e;
    ABase.XiEleve()->InitialiserArticle(e);
    e.Nom = QStringLiteral("Appel");
    e.Prenom = QStringLiteral("Essai");
    r.Eleve = ABase.XiEleve()->CreerCS(e);
    TypeRelationRessourceEleve re;
    ABase.XiRelationRessourceEleve()->InitialiserArticle(re);
    re.NumeroEleve = r.Eleve;
    re.NumeroRessource = classe;
    re.GenreRessource = TypeGenreRessource::Classe;
    (void)ABase.XiRelationRessourceEleve()->CreerCS(re);
    r.Ligne = ABase.RequetesRessources()->NumeroRelationRessources(r.Professeur, r.Professeur);
    if (r.Ligne == 0) {
        const TypeRessource prof = ABase.XiRessource()->Get(r.Professeur);
        TypeRelationRessources ligne;
        ABase.XiRelationRessources()->InitialiserArticle(ligne);
        ligne.GenreRessource1 = ligne.GenreRessource2 = TypeGenreRessource::Professeur;
        ligne.NumeroRessource1 = ligne.NumeroRessource2 = r.Professeur;
        ligne.NomRessource1 = ligne.NomRessource2 = prof.Nom;
        ligne.EstVisualisable = ligne.EstExtrait = true;
        r.Ligne = ABase.XiRelationRessources()->CreerCS(ligne);
    }
    t->Commit();
    return r;
}

} // namespace

TEST(AppelsBaseOuverte, FeuilleDAppelEtAppelsNonFaitsSurLaBase)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TEtatAppels* ecrans = programme.Application->EtatAppels();
        ASSERT_NE(ecrans, nullptr);
        const TypeCoursEssai trouve = CreerCours(ANet, ABase);
        ASSERT_NE(trouve.Cours, 0u) << "the reference base has a teacher and a class";
        const TypeCours cours = ABase.XiCours()->Get(trouve.Cours);
        const TParametresTemps& grille = *ABase.ParametresTemps();
        const TypeJourOV jour = ABase.RequetesParametresTemps()->PlaceDansLaGrilleEnJourOV(cours.Place);
        const uint32_t semaineCours = 3;
        ecrans->DefinirDateFeuilleAppel(
            TJourOV::DateDuJourOVEtDeLaSemaineNumero(jour, int32_t(semaineCours), grille.PremiereDate()));
        InfosListes()[size_t(TypeGenreListe::GL_Professeur)].Selection.AffecterValeurs({trouve.Ligne});

        QWidget ecran;
        ecran.resize(1200, 700);
        Possede<QWidget> cadre(TRegistreClassesCadres::Programme().Creer(
            QString::fromLatin1(TFicheAffichageFeuilleAppel::NomClasse), &ecran));
        auto* feuille = dynamic_cast<TFicheAffichageFeuilleAppel*>(cadre.get());
        ASSERT_NE(feuille, nullptr) << "the display still shows the placeholder";
        feuille->resize(1100, 650);
        feuille->Actualiser();
        const std::vector<uint32_t> duJour = feuille->CoursDuJour();
        ASSERT_NE(std::find(duJour.begin(), duJour.end(), trouve.Cours), duJour.end());
        feuille->SelectionnerSurLaGrille(trouve.Cours);
        ASSERT_FALSE(feuille->Cases().empty());

        // Ticking the student's box writes an absence over the course into the base.
        ecran.show();
        feuille->show();
        // Each row's box shows once its student cell is drawn.
        QCoreApplication::processEvents();
        const uint32_t eleve = feuille->Modele().Table().NumeroDuRang(1);
        EXPECT_EQ(eleve, trouve.Eleve);
        const size_t avant = ABase.XiAbsenceEleve()->NumerosArticlesDEleveNumero(eleve).size();
        ASSERT_FALSE(feuille->Cases()[0]->Checked());
        test::CliquerCase(*feuille->Cases()[0]);
        EXPECT_EQ(ABase.XiAbsenceEleve()->NumerosArticlesDEleveNumero(eleve).size(), avant + 1);
        EXPECT_TRUE(feuille->Cases()[0]->Checked());
        // As drawn: the student's name readable, the course's places marked absent.
        const QStringList defauts = test::DefautsDessinFeuilleAppel(*feuille);
        EXPECT_TRUE(defauts.isEmpty()) << defauts.join(QLatin1Char('\n')).toStdString();

        // "Appel terminé" records the call of the week.
        TSXSkinCheckBox& termine = *feuille->CaseAppelTermine();
        if (termine.Checked()) {
            test::CliquerCase(termine);
            ASSERT_FALSE(termine.Checked());
        }
        test::CliquerCase(termine);
        ASSERT_TRUE(termine.Checked());
        const uint32_t appel = ABase.XiAppel()->NumeroArticleDeCoursEtSemaine(trouve.Cours, semaineCours);
        EXPECT_NE(appel, 0u);

        // The course made compulsory and its call deleted: the calls not made of that week list it.
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            TypeCours c = ABase.XiCours()->Get(trouve.Cours);
            c.AppelOblig = true;
            ABase.XiCours()->ModifierCS(trouve.Cours, c);
            t->Commit();
        }
        test::CliquerCase(termine);
        ASSERT_FALSE(termine.Checked());
        EXPECT_EQ(ABase.XiAppel()->NumeroArticleDeCoursEtSemaine(trouve.Cours, semaineCours), 0u);
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        TypeDomaine semaine;
        semaine.Ajouter(semaineCours);
        parametres->SetDomaineAffichage(semaine);
        Possede<QWidget> cadreAppels(TRegistreClassesCadres::Programme().Creer(
            QString::fromLatin1(TFicheAppelsNonFaits::NomClasse), &ecran));
        auto* appels = dynamic_cast<TFicheAppelsNonFaits*>(cadreAppels.get());
        ASSERT_NE(appels, nullptr);
        appels->resize(1100, 650);
        appels->Actualiser();
        bool liste = false;
        for (int32_t r = 1; r <= appels->Table().NombreArticlesVisibles(); ++r)
            liste = liste || appels->Table().NumeroDuRang(r) == trouve.Cours;
        EXPECT_TRUE(liste);

        // The list follows a change of the display weeks by itself.
        TypeDomaine suivante;
        suivante.Ajouter(semaineCours + 1);
        parametres->SetDomaineAffichage(suivante);
        EXPECT_EQ(appels->GetSemaineEtPlaceDebut().Semaine, semaineCours + 1);
        parametres->SetDomaineAffichage(semaine);

        // The classes option goes to the user's settings when the call sheet is left.
        const QString cleClasses = QStringLiteral("CCHEXKBOXAFFICHAGECLASSES");
        feuille->SetAffichageAvecNomsDesClasses(true);
        feuille->Retirer();
        EXPECT_TRUE(parametres->AffichageFeuillleAppel.Get(cleClasses, false));
        parametres->AffichageFeuillleAppel.Affecter(cleClasses, TypeValeurProp::DepuisBoolean(false));
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}
