// The tables of printed resources, the genre conversions and the members of each printed
// resource over the relations test base.
#include "printing/communs/ConvertisseurGenreImp.h"
#include "printing/communs/MembresRessources.h"
#include "printing/communs/RangsRelationsImp.h"
#include "printing/communs/TableCardinalObjet.h"
#include "printing/communs/TableRessourcesImp.h"

#include "business/testing/BaseEssaiRelations.h"
#include "rules/selection/SourceEquipeBase.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "values/conteneurs/TableauIndices.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace orv {

namespace {

using GI = TypeGenreRessourceGrilleImp;
using GL = TypeGenreListe;

// A copy of the pairs, so that one comparison checks both content and order.
std::vector<TypeRessourceImp> Paires(const TTableRessourcesImp& ATable)
{
    return ATable.Elements();
}

// A value that counts its destructions.
class TValeurComptee : public TObject
{
public:
    // The counter belongs to the test and must outlive each value, because the destructor writes
    // to it.
    explicit TValeurComptee(int& ACompteur) : FCompteur(ACompteur) { }
    ~TValeurComptee() override { ++FCompteur; }

private:
    int& FCompteur;
};

} // namespace

TEST(TableRessourcesImp, AjoutRechercheSuppression)
{
    TTableRessourcesImp t(2);
    int32_t position = -1;
    EXPECT_FALSE(t.TrouverElement(1, GI::ProfesseurImp, position));
    // Number 7 comes with two genres and one of its pairs comes three times, so a search or
    // removal by number alone would fail the checks below.
    for (const auto& [n, g] : std::vector<std::pair<uint32_t, GI>>{
             {7, GI::ClasseImp}, {3, GI::ProfesseurImp}, {7, GI::ClasseImp}, {7, GI::TDImp}, {7, GI::ClasseImp}})
        t.AjouterElement(n, g);
    EXPECT_EQ(t.NbElements(), 5);
    // Five pairs with a step of 2: the capacity went 2, 4, 6, and NbMaxElements gives that figure,
    // not the count.
    EXPECT_EQ(t.NbMaxElements(), 6);
    ASSERT_TRUE(t.TrouverElement(7, GI::TDImp, position));
    // Positions start at 0 and the pair (7, TDImp) was the fourth one added.
    EXPECT_EQ(position, 3);
    EXPECT_EQ(t.LireNumero(1), 3u);
    EXPECT_EQ(t.LireGenre(3), GI::TDImp);

    TTableRessourcesImp doublons(16);
    // The duplicates are dropped from a second table, so that t still has its five pairs for the
    // removal further down.
    doublons.Add(t);
    doublons.SupprimerDoublons();
    EXPECT_EQ(Paires(doublons),
              (std::vector<TypeRessourceImp>{{7, GI::ClasseImp}, {3, GI::ProfesseurImp}, {7, GI::TDImp}}));

    // A pair present three times leaves entirely, the others keep their order.
    EXPECT_TRUE(t.SupprimerElement(7, GI::ClasseImp));
    EXPECT_EQ(Paires(t), (std::vector<TypeRessourceImp>{{3, GI::ProfesseurImp}, {7, GI::TDImp}}));
    EXPECT_FALSE(t.SupprimerElement(7, GI::ClasseImp));

    TTableauIndices eleves(16);
    // The numbers go in as 12, 4 and come out as 4, 12: the pairs land at positions 2 and 3,
    // behind the two left in t.
    eleves.AjouterIndices({12, 4});
    t.Add(eleves, GI::EleveImp);
    EXPECT_EQ(t.LireNumero(2), 4u);
    EXPECT_EQ(t.LireGenre(3), GI::EleveImp);
    // A table added to itself doubles once: four pairs become eight.
    t.Add(t);
    EXPECT_EQ(t.NbElements(), 8);
    t.Vider();
    EXPECT_EQ(t.NbElements(), 0);
    EXPECT_EQ(t.NbMaxElements(), 0);
}

TEST(TableCardinalObjet, CouplesEtParcours)
{
    // Declared outside the block so that it can still be read after the table's destructor has
    // run.
    int liberes = 0;
    {
        TTableCardinalObjet t;
        uint32_t cle = 0;
        TObject* valeur = nullptr;
        EXPECT_FALSE(t.PremierCouple(cle, valeur));
        t.AjouterCouple(5, FairePossede<TValeurComptee>(liberes));
        t.AjouterCouple(2, FairePossede<TValeurComptee>(liberes));
        // The raw pointer is noted before the move, since the Possede no longer holds the value
        // afterwards.
        Possede<TValeurComptee> nouvelle = FairePossede<TValeurComptee>(liberes);
        TValeurComptee* remplacante = nouvelle.get();
        // The table owns its values: the one replaced is freed at once.
        t.AjouterCouple(5, std::move(nouvelle));
        EXPECT_EQ(liberes, 1);
        // The second couple with key 5 replaced the first, so two keys remain.
        EXPECT_EQ(t.NombreElements(), 2);
        EXPECT_EQ(t.ObjetDeCle(5), remplacante);
        EXPECT_EQ(t.ObjetDeCle(9), nullptr);
        EXPECT_TRUE(t.CleEstPresente(2));

        std::vector<uint32_t> cles;
        for (bool b = t.PremierCouple(cle, valeur); b; b = t.CoupleSuivant(cle, valeur))
            cles.push_back(cle);
        // The walk follows the order of first insertion, not that of the keys, and a replaced
        // value keeps its key's place.
        EXPECT_EQ(cles, (std::vector<uint32_t>{5, 2}));
        // Past the end the walk starts over.
        ASSERT_TRUE(t.CoupleSuivant(cle, valeur));
        EXPECT_EQ(cle, 5u);
        EXPECT_EQ(valeur, remplacante);
        t.Vider();
        // One value was freed by the replacement and two by Vider.
        EXPECT_EQ(liberes, 3);
        // An emptied table takes couples again; this fourth value is freed with the table at the
        // end of the block.
        t.AjouterCouple(1, FairePossede<TValeurComptee>(liberes));
    }
    EXPECT_EQ(liberes, 4);
}

TEST(ConvertisseurGenreImp, Correspondances)
{
    using C = TConvertisseurGenreImp;
    EXPECT_EQ(C::IdOngletToGenreListe(QStringLiteral("COURS")), GL::GL_Cours);
    // The tab identifiers are compared with their case: "COURS" is known, "Cours" is not.
    EXPECT_EQ(C::IdOngletToGenreListe(QStringLiteral("Cours")), GL::GL_Aucune);
    EXPECT_EQ(C::IdOngletToGenreListe(QStringLiteral("ETUDIANTS")), GL::GL_Eleve);
    EXPECT_EQ(C::IdOngletToGenreListe(QString()), GL::GL_Aucune);
    // The result depends on the target type: OptionImp becomes the class list here, but RG_TD as a
    // grid resource below.
    EXPECT_EQ(C::GenreImpToGenreListe(GI::OptionImp), GL::GL_Classe);
    EXPECT_EQ(C::GenreImpToGenreListe(GI::ParentImp), GL::GL_Professeur);
    EXPECT_EQ(C::GenreListeAvecOZMToGenreListePlanningImp(GL::GL_Cours),
              TypeGenreListeAvecImpressionPlanning::glipCours);
    EXPECT_EQ(C::GenreListeAvecOZMToGenreListePlanningImp(GL::GL_Groupe),
              TypeGenreListeAvecImpressionPlanning::glipEnseignant);
    // A student list gives Professeur here but RG_Eleve through GenreListeToGenreRessourceGrille,
    // so the two conversions cannot stand in for each other.
    EXPECT_EQ(C::GenreListeToGenreRessource(GL::GL_Eleve), TypeGenreRessource::Professeur);
    EXPECT_EQ(C::GenreListeToGenreRessource(GL::GL_Salle), TypeGenreRessource::Salle);
    EXPECT_EQ(C::GenreDestinataireCourrierToGenreImp(TypeGenreIndividuMessage::GIM_Parent), GI::ParentImp);
    EXPECT_EQ(C::GenreDestinataireCourrierToGenreImp(TypeGenreIndividuMessage::GIM_Enseignant), GI::ProfesseurImp);
    EXPECT_EQ(C::GenreImpToGenreRessourceGrille(GI::OptionImp), TypeGenreRessourceGrille::RG_TD);
    EXPECT_EQ(C::GenreImpToGenreRessourceGrille(GI::EleveImp), TypeGenreRessourceGrille::RG_Professeur);
    // The page titles of a list's timetables: students titled as students.
    using RG = TypeGenreRessourceGrille;
    const std::pair<GL, RG> listes[] = {{GL::GL_Eleve, RG::RG_Eleve},   {GL::GL_Professeur, RG::RG_Professeur},
                                        {GL::GL_Classe, RG::RG_Classe}, {GL::GL_Groupe, RG::RG_Groupe},
                                        {GL::GL_Salle, RG::RG_Salle},   {GL::GL_Cours, RG::RG_Aucun}};
    // The list's number is printed on failure, as the rows all share one expectation.
    for (const auto& [liste, grille] : listes)
        EXPECT_EQ(C::GenreListeToGenreRessourceGrille(liste), grille) << int(liste);
}

namespace {

// The framework builds a new fixture for each test, so enrolments made in one test do not reach
// another.
class MembresRessourcesEssai : public ::testing::Test
{
protected:
    // The ranks of the resources' own rows.
    Possede<TTableauIndices> Rangs(std::initializer_list<uint32_t> ARessources)
    {
        auto rangs = FairePossede<TTableauIndices>(16);
        // A resource's own row is the relation of the resource with itself, hence r given twice.
        for (const uint32_t r : ARessources)
            rangs->AjouterUnIndiceNonTrie(
                RangDeRelation(*F.Base, F.Base->XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(r, r)));
        return rangs;
    }
    static std::vector<uint32_t> Membres(const TTableCardinalObjet& ATable, uint32_t ACle)
    {
        // A missing key, or a value of another type, gives {999}, so that it cannot pass for an
        // empty list of members.
        const auto* t = dynamic_cast<const TTableauIndices*>(ATable.ObjetDeCle(ACle));
        return t ? t->Items() : std::vector<uint32_t>{999};
    }

    // F must stay declared before Source: members are built in this order, and Source is built
    // from F's base.
    test::TBaseEssaiRelations F;
    TSourceEquipeBase Source{*F.Base};
};

} // namespace

// A course grid or a booking request grid of a TD part prints as a class.
TEST_F(MembresRessourcesEssai, GenreImprimeDUneGrilleDeCours)
{
    using C = TConvertisseurGenreImp;
    EXPECT_EQ(C::GenreListeAvecOZMToGenreImp(*F.Base, GL::GL_Cours, F.TD6AG1), GI::ClasseImp);
    EXPECT_EQ(C::GenreListeAvecOZMToGenreImp(*F.Base, GL::GL_DemandeReservation, F.Latin6A), GI::ClasseImp);
    EXPECT_EQ(C::GenreListeAvecOZMToGenreImp(*F.Base, GL::GL_Cours, F.Labo), GI::SalleImp);
    EXPECT_EQ(C::GenreListeAvecOZMToGenreImp(*F.Base, GL::GL_Cours, F.Langues), GI::GroupeImp);
    EXPECT_EQ(C::GenreListeAvecOZMToGenreImp(*F.Base, GL::GL_Cours, 99999), GI::ProfesseurImp);
    // For a student list the list decides: Durand, a member of the teaching teams below, still
    // gives EleveImp.
    EXPECT_EQ(C::GenreListeAvecOZMToGenreImp(*F.Base, GL::GL_Eleve, F.Durand), GI::EleveImp);
    // A class resource does not make a subject list print as a class.
    EXPECT_EQ(C::GenreListeAvecOZMToGenreImp(*F.Base, GL::GL_Matiere, F.Classe6A), GI::ProfesseurImp);
}

// Builds team tables and then student tables from rows of the base. The equipes table is reused by
// three builds: the second result for 6A takes the place of the first, which the count of Martin
// going from 0 to 1 shows.
TEST_F(MembresRessourcesEssai, EquipesEtEleves)
{
    TTableCardinalObjet equipes;
    Possede<TTableauIndices> rangs = Rangs({F.Classe6B, F.Salle102});
    rangs->AjouterUnIndiceNonTrie(0); // a rank that reaches nothing is skipped
    TMembresRessources::ConstruireEquipePedagogiqueParRessource(*F.Base, Source, *rangs, DomainePlein, false, equipes);
    // Three ranks went in and two entries come out: rank 0 leaves none behind.
    EXPECT_EQ(equipes.NombreElements(), 2);
    // 6B's team in its order (by name): Durand through the group of its part 6B G1, Martin.
    EXPECT_EQ(Membres(equipes, F.Classe6B), (std::vector<uint32_t>{F.Durand, F.Martin}));
    // Compared as a set: for the room, who belongs to the team is checked, not the order.
    const std::vector<uint32_t> salle102 = Membres(equipes, F.Salle102);
    EXPECT_EQ(std::set<uint32_t>(salle102.begin(), salle102.end()), (std::set<uint32_t>{F.Martin, F.Petit, F.Durand}));

    // A class's team takes its options only when asked.
    TMembresRessources::ConstruireEquipePedagogiqueParRessourceAvecParties(*F.Base, Source, *Rangs({F.Classe6A}),
                                                                           DomainePlein, false, false, equipes);
    const std::vector<uint32_t> sansOptions = Membres(equipes, F.Classe6A);
    EXPECT_EQ(std::count(sansOptions.begin(), sansOptions.end(), F.Martin), 0);
    // The first of the two booleans is the only change from the call above. Martin must then
    // appear exactly once, not once per relation that leads to him.
    TMembresRessources::ConstruireEquipePedagogiqueParRessourceAvecParties(*F.Base, Source, *Rangs({F.Classe6A}),
                                                                           DomainePlein, true, false, equipes);
    const std::vector<uint32_t> avecOptions = Membres(equipes, F.Classe6A);
    EXPECT_EQ(std::count(avecOptions.begin(), avecOptions.end(), F.Martin), 1);

    const uint32_t lea = F.Eleve(QStringLiteral("Léa"));
    const uint32_t zoe = F.Eleve(QStringLiteral("Zoé"));
    // Léa is enrolled in a part only, Zoé in a part and also in class 6B. The group must find both
    // through their parts, and 6B must list Zoé a single time despite her two enrolments.
    F.Inscrire(lea, F.TD6AG1);
    F.Inscrire(zoe, F.TD6BG1);
    F.Inscrire(zoe, F.Classe6B);
    TTableCardinalObjet eleves;
    TMembresRessources::ConstruireElevesParRessource(*F.Base, *Rangs({F.Langues, F.Classe6B, F.Durand}), eleves,
                                                     DomainePlein);
    const std::vector<uint32_t> langues = Membres(eleves, F.Langues);
    EXPECT_EQ(std::set<uint32_t>(langues.begin(), langues.end()), (std::set<uint32_t>{lea, zoe}));
    EXPECT_EQ(Membres(eleves, F.Classe6B), (std::vector<uint32_t>{zoe}));
    // Empty and not {999}: the teacher has an entry in the table, with no student in it.
    EXPECT_TRUE(Membres(eleves, F.Durand).empty());
}

} // namespace orv
