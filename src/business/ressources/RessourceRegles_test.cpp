#include "business/ressources/Groupe.h"
#include "business/ressources/RessourceRegles.h"

#include "business/relations/Module.h"
#include "business/testing/BaseEssaiRelations.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using G = TypeGenreRessource;
using Numeros = std::vector<uint32_t>;

class Ressources : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitialiserModule_business_relations(); }

    test::TBaseEssaiRelations F;
    TBaseXiOV& B = *F.Base;

    void Modifier(uint32_t ANumero, const std::function<void(TypeRessource&)>& AChangement)
    {
        TypeRessource r = B.XiRessource()->Get(ANumero);
        AChangement(r);
        B.XiRessource()->ModifierArticle(ANumero, r);
    }
};

TEST_F(Ressources, GenresEtRessourcesLiees)
{
    TypeListeGenreRessource salle;
    salle.Inclure(G::Salle);
    EXPECT_EQ(TRessource::Genres(B, {0, F.Salle101, 0}), salle);

    Numeros r;
    // Without flags: a copy, repetitions and order kept.
    TRessource::AjouterRessourcesLiees(B, {F.Langues, F.Durand, F.Langues}, r, 0);
    EXPECT_EQ(r, (Numeros{F.Langues, F.Durand, F.Langues}));
    // A group listed twice: once, with its members, ascending.
    TRessource::AjouterRessourcesLiees(B, {F.Langues, F.Langues}, r, LieesGroupeAvecMembres);
    Numeros attendu{F.Langues, F.TD6AG1, F.TD6BG1};
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(r, attendu);
    // A class brings its parts, a part its class; a teacher nothing.
    TRessource::AjouterRessourcesLiees(B, {F.Classe6A, F.TD6BG2, F.Petit}, r,
                                       LieesClasseAvecParties | LieesPartieAvecClasse);
    attendu = {F.Classe6A, F.TD6AG1, F.TD6AG2, F.Latin6A, F.Classe6B, F.TD6BG2, F.Petit};
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(r, attendu);
}

TEST_F(Ressources, RessourcesAssociees)
{
    Numeros r;
    // A room outside any group, asked with its group: itself once.
    TRessource::GetRessourceAssociee(B, {F.Salle101}, r, AssocieSalleAvecGroupe);
    EXPECT_EQ(r, Numeros{F.Salle101});
    TRessource::GetRessourceAssociee(B, {F.Labo2}, r, AssocieSalleAvecGroupe);
    EXPECT_EQ(r, (Numeros{std::min(F.Labo, F.Labo2), std::max(F.Labo, F.Labo2)}));
    // A room group with all its rooms.
    TRessource::GetRessourceAssociee(B, {F.Labo}, r, AssocieGroupeDeSallesAvecSalles | AssocieSalleAvecGroupe);
    Numeros attendu{F.Labo, F.Labo1, F.Labo2, F.Labo3};
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(r, attendu);
    // A part with its class; a teacher takes no flag.
    TRessource::GetRessourceAssociee(B, {F.TD6AG1, F.Durand}, r, 0xFF & ~AssociePartieAvecLiees);
    attendu = {F.TD6AG1, F.Classe6A, F.Durand};
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(r, attendu);
    EXPECT_EQ(DrapeauxAssociesParGenre(G::Professeur, 0xFF), 0);
    EXPECT_EQ(DrapeauxAssociesParGenre(G::Salle, 0xFF), AssocieGroupeDeSallesAvecSalles);
    EXPECT_EQ(DrapeauxAssociesParGenre(G::Salle, AssocieSalleAvecGroupe), AssocieSalleAvecGroupe);
    EXPECT_EQ(DrapeauxAssociesParGenre(G::TD, 0xFF), AssociePartieAvecClasse | AssociePartieAvecLiees);

    // As wide references: sorted, each once.
    TypeRessourceExDynArray ex;
    RessourcesAssocieesEx({B.XiRessource()->GetRessourceEx(F.Langues), B.XiRessource()->GetRessourceEx(F.TD6AG1)}, B,
                          AssocieGroupeAvecMembres, ex, DomainePlein);
    Numeros numeros;
    NumerosDeRessourcesEx(ex, numeros);
    // A group brings its members with their classes, as the related resources of a group go;
    // sorted by genre, then number.
    EXPECT_EQ(numeros, (Numeros{F.Langues, F.Classe6A, F.Classe6B, F.TD6AG1, F.TD6BG1}));
    EXPECT_TRUE(std::is_sorted(ex.begin(), ex.end(), TypeRessourceEx::Inferieur));
}

TEST_F(Ressources, MembresDesGroupes)
{
    // The group's own row is never a member; a class has no members.
    Numeros attendu{F.TD6AG1, F.TD6BG1};
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(TGroupe::ListeComposantesDeGroupeNumero(B, F.Langues), attendu);
    EXPECT_TRUE(TGroupe::ListeComposantesDeGroupeNumero(B, F.Classe6A).empty());
    EXPECT_TRUE(TGroupe::ListeComposantesDeGroupeNumero(B, 9999).empty());
    // A room put in a group is not a member either.
    F.Relier(F.Langues, F.Salle101);
    EXPECT_EQ(TGroupe::ListeComposantesDeGroupeNumero(B, F.Langues), attendu);
}

TEST_F(Ressources, RecherchesParNomIdentifiantEtOption)
{
    Modifier(F.Latin6A, [](TypeRessource& r) { r.Code = QStringLiteral("LAT"); });
    EXPECT_EQ(NumeroOptionDeClasseParNomEtCode(B, F.Classe6A, QStringLiteral("LATIN 6A"), QStringLiteral("lat")),
              F.Latin6A);
    EXPECT_EQ(NumeroOptionDeClasseParNomEtCode(B, F.Classe6A, QStringLiteral("Latin"), QStringLiteral("LAT")), 0u);
    EXPECT_EQ(NumeroOptionDeClasseParNomEtCode(B, F.Classe6B, QStringLiteral("Latin 6A"), QStringLiteral("LAT")), 0u);

    Modifier(F.Martin, [](TypeRessource& r) { r.Identifiant = QStringLiteral("PMartin"); });
    EXPECT_EQ(NumeroRessourceParGenreEtIdentifiant(B, G::Professeur, QStringLiteral("PMartin")), F.Martin);
    // Case counts.
    EXPECT_EQ(NumeroRessourceParGenreEtIdentifiant(B, G::Professeur, QStringLiteral("pmartin")), 0u);
    EXPECT_EQ(NumeroRessourceParGenreEtIdentifiant(B, G::Salle, QStringLiteral("PMartin")), 0u);

    // CAS identifiers are teachers' only; the login finds any resource; an empty text nobody.
    Modifier(F.Martin, [](TypeRessource& r) { r.IdentifiantCAS = QStringLiteral("cas-martin"); });
    Modifier(F.Salle101, [](TypeRessource& r) { r.IdentifiantCAS = QStringLiteral("cas-101"); });
    Modifier(F.Salle102, [](TypeRessource& r) { r.IdentifiantConnexion = QStringLiteral("salle.102"); });
    EXPECT_EQ(NumeroProfesseurParIdentifiantCAS(B, QStringLiteral("cas-martin")), F.Martin);
    EXPECT_EQ(NumeroProfesseurParIdentifiantCAS(B, QStringLiteral("cas-101")), 0u);
    EXPECT_EQ(NumeroProfesseurParIdentifiantCAS(B, QString()), 0u);
    EXPECT_EQ(NumeroRessourceParIdentifiantConnexion(B, QStringLiteral("salle.102")), F.Salle102);
    EXPECT_EQ(NumeroRessourceParIdentifiantConnexion(B, QStringLiteral("inconnu")), 0u);
    EXPECT_EQ(NumeroRessourceParIdentifiantConnexion(B, QString()), 0u);

    B.XiRessource()->_Courant()->Acceder(F.Salle102);
    EXPECT_FALSE(AccederRessourceParGenreNomEtPrenom(B, G::Professeur, QStringLiteral("Inconnu"), QString()));
    EXPECT_EQ(B.XiRessource()->_Courant()->Numero(), F.Salle102);
    EXPECT_TRUE(AccederRessourceParGenreNomEtPrenom(B, G::Professeur, QStringLiteral("Petit"), QString()));
    EXPECT_EQ(B.XiRessource()->_Courant()->Numero(), F.Petit);

    Numeros tds;
    EXPECT_EQ(ListerTDsDeClasse(B, F.Classe6A, tds), 2);
    EXPECT_EQ(ListerOptionsDeClasse(B, F.Classe6A, tds), 1);
    EXPECT_EQ(tds, Numeros{F.Latin6A});
    EXPECT_EQ(ListerPartiesDeClasseDeGenre(B, G::Salle, F.Classe6A, tds), 0);
    EXPECT_EQ(ListerTDsDeClasse(B, F.Durand, tds), 0);

    // Every genre walk starts after the empty article.
    Numeros profs;
    ListerRessourcesDeGenre(B, G::Professeur, profs);
    EXPECT_EQ(profs, (Numeros{F.Durand, F.Martin, F.Petit}));
    EXPECT_EQ(NombreRessourcesDeGenreAtteintes(B, G::Professeur), 3u);
    Numeros vus;
    EXPECT_TRUE(ParcourirRessourcesDeGenreAvecMethode(
        B, G::Professeur,
        [&](void*) {
            vus.push_back(B.XiRessource()->_Courant()->Numero());
            return vus.size() == 2;
        },
        nullptr));
    EXPECT_EQ(vus, (Numeros{F.Durand, F.Martin}));
    EXPECT_EQ(B.XiRessource()->_Courant()->Numero(), F.Petit);
}

TEST_F(Ressources, RangDesPartiesDansLeurPartition)
{
    // By name within the partition: "6A G1" then "6A G2"; renamed, G1 goes after G2.
    EXPECT_EQ(RangDePartieDansPartition(B, F.TD6AG1), 1u);
    EXPECT_EQ(RangDePartieDansPartition(B, F.TD6AG2), 2u);
    Modifier(F.TD6AG1, [](TypeRessource& r) { r.Nom = QStringLiteral("6A G3"); });
    EXPECT_EQ(RangDePartieDansPartition(B, F.TD6AG1), 2u);
    EXPECT_EQ(RangDePartieDansPartition(B, F.TD6AG2), 1u);
    EXPECT_EQ(RangDePartieDansPartition(B, F.Latin6A), 1u);
    // Not in a partition.
    EXPECT_EQ(RangDePartieDansPartition(B, F.Classe6A), 0u);
    EXPECT_EQ(RangDePartieDansPartition(B, 9999), 0u);
}

TEST_F(Ressources, UtilisationEtCoursAPlacer)
{
    // The empty article counts as used; a teacher with courses too; a new room is free.
    EXPECT_TRUE(RessourceEstUtilisee(B, B.XiRessource()->NumeroArticleVide(G::Salle)));
    EXPECT_TRUE(RessourceEstUtilisee(B, F.Durand));
    const uint32_t libre = F.Salle(QStringLiteral("Libre"));
    EXPECT_FALSE(RessourceEstUtilisee(B, libre));
    EXPECT_FALSE(RessourceEstUtilisee(B, 9999));
    // A class is used through its parts.
    const uint32_t classe = F.Ressource(G::Classe, QStringLiteral("5A"));
    const uint32_t td = F.Ressource(G::TD, QStringLiteral("5A G1"));
    F.Relier(classe, td);
    F.Partition(classe, QStringLiteral("Groupes"), {td});
    EXPECT_FALSE(RessourceEstUtilisee(B, classe));
    const uint32_t c = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, DomainePlein);
    F.RelationCours(c, td, DomainePlein);
    EXPECT_TRUE(RessourceEstUtilisee(B, classe));

    // To place: the course just made; the non-placed course of the base too, not the placed ones.
    EXPECT_TRUE(RessourceACoursSurDomaine(B, td, DomainePlein));
    EXPECT_TRUE(RessourceACoursSurDomaine(B, F.TD6AG2, DomainePlein));
    EXPECT_FALSE(RessourceACoursSurDomaine(B, F.Salle101, DomainePlein));
    EXPECT_FALSE(RessourceACoursSurDomaine(B, 9999, DomainePlein));
}

TEST_F(Ressources, AjustementDesQuotites)
{
    TypeStatutProfesseur s;
    B.XiStatutProfesseur()->InitialiserArticle(s);
    s.Nom = QStringLiteral("Vacataire");
    s.T2Forfait = 5;
    const uint32_t statut = B.XiStatutProfesseur()->CreerCS(s);
    struct Cas
    {
        int32_t Service, T3Attendu, ServiceAttendu;
    };
    for (const Cas& c : {Cas{20, 5, 20}, Cas{12, 0, 15}, Cas{15, 0, 15}}) {
        Modifier(F.Durand, [&](TypeRessource& r) {
            r.NumeroStatut = statut;
            r.QuotiteT1 = 10;
            r.QuotiteT2 = 0;
            r.QuotiteT3 = 0;
            r.QuotiteService = c.Service;
        });
        B.ParametresConfiguration()->FActivationCFA = false;
        AjusterQuotitesProfesseurs(B);
        EXPECT_EQ(B.XiRessource()->Get(F.Durand).QuotiteService, c.Service);
        B.ParametresConfiguration()->FActivationCFA = true;
        AjusterQuotitesProfesseurs(B);
        const TypeRessource r = B.XiRessource()->Get(F.Durand);
        EXPECT_EQ(r.QuotiteT3, c.T3Attendu) << c.Service;
        EXPECT_EQ(r.QuotiteService, c.ServiceAttendu) << c.Service;
    }
}

// The rows of the resource lists: a resource's own row first, then the rows linking it to
// another resource (a room of a room group is listed under its group only).
TEST(RessourcesExtraites, LesLignesPropresPuisLesAutres)
{
    InitialiserModule_business_relations();
    test::TBaseEssaiVide f;
    TBaseXiOV& b = *f.Base;
    const uint32_t bleue = f.Salle(QStringLiteral("Bleue"));
    const uint32_t grand = f.Salle(QStringLiteral("Grand"), 2);
    const uint32_t grand1 = f.Salle(QStringLiteral("Grand 1"));
    const uint32_t cachee = f.Salle(QStringLiteral("Cachee"));
    const uint32_t verte = f.Salle(QStringLiteral("Verte"));
    const uint32_t vide = b.XiRessource()->NumeroArticleVide(G::Salle);
    const uint32_t lBleue = f.Relier(bleue, bleue);
    const uint32_t lGrand = f.Relier(grand, grand);
    const uint32_t lGrand1 = f.Relier(grand1, grand1);
    const uint32_t lGrandGrand1 = f.Relier(grand, grand1);
    f.Relier(cachee, cachee, true, false);
    const uint32_t lVerte = f.Relier(verte, verte, false, true);
    f.Relier(vide, vide);
    f.Relier(f.Ressource(G::Professeur, QStringLiteral("Durand")), grand1);

    Numeros r;
    ListerRessourcesExtraitesDeGenre(b, G::Salle, true, r);
    EXPECT_EQ(r, (Numeros{bleue, grand, grand1, grand1}));
    ListerRelationsExtraitesDeGenre(b, G::Salle, true, r);
    EXPECT_EQ(r, (Numeros{lBleue, lGrand, lGrandGrand1, lGrand1}));
    ListerRessourcesExtraitesDeGenre(b, G::Salle, false, r);
    EXPECT_EQ(r, Numeros{verte});
    ListerRelationsExtraitesDeGenre(b, G::Salle, false, r);
    EXPECT_EQ(r, Numeros{lVerte});
}

} // namespace
} // namespace orv
