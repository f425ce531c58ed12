#pragma once
// For the tests of the courses-of-resource table: a base of two teachers (Durand with a service
// quota of 18 hours), a promotion "L1 Info" with its TD "L1 G1", a group "Sport", a student in
// the promotion and its TD, subjects and a course type; Monday 2 November 2026 (week 10) is a
// public holiday. Weeks start on Monday 31 August 2026; a day has 20 places, 2 an hour (place 0
// is Monday, 20 Tuesday). Each test builds into the fixture's own state.

#include "business/testing/BaseEssaiCursus.h"
#include "domain/eleves/Eleve.h"
#include "platform/rtl/DateTime.h"
#include "screens/listes/coursressource/AffichageCoursDeRessource.h"
#include "screens/listes/coursressource/CoursDeRessource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace orv::test {

class CoursDeRessourceEssai : public ::testing::Test
{
protected:
    using E = TypeEtatCours;
    using P = TypeParenteCours;
    using G = TypeGenreRessource;
    using V = TBaseEssaiVide;
    using A = TypeGenreAffichageCoursDeRessource;
    using L = TypeAffichageCoursDeRessource;
    static constexpr int32_t Heure = 3600;
    static constexpr uint32_t Lundi = 0;
    static constexpr uint32_t Mardi = 20;

    void SetUp() override
    {
        Durand = AvecLigne(G::Professeur, "Durand");
        Martin = AvecLigne(G::Professeur, "Martin");
        F.Relier(F.Promo, F.Promo);
        G1 = F.Ressource(G::TD, QStringLiteral("L1 G1"));
        F.Relier(F.Promo, G1);
        F.Partition(F.Promo, QStringLiteral("Groupes"), {G1});
        Sport = AvecLigne(G::Groupe, "Sport");
        F.Relier(Sport, G1);
        Alice = F.Eleve(QStringLiteral("Alice"));
        F.Inscrire(Alice, F.Promo);
        F.Inscrire(Alice, G1);
        CM = F.Type(QStringLiteral("CM"), 2);
        TypeRessource d = F.Base->XiRessource()->Get(Durand);
        d.QuotiteService = 1800;
        F.Base->XiRessource()->ModifierCS(Durand, d);
        F.Ferie(EncodeDate(2026, 11, 2), EncodeDate(2026, 11, 2));
        Parametres.emplace(*F.Base);
        Parametres->SetComptabiliserCoursNonPlaces(true);
        Parametres->SetComptabiliserJoursFeries(false);
        Parametres->SetChoixColonneAffCoursDeRessource({});
    }
    uint32_t AvecLigne(G AGenre, const char* ANom)
    {
        const uint32_t r = F.Ressource(AGenre, QString::fromUtf8(ANom));
        F.Relier(r, r);
        return r;
    }

    // A course of one hour (2 places) of the resources on the weeks, of subject Maths and type CM.
    uint32_t Cours(E AEtat, uint32_t APlace, const TypeDomaine& ASemaines, std::initializer_list<uint32_t> ARessources,
                   P AParente = P::CoursSimple)
    {
        const uint32_t c = F.Cours(AParente, AEtat, APlace, 2, ASemaines);
        TypeCours cours = F.Base->XiCours()->Get(c);
        cours.NumeroMatiere = F.Maths;
        cours.NumeroTypologie = CM;
        F.Base->XiCours()->ModifierCS(c, cours);
        for (uint32_t r : ARessources)
            F.RelationCours(c, r, ASemaines);
        return c;
    }

    TContexteCoursDeRessource Contexte(TypeGenreListe AListe)
    {
        TContexteCoursDeRessource c{*F.Base, *Parametres, AListe, {}, {}, {}};
        c.Attente = [](const TTravailProgression& ATravail) { ATravail(nullptr); };
        c.LaisserPasserMessages = [] {};
        c.ClasseDeployee = [](uint32_t) { return false; };
        return c;
    }

    TDateTime PremiereDate() const { return F.Base->ParametresTemps()->PremiereDate(); }
    TDateTime DerniereDate() const { return F.Base->ParametresTemps()->DerniereDate(); }

    bool Construire(const TContexteCoursDeRessource& AContexte, const std::vector<uint32_t>& ANumeros, A APresentation,
                    const TypeDomaine& ASemaines = DomainePlein, std::optional<TDateTime> ADebut = {},
                    std::optional<TDateTime> AFin = {})
    {
        return ConstruireCoursDeRessource(Donnees, AContexte, ANumeros, APresentation, 4,
                                          TypeDeploiementCoursDeRessource::TypologieDeCours, ASemaines,
                                          ADebut.value_or(PremiereDate()), AFin.value_or(DerniereDate()));
    }

    TXiAffichageCoursDeRessource* Table() const { return Donnees.Table.get(); }

    // The lines in creation order, of one level (or of a course at level 4).
    std::vector<L> Lignes(uint32_t ANiveau, uint32_t ACours = 0) const
    {
        std::vector<L> lignes;
        if (!Table())
            return lignes;
        for (uint32_t n : Table()->NumerosArticles()) {
            const L l = Table()->Get(n);
            if (l.Niveau == ANiveau && (ACours == 0 || l.NoCours == ACours))
                lignes.push_back(l);
        }
        return lignes;
    }

    // The week of a line's date.
    uint32_t Semaine(const L& ALigne) const
    {
        return uint32_t((ALigne.Date.Valeur() - PremiereDate().Valeur()) / 7) + 1;
    }
    std::vector<uint32_t> Semaines(const std::vector<L>& ALignes) const
    {
        std::vector<uint32_t> s;
        for (const L& l : ALignes)
            s.push_back(Semaine(l));
        return s;
    }

    uint32_t RangRelation(uint32_t AR1, uint32_t AR2) const
    {
        TXiRelationRessources* r = F.Base->XiRelationRessources();
        return r->FIndexParGenre1Nom1Genre2EtNom2->RangDuNumero(r->NumeroArticleDeRessource1EtRessource2(AR1, AR2));
    }

    TBaseEssaiCursus F;
    uint32_t Durand = 0, Martin = 0, G1 = 0, Sport = 0, Alice = 0, CM = 0;
    std::optional<TParametresUtilisateur> Parametres;
    TDonneesCoursDeRessource Donnees;
};

} // namespace orv::test
