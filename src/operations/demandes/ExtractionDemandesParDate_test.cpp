#include "operations/demandes/ExtractionDemandesParDate.h"

#include "domain/temps/JourOV.h"
#include "domain/temps/ParametresTemps.h"
#include "operations/demandes/ContexteDemandes.h"
#include "timetable/testing/RequetesDemandesReservationEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using E = TypeEtatDemandeReservation;
using A = TypeAffichageDestinataireDemandeReservation;
using test::Semaines;

class ExtractionDemandesParDate : public ::testing::Test
{
protected:
    ExtractionDemandesParDate()
    {
        Contexte.Demandes = &T.Demandes;
        Contexte.Requetes = &T.Requetes;
        Contexte.CopieUtilisateurConnecte = T.Demandeur;
    }

    // The day of the place in the last of the weeks.
    TDateTime JourDerniereSemaine(uint32_t APlace, uint32_t ASemaine)
    {
        return TJourOV::DateDuJourOVEtDeLaSemaineNumero(T.RequetesTemps.PlaceDansLaGrilleEnJourOV(APlace),
                                                        int32_t(ASemaine), T.C.Temps->PremiereDate());
    }
    std::vector<uint32_t> Extraites()
    {
        std::vector<uint32_t> r;
        for (auto it = T.Demandes.Numeros(); it.Suivant();)
            if (T.Demandes.Get(it.Courant()).EstExtrait)
                r.push_back(it.Courant());
        return r;
    }

    test::TDemandesEssai T;
    TContexteDemandes Contexte;
};

TEST_F(ExtractionDemandesParDate, LaDateLesEtatsEtLesDestinatairesChoisissentLesDemandes)
{
    const TypeEnsembleEtatDemandeReservation tous{E::tdrDemandeAttente, E::tdrDemandeValidee, E::tdrDemandeRefusee,
                                                  E::tdrDemandeAnnulee};
    // Two pending requests on place 3: of weeks 1 to 4, addressed to the connected user; of
    // weeks 1 to 2, addressed to someone else.
    const uint32_t attente = T.Demande(T.Cours(Semaines(1, 4), 3), Semaines(1, 4));
    const uint32_t semaines12 = T.Demande(T.Cours(Semaines(1, 2), 3), Semaines(1, 2));
    const uint32_t autre = T.CopieUtilisateur(QStringLiteral("Autre"), 98);
    T.Adresser(attente, TypeGenreAdministre::User, T.Demandeur);
    T.Adresser(semaines12, TypeGenreAdministre::User, autre);
    const TDateTime jour = JourDerniereSemaine(3, 4);

    struct TCas
    {
        const char* Nom;
        TDateTime Date;
        A AffDest;
        TypeEnsembleEtatDemandeReservation Etats;
        std::vector<uint32_t> Attendues;
    };
    const TCas cas[] = {
        {"the last day itself is not before the date", jour, A::add_Toutes, tous, {semaines12}},
        {"the day after the last day", TDateTime(jour.Valeur() + 1), A::add_Toutes, tous, {attente, semaines12}},
        {"another state only", TDateTime(jour.Valeur() + 1), A::add_Toutes, {E::tdrDemandeValidee}, {}},
        {"those addressed to me", TDateTime(jour.Valeur() + 1), A::add_MonGroupeEtMoi, tous, {attente}},
        {"no state", TDateTime(jour.Valeur() + 1), A::add_Toutes, {}, {}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Both marked before: the extraction is replaced, not added to.
        for (uint32_t n : {attente, semaines12}) {
            TypeDemandeReservation d = T.Demandes.Get(n);
            d.EstExtrait = true;
            T.Demandes.ModifierCS(n, d);
        }
        EXPECT_EQ(ExtraireDemandesAvantDate(Contexte, c.Date, c.AffDest, c.Etats), c.Attendues);
        EXPECT_EQ(Extraites(), c.Attendues);
    }

    // "Mine" without a connected user's copy finds nothing.
    Contexte.CopieUtilisateurConnecte = 0;
    EXPECT_TRUE(ExtraireDemandesAvantDate(Contexte, TDateTime(jour.Valeur() + 1), A::add_MonGroupeEtMoi, tous).empty());
    EXPECT_TRUE(Extraites().empty());
}

} // namespace
} // namespace orv
