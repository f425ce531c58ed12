// The vIZ course files over a small base built here: the columns and a full line, which courses
// a week lists for which classes, the classes found through a group, the durations counted in
// sequences, the hour labels with a leading space, and the weeks without course.

#include "exchange/viz/Export_eStarSA.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Ponderation.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/ov/vues/ViewExportCibleOV.h"
#include "exchange/viz/ExportSauvegaredeFormat_eStarSA.h"
#include "exchange/viz/Module.h"
#include "exchange/viz/SemaineVIZ.h"
#include "exchange/viz/ViewExportBase_eStarSA.h"
#include "printing/listes/DecompteImp.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv {
namespace {

using G = TypeGenreRessource;
using T = test::TRemplissageBaseEssai;

// Serves twice: it is the header line each file must begin with, and Colonne finds a column's
// position in it. A column added or moved here shifts what every Colonne call reads.
const QString KEntete = QStringLiteral(
    "NUMERO\tDUREE\tFREQUENCE\tENSEIGNANT\tCODEMAT\tMATIERE\tCLASSE\tSALLE\tDISCIPLINE\tALTERNANCE\tMODALITE\tPONDERATION\tJOUR\tHEURE");

// A grid of Monday to Friday, 20 places of half an hour a day from 8h00; week 10 runs from
// Monday 5 to Friday 9 September 2022. Classes 6A (parts 6A G1, 6A G2 of "Groupes") and 6B, the
// group Langues of 6A G1 and 6B, teachers Durand Paul and Martin Anne, room 101, subject Maths.
class ExportVIZ : public ::testing::Test
{
protected:
    // The order matters: the resources need the base and its calendar, the view is made over that
    // base, and the settings are read into the view and the target last.
    void SetUp() override
    {
        InitialiserModule_exchange_viz();
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupConstLundi"), QStringLiteral("lundi")},
                                         {QStringLiteral("SupConstMardi"), QStringLiteral("mardi")}}));
        ASSERT_TRUE(Dossier.isValid());
        TParametresTemps* temps = B.Base->ParametresTemps();
        temps->FPremiereDate = EncodeDate(2022, 7, 4);
        temps->JoursOuvres().SetValeur(TypeEnsembleJoursOV{1, 2, 3, 4, 5});
        B.Base->LibelleHeure()->RemplirLibelleHeures(0, QStringLiteral("8h00"));
        // The label of place 0 alone is replaced by one with a leading space; the tests expect it
        // in the file as "08h00", so both the trimming and the added zero are checked.
        B.Base->LibelleHeure()->SetLibelleHeure(TypePositionPlage::H_Debut, 0, QStringLiteral(" 8h00"));

        Durand = Personne(u"Durand"_qs, u"Paul"_qs);
        Martin = Personne(u"Martin"_qs, u"Anne"_qs);
        Classe6A = B.Ressource(G::Classe, u"6A"_qs);
        Classe6B = B.Ressource(G::Classe, u"6B"_qs);
        G1 = B.Ressource(G::TD, u"6A G1"_qs);
        G2 = B.Ressource(G::TD, u"6A G2"_qs);
        // Each class is also related to itself, as is the group below.
        for (const uint32_t r : {Classe6A, Classe6B})
            B.Relier(r, r);
        B.Relier(Classe6A, G1);
        B.Relier(Classe6A, G2);
        (void)B.Partition(Classe6A, u"Groupes"_qs, {G1, G2});
        // The group holds one part of 6A and the whole of 6B, so a search that starts from 6A
        // reaches its courses through G1 only.
        Langues = B.Ressource(G::Groupe, u"Langues"_qs);
        B.Relier(Langues, Langues);
        B.Relier(Langues, G1);
        B.Relier(Langues, Classe6B);
        Salle = B.Salle(u"101"_qs);
        Maths = B.Matiere(u"Maths"_qs);
        TypePonderation p;
        B.Base->XiPonderation()->InitialiserArticle(p);
        // This weighting is the one expected as "3/2" in the PONDERATION column.
        p.Valeur = 54000;
        TroisDemis = B.Base->XiPonderation()->CreerCS(p);

        TContexteTypesOV contexte;
        contexte.Base = B.Base;
        VueBase = Creer<TViewExportBase_eStarSA>(contexte);
        VueBase->SetTableActive(0);
        // The dialog's settings: every column, tab-separated ANSI text, lists joined by "+".
        TExportSauvegaredeFormat_eStarSA reglages(Dossier.path());
        // The folder and the class choice are read only because the call returns them; Semaine
        // passes the test folder and its own classes instead.
        QString repertoire;
        TypeChoixDonneesImp choix{};
        reglages.InitialiserLesParametresDExport(*VueBase, VueCible, repertoire, choix);
        // Set after the settings are read, so each test starts from 60 whatever they hold; a
        // course of two half-hour places then gives 1h00.
        VueCible.OptionsFormat().SetDureeSequenceEnMn(60);
    }

    // The first name goes in through a second write, the article being read back, completed and
    // stored under the same number.
    uint32_t Personne(const QString& ANom, const QString& APrenom)
    {
        const uint32_t r = B.Ressource(G::Professeur, ANom);
        TypeRessource p = B.Base->XiRessource()->Get(r);
        p.Prenom = APrenom;
        B.Base->XiRessource()->ModifierCS(r, p);
        return r;
    }

    // Makes a course of 2 places, that is one hour, with the Maths subject and the 3/2 weighting.
    // The course and its resource relations get the same weeks, 10 to 12 unless told otherwise, so
    // a course is never present in a week without its resources.
    uint32_t Cours(uint32_t APlace, std::initializer_list<uint32_t> ARessources, TypeParenteCours AParente = TypeParenteCours::CoursSimple,
                   TypeEtatCours AEtat = TypeEtatCours::Pose, const TypeDomaine& ASemaines = T::Semaines(10, 12))
    {
        const uint32_t c = B.Cours(AParente, AEtat, APlace, 2, ASemaines);
        TypeCours cours = B.Base->XiCours()->Get(c);
        cours.NumeroMatiere = Maths;
        cours.NumeroPonderation = TroisDemis;
        B.Base->XiCours()->ModifierCS(c, cours);
        for (const uint32_t r : ARessources)
            B.RelationCours(c, r, ASemaines);
        return c;
    }

    // The week's file written for the classes, read back line by line.
    QStringList Semaine(uint32_t ASemaine, const std::vector<uint32_t>& AClasses)
    {
        // Goes through the same function as the dialog, so file name, header and lines are tested
        // together.
        const QString chemin = EcrireSemaineVIZ(*VueBase, VueCible, Dossier.path(), ASemaine, AClasses);
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << chemin.toStdString();
        QStringList lignes = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        // The closing line break leaves an empty last piece after the split. Once such pieces are
        // removed, the size is the header plus one per course.
        while (!lignes.isEmpty() && lignes.last().isEmpty())
            lignes.removeLast();
        return lignes;
    }

    // One column of every course line.
    QStringList Colonne(const QStringList& ALignes, const QString& ANom)
    {
        // An unknown name gives -1, for which value() returns an empty text, as it does for a line
        // that is too short: the comparison then fails instead of the test stopping on a bad
        // index.
        const int n = int(KEntete.split(u'\t').indexOf(ANom));
        QStringList r;
        for (qsizetype i = 1; i < ALignes.size(); ++i)
            r << ALignes[i].split(u'\t').value(n);
        return r;
    }

    test::TTraductionsEssai Traductions;
    // Declared before VueBase, which is built over this base: members go in reverse order, so the
    // view is destroyed first.
    test::TBaseEssaiVide B;
    QTemporaryDir Dossier;
    Possede<TViewExportBase_eStarSA> VueBase;
    TViewExportCibleOV VueCible;
    uint32_t Durand = 0, Martin = 0, Classe6A = 0, Classe6B = 0, G1 = 0, G2 = 0, Langues = 0, Salle = 0, Maths = 0,
             TroisDemis = 0;
};

TEST_F(ExportVIZ, UneLigneParCoursAvecSesQuatorzeColonnes)
{
    (void)Cours(0, {Durand, Martin, Classe6A, Salle});
    const QStringList lignes = Semaine(10, {Classe6A});
    // Week 1 starts on 4 July 2022, so week 10 starts 63 days later, on 5 September; the name
    // holds its first and last open days as day, month, year.
    EXPECT_TRUE(QFile::exists(QDir(Dossier.path()).filePath(u"planning_vIZ_050922_090922.txt"_qs)));
    ASSERT_EQ(lignes.size(), 2) << lignes.join(u'|').toStdString();
    EXPECT_EQ(lignes[0], KEntete);
    // The three empty columns between the room and the weighting are DISCIPLINE, ALTERNANCE and
    // MODALITE: they keep their tabs, so that 3/2 stays in the twelfth column.
    EXPECT_EQ(lignes[1], u"1\t1h00\tH\tDurand/Paul+Martin/Anne\tMaths\tMaths\t6A\t101\t\t\t\t3/2\tlundi\t08h00"_qs);
}

TEST_F(ExportVIZ, LesCoursRetenusPourLesClassesEtLeursParties)
{
    const uint32_t classe = Cours(0, {Durand, Classe6A});
    const uint32_t partie = Cours(2, {Durand, G2});
    // Reached both by the class and by its part G1, yet expected once.
    const uint32_t deuxFois = Cours(4, {Durand, Classe6A, G1});
    // An imposed child course counts as placed. The three courses that follow each break one
    // condition: a parent, a course still to be placed, and one whose weeks 20 to 30 miss week 11.
    const uint32_t impose = Cours(6, {Durand, G1}, TypeParenteCours::CoursFils, TypeEtatCours::Impose);
    (void)Cours(8, {Durand, Classe6A}, TypeParenteCours::CoursPere);
    (void)Cours(10, {Durand, Classe6A}, TypeParenteCours::CoursSimple, TypeEtatCours::APoser);
    (void)Cours(12, {Durand, Classe6A}, TypeParenteCours::CoursSimple, TypeEtatCours::Pose, T::Semaines(20, 30));
    const uint32_t autre = Cours(14, {Durand, Classe6B});

    struct TCas
    {
        const char* Nom;
        std::vector<uint32_t> Classes;
        std::vector<uint32_t> Attendus;
    };
    // The last case gives 6B before 6A and still expects the 6B course at the end: the order comes
    // from the courses, not from the classes asked for.
    const std::vector<TCas> cas{
        {"6A et ses parties: une fois chacun, sans père, non placé ni hors semaine", {Classe6A}, {classe, partie, deuxFois, impose}},
        {"6B seule", {Classe6B}, {autre}},
        {"les deux classes, dans l'ordre des cours", {Classe6B, Classe6A}, {classe, partie, deuxFois, impose, autre}},
    };
    for (const TCas& c : cas) {
        const QStringList lignes = Semaine(11, c.Classes);
        EXPECT_EQ(VueBase->Export()->ListeCours(), c.Attendus) << c.Nom;
        EXPECT_EQ(lignes.size(), qsizetype(c.Attendus.size() + 1)) << c.Nom;
        // NUMERO counts the lines of the file from 1. For 6B alone the eighth course created is
        // therefore written as 1.
        QStringList numeros;
        for (size_t i = 1; i <= c.Attendus.size(); ++i)
            numeros << QString::number(i);
        EXPECT_EQ(Colonne(lignes, u"NUMERO"_qs), numeros) << c.Nom;
    }
}

TEST_F(ExportVIZ, UnCoursTrouveParUnGroupeEcritLeGroupeEtSesComposantes)
{
    // The course service puts the group's classes and parts in the course beside the group.
    (void)Cours(0, {Durand, Langues, G1, Classe6B});
    (void)Cours(2, {Durand, G1});
    const QStringList lignes = Semaine(10, {Classe6A});
    // Only 6A is asked for, but the group's text lists all its components, 6B included. A part is
    // preceded by its class and its partition; without the group, the part stands alone.
    EXPECT_EQ(Colonne(lignes, u"CLASSE"_qs), (QStringList{u"Langues{<6A><Groupes>6A G1+6B}"_qs, u"<6A><Groupes>6A G1"_qs}));
}

TEST_F(ExportVIZ, LaDureeCompteLesSequences)
{
    (void)Cours(0, {Durand, Classe6A});
    const struct
    {
        int32_t Minutes;
        const char* Attendu;
    } cas[] = {{60, "1h00"}, {105, "1h45"}, {45, "0h45"}, {30, "0h30"}};
    for (const auto& c : cas) {
        // The course stays one hour long and only the option changes between runs, so the text
        // follows the minutes: 105 gives 1h45, 45 gives 0h45.
        VueCible.OptionsFormat().SetDureeSequenceEnMn(c.Minutes);
        EXPECT_EQ(Colonne(Semaine(10, {Classe6A}), u"DUREE"_qs), QStringList{QString::fromLatin1(c.Attendu)}) << c.Minutes;
    }
}

TEST_F(ExportVIZ, LesHeuresSontEcritesSurDeuxChiffres)
{
    (void)Cours(0, {Durand, Classe6A});
    (void)Cours(22, {Durand, Classe6A});
    const QStringList lignes = Semaine(10, {Classe6A});
    // With 20 places a day, place 22 is the third of Tuesday: two half hours after 8h00, hence
    // 09h00 and mardi.
    EXPECT_EQ(Colonne(lignes, u"HEURE"_qs), (QStringList{u"08h00"_qs, u"09h00"_qs}));
    EXPECT_EQ(Colonne(lignes, u"JOUR"_qs), (QStringList{u"lundi"_qs, u"mardi"_qs}));
}

TEST_F(ExportVIZ, SansCoursSansClasseOuSansSemaineLEnteteSeule)
{
    (void)Cours(0, {Durand, Classe6A});
    // Week 13 is the first after the course's weeks 10 to 12, which checks the upper bound.
    EXPECT_EQ(Semaine(13, {Classe6A}), QStringList{KEntete}) << "a week without course";
    EXPECT_EQ(Semaine(10, {}), QStringList{KEntete}) << "no class";
    EXPECT_EQ(Semaine(10, {Classe6B}), QStringList{KEntete}) << "a class without course";
}

TEST_F(ExportVIZ, UnFichierExistantEstRemplace)
{
    (void)Cours(0, {Durand, Classe6A});
    // The name comes from the function that names the week's file, so the old content really
    // stands where the export will write.
    const QString chemin = QDir(Dossier.path()).filePath(NomFichierSemaineVIZ(*B.Base, 10));
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ancien contenu bien plus long que le nouveau fichier\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    }
    // Header and one course: had the export been added after the old text, there would be more
    // lines.
    EXPECT_EQ(Semaine(10, {Classe6A}).size(), 2);
}

} // namespace
} // namespace orv
