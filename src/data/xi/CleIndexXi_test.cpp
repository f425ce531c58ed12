// Abbreviated keys of comparison indexes: whatever the bytes kept beside each number, an index
// must order, find and refuse exactly as its field comparator does, after changes and after
// rollbacks alike. The checks of xi.verifindexes also compare each entry's bytes with the key
// of its article's current content.

#include "data/testing/OutilsXiEssai.h"
#include "data/xi/XiType.h"
#include "platform/rtl/Locale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace orv {
namespace {

using namespace test;
using NumerosCles = std::vector<uint32_t>;

// A record with a field of each kind an index may sort on.
struct TypeCleVariee
{
    uint32_t ident;
    QString Nom;
    int32_t Entier;
    int64_t Grand;
    uint16_t Mot;
    bool Drapeau;
    double Reel;
    uint32_t Naturel;

    static const TTypeInfo* TypeInfo()
    {
        static const TTypeInfo ti = ORV_RECORD(
            TypeCleVariee, 35, ORV_CHAMP(TypeCleVariee, ident, TypeInfoCardinal()),
            ORV_CHAMP(TypeCleVariee, Nom, TypeInfoString()), ORV_CHAMP(TypeCleVariee, Entier, TypeInfoInteger()),
            ORV_CHAMP(TypeCleVariee, Grand, TypeInfoInt64()), ORV_CHAMP(TypeCleVariee, Mot, TypeInfoWord()),
            ORV_CHAMP(TypeCleVariee, Drapeau, TypeInfoBoolean()), ORV_CHAMP(TypeCleVariee, Reel, TypeInfoDouble()),
            ORV_CHAMP(TypeCleVariee, Naturel, TypeInfoCardinal()));
        return &ti;
    }
};

// Names that stress the bytes kept: beyond their length (a shared long start), equal under
// the collation but written differently, empty, ignored by the collation, accented, ligatures.
QString NomAuHasard(std::mt19937& AAlea)
{
    static const QStringList debuts = {QStringLiteral("Mathématiques appliquées "), QStringLiteral("Nom000000"),
                                       QStringLiteral("dupont"), QStringLiteral("DUPONT"), QStringLiteral("Œuvre"),
                                       QStringLiteral("oeuvre"), QStringLiteral(""), QStringLiteral("\u200b"),
                                       QStringLiteral("élève "), QStringLiteral("Eleve ")};
    static const QString lettres = QStringLiteral("aAeéÉbz 0-'ß");
    QString nom = debuts.at(qsizetype(AAlea() % uint32_t(debuts.size())));
    for (uint32_t i = AAlea() % 4; i > 0; --i)
        nom += lettres.at(qsizetype(AAlea() % uint32_t(lettres.size())));
    return nom;
}

TypeCleVariee ArticleAuHasard(std::mt19937& AAlea)
{
    TypeCleVariee a{};
    a.Nom = NomAuHasard(AAlea);
    a.Entier = int32_t(AAlea() % 7) - 3; // negative, zero and positive
    a.Grand = (int64_t(AAlea() % 5) - 2) * 5000000000LL;
    a.Mot = uint16_t(AAlea() % 3 == 0 ? 0xFFFF : AAlea() % 300);
    a.Drapeau = AAlea() % 2 == 0;
    a.Reel = double(AAlea() % 4) / 3.0;
    a.Naturel = AAlea() % 3 == 0 ? 0xFFFFFFFFu : AAlea() % 1000;
    return a;
}

// The order a comparator gives: key, then number.
NumerosCles OrdreAttendu(TXiT<TypeCleVariee>& ATable, TIndexComparaison<TypeCleVariee>* AIndex)
{
    NumerosCles n = ATable.NumerosArticles();
    std::stable_sort(n.begin(), n.end(), [&](uint32_t a, uint32_t b) {
        const int32_t c = TAuxIndexXi::ComparerContenus(AIndex, &ATable.GetArticle(a)->Contenu,
                                                        &ATable.GetArticle(b)->Contenu, 0);
        return c != 0 ? c < 0 : a < b;
    });
    return n;
}

class CleIndexXi : public testing::Test
{
protected:
    // Every check of the sorted lists on, as the library option asks; back to as it was after.
    TRestaurationOptionsXiEssai FOptions;
    void SetUp() override { OptionsLibrairies().xi.verifindexes = true; }
};

TEST_F(CleIndexXi, OrdreDesIndexesSurChaqueGenreDeChamp)
{
    // Non-unique indexes over one or several fields, increasing or decreasing, encoded or not
    // (a real number is compared on the contents, and so is every field after it).
    const QList<QStringList> cles = {
        {"Nom"},           {"!Nom"},           {"Entier"},         {"!Entier", "Nom"}, {"Grand", "!Mot"},
        {"Drapeau", "Nom"}, {"Naturel"},        {"Reel", "Nom"},    {"Nom", "Reel", "Entier"},
        {"Mot", "Entier", "Grand", "Nom"},
    };
    std::mt19937 alea(5);
    TXiT<TypeCleVariee> t;
    std::vector<TIndexComparaison<TypeCleVariee>*> indexes;
    for (const QStringList& c : cles)
        indexes.push_back(t.CreerIndex(false, c));
    for (int i = 0; i < 400; ++i)
        ASSERT_NE(t.CreerArticle(ArticleAuHasard(alea)), 0u);
    // Changes and deletions, then more creations: placed one by one and merged in a batch.
    for (int i = 0; i < 150; ++i)
        ASSERT_TRUE(t.ModifierArticle(1 + alea() % 400, ArticleAuHasard(alea)));
    for (uint32_t n = 3; n <= 400; n += 7)
        ASSERT_TRUE(t.DetruireArticle(n));
    for (size_t i = 0; i < indexes.size(); ++i)
        EXPECT_EQ(indexes[i]->NumerosArticles(), OrdreAttendu(t, indexes[i])) << cles[int(i)].join(',').toStdString();
    for (int i = 0; i < 30; ++i)
        ASSERT_NE(t.CreerArticle(ArticleAuHasard(alea)), 0u);
    for (size_t i = 0; i < indexes.size(); ++i) {
        SCOPED_TRACE(cles[int(i)].join(',').toStdString());
        EXPECT_EQ(indexes[i]->NumerosArticles(), OrdreAttendu(t, indexes[i]));
        // Each article is found at its rank, and a search by its key lands on its run of equals.
        for (uint32_t n : t.NumerosArticles()) {
            const uint32_t rang = indexes[i]->RangDuNumero(n);
            ASSERT_EQ(indexes[i]->NumeroDuRang(rang), n);
            const NumerosCles egaux = indexes[i]->TrouverNumeros(t.Get(n));
            ASSERT_NE(std::find(egaux.begin(), egaux.end(), n), egaux.end());
            ASSERT_EQ(indexes[i]->RangDuNumero(egaux.front()), rang - uint32_t(std::find(egaux.begin(), egaux.end(), n) - egaux.begin()));
        }
    }
}

TEST_F(CleIndexXi, UniciteSelonLaCollationAuDelaDesOctetsGardes)
{
    TXiT<TypeCleVariee> t;
    auto* parNom = t.CreerIndex(true, {QStringLiteral("Nom")});
    auto creer = [&](const char* ANom) {
        TypeCleVariee a{};
        a.Nom = QString::fromUtf8(ANom);
        return t.CreerArticle(a);
    };
    // Long names sharing far more than the bytes kept: told apart (and refused) on the contents.
    ASSERT_EQ(creer("Mathématiques appliquées à l'économie"), 1u);
    ASSERT_EQ(creer("Mathématiques appliquées à la physique"), 2u);
    EXPECT_EQ(creer("MATHÉMATIQUES APPLIQUÉES À LA PHYSIQUE"), 0u);
    EXPECT_EQ(t.IndexErreur(), parNom);
    EXPECT_NE(creer("Mathématiques appliquees à la physique"), 0u); // accents count
    // Short names: told apart or refused by the bytes alone.
    ASSERT_NE(creer("Dupont"), 0u);
    EXPECT_EQ(creer("DUPONT"), 0u);
    // The empty name and a name the collation ignores are different keys.
    ASSERT_NE(creer(""), 0u);
    EXPECT_NE(creer("\u200b"), 0u);
    EXPECT_EQ(creer(""), 0u);

    TypeCleVariee masque{};
    masque.Nom = QStringLiteral("mathématiques appliquées à la PHYSIQUE");
    EXPECT_EQ(parNom->TrouverNumero(masque), 2u);
    masque.Nom = QStringLiteral("Mathématiques appliquées à la");
    EXPECT_EQ(parNom->TrouverNumero(masque), 0u);
    // Lands on the next key: the unaccented "appliquees ... physique" (the apostrophe of
    // "l'économie" sorts before the "a" of "la").
    EXPECT_EQ(parNom->NumeroDuRang(parNom->InitSearch(masque).FSearch.FRang), 3u);
}

TEST_F(CleIndexXi, RechercheSurLesPremiersChamps)
{
    TXiT<TypeCleVariee> t;
    auto* index = t.CreerIndex(true, {QStringLiteral("Nom"), QStringLiteral("!Entier"), QStringLiteral("Reel")});
    auto creer = [&](const QString& ANom, int32_t AEntier, double AReel) {
        TypeCleVariee a{};
        a.Nom = ANom;
        a.Entier = AEntier;
        a.Reel = AReel;
        return t.CreerArticle(a);
    };
    const QString longNom = QStringLiteral("Établissement régional d'enseignement adapté");
    ASSERT_EQ(creer(QStringLiteral("Lycée"), 1, 0.5), 1u);
    ASSERT_EQ(creer(QStringLiteral("Lycée"), 2, 0.5), 2u);
    ASSERT_EQ(creer(QStringLiteral("lycée"), 2, 1.5), 3u);
    ASSERT_EQ(creer(longNom, -4, 0.0), 4u);
    ASSERT_EQ(creer(longNom, 7, 0.0), 5u);
    ASSERT_EQ(creer(QStringLiteral("Lycee"), 9, 0.0), 6u);
    struct Cas
    {
        QString Nom;
        int32_t Entier;
        double Reel;
        int32_t Niveau;
        NumerosCles Attendu;
    };
    const Cas cas[] = {
        {QStringLiteral("LYCÉE"), 0, 0.0, 1, {2, 3, 1}}, // decreasing Entier, then Reel
        {QStringLiteral("LYCÉE"), 2, 0.0, 2, {2, 3}},
        {QStringLiteral("LYCÉE"), 2, 1.5, 3, {3}},
        {QStringLiteral("LYCÉE"), 2, 1.5, 0, {3}},
        {QStringLiteral("Lycee"), 0, 0.0, 1, {6}},
        {longNom.toUpper(), 0, 0.0, 1, {5, 4}},
        {longNom, -4, 0.0, 2, {4}},
        {longNom.left(20), 0, 0.0, 1, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.Nom).arg(c.Entier).arg(c.Niveau).toStdString());
        TypeCleVariee masque{};
        masque.Nom = c.Nom;
        masque.Entier = c.Entier;
        masque.Reel = c.Reel;
        EXPECT_EQ(index->TrouverNumeros(masque, c.Niveau), c.Attendu);
    }
}

TEST_F(CleIndexXi, ClesSuiventModificationsEtRollbacks)
{
    // A unique index on the name (moves inside the list) and a non-unique one (out and back in
    // through the pending set), on long names that share their start.
    TXiT<TypeCleVariee> t;
    auto* unique = t.CreerIndex(true, {QStringLiteral("Nom")});
    auto* nonUnique = t.CreerIndex(false, {QStringLiteral("Nom"), QStringLiteral("Entier")});
    const QString debut = QStringLiteral("Collège Jean-Baptiste ");
    for (int i = 0; i < 40; ++i) {
        TypeCleVariee a{};
        a.Nom = debut + QString::number(i * 7 % 40);
        a.Entier = i % 3;
        ASSERT_EQ(t.CreerArticle(a), uint32_t(i + 1));
    }
    const NumerosCles avantUnique = unique->NumerosArticles();
    const NumerosCles avantNonUnique = nonUnique->NumerosArticles();
    auto chercher = [&](const QString& ANom) {
        TypeCleVariee m{};
        m.Nom = ANom;
        return unique->TrouverNumero(m);
    };
    auto renommer = [&](uint32_t ANumero, const QString& ANom) {
        TypeCleVariee a = t.Get(ANumero);
        a.Nom = ANom;
        return t.ModifierArticle(ANumero, a);
    };

    t.InitTransaction();
    ASSERT_TRUE(renommer(1, QStringLiteral("Abbaye")));          // to the front
    ASSERT_TRUE(renommer(2, debut + QStringLiteral("99")));      // within the shared start
    ASSERT_TRUE(renommer(3, QStringLiteral("collège jean-baptiste 0 bis")));
    EXPECT_FALSE(renommer(4, debut.toUpper() + QStringLiteral("99"))); // now taken
    EXPECT_EQ(chercher(QStringLiteral("abbaye")), 1u);
    EXPECT_EQ(chercher(debut + QString::number(0)), 0u); // article 1's former name
    EXPECT_EQ(chercher(debut + QStringLiteral("99")), 2u);
    EXPECT_EQ(nonUnique->NumerosArticles(), OrdreAttendu(t, nonUnique));
    t.InitTransaction();
    ASSERT_TRUE(renommer(1, QStringLiteral("Zénith")));
    ASSERT_TRUE(t.DetruireArticle(2));
    EXPECT_EQ(chercher(QStringLiteral("Zenith")), 0u);
    EXPECT_EQ(chercher(QStringLiteral("ZÉNITH")), 1u);
    t.Rollback();
    // The inner level undone: "Abbaye" again, article 2 back under its level-one name.
    EXPECT_EQ(chercher(QStringLiteral("Abbaye")), 1u);
    EXPECT_EQ(chercher(debut + QStringLiteral("99")), 2u);
    EXPECT_EQ(unique->NumerosArticles(), OrdreAttendu(t, unique));
    t.Rollback();
    // Back to the start: every entry holds the key of its article's content again (the checks
    // compare them), and the former names are found.
    EXPECT_EQ(unique->NumerosArticles(), avantUnique);
    EXPECT_EQ(nonUnique->NumerosArticles(), avantNonUnique);
    EXPECT_NO_THROW(unique->VerifierTri());
    EXPECT_NO_THROW(nonUnique->VerifierTri());
    EXPECT_EQ(chercher(debut + QString::number(0)), 1u);
    EXPECT_EQ(chercher(QStringLiteral("Abbaye")), 0u);
    EXPECT_EQ(chercher(debut + QStringLiteral("99")), 0u);
    // A name taken back by another article after the rollback.
    EXPECT_TRUE(renommer(5, QStringLiteral("Abbaye")));
    EXPECT_EQ(chercher(QStringLiteral("ABBAYE")), 5u);
}

TEST_F(CleIndexXi, ArrivagesEnNombreFusionnesOuInseresSousTransaction)
{
    // A non-unique index that gets a few hundred pending articles at once (merged in one pass)
    // and a handful (inserted one by one), inside a level that is then rolled back.
    TXiT<TypePersonneEssai> t;
    auto* parNom = t.CreerIndex(false, {QStringLiteral("Nom"), QStringLiteral("!Age")});
    std::mt19937 alea(3);
    auto nom = [&] { return QStringLiteral("Élève %1").arg(alea() % 50); };
    for (int i = 0; i < 20; ++i)
        t.CreerArticle(Personne(nom(), int32_t(alea() % 30)));
    const NumerosCles avant = parNom->NumerosArticles();
    for (int passe : {500, 3}) {
        SCOPED_TRACE(passe);
        t.InitTransaction();
        for (int i = 0; i < passe; ++i)
            t.CreerArticle(Personne(nom(), int32_t(alea() % 30)));
        ASSERT_TRUE(t.ModifierArticle(1, Personne(QStringLiteral("Élève 7"), 99)));
        NumerosCles attendu = t.NumerosArticles();
        std::stable_sort(attendu.begin(), attendu.end(), [&](uint32_t a, uint32_t b) {
            const TypePersonneEssai x = t.Get(a), y = t.Get(b);
            const int c = CompareTextFr(x.Nom, y.Nom);
            return c != 0 ? c < 0 : x.Age > y.Age;
        });
        EXPECT_EQ(parNom->NumerosArticles(), attendu);
        t.Rollback();
        EXPECT_EQ(parNom->NumerosArticles(), avant);
    }
}

} // namespace
} // namespace orv
