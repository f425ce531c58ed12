// The people an e-mail from the course sheet may go to, gathered from its rubrics: teachers,
// rooms, the students of classes, TD and options only when students are managed one by one, no
// rubric outside the display or without a resource; whether there is someone to write to, and
// someone with an address.
#include "screens/messagerie/email/ListeDestinatairesFicheCours.h"
#include "screens/messagerie/email/testing/MondeEmailEssai.h"

#include "business/rubriques/Rubrique.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using RB = TypeGenreRubrique;
using G = TGenreDestinataire;

TEST(ListeDestinatairesFicheCours, RubriquesDeLaFiche)
{
    test::TMondeEmailEssai m;
    m.Eleves[30] = {1, 2};
    m.Eleves[31] = {2, 3};
    struct Cas
    {
        bool ElevesGeres;
        int Professeurs, Eleves, Salles;
        bool Activable;
    };
    for (const Cas& c : {Cas{true, 1, 3, 1, true}, Cas{false, 1, 0, 1, true}}) {
        SCOPED_TRACE(c.ElevesGeres);
        m.AvecElevesGeres = c.ElevesGeres;
        TListeDestinatairesFicheCours d;
        TRubrique professeur(10, RB::RubProfesseur), classe(30, RB::RubClasse), td(31, RB::RubTD), salle(20, RB::RubSalle),
            matiere(5, RB::RubMatiere), sansRessource(0, RB::RubProfesseur), cachee(11, RB::RubProfesseur);
        cachee.RubriqueHorsAffichage = true;
        for (const TRubrique* r : {&professeur, &classe, &td, &salle, &matiere, &sansRessource, &cachee}) {
            d.AjouterDestinatairesDeRubrique(*r, m);
        }
        EXPECT_EQ(d.FListeProfesseur.NombreDestinataire(), c.Professeurs);
        EXPECT_EQ(d.FListeEleve.NombreDestinataire(), c.Eleves);
        EXPECT_EQ(d.FListeRespSalle.NombreDestinataire(), c.Salles);
        EXPECT_EQ(d.EstActivable(c.ElevesGeres), c.Activable);
        // Nobody has an address yet.
        EXPECT_FALSE(d.DestinataireValideDisponible(m));
        d.ViderDestinataires();
        EXPECT_EQ(d.FListeProfesseur.NombreDestinataire() + d.FListeEleve.NombreDestinataire() +
                      d.FListeRespSalle.NombreDestinataire(),
                  0);
    }
    // Students only: someone to write to only when they are managed one by one.
    TListeDestinatairesFicheCours d;
    m.AvecElevesGeres = true;
    TRubrique classe(30, RB::RubClasse);
    d.AjouterDestinatairesDeRubrique(classe, m);
    EXPECT_TRUE(d.EstActivable(true));
    EXPECT_FALSE(d.EstActivable(false));
    m.Personnes[{G::DestEleve, 2}] = {true, QStringLiteral("Durand"), QStringLiteral("Léa"), QStringLiteral(" lea@ecole.fr")};
    EXPECT_TRUE(d.DestinataireValideDisponible(m));
}

} // namespace
} // namespace orv
