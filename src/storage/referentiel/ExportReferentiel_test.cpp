// The SQL export of the stored reference tables: calendars, families, sub-families and family
// memberships. A reference that may be 0 is exported as NULL in a nullable column; a required one
// is declared NOT NULL; enumerations and sets are exported by their value names; texts quoted.

#include "storage/base/StructuresNet.h"
#include "storage/testing/BaseReferentielEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// The columns of a structure with their values once the stored record AArticle is exported.
class TExportReferentielEssai
{
public:
    TExportReferentielEssai() : FStructures(true, false)
    {
        DeclarerStructures(*FBase.Net, TypeFormatSpecifiqueSQL::FSSQL_Aucun, FStructures);
    }

    TStructureTable* Structure(const char* AClasseXi)
    {
        return dynamic_cast<TStructureTable*>(FStructures.GetValeur(QString::fromLatin1(AClasseXi)));
    }

    // Exports AArticle through the stored table ANom into AChamps (filled with the columns of
    // AStructure first).
    void Exporter(const char* ANom, TStructureTable* AStructure, const void* AArticle,
                  TDictionnaireStructureChamp& AChamps)
    {
        for (int32_t i = 0; i < AStructure->NombreChamps(); ++i)
            AChamps.Add(AStructure->GetChamp(i));
        auto* stockee = dynamic_cast<IGestionStructure*>(FBase.NetXi(QString::fromLatin1(ANom)));
        ASSERT_TRUE(stockee);
        stockee->GetValeursStructure(AChamps, AArticle);
    }

private:
    TBaseReferentielEssai FBase{V(9, 0, 0)};
    TAssociationStringObject FStructures;
};

bool Nullable(TDictionnaireStructureChamp& AChamps, const char* AColonne)
{
    return !AChamps.GetChamp(QString::fromLatin1(AColonne))->GetDeclaration().contains(QStringLiteral("NOT NULL"));
}

QString ValeurDe(TDictionnaireStructureChamp& AChamps, const char* AColonne)
{
    return AChamps.GetChamp(QString::fromLatin1(AColonne))->GetValeur();
}

} // namespace

TEST(ExportReferentiel, UnCalendrierSansProprietaire)
{
    TExportReferentielEssai x;
    TStructureTable* s = x.Structure("TXiCalendrier");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->NomTable(), QStringLiteral("ORV_CALENDRIER"));
    TypeNetCalendrier c;
    c.Ident = 3;
    c.Libelle = QStringLiteral("L'année");
    c.Calendrier0 = 0x3;
    c.LibPeriodes0 = QStringLiteral("Trimestre 1");
    c.EstParDefaut = true;
    TDictionnaireStructureChamp champs;
    x.Exporter("CALENDRIER", s, &c, champs);
    EXPECT_EQ(ValeurDe(champs, "IDENT"), QStringLiteral("3"));
    EXPECT_EQ(ValeurDe(champs, "LIBELLE"), QStringLiteral("'L''année'"));
    EXPECT_EQ(ValeurDe(champs, "LIBPERIODES0"), QStringLiteral("'Trimestre 1'"));
    EXPECT_NE(ValeurDe(champs, "CALENDRIER0"), ValeurDe(champs, "CALENDRIER1"));
    EXPECT_EQ(ValeurDe(champs, "IDENTPROPRIO"), QStringLiteral("NULL"));
    EXPECT_TRUE(Nullable(champs, "IDENTPROPRIO"));
    EXPECT_FALSE(Nullable(champs, "IDENT"));
}

// A family's kinds by their names; a membership's kind by its name, its required family and
// sub-family NOT NULL.
TEST(ExportReferentiel, LesFamillesEtLeursAppartenances)
{
    TExportReferentielEssai x;
    TStructureTable* familles = x.Structure("TXiFamille");
    TStructureTable* appartenances = x.Structure("TXiRelationFamille");
    TStructureTable* sousFamilles = x.Structure("TXiSousFamille");
    ASSERT_TRUE(familles && appartenances && sousFamilles);

    TypeNetFamille f;
    f.Ident = 2;
    f.Genres = TypeGenresFamilles{TypeGenreFamilles::GF_Matieres, TypeGenreFamilles::GF_Eleves}.Octets[0];
    f.Nom = QStringLiteral("Sciences");
    TDictionnaireStructureChamp champsFamille;
    x.Exporter("FAMILLE", familles, &f, champsFamille);
    const QString genres = ValeurDe(champsFamille, "GENRES");
    EXPECT_TRUE(genres.contains(EnTexte(TypeGenreFamilles::GF_Matieres))) << genres.toStdString();
    EXPECT_TRUE(genres.contains(EnTexte(TypeGenreFamilles::GF_Eleves))) << genres.toStdString();
    EXPECT_FALSE(genres.contains(EnTexte(TypeGenreFamilles::GF_Salles))) << genres.toStdString();
    EXPECT_EQ(ValeurDe(champsFamille, "NOM"), QStringLiteral("'Sciences'"));
    EXPECT_EQ(ValeurDe(champsFamille, "IDENTPROPRIO"), QStringLiteral("NULL"));
    EXPECT_TRUE(Nullable(champsFamille, "IDENTPROPRIO"));

    TypeNetRelationFamille a{};
    a.Ident = 5;
    a.IdentElement = 9;
    a.GenreFamille = uint8_t(TypeGenreFamilles::GF_Eleves);
    a.IdentFamille = 2;
    a.IdentSousFamille = 4;
    TDictionnaireStructureChamp champsAppartenance;
    x.Exporter("RELATIONFAMILLE", appartenances, &a, champsAppartenance);
    EXPECT_EQ(ValeurDe(champsAppartenance, "GENREFAMILLE"),
              QStringLiteral("'") + EnTexte(TypeGenreFamilles::GF_Eleves) + QStringLiteral("'"));
    EXPECT_EQ(ValeurDe(champsAppartenance, "IDENTFAMILLE"), QStringLiteral("2"));
    EXPECT_EQ(ValeurDe(champsAppartenance, "IDENTSOUSFAMILLE"), QStringLiteral("4"));
    for (const char* colonne : {"IDENTELEMENT", "IDENTFAMILLE", "IDENTSOUSFAMILLE"})
        EXPECT_FALSE(Nullable(champsAppartenance, colonne)) << colonne;

    // The foreign keys of the memberships and sub-families name the family tables.
    QStringList cibles;
    for (TStructureTable* t : {appartenances, sousFamilles})
        for (int32_t k = 0; k < t->NombreContraintesFK(); ++k)
            cibles << t->GetContrainteFK(k)->TableFK()->NomTable();
    cibles.sort();
    EXPECT_EQ(cibles, (QStringList{"ORV_FAMILLE", "ORV_FAMILLE", "ORV_SOUSFAMILLE"}));
}
