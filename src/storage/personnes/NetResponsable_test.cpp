/*
 * Builds stored records byte by byte, reads them through a test base of a chosen version and
 * checks the resulting in-memory articles. One test covers the two parent layouts, including
 * writing the current one back; the other covers relations that cannot be linked. Idents in the
 * bytes and numbers in memory are different values, so the tests convert between them before
 * comparing.
 */
#include "storage/testing/BasePersonnesEssai.h"
#include "storage/testing/OctetsStockesEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// A parent field by field; the address with a province from 8.0.5.
QByteArray ResponsableChamps(uint32_t AIdent, const QString& ANom, const QString& AIndicatif, bool AAvecProvince,
                             uint32_t AIdentProvince = 0)
{
    // Five texts, of which just the first is filled, then the city and the country, both 0 so that
    // no place or country article is needed.
    QByteArray adresse = Texte(QStringLiteral("1 rue Haute")) + Texte({}) + Texte({}) + Texte({}) + Texte({}) +
                         U32(0) + U32(0);
    // The province is the last field of the address, so the older layout is obtained by leaving it
    // out.
    if (AAvecProvince)
        adresse += U32(AIdentProvince);
    // The order follows the members of TypeNetResponsable; Octet(1) is SMSAutorise, the one flag
    // set.
    return U32(AIdent) + Texte(ANom) + Texte(QStringLiteral("Anne")) + adresse + Texte({}) + Octet(0) + U32(0) +
           U32(0) + Texte({}) + Octet(0) + Texte(AIndicatif) + Texte(QStringLiteral("0611")) + Texte({}) + Octet(1) +
           Octet(0) + U32(0);
}

QByteArray RelationChamps(uint32_t AIdent, uint32_t AEleve, uint32_t AResponsable, uint32_t ANiveau)
{
    // The two final bytes differ, 1 for DestinataireBulletin and 0 for DestinataireCourrier, so
    // swapped flags would show.
    return U32(AIdent) + U32(AEleve) + U32(AResponsable) + U32(ANiveau) + U32(0) + Octet(1) + Octet(0);
}

} // namespace

// A parent of an 8.0.4 base has no province; its mobile code keeps its "+".
TEST(NetResponsable, LesDeuxDispositions)
{
    // The last version number before 8.0.5, which selects the layout without province.
    TBasePersonnesEssai ancienne(TypeVersion::FaireVersion(8, 0, 4, 0));
    ASSERT_FALSE(ancienne.LireArticles(QStringLiteral("RSP"),
                                       CanaryEcrit + ResponsableChamps(3, QStringLiteral("Roux"), QStringLiteral("+41"), false),
                                       1));
    TypeResponsable r;
    ASSERT_TRUE(ancienne.BaseXi->Responsables->TryGet(ancienne.BaseXi->Responsables->IdentEnNumero(3), r));
    EXPECT_EQ(r.TelephonePortable.Indicatif, QStringLiteral("+41"));
    EXPECT_EQ(r.Adresse.NumeroProvince, 0u);
    EXPECT_EQ(r.Adresse.Adresse1, QStringLiteral("1 rue Haute"));

    TBasePersonnesEssai courante(TypeVersion::FaireVersion(9, 0, 0, 0));
    TypeProvince p;
    p.Nom = QStringLiteral("Québec");
    // The province must exist before the parent is read, otherwise its ident would resolve to 0.
    const uint32_t quebec = courante.BaseXi->Provinces->CreerCS(p);
    const uint32_t identQuebec = courante.BaseXi->Provinces->NumeroEnIdent(quebec);
    ASSERT_FALSE(courante.LireArticles(
        QStringLiteral("RSP"),
        CanaryEcrit + ResponsableChamps(3, QStringLiteral("Roux"), QStringLiteral("+1"), true, identQuebec), 1));
    ASSERT_TRUE(courante.BaseXi->Responsables->TryGet(courante.BaseXi->Responsables->IdentEnNumero(3), r));
    // The bytes carried the ident; the article must hold the number.
    EXPECT_EQ(r.Adresse.NumeroProvince, quebec);
    // Round trip: after the first eight bytes, the written table must equal the bytes that were
    // read, "+1" included.
    EXPECT_EQ(courante.EcrireTable(QStringLiteral("RSP")).mid(8),
              CanaryEcrit + ResponsableChamps(3, QStringLiteral("Roux"), QStringLiteral("+1"), true, identQuebec));
}

// A relation whose student or parent is 0 or unknown is left out, with one line for all of
// them; the others are read.
TEST(NetResponsable, LesRelationsSansEleveNiResponsableSontAbandonnees)
{
    TBasePersonnesEssai b(TypeVersion::FaireVersion(9, 0, 0, 0));
    TypeEleve e;
    b.BaseXi->Eleves->InitialiserArticle(e);
    e.Nom = QStringLiteral("Roux");
    const uint32_t eleve = b.BaseXi->Eleves->CreerCS(e);
    TypeResponsable r;
    b.BaseXi->Responsables->InitialiserArticle(r);
    r.Nom = QStringLiteral("Roux");
    const uint32_t responsable = b.BaseXi->Responsables->CreerCS(r);
    const uint32_t ie = b.BaseXi->Eleves->NumeroEnIdent(eleve);
    const uint32_t ir = b.BaseXi->Responsables->NumeroEnIdent(responsable);
    // Relation 1 is complete; 2 has student 0, 3 names an unknown parent 77 and 4 an unknown
    // student 55. Three are left out and one remains.
    const QByteArray octets = CanaryEcrit + RelationChamps(1, ie, ir, 1) + CanaryEcrit + RelationChamps(2, 0, ir, 2) +
                              CanaryEcrit + RelationChamps(3, ie, 77, 3) + CanaryEcrit + RelationChamps(4, 55, ir, 4);
    IPtr<IErreur> err = b.LireArticles(QStringLiteral("REB"), octets, 4);
    ASSERT_TRUE(err);
    const QString texte = TexteErreur(err.get());
    EXPECT_TRUE(texte.contains(QStringLiteral("REB : 3 article(s) non repris"))) << texte.toStdString();
    // One line for the table, not one for each relation left out.
    EXPECT_EQ(texte.count(QStringLiteral("non repris")), 1);
    ASSERT_EQ(b.BaseXi->Relations->NombreArticles(), 1u);
    TypeRelationEleveResponsable lu;
    ASSERT_TRUE(b.BaseXi->Relations->TryGet(b.BaseXi->Relations->IdentEnNumero(1), lu));
    EXPECT_EQ(lu.NumeroEleve, eleve);
    EXPECT_EQ(lu.NumeroResponsable, responsable);
    EXPECT_TRUE(lu.DestinataireBulletin);

    // A second reading counts again from zero.
    IPtr<IErreur> encore = b.LireArticles(QStringLiteral("REB"), CanaryEcrit + RelationChamps(5, 0, 0, 1), 1);
    // The result must be 1; a count carried over from the first reading would give 4.
    EXPECT_TRUE(TexteErreur(encore.get()).contains(QStringLiteral("REB : 1 article(s) non repris")));
}
