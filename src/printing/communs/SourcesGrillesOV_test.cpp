// The grid sources' common layer: the resources to print kept as a copy, the marking of
// unavailabilities and wishes in a cell of an availability matrix, and the table of resources
// a print dialog builds from the choice of data.
#include "printing/communs/DisponibilitesImp.h"
#include "printing/communs/ListesImpressionEssai.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/communs/RangsRelationsImp.h"
#include "printing/communs/RessourcesAImprimer.h"
#include "printing/communs/SourcesGrillesOV.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "printing/grille/CoursDansGrille.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "values/conteneurs/TableauIndices.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace orv {

namespace {

using C = TypeChoixDonneesImp;
using GL = TypeGenreListe;
using GD = TypeGenreDisponibilite;
using VN = std::vector<uint32_t>;
constexpr int32_t I = TDisponibilitesImp::Indisponibilite;
constexpr int32_t V = TDisponibilitesImp::Voeu;

// A source with nothing but the common layer.
class TSourcesEssai : public TSourcesGrillesOV
{
public:
    using TSourcesGrillesOV::TSourcesGrillesOV;
    // These overrides only make the class instantiable; none touches the flags or the table kept
    // by the base, so the tests see the common layer's own initial state.
    int32_t RemplirSourcesGrilles(const TOptionsImprimableGrille&) override { return 0; }
    void Vider() override { }
    Possede<TCoursDansGrille> CreerCoursDansGrilleCourante(const TOptionsImprimableGrille&) override { return nullptr; }
    int32_t NumeroCourant() const override { return 0; }
    void Avancer() override { }
    void AllerAuNumero(int32_t) override { }
    Possede<TMatriceDisponibilites> GetMatriceDisponibilites(const TOptionsImprimableGrille&,
                                                             const TCoordsUtilesGrille&) override
    {
        return nullptr;
    }
    QString TexteJourFerie(TypeTrancheImp, int32_t, const TOptionsImprimableGrille&) const override { return {}; }
    QString TexteTranche(TypeTrancheImp, bool, const TOptionsImprimableGrille&) const override { return {}; }
    QString StrTitreGrilleCourante(const TOptionsImprimableGrille&, TypeLongueurLibelle, bool) const override
    {
        return {};
    }
    void AffecterNumeroPageDansGrilleCourante(int32_t) override { }
    // The marking takes its weeks as a parameter and does not read this value.
    TypeDomaine DomaineCourant() const override { return DomainePlein; }
};

// The four flags of a cell as one value, so that a case is compared and printed whole. The default
// value is a cell with nothing marked.
struct TEtatCellule
{
    bool Indispo = false, IndispoComplete = false, Voeu = false, VoeuComplet = false;
    bool operator==(const TEtatCellule&) const = default;
};

// googletest finds this operator through the argument's namespace and uses it in failure messages:
// a partial unavailability alone prints as "indispo 1/0, voeu 0/0".
std::ostream& operator<<(std::ostream& AFlux, const TEtatCellule& E)
{
    return AFlux << "indispo " << E.Indispo << "/" << E.IndispoComplete << ", voeu " << E.Voeu << "/" << E.VoeuComplet;
}

class SourcesGrillesEssai : public ::testing::Test
{
protected:
    SourcesGrillesEssai()
    {
        // The field is a set of bits, one per kind, at the position given by the enumerator. Both
        // kinds are shown by default; a test narrows the set by assigning the field again.
        Options.RenduGrille.Disponibilites = uint8_t((1u << impIndisponibilite) | (1u << impVoeu));
    }

    // Creates one availability record over an inclusive range of places. The record is initialised
    // before its fields are set, so that initialisation cannot overwrite them.
    void Dispo(uint32_t ARessource, GD AGenre, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ASemaines)
    {
        TypeDisponibiliteRessource d;
        F.Base->XiDisponibiliteRessource()->InitialiserArticle(d);
        d.NumeroRessource = ARessource;
        d.Genre = AGenre;
        d.PlaceDebut = ADebut;
        d.PlaceFin = AFin;
        d.DomaineDisponibilite = ASemaines;
        F.Base->XiDisponibiliteRessource()->CreerCS(d);
    }
    // Marks a new cell on each call, so nothing carries over from one case to the next. Each call
    // also checks that the method's answer agrees with the unavailability flag left in the cell.
    TEtatCellule Marquer(const VN& ARessources, uint32_t APlace, const TypeDomaine& ASemaines,
                         bool* AResultat = nullptr)
    {
        TTableauIndices ressources(16);
        // Appended unsorted: the cases depend on the resources being read in the order they are
        // written.
        for (const uint32_t r : ARessources)
            ressources.AjouterUnIndiceNonTrie(r);
        TDisponibilitesImp cellule;
        const bool r = Sources.MarquerDisponibilitesPlace(Options, ressources, cellule, ASemaines, APlace);
        if (AResultat)
            *AResultat = r;
        EXPECT_EQ(r, cellule.GetPresence(I));
        return {cellule.GetPresence(I), cellule.GetSurDomaineComplet(I), cellule.GetPresence(V),
                cellule.GetSurDomaineComplet(V)};
    }
    // Reads the expected rank from the base instead of fixing a number, so expectations do not
    // depend on where the fixture's resources fall in the index.
    uint32_t Rang(uint32_t ARessource)
    {
        return RangDeRelation(
            *F.Base, F.Base->XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(ARessource, ARessource));
    }

    // Declared before Sources and Options, which are both built from its base. Members are
    // destroyed in reverse order, so the base also outlives them.
    test::TBaseEssaiRelations F;
    TSourcesEssai Sources{*F.Base};
    TOptionsImprimableEmploi Options{TParametresBaseGrilleImp::DeLaBase(*F.Base)};
    // The two spans serve as record weeks and as weeks asked for. A record on 1 to 4 is partial
    // when 1 to 10 is asked for and complete when 1 to 4 is.
    const TypeDomaine Semaines1a10 = test::TRemplissageBaseEssai::Semaines(1, 10);
    const TypeDomaine Semaines1a4 = test::TRemplissageBaseEssai::Semaines(1, 4);
};

} // namespace

// Checks the isolation in both directions: the caller changes its table after handing it over,
// then empties the copy it got back, and neither reaches the table kept.
TEST_F(SourcesGrillesEssai, RessourcesGardeesEnCopie)
{
    EXPECT_TRUE(Sources.EstEpuise());
    EXPECT_TRUE(Sources.CourantDemandeSautPageAnticipe());
    // Before any table is set, the getter still gives an empty table and not a null pointer.
    EXPECT_EQ(Sources.GetInfosSources()->NombreElements(), 0);
    TTableauIndices t(16);
    // Unsorted and with a duplicate, so a copy that sorted or merged its entries would fail.
    for (const uint32_t n : {9u, 3u, 9u})
        t.AjouterUnIndiceNonTrie(n);
    Sources.SetInfosSources(t);
    t.AjouterUnIndiceNonTrie(1);
    Possede<TTableauIndices> copie = Sources.GetInfosSources();
    EXPECT_EQ(copie->Items(), (VN{9, 3, 9}));
    copie->Vider();
    EXPECT_EQ(Sources.GetInfosSources()->Items(), (VN{9, 3, 9}));
}

TEST_F(SourcesGrillesEssai, MarquageDUneCellule)
{
    Dispo(F.Durand, GD::GRVoeu, 10, 12, Semaines1a10);
    Dispo(F.Martin, GD::GRVoeu, 10, 12, Semaines1a4);
    // Petit's unavailability is created before the wish on the same place and weeks. Reading in
    // creation order would stop at the unavailability and miss the wish, so the cases expecting
    // both marks prove that the index order is used.
    Dispo(F.Petit, GD::GRDisponibilite, 11, 11, Semaines1a10);
    Dispo(F.Petit, GD::GRVoeu, 11, 11, Semaines1a10);
    struct Cas
    {
        const char* Nom;
        VN Ressources;
        uint32_t Place;
        TEtatCellule Attendu;
    };
    // Every case asks for weeks 1 to 10. Durand's wish covers them all and is complete; Martin's
    // covers 1 to 4 and is partial. Places 12 and 13 sit on either side of the inclusive end of
    // the wishes.
    const std::vector<Cas> cas = {
        {"hors de tout intervalle", {F.Durand, F.Martin, F.Petit}, 13, {}},
        {"voeu complet puis partiel : reste complet", {F.Durand, F.Martin}, 10, {false, false, true, true}},
        {"voeu partiel puis complet : devient complet", {F.Martin, F.Durand}, 10, {false, false, true, true}},
        {"voeu partiel seul", {F.Martin}, 12, {false, false, true, false}},
        // The first resource's complete unavailability stops the reading: Martin's wish is not marked.
        {"indisponibilité complète d'abord", {F.Petit, F.Martin}, 11, {true, true, true, true}},
        {"les voeux d'abord", {F.Martin, F.Petit}, 11, {true, true, true, true}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Marquer(c.Ressources, c.Place, Semaines1a10), c.Attendu) << c.Nom;
    // A complete unavailability of the first resource leaves the second's wish unread; a partial
    // one does not.
    Dispo(F.Salle101, GD::GRDisponibilite, 14, 14, Semaines1a10);
    Dispo(F.Salle102, GD::GRVoeu, 14, 14, Semaines1a10);
    Dispo(F.Labo1, GD::GRDisponibilite, 14, 14, Semaines1a4);
    // Same two rooms in both orders: the wish is marked only when its room is read before the
    // complete unavailability.
    EXPECT_EQ(Marquer({F.Salle101, F.Salle102}, 14, Semaines1a10), (TEtatCellule{true, true, false, false}));
    EXPECT_EQ(Marquer({F.Salle102, F.Salle101}, 14, Semaines1a10), (TEtatCellule{true, true, true, true}));
    // Labo1's record covers weeks 1 to 4. Against 1 to 10 it is partial, so the reading goes on to
    // the wish of Salle102; against 1 to 4, on the next line, it is complete and the wish stays
    // unread.
    EXPECT_EQ(Marquer({F.Labo1, F.Salle102}, 14, Semaines1a10), (TEtatCellule{true, false, true, true}));
    EXPECT_EQ(Marquer({F.Labo1, F.Salle102}, 14, Semaines1a4), (TEtatCellule{true, true, false, false}));
    // Weeks the records do not meet mark nothing.
    EXPECT_EQ(Marquer({F.Durand, F.Martin, F.Petit}, 10, test::TRemplissageBaseEssai::Semaines(20, 30)),
              TEtatCellule{});
    // Neither unavailability nor wish shown: nothing.
    Options.RenduGrille.Disponibilites = uint8_t(1u << impOccupation);
    // Starts at true so that the false checked below has to come from the call.
    bool indispo = true;
    EXPECT_EQ(Marquer({F.Petit, F.Durand}, 11, Semaines1a10, &indispo), TEtatCellule{});
    EXPECT_FALSE(indispo);
    // Wishes only.
    Options.RenduGrille.Disponibilites = uint8_t(1u << impVoeu);
    // Petit's unavailability matches the place and the weeks too, but is skipped because its kind
    // is not shown.
    EXPECT_EQ(Marquer({F.Petit}, 11, Semaines1a10), (TEtatCellule{false, false, true, true}));
}

// Checks the cells that the two matrix classes create, without a base: their concrete type, their
// initial values and the independence of their flags.
TEST(DisponibilitesImp, MatricesEtGenres)
{
    TMatriceDisponibilitesOV m(2, 3);
    // Indices start at 0, so this is the last cell of a 2 by 3 matrix. The cast checks the
    // concrete type behind the pointer returned.
    auto* c = dynamic_cast<TDisponibilitesImp*>(m.GetDispos(1, 2));
    ASSERT_NE(c, nullptr);
    // The same pointer comes back on a second request, so marks set through one call are still
    // there for the next.
    EXPECT_EQ(m.GetDispos(1, 2), c);
    EXPECT_EQ(dynamic_cast<TDisponibilitesOccupationImp*>(m.GetDispos(0, 0)), nullptr);
    // Setting a kind outside those the cell knows has no visible effect: it still reads as false.
    c->SetPresence(7, true);
    EXPECT_FALSE(c->GetPresence(7));
    // Completeness is kept per kind: setting it for wishes leaves unavailabilities unchanged.
    c->SetSurDomaineComplet(V, true);
    EXPECT_TRUE(c->GetSurDomaineComplet(V));
    EXPECT_FALSE(c->GetSurDomaineComplet(I));
    TMatriceDisponibilitesOccupationOV o(1, 1);
    auto* occ = dynamic_cast<TDisponibilitesOccupationImp*>(o.GetDispos(0, 0));
    // An occupancy cell also answers the presence questions of a plain cell, as the last check of
    // this test shows.
    ASSERT_NE(occ, nullptr);
    EXPECT_EQ(occ->FOccupation, 0);
    EXPECT_FALSE(occ->FOccupationComplexe);
    EXPECT_FALSE(occ->GetPresence(I));
}

TEST_F(SourcesGrillesEssai, RessourcesAImprimer)
{
    test::TListesEssai listes;
    // The row numbered 0 must be left out, and 31 must stay ahead of 30 because the display order
    // is not a numeric one.
    listes.Lignes[TypeListeImp::Eleves] = {{31, 0}, {0, 0}, {30, 0}};
    const uint32_t ligneMartin
        = F.Base->XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(F.Martin, F.Martin);
    const uint32_t ligneDurand
        = F.Base->XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(F.Durand, F.Durand);
    listes.Lignes[TypeListeImp::Professeurs] = {{F.Martin, ligneMartin}, {F.Durand, ligneDurand}};
    // Each call gets a new table, since RessourcesAImprimer adds to what the table already holds.
    const auto table = [&](GL AGenre, uint32_t AGrille) {
        TTableauIndices t(16);
        RessourcesAImprimer(*F.Base, listes, C::impTout, AGenre, t, AGrille);
        return t.Items();
    };
    // Students by number, in the list's display order.
    EXPECT_EQ(table(GL::GL_Eleve, 0), (VN{31, 30}));
    // The last request recorded carries the display sort column, which shows that the student list
    // was asked for in display order.
    EXPECT_EQ(listes.Demandes.back().ColonneTri1, int32_t(listes.R.TriAffichage.ChampsListeEleve1));
    // Other lists by the ranks of their rows, in display order.
    EXPECT_EQ(table(GL::GL_Professeur, 0), (VN{Rang(F.Martin), Rang(F.Durand)}));
    EXPECT_TRUE(table(GL::GL_Parents, 0).empty());
    // Courses outside the general planning: the grid's resource alone, when it has a row.
    EXPECT_EQ(table(GL::GL_Cours, F.Labo), (VN{Rang(F.Labo)}));
    EXPECT_EQ(table(GL::GL_DemandeReservation, F.Classe6B), (VN{Rang(F.Classe6B)}));
    // Two ways to an empty result: a resource that exists without a row of its own, whose rank
    // comes out as 0, and a number that no resource has, stopped by the existence test.
    const uint32_t sansLigne = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Sans ligne"));
    EXPECT_TRUE(table(GL::GL_Cours, sansLigne).empty());
    EXPECT_TRUE(table(GL::GL_Cours, 99999).empty());
    // In the general planning: the rows it shows.
    listes.Planning = VN{ligneMartin, ligneDurand};
    // Labo is still passed as the grid's resource, but the planning's rows replace it for courses.
    // Booking requests, on the next line, ignore the planning and keep Labo.
    EXPECT_EQ(table(GL::GL_Cours, F.Labo), (VN{Rang(F.Martin), Rang(F.Durand)}));
    EXPECT_EQ(table(GL::GL_DemandeReservation, F.Labo), (VN{Rang(F.Labo)}));

    // Four calls leave two entries: the third repeats the first and is not inserted again, and the
    // fourth gives Durand a genre that is not his, so no row is found.
    TTableauIndices t(16);
    AjouterRangLigneRessource(*F.Base, TypeGenreRessource::Salle, F.Labo, t);
    AjouterRangLigneRessource(*F.Base, TypeGenreRessource::Professeur, F.Durand, t);
    AjouterRangLigneRessource(*F.Base, TypeGenreRessource::Salle, F.Labo, t);
    AjouterRangLigneRessource(*F.Base, TypeGenreRessource::Classe, F.Durand, t);
    VN attendu{Rang(F.Labo), Rang(F.Durand)};
    // The insertion is sorted by rank, so the expected ranks are sorted too, whichever of the two
    // comes first in the index.
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(t.Items(), attendu);
}

} // namespace orv
