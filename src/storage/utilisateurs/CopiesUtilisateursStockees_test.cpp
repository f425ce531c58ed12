#include "core/outils/CryptageBuffer.h"
#include "storage/testing/DispositionsEssai.h"
#include "storage/base/StructuresNet.h"
#include "storage/testing/BaseCopiesEssai.h"
#include "storage/utilisateurs/SupConvertionAnciensUtilisateurs.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

class CopiesUtilisateurs : public ::testing::Test
{
protected:
    void SetUp() override { DefinirTablesUtilisateursOrigine(nullptr); }
    void TearDown() override { DefinirTablesUtilisateursOrigine(nullptr); }
};

TypeNetCopieUtilisateur NetUtilisateur(uint32_t AIdent, uint32_t AOriginal, const QString& ANom, uint32_t AGroupe)
{
    TypeNetCopieUtilisateur n;
    n.Ident = AIdent;
    n.IdentOriginal = AOriginal;
    n.Nom = ANom;
    n.IdentCopieGroupe = AGroupe;
    return n;
}

// An old login block: the text in the older single-byte scrambled form.
std::array<uint8_t, TailleLoginAncien> LoginAncien(const QByteArray& ATexte)
{
    std::array<uint8_t, TailleLoginAncien> bloc{};
    CrypterDonnees(ATexte.constData(), uint32_t(ATexte.size()), bloc.data(), true, TailleLoginAncien);
    return bloc;
}

TypeNetAdministreAnsi GroupeAncien(const QString& ANom)
{
    TypeNetAdministreAnsi a;
    a.Genre = 0;
    const TypeChaineCourteAnsi<32> nom(ANom);
    std::memcpy(a.Donnees, static_cast<const void*>(&nom), sizeof(nom));
    return a;
}

} // namespace

TEST_F(CopiesUtilisateurs, LesDispositionsOntLeurTailleEnoncee)
{
    test::VerifierTaillesDispositions();
}

// Loaded from the file, a copy keeps its source only while the source bears the copy's name; a
// replayed modification keeps the link as stored.
TEST_F(CopiesUtilisateurs, UneCopieNeResteLieeQuAUneSourceDeSonNom)
{
    TUtilisateursDeclares u;
    u.Tables->Utilisateurs.insert(12, {5, QStringLiteral("Martin")});
    u.Tables->Utilisateurs.insert(13, {6, QStringLiteral("Durand")});
    u.Tables->Groupes.insert(4, {2, QStringLiteral("Direction")});
    TBaseCopiesEssai b;
    TNetXi* utilisateurs = b.NetXi(QStringLiteral("COPIEUTILISATEUR"));
    TNetXi* groupes = b.NetXi(QStringLiteral("CopieGroupeUtilisateur"));
    struct Cas
    {
        const char* Nom;
        uint32_t Original;
        TypeNetCommande Commande;
        uint32_t Attendu;
    };
    const Cas cas[] = {
        {"même nom", 13, TypeNetCommande::C, 6},
        {"renommée depuis", 12, TypeNetCommande::C, 0},
        {"rejouée", 12, TypeNetCommande::M, 5},
        {"source disparue", 40, TypeNetCommande::C, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TypeNetCopieUtilisateur net = NetUtilisateur(1, c.Original, QStringLiteral("Durand"), 0);
        TypeCopieUtilisateur copie;
        IPtr<IErreur> e = utilisateurs->DeserialiserNetArticle(&net, &copie, c.Commande);
        EXPECT_FALSE(e);
        EXPECT_EQ(copie.NoOriginal, c.Attendu);
        EXPECT_EQ(copie.Nom, QStringLiteral("Durand"));
    }
    TypeNetCopieGroupeUtilisateur netGroupe;
    netGroupe.Ident = 1;
    netGroupe.IdentOriginal = 4;
    netGroupe.Nom = QStringLiteral("Vie scolaire");
    TypeCopieGroupeUtilisateur groupe;
    IPtr<IErreur> e = groupes->DeserialiserNetArticle(&netGroupe, &groupe, TypeNetCommande::C);
    EXPECT_EQ(groupe.NoOriginal, 0u);
    netGroupe.Nom = QStringLiteral("Direction");
    e = groupes->DeserialiserNetArticle(&netGroupe, &groupe, TypeNetCommande::C);
    EXPECT_EQ(groupe.NoOriginal, 2u);
}

// A group copy that is gone leaves the user without group, without error; with no users base
// open the copies have no source.
TEST_F(CopiesUtilisateurs, UnGroupeDisparuOuSansBaseUtilisateursRienNEstLie)
{
    TBaseCopiesEssai b;
    const TypeNetCopieUtilisateur net = NetUtilisateur(1, 12, QStringLiteral("Martin"), 77);
    TypeCopieUtilisateur copie;
    IPtr<IErreur> e;
    e = b.NetXi(QStringLiteral("COPIEUTILISATEUR"))->DeserialiserNetArticle(&net, &copie, TypeNetCommande::C);
    EXPECT_FALSE(e);
    EXPECT_EQ(copie.NoCopieGroupe, 0u);
    EXPECT_EQ(copie.NoOriginal, 0u);
}

TEST_F(CopiesUtilisateurs, LesCopiesSeRelisentAvecLeurGroupeEtLeurSource)
{
    TUtilisateursDeclares u;
    u.Tables->Utilisateurs.insert(12, {5, QStringLiteral("Martin")});
    u.Tables->Groupes.insert(4, {2, QStringLiteral("Direction")});
    TBaseCopiesEssai b;
    TypeCopieGroupeUtilisateur g;
    b.BaseXi->Groupes->InitialiserArticle(g);
    g.Nom = QStringLiteral("Direction");
    g.NoOriginal = 2;
    const uint32_t groupe = b.BaseXi->Groupes->CreerCS(g);
    for (const auto& [nom, original, noGroupe] :
         {std::tuple{QStringLiteral("Martin"), 5u, groupe}, std::tuple{QStringLiteral("Invité"), 0u, 0u}}) {
        TypeCopieUtilisateur c;
        b.BaseXi->Utilisateurs->InitialiserArticle(c);
        c.Nom = nom;
        c.NoOriginal = original;
        c.NoCopieGroupe = noGroupe;
        b.BaseXi->Utilisateurs->CreerCS(c);
    }
    TBaseCopiesEssai relue;
    for (const char* table : {"CopieGroupeUtilisateur", "COPIEUTILISATEUR"})
        EXPECT_FALSE(relue.RelireTable(QString::fromLatin1(table), b.EcrireTable(QString::fromLatin1(table))));
    const TypeCopieUtilisateur martin =
        relue.BaseXi->Utilisateurs->Get(relue.BaseXi->Utilisateurs->GetCopieUtilisateurDeNom(QStringLiteral("Martin")));
    EXPECT_EQ(martin.NoOriginal, 5u);
    EXPECT_EQ(relue.BaseXi->Groupes->Get(martin.NoCopieGroupe).Nom, QStringLiteral("Direction"));
    EXPECT_EQ(relue.BaseXi->Groupes->Get(martin.NoCopieGroupe).NoOriginal, 2u);
    const TypeCopieUtilisateur invite =
        relue.BaseXi->Utilisateurs->Get(relue.BaseXi->Utilisateurs->GetCopieUtilisateurDeNom(QStringLiteral("Invité")));
    EXPECT_EQ(invite.NoCopieGroupe, 0u);
    EXPECT_EQ(invite.NoOriginal, 0u);
}

// Old parties become copies, found by name: two naming the same group give one copy.
TEST_F(CopiesUtilisateurs, LesAnciensAdministresDeviennentDesCopies)
{
    TBaseCopiesEssai b;
    TBaseXi* base = b.BaseXi.get();
    IPtr<IErreur> e;
    const TypeAdministre a = AdministreDeNetAdministreAnsi(base, GroupeAncien(QStringLiteral("Professeurs")), e);
    const TypeAdministre c = AdministreDeNetAdministreAnsi(base, GroupeAncien(QStringLiteral("Professeurs")), e);
    EXPECT_FALSE(e);
    EXPECT_EQ(a.Genre, TypeGenreAdministre::Grp);
    EXPECT_NE(a.NumeroAdministre, 0u);
    EXPECT_EQ(c.NumeroAdministre, a.NumeroAdministre);
    EXPECT_EQ(b.BaseXi->Groupes->NombreArticles(), 1u);

    TypeNetAdministreAnsi utilisateur;
    utilisateur.Genre = 1;
    const auto login = LoginAncien("dupont");
    std::memcpy(utilisateur.Donnees, login.data(), login.size());
    const TypeAdministre u = AdministreDeNetAdministreAnsi(base, utilisateur, e);
    EXPECT_EQ(u.Genre, TypeGenreAdministre::User);
    EXPECT_EQ(b.BaseXi->Utilisateurs->Get(u.NumeroAdministre).Nom, QStringLiteral("DUPONT"));

    TypeNetAdministreAnsi horsBornes;
    horsBornes.Genre = 2;
    const TypeAdministre h = AdministreDeNetAdministreAnsi(base, horsBornes, e);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetStrMessage(), QStringLiteral("Valeur hors bornes TypeGenreAdministre (2)"));
    EXPECT_EQ(h.NumeroAdministre, 0u);
    EXPECT_EQ(AdministreDeGenreEtNom(base, 1, QStringLiteral("Martin"), e).NumeroAdministre,
              CopieUtilisateurDeNom(base, QStringLiteral("Martin")));
    EXPECT_FALSE(e);
    EXPECT_EQ(CopieGroupeUtilisateurDeNom(base, QString()), 0u);
}

// A login of spaces gives no copy; one that does not decode to readable text gives none either
// and says so.
TEST_F(CopiesUtilisateurs, UnAncienLoginVideOuIllisibleNeDonneAucuneCopie)
{
    TBaseCopiesEssai b;
    struct Cas
    {
        const char* Nom;
        QByteArray Texte;
        bool Illisible;
    };
    const Cas cas[] = {
        {"espaces", QByteArray("      "), false},
        {"vide", QByteArray(), false},
        {"caractères de contrôle", QByteArray("ab\x01\x02"), true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const auto login = LoginAncien(c.Texte);
        bool illisible = !c.Illisible;
        EXPECT_EQ(CopieUtilisateurDeLoginAncien(b.BaseXi.get(), login.data(), &illisible), 0u);
        EXPECT_EQ(illisible, c.Illisible);
    }
    EXPECT_EQ(b.BaseXi->Utilisateurs->NombreArticles(), 0u);
}

TEST_F(CopiesUtilisateurs, StructuresDesCopies)
{
    TBaseCopiesEssai b;
    TAssociationStringObject structures(true, false);
    DeclarerStructures(*b.Net, TypeFormatSpecifiqueSQL::FSSQL_Aucun, structures);
    auto* groupes = dynamic_cast<TStructureTable*>(structures.GetValeur(QStringLiteral("TXiCopieGroupeUtilisateur")));
    auto* utilisateurs = dynamic_cast<TStructureTable*>(structures.GetValeur(QStringLiteral("TXiCopieUtilisateur")));
    ASSERT_TRUE(groupes && utilisateurs);
    EXPECT_EQ(groupes->NomTable(), QStringLiteral("ORV_CopieGroupeUtilisateur"));
    EXPECT_EQ(utilisateurs->NomTable(), QStringLiteral("ORV_COPIEUTILISATEUR"));
    ASSERT_EQ(utilisateurs->NombreChamps(), 3);
    EXPECT_EQ(utilisateurs->GetChamp(2)->Nom(), QStringLiteral("IDENTCOPIEGROUPEUTILISATEUR"));
    for (TStructureTable* t : {groupes, utilisateurs}) {
        ASSERT_EQ(t->NombreIndex(), 1);
        // The tables allow two copies of one name: the index is not unique.
        EXPECT_FALSE(t->GetIndex(0)->Unique());
        EXPECT_EQ(t->GetIndex(0)->Nom(), QStringLiteral("IX_") + t->NomTable());
        EXPECT_EQ(t->ContraintePK()->Nom(), QStringLiteral("PK_") + t->NomTable());
    }
}
