#pragma once
// For the tests of the teaching services: a base of three teachers and two classes with helpers
// to add courses, weightings and quotas, the user's settings over it and a model to compute.

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Ponderation.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/DateTime.h"
#include "screens/services/calcul/ModeleServices.h"
#include "screens/services/calcul/OrdreColonnesServices.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace orv::test {


// Three teachers, two classes; the grid has 2 places an hour (a place is 30 minutes) and weeks
// start on Monday 31 August 2026. Monday 2 November 2026 (week 10) is a public holiday.
class BaseServicesEssai : public ::testing::Test
{
protected:
    using E = TypeEtatCours;
    using P = TypeParenteCours;
    using V = TBaseEssaiVide;
    static constexpr int64_t Heure = 3600;

    void SetUp() override
    {
        Durand = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
        Martin = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Martin"));
        Petit = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Petit"));
        Classe6A = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        Classe6B = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6B"));
        F.Ferie(EncodeDate(2026, 11, 2), EncodeDate(2026, 11, 2));
        Parametres.emplace(*F.Base);
        Parametres->SetComptabiliserCoursNonPlaces(true);
        Parametres->SetComptabiliserJoursFeries(true);
        Modele.GenreServiceCourant = TypeGenreService::ServiceProf;
        Modele.NiveauDeploiementServices.fill(3);
    }

    TContexteServices Contexte()
    {
        return TContexteServices{*F.Base, *Parametres, Ordre, {}, {}, {}, [] {}};
    }
    bool Calculer() { return Modele.CalculerServices(Contexte()); }

    // A course of the teacher (0: none) and the class (0: none) on the same weeks.
    uint32_t Cours(uint32_t AProf, uint32_t AClasse, E AEtat, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines)
    {
        const uint32_t c = F.Cours(P::CoursSimple, AEtat, APlace, ADuree, ASemaines);
        if (AProf)
            F.RelationCours(c, AProf, ASemaines);
        if (AClasse)
            F.RelationCours(c, AClasse, ASemaines);
        return c;
    }
    void Ponderer(uint32_t ACours, uint32_t AValeur)
    {
        TypePonderation p;
        p.Valeur = AValeur;
        uint32_t n = F.Base->XiPonderation()->NumeroArticleDePONParValeur(AValeur);
        if (n == 0)
            n = F.Base->XiPonderation()->CreerCS(p);
        TypeCours c = F.Base->XiCours()->Get(ACours);
        c.NumeroPonderation = n;
        F.Base->XiCours()->ModifierCS(ACours, c);
    }
    void Quotite(uint32_t AProf, int32_t ACentiemes)
    {
        TypeRessource r = F.Base->XiRessource()->Get(AProf);
        r.QuotiteService = ACentiemes;
        F.Base->XiRessource()->ModifierCS(AProf, r);
    }

    // The course rows of the course, in display order.
    std::vector<TypeService> LignesDuCours(uint32_t ACours) const
    {
        std::vector<TypeService> lignes;
        for (uint32_t n : Modele.TableServices()->OrdreAffichage())
            if (Modele.TableServices()->Get(n).NoCours == ACours)
                lignes.push_back(Modele.TableServices()->Get(n));
        return lignes;
    }
    uint32_t Pos(uint32_t ARessource) const { return Modele.PositionDeRessource(ARessource); }
    static int64_t Somme(const TypeArrayOfInt64AvecCumul& A) { return A.Cumuler(DomainePlein); }

    V F;
    uint32_t Durand = 0, Martin = 0, Petit = 0, Classe6A = 0, Classe6B = 0;
    std::optional<TParametresUtilisateur> Parametres;
    TOrdreColonnesServices Ordre;
    TModeleServices Modele;
};

} // namespace orv::test
