#include "data/lignes/TableLignes.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

namespace orv {
namespace {

using Numeros = std::vector<uint32_t>;

struct TypeLigneEssai
{
    uint32_t Numero = 0;
    QString Nom;
    int32_t Valeur = 0;
    bool Visible = true;
};

TypeLigneEssai Ligne(uint32_t ANumero, int32_t AValeur, const QString& ANom = QString(), bool AVisible = true)
{
    return TypeLigneEssai{ANumero, ANom, AValeur, AVisible};
}

int32_t ParValeur(const TypeLigneEssai& A, const TypeLigneEssai& B)
{
    return A.Valeur < B.Valeur ? -1 : (A.Valeur > B.Valeur ? 1 : 0);
}

// The business numbers of an index's rows in rank order.
Numeros NumerosAffiches(TIndexTable<TypeLigneEssai>* AIndex)
{
    Numeros r;
    for (uint32_t rang = 1; rang <= AIndex->Count(); ++rang)
        r.push_back(AIndex->ArticleDuRang(rang)->Contenu.Numero);
    return r;
}

Numeros NumerosDe(const TListeArticles<TypeLigneEssai>& AListe)
{
    return AListe.Numeros();
}

TEST(TableLignes, UneTableVideNeDonneRien)
{
    Table<TypeLigneEssai> t;
    TIndexTable<TypeLigneEssai>* tri = t.CreerIndex(false, &ParValeur);
    TListeArticles<TypeLigneEssai>* selection = TListeArticles<TypeLigneEssai>::Creer(&t);

    EXPECT_EQ(tri->Count(), 0u);
    EXPECT_EQ(tri->ArticleDuRang(1), nullptr);
    EXPECT_EQ(tri->ArticleDuRang(0), nullptr);
    EXPECT_EQ(tri->RangArticle(nullptr), 0u);
    EXPECT_EQ(tri->RangExactDuContenu(Ligne(1, 5)), 0u);
    EXPECT_EQ(tri->TrouverArticle(Ligne(1, 5)), nullptr);
    EXPECT_EQ(t.GetArticle(0), nullptr);
    EXPECT_EQ(t.GetArticle(1), nullptr);
    TypeLigneEssai l = Ligne(7, 3, QStringLiteral("reste"));
    EXPECT_FALSE(t.TryGet(1, l));
    EXPECT_EQ(l.Numero, 0u);
    EXPECT_TRUE(l.Nom.isEmpty());
    EXPECT_EQ(selection->Get(0), nullptr);
    EXPECT_EQ(selection->Get(-1), nullptr);
    EXPECT_FALSE(selection->Enlever(nullptr));
    EXPECT_EQ(t.ModifierArticle(static_cast<TArticle<TypeLigneEssai>*>(nullptr), Ligne(1, 1)), 0u);
    EXPECT_FALSE(t.DetruireArticle(static_cast<TArticle<TypeLigneEssai>*>(nullptr)));
    TIterateur<TypeLigneEssai> it = tri->GetEnumerator();
    EXPECT_FALSE(it.MoveNext());
    EXPECT_EQ(it.Current(), nullptr);
}

// Rows with equal keys keep the order of their article numbers, in a reversed index too.
TEST(TableLignes, OrdreDesIndexesEtEgalites)
{
    struct Cas
    {
        const char* Nom;
        bool Reverse;
        std::vector<int32_t> Valeurs; // business number i + 1 gets Valeurs[i]
        Numeros Attendu;
    };
    const Cas cas[] = {
        {"croissant", false, {30, 10, 20}, {2, 3, 1}},
        {"inverse", true, {30, 10, 20}, {1, 3, 2}},
        {"egaux dans l'ordre des articles", false, {5, 5, 5, 1}, {4, 1, 2, 3}},
        {"egaux inverses restent dans l'ordre des articles", true, {5, 1, 5, 5}, {1, 3, 4, 2}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Table<TypeLigneEssai> t;
        TIndexTable<TypeLigneEssai>* tri = t.CreerIndex(false, &ParValeur, c.Reverse);
        for (size_t i = 0; i < c.Valeurs.size(); ++i)
            t.CreerArticle(Ligne(uint32_t(i + 1), c.Valeurs[i]));
        EXPECT_EQ(NumerosAffiches(tri), c.Attendu);
        // The comparison itself is reversed, and one record compares equal to itself.
        const TypeLigneEssai a = Ligne(1, 1), b = Ligne(2, 2);
        EXPECT_EQ(tri->Comparer(a, b) < 0, !c.Reverse);
        EXPECT_EQ(tri->Comparer(a, a), 0);
        // A rank and an article answer each other.
        for (uint32_t rang = 1; rang <= tri->Count(); ++rang)
            EXPECT_EQ(tri->RangArticle(tri->ArticleDuRang(rang)), rang);
    }
}

TEST(TableLignes, DesactiverPuisReactiverUnIndex)
{
    Table<TypeLigneEssai> t;
    TIndexTable<TypeLigneEssai>* tri = t.CreerIndex(false, &ParValeur);
    for (int32_t v : {3, 1, 2})
        t.CreerArticle(Ligne(uint32_t(v * 10), v));
    ASSERT_EQ(tri->Count(), 3u);

    tri->SetEnabled(false);
    EXPECT_FALSE(tri->Enabled());
    EXPECT_EQ(tri->Count(), 0u);
    EXPECT_EQ(tri->ArticleDuRang(1), nullptr);
    // Rows made while the index is off stay out of it.
    t.CreerArticle(Ligne(5, 0));
    EXPECT_EQ(tri->Count(), 0u);

    tri->SetEnabled(true);
    EXPECT_EQ(NumerosAffiches(tri), (Numeros{5, 10, 20, 30}));
    tri->SetEnabled(true); // unchanged: nothing happens
    EXPECT_EQ(tri->Count(), 4u);
}

// A partial index follows its filter as rows change; Recalculer follows a comparison that now
// answers differently.
TEST(TableLignes, IndexPartielEtRecalcul)
{
    Table<TypeLigneEssai> t;
    bool parNom = false;
    TIndexTable<TypeLigneEssai>* visibles = t.CreerIndexPartiel(
        false,
        [&parNom](const TypeLigneEssai& A, const TypeLigneEssai& B) {
            return parNom ? int32_t(A.Nom.compare(B.Nom)) : ParValeur(A, B);
        },
        [](const TypeLigneEssai& A) { return A.Visible; });
    TArticle<TypeLigneEssai>* a = t.CreerArticle(Ligne(1, 3, QStringLiteral("a")));
    t.CreerArticle(Ligne(2, 1, QStringLiteral("c"), false));
    t.CreerArticle(Ligne(3, 2, QStringLiteral("b")));
    EXPECT_EQ(NumerosAffiches(visibles), (Numeros{3, 1}));
    EXPECT_TRUE(visibles->ConcerneIndex(Ligne(9, 9)));
    EXPECT_FALSE(visibles->ConcerneIndex(Ligne(9, 9, QString(), false)));

    TypeLigneEssai l = a->Contenu;
    l.Visible = false;
    EXPECT_EQ(t.ModifierArticle(a, l), a->FNumero);
    EXPECT_EQ(NumerosAffiches(visibles), (Numeros{3}));
    EXPECT_EQ(visibles->RangArticle(a), 0u);
    l.Visible = true;
    t.ModifierArticle(a->FNumero, l);
    t.ModifierArticle(2, Ligne(2, 1, QStringLiteral("c")));
    EXPECT_EQ(NumerosAffiches(visibles), (Numeros{2, 3, 1}));

    parNom = true;
    visibles->Recalculer();
    EXPECT_EQ(NumerosAffiches(visibles), (Numeros{1, 3, 2}));
}

// The rank order a new sort must give: by the comparison (reversed when asked), equal rows in
// article-number order; a unique index keeps, of the rows with one key, the lowest number.
Numeros OrdreAttendu(const Table<TypeLigneEssai>& ATable, bool AParNom, bool AReverse, bool AUnique)
{
    std::vector<std::pair<uint32_t, TypeLigneEssai>> lignes;
    for (auto it = ATable.Numeros(); it.Suivant();) {
        TypeLigneEssai l;
        EXPECT_TRUE(ATable.TryGet(it.Courant(), l));
        lignes.emplace_back(it.Courant(), l);
    }
    const auto cle = [AParNom, AReverse](const TypeLigneEssai& A, const TypeLigneEssai& B) {
        const int32_t c = AParNom ? int32_t(A.Nom.compare(B.Nom)) : ParValeur(A, B);
        return AReverse ? -c : c;
    };
    std::stable_sort(lignes.begin(), lignes.end(),
                     [&](const auto& a, const auto& b) { return cle(a.second, b.second) < 0; });
    Numeros r;
    for (size_t i = 0; i < lignes.size(); ++i)
        if (!AUnique || i == 0 || cle(lignes[i - 1].second, lignes[i].second) != 0)
            r.push_back(lignes[i].second.Numero);
    return r;
}

// A new sort order places every row again in one step (Recalculer); rows created or changed
// after it are placed among those already sorted, a few at once (each searched for) or many
// (one merge). Keys repeat (ties keep the number order, a unique index its first row), numbers
// have holes, and the order may be reversed.
TEST(TableLignes, UnNouveauTriPuisDesLignesEnAttente)
{
    struct Cas
    {
        const char* Nom;
        bool Reverse;
        bool Unique;
        int32_t NouvellesLignes; // created after the new sort, before the next read
    };
    const Cas cas[] = {
        {"croissant, quelques nouvelles", false, false, 3},
        {"croissant, beaucoup de nouvelles", false, false, 150},
        {"inverse, quelques nouvelles", true, false, 3},
        {"inverse, beaucoup de nouvelles", true, false, 150},
        {"unique", false, true, 0},
        {"unique inverse", true, true, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Table<TypeLigneEssai> t;
        bool parNom = false;
        TIndexTable<TypeLigneEssai>* tri = t.CreerIndex(
            c.Unique,
            [&parNom](const TypeLigneEssai& A, const TypeLigneEssai& B) {
                return parNom ? int32_t(A.Nom.compare(B.Nom)) : ParValeur(A, B);
            },
            c.Reverse);
        // 300 rows, values and names repeating on different periods, so the two orders differ
        // and each has long runs of ties.
        for (uint32_t i = 1; i <= 300; ++i)
            t.CreerArticle(Ligne(i, int32_t((i * 37) % 11), QStringLiteral("n%1").arg((i * 13) % 7)));
        for (uint32_t n = 5; n <= 300; n += 29)
            t.DetruireArticle(n);
        // A unique index keeps the first of the rows whose values repeat.
        EXPECT_EQ(NumerosAffiches(tri), OrdreAttendu(t, false, c.Reverse, c.Unique));

        parNom = true;
        tri->Recalculer();
        EXPECT_EQ(NumerosAffiches(tri), OrdreAttendu(t, true, c.Reverse, c.Unique));
        EXPECT_NO_THROW(tri->VerifierTri());

        if (c.Unique)
            continue;
        // Pending rows among the sorted ones: new rows with existing and new names, and a row
        // moved from the front to the middle of a run of ties.
        for (int32_t i = 0; i < c.NouvellesLignes; ++i)
            t.CreerArticle(Ligne(uint32_t(1000 + i), 0, QStringLiteral("n%1").arg((i * 5) % 9)));
        const uint32_t premier = tri->ArticleDuRang(1)->FNumero;
        TypeLigneEssai l = tri->ArticleDuRang(1)->Contenu;
        l.Nom = QStringLiteral("n3");
        t.ModifierArticle(premier, l);
        EXPECT_EQ(NumerosAffiches(tri), OrdreAttendu(t, true, c.Reverse, false));
        EXPECT_NO_THROW(tri->VerifierTri());
    }
}

TEST(TableLignes, RecherchesParContenu)
{
    Table<TypeLigneEssai> t;
    TIndexTable<TypeLigneEssai>* tri = t.CreerIndex(false, &ParValeur);
    for (int32_t v : {10, 20, 20, 30})
        t.CreerArticle(Ligne(uint32_t(v + t.NombreArticles()), v, QString::number(v)));
    struct Cas
    {
        int32_t Valeur;
        uint32_t Rang;
        uint32_t RangExact;
        uint32_t Article; // article number of the first equal row, 0 when none
    };
    const Cas cas[] = {{5, 1, 0, 0}, {10, 1, 1, 1}, {15, 2, 0, 0}, {20, 2, 2, 2}, {30, 4, 4, 4}, {40, 5, 0, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Valeur);
        const TypeLigneEssai masque = Ligne(0, c.Valeur);
        EXPECT_EQ(tri->RangDuContenu(masque), c.Rang);
        EXPECT_EQ(tri->RangExactDuContenu(masque), c.RangExact);
        uint32_t n = 99;
        EXPECT_EQ(tri->TrouverNumeroArticle(masque, n), c.Article != 0);
        EXPECT_EQ(n, c.Article);
        TArticle<TypeLigneEssai>* a = tri->TrouverArticle(masque);
        EXPECT_EQ(a ? a->FNumero : 0u, c.Article);
        TypeLigneEssai trouve = Ligne(77, 77, QStringLiteral("avant"));
        EXPECT_EQ(tri->TrouverNumeroEtContenu(masque, n, trouve), c.Article != 0);
        EXPECT_EQ(trouve.Nom, c.Article ? QString::number(c.Valeur) : QString());
    }
    // A search walks on in index order from the first row not less than the mask.
    std::vector<int32_t> vus;
    for (TypeIter<TypeLigneEssai> it = tri->InitSearch(Ligne(0, 15)); it.Avancer();)
        vus.push_back(it.FArticle->Contenu.Valeur);
    EXPECT_EQ(vus, (std::vector<int32_t>{20, 20, 30}));
}

TEST(TableLignes, CreationModificationDestructionEtTrous)
{
    Table<TypeLigneEssai> t;
    TIndexTable<TypeLigneEssai>* unique = t.CreerIndex(true, &ParValeur);
    for (int32_t v : {1, 2, 3})
        ASSERT_NE(t.CreerArticle(Ligne(uint32_t(v), v)), nullptr);
    // The unique index refuses a repeated key: no row, nothing changed.
    EXPECT_EQ(t.CreerArticle(Ligne(9, 2)), nullptr);
    EXPECT_EQ(t.NombreArticles(), 3u);
    EXPECT_EQ(t.ModifierArticle(1, Ligne(1, 3)), 0u);
    EXPECT_EQ(t.Get(1).Valeur, 1);

    EXPECT_TRUE(t.DetruireArticle(t.GetArticle(2)));
    EXPECT_EQ(t.GetArticle(2), nullptr);
    EXPECT_EQ(unique->Count(), 2u);
    // The hole is reused first.
    TArticle<TypeLigneEssai>* nouveau = t.CreerArticle(Ligne(4, 4));
    ASSERT_NE(nouveau, nullptr);
    EXPECT_EQ(nouveau->FNumero, 2u);
    TypeLigneEssai l;
    t.Get(2, l);
    EXPECT_EQ(l.Numero, 4u);

    std::vector<uint32_t> parNumero;
    for (TypeIter<TypeLigneEssai> it = t.GetEnumerator(); it.Avancer();)
        parNumero.push_back(it.FArticle->FNumero);
    EXPECT_EQ(parNumero, (Numeros{1, 2, 3}));

    t.Clear();
    EXPECT_EQ(t.NombreArticles(), 0u);
    EXPECT_EQ(unique->Count(), 0u);
}

TEST(TableLignes, TrierDesNumerosSansIndex)
{
    Table<TypeLigneEssai> t;
    for (int32_t v : {30, 10, 20, 10})
        t.CreerArticle(Ligne(0, v, QString(), v != 20));
    struct Cas
    {
        const char* Nom;
        bool AvecFiltre;
        Numeros Entree;
        Numeros Attendu;
    };
    const Cas cas[] = {
        {"tous", false, {1, 2, 3, 4}, {2, 4, 3, 1}},
        {"numeros sans article ignores", false, {9, 0, 3, 1}, {3, 1}},
        {"egaux par numero quel que soit l'ordre donne", false, {4, 3, 2}, {2, 4, 3}},
        {"filtre", true, {1, 2, 3, 4}, {2, 4, 1}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TMethodeFiltre<TypeLigneEssai> filtre =
            c.AvecFiltre ? TMethodeFiltre<TypeLigneEssai>([](const TypeLigneEssai& A) { return A.Visible; }) : nullptr;
        EXPECT_EQ(t.TrierNumeros(c.Entree, &ParValeur, filtre), c.Attendu);
    }
}

TEST(TableLignes, AjouterDeuxFoisPuisEnleverUneFois)
{
    Table<TypeLigneEssai> t;
    TListeArticles<TypeLigneEssai>* liste = TListeArticles<TypeLigneEssai>::Creer(&t);
    TArticle<TypeLigneEssai>* a = t.CreerArticle(Ligne(1, 1));
    TArticle<TypeLigneEssai>* b = t.CreerArticle(Ligne(2, 2));
    EXPECT_FALSE(liste->Ajouter(nullptr));
    EXPECT_TRUE(liste->Ajouter(a));
    EXPECT_TRUE(liste->Ajouter(b));
    EXPECT_TRUE(liste->Ajouter(a));
    EXPECT_EQ(liste->Count(), 3);
    EXPECT_EQ(liste->Get(2), a);
    EXPECT_EQ(liste->Get(3), nullptr);

    EXPECT_TRUE(liste->Enlever(a));
    EXPECT_EQ(liste->Count(), 1);
    EXPECT_FALSE(liste->Contient(a));
    EXPECT_TRUE(liste->Contient(b));
    EXPECT_FALSE(liste->Enlever(a));
    liste->Vider();
    EXPECT_EQ(liste->Count(), 0);
    EXPECT_FALSE(liste->Contient(b));
}

// A destroyed row leaves the list at once; a rollback brings the list back as the transaction
// found it, a commit keeps it.
TEST(TableLignes, LaListeSuitLesLignesEtLesTransactions)
{
    struct Cas
    {
        const char* Nom;
        bool Commit;
        Numeros Attendu;
    };
    const Cas cas[] = {{"commit", true, {3, 1}}, {"rollback", false, {3, 2, 1, 2}}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Table<TypeLigneEssai> t;
        TIndexTable<TypeLigneEssai>* tri = t.CreerIndex(false, &ParValeur);
        for (int32_t v : {1, 2, 3, 4})
            t.CreerArticle(Ligne(uint32_t(v), v));
        TListeArticles<TypeLigneEssai>* selection = TListeArticles<TypeLigneEssai>::Creer(&t);
        for (uint32_t n : {3u, 2u, 1u, 2u})
            selection->Ajouter(t.GetArticle(n));

        t.InitTransaction();
        EXPECT_TRUE(t.DetruireArticle(t.GetArticle(2)));
        EXPECT_EQ(NumerosDe(*selection), (Numeros{3, 1}));
        EXPECT_FALSE(selection->ContientNumero(2));
        // A walk made before the change gives no article for the destroyed row.
        TIterateur<TypeLigneEssai> it = tri->GetEnumerator();
        ASSERT_EQ(it.Count(), 3);
        if (c.Commit)
            t.Commit();
        else
            t.Rollback();
        EXPECT_EQ(NumerosDe(*selection), c.Attendu);
        EXPECT_EQ(selection->ContientNumero(2), !c.Commit);
        EXPECT_EQ(tri->Count(), c.Commit ? 3u : 4u);
        int32_t presents = 0;
        while (it.MoveNext())
            presents += it.Current() != nullptr;
        EXPECT_EQ(presents, 3);
    }
}

TEST(TableLignes, IterateurSurUneCopieDesNumeros)
{
    Table<TypeLigneEssai> t;
    TIndexTable<TypeLigneEssai>* tri = t.CreerIndex(false, &ParValeur);
    for (int32_t v : {2, 1, 3})
        t.CreerArticle(Ligne(uint32_t(v), v));
    TIterateur<TypeLigneEssai> it = tri->GetEnumerator();
    t.DetruireArticle(t.GetArticle(2)); // the row of value 1, first in rank order
    std::vector<int32_t> vus;
    while (it.MoveNext())
        vus.push_back(it.Current() ? it.Current()->Contenu.Valeur : -1);
    EXPECT_EQ(vus, (std::vector<int32_t>{-1, 2, 3}));
    EXPECT_FALSE(it.MoveNext());
}

// A copy of an index is a list in rank order registered on the table; freeing it unregisters
// it, and a list left registered goes with its table.
TEST(TableLignes, CopieListeArticlesEtLiberation)
{
    Table<TypeLigneEssai> t;
    TIndexTable<TypeLigneEssai>* tri = t.CreerIndex(false, &ParValeur);
    for (int32_t v : {2, 1, 3})
        t.CreerArticle(Ligne(uint32_t(v), v));
    const int32_t hooks = t.NombreHooks();
    TListeArticles<TypeLigneEssai>* copie = tri->CopieListeArticles();
    EXPECT_EQ(t.NombreHooks(), hooks + 1);
    EXPECT_EQ(NumerosDe(*copie), (Numeros{2, 1, 3}));
    copie->Liberer();
    EXPECT_EQ(t.NombreHooks(), hooks);
    TListeArticles<TypeLigneEssai>::Creer(&t)->Ajouter(t.GetArticle(1));
}

// Values repeating on a period around zero, with the extremes among them.
std::vector<int32_t> ValeursRepetees(int32_t ANombre, int32_t APeriode)
{
    std::vector<int32_t> v;
    for (int32_t i = 0; i < ANombre; ++i)
        v.push_back(i % 97 == 13 ? INT32_MIN : (i % 89 == 7 ? INT32_MAX : (i * 37) % APeriode - APeriode / 2));
    return v;
}

// An index handed the integer its comparison compares keeps the order the comparison gives:
// equal values in number order, reversed when asked, a unique index keeping the first row of a
// value and refusing a repeat; the same after rows are made, changed and destroyed (a few at
// once, each searched for, or many, merged), after a rollback, and in its searches by content.
// The key spans the whole 64 bits (the extremes of the values give its extremes), and is given
// before the rows or once they are there.
TEST(TableLignes, UneCleEntiereDonneLOrdreDeLaComparaison)
{
    struct Cas
    {
        const char* Nom;
        bool Reverse;
        bool Unique;
        bool CleApresLesLignes;
        std::vector<int32_t> Valeurs; // business number i + 1 gets Valeurs[i]
    };
    const Cas cas[] = {
        {"signes et extremes", false, false, false, {5, -1, 5, INT32_MIN, 0, INT32_MAX, -1, 5, 1}},
        {"signes et extremes, inverse", true, false, false, {5, -1, 5, INT32_MIN, 0, INT32_MAX, -1, 5, 1}},
        {"valeurs repetees", false, false, true, ValeursRepetees(400, 23)},
        {"valeurs repetees, inverse", true, false, true, ValeursRepetees(400, 23)},
        {"unique", false, true, false, ValeursRepetees(300, 41)},
        {"unique inverse, cle donnee apres", true, true, true, ValeursRepetees(300, 41)},
    };
    const auto cle = [](const TypeLigneEssai& A) { return int64_t(A.Valeur) * (int64_t(1) << 32); };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Table<TypeLigneEssai> t;
        TIndexTable<TypeLigneEssai>* tri = t.CreerIndex(c.Unique, &ParValeur, c.Reverse);
        if (!c.CleApresLesLignes)
            tri->DefinirCleEntiere(cle);
        for (size_t i = 0; i < c.Valeurs.size(); ++i)
            t.CreerArticle(Ligne(uint32_t(i + 1), c.Valeurs[i]));
        for (uint32_t n = 4; n <= uint32_t(c.Valeurs.size()); n += 31)
            t.DetruireArticle(n);
        if (c.CleApresLesLignes)
            tri->DefinirCleEntiere(cle);
        const auto verifier = [&](const char* AEtape) {
            SCOPED_TRACE(AEtape);
            const Numeros attendu = OrdreAttendu(t, false, c.Reverse, c.Unique);
            ASSERT_EQ(NumerosAffiches(tri), attendu);
            EXPECT_NO_THROW(tri->VerifierTri());
            // A search lands on the first row of its value, or nowhere.
            for (int32_t v : {5, -1, INT32_MIN, INT32_MAX, 0, 1, 1234567}) {
                const uint32_t rang = tri->RangExactDuContenu(Ligne(0, v));
                uint32_t premier = 0;
                for (size_t r = 0; r < attendu.size() && premier == 0; ++r)
                    if (tri->ArticleDuRang(uint32_t(r + 1))->Contenu.Valeur == v)
                        premier = uint32_t(r + 1);
                EXPECT_EQ(rang, premier) << v;
                const TArticle<TypeLigneEssai>* trouve = tri->TrouverArticle(Ligne(0, v));
                EXPECT_EQ(trouve, premier != 0 ? tri->ArticleDuRang(premier) : nullptr) << v;
            }
        };
        verifier("tri");

        if (c.Unique) {
            // A repeated value is refused, a new one placed.
            EXPECT_EQ(t.CreerArticle(Ligne(900, c.Valeurs[1])), nullptr);
            EXPECT_NE(t.CreerArticle(Ligne(901, 1234567)), nullptr);
            verifier("creation refusee puis acceptee");
            continue;
        }
        // A few rows made and one changed, then many: each placed among the sorted ones.
        for (int32_t nombre : {3, 150}) {
            for (int32_t i = 0; i < nombre; ++i)
                t.CreerArticle(Ligne(uint32_t(1000 + i), c.Valeurs[size_t(i) % c.Valeurs.size()]));
            const uint32_t premier = tri->ArticleDuRang(1)->FNumero;
            TypeLigneEssai l = tri->ArticleDuRang(1)->Contenu;
            l.Valeur = 1;
            t.ModifierArticle(premier, l);
            verifier(nombre == 3 ? "quelques lignes en attente" : "beaucoup de lignes en attente");
        }
        // A rollback gives every entry back the key of the content its row gets back.
        const Numeros avant = NumerosAffiches(tri);
        t.InitTransaction();
        for (uint32_t rang : {1u, 2u, 7u}) {
            const TArticle<TypeLigneEssai>* a = tri->ArticleDuRang(rang);
            TypeLigneEssai l = a->Contenu;
            l.Valeur = l.Valeur == INT32_MIN ? INT32_MAX : -l.Valeur;
            t.ModifierArticle(a->FNumero, l);
        }
        t.CreerArticle(Ligne(2000, INT32_MIN));
        verifier("dans la transaction");
        t.Rollback();
        EXPECT_EQ(NumerosAffiches(tri), avant);
        verifier("apres le rollback");

        // Without its key the index compares the rows again, in the same order.
        tri->DefinirCleEntiere(nullptr);
        verifier("sans cle");
    }
}

} // namespace
} // namespace orv
