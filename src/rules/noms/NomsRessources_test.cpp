/*
 * Checks how resource names, counts and occupation texts come out of a small test base. The
 * fixture tests set label fields, sort fields or table rows, then ask the naming object for a
 * text; as it refers to the base and the settings rather than being rebuilt, each call has to
 * reflect the latest change. The tests without the fixture cover the free functions, which need
 * only a dictionary, a resource filled by hand or a function giving row totals.
 */
#include "rules/noms/NomsRessources.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using PAI = TypeParametreAffichage;
using GA = TypeGenreAffichage;
using CR = TypeCategorieRessource;
using G = TypeGenreRessource;

class NomsRessources : public ::testing::Test
{
protected:
    void Libelles(CR ACategorie, GA AGenre, std::initializer_list<PAI> AChamps)
    {
        // An ASSERT in a helper leaves only the helper: the failure is recorded, but the calling
        // test goes on.
        ASSERT_TRUE(AjouterChampsLibelleAffichage(P.Libelles, ACategorie, AGenre, {}));
        // The whole cell is replaced, so a second call for the same category and place drops the
        // earlier fields, which the two room cases below rely on.
        P.Libelles.FPreferences[size_t(ACategorie)][size_t(AGenre)] =
            ParametresAffichageEnCardinal(TypeParametresAffichage(AChamps));
    }

    test::TBaseEssaiRelations F;
    test::TParametresUtilisateurEssai P;
    // Declared last because it is built from *F.Base and P, and members are initialised in
    // declaration order.
    TNomsRessources Noms{*F.Base, P};
};

// The same TD and class under several label settings: the class variant and the list name of a
// TD lose the class part and its angle brackets.
TEST_F(NomsRessources, SelonLesChampsDeLibelle)
{
    // With these three fields the TD reads "<6A> 6A G1". Dropping PAI_Diplome takes away the
    // bracketed class and leaves "6A G1", the name expected in the list.
    Libelles(CR::CR_Diplomes, GA::GA_Liste, {PAI::PAI_Diplome, PAI::PAI_NomDiplome, PAI::PAI_NomTDOpt});
    const QString complet = Noms.NomRessource(F.TD6AG1, true, GA::GA_Liste);
    const QString variante = Noms.NomClasseVariante(F.TD6AG1, true, GA::GA_Liste);
    const QString selonGenre = Noms.NomClasseSelonGenre(F.TD6AG1);
    EXPECT_EQ(complet, QStringLiteral("<6A> 6A G1"));
    EXPECT_EQ(selonGenre, QStringLiteral("6A G1"));
    EXPECT_NE(variante, complet);
    // Ties the two methods together: for a TD, the list name is the variant asked without angle
    // brackets.
    EXPECT_EQ(selonGenre, Noms.NomClasseVariante(F.TD6AG1, false, GA::GA_Liste));
    // A class keeps its own name whatever the variant.
    EXPECT_EQ(Noms.NomClasseSelonGenre(F.Classe6A), Noms.NomClasse(F.Classe6A, true, GA::GA_Liste));

    struct Cas
    {
        CR categorie;
        std::initializer_list<PAI> champs;
        uint32_t ressource;
        QString attendu;
    };
    // The initializer_list members only view their arrays; initialising the aggregates with braces
    // keeps those arrays alive as long as cas, which is why the loop takes each case by reference.
    const Cas cas[] = {
        {CR::CR_Enseignants, {PAI::PAI_Nom}, F.Durand, "Durand"},
        {CR::CR_Salles, {PAI::PAI_Nom}, F.Salle101, "101"},
        {CR::CR_Salles, {PAI::PAI_Code, PAI::PAI_Nom}, F.Salle101, "101 - 101"},
    };
    // The labels go to the grid place, so the list labels set above stay as they were. In the last
    // case code and name are both "101", which shows the separator between two pieces.
    for (const Cas& c : cas) {
        Libelles(c.categorie, GA::GA_Grille, c.champs);
        EXPECT_EQ(Noms.NomRessource(c.ressource, false, GA::GA_Grille), c.attendu);
    }
    // Resource 0 does not exist and an empty selection has nothing to join: both give an empty
    // text.
    EXPECT_EQ(Noms.NomRessource(0, true, GA::GA_Liste), QString());
    EXPECT_EQ(Noms.NomsRessources({}, G::Salle, true, GA::GA_Liste), QString());
}

TEST_F(NomsRessources, PlusieursNomsTriesEtJoints)
{
    Libelles(CR::CR_Enseignants, GA::GA_Liste, {PAI::PAI_Nom});
    // Petit is passed first on purpose: NomsRessources has to sort, while ListeNomsRessources
    // below keeps the order it is given.
    const QString noms = Noms.NomsRessources({F.Petit, F.Durand}, G::Professeur, true, GA::GA_Liste);
    EXPECT_LT(noms.indexOf(QStringLiteral("Durand")), noms.indexOf(QStringLiteral("Petit"))) << noms.toStdString();
    EXPECT_EQ(Noms.ListeNomsRessources({F.Petit, F.Durand}), QStringLiteral("Petit, Durand"));
}

TEST_F(NomsRessources, MatieresEtDiplomesDuProfesseur)
{
    Libelles(CR::CR_Matieres, GA::GA_Liste, {PAI::PAI_Nom});
    // Physique is linked before Chimie, so the expected "Chimie, Physique" can only come from
    // sorting, not from the order of the links.
    F.RelationMatiere(F.Durand, F.Matiere(QStringLiteral("Physique")), 0);
    F.RelationMatiere(F.Durand, F.Matiere(QStringLiteral("Chimie")), 0);
    EXPECT_EQ(Noms.NomsMatieresDeRessource(F.Durand), QStringLiteral("Chimie, Physique"));
    EXPECT_EQ(Noms.NomsMatieresDeRessource(F.Martin), QString());
    EXPECT_EQ(Noms.TexteDiplomesEnseignant(F.Martin), QString());
    EXPECT_EQ(Noms.TexteFamillesRessource(F.Martin), QString());
}

TEST(TexteNombreElements, SelonLeGenreDeListe)
{
    // The words come from the dictionary, so it must be loaded before the first count is composed.
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger({
        {"SupConstEnseignants", "enseignants"}, {"SupConstDiplome1", "classe"}, {"SupConstDiplomes1", "classes"},
        {"SupConstTd2", "TD"}, {"SupConstOption2", "option"}, {"SupConstOptions2", "options"},
        {"SupConstRegroupement", "regroupement"}, {"SupConstRegroupements", "regroupements"},
        {"SupConstComposante2", "composante"}, {"SupConstComposantes2", "composantes"},
    }));
    using GL = TypeGenreListe;
    struct Cas
    {
        GL liste;
        std::vector<G> selection;
        bool classesSeules;
        QString attendu;
    };
    // A genre that is absent from the selection is left out rather than shown as 0: two classes
    // and two options give "2 classes, 2 options", with no TD. On the groups list whatever is not
    // a group counts as a component, so a class and a TD give "2 composantes".
    const Cas cas[] = {
        {GL::GL_Professeur, {G::Professeur, G::Professeur, G::Professeur}, false, "3 enseignants"},
        {GL::GL_Classe, {G::Classe, G::TD, G::TD, G::Option}, false, "1 classe, 2 TD, 1 option"},
        {GL::GL_Classe, {G::Classe, G::Classe, G::Option, G::Option}, false, "2 classes, 2 options"},
        {GL::GL_Classe, {G::Classe, G::TD}, true, "1 classe"},
        {GL::GL_Groupe, {G::Groupe, G::Groupe, G::TD}, false, "2 regroupements, 1 composante"},
        {GL::GL_Groupe, {G::Groupe}, false, "1 regroupement"},
        {GL::GL_Groupe, {G::Classe, G::TD}, false, "2 composantes"},
        {GL::GL_Cours, {}, false, "???"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TexteNombreElementsDuGenreListe(c.liste, c.selection, c.classesSeules), c.attendu);
}

// The first list column shows what the user sorts by, the second the name (or the code after
// the name).
TEST_F(NomsRessources, LibellesSelonLeChampDeTri)
{
    Libelles(CR::CR_Enseignants, GA::GA_Liste, {PAI::PAI_Nom});
    TypeRessource durand = F.Base->XiRessource()->Get(F.Durand);
    // A code unlike the name makes a swap of the two columns visible. The change is made on a
    // local copy and reaches the base only through ModifierCS.
    durand.Code = QStringLiteral("DUR");
    F.Base->XiRessource()->ModifierCS(F.Durand, durand);
    using CT = TypeParamChampTri;
    // A reference into the settings: each assignment to tri changes what the next call to Noms
    // sorts by.
    auto& tri = P.Tri.FPreferences[size_t(CR::CR_Enseignants)][size_t(GA::GA_Liste)];
    tri = TypeParamsChampTri{CT::CT_Nom};
    EXPECT_EQ(Noms.LibellesRessourceSelonChampsTri(F.Durand, GA::GA_Liste),
              std::make_pair(QStringLiteral("Durand"), QStringLiteral("DUR")));
    tri = TypeParamsChampTri{CT::CT_Code};
    EXPECT_EQ(Noms.LibellesRessourceSelonChampsTri(F.Durand, GA::GA_Liste),
              std::make_pair(QStringLiteral("DUR"), QStringLiteral("Durand")));
    EXPECT_EQ(Noms.LibellesRessourceSelonChampsTri(0, GA::GA_Liste), std::make_pair(QString(), QString()));
}

TEST_F(NomsRessources, Deploiement)
{
    EXPECT_FALSE(Noms.RessourceEstDeployee(F.TD6AG1, false)) << "a part never unfolds";
    EXPECT_FALSE(Noms.RessourceEstDeployee(0, false));
    // Both partitions of 6A are first set as not extracted, so that the class has nothing to
    // unfold.
    TypePartition p = F.Base->XiPartition()->Get(F.PartitionGroupes6A);
    p.EstExtrait = false;
    F.Base->XiPartition()->ModifierCS(F.PartitionGroupes6A, p);
    TypePartition o = F.Base->XiPartition()->Get(F.PartitionOptions6A);
    o.EstExtrait = false;
    F.Base->XiPartition()->ModifierCS(F.PartitionOptions6A, o);
    EXPECT_FALSE(Noms.RessourceEstDeployee(F.Classe6A, true)) << "no partition of 6A is extracted";
    // One extracted partition is enough: the options partition stays unextracted and the answer
    // still turns true.
    p.EstExtrait = true;
    F.Base->XiPartition()->ModifierCS(F.PartitionGroupes6A, p);
    EXPECT_TRUE(Noms.RessourceEstDeployee(F.Classe6A, true));
}

TEST(ValeurOccupationRessource, SelonAffichageCourant)
{
    TypeRessource r;
    r.TauxOccupation2 = 42;
    // Only resource 7 has a row, with a total of 300; resource 8 therefore falls to
    // OccupationSansLigne, and an empty function brings back the resource's own 42.
    const TTotalOccupation occupation = [](uint32_t n) -> std::optional<int32_t> {
        return n == 7 ? std::optional<int32_t>(300) : std::nullopt;
    };
    const struct
    {
        uint32_t numero;
        bool affichageOccupation;
        int32_t attendu;
    } cas[] = {{7, false, 42}, {7, true, 300}, {8, true, OccupationSansLigne}};
    for (const auto& c : cas)
        EXPECT_EQ(ValeurOccupationRessource(c.numero, r, c.affichageOccupation ? occupation : TTotalOccupation{}),
                  c.attendu)
            << c.numero << " " << c.affichageOccupation;
}

TEST(HeuresAuDelaDuService, EnCentiemesOuEnHeures)
{
    TypeRessource p;
    p.QuotiteService = 100000; // 1000 h
    // The service is held in hundredths of an hour and the occupation in minutes: 60750 − 60000
    // leaves 750 minutes, hence 750 × 100 / 60 = 1250 hundredths, or 12 × 60 + 30 for "12h30".
    p.OccupationPondere1 = 1000 * 60 + 750; // 12 h 30 above
    EXPECT_DOUBLE_EQ(HeuresAuDelaDuServiceEnseignant(p), 1250.0);
    EXPECT_EQ(TexteHeuresAuDelaDuService(p, true), QStringLiteral("1250"));
    EXPECT_EQ(TexteHeuresAuDelaDuService(p, false), QStringLiteral("12h30"));
}

} // namespace
} // namespace orv
