#include "storage/testing/DispositionsEssai.h"
#include "storage/base/StructuresNet.h"
#include "storage/testing/BaseCoursOVEssai.h"
#include "storage/cours/GestionnairesArticlesInitiauxCours.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

TypeVersion VersionCours(uint32_t AV, uint32_t ASV, uint32_t AR)
{
    return TypeVersion::FaireVersion(AV, ASV, AR, 0);
}

QByteArray U32Cours(uint32_t AValeur)
{
    QByteArray r;
    for (int i = 0; i < 4; ++i)
        r.append(char((AValeur >> (8 * i)) & 0xFF));
    return r;
}

QByteArray ChaineAnsi13(const QByteArray& ATexte)
{
    QByteArray r(14, '\0');
    r[0] = char(ATexte.size());
    for (int i = 0; i < ATexte.size(); ++i)
        r[1 + i] = ATexte[i];
    return r;
}

std::vector<uint32_t> ValeursPonderations(TXiPonderation& ATable)
{
    std::vector<uint32_t> r;
    for (uint32_t n : ATable.ListeArticlesParIdent())
        r.push_back(ATable.Get(n).Valeur);
    std::sort(r.begin(), r.end());
    return r;
}

QStringList TypesDe(TXiTypologieCours& ATable)
{
    QStringList r;
    for (uint32_t n : ATable.ListeArticlesParIdent()) {
        const TypeTypologieCours t = ATable.Get(n);
        r.append(QStringLiteral("%1:%2:%3:%4:%5")
                     .arg(t.Ident)
                     .arg(t.Nom)
                     .arg(t.Couleur)
                     .arg(t.Duree)
                     .arg(int(t.AppelObligatoire)));
    }
    return r;
}

QString TexteErreurCours(const IPtr<IErreur>& AErreur)
{
    return AErreur ? MessageErreurComplet(AErreur.get(), QStringLiteral(" / ")) : QString();
}

} // namespace

TEST(StockageCours, LesDispositionsOntLeurTailleEnoncee)
{
    test::VerifierTaillesDispositions();
}

// A new base gets the default weighting and the twelve examples, the type "Aucun" and the four
// example types.
TEST(StockageCours, UneNouvelleBaseRecoitSesArticlesInitiaux)
{
    TBaseCoursOVEssai b(VersionCours(9, 0, 0));
    IPtr<IErreur> e = b.BaseXi->GererArticlesInitiaux(nullptr, false);
    EXPECT_FALSE(e) << TexteErreurCours(e).toStdString();
    EXPECT_EQ(ValeursPonderations(*b.BaseXi->Ponderations),
              (std::vector<uint32_t>{0, 9000, 12000, 18000, 24000, 27000, 36000, 45000, 48000, 54000, 60000, 63000,
                                     72000}));
    EXPECT_EQ(b.BaseXi->Ponderations->Get(b.BaseXi->Ponderations->FNumeroArticleDefaut).Valeur, 36000u);
    QStringList noms;
    for (uint32_t n : b.BaseXi->Types->ListeArticlesParIdent())
        noms.append(b.BaseXi->Types->Get(n).Nom);
    EXPECT_EQ(noms, (QStringList{"Aucun", "Cours", "TD", "TP", "Option"}));
    EXPECT_EQ(b.BaseXi->Types->Get(b.BaseXi->Types->FNumeroTypologieAucun).Nom, QStringLiteral("Aucun"));
    EXPECT_TRUE(b.BaseXi->Types->ArticlesPreExistants().Contient(b.BaseXi->Types->FNumeroTypologieAucun));
}

// A table that already holds articles keeps them: the default is found by its value or name,
// and no example is added.
TEST(StockageCours, UneTableNonVideNeRecoitQueCeQuiManque)
{
    TBaseCoursOVEssai b(VersionCours(9, 0, 0));
    TypePonderation unite;
    b.BaseXi->Ponderations->InitialiserArticle(unite);
    unite.Valeur = 36000;
    const uint32_t numeroUnite = b.BaseXi->Ponderations->CreerCS(unite);
    TypeTypologieCours td;
    b.BaseXi->Types->InitialiserArticle(td);
    td.Nom = QStringLiteral("TD");
    b.BaseXi->Types->CreerCS(td);
    ASSERT_FALSE(b.BaseXi->GererArticlesInitiaux(nullptr, false));
    EXPECT_EQ(ValeursPonderations(*b.BaseXi->Ponderations), std::vector<uint32_t>{36000});
    EXPECT_EQ(b.BaseXi->Ponderations->FNumeroArticleDefaut, numeroUnite);
    EXPECT_EQ(b.BaseXi->Types->NombreArticles(), 2u);
}

// A creation that fails does not stop the others, and is reported.
TEST(StockageCours, UneCreationRefuseeEstSignalee)
{
    TBaseCoursOVEssai b(VersionCours(9, 0, 0));
    b.Services->Refus = {QStringLiteral("TD"), QStringLiteral("9000")};
    IPtr<IErreur> e = b.BaseXi->GererArticlesInitiaux(nullptr, false);
    const QString texte = TexteErreurCours(e);
    EXPECT_TRUE(texte.contains(QStringLiteral("TD : Création refusée : TD"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("9000 : Création refusée : 9000"))) << texte.toStdString();
    EXPECT_EQ(b.BaseXi->Ponderations->NombreArticles(), 12u);
    EXPECT_EQ(b.BaseXi->Types->NombreArticles(), 4u);

    // Without "Aucun" the table's no-type article stays unknown.
    TBaseCoursOVEssai sansAucun(VersionCours(9, 0, 0));
    sansAucun.Services->Refus = {QStringLiteral("Aucun")};
    EXPECT_TRUE(sansAucun.BaseXi->GererArticlesInitiaux(nullptr, false));
    EXPECT_EQ(sansAucun.BaseXi->Types->FNumeroTypologieAucun, 0u);
}

// Loaded from a stream, the managers only look: nothing is created.
TEST(StockageCours, EnRechercheSeuleRienNEstCree)
{
    TBaseCoursOVEssai b(VersionCours(9, 0, 0));
    EXPECT_FALSE(b.BaseXi->GererArticlesInitiaux(nullptr, true));
    EXPECT_EQ(b.BaseXi->Types->NombreArticles(), 0u);
    EXPECT_EQ(b.BaseXi->Types->FNumeroTypologieAucun, 0u);
    EXPECT_EQ(b.BaseXi->Ponderations->FNumeroArticleDefaut, 0u);
}

// Types of a 7.0.5 base are packed 27-byte records; one of structure ST_Classe is remembered.
TEST(StockageCours, LesTypesDUneBase7_0_5GardentLeurGenreClasse)
{
    TBaseCoursOVEssai b(VersionCours(7, 0, 5));
    const QByteArray octets = U32Cours(3) + U32Cours(0x00FF00) + ChaineAnsi13("Classe") + U32Cours(2) + QByteArray(1, 1) //
                              + U32Cours(5) + U32Cours(0x0000FF) + ChaineAnsi13("Demi-groupe") + U32Cours(4)
                              + QByteArray(1, 2);
    IPtr<IErreur> e = b.LireArticles(QStringLiteral("TYPOLOGIECOURS"), octets, 2, 5);
    EXPECT_FALSE(e) << TexteErreurCours(e).toStdString();
    EXPECT_EQ(TypesDe(*b.BaseXi->Types), (QStringList{"3:Classe:65280:2:0", "5:Demi-groupe:255:4:0"}));
    const uint32_t classe = b.BaseXi->Types->IdentEnNumero(3);
    EXPECT_TRUE(b.BaseXi->Types->FTypesDeGenreClasse.Contient(classe));
    EXPECT_FALSE(b.BaseXi->Types->FTypesDeGenreClasse.Contient(b.BaseXi->Types->IdentEnNumero(5)));
}

// Bases before 6.0.99: the records hold no ident, each article read gets a new one; the types
// are 28-byte aligned records (padding after the name and after the structure).
TEST(StockageCours, LesAnciensEnregistrementsSansIdentRecoiventUnIdentNeuf)
{
    TBaseCoursOVEssai b(VersionCours(6, 0, 3));
    EXPECT_FALSE(b.LireArticles(QStringLiteral("PONDERATION"), U32Cours(36000) + U32Cours(18000), 2, 0));
    EXPECT_EQ(b.BaseXi->Ponderations->Get(b.BaseXi->Ponderations->IdentEnNumero(1)).Valeur, 36000u);
    EXPECT_EQ(b.BaseXi->Ponderations->Get(b.BaseXi->Ponderations->IdentEnNumero(2)).Valeur, 18000u);

    const QByteArray type = ChaineAnsi13("Option") + QByteArray(2, '\x55') + U32Cours(7) + U32Cours(3)
                            + QByteArray(1, 1) + QByteArray(3, '\x55');
    EXPECT_FALSE(b.LireArticles(QStringLiteral("TYPOLOGIECOURS"), type, 1, 0));
    EXPECT_EQ(TypesDe(*b.BaseXi->Types), QStringList{"1:Option:7:3:0"});
    EXPECT_TRUE(b.BaseXi->Types->FTypesDeGenreClasse.Contient(b.BaseXi->Types->IdentEnNumero(1)));
}

TEST(StockageCours, LesTablesCourantesSeRelisentALIdentique)
{
    TBaseCoursOVEssai b(VersionCours(9, 0, 0));
    ASSERT_FALSE(b.BaseXi->GererArticlesInitiaux(nullptr, false));
    TypeTypologieCours tp = b.BaseXi->Types->Get(b.BaseXi->Types->NumeroArticleDeNom(QStringLiteral("TP")));
    tp.AppelObligatoire = TypeAppelObligTypologieCours::aotcNon;
    tp.Duree = 6;
    b.BaseXi->Types->ModifierCS(b.BaseXi->Types->NumeroArticleDeNom(QStringLiteral("TP")), tp);

    TBaseCoursOVEssai relue(VersionCours(9, 0, 0));
    for (const char* table : {"PONDERATION", "TYPOLOGIECOURS"}) {
        IPtr<IErreur> e = relue.RelireTable(QString::fromLatin1(table), b.EcrireTable(QString::fromLatin1(table)));
        EXPECT_FALSE(e) << TexteErreurCours(e).toStdString();
    }
    EXPECT_EQ(TypesDe(*relue.BaseXi->Types), TypesDe(*b.BaseXi->Types));
    EXPECT_EQ(ValeursPonderations(*relue.BaseXi->Ponderations), ValeursPonderations(*b.BaseXi->Ponderations));
    EXPECT_EQ(relue.EcrireTable(QStringLiteral("TYPOLOGIECOURS")), b.EcrireTable(QStringLiteral("TYPOLOGIECOURS")));
}

TEST(StockageCours, StructuresDesTypesEtDesPonderations)
{
    TBaseCoursOVEssai b(VersionCours(9, 0, 0));
    TAssociationStringObject structures(true, false);
    DeclarerStructures(*b.Net, TypeFormatSpecifiqueSQL::FSSQL_Aucun, structures);
    auto* pon = dynamic_cast<TStructureTable*>(structures.GetValeur(QStringLiteral("TXiPonderation")));
    auto* typ = dynamic_cast<TStructureTable*>(structures.GetValeur(QStringLiteral("TXiTypologieCours")));
    ASSERT_TRUE(pon && typ);

    auto colonnes = [](TStructureTable* t) {
        QStringList r;
        for (int32_t i = 0; i < t->NombreChamps(); ++i)
            r.append(t->GetChamp(i)->Nom() + QLatin1Char(' ') + t->GetChamp(i)->GetDeclaration());
        return r;
    };
    EXPECT_EQ(pon->NomTable(), QStringLiteral("ORV_PONDERATION"));
    EXPECT_EQ(colonnes(pon), (QStringList{"IDENT INTEGER NOT NULL", "VALEUR INTEGER NOT NULL"}));
    EXPECT_EQ(typ->NomTable(), QStringLiteral("ORV_TYPOLOGIECOURS"));
    EXPECT_EQ(colonnes(typ), (QStringList{"IDENT INTEGER NOT NULL", "COULEUR INTEGER", "NOM VARCHAR (255) NOT NULL",
                                          "DUREE INTEGER"}));
    for (TStructureTable* t : {pon, typ}) {
        EXPECT_EQ(t->ContraintePK()->Nom(), QStringLiteral("PK_") + t->NomTable());
        ASSERT_EQ(t->NombreIndex(), 1);
        EXPECT_TRUE(t->GetIndex(0)->Unique());
        EXPECT_EQ(t->GetIndex(0)->Nom(), QStringLiteral("IX_") + t->NomTable());
    }

    TDictionnaireStructureChamp champs;
    for (int32_t i = 0; i < typ->NombreChamps(); ++i)
        champs.Add(typ->GetChamp(i));
    TypeNetTypologieCours net;
    net.Ident = 4;
    net.Couleur = 255;
    net.Nom = QStringLiteral("L'atelier");
    net.Duree = 2;
    auto* stockee = dynamic_cast<IGestionStructure*>(b.NetXi(QStringLiteral("TYPOLOGIECOURS")));
    ASSERT_TRUE(stockee);
    stockee->GetValeursStructure(champs, &net);
    EXPECT_EQ(champs.GetChamp(QStringLiteral("IDENT"))->GetValeur(), QStringLiteral("4"));
    EXPECT_EQ(champs.GetChamp(QStringLiteral("NOM"))->GetValeur(), QStringLiteral("'L''atelier'"));
    EXPECT_EQ(champs.GetChamp(QStringLiteral("DUREE"))->GetValeur(), QStringLiteral("2"));
}
