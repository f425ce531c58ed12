#pragma once
// For the tests and benches of the comparison: a small base of three tables. Nodes have a unique
// name and refer to their own table twice (a parent by number, a next node by ident); leaves
// have a unique code and refer to a node; marks have no key beside their ident. Every table
// numbers idents as a stored one does.
//
//   Possede<test::TBaseComparaisonEssai> b = TBaseXi::CreerBase<test::TBaseComparaisonEssai>(0u);
//   b->AjouterNoeuds({{"A", 1}, {"B", 2, "A"}});

#include "data/basexi/BaseXi.h"
#include "data/xi/PersistanceBidonPourIdentsAuto.h"
#include "data/xi/XiClientServeurType.h"
#include "platform/rtl/Possede.h"
#include "values/types/DescripteurType.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv::test {

struct TypeNoeudEssai
{
    uint32_t Ident;
    QString Nom;
    int32_t Valeur;
    uint32_t NumeroParent;
    uint32_t IdentSuivant;

    static const TTypeInfo* TypeInfo()
    {
        static const TTypeInfo ti =
            ORV_RECORD(TypeNoeudEssai, 20, ORV_CHAMP(TypeNoeudEssai, Ident, TypeInfoCardinal()),
                       ORV_CHAMP(TypeNoeudEssai, Nom, TypeInfoString()), ORV_CHAMP(TypeNoeudEssai, Valeur, TypeInfoInteger()),
                       ORV_CHAMP(TypeNoeudEssai, NumeroParent, TypeInfoCardinal()),
                       ORV_CHAMP(TypeNoeudEssai, IdentSuivant, TypeInfoCardinal()));
        return &ti;
    }
};

class TXiNoeudEssai : public TXiClientServeur<TypeNoeudEssai>
{
public:
    ORV_TABLE_XI_EN_LIGNE(TXiNoeudEssai, TXiClientServeur<TypeNoeudEssai>)
    TIndexComparaison<TypeNoeudEssai>* IndexParNom = CreerIndex(true, {QStringLiteral("Nom")});

    void InitialiserReferencement() override
    {
        DeclarerReference(QStringLiteral("NumeroParent"), this, true);
        DeclarerReferenceParIdent(QStringLiteral("IdentSuivant"), this, true);
    }
};

struct TypeFeuilleEssai
{
    uint32_t Ident;
    QString Code;
    uint32_t NumeroNoeud;
    int32_t Poids;

    static const TTypeInfo* TypeInfo()
    {
        static const TTypeInfo ti =
            ORV_RECORD(TypeFeuilleEssai, 16, ORV_CHAMP(TypeFeuilleEssai, Ident, TypeInfoCardinal()),
                       ORV_CHAMP(TypeFeuilleEssai, Code, TypeInfoString()),
                       ORV_CHAMP(TypeFeuilleEssai, NumeroNoeud, TypeInfoCardinal()),
                       ORV_CHAMP(TypeFeuilleEssai, Poids, TypeInfoInteger()));
        return &ti;
    }
};

class TXiFeuilleEssai : public TXiClientServeur<TypeFeuilleEssai>
{
public:
    ORV_TABLE_XI_EN_LIGNE(TXiFeuilleEssai, TXiClientServeur<TypeFeuilleEssai>)
    TIndexComparaison<TypeFeuilleEssai>* IndexParCode = CreerIndex(true, {QStringLiteral("Code")});

    void InitialiserReferencement() override { DeclarerReference(QStringLiteral("NumeroNoeud"), Noeuds, false); }

    TXiNoeudEssai* Noeuds = nullptr;
};

struct TypeMarqueEssai
{
    uint32_t Ident;
    QString Texte;

    static const TTypeInfo* TypeInfo()
    {
        static const TTypeInfo ti = ORV_RECORD(TypeMarqueEssai, 8, ORV_CHAMP(TypeMarqueEssai, Ident, TypeInfoCardinal()),
                                               ORV_CHAMP(TypeMarqueEssai, Texte, TypeInfoString()));
        return &ti;
    }
};

class TXiMarqueEssai : public TXiClientServeur<TypeMarqueEssai>
{
public:
    ORV_TABLE_XI_EN_LIGNE(TXiMarqueEssai, TXiClientServeur<TypeMarqueEssai>)
};

// A node as the tests give it: its links by the names of the nodes.
struct TNoeudEssai
{
    QString Nom;
    int32_t Valeur = 0;
    QString Parent;
    QString Suivant;
};

struct TFeuilleEssai
{
    QString Code;
    QString Noeud;
    int32_t Poids = 0;
};

class TBaseComparaisonEssai : public TBaseXi
{
public:
    using TBaseXi::TBaseXi;

    TXiNoeudEssai* Noeuds = nullptr;
    TXiFeuilleEssai* Feuilles = nullptr;
    TXiMarqueEssai* Marques = nullptr;

    // Creates the nodes in that order, then gives each its parent and next node.
    void AjouterNoeuds(const std::vector<TNoeudEssai>& ANoeuds)
    {
        for (const TNoeudEssai& n : ANoeuds) {
            TypeNoeudEssai c{0, n.Nom, n.Valeur, 0, 0};
            (void)Noeuds->CreerCS(c);
        }
        for (const TNoeudEssai& n : ANoeuds) {
            const uint32_t numero = Noeud(n.Nom);
            TypeNoeudEssai c = Noeuds->Get(numero);
            c.NumeroParent = n.Parent.isEmpty() ? 0 : Noeud(n.Parent);
            c.IdentSuivant = n.Suivant.isEmpty() ? 0 : Noeuds->NumeroEnIdent(Noeud(n.Suivant));
            Noeuds->ModifierCS(numero, c);
        }
    }
    void AjouterFeuilles(const std::vector<TFeuilleEssai>& AFeuilles)
    {
        for (const TFeuilleEssai& f : AFeuilles) {
            TypeFeuilleEssai c{0, f.Code, Noeud(f.Noeud), f.Poids};
            (void)Feuilles->CreerCS(c);
        }
    }
    void AjouterMarques(const QStringList& ATextes)
    {
        for (const QString& t : ATextes) {
            TypeMarqueEssai c{0, t};
            (void)Marques->CreerCS(c);
        }
    }
    uint32_t Noeud(const QString& ANom) const
    {
        for (const uint32_t n : Noeuds->NumerosArticles())
            if (Noeuds->Get(n).Nom == ANom)
                return n;
        return 0;
    }

protected:
    void InstancierTables() override
    {
        Noeuds = AjouterTable(FairePossede<TXiNoeudEssai>());
        Feuilles = AjouterTable(FairePossede<TXiFeuilleEssai>());
        Feuilles->Noeuds = Noeuds;
        Marques = AjouterTable(FairePossede<TXiMarqueEssai>());
        for (int32_t i = 0; i < NombreTables(); ++i)
            Table(i)->SetPersistance(CreerPartage<TPersistanceBidonPourIdentsAuto>(Table(i)));
    }
};

// The same base without its marks: a base of another number of tables.
class TBaseComparaisonReduiteEssai : public TBaseXi
{
public:
    using TBaseXi::TBaseXi;

protected:
    void InstancierTables() override
    {
        TXiNoeudEssai* noeuds = AjouterTable(FairePossede<TXiNoeudEssai>());
        AjouterTable(FairePossede<TXiFeuilleEssai>())->Noeuds = noeuds;
    }
};

} // namespace orv::test
