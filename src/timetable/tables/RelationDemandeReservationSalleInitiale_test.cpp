/*
 * Checks the texts of the room states, the searches by request and by room, the refusal of invalid
 * references, and the search by state and weeks. The fixture's helpers create requests and rooms
 * and return article numbers, which the expected lists then compare in ascending order.
 */
#include "timetable/tables/RelationDemandeReservationSalleInitiale.h"

#include "data/xi/ExceptionsXi.h"
#include "timetable/testing/DemandesReservationEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

using NumerosDemandes = std::vector<uint32_t>;
using EtatDemande = TypeEtatDemandeReservation;
using EtatSalle = TypeEtatRessourceDemande;

// Both bounds belong to the set: 3 to 5 holds three weeks.
TypeDomaine SemainesDeA(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

// GoogleTest builds a new fixture for each test, so articles created in one are not seen by
// another.
class SallesDemandees : public ::testing::Test, public TTablesDemandesReservationEssai
{
};

} // namespace

TEST(EtatsSallesDemandees, Textes)
{
    EXPECT_EQ(EtatRessourceDemandeEnChaine(EtatSalle::erd_InitialLibre), QStringLiteral("erd_InitialLibre"));
    EXPECT_EQ(EtatRessourceDemandeEnChaine(EtatSalle::erd_InitialProblemes), QStringLiteral("erd_InitialProblemes"));
    EXPECT_EQ(EtatRessourceDemandeEnChaine(EtatSalle::erd_Affectes), QStringLiteral("erd_Affectes"));
    // 3 is one past the last state; the enumeration has a fixed byte type, so it can hold that
    // value.
    EXPECT_EQ(EtatRessourceDemandeEnChaine(EtatSalle(3)), QString());
}

TEST_F(SallesDemandees, SallesDUneDemandeEtDemandesDUneSalle)
{
    const uint32_t d1 = Demande(3, 5, EtatDemande::tdrDemandeValidee);
    const uint32_t d2 = Demande(1, 2, EtatDemande::tdrDemandeAttente);
    // Requests and rooms are mixed in the creation order, so the list for d1 and the list for room
    // A differ and each index is checked on its own.
    const uint32_t d1B = Salle(d1, FSalleB, EtatSalle::erd_InitialProblemes);
    const uint32_t d2A = Salle(d2, FSalleA);
    const uint32_t d1A = Salle(d1, FSalleA);
    // The same room for the same request again: a second article is made and both searches return
    // it.
    const uint32_t d1ADeNouveau = Salle(d1, FSalleA, EtatSalle::erd_Affectes);

    EXPECT_EQ(Salles.NumerosArticlesDeDemandeReservationNumero(d1), (NumerosDemandes{d1B, d1A, d1ADeNouveau}));
    EXPECT_EQ(Salles.NumerosArticlesDeRessourceNumero(FSalleA), (NumerosDemandes{d2A, d1A, d1ADeNouveau}));
    EXPECT_TRUE(Salles.NumerosArticlesDeDemandeReservationNumero(99).empty());
    EXPECT_EQ(Salles.Get(d1B).EtatRessourceDemande, EtatSalle::erd_InitialProblemes);

    // Both references are required: 0 is refused just as the unknown number 99 is.
    EXPECT_THROW(Salle(0, FSalleA), EExceptionReferencementInvalide);
    EXPECT_THROW(Salle(d1, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Salle(99, FSalleA), EExceptionReferencementInvalide);
    // d2 and room B are each still named by an article, which prevents their deletion.
    EXPECT_THROW(Demandes.DetruireCS(d2), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(C.R.Ressources->DetruireCS(FSalleB), EExceptionReferencementArticleSurSuppression);
}

TEST_F(SallesDemandees, SallesSelonLEtatEtLesSemainesDeLaDemande)
{
    // The two requests share week 5 only, so for weeks 5 to 8 it is the state that tells them
    // apart.
    const uint32_t validee = Demande(3, 5, EtatDemande::tdrDemandeValidee);
    const uint32_t attente = Demande(5, 8, EtatDemande::tdrDemandeAttente);
    const uint32_t premiere = Salle(validee, FSalleA);
    const uint32_t seconde = Salle(validee, FSalleA, EtatSalle::erd_Affectes);
    const uint32_t enAttente = Salle(attente, FSalleA);
    // An article of another room, which must not appear in the answers for room A.
    Salle(validee, FSalleB);

    struct Cas
    {
        uint32_t Debut, Fin;
        EtatDemande Etat;
        NumerosDemandes Attendu;
    };
    // Weeks 5 to 8 and 1 to 3 each touch the validated request at one end, in week 5 and week 3,
    // while 6 to 8 begins just after it. No request is in the refused state, so even the whole
    // year gives nothing.
    const Cas cas[] = {
        {5, 8, EtatDemande::tdrDemandeValidee, {premiere, seconde}},
        {1, 3, EtatDemande::tdrDemandeValidee, {premiere, seconde}},
        {6, 8, EtatDemande::tdrDemandeValidee, {}},
        {3, 5, EtatDemande::tdrDemandeAttente, {enAttente}},
        {1, 52, EtatDemande::tdrDemandeRefusee, {}},
        {0, 0, EtatDemande::tdrDemandeValidee, {}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Salles.NumerosArticlesDeRessourceNumeroEtDomaine(FSalleA, SemainesDeA(c.Debut, c.Fin), c.Etat),
                  c.Attendu)
            << c.Debut << ".." << c.Fin << " state " << int(c.Etat);
    EXPECT_TRUE(
        Salles.NumerosArticlesDeRessourceNumeroEtDomaine(FSalleA, TypeDomaine(), EtatDemande::tdrDemandeValidee).empty());
    // An unknown room has no articles, so the answer is empty and nothing is thrown.
    EXPECT_TRUE(Salles.NumerosArticlesDeRessourceNumeroEtDomaine(99, SemainesDeA(1, 52), EtatDemande::tdrDemandeValidee)
                    .empty());
}
