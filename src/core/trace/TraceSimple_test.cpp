/*
 * Checks the simple trace through the bytes it leaves in a file, in a temporary folder made for
 * each test. The fixture installs a fixed clock, so dated lines can be compared exactly, and puts
 * the real one back afterwards because the clock is shared by the whole process. Traces are held
 * by owners local to the test, which takes them off the program-wide list before the next test
 * starts.
 */
#include "core/trace/TraceSimple.h"

#include "core/trace/VerrouFichier.h"
#include "platform/rtl/Possede.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

// A missing file gives a marker, so a test can tell it from an empty one.
QByteArray LireFichier(const QString& nom)
{
    QFile f(nom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// The day is above 12, so swapping day and month would show; the one-digit hour and second check
// the zero padding.
TDateTime MomentFixe()
{
    return EncodeDate(2026, 12, 13) + EncodeTime(7, 15, 2, 123);
}

class TraceSimpleTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    // Initialised from dir, which must stay declared before it.
    QString fichier = dir.filePath("trace.log");

    void SetUp() override { TTraceSimple::DefinirHorloge(MomentFixe); }
    void TearDown() override { TTraceSimple::DefinirHorloge(nullptr); }

    // Reads fichier at the time of the call, so a test can point it elsewhere first.
    Possede<TTraceSimple> Nouvelle(bool datee = false, bool controle = false,
                                   const QString& nom = "Essai")
    {
        return FairePossede<TTraceSimple>(nom, fichier, datee, 3, controle);
    }
};

TEST_F(TraceSimpleTest, CallsAreWrittenUpToTheActivationLevel)
{
    // The rule is niveau <= activation, negative values included: -5 <= 2 is written, 0 <= -1 is
    // not, and -1 <= -1 is written again.
    const struct
    {
        int activation;
        int niveau;
        bool ecrit;
    } cas[] = {
        {0, 0, true},  {0, 1, false}, {2, 2, true},   {2, 3, false},
        {2, -5, true}, {-1, 0, false}, {-1, -1, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "activation " << c.activation << ", niveau " << c.niveau);
        // Traces append, so a line from the previous case would otherwise stay in the file.
        QFile::remove(fichier);
        auto t = Nouvelle();
        t->Activer(c.activation);
        t->Tracer("ligne", c.niveau);
        // A false condition must add nothing even at a level that would be written, so the
        // expected content remains a single line.
        t->TracerSi("si faux", false, c.niveau);
        EXPECT_EQ(LireFichier(fichier), c.ecrit ? QByteArray("ligne\r\n") : QByteArray("<absent>"));
    }
}

TEST_F(TraceSimpleTest, DatedIndentedLinesInUtf8)
{
    auto t = Nouvelle(true);
    t->Tracer("début", 0);
    t->Indenter();
    t->Indenter();
    // Two Indenter calls give 4 blanks here. One Desindenter leaves 2 for the formatted line, the
    // next brings 0 and the last changes nothing.
    t->TracerSi("fin", true, 0);
    t->Desindenter();
    t->FormatterEtTracer("%s = %d", {"n", 12}, 0);
    t->Desindenter();
    t->Desindenter(); // stays at 0
    t->Tracer("x", 0);
    // The literal is cut after \xA9 because the "b" that follows would be read as one more
    // hexadecimal digit.
    EXPECT_EQ(LireFichier(fichier), "13/12/2026 07:15:02:123 : d\xC3\xA9" "but\r\n"
                                    "13/12/2026 07:15:02:123 :     fin\r\n"
                                    "13/12/2026 07:15:02:123 :   n = 12\r\n"
                                    "13/12/2026 07:15:02:123 : x\r\n");
}

TEST_F(TraceSimpleTest, ControlLinesFollowActivationChanges)
{
    {
        auto t = Nouvelle(false, true);
        t->Activer(2);
        t->Activer(2); // no change, no line
        // A level below 0 is announced as a deactivation, although it is set through Activer.
        t->Activer(-1);
        t->Activer(1);
        t->Desactiver();
        t->Desactiver(); // already off
        // Leaves the trace on, so that the sixth expected line can only come from the destructor.
        // The file is read after the block for that reason.
        t->Activer(3);
    } // destroyed while active: deactivated first
    EXPECT_EQ(LireFichier(fichier), "Trace activ\xC3\xA9" "e (2).\r\n"
                                    "Trace d\xC3\xA9sactiv\xC3\xA9" "e.\r\n"
                                    "Trace activ\xC3\xA9" "e (1).\r\n"
                                    "Trace d\xC3\xA9sactiv\xC3\xA9" "e.\r\n"
                                    "Trace activ\xC3\xA9" "e (3).\r\n"
                                    "Trace d\xC3\xA9sactiv\xC3\xA9" "e.\r\n");
}

TEST_F(TraceSimpleTest, MissingFolderIsCreatedWithTheFirstLine)
{
    // Must precede Nouvelle, since the trace keeps its own copy of the name.
    fichier = dir.filePath("a/b/trace.log");
    auto t = Nouvelle();
    EXPECT_FALSE(QDir(dir.filePath("a")).exists()) << "nothing before a line";
    t->Tracer("x", 0);
    EXPECT_EQ(LireFichier(fichier), "x\r\n");
}

TEST_F(TraceSimpleTest, FailuresAreSwallowed)
{
    auto t = Nouvelle();

    // Another writer holds the file: the line is lost, nothing raises.
    {
        QFile autre(fichier);
        ASSERT_TRUE(autre.open(QIODevice::WriteOnly));
        // The lock belongs to this opening of the file and not to the process, which is why a
        // second QFile in the same test is refused. Opening has created the file empty, so
        // "perdue" would show if it got through.
        ASSERT_TRUE(VerrouillerContreEcrivains(autre));
        EXPECT_NO_THROW(t->Tracer("perdue", 0));
    }
    t->Tracer("suivante", 0);
    EXPECT_EQ(LireFichier(fichier), "suivante\r\n");

    // A format that does not match its arguments.
    EXPECT_NO_THROW(t->FormatterEtTracer("%d", {"texte"}, 0));
    // Neither bad format leaves a partial line; the last check of the test, which still finds only
    // "suivante", covers these two calls as well.
    EXPECT_NO_THROW(t->FormatterEtTracer("%s %s", {"un"}, 0));

    // A folder that cannot be created (a file stands in its way).
    TTraceSimple bloquee("Bloquee", fichier + "/sous/trace.log", false, 1, false);
    // The path goes through fichier, a regular file, so mkpath fails and the line is dropped
    // before any opening.
    EXPECT_NO_THROW(bloquee.Tracer("x", 0));
    EXPECT_EQ(LireFichier(fichier), "suivante\r\n");
}

TEST_F(TraceSimpleTest, EffacerDeletesTheFileAndTracingStartsAgain)
{
    auto t = Nouvelle();
    t->Tracer("a", 0);
    t->Effacer();
    EXPECT_FALSE(QFile::exists(fichier));
    t->Effacer(); // nothing to delete
    t->Tracer("b", 0);
    EXPECT_EQ(LireFichier(fichier), "b\r\n");
}

TEST_F(TraceSimpleTest, EffacerOfALinkToAFolderRemovesTheLinkOnly)
{
    const QString dossier = dir.filePath("dossier");
    ASSERT_TRUE(QDir().mkpath(dossier));
    // Opening for writing is enough to create the file; the temporary object closes it at once.
    QFile(dossier + "/garde.txt").open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(dossier, fichier));
    // The trace's file name is the link itself. The temporary trace is destroyed at the end of
    // this statement.
    Nouvelle()->Effacer();
    EXPECT_FALSE(QFileInfo(fichier).isSymLink());
    EXPECT_TRUE(QFile::exists(dossier + "/garde.txt"));
}

TEST_F(TraceSimpleTest, ByNameOperationsReachTheListedTrace)
{
    // The list serves the whole process, so sizes are compared with the starting one rather than
    // with 0.
    const int avant = static_cast<int>(ListeTracesSimples().size());
    auto t = Nouvelle(false, false, "ParNom");
    EXPECT_EQ(TTraceSimple::ChercherTrace("ParNom"), t.get());
    EXPECT_EQ(TTraceSimple::ChercherTrace("parnom"), nullptr) << "case matters";
    EXPECT_EQ(ListeTracesSimples().size(), avant + 1);

    TTraceSimple::Activer("ParNom", 1);
    TTraceSimple::Indenter("ParNom");
    TTraceSimple::Tracer("ParNom", "a", 1);
    TTraceSimple::Desindenter("ParNom");
    TTraceSimple::FormatterEtTracer("ParNom", "b%d", {2}, 1);
    TTraceSimple::TracerSi("ParNom", "c", true, 1);
    TTraceSimple::TracerSi("ParNom", "non", false, 1);
    // Back at level 0, the "off" call below is dropped (1 <= 0 is false).
    TTraceSimple::Desactiver("ParNom");
    TTraceSimple::Tracer("ParNom", "off", 1);
    EXPECT_EQ(LireFichier(fichier), "  a\r\nb2\r\nc\r\n");

    // Unknown names do nothing.
    TTraceSimple::Tracer("Inconnue", "x", 0);
    TTraceSimple::Activer("Inconnue", 1);
    // Must not reach the file of "ParNom", which the next check still finds.
    TTraceSimple::Effacer("Inconnue");
    EXPECT_TRUE(QFile::exists(fichier));

    TTraceSimple::Effacer("ParNom");
    EXPECT_FALSE(QFile::exists(fichier));

    // Destroying the trace takes it off the list, so its name becomes unknown again.
    t.reset();
    EXPECT_EQ(TTraceSimple::ChercherTrace("ParNom"), nullptr);
    EXPECT_EQ(ListeTracesSimples().size(), avant);
}

} // namespace
} // namespace orv
