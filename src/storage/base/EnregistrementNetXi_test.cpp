#include "platform/rtl/Possede.h"
#include "storage/testing/BaseNetOVEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

// Which stored class each version gets, and in which file: a file of its own per table before
// 7.0 (its extension compared without regard to case), the base file from 7.0 and always for
// the tables of the base file; a table later than the version gets no stored table.
TEST(EnregistrementNetXi, DispositionEtFichierSelonLaVersion)
{
    struct Cas
    {
        const char* Nom;
        TypeVersion Version;
        bool MatiereAncienne;
        bool MatiereFichierPropre;
        bool SalleStockee;
    };
    const Cas cas[] = {
        {"6.0.3", TypeVersion::FaireVersion(6, 0, 3, 0), true, true, false},
        {"7.0.0", TypeVersion::FaireVersion(7, 0, 0, 0), true, false, false},
        {"7.0.99", TypeVersion::FaireVersion(7, 0, 99, 0), true, false, false},
        {"8.0.4", TypeVersion::FaireVersion(8, 0, 4, 0), false, false, false},
        {"8.0.5", TypeVersion::FaireVersion(8, 0, 5, 0), false, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBaseNetOVEssai b(c.Version);
        TNetXi* matieres = b.NetXi(QStringLiteral("MATIERE"));
        ASSERT_TRUE(matieres);
        EXPECT_EQ(dynamic_cast<TNetMatiereOVAvant8_0_0*>(matieres) != nullptr, c.MatiereAncienne);
        TNetFichier* fichierPropre = b.Net->ChercherNetFichier(QStringLiteral(".mat"));
        EXPECT_EQ(fichierPropre != nullptr, c.MatiereFichierPropre);
        EXPECT_EQ(b.NetXi(QStringLiteral("SALLE")) != nullptr, c.SalleStockee);
        // Without a stored table the rooms still get their idents.
        TypeSalleEssai s{0, QStringLiteral("B12"), 0};
        EXPECT_NE(b.BaseXi->Salles->CreerCS(s), 0u);
        EXPECT_EQ(s.ident, 1u);
    }
}

TEST(EnregistrementNetXi, ChoisitLaPremiereBorneDontLaVersionEstInferieure)
{
    TypeEnregistrementNetXi e;
    auto ancienne = &FabriqueNetXi<TNetMatiereOVAvant8_0_0>;
    auto courante = &FabriqueNetXi<TNetMatiereOV>;
    e.Anciennes = {{6, 0, 99, ancienne}, {8, 0, 0, nullptr}};
    e.Courante = courante;
    EXPECT_EQ(ChoisirDisposition(e, TypeVersion::FaireVersion(6, 0, 98, 7)), ancienne);
    // The sub-release is not compared: 6.0.99.5 is not lower than 6.0.99.
    EXPECT_EQ(ChoisirDisposition(e, TypeVersion::FaireVersion(6, 0, 99, 5)), nullptr);
    EXPECT_EQ(ChoisirDisposition(e, TypeVersion::FaireVersion(8, 0, 0, 0)), courante);
}

// The export declares the subjects before the rooms, whose foreign key names the subjects'
// structure; an older layout declares no structure, and a key to it is left out.
TEST(EnregistrementNetXi, LesStructuresSeDeclarentDansLOrdreDEnregistrement)
{
    TBaseNetOVEssai b(TypeVersion::FaireVersion(9, 0, 0, 0));
    TAssociationStringObject structures(true, false);
    DeclarerStructures(*b.Net, TypeFormatSpecifiqueSQL::FSSQL_Aucun, structures);
    auto* matieres = dynamic_cast<TStructureTable*>(structures.GetValeur(QStringLiteral("TXiMatiereEssai")));
    auto* salles = dynamic_cast<TStructureTable*>(structures.GetValeur(QStringLiteral("TXiSalleEssai")));
    ASSERT_TRUE(matieres && salles);
    ASSERT_EQ(salles->NombreContraintesFK(), 1);
    EXPECT_EQ(salles->GetContrainteFK(0)->TableFK(), matieres);
    EXPECT_EQ(salles->GetContrainteFK(0)->ChampFK(), matieres->ChercherChamp(QStringLiteral("IDENT")));
    EXPECT_EQ(salles->NombreContraintesAlterFK(), 0);
    EXPECT_EQ(salles->ContraintePK()->Nom(), QStringLiteral("PK_ORV_SALLE"));

    TAssociationStringObject vide(true, false);
    TStructureTable t(TypeFormatSpecifiqueSQL::FSSQL_Aucun);
    TStructureChamp* ref = t.AjouterChamp(FairePossede<TStructureChampReference>(QStringLiteral("IDENTMATIERE")));
    EXPECT_FALSE(AjouterCleEtrangere(vide, &t, QStringLiteral("FK_X"), ref, QStringLiteral("TXiMatiereEssai")));
    EXPECT_EQ(t.NombreContraintesFK(), 0);
}
