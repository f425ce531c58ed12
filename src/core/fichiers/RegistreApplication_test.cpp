/*
 * Exercises the application registry and the general SxRegistre wrapper on a settings store whose
 * two roots are redirected into a temporary folder. The fixture initialises the registry for each
 * test, and tests that need a restart or an unwritable machine root release and initialise it
 * again. Expected values are often read back through a lower layer, so that the stored format is
 * checked as well as the round trip.
 */
#include "core/fichiers/RegistreApplication.h"

#include "core/fichiers/SxRegistre.h"
#include "platform/system/MagasinReglages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Gives each test two fresh roots and a registry initialised with a maximum of 10.
class Registre : public ::testing::Test
{
protected:
    QTemporaryDir FDir;

    void SetUp() override
    {
        // The roots must be redirected before Initialiser, which already writes the
        // remembered-base count.
        TMagasinReglages::DefinirRacines(FDir.filePath("machine"), FDir.filePath("user"));
        Initialiser();
    }
    void TearDown() override
    {
        LibererRegistre();
        TMagasinReglages::DefinirRacines(QString(), QString());
    }
    void Initialiser()
    {
        TypeVersion v = TypeVersion::FaireVersion(6, 0, 2, 1);
        v.SetNomApplication("Orvanel");
        InitialiserRegistre(v, 10);
    }
    // A machine root nobody can write, not even an administrator.
    void MachineProtegee()
    {
        // "bloque" is a regular file, so no folder can be created beneath it, whatever the user's
        // rights.
        QFile f(FDir.filePath("bloque"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        TMagasinReglages::DefinirRacines(FDir.filePath("bloque/machine"), FDir.filePath("user"));
    }
    // Reads the list as MemoriserBase leaves it, from slot 1 to the first empty one.
    QStringList Bases()
    {
        QStringList r;
        for (int i = 1; i <= NombreMaxBasesMemorisees; ++i) {
            const QString b = LireBaseMemorisee(i);
            if (b.isEmpty())
                break;
            r.append(b);
        }
        return r;
    }
};

} // namespace

TEST_F(Registre, CleDuProgramme)
{
    EXPECT_EQ(CleRegistreApplication(), "Software\\Sarvex\\Orvanel\\6.0\\");
    // No stored number yet: half the maximum, written back.
    EXPECT_EQ(NombreBasesMemorisees(), 5);
    EXPECT_EQ(LireValeurSession("NombreBasesMemorisees"), "5");
    // 8 differs from the default of 5, so finding it after the restart proves it came from the
    // store.
    EcrireValeurSession("NombreBasesMemorisees", "8");
    LibererRegistre();
    EXPECT_EQ(RegistreApplication(), nullptr);
    Initialiser();
    EXPECT_EQ(NombreBasesMemorisees(), 8);
}

TEST_F(Registre, UneBaseRouverteRemonteEnTete)
{
    // These files do not exist, so the paths are compared as cleaned text. The third call finds A
    // in slot 2 and swaps the two entries without creating a third.
    MemoriserBase("/b/A.orv");
    MemoriserBase("/b/B.orv");
    MemoriserBase("/b/A.orv");
    EXPECT_EQ(Bases(), QStringList({"/b/A.orv", "/b/B.orv"}));
    MemoriserBase("/b/C.orv");
    MemoriserBase("/b/B.orv");
    EXPECT_EQ(Bases(), QStringList({"/b/B.orv", "/b/C.orv", "/b/A.orv"}));
}

TEST_F(Registre, VingtBasesAuPlus)
{
    // One more than the limit: the first path drops out, leaving 21 down to 2.
    for (int i = 1; i <= 21; ++i)
        MemoriserBase(QStringLiteral("/b/%1.orv").arg(i));
    const QStringList bases = Bases();
    ASSERT_EQ(bases.size(), 20);
    EXPECT_EQ(bases.first(), "/b/21.orv");
    EXPECT_EQ(bases.last(), "/b/2.orv");
}

TEST_F(Registre, CheminsComparesCommeLeSystemeDeFichiers)
{
    QDir(FDir.path()).mkdir("bases");
    // The names differ only by case, so the test needs a file system that tells them apart.
    const QString a = FDir.filePath("bases/Cours.orv");
    const QString b = FDir.filePath("bases/cours.orv");
    for (const QString& c : {a, b}) {
        QFile f(c);
        // Creates both files, since canonicalFilePath resolves only existing ones.
        f.open(QIODevice::WriteOnly);
    }
    MemoriserBase(a);
    MemoriserBase(b); // another file: both kept
    MemoriserBase(FDir.filePath("bases/../bases/Cours.orv")); // the first one again
    const QStringList bases = Bases();
    ASSERT_EQ(bases.size(), 2);
    // The entry for b has moved to second place, behind the base just reopened under another
    // spelling.
    EXPECT_EQ(bases[1], b);
}

TEST_F(Registre, UnUtilisateurSansDroitsSurLaMachineGardeSaListe)
{
    MachineProtegee();
    // Starts again under the new roots, where no count is stored yet: the 5 checked below has to
    // be written to and found in the user root.
    LibererRegistre();
    Initialiser();
    MemoriserBase("/b/A.orv");
    MemoriserBase("/b/B.orv");
    EXPECT_EQ(Bases(), QStringList({"/b/B.orv", "/b/A.orv"}));
    EXPECT_EQ(NombreBasesMemorisees(), 5);

    // The failed machine write is recorded; the user root still answers.
    ObjRegistre::TRegistre r;
    r.EcrireClef(CleRegistreApplication() + "Session", "Base 1", "/x.orv");
    EXPECT_TRUE(r.WasError());
    EXPECT_EQ(r.ErrorMessage(), "CreateKey failed for path \"Software\\Sarvex\\Orvanel\\6.0\\Session\"");
    EXPECT_EQ(LireBaseMemorisee(1), "/b/B.orv");
}

TEST_F(Registre, FenetrePrincipale)
{
    // The fields are maximised, top, left, height, width; distinct numbers would reveal any
    // mix-up.
    TypeEtatFenetre courant{false, 1, 2, 3, 4};
    RestaurerFenetrePrincipale(courant);
    // Nothing stored: the bounds stay, the window is maximised.
    EXPECT_EQ(courant.Top, 1);
    EXPECT_EQ(courant.Width, 4);
    EXPECT_TRUE(courant.Maximisee);

    SauverFenetrePrincipale(TypeEtatFenetre{false, 10, 20, 600, 800});
    TypeEtatFenetre relu;
    RestaurerFenetrePrincipale(relu);
    EXPECT_FALSE(relu.Maximisee);
    EXPECT_EQ(relu.Top, 10);
    EXPECT_EQ(relu.Left, 20);
    EXPECT_EQ(relu.Height, 600);
    EXPECT_EQ(relu.Width, 800);

    // The zero bounds must not be stored. If they were, the next restore would replace 800 by 0.
    SauverFenetrePrincipale(TypeEtatFenetre{true, 0, 0, 0, 0});
    RestaurerFenetrePrincipale(relu);
    EXPECT_TRUE(relu.Maximisee);
    EXPECT_EQ(relu.Width, 800); // bounds of the normal state are kept
}

TEST_F(Registre, PlacementsDesDialogues)
{
    TypeContextePlacement contexte;
    contexte.Ecran = {0, 0, 1280, 1024};
    // The work area is 40 shorter than the screen, which separates code 4 (top = (1024 - 100) / 2
    // = 462) from code 5 (top = (984 - 100) / 2 = 442).
    contexte.Bureau = {0, 0, 1280, 984};
    contexte.AvecFormePrincipale = true;
    contexte.FormePrincipale = {100, 100, 500, 400};

    const QStringList chemin = {"Options", "Impression"};
    SauverPositionFenetre("TFormOptions", {false, {10, 20, 410, 320}}, chemin, "_1");
    EXPECT_EQ(RegistreApplication()->LireUserClef(CleRegistreApplication() + "Windows\\Options\\Impression", "TFormOptions_1"),
              "0;20;10;320;410");
    // Begins with other bounds, so the expected rectangle can only come from the store.
    TypePlacementFenetre p{false, {0, 0, 200, 100}};
    EXPECT_TRUE(RestaurerPositionFenetre("TFormOptions", 4, chemin, "_1", contexte, p));
    EXPECT_EQ(p.Normale, (TypeRectangle{10, 20, 410, 320}));

    // A stored text that must be refused, the positioning code to fall back on, and the bounds
    // this should give.
    struct Cas
    {
        const char* valeur;
        int code;
        TypeRectangle attendu;
    };
    // The third case centres 200 by 100 in the main form, 400 by 300 from (100, 100): left and top
    // are both 200. In the last one, right = 2000 exceeds 1280, and code 0 leaves the window where
    // it was.
    const std::vector<Cas> cas = {
        {"0;20;10;320", 4, {540, 462, 740, 562}},            // three fields: ignored, centred on the screen
        {"0;-50;10;320;410", 5, {540, 442, 740, 542}},       // partly off the desktop: centred on the desktop
        {"0;a;10;320;410", 6, {200, 200, 400, 300}},         // not a number: centred on the main form
        {"0;20;10;320;410x", 1, {0, 0, 200, 100}},
        {"0;20;10;320;2000", 0, {7, 8, 207, 108}},
    };
    for (const Cas& c : cas) {
        // Written directly because SauverPositionFenetre would not produce malformed values.
        RegistreApplication()->EcrireUserClef(CleRegistreApplication() + "Windows\\Options\\Impression", "TFormX",
                                              c.valeur);
        // Size 200 by 100, which every expected rectangle keeps.
        TypePlacementFenetre q{false, {7, 8, 207, 108}};
        EXPECT_FALSE(RestaurerPositionFenetre("TFormX", c.code, chemin, QString(), contexte, q)) << c.valeur;
        EXPECT_EQ(q.Normale, c.attendu) << c.valeur;
    }
    // A maximised placement applies even off the desktop.
    RegistreApplication()->EcrireUserClef(CleRegistreApplication() + "Windows\\Options\\Impression", "TFormM",
                                          "1;-8;-8;2000;3000");
    TypePlacementFenetre m;
    EXPECT_TRUE(RestaurerPositionFenetre("TFormM", 0, chemin, QString(), contexte, m));
    EXPECT_TRUE(m.Maximisee);
}

TEST_F(Registre, CheminBaseParDefaut)
{
    // No recent base: the program's folder with a pattern.
    EXPECT_TRUE(CheminBaseParDefaut("orv", "Base", false).endsWith("/Base*.orv"));
    EXPECT_EQ(CheminBaseParDefaut("orv", "Base", true), QString());

    // The folder is created but not cours.orv: with a matching extension, the path is offered
    // although the file is absent.
    QDir(FDir.path()).mkdir("b");
    const QString recente = FDir.filePath("b/cours.orv");
    MemoriserBase(recente);
    EXPECT_EQ(CheminBaseParDefaut(".orv", "", false), recente);
    // Another extension, and no such file: the recent base's folder with a pattern.
    EXPECT_EQ(CheminBaseParDefaut(".xml", "", false), FDir.filePath("b") + "/*.xml");
    EXPECT_EQ(CheminBaseParDefaut(".xml", "", true), QString());
    // Neither the file nor its folder exists here, so the pattern comes back without a folder.
    MemoriserBase("/nulle/part/cours.orv");
    EXPECT_EQ(CheminBaseParDefaut(".orv", "", false), "*.orv");
}

TEST_F(Registre, LectureDesDeuxRacinesDansLOrdreDemande)
{
    SxRegistre::TRegistre r;
    r.FPath = "Software\\Sarvex\\Services";
    // Says which roots hold a value, the order in which they are asked, and the number expected.
    struct Cas
    {
        bool machine, user;
        TypeOrdreLectureClefs ordre;
        int32_t attendu;
    };
    // The machine root holds 1 and the user root 2, so the answer names the root that won. With
    // both present, the root named last in the order wins; with neither, the default of -1 is
    // returned.
    const std::vector<Cas> cas = {
        {true, true, TypeOrdreLectureClefs::OLC_MachineUser, 2},
        {true, true, TypeOrdreLectureClefs::OLC_UserMachine, 1},
        {true, false, TypeOrdreLectureClefs::OLC_MachineUser, 1},
        {false, true, TypeOrdreLectureClefs::OLC_UserMachine, 2},
        {false, false, TypeOrdreLectureClefs::OLC_MachineUser, -1},
    };
    for (const Cas& c : cas) {
        // Both roots are emptied before each case, or a value from the previous one could answer
        // in its place.
        r.DetruireClefs("Services");
        ASSERT_TRUE(TMagasinReglages::DetruireCle(TypeRacineReglages::Machine, "Software\\Sarvex", "Services"));
        ASSERT_TRUE(TMagasinReglages::DetruireCle(TypeRacineReglages::Utilisateur, "Software\\Sarvex", "Services"));
        if (c.machine)
            r.EcrireMachineClefInt("N", 1);
        if (c.user)
            r.EcrireUserClefInt("N", 2);
        EXPECT_EQ(r.LireClefsInt("N", -1, c.ordre), c.attendu) << c.machine << c.user;
    }
}

TEST_F(Registre, EchecsDuRegistreGeneral)
{
    SxRegistre::TRegistre r;
    r.FPath = "Software\\Sarvex\\Absent";
    // Nothing exists under this path yet, so the key itself fails to open and the default is
    // returned.
    EXPECT_EQ(r.LireUserClefStr("v", "defaut"), "defaut");
    EXPECT_TRUE(r.WasError());
    // The comparison ends at "#", leaving the error number unchecked.
    EXPECT_TRUE(r.ErrorMessage().startsWith("Échec à l'ouverture de la clé de registre \"Software\\Sarvex\\Absent\". Erreur #"));

    // This write creates the key. The reads of "v" that follow therefore fail on the missing
    // value, with other messages than the one above.
    r.EcrireUserClefStr("autre", "x");
    EXPECT_FALSE(r.WasError());
    // The integer and string reads report the same missing value in different words, so each is
    // checked.
    EXPECT_EQ(r.LireUserClefInt("v", 7), 7);
    EXPECT_EQ(r.ErrorMessage(), "Key \"v\" not found in path \"Software\\Sarvex\\Absent\"");
    r.LireUserClefStr("v", QString());
    EXPECT_TRUE(r.ErrorMessage().startsWith("Impossible de lire la valeur chaîne de la clé \"Software\\Sarvex\\Absent\\v\""));

    // The old content must be replaced by the list read, and the empty string between "a" and "b"
    // does not survive the round trip.
    QStringList liste = {"ancien"};
    r.EcrireUserClefMultiStr("m", {"a", "", "b"});
    EXPECT_EQ(r.LireUserClefMultiStr("m", liste), QStringList({"a", "b"}));
    // Here the path is given in the call instead of being taken from FPath.
    EXPECT_EQ(r.LireUserClef("Software\\Sarvex\\Absent", "autre"), "x");

    // Comes last because it moves the machine root for the rest of the test.
    MachineProtegee();
    r.EcrireMachineClefStr("v", "x");
    EXPECT_TRUE(r.WasError());
    EXPECT_TRUE(r.ErrorMessage().startsWith("Échec de création de la clé de registre \"Software\\Sarvex\\Absent\". Erreur #"));
}
