#include "timetable/visu/RequetesVisuEleve.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/eleves/TestEleves.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/visu/RequetesVisuRessources.h"
#include "timetable/visu/TestVisu.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

using P = TypeParametreAffichage;

struct VisuEleveEssai
{
    TTablesElevesEssai E;
    TTablesVisuEssai R;
    TXiCopieGroupeUtilisateur CopiesGroupes;
    TXiRelationRessourceEleve Sejours{E.Eleves.get(), R.Ressources.get()};
    TRequetesVisuRessources VisuRessources{&R.Partitions, &R.Relations, R.Ressources.get(), &R.LibellesSalles,
                                           &R.LibellesClasses, &R.Sites, nullptr};
    TRequetesVisuEleve Visu{E.Eleves.get(), &Sejours, &E.Civilites, E.Lieux.get(), &E.Pays, E.Copies.get(),
                            &CopiesGroupes, &VisuRessources, nullptr, nullptr, nullptr, nullptr, nullptr};

    VisuEleveEssai()
    {
        for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{&CopiesGroupes, &Sejours}) {
            NumeroterIdents(*t);
            t->InitialiserReferencement();
        }
    }
    void Inscrire(uint32_t AEleve, uint32_t AClasse, TDateTime AEntree = TDateTime(), TDateTime ASortie = TDateTime())
    {
        TypeRelationRessourceEleve s;
        Sejours.InitialiserArticle(s);
        s.GenreRessource = TypeGenreRessource::Classe;
        s.NumeroRessource = AClasse;
        s.NumeroEleve = AEleve;
        s.DateEntree = AEntree;
        s.DateSortie = ASortie;
        Sejours.CreerCS(s);
    }
};

} // namespace

TEST(VisuEleve, TexteSelonParametres)
{
    VisuEleveEssai T;
    TypeCivilite c;
    c.Nom = QStringLiteral("Mlle");
    const uint32_t mlle = T.E.Civilites.CreerCS(c);
    const uint32_t lea = T.E.Eleve(QStringLiteral("Petit"), QStringLiteral("Léa-Rose"));
    const uint32_t sansCivilite = T.E.Eleve(QStringLiteral("Grand"), QStringLiteral("Paul"));
    TypeEleve e = T.E.Eleves->Get(lea);
    e.NumeroCivilite = mlle;
    T.E.Eleves->ModifierCS(lea, e);
    struct Cas
    {
        uint32_t Eleve;
        TypeParametresAffichage Parametres;
        const char* Attendu;
    };
    const Cas cas[] = {
        {lea, {P::PAI_Nom}, "Petit "},
        {lea, {P::PAI_Civilite, P::PAI_Nom, P::PAI_Prenom}, "Mlle Petit Léa-Rose"},
        {lea, {P::PAI_Nom, P::PAI_EnMajuscule, P::PAI_Prenom, P::PAI_InitialeDuPrenom}, "PETIT L.-R."},
        {sansCivilite, {P::PAI_Civilite, P::PAI_Nom}, "Grand "},
        {sansCivilite, {P::PAI_Prenom}, "Paul"},
        {999, {P::PAI_Nom}, ""},
    };
    for (const Cas& c2 : cas)
        EXPECT_EQ(T.Visu.GetNomEtudiantSelonParametres(c2.Eleve, c2.Parametres), QString::fromUtf8(c2.Attendu));
    EXPECT_EQ(T.Visu.StrNomElevesSelonParametres({lea, 999, sansCivilite}, {P::PAI_Prenom}),
              QStringLiteral("Paul, Léa-Rose"));
    EXPECT_EQ(T.Visu.StrNomEtPrenom(lea, TypeModeNomEtPrenom::MNP_Civ_Nom), QStringLiteral("Mlle Petit"));
}

TEST(VisuEleve, PromotionsEtDates)
{
    VisuEleveEssai T;
    const uint32_t eleve = T.E.Eleve(QStringLiteral("Petit"), QStringLiteral("Léa"));
    const uint32_t a = T.R.Ressource(TypeGenreRessource::Classe, QStringLiteral("A"));
    EXPECT_EQ(T.Visu.StrDiplomesEleveNumero(eleve, true), QString());
    T.Inscrire(eleve, a, EncodeDate(2026, 9, 1));
    EXPECT_EQ(T.Visu.StrDiplomesEleveNumero(eleve, true), QStringLiteral("A")) << "one class: no \"et\"";
    const uint32_t b = T.R.Ressource(TypeGenreRessource::Classe, QStringLiteral("B"));
    const uint32_t c = T.R.Ressource(TypeGenreRessource::Classe, QStringLiteral("C"));
    T.Inscrire(eleve, c);
    T.Inscrire(eleve, b);
    EXPECT_EQ(T.Visu.StrDiplomesEleveNumero(eleve, true), QStringLiteral("A, B et C"));
    EXPECT_EQ(T.Visu.StrDiplomesEleveNumero(eleve, false), QStringLiteral("A, B, C"));

    EXPECT_EQ(T.Visu.StrDateEntree(eleve, a, EncodeDate(2026, 10, 1)), QStringLiteral("01/09/2026"));
    EXPECT_EQ(T.Visu.StrDateSortie(eleve, a, EncodeDate(2026, 10, 1)), QString()) << "no exit date";
    EXPECT_EQ(T.Visu.StrDerniereDateEntree(eleve, a), QStringLiteral("01/09/2026"));
    EXPECT_EQ(T.Visu.StrDerniereDateSortie(eleve, b), QString());
}

TEST(VisuEleve, ProfilUtilisateurDuProprietaire)
{
    VisuEleveEssai T;
    TypeCopieGroupeUtilisateur g{0, 5, QStringLiteral("Secrétariat")};
    const uint32_t groupe = T.CopiesGroupes.CreerCS(g);
    TypeCopieUtilisateur u{0, 7, QStringLiteral("Alice"), groupe};
    const uint32_t alice = T.E.Copies->CreerCS(u);
    TypeCopieUtilisateur sansGroupe{0, 8, QStringLiteral("Bruno"), 0};
    const uint32_t bruno = T.E.Copies->CreerCS(sansGroupe);
    const uint32_t eleve = T.E.Eleve(QStringLiteral("Petit"), QStringLiteral("Léa"));
    TypeEleve e = T.E.Eleves->Get(eleve);
    e.Proprietaire = alice;
    T.E.Eleves->ModifierCS(eleve, e);
    EXPECT_EQ(T.Visu.StrProfilUtilisateurDEleveNumero(eleve), QStringLiteral("Secrétariat"));
    e.Proprietaire = bruno;
    T.E.Eleves->ModifierCS(eleve, e);
    EXPECT_EQ(T.Visu.StrProfilUtilisateurDEleveNumero(eleve), QString());
    EXPECT_THROW((void)T.Visu.StrProfilUtilisateurDEleveNumero(999), EExceptionArticleInexistant);
}
