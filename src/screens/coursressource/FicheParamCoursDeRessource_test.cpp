/*
 * Exercises the settings dialog of the courses-of-a-resource lists through its public controls. A
 * test puts known values in the settings object reached through Parametres, opens the dialog for
 * one kind of list, then reads the controls or clicks them and compares them with the settings.
 * The tests cover which controls each kind of list shows, when the curriculum box is greyed, the
 * immediate writing of each choice, and the look of the classes dialog. Settings must be in place
 * before the dialog is opened, because the controls are expected to show them from the start.
 */
#include "screens/coursressource/FicheParamCoursDeRessource.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/images/GestionCacheImages.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/listes/coursressource/testing/CoursDeRessourceEssai.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <functional>
#include <map>
#include <memory>

namespace orv {
namespace {

using namespace orv::test;
using C = TypeParametreChoixColonneAffCoursDeRessource;

// The dialogs opened in one test all work on the same Parametres object, so a choice clicked in
// one is the starting state of the next.
class FicheParamCoursDeRessourceEssai : public CoursDeRessourceEssai
{
protected:
    // Builds the dialog without showing it, which is enough to read states and geometry.
    // Visibility must then be tested with isHidden(): in Qt, isVisible() is false for every child
    // of a window that is not on show.
    Possede<TFicheParamCoursDeRessource> Ouvrir(TypeGenreListe AGenre)
    {
        return FairePossede<TFicheParamCoursDeRessource>(*Parametres, AGenre);
    }
    // The dialog on show, as its screen opens it, for the clicks on its boxes.
    Possede<TFicheParamCoursDeRessource> OuvrirEtMontrer(TypeGenreListe AGenre)
    {
        Possede<TFicheParamCoursDeRessource> fiche = Ouvrir(AGenre);
        fiche->show();
        // Lets Qt handle the events queued by show() before the first simulated click arrives.
        QApplication::processEvents();
        return fiche;
    }
};

// Opens the dialog once per kind of list, checks the controls against the table and the vertical
// order of the groups and the close button, and notes the summed height of the two groups. The
// heights can be compared only after the loop, once all four kinds have been measured.
TEST_F(FicheParamCoursDeRessourceEssai, LesControlesMontresDependentDuGenreEtLesGroupesSeResserrent)
{
    struct Cas
    {
        TypeGenreListe Genre;
        bool Totaux;     // weighting, total and curriculum boxes
        bool Rattacher;  // attaching TD groups and options
        bool Ecart;      // how the gap is computed
    };
    // Teachers get the totals and the attaching box, classes the totals and the gap radios,
    // students and groups none of the three sets.
    const Cas cas[] = {
        {TypeGenreListe::GL_Professeur, true, true, false},
        {TypeGenreListe::GL_Classe, true, false, true},
        {TypeGenreListe::GL_Eleve, false, false, false},
        {TypeGenreListe::GL_Groupe, false, false, false},
    };
    std::map<TypeGenreListe, int> hauteurs;
    for (const Cas& c : cas) {
        // The same assertions run for four kinds of list, so a failure message needs the number of
        // the kind it happened on.
        SCOPED_TRACE(int(c.Genre));
        auto fiche = Ouvrir(c.Genre);
        EXPECT_EQ(!fiche->CheckBoxColPonderation()->isHidden(), c.Totaux);
        EXPECT_EQ(!fiche->CheckBoxTotal()->isHidden(), c.Totaux);
        EXPECT_EQ(!fiche->CheckBoxCursus()->isHidden(), c.Totaux);
        EXPECT_EQ(!fiche->CheckBoxRattacherTdOptions()->isHidden(), c.Rattacher);
        EXPECT_EQ(!fiche->RBEcartDepuisDuree()->isHidden(), c.Ecart);
        EXPECT_EQ(!fiche->RBEcartDepuisTotal()->isHidden(), c.Ecart);
        EXPECT_FALSE(fiche->CheckBoxColSalle()->isHidden());
        // QRect::bottom() is the last row inside the rectangle, y + height - 1. A group at y 10
        // with height 100 ends at 109, so the next one must start at 110 or lower.
        EXPECT_GT(fiche->GB_Options()->y(), fiche->GB_Colonnes()->geometry().bottom()) << "the groups do not overlap";
        EXPECT_GT(fiche->BtnFermer()->y(), fiche->GB_Options()->geometry().bottom());
        hauteurs[c.Genre] = fiche->GB_Colonnes()->height() + fiche->GB_Options()->height();
    }
    EXPECT_LT(hauteurs[TypeGenreListe::GL_Eleve], hauteurs[TypeGenreListe::GL_Professeur]) << "hidden boxes give their room back";
    EXPECT_LT(hauteurs[TypeGenreListe::GL_Eleve], hauteurs[TypeGenreListe::GL_Classe]);
    // Both kinds hide the same three sets of controls, so their groups must shrink to exactly the
    // same height.
    EXPECT_EQ(hauteurs[TypeGenreListe::GL_Eleve], hauteurs[TypeGenreListe::GL_Groupe]);
}

// Walks one classes dialog through the choices that grey the curriculum box and back, checking at
// each stop that greying changes neither its tick nor the stored column.
TEST_F(FicheParamCoursDeRessourceEssai, PourLesClassesLaCaseCursusSeGriseSansSeDecocher)
{
    // Cumulated sessions grouped by course type is the combination in which the box is enabled;
    // starting there makes each later greying the effect of a click.
    Parametres->SetChoixColonneAffCoursDeRessource({C::CACR_ColCursus});
    Parametres->SetGenreAffichageCoursDeRessource(TypeGenreAffichageCoursDeRessource::CumulRessource);
    Parametres->SetDeploiementCoursDeRessource(TypeDeploiementCoursDeRessource::TypologieDeCours);
    auto classes = OuvrirEtMontrer(TypeGenreListe::GL_Classe);
    TSXSkinCheckBox* cursus = classes->CheckBoxCursus();
    EXPECT_TRUE(cursus->isEnabled());

    // The click lands on the second pair of radios and the checks read the first, which proves
    // that the pairs follow each other. The next step does it the other way round.
    test::CliquerCase(*classes->RBFamille2());
    EXPECT_FALSE(cursus->isEnabled()) << "subject families";
    EXPECT_TRUE(cursus->Checked());
    EXPECT_TRUE(classes->RBFamille1()->Checked()) << "both pairs show the same choice";
    EXPECT_FALSE(classes->RBTypologie1()->Checked());

    test::CliquerCase(*classes->RBTypologie1());
    EXPECT_TRUE(cursus->isEnabled());
    EXPECT_TRUE(classes->RBTypologie2()->Checked());

    test::CliquerCase(*classes->RBOrdreChrono());
    EXPECT_FALSE(cursus->isEnabled()) << "chronological order";
    EXPECT_TRUE(cursus->Checked());
    // The column stays in the stored choice while its box is greyed, so going back to course types
    // finds it again.
    EXPECT_TRUE(Parametres->ChoixColonneAffCoursDeRessource().Contient(C::CACR_ColCursus));

    // Other genres keep it enabled whatever the choices.
    auto profs = Ouvrir(TypeGenreListe::GL_Professeur);
    // The settings still hold the chronological order clicked above, the very choice that greys
    // the box for classes.
    EXPECT_TRUE(profs->CheckBoxCursus()->isEnabled());
}

// Clicks each box twice and compares it with its setting before, between and after the clicks,
// then clicks the radios and reads the setting each one must have written.
TEST_F(FicheParamCoursDeRessourceEssai, ChaqueChoixEstEcritAussitotDansLesReglages)
{
    // Starting without any column is what gives the final emptiness check its meaning: four column
    // boxes clicked twice each must leave nothing behind.
    Parametres->SetChoixColonneAffCoursDeRessource({});
    auto fiche = OuvrirEtMontrer(TypeGenreListe::GL_Professeur);
    TParametresUtilisateur& p = *Parametres;
    // Pairs a box with a function that reads its setting afresh, since the value has to be fetched
    // again after each click.
    struct Case
    {
        TSXSkinCheckBox* Controle;
        std::function<bool()> Reglage;
    };
    // The returned function runs after this call has ended, so it keeps its own copy of AColonne;
    // p refers to the settings, which outlive it.
    auto colonne = [&p](C AColonne) { return [&p, AColonne] { return p.ChoixColonneAffCoursDeRessource().Contient(AColonne); }; };
    const Case cases[] = {
        {fiche->CheckBoxColSalle(), colonne(C::CACR_ColSalle)},
        {fiche->CheckBoxColPonderation(), colonne(C::CACR_ColPond)},
        {fiche->CheckBoxTotal(), colonne(C::CACR_ColTotal)},
        {fiche->CheckBoxCursus(), colonne(C::CACR_ColCursus)},
        {fiche->CheckBoxComptabiliserJoursFeries(), [&p] { return p.ComptabiliserJoursFeries(); }},
        {fiche->CheckBoxComptabiliserCoursNonPlaces(), [&p] { return p.ComptabiliserCoursNonPlaces(); }},
        {fiche->CheckBoxComptabiliserCoursExtrait(), [&p] { return p.ComptabiliserCoursExtrait(); }},
        {fiche->CheckBoxRattacherTdOptions(), [&p] { return p.RattacherCoursTDOptionAvecDiplome(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Controle->objectName().toStdString());
        EXPECT_EQ(c.Controle->Checked(), c.Reglage()) << "the box shows the setting";
        // The first click leaves the starting state and the second returns to it, so the loop need
        // not know whether a box starts checked.
        test::CliquerCase(*c.Controle);
        EXPECT_EQ(c.Controle->Checked(), c.Reglage());
        test::CliquerCase(*c.Controle);
        EXPECT_EQ(c.Controle->Checked(), c.Reglage());
    }
    EXPECT_TRUE(p.ChoixColonneAffCoursDeRessource().EstVide()) << "each column box touches its own bit";

    test::CliquerCase(*fiche->RBOrdreChrono());
    EXPECT_EQ(p.GenreAffichageCoursDeRessource(), TypeGenreAffichageCoursDeRessource::OrdreChronologique);
    test::CliquerCase(*fiche->RBParCumul());
    EXPECT_EQ(p.GenreAffichageCoursDeRessource(), TypeGenreAffichageCoursDeRessource::CumulRessource);
    // One radio is taken from each pair, so both pairs are shown to write the same setting.
    test::CliquerCase(*fiche->RBFamille1());
    EXPECT_EQ(p.DeploiementCoursDeRessource(), TypeDeploiementCoursDeRessource::FamilleDeMatieres);
    test::CliquerCase(*fiche->RBTypologie2());
    EXPECT_EQ(p.DeploiementCoursDeRessource(), TypeDeploiementCoursDeRessource::TypologieDeCours);

    // The gap radios are hidden for teachers, so the rest needs a classes dialog. The pointers
    // kept in cases belong to the dialog released here and must not be used past this line.
    fiche.reset();
    auto classes = OuvrirEtMontrer(TypeGenreListe::GL_Classe);
    // Total first, then duration: the setting has to become true and then false, so at least one
    // of the two clicks must really change it.
    test::CliquerCase(*classes->RBEcartDepuisTotal());
    EXPECT_TRUE(p.CalculEcartCursusAvecTotal());
    test::CliquerCase(*classes->RBEcartDepuisDuree());
    EXPECT_FALSE(p.CalculEcartCursusAvecTotal());
}

// The dialog of a classes list, its curriculum box among the course-type choices and the gap
// radios under the counting boxes, compared with its reference picture.
TEST_F(FicheParamCoursDeRessourceEssai, ReferenceDuDialogueDesClasses)
{
    TTraductionsEssai traductions;
    // A failed load ends the test here, before the image cache is registered, so nothing remains
    // to be withdrawn.
    ASSERT_TRUE(traductions.Charger({
         {QStringLiteral("SupConstPreferencesDAffichage"), QStringLiteral("Préférences d'affichage")},
         {QStringLiteral("EcrParamCoursDeRessourceChoixColonnes"), QStringLiteral("Colonnes à afficher :")},
         {QStringLiteral("EcrParamCoursDeRessourceLabelAfficher"), QStringLiteral("Afficher :")},
         {QStringLiteral("EcrParamCoursDeRessourceSalle"), QStringLiteral("Salles")},
         {QStringLiteral("EcrParamCoursDeRessourcePonderation"), QStringLiteral("Pondération")},
         {QStringLiteral("EcrParamCoursDeRessourceTotal"), QStringLiteral("Total (durée pondérée)")},
         {QStringLiteral("EcrParamCoursDeRessourceCursus"), QStringLiteral("Cursus")},
         {QStringLiteral("EcrParamCoursDeRessourceTrierParOrdreChrono"), QStringLiteral("Lister les séances par ordre chronologique")},
         {QStringLiteral("EcrParamCoursDeRessourceParCumul"), QStringLiteral("Cumuler les séances")},
         {QStringLiteral("EcrParamCoursDeRessourceDiplomeFamilleMatiere"), QStringLiteral("par classe, famille de matières, matière et enseignant")},
         {QStringLiteral("EcrParamCoursDeRessourceDiplomeTypeMatiere"), QStringLiteral("par classe, type de cours, matière et enseignant")},
         {QStringLiteral("EcrParamCoursDeRessourceAfficherFamille"), QStringLiteral("la famille de matières")},
         {QStringLiteral("EcrParamCoursDeRessourceAfficherTypologie"), QStringLiteral("le type de cours")},
         {QStringLiteral("SupConstPreferencesDeCalcul"), QStringLiteral("Préférences de calcul")},
         {QStringLiteral("SupConstComptabiliser_les_jours_fériés6"), QStringLiteral("Comptabiliser les jours fériés")},
         {QStringLiteral("SupConstComptabiliserCoursNonPlacés"), QStringLiteral("Comptabiliser les cours non placés")},
         {QStringLiteral("SupConstComptabiliserCoursExtrait"), QStringLiteral("Ne comptabiliser que les cours extraits")},
         {QStringLiteral("SupConstFermer"), QStringLiteral("Fermer")}}));
    // Registered before the dialog is built and withdrawn after it is released, so the cache is
    // there for the dialog's whole life.
    EnregistrerGestionCacheImages();
    // Every setting that decides a tick or greys the curriculum box is fixed here, as a different
    // starting value would change the picture.
    Parametres->SetChoixColonneAffCoursDeRessource({C::CACR_ColSalle, C::CACR_ColCursus});
    Parametres->SetGenreAffichageCoursDeRessource(TypeGenreAffichageCoursDeRessource::CumulRessource);
    Parametres->SetDeploiementCoursDeRessource(TypeDeploiementCoursDeRessource::TypologieDeCours);
    auto fiche = Ouvrir(TypeGenreListe::GL_Classe);
    fiche->show();
    // The result is kept and judged last, once the dialog and the cache have been put away.
    const ::testing::AssertionResult egal = test::ComparerAvecReference(fiche->grab().toImage(), test::DossierReferencesEssai(),
                                                                    QStringLiteral("parametres_cours_ressource_classes"));
    fiche.reset();
    RetirerGestionCacheImages();
    EXPECT_TRUE(egal);
}

} // namespace
} // namespace orv
