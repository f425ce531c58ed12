// The comparison of two tables on the small bases of TablesComparaisonEssai.h, one table of
// cases: the source base and the destination base hold the same nodes, leaves and marks created
// in other orders (so with other numbers and idents), then each case changes the destination,
// the tables compared, or the lists of fields, and reads the whole error tree back. Then the
// pairs of the translator and the dictionaries of field names.

#include "selftest/comparaison/ComparateurTableXi.h"

#include "selftest/comparaison/DictionnaireChampsTables.h"
#include "selftest/comparaison/TablesComparaisonEssai.h"
#include "selftest/comparaison/TranslateurReference.h"

#include <gtest/gtest.h>

#include <functional>

using namespace orv;
using namespace orv::test;

namespace {

// The error tree, one line a node, two blanks deeper each level.
void Arbre(IResultat* AResultat, int ANiveau, QStringList& ALignes)
{
    ALignes.append(QString(ANiveau * 2, QLatin1Char(' ')) + AResultat->GetStrMessage());
    for (const IPtr<IResultat>& f : AResultat->Fils())
        Arbre(f.get(), ANiveau + 1, ALignes);
}

const std::vector<TNoeudEssai> KNoeuds = {
    {QStringLiteral("A"), 1, {}, {}},
    {QStringLiteral("B"), 2, QStringLiteral("A"), QStringLiteral("C")},
    {QStringLiteral("C"), 3, QStringLiteral("A"), {}},
    {QStringLiteral("D"), 4, QStringLiteral("B"), QStringLiteral("A")},
};
const std::vector<TFeuilleEssai> KFeuilles = {
    {QStringLiteral("f1"), QStringLiteral("B"), 10},
    {QStringLiteral("f2"), QStringLiteral("C"), 20},
};

template <class T>
std::vector<T> Inverse(std::vector<T> AListe)
{
    std::reverse(AListe.begin(), AListe.end());
    return AListe;
}

enum class TypeTable : uint8_t { Noeuds, Feuilles, Marques };

struct TCasComparaison
{
    const char* Nom;
    // What the destination changes once filled.
    std::function<void(TBaseComparaisonEssai& ADest)> Modifier;
    std::vector<TypeTable> Tables;
    QStringList NonCompares;
    QStringList Affiches;
    QStringList Marques;
    QStringList MarquesDest;
    QStringList Attendu;
};

void ModifierNoeud(TBaseComparaisonEssai& ABase, const QString& ANom, int32_t AValeur)
{
    const uint32_t n = ABase.Noeud(ANom);
    TypeNoeudEssai c = ABase.Noeuds->Get(n);
    c.Valeur = AValeur;
    ABase.Noeuds->ModifierCS(n, c);
}

// The node's parent (by number) and following node (by ident), named; empty for none.
void ModifierLiens(TBaseComparaisonEssai& ABase, const QString& ANom, const QString& AParent, const QString& ASuivant)
{
    const uint32_t n = ABase.Noeud(ANom);
    TypeNoeudEssai c = ABase.Noeuds->Get(n);
    c.NumeroParent = AParent.isEmpty() ? 0 : ABase.Noeud(AParent);
    c.IdentSuivant = ASuivant.isEmpty() ? 0 : ABase.Noeuds->NumeroEnIdent(ABase.Noeud(ASuivant));
    ABase.Noeuds->ModifierCS(n, c);
}

void ModifierPoids(TBaseComparaisonEssai& ABase, const QString& ACode, int32_t APoids)
{
    for (const uint32_t n : ABase.Feuilles->NumerosArticles()) {
        TypeFeuilleEssai c = ABase.Feuilles->Get(n);
        if (c.Code == ACode) {
            c.Poids = APoids;
            ABase.Feuilles->ModifierCS(n, c);
        }
    }
}

const QStringList KTous = {QStringLiteral("Ident")};
const std::vector<TypeTable> KOrdre = {TypeTable::Noeuds, TypeTable::Feuilles, TypeTable::Marques};

class ComparateurTableXiEssai : public ::testing::TestWithParam<TCasComparaison>
{
protected:
    TXiClientServeur_* Table(TBaseComparaisonEssai& ABase, TypeTable ATable)
    {
        switch (ATable) {
        case TypeTable::Noeuds:
            return ABase.Noeuds;
        case TypeTable::Feuilles:
            return ABase.Feuilles;
        case TypeTable::Marques:
            return ABase.Marques;
        }
        return nullptr;
    }

    Possede<TBaseComparaisonEssai> Source = TBaseXi::CreerBase<TBaseComparaisonEssai>(0u);
    Possede<TBaseComparaisonEssai> Dest = TBaseXi::CreerBase<TBaseComparaisonEssai>(1u);
    TTranslateurReference Translateur;
    TAssociationClasseComparateur Comparateurs;
};

TEST_P(ComparateurTableXiEssai, DonneSesErreurs)
{
    const TCasComparaison& cas = GetParam();
    Source->AjouterNoeuds(KNoeuds);
    Source->AjouterFeuilles(KFeuilles);
    Source->AjouterMarques(cas.Marques);
    Dest->AjouterNoeuds(Inverse(KNoeuds));
    Dest->AjouterFeuilles(Inverse(KFeuilles));
    Dest->AjouterMarques(cas.MarquesDest);
    if (cas.Modifier)
        cas.Modifier(*Dest);
    // The two bases number their articles differently.
    ASSERT_NE(Source->Noeud(QStringLiteral("A")), Dest->Noeud(QStringLiteral("A")));

    QStringList lignes;
    for (const TypeTable t : cas.Tables) {
        TXiClientServeur_* source = Table(*Source, t);
        TComparateurTableXi* c = Comparateurs.Donner(&source->ClassTypeXiCS());
        if (!c)
            c = Comparateurs.Ajouter(&source->ClassTypeXiCS(), FairePossede<TComparateurTableXi>());
        c->SetTranslateurReferences(&Translateur);
        c->SetAssociationClasseComparateur(&Comparateurs);
        if (const IPtr<IErreur> e = c->LancerComparaison(source, Table(*Dest, t), cas.NonCompares, cas.Affiches))
            Arbre(e.get(), 0, lignes);
        // The comparison's own index is gone with it.
        EXPECT_EQ(Table(*Dest, t)->NombreHooks(), Table(*Source, t)->NombreHooks()) << cas.Nom;
    }
    EXPECT_EQ(lignes.join(QLatin1Char('\n')).toStdString(), cas.Attendu.join(QLatin1Char('\n')).toStdString()) << cas.Nom;
}

const QString N = QStringLiteral("\r\n");

INSTANTIATE_TEST_SUITE_P(
    Cas, ComparateurTableXiEssai,
    ::testing::Values(
        // Every article finds its counterpart whatever its number, the references by number and
        // by ident (to the table itself) translated.
        TCasComparaison{"identiques dans un autre ordre", {}, KOrdre, KTous, KTous,
                        {"x", "y"}, {"y", "x"}, {}},
        // The nodes refer to their own table: paired in the first pass, compared in the second,
        // once each.
        TCasComparaison{"une valeur differe apres la premiere passe",
                        [](TBaseComparaisonEssai& D) { ModifierNoeud(D, QStringLiteral("C"), 33); },
                        KOrdre, KTous, KTous, {"x"}, {"x"},
                        {"Table [TXiNoeudEssai]",
                         "  Les articles d'ident 3 et 2 sont différents : (Article Source : Ident : 3, Nom : C, "
                         "Valeur : 3, NumeroParent : 1, IdentSuivant : 0)",
                         "    Champs différents" + N + "Valeur : 3 => 33"}},
        // A reference to the table itself is compared too, once translated through the pairs:
        // another parent, a following node added.
        TCasComparaison{"un autre parent",
                        [](TBaseComparaisonEssai& D) { ModifierLiens(D, QStringLiteral("D"), QStringLiteral("C"), QStringLiteral("A")); },
                        {TypeTable::Noeuds}, KTous, KTous, {}, {},
                        {"Table [TXiNoeudEssai]",
                         "  Les articles d'ident 4 et 1 sont différents : (Article Source : Ident : 4, Nom : D, "
                         "Valeur : 4, NumeroParent : 2, IdentSuivant : 1)",
                         "    Champs différents" + N + "NumeroParent : 3 => 2"}},
        TCasComparaison{"un suivant ajoute",
                        [](TBaseComparaisonEssai& D) { ModifierLiens(D, QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")); },
                        {TypeTable::Noeuds}, KTous, KTous, {}, {},
                        {"Table [TXiNoeudEssai]",
                         "  Les articles d'ident 3 et 2 sont différents : (Article Source : Ident : 3, Nom : C, "
                         "Valeur : 3, NumeroParent : 1, IdentSuivant : 0)",
                         "    Champs différents" + N + "IdentSuivant : 0 => 3"}},
        // The leaves compared before the nodes they refer to find no pair for them.
        TCasComparaison{"reference vers une table comparee plus tard", {},
                        {TypeTable::Feuilles}, KTous, KTous, {}, {},
                        {"Table [TXiFeuilleEssai]",
                         "  Erreur sur l'article d'Ident : 1" + N + "    Code : f1" + N + "    NumeroNoeud : 2" + N +
                             "    Poids : 10",
                         "    Référence non trouvée : Aucune correspondance dans la table TXiNoeudEssai n'a été trouvée "
                         "pour le numéro 2",
                         "  Erreur sur l'article d'Ident : 2" + N + "    Code : f2" + N + "    NumeroNoeud : 3" + N +
                             "    Poids : 20",
                         "    Référence non trouvée : Aucune correspondance dans la table TXiNoeudEssai n'a été trouvée "
                         "pour le numéro 3"}},
        // Two marks equal on every compared field take two destination marks.
        TCasComparaison{"deux cles egales, deux destinations", {}, {TypeTable::Marques}, KTous, KTous,
                        {"x", "x"}, {"x", "x"}, {}},
        TCasComparaison{"deux cles egales, une seule destination", {}, {TypeTable::Marques}, KTous, KTous,
                        {"x", "x"}, {"x", "y"},
                        {"Table [TXiMarqueEssai]",
                         "  Table dest : aucun article correspondant à Ident : 2" + N + "    Texte : x"}},
        TCasComparaison{"nombres d'articles differents", {}, {TypeTable::Marques}, KTous, KTous,
                        {"x", "y"}, {"x"},
                        {"Table [TXiMarqueEssai]",
                         "  Les deux tables n'ont pas le même nombre d'articles : Table source : 2 -> Table dest : 1",
                         "  Table dest : aucun article correspondant à Ident : 2" + N + "    Texte : y"}},
        // A name left out counts only when it matches the field's, case included.
        TCasComparaison{"nom non compare d'une autre casse",
                        [](TBaseComparaisonEssai& D) { ModifierPoids(D, QStringLiteral("f1"), 11); },
                        {TypeTable::Noeuds, TypeTable::Feuilles}, {"Ident", "poids"}, KTous, {}, {},
                        {"Table [TXiFeuilleEssai]",
                         "  Les articles d'ident 1 et 2 sont différents : (Article Source : Ident : 1, Code : f1, "
                         "NumeroNoeud : 2, Poids : 10)",
                         "    Champs différents" + N + "Poids : 10 => 11"}},
        TCasComparaison{"nom non compare de la meme casse",
                        [](TBaseComparaisonEssai& D) { ModifierPoids(D, QStringLiteral("f1"), 11); },
                        {TypeTable::Noeuds, TypeTable::Feuilles}, {"Ident", "Poids"}, KTous, {}, {}, {}},
        // Two names shown: the article is described by them alone (case ignored).
        TCasComparaison{"deux noms affiches",
                        [](TBaseComparaisonEssai& D) { ModifierPoids(D, QStringLiteral("f1"), 11); },
                        {TypeTable::Noeuds, TypeTable::Feuilles}, KTous, {"Ident", "code"}, {}, {},
                        {"Table [TXiFeuilleEssai]",
                         "  Les articles d'ident 1 et 2 sont différents : (Article Source : Ident : 1, Code : f1)",
                         "    Champs différents" + N + "Poids : 10 => 11"}},
        // The ident itself is compared when it is not left out: the renumbered idents differ.
        TCasComparaison{"ident compare", {}, {TypeTable::Marques}, {}, KTous, {"x", "y"}, {"y", "x"},
                        {"Table [TXiMarqueEssai]",
                         "  Table dest : aucun article correspondant à Ident : 1" + N + "    Texte : x",
                         "  Table dest : aucun article correspondant à Ident : 2" + N + "    Texte : y"}}),
    [](const ::testing::TestParamInfo<TCasComparaison>& AInfo) {
        std::string nom;
        for (const char* c = AInfo.param.Nom; *c; ++c)
            nom += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return nom;
    });

TEST(TranslateurReference, ChaqueNumeroNeSertQuUneFois)
{
    TTranslateurReference t;
    const TClasse a = MetaClasseDe<TXiNoeudEssai>();
    const TClasse b = MetaClasseDe<TXiFeuilleEssai>();
    uint32_t d = 7;
    EXPECT_FALSE(t.GetReference(a, 4, d));
    EXPECT_EQ(d, 0u);
    EXPECT_TRUE(t.AjouterReference(a, 4, 9));
    EXPECT_FALSE(t.AjouterReference(a, 5, 9)) << "destination taken";
    EXPECT_FALSE(t.AjouterReference(a, 4, 8)) << "source paired";
    EXPECT_TRUE(t.AjouterReference(b, 4, 9)) << "another table";
    EXPECT_TRUE(t.GetReference(a, 4, d));
    EXPECT_EQ(d, 9u);
    EXPECT_FALSE(t.GetReference(a, 5, d));
    t.Clear();
    EXPECT_FALSE(t.GetReference(a, 4, d));
    EXPECT_TRUE(t.AjouterReference(a, 5, 9));
}

TEST(DictionnaireChampsTables, UnionTrieeDesChampsDeLaTableEtDeToutes)
{
    TDictionnaireChampsTables d;
    const TClasse noeuds = MetaClasseDe<TXiNoeudEssai>();
    EXPECT_TRUE(d.DonnerChamps(noeuds).isEmpty());
    d.SetChampsToutesTables({QStringLiteral("Ordre"), QStringLiteral("Ident")});
    d.SetListeChamps(noeuds, {QStringLiteral("Valeur"), QStringLiteral("Ident"), QStringLiteral("Nom")});
    EXPECT_EQ(d.DonnerChamps(noeuds), (QStringList{"Ident", "Nom", "Ordre", "Valeur"}));
    EXPECT_EQ(d.DonnerChamps(MetaClasseDe<TXiMarqueEssai>()), (QStringList{"Ident", "Ordre"}));
    EXPECT_THROW(d.SetListeChamps(noeuds, {QStringLiteral("Nom")}), EArgumentException);
    d.SetChampsToutesTables({QStringLiteral("EstExtrait")});
    EXPECT_EQ(d.DonnerChamps(MetaClasseDe<TXiMarqueEssai>()), (QStringList{"EstExtrait"}));
}

} // namespace
