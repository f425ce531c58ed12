// The resource, room, site, partition and holiday rules read the base handed in: asked over a
// second base while the fixture's base stays the process's open one, each answers the second
// base's rows, and the open base's cursors stay where they were.

#include "business/feries/JoursFeries.h"
#include "business/partitions/PartitionRegles.h"
#include "business/ressources/RessourceRegles.h"
#include "business/ressources/Salle.h"
#include "business/sites/SiteRegles.h"
#include "business/testing/BaseEssaiRelations.h"
#include "data/sql/Couleur.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/Ressource.h"
#include "domain/testing/ReferentielEssai.h"
#include "platform/rtl/DateTime.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/testing/BaseOVEssai.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace orv {
namespace {

using G = TypeGenreRessource;
using test::TRemplissageBaseEssai;

TDateTime Jour(int AAnnee, int AMois, int AJour)
{
    return EncodeDate(AAnnee, AMois, AJour);
}

// F is opened first and stays the process's open base. Seconde is declared after F, so it is
// destroyed before it. Autre only points to the base held by Seconde and is valid as long as
// Seconde is.
class ReglesAutreBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The open base: a teacher and a class of its own, no room group, site or holiday.
        Durand = F.Ressource(G::Professeur, QStringLiteral("Durand"));
        F.Ressource(G::Classe, QStringLiteral("6A"));

        // The second base is built from F and so can only be made here, once the open base has its
        // rows.
        Seconde.emplace(F);
        Autre = Seconde->Base;
        TRemplissageBaseEssai a(Autre);
        Dupont = a.Ressource(G::Professeur, QStringLiteral("Dupont"));
        Martin = a.Ressource(G::Professeur, QStringLiteral("Martin"));
        Grand = a.Salle(QStringLiteral("Grand"), 2);
        Grand1 = a.Salle(QStringLiteral("Grand 1"));
        // This link is what makes "Grand 1" a member of the group "Grand"; the two room rules
        // below read it.
        a.Relier(Grand, Grand1);
        Classe = a.Ressource(G::Classe, QStringLiteral("5B"));
        const uint32_t g1 = a.Ressource(G::TD, QStringLiteral("G1"));
        a.Relier(Classe, g1);
        Groupes = a.Partition(Classe, QStringLiteral("Groupes"), {g1});
        TypeSite s;
        Autre->XiSite()->InitialiserArticle(s);
        s.Nom.DepuisChaine(QStringLiteral("Nord"));
        s.Couleur = 0x0000FF;
        Nord = Autre->XiSite()->CreerCS(s);
        // The course is created first, then read back, given its site and written again, so that
        // the colour rule has a site to find through the course.
        Cours = a.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, DomainePlein);
        TypeCours c = Autre->XiCours()->Get(Cours);
        c.NumeroSite = Nord;
        Autre->XiCours()->ModifierCS(Cours, c);
        // First and last day are the same, which makes a holiday of a single day.
        a.Ferie(Jour(2026, 11, 11), Jour(2026, 11, 11));
    }
    test::TBaseEssaiVide F;
    std::optional<test::TBaseEssaiSeconde> Seconde;
    TBaseXiOV* Autre = nullptr;
    uint32_t Durand = 0, Dupont = 0, Martin = 0, Grand = 0, Grand1 = 0, Classe = 0, Groupes = 0, Nord = 0, Cours = 0;
};

// Runs each rule on both bases with the same arguments. The numbers come from the second base; on
// the open base the partition and room rules find nothing under them and answer 0.
TEST_F(ReglesAutreBase, ChaqueRegleRepondLesLignesDeLaBaseDonnee)
{
    // Answers of several kinds (counts, record numbers, booleans, colours) are turned into
    // uint32_t so that one table can hold all the rules.
    struct TCas
    {
        const char* Nom;
        std::function<uint32_t(TBaseXiOV&)> Regle;
        uint32_t SurAutre;
        uint32_t SurOuverte;
    };
    const auto professeurs = [](TBaseXiOV& ABase) {
        std::vector<uint32_t> r;
        ListerRessourcesDeGenre(ABase, G::Professeur, r);
        return r;
    };
    // The two expected columns come from what SetUp put in each base: two teachers against one, a
    // site against none, a holiday against none. Where the open base has no row the answer is 0,
    // or clBtnFace for the colour of a course without a site there.
    const TCas cas[] = {
        {"resource: the teachers", [&](TBaseXiOV& ABase) { return uint32_t(professeurs(ABase).size()); }, 2, 1},
        {"resource: the first teacher", [&](TBaseXiOV& ABase) { return professeurs(ABase).front(); },
         std::min(Dupont, Martin) == Dupont ? Dupont : Martin, Durand},
        {"room: a room of a room group",
         [&](TBaseXiOV& ABase) { return uint32_t(SalleDansGroupeDeSalles(ABase, Grand1)); }, 1, 0},
        {"room: the rooms of the group", [&](TBaseXiOV& ABase) { return NombreSallesMembresDuGroupe(ABase, Grand); }, 1,
         0},
        {"site: by name", [](TBaseXiOV& ABase) { return TSite::ChercherNom(ABase, QStringLiteral("Nord")); }, Nord, 0},
        {"site: the course's colour",
         [&](TBaseXiOV& ABase) { return uint32_t(TSite::CouleurSiteDuCours(ABase, Cours, DomainePlein, false)); },
         0x0000FF, uint32_t(clBtnFace)},
        {"partition: by class and name",
         [&](TBaseXiOV& ABase) {
             return TPartition::NumeroPartitionDeClasseEtNom(ABase, Classe, QStringLiteral("Groupes"));
         },
         Groupes, 0},
        {"partition: the class's named partitions",
         [&](TBaseXiOV& ABase) {
             // A single partition is given by its number, any other case by the size of the list,
             // so an empty list reads as 0 and an unexpected second partition as 2.
             const std::vector<uint32_t> nommees = TPartition::ListerPartitionsDeClasse(ABase, Classe, G::TD);
             return nommees.size() == 1 ? nommees.front() : uint32_t(nommees.size());
         },
         Groupes, 0},
        {"partition: found with its number",
         [&](TBaseXiOV& ABase) { return TPartition::GetByClasseAndNom(ABase, Classe, QStringLiteral("Groupes")).Numero; },
         Groupes, 0},
        {"holiday: 11 November", [](TBaseXiOV& ABase) { return uint32_t(EstJourFerie(ABase, Jour(2026, 11, 11))); }, 1,
         0},
    };
    // Stated before the loop because the cases prove something only while the base handed in and
    // the current one differ.
    TBaseXiOV& ouverte = *F.Base;
    ASSERT_EQ(DonnerBaseXiOVCourante(), &ouverte);
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The second base is asked first and the open one straight after, so an answer remembered
        // from one base would show up on the other.
        EXPECT_EQ(c.Regle(*Autre), c.SurAutre) << "the second base's rows";
        EXPECT_EQ(c.Regle(ouverte), c.SurOuverte) << "the open base's rows";
    }
    EXPECT_EQ(DonnerBaseXiOVCourante(), &ouverte) << "the open base stays the current one";
}

// A rule that moves a cursor moves the cursor of the base handed in, never the open base's.
TEST_F(ReglesAutreBase, LeCurseurDeplaceEstCeluiDeLaBaseDonnee)
{
    // Durand serves as a mark: the open base's resource cursor is put on this teacher and must
    // still be there after each rule run on the second base.
    TXiRessource* ouvertes = F.Base->XiRessource();
    ASSERT_TRUE(ouvertes->_Courant()->Acceder(Durand));
    ASSERT_TRUE(AccederRessourceParGenreNomEtPrenom(*Autre, G::Professeur, QStringLiteral("Martin"), QString()));
    EXPECT_EQ(Autre->XiRessource()->_Courant()->Numero(), Martin);
    EXPECT_EQ(ouvertes->_Courant()->Numero(), Durand);
    // This look-up moves the partition cursor of the second base, where the one before moved its
    // resource cursor.
    ASSERT_TRUE(TPartition::AccederPartitionDeClasseEtNom(*Autre, Classe, QStringLiteral("Groupes")));
    EXPECT_EQ(Autre->XiPartition()->_Courant()->Numero(), Groupes);
    EXPECT_EQ(ouvertes->_Courant()->Numero(), Durand);
}

} // namespace
} // namespace orv
