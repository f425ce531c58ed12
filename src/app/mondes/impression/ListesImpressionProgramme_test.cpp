// The lists the printings read over the program's answer on the relations test base: the
// screens' row tables sorted as asked, the selection in display order (by family too),
// promotions with or without their parts by the user's setting, modules and cursus sorted as on
// screen whatever is asked, the print sort column of the teacher list, and the booking requests
// of the user and of the user's group.
#include "app/mondes/impression/ListesImpressionProgramme.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Administre.h"
#include "domain/cursus/Cursus.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/RelationDemandeReservationDestinataire.h"
#include "domain/ressources/Ressource.h"
#include "domain/testing/ReferentielEssai.h"
#include "printing/communs/ListeImp.h"
#include "presentation/colonnes/EnumereListe.h"
#include "screens/cursus/ColonnesCursus.h"
#include "screens/cursus/modules/ColonnesModules.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace orv {

namespace {

using C = TypeChoixDonneesImp;
using T = TypeTriPourListeImpression;
using GL = TypeGenreListe;
using VN = std::vector<uint32_t>;

class ListesImpressionProgrammeEssai : public ::testing::Test
{
protected:
    ListesImpressionProgrammeEssai()
    {
        ViderSelectionsDesListes();
        LibererSelectionsParFamille();
        // First names that order the teachers otherwise than their names.
        Prenom(F.Durand, QStringLiteral("Zoé"));
        Prenom(F.Martin, QStringLiteral("Marc"));
        Prenom(F.Petit, QStringLiteral("Alain"));
    }
    ~ListesImpressionProgrammeEssai() override
    {
        ViderSelectionsDesListes();
        LibererSelectionsParFamille();
    }

    void Prenom(uint32_t AProf, const QString& APrenom)
    {
        TypeRessource r = F.Base->XiRessource()->Get(AProf);
        r.Prenom = APrenom;
        F.Base->XiRessource()->ModifierArticle(AProf, r);
    }
    uint32_t Ligne(uint32_t ARessource)
    {
        return F.Base->XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(ARessource, ARessource);
    }
    void Selectionner(GL AGenre, const VN& ANumeros)
    {
        for (const uint32_t n : ANumeros)
            InfosListes()[size_t(AGenre)].Selection.Ajouter(n);
    }

    test::TBaseEssaiRelations F;
    TParametresUtilisateur Parametres{*F.Base};
    TTrisImpression Tris;
    TListesImpressionProgramme Programme{*F.Base, Parametres, &Tris};
    TListeImp Listes{Programme};
};

} // namespace

// By name by default; by first name once the print sort cursor of the teacher list was moved to
// that column; as relation rows when asked.
TEST_F(ListesImpressionProgrammeEssai, EnseignantsSelonLeTri)
{
    EXPECT_EQ(Listes.ConstruireListeDeProfesseur(C::impTout, T::trimpDefaut, false, false),
              (VN{F.Durand, F.Martin, F.Petit}));
    EXPECT_EQ(Listes.ConstruireListeDeProfesseur(C::impTout, T::trimpImpression, false, false),
              (VN{F.Durand, F.Martin, F.Petit}));
    Tris[TypeEnumereListe::ListeImpressionProf].Tri1 = int32_t(TypeColonneProf::ColProfPrenom);
    EXPECT_EQ(Listes.ConstruireListeDeProfesseur(C::impTout, T::trimpImpression, false, false),
              (VN{F.Petit, F.Martin, F.Durand}));
    EXPECT_EQ(Listes.ConstruireListeDeProfesseur(C::impTout, T::trimpImpression, false, true),
              (VN{Ligne(F.Petit), Ligne(F.Martin), Ligne(F.Durand)}));
    // The sort on screen stays the user's.
    EXPECT_EQ(Listes.ConstruireListeDeProfesseur(C::impTout, T::trimpAffichage, false, false),
              (VN{F.Durand, F.Martin, F.Petit}));
    Parametres.TriAffichage.ChampsListeProf = uint8_t(TypeColonneProf::ColProfPrenom);
    EXPECT_EQ(Listes.ConstruireListeDeRessource(C::impTout, T::trimpAffichage, GL::GL_Professeur),
              (VN{F.Petit, F.Martin, F.Durand}));
}

// The selected teachers in the order printed, not in the order of their selection.
TEST_F(ListesImpressionProgrammeEssai, SelectionEnOrdreAffichage)
{
    ASSERT_LT(Ligne(F.Durand), Ligne(F.Petit));
    Selectionner(GL::GL_Professeur, {Ligne(F.Durand), Ligne(F.Petit)});
    Tris[TypeEnumereListe::ListeImpressionProf].Tri1 = int32_t(TypeColonneProf::ColProfPrenom);
    EXPECT_EQ(Listes.ConstruireListeDeProfesseur(C::impSelection, T::trimpImpression, false, false),
              (VN{F.Petit, F.Durand}));
    EXPECT_EQ(Listes.ConstruireListeDeProfesseur(C::impSelection, T::trimpDefaut, false, false),
              (VN{F.Durand, F.Petit}));
    Selectionner(GL::GL_Salle, {Ligne(F.Salle102), Ligne(F.Salle101)});
    EXPECT_EQ(Listes.ConstruireListeDeSalle(C::impSelection, T::trimpDefaut, false, false),
              (VN{F.Salle101, F.Salle102}));
    EXPECT_TRUE(Listes.ConstruireListeDEleve(C::impSelection, T::trimpDefaut, false).empty());
    // No main window: the general planning is not the current display.
    EXPECT_FALSE(Programme.RelationsPlanningGeneral().has_value());
}

// Printed by family once the screens keep family selections, the selected relations still print
// their own resources: a relation not filed under a family stands for its resource, never for
// the resource its number would be.
TEST_F(ListesImpressionProgrammeEssai, SelectionAvecSelectionsParFamille)
{
    CreerSelectionsParFamille();
    Parametres.SetAvecComposantes(TypeGenreRessource::Classe, false);
    struct TCas
    {
        const char* Nom;
        GL Genre;
        VN Ressources;
        std::function<VN()> Imprimer;
    };
    const TCas cas[] = {
        {"enseignants", GL::GL_Professeur, {F.Martin, F.Petit},
         [&] { return Listes.ConstruireListeDeProfesseur(C::impSelection, T::trimpDefaut, true, false); }},
        {"salles", GL::GL_Salle, {F.Salle101, F.Salle102},
         [&] { return Listes.ConstruireListeDeSalle(C::impSelection, T::trimpDefaut, true, false); }},
        {"promotions", GL::GL_Classe, {F.Classe6B},
         [&] { return Listes.ConstruireListeDePromotion(C::impSelection, T::trimpDefaut, true, false); }},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        VN relations;
        for (const uint32_t r : c.Ressources) {
            // The fault shows only where a relation's number is not its resource's.
            ASSERT_NE(Ligne(r), r);
            relations.push_back(Ligne(r));
        }
        Selectionner(c.Genre, relations);
        ASSERT_NE(InfosListes()[size_t(c.Genre)].SelectionParFamille, nullptr);
        EXPECT_EQ(c.Imprimer(), c.Ressources);
    }
}

// Every row of the promotions: the classes alone, or with their TDs and options as the user shows
// them.
TEST_F(ListesImpressionProgrammeEssai, PromotionsSelonLesComposantes)
{
    Parametres.SetAvecComposantes(TypeGenreRessource::Classe, false);
    EXPECT_EQ(Listes.ConstruireListeDePromotion(C::impTout, T::trimpDefaut, false, false),
              (VN{F.Classe6A, F.Classe6B}));
    Parametres.SetAvecComposantes(TypeGenreRessource::Classe, true);
    const VN avecParties = Listes.ConstruireListeDePromotion(C::impTout, T::trimpDefaut, false, false);
    ASSERT_EQ(avecParties.size(), 8u);
    EXPECT_EQ(avecParties.front(), F.Classe6A);
    EXPECT_EQ(std::set<uint32_t>(avecParties.begin() + 1, avecParties.begin() + 4),
              (std::set<uint32_t>{F.TD6AG1, F.TD6AG2, F.Latin6A}));
    EXPECT_EQ(avecParties[4], F.Classe6B);
}

// Modules and cursus are printed in the order of their list on screen, whatever sort is asked.
TEST_F(ListesImpressionProgrammeEssai, ModulesEtCursusCommeALEcran)
{
    const auto module = [&](const char* ALibelle, const char* ACode) {
        TypeModule m;
        F.Base->XiModule()->InitialiserArticle(m);
        m.Libelle = QString::fromUtf8(ALibelle);
        m.Code = QString::fromUtf8(ACode);
        return F.Base->XiModule()->CreerCS(m);
    };
    const auto cursus = [&](const char* ALibelle, const char* ACode) {
        TypeCursus c;
        F.Base->XiCursus()->InitialiserArticle(c);
        c.Libelle = QString::fromUtf8(ALibelle);
        c.Code = QString::fromUtf8(ACode);
        return F.Base->XiCursus()->CreerCS(c);
    };
    const uint32_t algebre = module("Algèbre", "Z1");
    const uint32_t physique = module("Physique", "A1");
    const uint32_t licence = cursus("Licence", "Z2");
    const uint32_t master = cursus("Master", "A2");
    Parametres.TriAffichage.ChampsListeModule = uint8_t(TypeColonneModule::ColModuleCode);
    Parametres.TriAffichage.ChampsListeCursus = uint8_t(TypeColonneCursus::ColCursusCode);
    for (const T tri : {T::trimpDefaut, T::trimpAffichage, T::trimpImpression}) {
        EXPECT_EQ(Listes.ConstruireListeDeModule(C::impTout, tri), (VN{physique, algebre})) << int(tri);
        EXPECT_EQ(Listes.ConstruireListeDeCursus(C::impTout, tri), (VN{master, licence})) << int(tri);
    }
    Parametres.TriAffichage.ChampsListeModule = uint8_t(TypeColonneModule::ColModuleLibelle);
    EXPECT_EQ(Listes.ConstruireListeDeModule(C::impTout, T::trimpDefaut), (VN{algebre, physique}));
}

// With the user's group and himself as recipients, his and his group's extracted requests, then
// their non-extracted ones, each once.
TEST_F(ListesImpressionProgrammeEssai, DemandesDuGroupeEtDeLUtilisateur)
{
    F.Connecte->Numero = 11;
    TypeCopieGroupeUtilisateur copieGroupe{0, 21, QStringLiteral("Profs")};
    const uint32_t groupe = F.Base->XiCopieGroupeUtilisateur()->CreerCS(copieGroupe);
    TypeCopieUtilisateur copieMoi{0, 11, QStringLiteral("Moi"), groupe};
    const uint32_t moi = F.Base->XiCopieUtilisateur()->CreerCS(copieMoi);
    TypeCopieUtilisateur copieAutre{0, 12, QStringLiteral("Autre"), 0};
    const uint32_t autre = F.Base->XiCopieUtilisateur()->CreerCS(copieAutre);
    const auto demande = [&](bool AExtrait, std::vector<TypeAdministre> ADestinataires) {
        TypeDemandeReservation d;
        F.Base->XiDemandeReservation()->InitialiserArticle(d);
        d.GenreDemandeur = TypeDemandeurDemandeReservation::ddrUtilisateur;
        d.NumeroDemandeur = autre;
        d.NumeroCours = F.MathsA;
        d.DomaineDemande = DomainePlein;
        d.EstExtrait = AExtrait;
        const uint32_t n = F.Base->XiDemandeReservation()->CreerCS(d);
        for (const TypeAdministre& a : ADestinataires) {
            TypeRelationDemandeReservationDestinataire r;
            r.NumeroDemandeReservation = n;
            r.Destinataire = a;
            F.Base->XiRelationDemandeReservationDestinataire()->CreerCS(r);
        }
        return n;
    };
    using A = TypeGenreAdministre;
    const uint32_t nonExtraiteAMoi = demande(false, {{A::User, moi}});
    const uint32_t aMoiEtAuGroupe = demande(true, {{A::User, moi}, {A::Grp, groupe}});
    const uint32_t aLAutre = demande(true, {{A::User, autre}});
    const uint32_t auGroupe = demande(true, {{A::Grp, groupe}});
    Parametres.SetAffichageEtatListeDemandeReservation(uint8_t(0xFF));

    Parametres.SetAffichageDestinataireDemandeReservation(
        TypeAffichageDestinataireDemandeReservation::add_MonGroupeEtMoi);
    EXPECT_EQ(Listes.ConstruireListeTriImpressionDemandesReservation(C::impTout),
              (VN{aMoiEtAuGroupe, auGroupe, nonExtraiteAMoi}));
    EXPECT_EQ(Listes.ConstruireListeTriImpressionDemandesReservation(C::impExtraction), (VN{aMoiEtAuGroupe, auGroupe}));
    Parametres.SetAffichageDestinataireDemandeReservation(TypeAffichageDestinataireDemandeReservation::add_Toutes);
    EXPECT_EQ(Listes.ConstruireListeTriImpressionDemandesReservation(C::impExtraction),
              (VN{aMoiEtAuGroupe, aLAutre, auGroupe}));
    Selectionner(GL::GL_DemandeReservation, {auGroupe, aLAutre});
    EXPECT_EQ(Listes.ConstruireListeTriImpressionDemandesReservation(C::impSelection), (VN{aLAutre, auGroupe}));
}

} // namespace orv
