// The courses-of-a-resource display on a base the program opened: the program started on a copy
// of the reference base with the guest connected; the base's teacher, whose placed child course
// is given four weeks and whose own row of the lists is added in a committed transaction, is
// selected in the teachers list; the display the program registered for "COURSRESSOURCE" lists
// that child course's lessons in chronological order, their subject named by the user's labels,
// and selecting one loads the course sheet and selects the course's other lessons.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "controls/testing/ClicsEssai.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "data/base/NetBaseTrans.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/cours/Cours.h"
#include "domain/ressources/Ressource.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/InfosColonne.h"
#include "screens/coursressource/FicheAffichageCoursDeRessource.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "screens/listes/coursressource/AffichageCoursDeRessource.h"
#include "screens/listes/matieres/AffichageMatieres.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/EtatSession.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "values/testing/DomaineEssai.h"

#include <QCoreApplication>
#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

using namespace orv;

TEST(CoursRessourceBaseOuverte, LEnseignantMontreSonCoursFilsPlaceQuiVaALaFicheCours)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        // The loop has no early exit, so the last child course met is kept. 0 means none was
        // found.
        uint32_t fils = 0;
        for (uint32_t n : ABase.XiCours()->NumerosArticles())
            if (ABase.XiCours()->Get(n).ParenteCours == TypeParenteCours::CoursFils)
                fils = n;
        // Chosen the same way: the last teacher whose name is not empty.
        uint32_t professeur = 0;
        for (uint32_t n : ABase.XiRessource()->NumerosArticles())
            if (const TypeRessource r = ABase.XiRessource()->Get(n); r.Genre == TypeGenreRessource::Professeur && !r.Nom.isEmpty())
                professeur = n;
        ASSERT_NE(fils, 0u);
        ASSERT_NE(professeur, 0u);

        // One transaction covers both the course's weeks and the teacher's row. It is committed
        // before the display reads either of them.
        IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
        // The file keeps the child course placed but without weeks of its own: give it four.
        TypeCours place = ABase.XiCours()->Get(fils);
        place.DomaineCours = test::Intervalle(1, 4);
        // Both week domains receive the same four weeks, so the potential weeks do not contradict
        // the actual ones.
        place.DomainePotentiel = place.DomaineCours;
        ABase.XiCours()->ModifierCS(fils, place);
        // A teacher's own row in the lists is a relation of the resource with itself, hence the
        // same number twice. 0 means that the row does not exist yet.
        uint32_t relation = ABase.XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(professeur, professeur);
        if (relation == 0) {
            const TypeRessource prof = ABase.XiRessource()->Get(professeur);
            TypeRelationRessources ligne;
            ABase.XiRelationRessources()->InitialiserArticle(ligne);
            // Both sides are filled alike, with the kind, number, name and code of the same
            // teacher.
            ligne.GenreRessource1 = ligne.GenreRessource2 = prof.Genre;
            ligne.NumeroRessource1 = ligne.NumeroRessource2 = professeur;
            ligne.NomRessource1 = ligne.NomRessource2 = prof.Nom;
            ligne.CodeRessource1 = ligne.CodeRessource2 = prof.Code;
            relation = ABase.XiRelationRessources()->CreerCS(ligne);
        }
        t->Commit();
        ASSERT_NE(relation, 0u);

        TParametresUtilisateur& parametres = *DonnerParametresUtilisateur();
        // This preference, the selection and the size class outlive the display, so their former
        // values are kept here and put back at the end.
        const TypeGenreAffichageCoursDeRessource ancienne = parametres.GenreAffichageCoursDeRessource();
        parametres.SetGenreAffichageCoursDeRessource(TypeGenreAffichageCoursDeRessource::OrdreChronologique);
        DefinirGenreListeCourant(TypeGenreListe::GL_Professeur);
        TypeInfosListe& professeurs = SelectionsDesListes()[size_t(TypeGenreListe::GL_Professeur)];
        const TEMPLATE_ENSEMBLE<uint32_t> avant = professeurs.Selection;
        // The selection takes the number of the relation row, not the teacher's own number.
        professeurs.Selection.Vider();
        (void)professeurs.Selection.Ajouter(relation);

        // The screen-size class the display composition notes at each layout: 1152 × 864 first.
        TypeMetriquesAffichage& metriques = MetriquesAffichage();
        const int32_t ancienneClasse = metriques.GenreTailleColonneCourant;
        metriques.GenreTailleColonneCourant = int32_t(TypeGenreResolution::Taille1152X864);
        QWidget ecran;
        ecran.resize(1100, 600);
        ecran.show();
        // Created without a parent and owned by cadre; AfficherDansParent then places it in ecran.
        // Being declared after ecran, it is also released before it if the test stops early.
        Possede<QWidget> cadre(TRegistreClassesCadres::Programme().Creer(
            QString::fromLatin1(TFicheAffichageCoursDeRessource::NomClasse), nullptr));
        auto* fiche = dynamic_cast<TFicheAffichageCoursDeRessource*>(cadre.get());
        ASSERT_NE(fiche, nullptr) << "the display still shows the placeholder frame";
        fiche->AfficherDansParent(&ecran);
        fiche->setGeometry(ecran.rect());
        // Lets the pending show and layout events run before the rows are computed.
        QCoreApplication::processEvents();
        fiche->Recalculer(true);
        ASSERT_TRUE(fiche->ConstructionReussie());
        int32_t rangFils = 0;
        int32_t lecons = 0;
        for (int32_t r = 1; r <= fiche->NombreRangs(); ++r) {
            TypeAffichageCoursDeRessource l;
            ASSERT_TRUE(fiche->LireRang(r, l));
            // Rows without a course number are not lessons and are left out of the count.
            if (l.NoCours != 0) {
                EXPECT_EQ(l.NoCours, fils) << "the parent course never gives a row";
                // Keeps the first lesson's rank. If rank 1 carries no course and ranks 2 to 5 are
                // lessons, rangFils stays at 2 and lecons reaches 4.
                rangFils = rangFils == 0 ? r : rangFils;
                ++lecons;
            }
        }
        // One lesson for each of the weeks 1 to 4 given to the course above.
        EXPECT_EQ(lecons, 4);
        ASSERT_GT(rangFils, 0);
        EXPECT_FALSE(fiche->TexteCellule(QStringLiteral("Place"), rangFils).isEmpty()) << "a placed lesson's date";
        // The lesson's subject, named as the user labels subjects in lists.
        const uint32_t matiere = ABase.XiCours()->Get(fils).NumeroMatiere;
        // A course without a subject would make the comparisons below pass on nothing.
        ASSERT_NE(matiere, 0u);
        EXPECT_EQ(fiche->NumeroMatiereDeRang(rangFils), matiere);
        EXPECT_FALSE(fiche->TexteCellule(QStringLiteral("Matiere"), rangFils).isEmpty());
        {
            // The expected label is built from the same user settings as the display, so the check
            // holds whichever way of naming subjects they ask for.
            const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(parametres);
            EXPECT_EQ(fiche->TexteCellule(QStringLiteral("Matiere"), rangFils),
                      DonnerNomMatiereSelonParametres(TContexteMatieres{ABase, *client, {}}, matiere, TypeGenreAffichage::GA_Liste));
        }

        // A layout at 1600 × 1200 widens the teacher's column by 100 pixels.
        {
            TSXSkinListe& liste = *fiche->ListeCoursRessource();
            // Column numbers start at 1 while ColWidths counts from 0, hence the subtraction:
            // column 3 is read with ColWidths(2).
            const int32_t colonne = liste.NumeroColonneParNom(QStringLiteral("RessourcePrincipale"));
            ASSERT_GE(colonne, 1);
            const int32_t largeur = liste.ColWidths(colonne - 1);
            const int32_t rangs = fiche->NombreRangs();
            // The class is changed before the layout that reads it. The area passed is still 1100
            // by 600, so the widening comes from the class and not from a larger window.
            metriques.GenreTailleColonneCourant = int32_t(TypeGenreResolution::Taille1600X1200);
            fiche->Redimensionner(0, QPoint(1100, 600), TRectangle{0, 0, 1100, 600});
            EXPECT_EQ(liste.ColWidths(colonne - 1), largeur + 100);
            EXPECT_EQ(fiche->NombreRangs(), rangs) << "the rows stay";
        }

        // One lesson is clicked, and the sheet is then loaded from that selection. The other
        // lessons of the course become selected as a result of the loading.
        test::CliquerLigne(*fiche->ListeCoursRessource(), uint32_t(rangFils));
        fiche->ChargerFicheDeLaSelection();
        // Without the program's operations there is no sheet to ask for, and the null is caught on
        // the next line.
        const TypeFicheCours* feuille = programme.Operations() ? programme.Operations()->FicheCours() : nullptr;
        ASSERT_NE(feuille, nullptr);
        // The sheet may hold the child course or its parent, and either is accepted. The test
        // against 0 keeps a course without a parent from being looked up under number 0.
        const uint32_t pere = ABase.RequetesCours()->NumeroPere(fils);
        EXPECT_TRUE(feuille->Cours.count(fils) != 0 || (pere != 0 && feuille->Cours.count(pere) != 0))
            << "the course sheet holds the selected course";
        // With the four lessons listed above, a single click must end with four selected rows.
        EXPECT_EQ(fiche->ListeCoursRessource()->NombreLignesSelectionnees(), lecons)
            << "every lesson of the sheet's course is selected with the one chosen";

        // The frame leaves its parent and is then destroyed before the shared values are put back,
        // so it is no longer there to see them change.
        fiche->Retirer();
        cadre.reset();
        metriques.GenreTailleColonneCourant = ancienneClasse;
        professeurs.Selection = avant;
        parametres.SetGenreAffichageCoursDeRessource(ancienne);
    });
}
