// A group of an XML test base: its components read from a base (classes and parts) and written
// as children named by their kind, of which only classes, tutorial groups and groups are read
// back from a document.

#include "selftest/basexml/ConteneurClasseOV.h"
#include "selftest/basexml/ConteneurGroupeOV.h"
#include "selftest/basexml/ConteneurOptionOV.h"
#include "selftest/basexml/ConteneurPartitionOV.h"

#include "business/testing/BaseEssaiRelations.h"
#include "selftest/basexml/CorrespondanceBaseXML.h"
#include "selftest/basexml/DocumentBaseXML.h"
#include "selftest/basexml/GenresConteneurs.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace orv {
namespace {

std::unique_ptr<TCorrespondanceBaseXML> CorrespondanceGroupes()
{
    TGenerateursConteneurs g;
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurClasseOV>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurPartitionOV>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurGroupeOV>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurOptionOV>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurTDOV>()));
    return std::make_unique<TCorrespondanceBaseXML>(std::move(g), TLiensRessources{});
}

// The first group element a correspondence writes.
QDomElement GroupeEcrit(TCorrespondanceBaseXML& AC, QDomDocument& ADocument)
{
    ADocument = CreerDocumentBaseXML(QStringLiteral("InfoOV"));
    QDomElement racine = ADocument.documentElement();
    AC.EcrireXML(racine);
    return racine.firstChildElement(GenresBaseXML::Groupe());
}

QStringList Composantes(const QDomElement& AGroupe)
{
    QStringList r;
    for (QDomElement e = AGroupe.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        r << QStringLiteral("%1 %2").arg(e.tagName(), e.attribute(QStringLiteral("ref")));
    return r;
}

TEST(ConteneurGroupeOV, LesComposantesDUnGroupeLuDansLaBase)
{
    test::TBaseEssaiVide F;
    const uint32_t classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("4A"));
    const uint32_t td = F.Ressource(TypeGenreRessource::TD, QStringLiteral("4A1"));
    const uint32_t option = F.Ressource(TypeGenreRessource::Option, QStringLiteral("Latin"));
    (void)F.Partition(classe, QStringLiteral("Langues"), {td, option});
    const uint32_t groupe = F.Ressource(TypeGenreRessource::Groupe, QStringLiteral("4e"));
    for (uint32_t c : {classe, td, option})
        (void)F.Relier(groupe, c);

    std::unique_ptr<TCorrespondanceBaseXML> lue = CorrespondanceGroupes();
    lue->AjouterElements(0, GenresBaseXML::Groupe(), {groupe});
    QDomDocument d;
    const QDomElement e = GroupeEcrit(*lue, d);
    ASSERT_FALSE(e.isNull());
    // A group has no partition, and its components are read with the resources they are.
    EXPECT_FALSE(e.hasAttribute(QStringLiteral("partition")));
    QStringList attendues{QStringLiteral("Classe 1"), QStringLiteral("TD 1"), QStringLiteral("Option 1")};
    QStringList lues = Composantes(e);
    lues.sort();
    attendues.sort();
    EXPECT_EQ(lues, attendues);
}

TEST(ConteneurGroupeOV, SeulesCertainesComposantesSeRelisent)
{
    // An option among the components is written but not read back from a document.
    QDomDocument d;
    ASSERT_TRUE(bool(d.setContent(QStringLiteral(
        "<InfoOV><Classe id=\"8\" nom=\"4A\"/><Option id=\"5\" nom=\"Latin\"/><TD id=\"6\" nom=\"4A1\"/>"
        "<Groupe id=\"2\" nom=\"4e\"><Classe ref=\"8\"/><Option ref=\"5\"/><TD ref=\"6\"/><Classe ref=\"99\"/></Groupe></InfoOV>"))));
    std::unique_ptr<TCorrespondanceBaseXML> lue = CorrespondanceGroupes();
    lue->LireXML(d.documentElement());
    auto* g = dynamic_cast<TConteneurGroupeOV*>(lue->GetConteneur(GenresBaseXML::Groupe(), 1));
    ASSERT_NE(g, nullptr);
    // The class and the tutorial group, their ids translated; the unknown class dropped.
    EXPECT_EQ(g->FTypesComp, (std::vector<QString>{GenresBaseXML::Classe(), GenresBaseXML::TD()}));
    EXPECT_EQ(g->FComposantes, (std::vector<uint32_t>{1, 1}));
    QDomDocument sortie;
    EXPECT_EQ(Composantes(GroupeEcrit(*lue, sortie)), (QStringList{QStringLiteral("Classe 1"), QStringLiteral("TD 1")}));
}

} // namespace
} // namespace orv
