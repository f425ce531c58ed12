// The course-summary exports over the courses-of-a-resource table built on a small base: the
// place of a lesson (on a public holiday too, and a course not placed named by its week), a
// lesson without type, a weighted duration equal to the duration written empty, the fields of the
// display's columns for the user's settings, and nothing away from the display.

#include "exchange/genres/affichages/ExportRecapitulatifCours.h"

#include "exchange/genres/affichages/Module.h"
#include "exchange/moteur/ChampExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "exchange/ov/vues/ViewExportBaseOV.h"
#include "exchange/testing/CibleExportEnregistreuse.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/listes/coursressource/CoursDeRessourceBase.h"
#include "screens/listes/coursressource/testing/CoursDeRessourceEssai.h"
#include "timetable/parametres/LibelleHeure.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using GL = TypeGenreListe;

// The fixture drives a whole export: a test places courses in the small base, Lignes builds the
// summary of Durand and runs the teacher export on it, and Lecon finds one lesson in the result.
// Exported cells say nothing of the level or course they come from, so each run also keeps the
// table's own lines in LignesTable; line i there stands for exported line i.
class ExportRecapitulatifCours : public test::CoursDeRessourceEssai
{
protected:
    void SetUp() override
    {
        CoursDeRessourceEssai::SetUp();
        InitialiserModule_exchange_genres_affichages();
        ASSERT_TRUE(Traductions.Charger(
            {{"SupConstAucun1", "Aucun"},
             {"SupConstDuDate", "du"},
             {"SupConstAuDate", "au"},
             {"SupConstAucune1", "Aucune"},
             {"SupAffSelectionEtatsCoursPlace", "Placé"},
             {"SupConstNon_placé3", "Non placé"}}));
        // This needs the base set up by the inherited SetUp, so it can't move above that call.
        F.Base->LibelleHeure()->RemplirLibelleHeures(0, QStringLiteral("8h00"));
    }
    void TearDown() override
    {
        EnregistrerTypesAffichages();
        CoursDeRessourceEssai::TearDown();
    }

    // The lines of the summary of Durand built in that presentation, exported with these fields,
    // with the table's lines beside them.
    std::vector<QStringList> Lignes(A APresentation, const QStringList& AChamps, bool ASurAffichage = true)
    {
        // The presentation is given twice, to the settings the export reads and to Construire
        // below; the two must agree, or the export would describe another display than the one
        // built.
        Parametres->SetGenreAffichageCoursDeRessource(APresentation);
        TCoursDeRessourceBase table(Contexte(GL::GL_Professeur), {});
        EXPECT_TRUE(table.Construire({Durand}, APresentation, 4, TypeDeploiementCoursDeRessource::TypologieDeCours,
                                     DomainePlein, PremiereDate(), DerniereDate()));
        LignesTable.clear();
        // Displayed lines are read from the same table the export walks, and in the same order,
        // which is what makes the index shared by both lists valid.
        for (const uint32_t n : table.LignesAffichees(true)) {
            L l;
            EXPECT_TRUE(table.LireLigne(n, l));
            LignesTable.push_back(l);
        }
        Possede<TExportRecapitulatifCours> exp = Creer<TExportRecapitulatifCoursEnseignant>();
        exp->SetXiBase(F.Base);
        // The export borrows the table without owning it. The table is declared first and so
        // destroyed last, which keeps the pointer valid for the whole run. With ASurAffichage
        // false only this pointer changes: the table is still built and LignesTable still filled.
        exp->SetAffichage(ASurAffichage ? &table : nullptr, &*Parametres);
        exp->SetNombreTuple(-1);
        auto colonnes = Creer<TCorrespondanceExport>(QStringLiteral("RC"));
        // The order of AChamps is the order of the cells: with {"Place", "Etat"}, cell 0 is the
        // place and cell 1 the state.
        for (const QString& nom : AChamps)
            colonnes->AjouterChampAExporter(exp->GetChampParPath(nom));
        test::TCibleExportEnregistreuse cible;
        exp->LancerExport(cible, *colonnes, nullptr, nullptr);
        return cible.Lignes;
    }
    // The exported line of the first lesson of that course.
    QStringList Lecon(const std::vector<QStringList>& ALignes, uint32_t ACours) const
    {
        // A difference in size fails the test without stopping it, so the loop is bounded by both
        // lists. Matching on the lesson level as well as the course number skips cumulated lines
        // that could carry the same number.
        EXPECT_EQ(ALignes.size(), LignesTable.size());
        for (size_t i = 0; i < LignesTable.size() && i < ALignes.size(); ++i)
            if (LignesTable[i].NoCours == ACours && LignesTable[i].Niveau == NiveauCoursDeRessourceSemaine)
                return ALignes[i];
        ADD_FAILURE() << "no lesson of course " << ACours;
        return {};
    }

    test::TTraductionsEssai Traductions;
    // Describes only the latest call to Lignes, which clears it first; lines from an earlier call
    // must not be compared with it.
    std::vector<L> LignesTable;
};

TEST_F(ExportRecapitulatifCours, ThePlaceOfALesson)
{
    const uint32_t lundi = Cours(E::Pose, Lundi, V::Semaines(2, 2), {Durand});      // Monday 7 September
    const uint32_t ferie = Cours(E::Pose, Lundi + 2, V::Semaines(10, 10), {Durand});  // Monday 2 November
    // Set on Tuesday of week 3, yet its expected text names no Tuesday. Week 2 begins on 7
    // September, so week 3 begins on the 14th, and a six-day working week ends it on Saturday the
    // 19th.
    const uint32_t nonPlace = Cours(E::APoser, Mardi, V::Semaines(3, 3), {Durand});
    // Holidays counted apart: the lesson of the holiday stays in the summary.
    Parametres->SetComptabiliserJoursFeries(true);
    // The expected labels are read from the base rather than written out, so the test checks which
    // place is used and not how an hour is formatted. The holiday course starts two places after
    // Lundi, hence label 2.
    const QString premiere = F.Base->LibelleHeure()->GetLibelleHeure(TypePositionPlage::H_Debut, 0);
    const QString heure = F.Base->LibelleHeure()->GetLibelleHeure(TypePositionPlage::H_Debut, 2);
    struct Cas
    {
        const char* Nom;
        uint32_t Cours;
        QString Attendu;
    };
    const Cas cas[] = {
        {"placed", lundi, QStringLiteral("lun. 07/09 ") + premiere},
        {"on a holiday", ferie, QStringLiteral("lun. 02/11 ") + heure + QStringLiteral(" (F)")},
        // The base works Monday to Saturday.
        {"not placed", nonPlace, QStringLiteral("du 14/09 au 19/09")},
    };
    // Both presentations must give the same text for a lesson, although their lines are arranged
    // differently.
    for (const A presentation : {A::CumulRessource, A::OrdreChronologique}) {
        const std::vector<QStringList> lignes = Lignes(presentation, {"Place", "Etat"});
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(c.Nom) + (presentation == A::CumulRessource ? ", cumulated" : ", chronological"));
            const QStringList l = Lecon(lignes, c.Cours);
            // Lecon returns an empty list when it finds nothing, so the size has to stop the test
            // before the cells are indexed.
            ASSERT_EQ(l.size(), 2);
            EXPECT_EQ(l[0], c.Attendu);
            EXPECT_EQ(l[1], c.Cours == nonPlace ? QStringLiteral("Non placé") : QStringLiteral("Placé"));
        }
    }
    // Above the lessons of a cumulated summary no place and no state.
    const std::vector<QStringList> lignes = Lignes(A::CumulRessource, {"Place", "Etat"});
    // The call just above refilled LignesTable, so these levels belong to the cumulated run and
    // not to the chronological one that ended the loop.
    for (size_t i = 0; i < LignesTable.size(); ++i)
        if (LignesTable[i].Niveau < NiveauCoursDeRessourceSemaine) {
            // A null QString equals an empty one, so this accepts either form of an empty cell.
            EXPECT_EQ(lignes[i], QStringList({QString(), QString()})) << i;
        }
}

// The course lasts two places, written "1h00". Its weighted duration is the same, so Pond is left
// empty, while Total is still written. Without a type, the grouping reads "Aucun" in both Type and
// Famille.
TEST_F(ExportRecapitulatifCours, ALessonWithoutTypeAndAWeightedDurationEqualToItsDuration)
{
    // A course of Maths without type.
    const uint32_t cours = F.Cours(P::CoursSimple, E::Pose, Lundi, 2, V::Semaines(2, 2));
    TypeCours c = F.Base->XiCours()->Get(cours);
    c.NumeroMatiere = F.Maths;
    F.Base->XiCours()->ModifierCS(cours, c);
    // F.Cours is given no teacher, so Durand is attached here, over the same week as the course.
    F.RelationCours(cours, Durand, V::Semaines(2, 2));
    const std::vector<QStringList> lignes = Lignes(A::CumulRessource, {"Type", "Famille", "Matiere", "Duree", "Pond", "Total"});
    EXPECT_EQ(Lecon(lignes, cours), QStringList({"Aucun", "Aucun", "Maths", "1h00", "", "1h00"}));
}

// The course exists and the table is built with it, so the empty result comes from the export
// having no table.
TEST_F(ExportRecapitulatifCours, NoLineAwayFromTheDisplay)
{
    Cours(E::Pose, Lundi, V::Semaines(2, 2), {Durand});
    EXPECT_TRUE(Lignes(A::CumulRessource, {"Place"}, false).empty());
}

TEST_F(ExportRecapitulatifCours, TheFieldsOfTheDisplaysColumns)
{
    using CA = TypeParametreChoixColonneAffCoursDeRessource;
    struct Cas
    {
        const char* Nom;
        GL Genre;
        A Presentation;
        TypeDeploiementCoursDeRessource Deploiement;
        TypeParametresChoixColonneAffCoursDeRessource Colonnes;
        QStringList Attendu;
    };
    using D = TypeDeploiementCoursDeRessource;
    // Cumulated lists put the grouping and subject before state and place; chronological ones
    // start with the resource, then place, state and duration. Groups have Pond and Total there
    // with no column chosen, students do not. The resource of a group is exported under "Promo".
    const Cas cas[] = {
        {"teachers cumulated by type, every column", GL::GL_Professeur, A::CumulRessource, D::TypologieDeCours,
         {CA::CACR_ColSalle, CA::CACR_ColPond, CA::CACR_ColTotal, CA::CACR_ColCursus},
         {"Prof", "Type", "Matiere", "Promo", "Salle", "Etat", "Place", "Duree", "Pond", "Total", "Apport", "Ecart"}},
        {"promotions cumulated by families, no column", GL::GL_Classe, A::CumulRessource, D::FamilleDeMatieres, {},
         {"Promo", "Famille", "Matiere", "Prof", "Etat", "Place", "Duree"}},
        {"groups chronological", GL::GL_Groupe, A::OrdreChronologique, D::TypologieDeCours, {},
         {"Promo", "Place", "Etat", "Duree", "Pond", "Total", "Type", "Matiere", "Prof"}},
        {"students chronological with rooms", GL::GL_Eleve, A::OrdreChronologique, D::TypologieDeCours, {CA::CACR_ColSalle},
         {"Etudiant", "Place", "Etat", "Duree", "Type", "Matiere", "Prof", "Salle"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The settings object is shared by the cases, so all three values are set each time;
        // otherwise a case would inherit columns from the one before.
        Parametres->SetGenreAffichageCoursDeRessource(c.Presentation);
        Parametres->SetDeploiementCoursDeRessource(c.Deploiement);
        Parametres->SetChoixColonneAffCoursDeRessource(c.Colonnes);
        EXPECT_EQ(TExportRecapitulatifCours::GetNomRefChampsParService(c.Genre, &*Parametres), c.Attendu);
        QStringList offerts;
        // Only the names and their order are compared with the service's list; titles and widths
        // are left out.
        for (const TypeViewImportExportChamp& champ :
             TExportRecapitulatifCours::DefinirChampsSelonConfig(c.Genre, F.Base, &*Parametres))
            offerts << champ.NomRef;
        EXPECT_EQ(offerts, c.Attendu);
    }
}

TEST_F(ExportRecapitulatifCours, EachKindIsRegisteredAndAllowedOnItsSummary)
{
    Possede<TViewExportBaseOV> vue = Creer<TViewExportBaseOV>(TContexteTypesOV::DepuisBase(*F.Base, false, false), false);
    const struct
    {
        const char* Nom;
        const char* Onglet;
    } kinds[] = {{"RCEtudiant", "ETUDIANTS"}, {"RCEnseignant", "PROFESSEURS"}, {"RCPromotion", "CLASSES"}, {"RCGroupe", "GROUPES"}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.Nom);
        ASSERT_NE(TypeExportOVEnregistre(QString::fromLatin1(k.Nom)), nullptr);
        vue->ChoisirTableSelonContexte(QString::fromLatin1(k.Onglet), QStringLiteral("LISTE"), false);
        // The kind is registered but must be refused on the plain list of the same tab; only the
        // summary display below allows it.
        EXPECT_FALSE(vue->ActiverTable(vue->GetPositionParNomRefTable(QString::fromLatin1(k.Nom))));
        EXPECT_TRUE(vue->ActiverTable(
            vue->ChoisirTableSelonContexte(QString::fromLatin1(k.Onglet), QStringLiteral("COURSRESSOURCE"), false)));
        // The second table was chosen from the tab and display alone, so this confirms that the
        // context leads to the expected kind.
        EXPECT_EQ(vue->GetNomRefTableCourante(), QString::fromLatin1(k.Nom));
    }
}

} // namespace
} // namespace orv
