// The course-start display on a base the program opened: the program started on a copy of the
// reference base with the guest connected, a teacher and a class of the test's own with one placed
// course between them on weeks 3 to 5, made in a committed transaction; the class's row selected
// in the classes list, the display the program registered for "DEBUTCOURS" shows the course's
// subject line with its first date in week 3.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "data/base/NetBaseTrans.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "screens/coursressource/AffichageDebutCours.h"
#include "screens/coursressource/FicheAffichageDebutCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/InfosListes.h"
#include "values/testing/DomaineEssai.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Writes a small timetable straight into the tables, then checks what one registered display makes
// of it. The first helper makes a resource with its list row, the second ties a resource to the
// course, and neither opens a transaction: both count on the one the test holds. After the commit
// the class's list row becomes the selection, the display is created by its class name, shown and
// filled, and its single line is compared with the course. The former selection is put back at the
// end.
uint32_t CreerRessourceDebutCours(TBaseXiOV& ABase, TypeGenreRessource AGenre, const QString& ANom)
{
    TypeRessource r;
    ABase.XiRessource()->InitialiserRessource(r, AGenre);
    r.Nom = ANom;
    const uint32_t n = ABase.XiRessource()->CreerCS(r);
    // Its own row of the lists, as the lists' creation makes it.
    TypeRelationRessources ligne;
    ABase.XiRelationRessources()->InitialiserArticle(ligne);
    // Both sides of the row name the same resource, which is how the test finds it again: class 12
    // gives the pair 12 and 12, looked up later with the class's number twice.
    ligne.GenreRessource1 = ligne.GenreRessource2 = AGenre;
    ligne.NumeroRessource1 = ligne.NumeroRessource2 = n;
    ligne.NomRessource1 = ligne.NomRessource2 = ANom;
    (void)ABase.XiRelationRessources()->CreerCS(ligne);
    return n;
}

void RelierCoursDebutCours(TBaseXiOV& ABase, uint32_t ACours, uint32_t ARessource, TypeGenreRessource AGenre)
{
    // One row ties one resource to the course, so the test calls this once for the teacher and
    // once for the class.
    TypeRelationCours rel;
    ABase.XiRelationCours()->InitialiserArticle(rel);
    rel.NumeroCours = ACours;
    rel.NumeroRessource = ARessource;
    rel.Genre = AGenre;
    // The same weeks as the course itself, so the resource takes part in all of its sessions.
    rel.DomaineRelation = test::Intervalle(3, 5);
    (void)ABase.XiRelationCours()->CreerCS(rel);
}

} // namespace

TEST(DebutCoursBaseOuverte, LaClasseSelectionneeMontreSaPremiereDate)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        // Opened before the first write, so that the resources, their rows, the course and its
        // relations are committed together.
        IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
        const uint32_t prof = CreerRessourceDebutCours(ABase, TypeGenreRessource::Professeur, QStringLiteral("Début Essai"));
        const uint32_t classe = CreerRessourceDebutCours(ABase, TypeGenreRessource::Classe, QStringLiteral("Classe Début Essai"));
        uint32_t matiere = 0;
        // Borrows the first subject of the base that has a name; the base must hold one, or the
        // ASSERT below ends the callback.
        for (const uint32_t m : ABase.XiMatiere()->NumerosArticles())
            if (TypeMatiere lue; ABase.XiMatiere()->TryGet(m, lue) && !lue.Libelle.isEmpty()) {
                matiere = m;
                break;
            }
        ASSERT_NE(matiere, 0u);
        TypeCours c;
        ABase.XiCours()->InitialiserArticle(c);
        c.ParenteCours = TypeParenteCours::CoursSimple;
        c.Etat = TypeEtatCours::Pose;
        // Computed from the base's own grid instead of being fixed: with 20 places a day it gives
        // 21.
        c.Place = ABase.ParametresTemps()->PlacesParJour() + 1;
        c.Duree = 1;
        c.DomaineCours = test::Intervalle(3, 5);
        c.DomainePotentiel = test::Intervalle(3, 5);
        // Must agree with the domain above: weeks 3, 4 and 5 make three.
        c.NombreSemaines = 3;
        c.NumeroMatiere = matiere;
        c.EstVisualisable = true;
        c.DansDomaine = true;
        const uint32_t cours = ABase.XiCours()->CreerCS(c);
        RelierCoursDebutCours(ABase, cours, prof, TypeGenreRessource::Professeur);
        RelierCoursDebutCours(ABase, cours, classe, TypeGenreRessource::Classe);
        // Committed before the display is created, so that it is filled from finished records.
        t->Commit();

        DefinirGenreListeCourant(TypeGenreListe::GL_Classe);
        TypeInfosListe& classes = SelectionsDesListes()[size_t(TypeGenreListe::GL_Classe)];
        // A copy, not a reference: the selection is emptied on the next line and this is what
        // restores it at the end.
        const TEMPLATE_ENSEMBLE<uint32_t> ancienne = classes.Selection;
        classes.Selection.Vider();
        (void)classes.Selection.Ajouter(ABase.XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(classe, classe));

        // Declared before the frame it is the parent of, so the owned frame is destroyed first and
        // the parent does not delete it a second time.
        QWidget ecran;
        ecran.resize(1000, 600);
        // Goes through the program's registry and not the constructor, so the registration is
        // tested too: another class under that name makes the cast below null.
        Possede<QWidget> cadre(TRegistreClassesCadres::Programme().Creer(
            QString::fromLatin1(TFicheAffichageDebutCours::NomClasse), &ecran));
        auto* fiche = dynamic_cast<TFicheAffichageDebutCours*>(cadre.get());
        ASSERT_NE(fiche, nullptr) << "the display still shows the placeholder frame";
        fiche->setGeometry(ecran.rect());
        ecran.show();
        fiche->show();
        // Lets the pending show and layout events run before the display is filled and its label's
        // visibility is read.
        QCoreApplication::processEvents();
        fiche->Remplir();
        EXPECT_FALSE(fiche->LabelMessageAucuneSelection()->isVisible());
        ASSERT_EQ(fiche->Table().NombreLignes(), 1);
        const TypeAffichageDebutCours& ligne = fiche->Table().Ligne(1);
        // One session a week over weeks 3 to 5.
        EXPECT_EQ(ligne.NbSeance, 3);
        const double premiere = ABase.ParametresTemps()->PremiereDate().Valeur();
        // Week 3 begins 2 x 7 = 14 days after the first date and ends before 3 x 7 = 21, so any
        // day of that week is accepted.
        EXPECT_GE(ligne.DateDebut.Valeur(), premiere + 14) << "in week 3";
        EXPECT_LT(ligne.DateDebut.Valeur(), premiere + 21);
        EXPECT_FALSE(fiche->TexteCellule(QStringLiteral("DateDebut"), 1).isEmpty());
        // The title must name the selected class, which shows that the display followed the
        // selection.
        EXPECT_TRUE(fiche->TitreGeneralDebutCours()->text().contains(QStringLiteral("Classe Début Essai")))
            << fiche->TitreGeneralDebutCours()->text().toStdString();
        // The frame goes before the old selection comes back, so it never sees that change.
        cadre.reset();
        classes.Selection = ancienne;
    });
}
