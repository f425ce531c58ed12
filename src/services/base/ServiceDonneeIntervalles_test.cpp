// The interval algebra of unavailabilities and wishes and the rectangle changes over it, on a
// small timetable base of 20 places a day: merging and splitting, wishes against
// unavailabilities, removal of weeks, the rooms of a room group, locked weeks, and the counters
// of the array forms.

#include "services/base/ServiceDonnee.h"

#include "business/services/ResultatsServices.h"
#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/MetaInfo.h"
#include "data/acces/ServiceRessource.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/DisponibiliteCours.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "services/base/IntervallesPlaces.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsFonctionnels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace orv {
namespace {

using G = TypeGenreDisponibilite;
using R = TypeResultatModificationDisponibilite;
constexpr G V = G::GRVoeu;
constexpr G I = G::GRDisponibilite;

class TDroitsIntervallesEssai : public TObjetInterfacable, public virtual ISourceDroitsUtilisateur
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISourceDroitsUtilisateur)
    TypeDroitsFonctionnels DroitsUtilisateurConnecte() override { return Droits; }
    TypeDroitsFonctionnels Droits = ConvertirEnsembleDroitsEnDroitsFonctionnels(MasqueComplet());
};

class TServiceIntervallesEssai : public TServiceDonnee
{
public:
    using TServiceDonnee::TServiceDonnee;
    using TServiceDonnee::AjouterIntervalleCours;
    using TServiceDonnee::AjouterIntervalleRessource;
    using TServiceDonnee::AjouterRectangleRessource;
    using TServiceDonnee::AjouterRectangleRessources;
    using TServiceDonnee::CopierIntervallesRessource;
    using TServiceDonnee::EffacerIntervallesCours;
    using TServiceDonnee::EffacerIntervallesRessource;
    using TServiceDonnee::EnleverIntervalleCours;
    using TServiceDonnee::EnleverIntervalleRessource;
    using TServiceDonnee::EnleverRectangleRessource;
    using TServiceDonnee::EnleverRectangleRessources;
};

// One record as the tests write it: kind, first and last place, weeks.
struct Dispo
{
    G Genre;
    uint32_t Debut, Fin;
    std::vector<uint32_t> Semaines;
    bool operator==(const Dispo&) const = default;
};

TypeDomaine Semaines(const std::vector<uint32_t>& AListe)
{
    TypeDomaine d;
    for (uint32_t s : AListe)
        d.Ajouter(s);
    return d;
}

std::ostream& operator<<(std::ostream& o, const Dispo& d)
{
    o << (d.Genre == V ? "voeu" : "indispo") << " [" << d.Debut << ", " << d.Fin << "] {";
    for (uint32_t s : d.Semaines)
        o << s << " ";
    return o << "}";
}

class IntervallesDisponibilite : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        Service = CreerPartage<TServiceIntervallesEssai>(&Liste, nullptr, F.Base, IPtr<ISourceDroitsUtilisateur>(Droits));
        Service->DefinirTestProtection([this](uint32_t n) { return n == Protegee; });
        Prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    }
    void TearDown() override { TSetupBaseXi::SetBaseTrans(F.Base, nullptr); }

    std::vector<Dispo> DispoRessource(uint32_t ARessource) const
    {
        std::vector<Dispo> r;
        for (uint32_t n : B.XiDisponibiliteRessource()->NumerosArticlesDeRessourceNumero(ARessource)) {
            const TypeDisponibiliteRessource d = B.XiDisponibiliteRessource()->Get(n);
            r.push_back({d.Genre, d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite.EnTableau()});
        }
        std::sort(r.begin(), r.end(), [](const Dispo& a, const Dispo& b) {
            return std::tie(a.Genre, a.Debut) < std::tie(b.Genre, b.Debut);
        });
        return r;
    }
    void Poser(uint32_t ARessource, const std::vector<Dispo>& ADispos)
    {
        for (const Dispo& d : ADispos) {
            TypeDisponibiliteRessource a;
            a.Genre = d.Genre;
            a.NumeroRessource = ARessource;
            a.PlaceDebut = d.Debut;
            a.PlaceFin = d.Fin;
            a.DomaineDisponibilite = Semaines(d.Semaines);
            B.XiDisponibiliteRessource()->CreerCS(a);
        }
    }

    void EffacerTout() { Service->EffacerIntervallesRessource(Prof); }

    test::TBaseEssaiVide F;
    TBaseXiOV& B = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    IPtr<TDroitsIntervallesEssai> Droits = CreerPartage<TDroitsIntervallesEssai>();
    IPtr<TServiceIntervallesEssai> Service;
    uint32_t Prof = 0;
    uint32_t Protegee = 0;
};

TEST(IntervallesPlaces, DecoupageDonneChaquePartieACeluiQuiLaCouvre)
{
    struct Cas
    {
        TypeIntervallePlaces Nouveau, Stocke, Chevauchement;
        std::optional<TypePartiePlaces> Gauche, Droite;
    };
    const Cas cas[] = {
        {{10, 20}, {15, 25}, {15, 20}, TypePartiePlaces{{10, 14}, true}, TypePartiePlaces{{21, 25}, false}},
        {{15, 25}, {10, 20}, {15, 20}, TypePartiePlaces{{10, 14}, false}, TypePartiePlaces{{21, 25}, true}},
        {{12, 14}, {10, 20}, {12, 14}, TypePartiePlaces{{10, 11}, false}, TypePartiePlaces{{15, 20}, false}},
        {{10, 20}, {10, 20}, {10, 20}, std::nullopt, std::nullopt},
        {{0, 5}, {0, 0}, {0, 0}, std::nullopt, TypePartiePlaces{{1, 5}, true}},
    };
    for (const Cas& c : cas) {
        const TypeDecoupagePlaces d = DecouperPlaces(c.Nouveau, c.Stocke);
        EXPECT_EQ(d.Chevauchement, c.Chevauchement);
        EXPECT_EQ(d.Gauche, c.Gauche);
        EXPECT_EQ(d.Droite, c.Droite);
    }
}

TEST(IntervallesPlaces, RectangleEnUnIntervalleOuUnParJour)
{
    using V_ = std::vector<TypeIntervallePlaces>;
    EXPECT_EQ(IntervallesRectangle(2, 2, 3, 5, 20), (V_{{43, 45}}));
    EXPECT_EQ(IntervallesRectangle(1, 3, 0, 19, 20), (V_{{20, 79}}));
    EXPECT_EQ(IntervallesRectangle(1, 2, 3, 5, 20), (V_{{23, 25}, {43, 45}}));
    EXPECT_TRUE(IntervallesRectangle(3, 1, 0, 19, 20).empty());
}

// Each case: the records in place, one change, the records after it.
TEST_F(IntervallesDisponibilite, AjoutEtRetraitFusionnentEtDecoupent)
{
    struct Cas
    {
        const char* Nom;
        std::vector<Dispo> Avant;
        bool Ajout;
        Dispo Changement;
        std::vector<Dispo> Apres;
    };
    const Cas cas[] = {
        {"voisins de memes semaines fusionnes", {{I, 10, 12, {1}}}, true, {I, 13, 15, {1}}, {{I, 10, 15, {1}}}},
        {"voisins de semaines differentes", {{I, 10, 12, {1}}}, true, {I, 13, 15, {2}},
         {{I, 10, 12, {1}}, {I, 13, 15, {2}}}},
        {"chevauchement de memes semaines", {{I, 10, 15, {1}}}, true, {I, 12, 20, {1}}, {{I, 10, 20, {1}}}},
        {"inclus deja present", {{I, 10, 20, {1, 2}}}, true, {I, 12, 14, {1, 2}}, {{I, 10, 20, {1, 2}}}},
        {"chevauchement de semaines differentes",
         {{I, 15, 25, {2, 3}}},
         true,
         {I, 10, 20, {1, 2}},
         {{I, 10, 14, {1, 2}}, {I, 15, 20, {1, 2, 3}}, {I, 21, 25, {2, 3}}}},
        {"relie deux enregistrements", {{I, 10, 12, {1}}, {I, 16, 18, {1}}}, true, {I, 13, 15, {1}},
         {{I, 10, 18, {1}}}},
        {"fin de journee touche le debut du lendemain", {{I, 15, 19, {4}}}, true, {I, 20, 22, {4}},
         {{I, 15, 22, {4}}}},
        {"retrait au milieu",
         {{I, 10, 20, {1, 2}}},
         false,
         {I, 12, 14, {2}},
         {{I, 10, 11, {1, 2}}, {I, 12, 14, {1}}, {I, 15, 20, {1, 2}}}},
        {"retrait de toutes les semaines", {{I, 10, 20, {1, 2}}}, false, {I, 10, 20, {1, 2}}, {}},
        {"retrait sur deux enregistrements",
         {{I, 10, 12, {1}}, {I, 14, 16, {1, 2}}},
         false,
         {I, 11, 15, {1}},
         {{I, 10, 10, {1}}, {I, 14, 15, {2}}, {I, 16, 16, {1, 2}}}},
        {"retrait d'autres semaines", {{I, 10, 20, {1}}}, false, {I, 12, 14, {2}}, {{I, 10, 20, {1}}}},
        {"le retrait d'un genre laisse l'autre", {{V, 10, 20, {1}}}, false, {I, 10, 20, {1}}, {{V, 10, 20, {1}}}},
        {"voeu sur une indisponibilite des memes semaines",
         {{I, 10, 20, {1, 2}}},
         true,
         {V, 12, 14, {1, 2}},
         {{I, 10, 20, {1, 2}}}},
        {"voeu sur une indisponibilite d'une partie des semaines",
         {{I, 10, 20, {1}}},
         true,
         {V, 12, 14, {1, 2}},
         {{V, 12, 14, {2}}, {I, 10, 20, {1}}}},
        {"voeu debordant une indisponibilite",
         {{I, 10, 20, {1}}},
         true,
         {V, 5, 25, {1}},
         {{V, 5, 9, {1}}, {V, 21, 25, {1}}, {I, 10, 20, {1}}}},
        {"indisponibilite retirant les voeux",
         {{V, 10, 20, {1, 2}}},
         true,
         {I, 12, 14, {2}},
         {{V, 10, 11, {1, 2}}, {V, 12, 14, {1}}, {V, 15, 20, {1, 2}}, {I, 12, 14, {2}}}},
        {"semaines vides: rien", {}, true, {I, 1, 5, {}}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EffacerTout();
        Poser(Prof, c.Avant);
        const Dispo& d = c.Changement;
        if (c.Ajout)
            Service->AjouterIntervalleRessource(Prof, {d.Debut, d.Fin}, d.Genre, Semaines(d.Semaines));
        else
            Service->EnleverIntervalleRessource(Prof, {d.Debut, d.Fin}, d.Genre, Semaines(d.Semaines));
        EXPECT_EQ(DispoRessource(Prof), c.Apres);
    }
}

TEST_F(IntervallesDisponibilite, CoursCopieEtEffacement)
{
    const uint32_t cours = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 1, DomainePlein);
    Service->AjouterIntervalleCours(cours, {10, 12}, I, Semaines({1}));
    Service->AjouterIntervalleCours(cours, {13, 15}, I, Semaines({1}));
    Service->AjouterIntervalleCours(cours, {30, 31}, V, Semaines({1}));
    TXiDisponibiliteCours* dc = B.XiDisponibiliteCours();
    const std::vector<uint32_t> indispos = dc->NumerosArticlesDeCoursNumeroEtDeGenre(cours, I);
    ASSERT_EQ(indispos.size(), 1u);
    EXPECT_EQ(dc->Get(indispos[0]).PlaceDebut, 10u);
    EXPECT_EQ(dc->Get(indispos[0]).PlaceFin, 15u);
    Service->EnleverIntervalleCours(cours, {10, 15}, I, Semaines({1}));
    EXPECT_TRUE(dc->NumerosArticlesDeCoursNumeroEtDeGenre(cours, I).empty());
    Service->EffacerIntervallesCours(cours);
    EXPECT_TRUE(dc->NumerosArticlesDeCoursNumero(cours).empty());

    // A missing owner receives nothing.
    Service->AjouterIntervalleRessource(9999, {1, 2}, I, Semaines({1}));
    EXPECT_TRUE(DispoRessource(9999).empty());

    Poser(Prof, {{I, 1, 2, {3}}, {V, 5, 6, {4}}});
    const uint32_t autre = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Martin"));
    Service->CopierIntervallesRessource(Prof, autre);
    EXPECT_EQ(DispoRessource(autre), DispoRessource(Prof));
    Service->EffacerIntervallesRessource(Prof);
    EXPECT_TRUE(DispoRessource(Prof).empty());
    EXPECT_EQ(DispoRessource(autre).size(), 2u);
}

TEST_F(IntervallesDisponibilite, RectangleParJourEtSemainesVerrouillees)
{
    B.ParametresTemps()->FDomaineVerrouillage = Semaines({2});
    R r = R::RMI_Erreur;
    EXPECT_EQ(Service->AjouterRectangleRessource(Prof, I, Semaines({1, 2}), {1, 2, 3, 4}, r), nullptr);
    EXPECT_EQ(r, R::RMI_OK);
    EXPECT_EQ(DispoRessource(Prof), (std::vector<Dispo>{{I, 23, 24, {1}}, {I, 43, 44, {1}}}));
    // The removal that took away what was asked reports it done.
    EXPECT_EQ(Service->EnleverRectangleRessource(Prof, I, Semaines({1}), {1, 2, 3, 4}, r), nullptr);
    EXPECT_EQ(r, R::RMI_OK);
    EXPECT_TRUE(DispoRessource(Prof).empty());
}

TEST_F(IntervallesDisponibilite, RefusEtProtection)
{
    const uint32_t td = F.Ressource(TypeGenreRessource::TD, QStringLiteral("G1"));
    R r = R::RMI_OK;
    EXPECT_THROW(Service->AjouterRectangleRessource(td, I, Semaines({1}), {0, 0, 0, 3}, r), EResultat);
    EXPECT_THROW(Service->EnleverRectangleRessource(td, V, Semaines({1}), {0, 0, 0, 3}, r), EResultat);
    EXPECT_TRUE(DispoRessource(td).empty());

    Droits->Droits.ModificationDeProf = false;
    EXPECT_THROW(Service->AjouterRectangleRessource(Prof, I, Semaines({1}), {0, 0, 0, 3}, r), EResultat);
    // A group needs no right.
    const uint32_t groupe = F.Ressource(TypeGenreRessource::Groupe, QStringLiteral("Langues"));
    EXPECT_NO_THROW(Service->AjouterRectangleRessource(groupe, I, Semaines({1}), {0, 0, 0, 3}, r));
    EXPECT_EQ(DispoRessource(groupe).size(), 1u);

    Protegee = groupe;
    const IPtr<IResultat> reponse = Service->AjouterRectangleRessource(groupe, I, Semaines({5}), {0, 0, 5, 6}, r);
    EXPECT_EQ(r, R::RMI_Protege);
    ASSERT_NE(reponse, nullptr);
    EXPECT_TRUE(reponse->GetEstUneErreur());
    EXPECT_EQ(DispoRessource(groupe).size(), 1u);
}

class IntervallesGroupeDeSalles : public IntervallesDisponibilite
{
protected:
    void SetUp() override
    {
        IntervallesDisponibilite::SetUp();
        Labo = F.Salle(QStringLiteral("Labo"), 2);
        Labo1 = F.Salle(QStringLiteral("Labo 1"));
        Labo2 = F.Salle(QStringLiteral("Labo 2"));
        F.Relier(Labo, Labo1);
        F.Relier(Labo, Labo2);
        Poser(Labo, {{I, 20, 25, {1, 2}}});
    }
    uint32_t Labo = 0, Labo1 = 0, Labo2 = 0;
};

TEST_F(IntervallesGroupeDeSalles, UneSalleNeRecoitQueLesIndisponibilitesDeSonGroupe)
{
    struct Cas
    {
        const char* Nom;
        TypeRectanglePlaces Rectangle;
        std::vector<uint32_t> Semaines_;
        R Attendu;
        std::vector<Dispo> Apres;
    };
    const Cas cas[] = {
        {"dans le groupe", {1, 1, 1, 3}, {1, 2}, R::RMI_OK, {{I, 21, 23, {1, 2}}}},
        {"debordant le groupe", {1, 1, 4, 9}, {1}, R::RMI_Partielle, {{I, 24, 25, {1}}}},
        {"semaines hors du groupe", {1, 1, 1, 3}, {1, 3}, R::RMI_Partielle, {{I, 21, 23, {1}}}},
        {"rien en commun", {2, 2, 0, 5}, {1}, R::RMI_Partielle, {}},
        {"par jour, un jour couvert sur deux", {0, 1, 1, 2}, {1}, R::RMI_Partielle, {{I, 21, 22, {1}}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Service->EffacerIntervallesRessource(Labo1);
        R r = R::RMI_Erreur;
        Service->AjouterRectangleRessource(Labo1, I, Semaines(c.Semaines_), c.Rectangle, r);
        EXPECT_EQ(r, c.Attendu);
        EXPECT_EQ(DispoRessource(Labo1), c.Apres);
    }
    // A wish is not bound to the group.
    R r = R::RMI_Erreur;
    Service->AjouterRectangleRessource(Labo2, V, Semaines({7}), {3, 3, 0, 1}, r);
    EXPECT_EQ(r, R::RMI_OK);
    EXPECT_EQ(DispoRessource(Labo2), (std::vector<Dispo>{{V, 60, 61, {7}}}));
}

TEST_F(IntervallesGroupeDeSalles, LeGroupeGardeLesSemainesDontSesSallesOntBesoin)
{
    Poser(Labo1, {{I, 21, 22, {1}}});
    R r = R::RMI_Erreur;
    Service->EnleverRectangleRessource(Labo, I, Semaines({1, 2}), {1, 1, 0, 19}, r);
    EXPECT_EQ(r, R::RMI_Partielle);
    EXPECT_EQ(DispoRessource(Labo), (std::vector<Dispo>{{I, 21, 22, {1}}}));

    // Without rooms in need, everything asked goes.
    Service->EffacerIntervallesRessource(Labo1);
    Service->EnleverRectangleRessource(Labo, I, Semaines({1, 2}), {1, 1, 0, 19}, r);
    EXPECT_EQ(r, R::RMI_OK);
    EXPECT_TRUE(DispoRessource(Labo).empty());
}

TEST_F(IntervallesGroupeDeSalles, TableauxEnDeuxPassesEtCompteurs)
{
    Protegee = Prof;
    const uint32_t td = F.Ressource(TypeGenreRessource::TD, QStringLiteral("G1"));
    TypeCompteursDisponibilites c{9, 9, 9};
    // The room comes before its group in the array, the group is served first all the same:
    // the room then finds the group's new unavailability.
    const IPtr<IResultat> r = Service->AjouterRectangleRessources({Labo1, td, Prof, Labo}, I, Semaines({3}),
                                                                  {2, 2, 0, 1}, c, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    EXPECT_EQ(c.TotalementTraites, 2u);
    EXPECT_EQ(c.TraitesPartiellement, 0u);
    EXPECT_EQ(c.Proteges, 1u);
    EXPECT_EQ(DispoRessource(Labo1), (std::vector<Dispo>{{I, 40, 41, {3}}}));
    auto tableau = IPtr<IResultatOperationTableau>(dynamic_cast<IResultatOperationTableau*>(r.get()));
    ASSERT_NE(tableau, nullptr);
    EXPECT_EQ(tableau->NombreEchecs(), 2);

    // Removing: the room first, so that its group is free to lose the weeks.
    c = {9, 9, 9};
    Service->EnleverRectangleRessources({Labo, Labo1}, I, Semaines({3}), {2, 2, 0, 1}, c,
                                        TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    EXPECT_EQ(c.TotalementTraites, 2u);
    EXPECT_TRUE(DispoRessource(Labo1).empty());
    EXPECT_EQ(DispoRessource(Labo), (std::vector<Dispo>{{I, 20, 25, {1, 2}}}));

    // Under AnnulerSiErreur the refusal ends the array.
    c = {};
    EXPECT_THROW(Service->AjouterRectangleRessources({Labo2, td}, I, Semaines({4}), {2, 2, 0, 1}, c,
                                                     TypeOptionOperationTableau::OOT_AnnulerSiErreur),
                 EResultat);
}

} // namespace
} // namespace orv
