/*
 * Students are built as stored bytes, raw images for the old layouts or fields written one after
 * the other for the current one, and read into a fresh test base whose version decides which
 * reader takes them. The checks then look at the student held in memory, found by its ident, and
 * at the error returned by the reading, which also carries the counts of what was left behind. Two
 * tests call the current reader directly to choose the command or to see the stored record. The
 * bases share nothing, but within one base the order of creation and reading matters, since
 * logins, idents and positions depend on it.
 */
#include "core/outils/CryptageBuffer.h"
#include "storage/testing/DispositionsEssai.h"
#include "storage/testing/BasePersonnesEssai.h"
#include "storage/testing/OctetsStockesEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// The version selects the layout under test by the upper bounds of the readers: 7.0.4 is below
// 7.0.5 but not below 7.0.2, so it goes to TNetEleveAvant7_0_5, whereas 7.0.5 goes to
// TNetEleveAvant8_0_0.
TypeVersion VersionEleve(uint32_t AV, uint32_t ASV, uint32_t AR)
{
    return TypeVersion::FaireVersion(AV, ASV, AR, 0);
}

// A student of the current layout, field by field, with the fields the tests look at.
QByteArray EleveCourant(uint32_t AIdent, const QString& ALogin, const QString& ANom, uint32_t AIdentCivilite,
                        const QString& AIndicatif, const QString& AMotDePasse = QString())
{
    // The order must follow TypeNetEleve exactly, because nothing in the bytes names a field: one
    // value too many or too few shifts all that follow. After the ident come the login, the two
    // other identifiers, left empty, and the civility. The last line is email, published flag,
    // password, owner ident, text messages and mailings. CanaryEcrit is not included, so callers
    // put it before each student.
    return U32(AIdent) + Texte(ALogin) + Texte(QString()) + Texte(QString()) + U32(AIdentCivilite) + Texte(ANom) +
           Texte(QString()) + Texte(QStringLiteral("Léa"))                                      // names
           + Texte({}) + Texte({}) + Texte({}) + Texte({}) + Texte({}) + U32(0) + U32(0) + U32(0) // address
           + Texte({}) + Texte(AIndicatif) + Texte(QStringLiteral("0612"))                      // telephones
           + Texte({}) + Double(0) + U32(0) + U32(0) + Octet(1)                                 // birth
           + Octet(0) + Texte({}) + U32(0)                                                      // year
           + Texte({}) + Octet(1) + Texte(AMotDePasse) + U32(0) + Octet(1) + Octet(0);
}

// The braces zero the whole record, padding included, so a student has no owner code, no password
// and positions 0 until a test sets them. The first name is made from the ident, which keeps
// students of one surname distinguishable.
TypeNetEleveAvant7_0_0 Eleve6_0(uint32_t AIdent, const QString& ANom)
{
    TypeNetEleveAvant7_0_0 e{};
    e.Ident = AIdent;
    e.Nom = ANom;
    e.Prenom = QStringLiteral("P%1").arg(AIdent);
    e.Portable = QStringLiteral("0601");
    return e;
}

// Gives the record read for versions 7.0.2 to 7.0.4. Its password and owner login stay blocks of
// zeros, which count as "none", so an unchanged record adds nothing to the summary and reads
// without error.
TypeNetEleveAvant7_0_5 Eleve7_0_4(uint32_t AIdent, const QString& ANom, const QString& AIndicatif)
{
    TypeNetEleveAvant7_0_5 e{};
    e.Ident = AIdent;
    e.Nom = ANom;
    e.Prenom = QStringLiteral("P%1").arg(AIdent);
    e.Indicatif = AIndicatif;
    e.Numero = QStringLiteral("0700");
    return e;
}

// The ident is turned into the article number before the lookup, as the table is accessed by
// number. EXPECT is used because an ASSERT cannot stand in a function that returns a value; when
// the student is missing, the test fails but continues with a default TypeEleve.
TypeEleve EleveLu(TBasePersonnesEssai& ABase, uint32_t AIdent)
{
    TypeEleve e;
    EXPECT_TRUE(ABase.BaseXi->Eleves->TryGet(ABase.BaseXi->Eleves->IdentEnNumero(AIdent), e)) << AIdent;
    return e;
}

// Returns the article number, which is what TypeEleve::NumeroCivilite holds, and not the ident
// that a stored record holds.
uint32_t CreerCivilite(TBasePersonnesEssai& ABase, const QString& ANom)
{
    TypeCivilite c;
    ABase.BaseXi->Civilites->InitialiserArticle(c);
    c.Nom.DepuisChaine(ANom);
    return ABase.BaseXi->Civilites->CreerCS(c);
}

} // namespace

TEST(NetEleve, LesDispositionsOntLeurTailleEnoncee)
{
    test::VerifierTaillesDispositions();
}

// The mobile country code: "+33" given to bases before 7.0.2, the leading "+" dropped from the
// codes of later layouts, "+" alone becoming empty, an empty code kept empty.
TEST(NetEleve, LIndicatifDuPortableSelonLaDisposition)
{
    struct Cas
    {
        const char* Nom;
        TypeVersion Version;
        QByteArray Octets;
        QString Attendu;
    };
    // This layout has a single text for the mobile and no field for a country code, so the "+33"
    // expected below can come from the reader alone.
    TypeNetEleveAvant7_0_2 e701{};
    e701.Ident = 1;
    e701.Nom = QStringLiteral("Durand");
    e701.Portable = QStringLiteral("0601");
    // The raw images are passed as they are, while the bytes of the current layout need
    // CanaryEcrit in front. "+33" is the one expected code with its sign: it is supplied by the
    // reader, not taken from the file, where "+41" becomes "41".
    const Cas cas[] = {
        {"7.0.1", VersionEleve(7, 0, 1), Image(e701), QStringLiteral("+33")},
        {"7.0.4 +41", VersionEleve(7, 0, 4), Image(Eleve7_0_4(1, QStringLiteral("Durand"), QStringLiteral("+41"))),
         QStringLiteral("41")},
        {"7.0.4 sans signe", VersionEleve(7, 0, 4), Image(Eleve7_0_4(1, QStringLiteral("Durand"), QStringLiteral("41"))),
         QStringLiteral("41")},
        {"7.0.4 + seul", VersionEleve(7, 0, 4), Image(Eleve7_0_4(1, QStringLiteral("Durand"), QStringLiteral("+"))),
         QString()},
        {"7.0.4 vide", VersionEleve(7, 0, 4), Image(Eleve7_0_4(1, QStringLiteral("Durand"), QString())), QString()},
        {"courante +32", VersionEleve(9, 0, 0),
         CanaryEcrit + EleveCourant(1, QStringLiteral("dd"), QStringLiteral("Durand"), 0, QStringLiteral("+32")),
         QStringLiteral("32")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBasePersonnesEssai b(c.Version);
        IPtr<IErreur> e = b.LireArticles(QStringLiteral("ELEVE"), c.Octets, 1);
        EXPECT_FALSE(e) << TexteErreur(e.get()).toStdString();
        const TypeEleve lu = EleveLu(b, 1);
        // QString compares a null and an empty text as equal, so the expected QString() accepts
        // either for the "+" alone and for the empty code.
        EXPECT_EQ(lu.Telephone.Portable.Indicatif, c.Attendu);
        EXPECT_EQ(lu.Nom, QStringLiteral("Durand"));
        EXPECT_TRUE(lu.EstVisualisable);
        EXPECT_FALSE(lu.EstExtrait);
    }
}

// Students of bases without logins get their surname without blanks, then 2, 3... in reading
// order, whatever the case of the surname.
TEST(NetEleve, LesIdentifiantsDeConnexionSontFaitsDesNomsDansLOrdreDeLecture)
{
    TBasePersonnesEssai b(VersionEleve(6, 0, 3));
    const QByteArray octets = Image(Eleve6_0(1, QStringLiteral("A B"))) + Image(Eleve6_0(2, QStringLiteral("A B"))) +
                              Image(Eleve6_0(3, QStringLiteral("AB"))) + Image(Eleve6_0(4, QStringLiteral("Martin"))) +
                              Image(Eleve6_0(5, QStringLiteral("ab")));
    IPtr<IErreur> e = b.LireArticles(QStringLiteral("ELEVE"), octets, 5);
    EXPECT_FALSE(e) << TexteErreur(e.get()).toStdString();
    // The blanks go first, so "A B", "A B" and "AB" share one series: AB, AB2, AB3. "Martin"
    // starts its own. "ab" has the same lower-case key as the first three and therefore takes
    // suffix 4, but the login keeps the case of its own surname: ab4.
    const QStringList attendus{QStringLiteral("AB"), QStringLiteral("AB2"), QStringLiteral("AB3"),
                               QStringLiteral("Martin"), QStringLiteral("ab4")};
    for (uint32_t ident = 1; ident <= 5; ++ident)
        EXPECT_EQ(EleveLu(b, ident).IdentifiantConnexion, attendus[int(ident - 1)]);
}

// A login already in the table is skipped, as the table's own rule does.
TEST(NetEleve, UnIdentifiantDejaDonneEstEvite)
{
    TBasePersonnesEssai b(VersionEleve(7, 0, 4));
    TypeEleve existant;
    b.BaseXi->Eleves->InitialiserArticle(existant);
    existant.Nom = QStringLiteral("Autre");
    // This login has to be in the table before the reading starts, since each candidate is checked
    // against the logins present at that moment.
    existant.IdentifiantConnexion = QStringLiteral("Durand2");
    ASSERT_NE(b.BaseXi->Eleves->CreerCS(existant), 0u);
    // The idents start at 11 to stay clear of the one given to the student created above; the
    // first article created in a table gets a low ident, as the round-trip test shows by finding
    // its student under 1.
    const QByteArray octets = Image(Eleve7_0_4(11, QStringLiteral("Durand"), {})) +
                              Image(Eleve7_0_4(12, QStringLiteral("Durand"), {})) +
                              Image(Eleve7_0_4(13, QStringLiteral("Durand"), {}));
    ASSERT_FALSE(b.LireArticles(QStringLiteral("ELEVE"), octets, 3));
    EXPECT_EQ(EleveLu(b, 11).IdentifiantConnexion, QStringLiteral("Durand"));
    // Student 12 would be Durand2, which is taken, so the suffix moves on to 3. Student 13
    // continues from that 3 and gets 4 without trying 2 again.
    EXPECT_EQ(EleveLu(b, 12).IdentifiantConnexion, QStringLiteral("Durand3"));
    EXPECT_EQ(EleveLu(b, 13).IdentifiantConnexion, QStringLiteral("Durand4"));
}

// Civility ident 0: the blank civility in the current layout, civility 0 in a 7.0.5 base; an
// ident that names a civility finds it in both.
TEST(NetEleve, LIdentDeCiviliteNul)
{
    for (const bool courante : {true, false}) {
        SCOPED_TRACE(courante ? "courante" : "7.0.5");
        TBasePersonnesEssai b(courante ? VersionEleve(9, 0, 0) : VersionEleve(7, 0, 5));
        // The blank civility and "Mme" are initial articles, so they must be created before their
        // numbers are asked for and before the students that refer to them are read.
        ASSERT_FALSE(b.GererArticlesInitiaux(&TXiCivilite::MetaClasse(), false));
        const uint32_t vide = b.BaseXi->Civilites->FNumeroArticleVide;
        ASSERT_NE(vide, 0u);
        const uint32_t mme = b.BaseXi->Civilites->NumeroArticleDeNom(TypeChaineCourte<5>(QStringLiteral("Mme")));
        // A stored student refers to its civility by ident, whereas the student in memory holds
        // the number; the conversion here is undone by the reading, which is why the last check
        // compares with mme and not identMme.
        const uint32_t identMme = b.BaseXi->Civilites->NumeroEnIdent(mme);
        QByteArray octets;
        for (const auto& [ident, civilite] : {std::pair{1u, 0u}, std::pair{2u, identMme}}) {
            if (courante) {
                octets += CanaryEcrit + EleveCourant(ident, QStringLiteral("e%1").arg(ident),
                                                     QStringLiteral("N%1").arg(ident), civilite, {});
            } else {
                TypeNetEleveAvant8_0_0 e{};
                e.Ident = ident;
                e.Nom = QStringLiteral("N%1").arg(ident);
                e.IdentCivilite = civilite;
                octets += Image(e);
            }
        }
        ASSERT_FALSE(b.LireArticles(QStringLiteral("ELEVE"), octets, 2));
        EXPECT_EQ(EleveLu(b, 1).NumeroCivilite, courante ? vide : 0u);
        EXPECT_EQ(EleveLu(b, 2).NumeroCivilite, mme);
    }
}

// Reading a modification keeps the in-memory flags that are never stored; a creation sets them.
TEST(NetEleve, UneModificationGardeEstExtraitEtEstVisualisable)
{
    TBasePersonnesEssai b(VersionEleve(9, 0, 0));
    // The cast succeeds only if the base at this version has the current layout's reader for
    // "ELEVE"; the readers of older layouts are not derived from TNetEleve.
    auto* net = dynamic_cast<TNetEleve*>(b.NetXi(QStringLiteral("ELEVE")));
    ASSERT_TRUE(net);
    TypeNetEleve stocke;
    stocke.Ident = 4;
    stocke.Nom = QStringLiteral("Petit");
    for (const auto& [commande, attenduExtrait, attenduVisualisable] :
         {std::tuple{TypeNetCommande::M, true, false}, std::tuple{TypeNetCommande::C, false, true}}) {
        TypeEleve x;
        b.BaseXi->Eleves->InitialiserArticle(x);
        // Both flags start as the opposite of what a creation gives. A modification must leave
        // them at true and false, a creation must turn them to false and true, so neither result
        // can come about by chance.
        x.EstExtrait = true;
        x.EstVisualisable = false;
        IPtr<IErreur> e = net->DeserialiserNetArticle(&stocke, &x, commande);
        EXPECT_EQ(x.EstExtrait, attenduExtrait);
        EXPECT_EQ(x.EstVisualisable, attenduVisualisable);
        EXPECT_EQ(x.Nom, QStringLiteral("Petit"));
    }
}

// The passwords of the older layouts are not taken over: the reading says how many there were.
TEST(NetEleve, LesMotsDePasseNonReprisSontComptes)
{
    TBasePersonnesEssai b(VersionEleve(7, 0, 4));
    TypeNetEleveAvant7_0_5 avec = Eleve7_0_4(1, QStringLiteral("Un"), {});
    avec.Password[0] = 3;
    avec.Password[1] = 'a';
    TypeNetEleveAvant7_0_5 autre = Eleve7_0_4(2, QStringLiteral("Deux"), {});
    // The first byte stays zero here, yet this password must be counted: whether one was stored is
    // judged on the block as a whole, not on its beginning.
    autre.Password[5] = 'z';
    const QByteArray octets = Image(avec) + Image(autre) + Image(Eleve7_0_4(3, QStringLiteral("Trois"), {}));
    IPtr<IErreur> e = b.LireArticles(QStringLiteral("ELEVE"), octets, 3);
    // The count comes back as an error although nothing was refused: the three students are in the
    // table, as the number of articles checked below shows. Callers cannot take a returned error
    // to mean that the reading failed.
    ASSERT_TRUE(e);
    EXPECT_TRUE(TexteErreur(e.get()).contains(QStringLiteral("ELEVE : 2 mot(s) de passe"))) << TexteErreur(e.get()).toStdString();
    EXPECT_TRUE(EleveLu(b, 1).MotDePasse.isEmpty());
    EXPECT_EQ(b.BaseXi->Eleves->NombreArticles(), 3u);

    // Without a stored password there is no summary line, and the reading returns no error at all.
    TBasePersonnesEssai sans(VersionEleve(7, 0, 4));
    EXPECT_FALSE(sans.LireArticles(QStringLiteral("ELEVE"), Image(Eleve7_0_4(1, QStringLiteral("Un"), {})), 1));
}

// The owners of old layouts: by their code before 7.0, by their old scrambled login afterwards;
// none for an empty one; a login that cannot be read leaves the student without owner, counted
// in the reading's result.
TEST(NetEleve, LesProprietairesDesAnciennesDispositions)
{
    TBasePersonnesEssai b6(VersionEleve(6, 0, 3));
    TypeNetEleveAvant7_0_0 e6 = Eleve6_0(1, QStringLiteral("Un"));
    e6.CodeProprietaire = QStringLiteral("ADM");
    ASSERT_FALSE(b6.LireArticles(QStringLiteral("ELEVE"), Image(e6) + Image(Eleve6_0(2, QStringLiteral("Deux"))), 2));
    // The number of the user copy is not known beforehand, so it is looked up by name after the
    // reading and must not be 0, or the comparison with the owner would prove nothing.
    const uint32_t adm = b6.BaseXi->Copies->GetCopieUtilisateurDeNom(QStringLiteral("ADM"));
    ASSERT_NE(adm, 0u);
    EXPECT_EQ(EleveLu(b6, 1).Proprietaire, adm);
    EXPECT_EQ(EleveLu(b6, 2).Proprietaire, 0u);

    TBasePersonnesEssai b7(VersionEleve(7, 0, 4));
    TypeNetEleveAvant7_0_5 lisible = Eleve7_0_4(1, QStringLiteral("Un"), {});
    const QByteArray prof = QByteArrayLiteral("prof");
    // The reader examines TailleLoginAncien bytes, so the four letters of "prof" are enciphered
    // into a block of that length and not into four bytes.
    CrypterDonnees(prof.constData(), uint32_t(prof.size()), lisible.LoginProprietaire, true, TailleLoginAncien);
    TypeNetEleveAvant7_0_5 illisible = Eleve7_0_4(2, QStringLiteral("Deux"), {});
    // The filling must not be zero: a block of zeros means that no login was written and is not
    // counted, whereas this one is tried, cannot be read and gives the count of 1 expected below.
    std::memset(illisible.LoginProprietaire, 0x01, sizeof(illisible.LoginProprietaire));
    IPtr<IErreur> e = b7.LireArticles(QStringLiteral("ELEVE"), Image(lisible) + Image(illisible), 2);
    ASSERT_TRUE(e);
    EXPECT_TRUE(TexteErreur(e.get()).contains(QStringLiteral("ELEVE : 1 article(s) repris sans propriétaire")))
        << TexteErreur(e.get()).toStdString();
    const uint32_t copieProf = b7.BaseXi->Copies->GetCopieUtilisateurDeNom(QStringLiteral("prof"));
    ASSERT_NE(copieProf, 0u);
    EXPECT_EQ(EleveLu(b7, 1).Proprietaire, copieProf);
    EXPECT_EQ(EleveLu(b7, 2).Proprietaire, 0u);
}

// A student written in the current layout reads back the same; a civility number 0 is written
// as ident 0 with the conversion error.
TEST(NetEleve, EcritureEtRelectureDeLaDispositionCourante)
{
    TBasePersonnesEssai b(VersionEleve(9, 0, 0));
    // Both bases create their initial civilities first and "Dr" next, so that "Dr" gets the same
    // ident in each. The written student carries that ident alone, and the ASSERT on the two
    // idents below guards this precondition.
    ASSERT_FALSE(b.GererArticlesInitiaux(&TXiCivilite::MetaClasse(), false));
    TypeEleve x;
    b.BaseXi->Eleves->InitialiserArticle(x);
    x.Nom = QStringLiteral("Bernard");
    x.Prenom = QStringLiteral("Élise");
    x.IdentifiantConnexion = QStringLiteral("ebernard");
    x.MotDePasse = QStringLiteral("secret");
    x.Telephone.Portable.Indicatif = QStringLiteral("+44");
    x.NumeroCivilite = CreerCivilite(b, QStringLiteral("Dr"));
    ASSERT_NE(b.BaseXi->Eleves->CreerCS(x), 0u);
    const QByteArray ecrit = b.EcrireTable(QStringLiteral("ELEVE"));

    TBasePersonnesEssai relue(VersionEleve(9, 0, 0));
    ASSERT_FALSE(relue.GererArticlesInitiaux(&TXiCivilite::MetaClasse(), false));
    const uint32_t dr = CreerCivilite(relue, QStringLiteral("Dr"));
    ASSERT_EQ(relue.BaseXi->Civilites->NumeroEnIdent(dr), b.BaseXi->Civilites->NumeroEnIdent(x.NumeroCivilite));
    // The first 8 bytes written come before the article and are cut off. What remains begins with
    // the canary, as the current layout's bytes do in the other tests.
    ASSERT_FALSE(relue.LireArticles(QStringLiteral("ELEVE"), ecrit.mid(8), 1));
    const TypeEleve lu = EleveLu(relue, 1);
    EXPECT_EQ(lu.Prenom, QStringLiteral("Élise"));
    EXPECT_EQ(lu.IdentifiantConnexion, QStringLiteral("ebernard"));
    EXPECT_EQ(lu.MotDePasse, QStringLiteral("secret"));
    EXPECT_EQ(lu.NumeroCivilite, dr);
    // The code was set as "+44": the sign does not survive a write and a read, so this one field
    // differs from the student that was written.
    EXPECT_EQ(lu.Telephone.Portable.Indicatif, QStringLiteral("44"));

    TBasePersonnesEssai sansCivilite(VersionEleve(9, 0, 0));
    TypeEleve y;
    sansCivilite.BaseXi->Eleves->InitialiserArticle(y);
    y.Nom = QStringLiteral("Sans");
    // Set explicitly, so that the test does not depend on the civility that InitialiserArticle may
    // choose.
    y.NumeroCivilite = 0;
    ASSERT_NE(sansCivilite.BaseXi->Eleves->CreerCS(y), 0u);
    auto* net = dynamic_cast<TNetEleve*>(sansCivilite.NetXi(QStringLiteral("ELEVE")));
    TypeNetEleve stocke;
    // Calling the writer directly gives access to both results: the record is filled, with ident
    // 0, even though an error is returned with it.
    IPtr<IErreur> e = net->SerialiserNetArticle(&y, &stocke, 1, TypeNetCommande::M);
    EXPECT_EQ(stocke.IdentCivilite, 0u);
    ASSERT_TRUE(e);
    EXPECT_TRUE(TexteErreur(e.get()).contains(QStringLiteral("Article inexistant TXiCivilite - Numero = 0")))
        << TexteErreur(e.get()).toStdString();
}

// A student of a 6.0 base finds its city, birth place, nationality and admission mode by the
// position at which each was read (the first record of these bytes is at 0: "none").
TEST(NetEleve, UnEleve6_0RetrouveSesReferencesParPosition)
{
    TBasePersonnesEssai b(VersionEleve(6, 0, 3));
    QByteArray pays, lieux, modalites;
    for (const char* nom : {"France", "Suisse"}) {
        TypeNetPaysAvant7_0_0 p{};
        p.Nom = QString::fromLatin1(nom);
        p.Nationalite = QString::fromLatin1(nom);
        pays += Image(p);
    }
    for (const char* nom : {"Paris", "Genève"}) {
        TypeNetLieuAvant7_0_0 l{};
        l.Libelle = QString::fromUtf8(nom);
        lieux += Image(l);
    }
    for (const char* nom : {"Dossier", "Concours"}) {
        TypeNetModaliteAdmissionAvant7_0_0 m{};
        m.Libelle = QString::fromLatin1(nom);
        modalites += Image(m);
    }
    // The three referenced tables must be read before the students, because the position of each
    // of their records is noted during its reading and the student's positions are looked up
    // there.
    ASSERT_FALSE(b.LireArticles(QStringLiteral("PAYS"), pays, 2, 0));
    ASSERT_FALSE(b.LireArticles(QStringLiteral("LIEU"), lieux, 2, 0));
    ASSERT_FALSE(b.LireArticles(QStringLiteral("MODALITEADMISSION"), modalites, 2, 0));
    TypeNetEleveAvant7_0_0 e = Eleve6_0(1, QStringLiteral("Favre"));
    // Positions are not row counts: 36, 66 and 61 each fall on the second record of their own
    // table. They depend on the stored size of the records before them, so adding a record in
    // front or changing a layout means changing these numbers.
    e.PositionLieu = 36;
    // "Paris" was read at position 0, yet the student must end up without a birth place, since 0
    // stands for no reference.
    e.PositionLieuNaissance = 0;
    e.PositionPaysNaissance = 66;
    e.PositionModaliteAdmission = 61;
    IPtr<IErreur> erreur = b.LireArticles(QStringLiteral("ELEVE"), Image(e), 1);
    ASSERT_FALSE(erreur) << TexteErreur(erreur.get()).toStdString();
    const TypeEleve lu = EleveLu(b, 1);
    // The records were given no ident by the test; the second one of each table is found under
    // ident 2, which identifies "Genève", "Suisse" and "Concours".
    EXPECT_EQ(lu.Adresse.Ville, b.BaseXi->Lieux->IdentEnNumero(2));
    EXPECT_EQ(lu.InfoNaissance.NumeroLieu, 0u);
    EXPECT_EQ(lu.InfoNaissance.Nationalite, b.BaseXi->Pays->IdentEnNumero(2));
    EXPECT_EQ(lu.InfoAnnee.NumeroModaliteAdmission, b.BaseXi->Modalites->IdentEnNumero(2));
    EXPECT_EQ(lu.Telephone.Portable.Indicatif, QStringLiteral("+33"));
    // This layout has no civility field, so the student receives the blank civility of the table.
    EXPECT_EQ(lu.NumeroCivilite, b.BaseXi->Civilites->FNumeroArticleVide);
}
