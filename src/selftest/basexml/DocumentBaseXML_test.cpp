#include "selftest/basexml/DocumentBaseXML.h"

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

} // namespace
} // namespace orv
