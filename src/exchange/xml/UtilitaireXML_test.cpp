/*
 * Exercises the XML utility through its public functions alone, comparing both channels by which
 * it reports: the status returned and the lines handed to a tracer. Input files and schemas are
 * written into a temporary folder by the fixture, while documents needed only in memory are parsed
 * from literals. The recording tracer accumulates lines across calls, so a test that validates
 * several times clears it in between, or the exact list comparisons would see earlier lines. Texts
 * are compared with their accents and trailing spaces, so a change of wording in the utility shows
 * up here.
 */
#include "exchange/xml/UtilitaireXML.h"

#include "core/trace/Trace.h"

#include <QDomProcessingInstruction>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv {
namespace {

// Keeps every traced text as one line.
class TTraceurLignesXML : public TCustomTraceur
{
public:
    using TCustomTraceur::TracerChaine;
    // Overriding one overload hides the inherited ones of the same name; the using declaration
    // above keeps them callable on this type. The text is returned unchanged.
    QString TracerChaine(const QString& AChaine) override
    {
        Lignes.append(AChaine);
        return AChaine;
    }
    QStringList Lignes;
};

// GoogleTest builds a new fixture for each test, so the recorded lines start empty and the folder,
// removed with its contents on destruction, is not shared between tests.
class UtilitaireXML : public ::testing::Test
{
protected:
    // The local QFile closes on return, which flushes the bytes before a caller opens the path.
    // Writing again under the same name replaces the former content. The open is checked with
    // EXPECT because ASSERT cannot be used in a function that returns a value.
    QString Fichier(const QString& ANom, const QByteArray& AContenu)
    {
        const QString chemin = FDossier.filePath(ANom);
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AContenu);
        return chemin;
    }
    static QDomDocument Document(const QByteArray& ATexte)
    {
        QDomDocument document;
        EXPECT_TRUE(document.setContent(ATexte));
        return document;
    }

    QTemporaryDir FDossier;
    TTraceurLignesXML FTraceur;
};

TEST_F(UtilitaireXML, AMissingFileAnswersItsStatusAndTracesTwoLines)
{
    const QString absent = FDossier.filePath(QStringLiteral("absent.xml"));
    QDomDocument document;
    TStatut statut = ChargerXML(absent, document, &FTraceur);
    ASSERT_FALSE(statut);
    // The same text is expected as the status message and as the first traced line; the second
    // line is a fixed sentence without the file name.
    const QString message = QStringLiteral("Le fichier \"%1\" est introuvable").arg(absent);
    EXPECT_EQ(statut.Message(), message);
    EXPECT_EQ(FTraceur.Lignes, QStringList({message, QStringLiteral("L'initialisation du document a échoué")}));

    // A folder is no file to load either; without tracer nothing is traced, the status is the same.
    TStatut dossier = VerifierExistanceFichier(FDossier.path());
    // The path exists here, so existence alone is not enough: it has to be a file.
    ASSERT_FALSE(dossier);
    EXPECT_FALSE(ChargerXML(absent, document, nullptr));
    EXPECT_TRUE(VerifierExistanceFichier(Fichier(QStringLiteral("present.xml"), "<a/>")));
}

TEST_F(UtilitaireXML, ASyntaxErrorTracesItsLineReasonAndCode)
{
    const QString chemin = Fichier(QStringLiteral("casse.xml"), "<EXPORT>\n<Integer nom=\"a\">\n</EXPORT>\n");
    QDomDocument document;
    TStatut statut = ChargerXML(chemin, document, &FTraceur);
    ASSERT_FALSE(statut);
    ASSERT_EQ(FTraceur.Lignes.size(), 3) << FTraceur.Lignes.join(u'|').toStdString();
    EXPECT_EQ(FTraceur.Lignes[0], QStringLiteral("ErreurStatut ligne 3"));
    ASSERT_TRUE(FTraceur.Lignes[1].startsWith(QStringLiteral("Raison ")));
    // "Raison " is 7 characters long, so the rest is the parser's own wording. It is reused to
    // build the expected status below, which ties the trace to the message without fixing Qt's
    // text.
    const QString raison = FTraceur.Lignes[1].mid(7);
    EXPECT_FALSE(raison.isEmpty());
    // The code of a document that is not well-formed (QXmlStreamReader::NotWellFormedError).
    EXPECT_EQ(FTraceur.Lignes[2], QStringLiteral("Code 3 "));
    EXPECT_EQ(statut.Message(), QStringLiteral("Le fichier XML n'a pas pu être chargé : %1 (ligne 3)").arg(raison));
}

TEST_F(UtilitaireXML, ADocumentTheLoaderRefusesUnreadTracesTheLoadersMessage)
{
    // 300 open tags and no closing one: the text is malformed as well as too deep, and the
    // expected message shows that the depth limit is what answers. The single traced line tells
    // this path from a syntax error, which traces three.
    QByteArray profond;
    for (int i = 0; i < 300; ++i)
        profond += "<a>";
    QDomDocument document;
    TStatut statut = ChargerXML(Fichier(QStringLiteral("profond.xml"), profond), document, &FTraceur);
    ASSERT_FALSE(statut);
    EXPECT_TRUE(statut.Message().startsWith(QStringLiteral("Document XML trop profond")))
        << statut.Message().toStdString();
    EXPECT_EQ(FTraceur.Lignes, QStringList{statut.Message()});

    // The three leading bytes are the UTF-8 byte order mark, which must not count as content
    // before the root. The document variable that went through the failed load is reused and must
    // now hold the new tree.
    ASSERT_TRUE(ChargerXML(Fichier(QStringLiteral("bon.xml"), "\xEF\xBB\xBF<IMPORT><a/></IMPORT>"), document, &FTraceur));
    EXPECT_EQ(document.documentElement().tagName(), QStringLiteral("IMPORT"));
}

TEST_F(UtilitaireXML, NodesCountedAttributesAndChildrenDownTheTree)
{
    const struct
    {
        // The last case adds up as follows: x is 1, b and the text beside it make 3, then inside b
        // the attribute y and the child c make 5. In the third case z and the two b elements give
        // 3, and the single text in each b adds nothing.
        const char* Document;
        int32_t Attendu;
    } cas[] = {
        // Two attributes and one text child: the text is not counted.
        {"<a x=\"1\" y=\"2\">texte</a>", 2},
        {"<a/>", 0},
        // Two children, each with its single text.
        {"<a z=\"1\"><b>1</b><b>2</b></a>", 3},
        // A text beside an element is a child like the others.
        {"<a x=\"1\"><b y=\"2\"><c/></b>texte</a>", 5},
    };
    for (const auto& c : cas) {
        const QDomDocument document = Document(c.Document);
        // Starting from 10 rather than 0 proves that the function adds to the caller's counter
        // instead of overwriting it.
        int32_t nombre = 10;
        GetNombreTotalNoeudFils(document.documentElement(), nombre);
        EXPECT_EQ(nombre, 10 + c.Attendu) << c.Document;
    }
}

TEST_F(UtilitaireXML, TheHeaderAndTheNodeOperations)
{
    QDomDocument document = Document("<ANCIEN><x/></ANCIEN>");
    QDomElement racine = InitialiserEnteteFichierExport(document, QStringLiteral("EXPORT"), QStringLiteral("1.0"),
                                                        QStringLiteral("UTF-8"));
    EXPECT_EQ(document.documentElement(), racine);
    EXPECT_EQ(racine.tagName(), QStringLiteral("EXPORT"));
    // QDom represents the XML declaration as a processing instruction, and it has to be the first
    // child since XML allows nothing before it.
    ASSERT_TRUE(document.firstChild().isProcessingInstruction());
    EXPECT_EQ(document.firstChild().toProcessingInstruction().data(), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\""));
    EXPECT_EQ(racine.childNodes().count(), 0) << "the former content goes";

    QDomElement section;
    EXPECT_TRUE(AjouterXMLNode(racine, QStringLiteral("Proprietes"), section));
    EXPECT_EQ(section.parentNode(), racine);
    EXPECT_TRUE(AjouterXMLNodeAttribut(section, QStringLiteral("nom"), QStringLiteral("GENERAL")));
    EXPECT_EQ(GetXMLAttributValue(section, QStringLiteral("nom")), QStringLiteral("GENERAL"));
    EXPECT_EQ(GetXMLAttributValue(section, QStringLiteral("val")), QString());
    // The value goes in unescaped and reads back the same; the character < needs escaping only in
    // serialised text, not in the DOM.
    EXPECT_TRUE(AjouterXMLNodeElement(section, QStringLiteral("String"), QStringLiteral("a < b")));
    EXPECT_EQ(section.firstChildElement().text(), QStringLiteral("a < b"));

    // What the DOM would take and no parser read back, a second root, a node without parent.
    QDomElement refuse;
    // The calls run while this array is being initialised, in the order written, so the whole set
    // of failed operations has already acted on the tree when the loop starts. The checks after
    // the loop therefore cover their combined effect.
    const struct
    {
        const char* Cas;
        TStatut Statut;
        QString Message;
    } echecs[] = {
        {"name with a space", AjouterXMLNode(racine, QStringLiteral("a b"), refuse),
         QStringLiteral("L'ajout du noeud a b à échoué")},
        {"second root", AjouterXMLNode(document, QStringLiteral("AUTRE"), refuse),
         QStringLiteral("L'ajout du noeud AUTRE à échoué")},
        {"null node", AjouterXMLNode(QDomNode(), QStringLiteral("a"), refuse), QStringLiteral("L'ajout du noeud a à échoué")},
        {"attribute of a text", AjouterXMLNodeAttribut(section.firstChildElement().firstChild(), QStringLiteral("nom"), {}),
         QStringLiteral("L'ajout de l'attribut nom à échoué")},
        {"element named by a digit", AjouterXMLNodeElement(racine, QStringLiteral("1a"), {}),
         QStringLiteral("L'ajout de l'element 1a à échoué")},
        {"node without parent", SupprimerNode(document.createElement(QStringLiteral("seul"))),
         QStringLiteral("La suppression de l'element seul à échoué")},
    };
    for (const auto& e : echecs) {
        ASSERT_FALSE(e.Statut) << e.Cas;
        EXPECT_EQ(e.Statut.Message(), e.Message) << e.Cas;
    }
    // The output element stays null after the three refused additions, and the root still has its
    // one section: the refused name 1a left no partial element behind.
    EXPECT_TRUE(refuse.isNull());
    EXPECT_EQ(racine.childNodes().count(), 1);

    // QDomNode is a handle on a shared node, so passing section by value still detaches the real
    // node, as the count seen through racine confirms.
    EXPECT_TRUE(SupprimerNode(section));
    EXPECT_EQ(racine.childNodes().count(), 0);
}

TEST_F(UtilitaireXML, FileUrls)
{
    // An absolute Unix path brings its own slash, so the result has three slashes and not four. A
    // bare name is only prefixed, not resolved against the current folder.
    const struct
    {
        const char* Nom;
        const char* Url;
    } cas[] = {
        {"C:\\Formats\\format.xsd", "file:///C:/Formats/format.xsd"},
        {"/srv/formats/format.xsd", "file:///srv/formats/format.xsd"},
        {"format.xsd", "file:///format.xsd"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Fichier2Url(QString::fromUtf8(c.Nom)), QString::fromUtf8(c.Url)) << c.Nom;
}

// A format of lines, each with its number; with a namespace when given one.
QByteArray SchemaLignes(const char* AEspace)
{
    // With a namespace, elementFormDefault makes the nested Ligne belong to it as well as FORMAT;
    // the schema's own tags keep the xs prefix because the default namespace is taken. A null
    // argument inserts nothing.
    const QByteArray espace = AEspace != nullptr
                                  ? QByteArray(" targetNamespace=\"") + AEspace + "\" xmlns=\"" + AEspace +
                                        "\" elementFormDefault=\"qualified\""
                                  : QByteArray();
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"" + espace + ">\n"
           " <xs:element name=\"FORMAT\">\n"
           "  <xs:complexType>\n"
           "   <xs:sequence>\n"
           "    <xs:element name=\"Ligne\" maxOccurs=\"unbounded\">\n"
           "     <xs:complexType><xs:attribute name=\"numero\" type=\"xs:integer\" use=\"required\"/></xs:complexType>\n"
           "    </xs:element>\n"
           "   </xs:sequence>\n"
           "  </xs:complexType>\n"
           " </xs:element>\n"
           "</xs:schema>\n";
}

TEST_F(UtilitaireXML, ADocumentValidAndOneInvalidAgainstASchema)
{
    // The cast gives both list elements the type const char*, without which the list type could
    // not be deduced. The documents below name no namespace, yet must pass in the second round
    // too, against a schema that requires one.
    for (const char* espace : {static_cast<const char*>(nullptr), "urn:orvanel:format"}) {
        SCOPED_TRACE(espace != nullptr ? espace : "no namespace");
        FTraceur.Lignes.clear();
        const QString schema = Fichier(QStringLiteral("lignes.xsd"), SchemaLignes(espace));
        const QDomDocument valide = Document("<FORMAT><Ligne numero=\"1\"/><Ligne numero=\"2\"/></FORMAT>");
        EXPECT_TRUE(ValiderXML(valide, schema, &FTraceur));
        EXPECT_EQ(FTraceur.Lignes, QStringList{QStringLiteral("Validé par le schéma : ") + schema});
        // The document given is not touched: the schema is declared on a copy.
        EXPECT_FALSE(valide.documentElement().hasAttribute(QStringLiteral("xmlns:xsi")));

        FTraceur.Lignes.clear();
        // The value deux is not an xs:integer, so the second Ligne breaks the schema although the
        // document is well-formed.
        const QDomDocument invalide = Document("<FORMAT><Ligne numero=\"1\"/><Ligne numero=\"deux\"/></FORMAT>");
        TStatut statut = ValiderXML(invalide, schema, &FTraceur);
        ASSERT_FALSE(statut);
        ASSERT_EQ(FTraceur.Lignes.size(), 3) << FTraceur.Lignes.join(u'|').toStdString();
        ASSERT_TRUE(FTraceur.Lignes[0].startsWith(QStringLiteral("Erreur ligne ")));
        // "Erreur ligne " is 13 characters long, leaving the number alone. A text that is not a
        // number would convert to 0 and fail the next check.
        const int ligne = FTraceur.Lignes[0].mid(13).toInt();
        EXPECT_GT(ligne, 0);
        const QString raison = FTraceur.Lignes[1].mid(7);
        EXPECT_TRUE(raison.contains(QStringLiteral("deux"))) << raison.toStdString();
        EXPECT_TRUE(FTraceur.Lignes[2].startsWith(QStringLiteral("Code ")));
        // Code 0 is libxml2's value for no error, so a refusal must carry another one.
        EXPECT_NE(FTraceur.Lignes[2], QStringLiteral("Code 0 "));
        EXPECT_EQ(statut.Message(),
                  QStringLiteral("Le document XML n'est pas conforme au schéma : %1 (ligne %2)").arg(raison).arg(ligne));
    }
}

TEST_F(UtilitaireXML, AMissingOrBrokenSchemaIsAStatus)
{
    const QDomDocument document = Document("<FORMAT/>");
    const QString absent = FDossier.filePath(QStringLiteral("absent.xsd"));
    TStatut manquant = ValiderXML(document, absent, &FTraceur);
    ASSERT_FALSE(manquant);
    EXPECT_EQ(manquant.Message(), QStringLiteral("Le fichier \"%1\" est introuvable").arg(absent));
    // A missing schema traces one line, where a missing document given to ChargerXML traces two.
    EXPECT_EQ(FTraceur.Lignes, QStringList{manquant.Message()});

    FTraceur.Lignes.clear();
    // The tag is cut off before it closes, so the schema file is not even XML. The trace gets a
    // fixed sentence, while only the start of the status is compared.
    TStatut casse = ValiderXML(document, Fichier(QStringLiteral("casse.xsd"), "<xs:schema"), &FTraceur);
    ASSERT_FALSE(casse);
    EXPECT_TRUE(casse.Message().startsWith(QStringLiteral("Statut dans l'ajout du schema : ")))
        << casse.Message().toStdString();
    EXPECT_EQ(FTraceur.Lignes, QStringList{QStringLiteral("Le schéma n'a pas pu étre ajouté")});

    // Well-formed, but no schema.
    FTraceur.Lignes.clear();
    TStatut pasUnSchema = ValiderXML(document, Fichier(QStringLiteral("autre.xsd"), "<FORMAT/>"), &FTraceur);
    ASSERT_FALSE(pasUnSchema);
    EXPECT_TRUE(pasUnSchema.Message().startsWith(QStringLiteral("L'initialisation de la validation a échoué")))
        << pasUnSchema.Message().toStdString();
    EXPECT_EQ(FTraceur.Lignes, QStringList{QStringLiteral("L'initialisation de la validation a échoué")});
}

} // namespace
} // namespace orv
