/*
 * Runs the path selection and the element writer against small documents held in memory. The first
 * test compares, for each path, the first node's value and the number of nodes selected. The
 * second builds a document and compares its text.
 */
#include "app/infosdyn/CheminXml.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(CheminXml, SelectionDesCheminsUtilises)
{
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QStringLiteral(
        "<cache_infosdyn><InfosDynamiques><channel><style version=\"3\">css</style></channel>"
        "<LastBuiltDate>hier</LastBuiltDate></InfosDynamiques><users><user login=\"AB\"><item_guid>1</item_guid>"
        "</user><user login=\"CD\"><item_guid>2</item_guid><item_guid>3</item_guid></user></users></cache_infosdyn>")));
    struct Cas
    {
        const char* Chemin;
        const char* Valeur;
        int Nombre;
    };
    const Cas cas[] = {
        {"/cache_infosdyn/InfosDynamiques/channel/style/@version", "3", 1},
        {"/cache_infosdyn/InfosDynamiques/LastBuiltDate/text()", "hier", 1},
        {"/cache_infosdyn/users/user[@login='CD']/item_guid", "2", 2},
        {"/cache_infosdyn/users/user[@login='EF']", "", 0},
        {"/cache_infosdyn/users/user", "1", 2},
        {"/autre/users", "", 0},
        {"/cache_infosdyn/InfosDynamiques/channel/style/@absent", "", 0},
    };
    for (const Cas& c : cas) {
        const QString chemin = QString::fromLatin1(c.Chemin);
        // The path ending in "user" without a predicate selects two nodes, but the value comes
        // from the first alone: "1".
        EXPECT_EQ(ValeurNoeud(doc, chemin), QString::fromLatin1(c.Valeur)) << c.Chemin;
        EXPECT_EQ(SelectionnerNoeuds(doc, chemin).size(), c.Nombre) << c.Chemin;
    }
    // Relative to a node; integers with their default.
    const QDomNode users = SelectionnerNoeud(doc, QStringLiteral("/cache_infosdyn/users"));
    // The path runs through both users and finds 1, 2 and 3; the first is the one converted.
    EXPECT_EQ(EntierEnfant(users, QStringLiteral("user/item_guid"), -1), 1);
    // The login AB is no decimal number, so the default comes back.
    EXPECT_EQ(EntierEnfant(users, QStringLiteral("user/@login"), -1), -1);
}

TEST(CheminXml, AjouterElementSurUnDocumentSansContenu)
{
    QDomDocument vide;
    EXPECT_TRUE(AjouterElement(vide, QStringLiteral("Demande"), QStringLiteral("x")).isNull());
    QDomDocument doc;
    // The declaration is enough to make the document non-null, so the root can be added.
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\"")));
    QDomElement racine = AjouterElement(doc, QStringLiteral("Demande"), QString());
    AjouterElement(racine, QStringLiteral("Vide"), QString());
    AjouterElement(racine, QStringLiteral("Texte"), QStringLiteral("a<b"));
    // An empty text makes no child node, hence the self-closed Vide, and the writer escapes the
    // "<" of the other text.
    EXPECT_EQ(doc.toString(-1), QStringLiteral("<?xml version=\"1.0\"?>\n<Demande><Vide/><Texte>a&lt;b</Texte></Demande>"));
}

} // namespace
} // namespace orv
