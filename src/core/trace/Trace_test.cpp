/*
 * Pins down what the tracers write, byte for byte, mostly by reading the memory buffer behind a
 * tracer built without a file name. A fixed clock makes dated lines repeatable, and Observateur
 * collects what the change event delivers. The file tests work in temporary folders and check
 * sharing, clearing and the fallback to memory. A descendant with a read-only stream provokes
 * write failures.
 */
#include "core/trace/Trace.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv {
namespace {

// Any stream other than a memory buffer gives a marker that matches no expected content, so a
// wrong choice of stream fails the comparison.
QByteArray ContenuTrace(const TCustomTraceur& t)
{
    auto* b = qobject_cast<QBuffer*>(t.Stream());
    return b ? b->data() : QByteArray("<pas en mémoire>");
}

// Opens for reading only, which the writers' lock does not prevent, so it also works while a
// tracer holds the file.
QByteArray LireFichierTrace(const QString& nom)
{
    QFile f(nom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// The 800 milliseconds check that the time is cut and not rounded: the lines must show second 07,
// not 08.
TDateTime MomentFixeTrace()
{
    return EncodeDate(2026, 12, 4) + EncodeTime(9, 5, 7, 800);
}

TEST(TraceurTest, LinesByteForByte)
{
    // Blanks are niveau times taille: 2 x 2 gives 4 before "a" and again before "b". Number and
    // date appear once, and continuation lines get the blanks alone. When indented, a lone LF or
    // CR comes out as CR LF, and a break at the end of the text yields a last line holding only
    // blanks.
    const struct
    {
        const char* nom;
        bool numeros;
        bool date;
        int niveau;
        int taille;
        QString texte;
        QByteArray attendu;
    } cas[] = {
        {"plain", false, false, 0, 2, "abc", "abc\r\n"},
        {"number", true, false, 0, 2, "abc", "[     1 ] abc\r\n"},
        {"date", false, true, 0, 2, "abc", "04/12/26 09:05:07 | abc\r\n"},
        {"number and date", true, true, 0, 2, "abc", "[     1 ] 04/12/26 09:05:07 | abc\r\n"},
        {"continuation lines", false, false, 2, 2, "a\r\nb", "    a\r\n    b\r\n"},
        {"bare LF and CR", false, false, 1, 3, "a\nb\rc", "   a\n   b\r   c\r\n"},
        {"all prefixes indented", true, true, 1, 1, "x\r\ny",
         "[     1 ] 04/12/26 09:05:07 |  x\r\n y\r\n"},
        {"break at the end", false, false, 1, 2, "a\r\n", "  a\r\n  \r\n"},
        {"level 0 leaves breaks alone", false, false, 0, 2, "a\r\nb", "a\r\nb\r\n"},
        {"UTF-8 without BOM", false, false, 0, 2, QStringLiteral("é€"), "\xC3\xA9\xE2\x82\xAC\r\n"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // A new tracer for each case, so that numbering starts again at 1.
        TCustomTraceur t;
        t.SetHorloge(MomentFixeTrace);
        t.SetAvecNumerosDeLigne(c.numeros);
        t.SetAvecDateEtHeure(c.date);
        t.SetIndentation(c.niveau);
        t.SetTailleIndent(c.taille);
        const QString reponse = t.TracerChaine(c.texte);
        EXPECT_EQ(ContenuTrace(t), c.attendu);
        EXPECT_EQ(reponse.toUtf8(), c.attendu) << "the line is answered as written";
    }
}

TEST(TraceurTest, LineCountAdvancesForEveryLineNumberedOrNot)
{
    // Only lines really written count: "un" is 1 and "deux" is 2, while the empty text and the one
    // sent when inactive use no number. "trois" is therefore 3, though it is the first to show its
    // number.
    TCustomTraceur t;
    t.TracerChaine("un");
    EXPECT_EQ(t.TracerChaine(""), "") << "an empty text writes nothing";
    t.TracerChaine("deux");
    t.SetActif(false);
    EXPECT_EQ(t.TracerChaine("perdu"), "");
    t.SetActif(true);
    t.SetAvecNumerosDeLigne(true);
    t.TracerChaine("trois");
    EXPECT_EQ(ContenuTrace(t), "un\r\ndeux\r\n[     3 ] trois\r\n");
    EXPECT_EQ(t.LigneCourante(), 3);
}

TEST(TraceurTest, WideNumbersWidenTheColumn)
{
    TCustomTraceur t;
    t.SetAvecNumerosDeLigne(true);
    // The column holds five digits after one blank. 99999 fills it and 100000 takes a sixth place
    // instead of being cut, hence the long loop.
    for (int i = 0; i < 100000; ++i)
        t.TracerChaine("x");
    const QByteArray c = ContenuTrace(t);
    EXPECT_TRUE(c.endsWith("[ 99999 ] x\r\n[ 100000 ] x\r\n")) << c.right(40).toStdString();
}

TEST(TraceurTest, IndentationBounds)
{
    // The same value goes to both setters. The level is only kept from going below 0, so 12 stays
    // 12; the size is held between 1 and 8, so -3 becomes 1 and 12 becomes 8.
    const struct
    {
        int donne;
        int niveau;
        int taille;
    } cas[] = {{-3, 0, 1}, {0, 0, 1}, {5, 5, 5}, {12, 12, 8}, {8, 8, 8}, {-1, 0, 1}};
    for (const auto& c : cas) {
        TCustomTraceur t;
        t.SetIndentation(c.donne);
        t.SetTailleIndent(c.donne);
        EXPECT_EQ(t.Indentation(), c.niveau) << c.donne;
        EXPECT_EQ(t.TailleIndent(), c.taille) << c.donne;
    }
}

// Records the lines a tracer hands to its change event.
struct Observateur
{
    TCustomTraceur* emetteur = nullptr;
    QStringList vues;
    void SurLigne(TCustomTraceur* ASender, const QString& AChaine)
    {
        emetteur = ASender;
        vues.append(AChaine);
    }
    // The event is bound to this object, which must still exist whenever the tracer writes.
    TTraceChangeEvent Evenement() { return TTraceChangeEvent::De<&Observateur::SurLigne>(this); }
};

TEST(TraceurTest, AttributesFormatsAndChangeEvent)
{
    TCustomTraceur t;
    Observateur o;
    t.SetOnTraceChangeEvent(o.Evenement());
    EXPECT_EQ(t.TracerAttribut("Duree", "2"), "Duree = 2\r\n");
    EXPECT_EQ(t.TracerChaine("%s : %d", {"Cours", 12}), "Cours : 12\r\n");
    EXPECT_EQ(t.TracerDebutParagraphe("classe", "TCours"), "TCours\r\n");
    // Writes nothing, so it raises no event either: four calls, but three lines in vues.
    EXPECT_EQ(t.TracerFinParagraphe("classe"), "");
    EXPECT_EQ(t.Indentation(), 0) << "the base does not nest";
    EXPECT_EQ(o.vues, QStringList({"Duree = 2\r\n", "Cours : 12\r\n", "TCours\r\n"}));
    EXPECT_EQ(o.emetteur, &t);
}

TEST(TraceurTest, TextTracerNestsParagraphs)
{
    // A heading is written before the level rises: "A" at 0, "x" and "B" at 1, "c" at 2. The three
    // closings then go 2, 1, 0, 0, which puts "fin" back at the margin.
    TTraceurTexte t;
    t.TracerDebutParagraphe("classe", "A");
    t.TracerAttribut("x", "1");
    t.TracerDebutParagraphe("classe", "B");
    t.TracerChaine("c");
    t.TracerFinParagraphe("classe");
    t.TracerFinParagraphe("classe");
    t.TracerFinParagraphe("classe"); // not below 0
    t.TracerChaine("fin");
    EXPECT_EQ(ContenuTrace(t), "A\r\n  x = 1\r\n  B\r\n    c\r\nfin\r\n");
}

TEST(TraceurTest, EffacerEmptiesMemoryAndKeepsCounting)
{
    TCustomTraceur t;
    t.SetAvecNumerosDeLigne(true);
    t.TracerChaine("a");
    // Number 1 was used by "a", so "b" carries 2 although it is the only line left.
    t.Effacer();
    t.TracerChaine("b");
    EXPECT_EQ(ContenuTrace(t), "[     2 ] b\r\n");
}

TEST(TraceurTest, FileIsAppendedToAndKeptFromOtherWriters)
{
    QTemporaryDir dir;
    const QString nom = dir.filePath("calcul.trc");
    {
        // Content from before the tracer, which must survive its opening.
        QFile f(nom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ancien\r\n");
    }
    {
        TCustomTraceur t(nom);
        ASSERT_NE(qobject_cast<QFile*>(t.Stream()), nullptr);
        t.TracerChaine("nouveau");

        // A second writer of the same file falls back to memory.
        TCustomTraceur autre(nom);
        EXPECT_NE(qobject_cast<QBuffer*>(autre.Stream()), nullptr);
        autre.TracerChaine("ailleurs");
        // Read while t is still open: each line must have reached the file by the time
        // TracerChaine returns. "ailleurs" went to the other tracer's memory.
        EXPECT_EQ(LireFichierTrace(nom), "ancien\r\nnouveau\r\n");

        t.Effacer();
        EXPECT_EQ(LireFichierTrace(nom), "");
        // Must land at the start of the emptied file, not at the old position, which would leave a
        // gap before it.
        t.TracerChaine("après");
    }
    EXPECT_EQ(LireFichierTrace(nom), "apr\xC3\xA8s\r\n");

    // Released with its tracer: the file can be taken again.
    TCustomTraceur encore(nom);
    EXPECT_NE(qobject_cast<QFile*>(encore.Stream()), nullptr);
}

TEST(TraceurTest, FileThatCannotBeCreatedTurnsIntoMemory)
{
    QTemporaryDir dir;
    // The folder "absent" does not exist and is not created for the tracer, unlike what
    // TTraceSimple does.
    const QString nom = dir.filePath("absent/calcul.trc");
    TCustomTraceur t(nom);
    EXPECT_NE(qobject_cast<QBuffer*>(t.Stream()), nullptr);
    t.TracerChaine("a");
    EXPECT_EQ(ContenuTrace(t), "a\r\n");
    EXPECT_FALSE(QFile::exists(nom));
}

class TTraceurLectureSeule : public TCustomTraceur
{
public:
    TTraceurLectureSeule() : TCustomTraceur(FluxLectureSeule()) {}

private:
    // Static because it runs before the base class is built, when no member may be used yet.
    static Possede<QIODevice> FluxLectureSeule()
    {
        auto b = FairePossede<QBuffer>();
        // A buffer opened for reading refuses writes, which stands for a stream that fails.
        b->open(QIODevice::ReadOnly);
        return b;
    }
};

TEST(TraceurTest, StreamFailuresReachTheCaller)
{
    TTraceurLectureSeule t;
    Observateur o;
    t.SetOnTraceChangeEvent(o.Evenement());
    // The error comes out to the caller, and the event stays silent because no line was written.
    EXPECT_THROW(t.TracerChaine("a"), EWriteError);
    EXPECT_TRUE(o.vues.isEmpty());
    t.Effacer(); // another kind of stream: left as it is
}

TEST(TraceurTest, DefaultTracerIsOneMemoryTracer)
{
    // The tracer is not the test's to delete. Its content is not checked, since any earlier use in
    // the process adds to it.
    TCustomTraceur* t = TTraceurParDefaut::Traceur();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t, TTraceurParDefaut::Traceur());
    EXPECT_NE(qobject_cast<QBuffer*>(t->Stream()), nullptr);
}

} // namespace
} // namespace orv
