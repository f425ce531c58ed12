/*
 * Checks how subjects of cursus, their labels and their contributions are read and written,
 * against bytes built by hand. Each test opens a TBaseCursusEssai at a chosen version, creates
 * there the articles its records will name, where they name any, and hands LireArticles the
 * records with their count, each record led by CanaryEcrit. Stored records refer to other articles
 * by ident and articles in memory by number, so the tests use NumeroEnIdent to build bytes and
 * IdentEnNumero to find what was read.
 */
#include "storage/testing/BaseCursusEssai.h"
#include "storage/testing/OctetsStockesEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// A subject of cursus field by field, credits as an integer before 8.0.5, a double from it.
QByteArray MatiereCursusChamps(uint32_t AIdent, uint32_t AMatiere, uint8_t AGenre, uint32_t AElement, bool AEntier,
                               double AECTS)
{
    // The cast goes through int32_t because turning a negative double straight into an unsigned
    // type is undefined in C++. 6.0 gives the integer 6 on four bytes, where the other branch
    // gives the eight bytes of a double; the fields ahead of the credits are the same in both
    // layouts.
    const QByteArray ects = AEntier ? U32(uint32_t(int32_t(AECTS))) : Double(AECTS);
    return U32(AIdent) + U32(AMatiere) + Octet(AGenre) + U32(AElement) + U32(0) + Octet(1) + ects;
}

} // namespace

// 6 credits of an 8.0.3 base are read as 6.0 and written as the double 6.0.
TEST(NetMatiereCursus, LesCreditsEntiersDevenusReels)
{
    TBaseCursusEssai b(TypeVersion::FaireVersion(8, 0, 3, 0));
    const uint32_t im = b.BaseXi->Matieres->NumeroEnIdent(b.Matiere(QStringLiteral("Droit")));
    const uint32_t ic = b.BaseXi->Cursus->NumeroEnIdent(b.Cursus(QStringLiteral("Licence")));
    IPtr<IErreur> e = b.LireArticles(QStringLiteral("MATIERECURSUS"),
                                     CanaryEcrit + MatiereCursusChamps(4, im, 0, ic, true, 6), 1);
    ASSERT_FALSE(e) << TexteErreur(e.get()).toStdString();
    TypeMatiereCursus lu;
    ASSERT_TRUE(b.BaseXi->MatieresCursus->TryGet(b.BaseXi->MatieresCursus->IdentEnNumero(4), lu));
    EXPECT_DOUBLE_EQ(lu.ECTS, 6.0);
    EXPECT_EQ(lu.Nature, TypeNatureApport::NA_AuChoix);

    TBaseCursusEssai courante(TypeVersion::FaireVersion(9, 0, 0, 0));
    const uint32_t im2 = courante.BaseXi->Matieres->NumeroEnIdent(courante.Matiere(QStringLiteral("Droit")));
    const uint32_t ic2 = courante.BaseXi->Cursus->NumeroEnIdent(courante.Cursus(QStringLiteral("Licence")));
    // Numbers belong to one base. The article read from the 8.0.3 base is reused here only after
    // its subject and its cursus are replaced by the numbers they have in this base.
    TypeMatiereCursus x = lu;
    x.NumeroMatiere = courante.BaseXi->Matieres->IdentEnNumero(im2);
    x.NumeroElement = courante.BaseXi->Cursus->IdentEnNumero(ic2);
    ASSERT_NE(courante.BaseXi->MatieresCursus->CreerCS(x), 0u);
    const uint32_t ident = courante.BaseXi->MatieresCursus->NumeroEnIdent(courante.BaseXi->MatieresCursus->IdentEnNumero(1));
    // The 8 bytes ahead of the first record's canary are left out of the comparison, and the rest
    // must match byte for byte. Hexadecimal keeps a mismatch readable in the test's output.
    EXPECT_EQ(courante.EcrireTable(QStringLiteral("MATIERECURSUS")).mid(8).toHex(),
              (CanaryEcrit + MatiereCursusChamps(ident, im2, 0, ic2, false, 6.0)).toHex());

    // Labels carry credits too and follow the same rule: the integer 3 of an 8.0.3 base is read as
    // 3.0.
    TBaseCursusEssai libelles(TypeVersion::FaireVersion(8, 0, 3, 0));
    ASSERT_FALSE(libelles.LireArticles(QStringLiteral("LIBELLEMATIERECURSUS"),
                                       CanaryEcrit + U32(2) + Texte(QStringLiteral("Tronc")) + U32(3), 1));
    TypeLibelleMatiereCursus l;
    ASSERT_TRUE(libelles.BaseXi->Libelles->TryGet(libelles.BaseXi->Libelles->IdentEnNumero(2), l));
    EXPECT_DOUBLE_EQ(l.ECTS, 3.0);
}

// A subject of cursus without subject or without its cursus or module (or of a kind this
// program does not know) is left out, with one line.
TEST(NetMatiereCursus, SansMatiereNiElementLArticleEstAbandonne)
{
    TBaseCursusEssai b(TypeVersion::FaireVersion(9, 0, 0, 0));
    const uint32_t im = b.BaseXi->Matieres->NumeroEnIdent(b.Matiere(QStringLiteral("Droit")));
    const uint32_t ic = b.BaseXi->Cursus->NumeroEnIdent(b.Cursus(QStringLiteral("Licence")));
    // The ident ic belongs to a cursus. With kind 1 the same ident is looked for among the
    // modules, where this base has none, so the third record fails although its number looks
    // valid.
    const QByteArray octets = CanaryEcrit + MatiereCursusChamps(1, im, 0, ic, false, 1) +    // kept
                              CanaryEcrit + MatiereCursusChamps(2, 0, 0, ic, false, 1) +     // no subject
                              CanaryEcrit + MatiereCursusChamps(3, im, 1, ic, false, 1) +    // no such module
                              CanaryEcrit + MatiereCursusChamps(4, im, 7, ic, false, 1);     // unknown kind
    IPtr<IErreur> e = b.LireArticles(QStringLiteral("MATIERECURSUS"), octets, 4);
    // The rejected records are counted into one message instead of stopping the read: four records
    // in, three left out, one article kept.
    EXPECT_TRUE(TexteErreur(e.get()).contains(QStringLiteral("MATIERECURSUS : 3 article(s) non repris")))
        << TexteErreur(e.get()).toStdString();
    EXPECT_EQ(b.BaseXi->MatieresCursus->NombreArticles(), 1u);
}

// A contribution whose course type is gone is read without type and written with type 0,
// without error; one without its subject of cursus is left out.
TEST(NetMatiereCursus, UnApportSansTypologie)
{
    TBaseCursusEssai b(TypeVersion::FaireVersion(9, 0, 0, 0));
    TypeMatiereCursus mc;
    b.BaseXi->MatieresCursus->InitialiserArticle(mc);
    mc.NumeroMatiere = b.Matiere(QStringLiteral("Droit"));
    mc.NumeroElement = b.Cursus(QStringLiteral("Licence"));
    const uint32_t numeroMc = b.BaseXi->MatieresCursus->CreerCS(mc);
    ASSERT_NE(numeroMc, 0u);
    const uint32_t imc = b.BaseXi->MatieresCursus->NumeroEnIdent(numeroMc);
    // The first record names a real subject of cursus but the type 77, absent from this base; the
    // second names the subject of cursus 0. Only the second is left out, hence the count of 1 in
    // the message.
    IPtr<IErreur> e = b.LireArticles(QStringLiteral("APPORTCURSUS"),
                                     CanaryEcrit + U32(1) + U32(imc) + U32(77) + U32(12) + CanaryEcrit + U32(2) +
                                         U32(0) + U32(0) + U32(3),
                                     2);
    EXPECT_TRUE(TexteErreur(e.get()).contains(QStringLiteral("APPORTCURSUS : 1 article(s) non repris")));
    EXPECT_FALSE(TexteErreur(e.get()).contains(QStringLiteral("TXiTypologieCours")));
    TypeApportCursus a;
    ASSERT_TRUE(b.BaseXi->Apports->TryGet(b.BaseXi->Apports->IdentEnNumero(1), a));
    EXPECT_EQ(a.NumeroType, 0u);
    EXPECT_EQ(a.QuotiteMatiere, 12);

    // The article just read goes back through the table's own serialiser, with its type number at
    // 0, to show that a missing type is no error on writing either.
    auto* net = dynamic_cast<TNetApportCursus*>(b.NetXi(QStringLiteral("APPORTCURSUS")));
    TypeNetApportCursus stocke;
    IPtr<IErreur> ecriture = net->SerialiserNetArticle(&a, &stocke, 1, TypeNetCommande::M);
    EXPECT_FALSE(ecriture) << TexteErreur(ecriture.get()).toStdString();
    EXPECT_EQ(stocke.IdentType, 0u);
    EXPECT_EQ(stocke.IdentMatiereCursus, imc);
}
