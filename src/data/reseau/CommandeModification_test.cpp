/*
 * Checks modification commands from declaration to reading, with a small command class and a data
 * item that records what it receives. The fixture registers that data item by name in a
 * serialisation context, as reading needs. The tests cover the link between class and alias in
 * both directions, local processing with and without a refusal, the bytes of each format, and the
 * reads that must fail.
 */
#include "data/reseau/CommandeModification.h"

#include "core/serialisation/ContexteSerialisation.h"
#include "data/testing/ReseauEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <memory>

using namespace orv;
using namespace orv::tests_reseau;

namespace {

// A GUID of the tests' own keeps the "ZT" entry apart from the fixed entries of "MA" and "MP".
const TGUID KGuidAliasTest = TGUID::Parse("{3C2B9E1A-7D4F-4E21-9A55-0B8E6F1D2C73}");

IPtr<IMetaInfo> AliasTest()
{
    return TSingletonMetaInfo::GetMetaInfo(KGuidAliasTest, QStringLiteral("ZT"));
}

// A data item that records the commands it is given and may refuse them.
class TDonneeCommandee : public TCustomNetDonnee
{
public:
    TDonneeCommandee(const QString& ANom) : TCustomNetDonnee(nullptr, ANom) {}
    [[nodiscard]] IPtr<IErreur> LireEnteteDonnee(IFormatter*) override { return {}; }
    [[nodiscard]] IPtr<IErreur> LireContenuDonnee(IFormatter*) override { return {}; }
    [[nodiscard]] IPtr<IErreur> EcrireEnteteDonnee(IFormatter*) override { return {}; }
    [[nodiscard]] IPtr<IErreur> EcrireContenuDonnee(IFormatter*) override { return {}; }
    // The command is recorded even when it is refused. An empty FRefus gives a null error, that is
    // success; any other text becomes the message of the error returned.
    [[nodiscard]] IPtr<IErreur> TraiterCommandeModification(TCommandeModification* ACommande) override
    {
        FRecues.append(ACommande);
        return FRefus.isEmpty() ? IPtr<IErreur>() : IPtr<IErreur>(CreerPartage<TErreur>(FRefus));
    }
    QList<TCommandeModification*> FRecues;
    QString FRefus;
};

// The least a concrete command needs: its meta-class, a default constructor for reading, and its
// alias. It adds no content, so its commands-file form is the data item's name alone.
class TCommandeTest : public TCommandeModification
{
public:
    ORV_META_CLASSE(TCommandeTest, TCommandeModification)
    TCommandeTest() = default;
    TCommandeTest(TCustomNetDonnee* ADonnee, TInterlocuteur* AInterlocuteur) : TCommandeModification(ADonnee, AInterlocuteur) {}
    void DonnerMetaInfoAlias(IPtr<IMetaInfo>& AMetaInfo) override { AMetaInfo = AliasTest(); }
};

class CommandeModification : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FDonnee = Creer<TDonneeCommandee>(QStringLiteral("COURS"));
        FContexte = CreerPartage<TContexteSerialisation>();
        FContexte->SetObjetConnu(QStringLiteral("COURS"), FDonnee.get());
        // A plain TObject under a known name: the lookup succeeds but the cast to a data item
        // cannot.
        FContexte->SetObjetConnu(QStringLiteral("AUTRE"), &FAutre);
    }

    // The context is given bare pointers to FDonnee and FAutre. Being declared after them, it is
    // released first when the fixture is destroyed.
    Possede<TDonneeCommandee> FDonnee;
    TObject FAutre;
    IPtr<IContexteSerialisation> FContexte;
};

} // namespace

TEST_F(CommandeModification, AliasDeclaresUneSeuleFois)
{
    IPtr<IMetaInfoClasse> entree = TCommandeModification::DeclarerCommande(MetaClasseDe<TCommandeTest>(), AliasTest().get());
    ASSERT_TRUE(entree);
    IPtr<IAvecAliasCommande> avecAlias = Supports<IAvecAliasCommande>(entree);
    ASSERT_TRUE(avecAlias);
    IPtr<IMetaInfo> alias;
    avecAlias->DonnerAlias(alias);
    ASSERT_TRUE(alias);
    EXPECT_EQ(alias->GetNom(), QStringLiteral("ZT"));
    IPtr<IAliasCommande> versCommande = Supports<IAliasCommande>(alias);
    ASSERT_TRUE(versCommande);
    IPtr<IMetaInfo> commande;
    versCommande->DonnerCommande(commande);
    // Going from class to alias and back must end at the very same entry. Both sides are converted
    // to IInterface so that the pointers compared have one type.
    EXPECT_EQ(static_cast<IInterface*>(commande.get()), static_cast<IInterface*>(entree.get()));

    // Declared again: the same pair of extensions.
    TCommandeModification::DeclarerCommande(MetaClasseDe<TCommandeTest>(), AliasTest().get());
    // The second declaration finds IAvecAliasCommande on the entry and returns before making new
    // links, so both queries give the extensions obtained above.
    EXPECT_EQ(Supports<IAvecAliasCommande>(entree).get(), avecAlias.get());
    EXPECT_EQ(Supports<IAliasCommande>(alias).get(), versCommande.get());

    // The aliases of the base files.
    EXPECT_EQ(MetaInfoAliasCommandeArticle()->GetNom(), QStringLiteral("MA"));
    EXPECT_EQ(MetaInfoAliasCommandeParametre()->GetNom(), QStringLiteral("MP"));
    EXPECT_EQ(TSingletonMetaInfo::GetGuidMetaInfo(MetaInfoAliasCommandeArticle().get()), GuidAliasCommandeArticle);
    EXPECT_EQ(TSingletonMetaInfo::GetGuidMetaInfo(MetaInfoAliasCommandeParametre().get()), GuidAliasCommandeParametre);
}

TEST_F(CommandeModification, TraitementParLaDonnee)
{
    TInterlocuteurAsynchrone ignore;
    Possede<TCommandeTest> c(Creer<TCommandeTest>(FDonnee.get(), &ignore));
    EXPECT_EQ(c->Interlocuteur(), nullptr); // always the notification party, none here
    EXPECT_FALSE(c->AvecReponse());
    EXPECT_TRUE(Supports<ICommandeModification>(static_cast<IInterface*>(static_cast<ICommandeModification*>(c.get()))));

    IPtr<IResultat> r;
    // The local behaviour ignores the party, which is why the command can run although it has
    // none.
    c->Executer(TComportementLocal::Classe(), 0, r);
    EXPECT_FALSE(r);
    FDonnee->FRefus = QStringLiteral("article absent");
    c->Executer(TComportementLocal::Classe(), 0, r);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->GetStrMessage(), QStringLiteral("article absent"));
    // Two entries, because the refused command also reached the data item: the refusal comes from
    // the data item itself, not from a check made before it.
    EXPECT_EQ(FDonnee->FRecues, (QList<TCommandeModification*>{c.get(), c.get()}));
}

TEST_F(CommandeModification, FormesDuFichierDeCommandes)
{
    Possede<TCommandeTest> c(Creer<TCommandeTest>(FDonnee.get(), nullptr));
    auto* i = static_cast<IInterface*>(static_cast<ICommandeModification*>(c.get()));
    TTampon t;
    TFSFichierCommandes::Classe()->SerialiserInterface(i, t.F());
    EXPECT_EQ(t.Octets(), Chaine("COURS"));
    TTampon requete;
    TFSModeRequete::Classe()->SerialiserInterface(i, requete.F());
    // The inherited request part puts one zero byte before the name; the commands-file form above
    // has no such prefix.
    EXPECT_EQ(requete.Octets(), Octets({0}) + Chaine("COURS"));

    // Every row ends with the same name, and only what precedes it differs. The ignored values are
    // deliberately not blank: a text and a Boolean set to 1.
    const struct
    {
        const char* Forme;
        TypeClasseFormatSerialisation Mode;
        QByteArray Octets;
    } cas[] = {
        {"actuelle", TFSFichierCommandes::Classe(), Chaine("COURS")},
        {"avec format", TFSFichierCommandesPlusFormat::Classe(), Chaine("ignoré") + Octets({1}) + Chaine("COURS")},
        {"la plus ancienne", TFSFichierCommandesAvantArticleNetXiSerialise::Classe(), Octets({1}) + Chaine("COURS")},
        {"requête", TFSModeRequete::Classe(), Octets({1}) + Chaine("COURS")},
    };
    for (const auto& f : cas) {
        SCOPED_TRACE(f.Forme);
        Possede<TCommandeTest> lue(Creer<TCommandeTest>());
        TTampon l(f.Octets);
        // The context must be set before reading, since the name is resolved while the command is
        // being deserialised.
        l.F()->SetContexte(FContexte.get());
        f.Mode->DeserialiserInterface(static_cast<IInterface*>(static_cast<ICommandeModification*>(lue.get())), l.F());
        EXPECT_EQ(lue->NetDonnee(), FDonnee.get());
        // Nothing left over shows that the prefix was consumed in full, and not merely that the
        // name was found.
        EXPECT_EQ(l.Restant(), 0);
    }
}

TEST_F(CommandeModification, DonneeIntrouvableOuDAutreNature)
{
    const struct
    {
        const char* Cas;
        QByteArray Octets;
        bool AvecContexte;
    } cas[] = {
        {"nom inconnu", Chaine("INCONNU"), true},
        {"pas une donnée", Chaine("AUTRE"), true},
        {"sans contexte", Chaine("COURS"), false},
    };
    for (const auto& f : cas) {
        SCOPED_TRACE(f.Cas);
        Possede<TCommandeTest> lue(Creer<TCommandeTest>());
        TTampon l(f.Octets);
        if (f.AvecContexte)
            l.F()->SetContexte(FContexte.get());
        // The rows fail at different points: "INCONNU" has no registered object, "AUTRE" is found
        // but fails the cast, and "COURS" is a good name with no context to look it up in. The
        // exception's type is not checked.
        EXPECT_ANY_THROW(TFSFichierCommandes::Classe()->DeserialiserInterface(
            static_cast<IInterface*>(static_cast<ICommandeModification*>(lue.get())), l.F()));
        // The data item is stored only once it has been resolved, so a failed read leaves the
        // command without one.
        EXPECT_EQ(lue->NetDonnee(), nullptr);
    }
}
