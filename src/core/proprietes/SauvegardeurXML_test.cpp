/*
 * Covers the XML form of a property tree from the DOM elements up to the file on disk. The first
 * tests fix the exact text written and the round trip through a file; the next ones set what the
 * reader tolerates and what it refuses, with the message expected for each refusal. The depth
 * tests check that reading and writing share one limit. The remaining ones work mostly on the
 * document layer (LireDocumentXML, ChargerDocumentXML, EnregistrerDocumentXML), which answers a
 * TStatut instead of raising, and on what is left on disk when a save fails.
 */
#include "core/proprietes/SauvegardeurXML.h"

#include "core/testing/ArbresEssai.h"
#include "core/proprietes/DocumentXML.h"

#include "core/outils/LimitesLecture.h"
#include "platform/testing/PetitDisqueEssai.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <limits>

#include <sys/stat.h>

using namespace orv;

namespace {

// Puts contenu, which must be well-formed, under an <Options> root. The document belongs to the
// caller, and a second call on the same one replaces its content.
QDomElement Racine(QDomDocument& doc, const QString& contenu = QString())
{
    doc.setContent(QStringLiteral("<Options>%1</Options>").arg(contenu));
    return doc.documentElement();
}

// Gives the message of the exception raised by the reading, or a fixed marker when there is none.
// The partly filled tree is dropped; LectureInterrompueGardeCeQuiEstLu looks at that side.
QString MessageLecture(const QString& contenu)
{
    QDomDocument doc;
    TProprietes p;
    try {
        TSauvegardeurXML::LireXML(p, Racine(doc, contenu));
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("<aucune exception>");
}

} // namespace

TEST(SauvegardeurXML, FormeEcrite)
{
    TProprietes p;
    p.Ajouter("a", TypeValeurProp::DepuisInteger(-1));
    p.Ajouter("b", TypeValeurProp::DepuisChaine("x"));
    p.Ajouter("c", TypeValeurProp::DepuisBoolean(true));
    p.Ajouter("d", TypeValeurProp::DepuisBoolean(false));
    p.Ajouter("e", TypeValeurProp::DepuisCardinal(4294967295u));
    // Member n is bit n % 8 of byte n / 8: 0 gives 01 in the first byte, 9 gives 02 in the second,
    // and the 30 other bytes are zero. Hence the 64 digits starting with 0102 below.
    p.AjouterSet("f", TypeByteSet::De({0, 9}).Octets.data(), 32);
    p.AjouterBlob("g", "\x01\xAB", 2);
    // The dotted name creates the sub-tree "h" holding "i", so it shows as a nested <Proprietes>
    // element. 0.1L comes out as "0.1", without the digits a long double would add.
    p.Ajouter("h.i", TypeValeurProp::DepuisExtended(0.1L));
    QDomDocument doc;
    doc.appendChild(doc.createElement(QStringLiteral("Options")));
    TSauvegardeurXML::EcrireXML(&p, doc.documentElement());
    // Compared to the byte: the byte order mark, one blank of indentation per level, "nom" before
    // "val" and the final line end are all part of the expected form.
    const QByteArray attendu(
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<Options>\n"
        " <Integer nom=\"a\" val=\"-1\"/>\n"
        " <String nom=\"b\">x</String>\n"
        " <Boolean nom=\"c\" val=\"-1\"/>\n"
        " <Boolean nom=\"d\" val=\"0\"/>\n"
        " <Cardinal nom=\"e\" val=\"4294967295\"/>\n"
        " <Set nom=\"f\">0102000000000000000000000000000000000000000000000000000000000000</Set>\n"
        " <Blob nom=\"g\">01AB</Blob>\n"
        " <Proprietes nom=\"h\">\n"
        "  <Extended nom=\"i\" val=\"0.1\"/>\n"
        " </Proprietes>\n"
        "</Options>\n");
    EXPECT_EQ(TexteDocumentXML(doc), attendu);
}

TEST(SauvegardeurXML, UnDocumentAutonomeLeDitDansSaDeclaration)
{
    QDomDocument doc;
    doc.appendChild(doc.createElement(QStringLiteral("EXPORT")));
    // An element without children is written in its short form, and standalone appears in the
    // declaration only in this mode. The file read below must hold the same bytes as the text made
    // in memory.
    EXPECT_EQ(TexteDocumentXML(doc, TDeclarationXML::Autonome),
              QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<EXPORT/>\n"));
    QTemporaryDir dir;
    const QString chemin = dir.filePath(QStringLiteral("Format.xml"));
    ASSERT_TRUE(EnregistrerDocumentXML(doc, chemin, TDeclarationXML::Autonome));
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), TexteDocumentXML(doc, TDeclarationXML::Autonome));
}

TEST(SauvegardeurXML, AllerRetourParUnFichier)
{
    TProprietes p;
    // Written as a subtraction because 2147483648 does not fit in an int, so the smallest int
    // cannot be written as a negated int literal.
    p.Ajouter("i", TypeValeurProp::DepuisInteger(-2147483647 - 1));
    p.Ajouter("c", TypeValeurProp::DepuisCardinal(4294967295u));
    p.Ajouter("l", TypeValeurProp::DepuisInt64(INT64_MIN));
    p.Ajouter("x", TypeValeurProp::DepuisExtended(1234.5678901234L));
    p.Ajouter("d", TypeValeurProp::DepuisTDateTime(45000.25));
    // Holds a "\r\n", which XML parsing reduces to "\n" and the reader has to restore, and the
    // characters that must be escaped in XML content.
    p.Ajouter("s", TypeValeurProp::DepuisChaine(QStringLiteral("ligne 1\r\nligne 2 <&> \"é\"")));
    // An empty text and, further down, an empty blob are written as elements without content; they
    // must come back as entries with an empty value, not go missing.
    p.Ajouter("vide", TypeValeurProp::DepuisChaine(QString()));
    p.Ajouter("b", TypeValeurProp::DepuisBoolean(true));
    p.AjouterSet("e", TypeByteSet::De({1, 2, 255}).Octets.data(), 32);
    p.AjouterBlob("o", "\x00\x7F\xFF", 3);
    p.Ajouter("o2", TypeValeurProp::DepuisChaine("z"));
    p.AjouterBlob("sous.vide", nullptr, 0);
    p.Ajouter("sous.n", TypeValeurProp::DepuisInteger(5));

    QDomDocument doc;
    doc.appendChild(doc.createElement(QStringLiteral("Options")));
    TSauvegardeurXML::EcrireXML(&p, doc.documentElement());
    QTemporaryDir dir;
    const QString chemin = dir.filePath(QStringLiteral("Options.xml"));
    ASSERT_TRUE(EnregistrerDocumentXML(doc, chemin));

    // The tree is read from a second document loaded from the file, so the parser and the layout
    // added between elements take part in the round trip.
    QDomDocument relu;
    ASSERT_TRUE(ChargerDocumentXML(chemin, relu));
    TProprietes q;
    EXPECT_EQ(TSauvegardeurXML::LireXML(q, relu.documentElement()), 0);
    EXPECT_TRUE(test::ArbresEgaux(p, q));
}

TEST(SauvegardeurXML, TexteAvecSautsDeLigneSeuls)
{
    QDomDocument doc;
    TProprietes p;
    // A lone "\n" and a lone "\r" both end up as "\r\n", whatever the line ends of the editor that
    // saved the document.
    TSauvegardeurXML::LireXML(p, Racine(doc, QStringLiteral("<String nom=\"t\">a\nb\rc</String>")));
    EXPECT_EQ(p.Get("t", QString()), QStringLiteral("a\r\nb\r\nc"));
}

TEST(SauvegardeurXML, LectureTolerante)
{
    QDomDocument doc;
    TProprietes p;
    // Forms the writer does not produce but the reader accepts: a comment between entries, a
    // boolean as a word in capitals or as a number other than 0, blanks around an integer, a
    // dotted name in "nom" and a set shorter than 32 bytes.
    TSauvegardeurXML::LireXML(
        p, Racine(doc, QStringLiteral("<!-- note --><Boolean nom=\"v\" val=\"TRUE\"/><Boolean nom=\"w\" val=\"2\"/>"
                                      "<Integer nom=\"a.b\" val=\" 12 \"/><Set nom=\"s\">0E</Set>")));
    EXPECT_TRUE(p.Get("v", false));
    EXPECT_TRUE(p.Get("w", false));
    EXPECT_EQ(p.Get("a.b", int32_t(0)), 12);
    TypeByteSet s;
    ASSERT_TRUE(p.GetSet("s", s.Octets.data(), 32));
    // 0E is 00001110 in binary, thus members 1, 2 and 3 of the first byte; the 31 bytes not given
    // count as zero.
    EXPECT_EQ(s, TypeByteSet::De({1, 2, 3}));
}

TEST(SauvegardeurXML, ValeursMalFormeesRefusees)
{
    struct Cas
    {
        QString contenu;
        QString message;
    };
    // In the <Set> case, 66 digits make 33 bytes, one more than a set holds. All of them are valid
    // digits, so the length alone causes the refusal, and the message shows the first 40 followed
    // by "…". In the case of "a" and "A", the names differ only by case and are taken as
    // duplicates; that message comes from the list holding the names.
    const std::vector<Cas> cas = {
        {QStringLiteral("<Entier nom=\"a\" val=\"1\"/>"), QStringLiteral("Tag de type inconnu : Entier")},
        {QStringLiteral("<integer nom=\"a\" val=\"1\"/>"), QStringLiteral("Tag de type inconnu : integer")},
        {QStringLiteral("<Integer nom=\"a\" val=\"x\"/>"), QStringLiteral("'x' n'est pas une valeur entière correcte")},
        {QStringLiteral("<Integer nom=\"a\" val=\"2147483648\"/>"),
         QStringLiteral("'2147483648' n'est pas une valeur entière correcte")},
        // A Cardinal keeps no truncated value: out of range is a conversion error.
        {QStringLiteral("<Cardinal nom=\"a\" val=\"-1\"/>"), QStringLiteral("'-1' n'est pas une valeur entière correcte")},
        {QStringLiteral("<Cardinal nom=\"a\" val=\"4294967296\"/>"),
         QStringLiteral("'4294967296' n'est pas une valeur entière correcte")},
        {QStringLiteral("<Boolean nom=\"a\" val=\"oui\"/>"), QStringLiteral("'oui' n'est pas une valeur booléenne correcte")},
        {QStringLiteral("<Extended nom=\"a\" val=\"1,5\"/>"),
         QStringLiteral("'1,5' n'est pas une valeur en virgule flottante correcte")},
        // Hexadecimal text is taken whole or refused, never silently shortened.
        {QStringLiteral("<Blob nom=\"a\">ABC</Blob>"), QStringLiteral("'ABC' n'est pas un texte hexadécimal correct")},
        {QStringLiteral("<Blob nom=\"a\">ABZZ</Blob>"), QStringLiteral("'ABZZ' n'est pas un texte hexadécimal correct")},
        {QStringLiteral("<Set nom=\"a\">%1</Set>").arg(QString(66, QLatin1Char('0'))),
         QStringLiteral("'%1…' n'est pas un texte hexadécimal correct").arg(QString(40, QLatin1Char('0')))},
        {QStringLiteral("<Integer nom=\"a\" val=\"1\"/><Integer nom=\"A\" val=\"2\"/>"),
         QStringLiteral("La liste de chaînes n'autorise pas les doublons")},
        // An entry without its name is a bad entry, not one named "".
        {QStringLiteral("<Integer val=\"1\"/>"), QStringLiteral("Élément \"Integer\" sans attribut \"nom\"")},
        {QStringLiteral("<Proprietes nom=\"p\"><String>x</String></Proprietes>"),
         QStringLiteral("Élément \"String\" sans attribut \"nom\"")},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(MessageLecture(c.contenu), c.message) << c.contenu.toStdString();
}

TEST(SauvegardeurXML, LectureInterrompueGardeCeQuiEstLu)
{
    QDomDocument doc;
    TProprietes p;
    // This entry existed before the reading: it must be gone even though the reading fails,
    // because the tree is emptied first. "a" precedes the bad element and stays, while "b" follows
    // it and is never reached.
    p.Ajouter("ancien", TypeValeurProp::DepuisInteger(1));
    EXPECT_THROW(TSauvegardeurXML::LireXML(
                     p, Racine(doc, QStringLiteral("<Integer nom=\"a\" val=\"1\"/><Inconnu/><Integer nom=\"b\" val=\"2\"/>"))),
                 EExceptionSauvegardeurXML);
    EXPECT_FALSE(p.ProprieteExiste("ancien"));
    EXPECT_TRUE(p.ProprieteExiste("a"));
    EXPECT_FALSE(p.ProprieteExiste("b"));
}

namespace {

// AImbrication sub-tree elements named ANom, one inside the other, around an integer.
QString ArbreImbrique(int AImbrication, const QString& ANom)
{
    // The integer at the centre counts as a level too: the depth is AImbrication times the number
    // of segments in ANom, plus 1.
    QString r;
    for (int i = 0; i < AImbrication; ++i)
        r += QStringLiteral("<Proprietes nom=\"%1\">").arg(ANom);
    r += QStringLiteral("<Integer nom=\"x\" val=\"1\"/>");
    for (int i = 0; i < AImbrication; ++i)
        r += QStringLiteral("</Proprietes>");
    return r;
}

} // namespace

TEST(SauvegardeurXML, ArbreTropProfondRefuse)
{
    // Nesting and the segments of dotted names count together.
    const int max = ProfondeurMaxArbres;
    const QString refus = QStringLiteral("Arbre de propriétés trop profond : plus de %1 niveaux").arg(max);
    const QString aucune = QStringLiteral("<aucune exception>");
    // With the integer counted, max - 1 sub-trees reach exactly the limit and max sub-trees pass
    // it by one. In "noms pointes" the nesting alone is only half the limit; the second segment of
    // each name takes it over. The last case holds a single element whose name has max + 1
    // segments.
    const struct { const char* Cas; QString Contenu; QString Attendu; } cas[] = {
        {"a la limite", ArbreImbrique(max - 1, "a"), aucune},
        {"au-dela", ArbreImbrique(max, "a"), refus},
        {"noms pointes", ArbreImbrique(max / 2, "a.a"), refus},
        {"nom pointe seul", QStringLiteral("<Integer nom=\"%1\" val=\"1\"/>").arg(QString("a.").repeated(max) + "a"), refus},
    };
    for (const auto& c : cas)
        EXPECT_EQ(MessageLecture(c.Contenu), c.Attendu) << c.Cas;
}

// One depth rule for reading and writing: a tree at the limit (nesting and a dotted name
// together), written into a settings document under its envelope, is read again whole; a tree one
// level deeper, built in memory, is refused at the writing and nothing is written.
TEST(SauvegardeurXML, UnArbreALaLimiteEcritEstRelu)
{
    const int max = ProfondeurMaxArbres;
    // The path has max - 10 segments, "a" plus max - 11 times ".n"; the 10 levels of the name in
    // feuille complete it to max.
    QString chemin = QStringLiteral("a");
    for (int i = 1; i < max - 10; ++i)
        chemin += QStringLiteral(".n");
    TProprietes feuille;
    feuille.Ajouter(QStringLiteral("x.y.z.t.u.v.w.k.l.m"), TypeValeurProp::DepuisInteger(256)); // 10 levels in one name
    TProprietes p;
    p.Ajouter(chemin, TypeValeurProp::DepuisProprietes(feuille.CreerCopie()));
    // Guards the arithmetic above: if the limit or the way of counting changed, the test would
    // otherwise go on without standing at the limit.
    ASSERT_EQ(ProfondeurArbre(p), max);

    QDomDocument doc;
    // The two enclosing elements make the document deeper than the tree it carries. The document
    // loader has its own limit, ProfondeurMaxDocumentXML, which has to leave room for them.
    QDomElement racine = doc.createElement(QStringLiteral("Reglages"));
    doc.appendChild(racine);
    QDomElement options = doc.createElement(QStringLiteral("Options"));
    racine.appendChild(options);
    TSauvegardeurXML::EcrireXML(&p, options);
    QTemporaryDir dir;
    const QString fichier = dir.filePath(QStringLiteral("Profond.xml"));
    ASSERT_TRUE(EnregistrerDocumentXML(doc, fichier));
    QDomDocument relu;
    const TStatut lu = ChargerDocumentXML(fichier, relu);
    ASSERT_TRUE(lu) << lu.Message().toStdString();
    TProprietes q;
    // LireXML takes the element whose children are the properties, thus <Options> and not the root
    // <Reglages>, which would be read as holding an unknown element.
    ASSERT_EQ(TSauvegardeurXML::LireXML(q, relu.documentElement().firstChildElement()), 0);
    EXPECT_TRUE(test::ArbresEgaux(p, q));

    TProprietes plus;
    plus.Ajouter(QStringLiteral("haut"), TypeValeurProp::DepuisProprietes(p.CreerCopie()));
    ASSERT_GT(ProfondeurArbre(plus), max);
    QDomDocument refuse;
    refuse.appendChild(refuse.createElement(QStringLiteral("Options")));
    EXPECT_THROW(TSauvegardeurXML::EcrireXML(&plus, refuse.documentElement()), EExceptionSauvegardeur);
    // No child at all: the refusal comes before the first element is appended, so a settings
    // document is not left with half a tree.
    EXPECT_FALSE(refuse.documentElement().hasChildNodes());
}

TEST(SauvegardeurXML, DocumentsRefusesAvantDEtreConstruits)
{
    QTemporaryDir dir;
    // Writes a file and answers its path. The QFile is closed when the lambda returns, so the
    // content is complete on disk before the loader opens it.
    const auto ecrire = [&](const char* ANom, const QByteArray& AOctets) {
        QFile f(dir.filePath(ANom));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AOctets);
        return f.fileName();
    };
    // 20,000 levels: a document object that deep would be freed by as many nested calls.
    QByteArray profond = "<Options>";
    // The elements are never closed, which is enough here: the message checked below is the one
    // about depth, so the refusal comes before the parser meets the premature end.
    for (int i = 0; i < 20000; ++i)
        profond += "<Proprietes nom=\"a\">";
    QDomDocument doc;
    const TStatut tropProfond = ChargerDocumentXML(ecrire("profond.xml", profond), doc);
    EXPECT_FALSE(tropProfond);
    EXPECT_TRUE(tropProfond.Message().startsWith(
        QStringLiteral("Document XML trop profond : plus de %1 niveaux").arg(ProfondeurMaxDocumentXML)))
        << tropProfond.Message().toStdString();

    // Well-formed, and 19 bytes over the limit because of the two tags (9 and 10 bytes): only its
    // size can have it refused.
    QByteArray enorme = "<Options>" + QByteArray(TailleMaxDocumentXML, ' ') + "</Options>";
    TErreurAnalyseXML analyse;
    const TStatut tropGrand = ChargerDocumentXML(ecrire("enorme.xml", enorme), doc, nullptr, &analyse);
    EXPECT_FALSE(tropGrand);
    EXPECT_TRUE(tropGrand.Message().contains("au-delà")) << tropGrand.Message().toStdString();
    EXPECT_FALSE(analyse.EstMalforme) << "a refusal before parsing is no syntax error";
}

// A device or a pipe given as a document is refused at once: /dev/zero reports a size of 0 and
// never ends, a FIFO blocks an opening that waits for a writer.
TEST(SauvegardeurXML, UnPeripheriqueOuUnTubeNEstPasUnDocument)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString tube = dir.filePath(QStringLiteral("tube.xml"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    // Neither path leads to a regular file. If the loader opened the pipe to find that out, the
    // test would hang instead of failing, since nothing ever writes to it.
    for (const QString& chemin : {QStringLiteral("/dev/zero"), tube}) {
        QDomDocument doc;
        const TStatut refus = ChargerDocumentXML(chemin, doc);
        EXPECT_FALSE(refus) << chemin.toStdString();
        EXPECT_TRUE(refus.Message().contains(QStringLiteral("pas un fichier ordinaire"))) << refus.Message().toStdString();
    }
}

TEST(SauvegardeurXML, UnDocumentMalFormeDitOuEtPourquoi)
{
    QDomDocument doc;
    TErreurAnalyseXML analyse;
    const TStatut refus = LireDocumentXML("<Options>\n <Integer nom=\"a\" val=\"1\">\n</Options>\n", doc, nullptr, &analyse);
    EXPECT_FALSE(refus);
    EXPECT_TRUE(analyse.EstMalforme);
    EXPECT_EQ(analyse.Ligne, 3);
    EXPECT_GT(analyse.Colonne, 0);
    EXPECT_FALSE(analyse.Raison.isEmpty());
    EXPECT_EQ(analyse.Code, int(QXmlStreamReader::NotWellFormedError));
    EXPECT_TRUE(refus.Message().contains(QStringLiteral("ligne 3"))) << refus.Message().toStdString();
    // The message begins with the parser's reason and adds the position, so a caller can show it
    // as it stands or use the separate fields.
    EXPECT_TRUE(refus.Message().startsWith(analyse.Raison)) << refus.Message().toStdString();

    // An unfinished document, and a well-formed one that leaves the findings untouched.
    analyse = {};
    EXPECT_FALSE(LireDocumentXML("<Options><Integer", doc, nullptr, &analyse));
    EXPECT_TRUE(analyse.EstMalforme);
    EXPECT_EQ(analyse.Code, int(QXmlStreamReader::PrematureEndOfDocumentError));
    analyse = {};
    EXPECT_TRUE(LireDocumentXML("<Options><Integer nom=\"a\" val=\"1\"/></Options>", doc, nullptr, &analyse));
    EXPECT_FALSE(analyse.EstMalforme);
    EXPECT_EQ(doc.documentElement().firstChildElement().attribute(QStringLiteral("nom")), QStringLiteral("a"));
}

TEST(SauvegardeurXML, OctetsUtf8InvalidesLusCommeCaractereDeRemplacement)
{
    const QByteArray octets = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Options>\n"
                              "<String nom=\"a\">bon</String>\n<String nom=\"b\">mauvais \xE9</String>\n</Options>\n";
    QDomDocument doc;
    EXPECT_FALSE(LireDocumentXML(octets, doc)) << "unrepaired, the document is malformed";
    QList<int> lignes;
    // Passing a list is what allows the repair: the same bytes were refused just above without
    // one. The list receives the lines touched, so that the caller can report them.
    const TStatut repare = LireDocumentXML(octets, doc, &lignes);
    ASSERT_TRUE(repare) << repare.Message().toStdString();
    EXPECT_EQ(lignes, QList<int>{4});
    TProprietes p;
    TSauvegardeurXML::LireXML(p, doc.documentElement());
    EXPECT_EQ(p.Get("a", QString()), QStringLiteral("bon"));
    EXPECT_EQ(p.Get("b", QString()), QStringLiteral("mauvais \uFFFD"));

    // A document in another encoding is not touched.
    const QByteArray latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Options><String nom=\"c\">\xE9</String></Options>";
    // Emptied because it still holds the 4 of the previous reading. Here E9 is valid in the
    // declared encoding, so nothing is replaced and no line is reported.
    lignes.clear();
    ASSERT_TRUE(LireDocumentXML(latin1, doc, &lignes));
    EXPECT_TRUE(lignes.isEmpty());
    // The tree p is used again without being cleared, as LireXML empties it first.
    TSauvegardeurXML::LireXML(p, doc.documentElement());
    EXPECT_EQ(p.Get("c", QString()), QStringLiteral("\u00E9"));
}

TEST(SauvegardeurXML, UnFichierCreeEstFermeAuxAutres)
{
    QDomDocument doc;
    doc.appendChild(doc.createElement(QStringLiteral("Options")));
    QTemporaryDir dir;
    ASSERT_TRUE(EnregistrerDocumentXML(doc, dir.filePath("o.xml")));
    // The two read permissions are masked out of the others and must both be absent: settings are
    // readable by their owner only, whatever the usual mode of new files.
    EXPECT_EQ(QFileInfo(dir.filePath("o.xml")).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
}

TEST(SauvegardeurXML, EnregistrementEchoueSansToucherLAncienFichier)
{
    QDomDocument doc;
    doc.appendChild(doc.createElement(QStringLiteral("Options")));
    QTemporaryDir dir;
    // The directory "absent" does not exist, so the file cannot be created. The failure comes back
    // as a status with a message, not as an exception, and the loading below confirms that no
    // document was left there.
    const TStatut statut = EnregistrerDocumentXML(doc, dir.filePath(QStringLiteral("absent/x.xml")));
    EXPECT_FALSE(statut);
    EXPECT_FALSE(statut.Message().isEmpty());
    QDomDocument relu;
    EXPECT_FALSE(ChargerDocumentXML(dir.filePath(QStringLiteral("absent/x.xml")), relu));
}

TEST(SauvegardeurXML, UnDisquePleinGardeLeDocumentPrecedent)
{
    QTemporaryDir dir;
    // A tiny disk of its own makes the lack of space real without filling the machine's. Where it
    // cannot be mounted, the test is skipped, not failed.
    test::TPetitDisqueEssai disque(dir.filePath(QStringLiteral("disque")), 512 * 1024);
    if (!disque.Monte())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    const QString chemin = disque.Chemin(QStringLiteral("Options.xml"));
    QDomDocument precedent;
    precedent.appendChild(precedent.createElement(QStringLiteral("Options")));
    ASSERT_TRUE(EnregistrerDocumentXML(precedent, chemin));
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The reference for the comparison at the end. The file is closed right after, so that the
    // same QFile can be opened again and read the content then on disk.
    const QByteArray octets = f.readAll();
    f.close();

    // A document of some 40 KB on a disk with 8 KiB left: its end does not fit.
    QDomDocument doc;
    doc.appendChild(doc.createElement(QStringLiteral("Options")));
    TProprietes p;
    for (int i = 0; i < 1000; ++i)
        p.Ajouter(QStringLiteral("Cle%1").arg(i), TypeValeurProp::DepuisChaine(QStringLiteral("valeur %1").arg(i)));
    TSauvegardeurXML::EcrireXML(&p, doc.documentElement());
    // The order matters: the first document has to be saved while there is room, and the disk
    // filled only then, so that the second save fails partway.
    disque.Remplir(QStringLiteral("remplissage"), 8192);
    const TStatut s = EnregistrerDocumentXML(doc, chemin);
    ASSERT_FALSE(s);
    EXPECT_TRUE(s.Message().startsWith(QStringLiteral("Disque plein : le fichier ") + chemin)) << s.Message().toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), octets);
    // Only the previous document and the filler remain: the incomplete new file has been removed
    // and takes up no space on a disk that is already full.
    EXPECT_EQ(disque.Entrees(), (QStringList{"Options.xml", "remplissage"}));
}

// Texts and numbers that a settings file must give back as they were written: blanks alone (a
// separator of one space or one tab), and doubles at their limits.
TEST(SauvegardeurXML, TextesDeBlancsEtNombresAuxLimitesRelus)
{
    // The last text holds "]]>" and the five characters "&amp;", which must come back as those
    // characters and not as a single "&". "  a  " has blanks around a letter, so it takes the
    // ordinary text path and not the CDATA one.
    const std::vector<QString> textes = {QStringLiteral(" "), QStringLiteral("\t"), QStringLiteral(" \t "),
                                         QStringLiteral("\r\n"), QStringLiteral("  a  "),
                                         QStringLiteral("\xF0\x9F\x98\x80 ]]> &amp;")};
    // The two largest values need the 17-digit form, since fifteen digits would round them past
    // the range of a double. 5e-324 is the smallest positive double, where a loss would give 0.
    const std::vector<double> nombres = {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                                         1e-300, 5e-324, 0.0, -1.5, 1e20};
    TProprietes p;
    for (size_t i = 0; i < textes.size(); ++i)
        p.Ajouter(QStringLiteral("t%1").arg(i), TypeValeurProp::DepuisChaine(textes[i]));
    // Each number is stored under both kinds, Extended and TDateTime, as both are written as
    // floating-point text.
    for (size_t i = 0; i < nombres.size(); ++i) {
        p.Ajouter(QStringLiteral("x%1").arg(i), TypeValeurProp::DepuisExtended(nombres[i]));
        p.Ajouter(QStringLiteral("d%1").arg(i), TypeValeurProp::DepuisTDateTime(nombres[i]));
    }
    QDomDocument doc;
    doc.appendChild(doc.createElement(QStringLiteral("Options")));
    TSauvegardeurXML::EcrireXML(&p, doc.documentElement());
    QDomDocument relu;
    // Goes through the text and the parser rather than reading the DOM just built: blanks between
    // elements are lost only when a document is parsed.
    ASSERT_TRUE(LireDocumentXML(TexteDocumentXML(doc), relu));
    TProprietes q;
    TSauvegardeurXML::LireXML(q, relu.documentElement());
    // The defaults, "?" here and 1.0 below, are not among the tested values, so an entry lost on
    // the way cannot pass for one read correctly.
    for (size_t i = 0; i < textes.size(); ++i)
        EXPECT_EQ(q.Get(QStringLiteral("t%1").arg(i), QStringLiteral("?")), textes[i]) << i;
    for (size_t i = 0; i < nombres.size(); ++i) {
        EXPECT_EQ(double(q.Get(QStringLiteral("x%1").arg(i), 1.0L)), nombres[i]) << i;
        EXPECT_EQ(q.Get(QStringLiteral("d%1").arg(i), TDateTime(1.0)).Valeur(), nombres[i]) << i;
    }
}
