#include "selftest/basexml/DocumentBaseXML.h"

#include "platform/rtl/Exception.h"

#include <QDomElement>

#include <gtest/gtest.h>

namespace orv {
namespace {

// Bytes that are no XML document answer the parser's reason with where it stopped; a document
// answers its root. A document received may be hostile: one nested 100,000 levels deep (its
// object took over a minute to build and free) is refused before it is built.
TEST(DocumentBaseXML, LaLectureRepondLeDocumentOuLaRaisonEtLEndroit)
{
    const struct
    {
        const char* Nom;
        QByteArray Octets;
        QString Racine; // empty: refused
        QString Endroit;
    } cas[] = {
        {"document", "<?xml version=\"1.0\"?>\n<InfoOV><InfoBase/></InfoOV>", QStringLiteral("InfoOV"), {}},
        {"unclosed element", "<InfoOV>\n  <InfoBase>\n</InfoOV>", {}, QStringLiteral("(ligne 3, colonne")},
        {"text only", "pas du XML", {}, QStringLiteral("(ligne 1, colonne")},
        {"nothing", {}, {}, QStringLiteral("(ligne")},
        {"100,000 levels deep",
         "<InfoOV>" + QByteArray("<Cours id=\"1\">").repeated(100000) + QByteArray("</Cours>").repeated(100000) + "</InfoOV>",
         {}, QStringLiteral("trop profond")},
    };
    for (const auto& c : cas) {
        const TStatutOu<QDomDocument> lu = LireDocumentBaseXML(c.Octets);
        ASSERT_EQ(lu.EstSucces(), !c.Racine.isEmpty()) << c.Nom << ": " << lu.Message().toStdString();
        if (lu) {
            EXPECT_EQ(lu.Valeur().documentElement().tagName(), c.Racine) << c.Nom;
            continue;
        }
        EXPECT_TRUE(lu.Message().contains(c.Endroit)) << c.Nom << ": " << lu.Message().toStdString();
        EXPECT_GT(lu.Message().indexOf(QStringLiteral(" (ligne")), 0) << c.Nom;
    }
}

// A name written and read back is the same name, the characters XML gives a meaning to, blanks
// and line ends included. A character that XML 1.0 cannot hold refuses the whole document, naming
// where it stands: the writer dropped a control character without a word, and stopped in the
// middle of the document at half of a surrogate pair.
TEST(DocumentBaseXML, UnNomFaitLAllerRetourOuLeDocumentEstRefuse)
{
    const struct
    {
        const char* Cas;
        QString Nom;
        QString Refus; // empty: written and read back
    } cas[] = {
        {"signes du XML", QStringLiteral("<Dupont & Fils> \"l'aîné\""), {}},
        {"blancs et fins de ligne", QStringLiteral("a\tb\nc\r\nd  e "), {}},
        {"hors du plan de base", QStringLiteral("Zoé \U0001F600"), {}},
        {"caractère de commande", QStringLiteral("Re") + QChar(0x1) + QStringLiteral("gis"),
         QStringLiteral("Élément \"Professeur\" : l'attribut \"nom\" contient le caractère U+0001")},
        {"moitié d'une paire", QStringLiteral("Regis") + QChar(0xD800),
         QStringLiteral("Élément \"Professeur\" : l'attribut \"nom\" contient le caractère U+D800")},
        {"non-caractère", QStringLiteral("Regis") + QChar(0xFFFF),
         QStringLiteral("Élément \"Professeur\" : l'attribut \"nom\" contient le caractère U+FFFF")},
    };
    for (const auto& c : cas) {
        QDomDocument d = CreerDocumentBaseXML(QStringLiteral("InfoOV"));
        QDomElement e = d.createElement(QStringLiteral("Professeur"));
        e.setAttribute(QStringLiteral("id"), 1);
        e.setAttribute(QStringLiteral("nom"), c.Nom);
        d.documentElement().appendChild(e);
        if (!c.Refus.isEmpty()) {
            try {
                (void)EcrireDocumentBaseXML(d);
                ADD_FAILURE() << c.Cas << ": written";
            } catch (const EConvertError& ex) {
                EXPECT_TRUE(ex.Message().startsWith(c.Refus)) << c.Cas << ": " << ex.Message().toStdString();
            }
            continue;
        }
        const TStatutOu<QDomDocument> lu = LireDocumentBaseXML(EcrireDocumentBaseXML(d));
        ASSERT_TRUE(lu) << c.Cas << ": " << lu.Message().toStdString();
        EXPECT_EQ(lu.Valeur().documentElement().firstChildElement(QStringLiteral("Professeur")).attribute(QStringLiteral("nom")),
                  c.Nom)
            << c.Cas;
    }
}

} // namespace
} // namespace orv
