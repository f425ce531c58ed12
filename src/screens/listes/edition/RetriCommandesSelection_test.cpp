// A selection command asks for a re-sort only when the list of the current kind is sorted on the
// very column the command changed.

#include "screens/listes/edition/RetriCommandesSelection.h"

#include "domain/enums/Enumerations.h"
#include "screens/listes/edition/CommandesSelectionRessources.h"
#include "users/parametres/ParametresUtilisateurAffichageTri.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

using C = TypeChampCommandeSelection;

// One case: a command's field applied to a kind of list, the sort setting to fill beforehand, and
// the answer expected.
struct TCasRetri
{
    const char* Nom;
    // The kind passed to the function is independent of the setting chosen by Tri. Two cases cross
    // them, such as rooms with the teachers' setting, to show that another list's sort column has
    // no influence.
    TypeGenreListe Genre;
    C Champ;
    // A pointer to a data member, so each case names which kind's sort setting it fills and a
    // single loop can serve them all.
    uint8_t TParametresUtilisateurAffichageTri::*Tri;
    // Stored as a raw number because every kind has its own column enumeration; the cases cast to
    // uint8_t, the type of the settings' fields.
    uint8_t Colonne;
    bool Attendu;
};

} // namespace

TEST(RetriCommandesSelection, SeulementSurLaColonneDeTriDuGenreDeLaListe)
{
    // Positive cases pair a field with its own column. The negative ones fail for different
    // reasons: the right list sorted on another column (civility against name, daily against
    // weekly hours), a field with no column in that list (Calendrier for classes, Civilite for
    // rooms), and a kind with no translator (GL_Matiere). A new field-to-column pair needs its own
    // positive case, since a missing mapping gives false without any error.
    const TCasRetri cas[] = {
        {"civilité, enseignants triés par civilité", TypeGenreListe::GL_Professeur, C::Civilite,
         &TParametresUtilisateurAffichageTri::ChampsListeProf, uint8_t(TypeColonneProf::ColProfCivilite), true},
        {"civilité, enseignants triés par nom", TypeGenreListe::GL_Professeur, C::Civilite,
         &TParametresUtilisateurAffichageTri::ChampsListeProf, uint8_t(TypeColonneProf::ColProfNom), false},
        {"mot de passe", TypeGenreListe::GL_Professeur, C::MotDePasse,
         &TParametresUtilisateurAffichageTri::ChampsListeProf, uint8_t(TypeColonneProf::ColProfMotDePasse), true},
        {"demi-journées", TypeGenreListe::GL_Professeur, C::DemiJoursParSemaineMaximum,
         &TParametresUtilisateurAffichageTri::ChampsListeProf, uint8_t(TypeColonneProf::ColProfDemiJoursParSemaineMaximum), true},
        {"heures par jour d'une classe", TypeGenreListe::GL_Classe, C::MaxHeuresJour,
         &TParametresUtilisateurAffichageTri::ChampsListeClasse, uint8_t(TypeColonneClasse::ColClasseMHJ), true},
        {"heures par jour sur la colonne hebdomadaire", TypeGenreListe::GL_Classe, C::MaxHeuresJour,
         &TParametresUtilisateurAffichageTri::ChampsListeClasse, uint8_t(TypeColonneClasse::ColClasseMHH), false},
        {"effectif d'une classe", TypeGenreListe::GL_Classe, C::Effectif,
         &TParametresUtilisateurAffichageTri::ChampsListeClasse, uint8_t(TypeColonneClasse::ColClasseEffectif), true},
        {"capacité d'une salle", TypeGenreListe::GL_Salle, C::Effectif,
         &TParametresUtilisateurAffichageTri::ChampsListeSalle, uint8_t(TypeColonneSalle::ColSalleEff), true},
        {"site d'une salle", TypeGenreListe::GL_Salle, C::Site, &TParametresUtilisateurAffichageTri::ChampsListeSalle,
         uint8_t(TypeColonneSalle::ColSalleSite), true},
        {"nombre de salles", TypeGenreListe::GL_Salle, C::NombreSalles,
         &TParametresUtilisateurAffichageTri::ChampsListeSalle, uint8_t(TypeColonneSalle::ColSalleNb), true},
        {"effectif d'un groupe", TypeGenreListe::GL_Groupe, C::Effectif,
         &TParametresUtilisateurAffichageTri::ChampsListeGroupe, uint8_t(TypeColonneGroupe::ColGroupeEffSaisi), true},
        // The teacher list sorted on civility does not answer a command run on the rooms.
        {"autre genre de liste", TypeGenreListe::GL_Salle, C::Civilite,
         &TParametresUtilisateurAffichageTri::ChampsListeProf, uint8_t(TypeColonneProf::ColProfCivilite), false},
        // A calendar has no sort column in any list; the name column sorted by default.
        {"calendrier", TypeGenreListe::GL_Classe, C::Calendrier, &TParametresUtilisateurAffichageTri::ChampsListeClasse,
         uint8_t(TypeColonneClasse::ColClasseNom), false},
        {"liste des matières", TypeGenreListe::GL_Matiere, C::Effectif,
         &TParametresUtilisateurAffichageTri::ChampsListeSalle, uint8_t(TypeColonneSalle::ColSalleEff), false},
    };
    for (const TCasRetri& c : cas) {
        // All cases share one expectation line, so the trace is what tells which of them failed.
        SCOPED_TRACE(c.Nom);
        // A new object for each case, so that a sort column set by one case cannot answer for the
        // next.
        TParametresUtilisateurAffichageTri tri;
        // Only the setting named by the case is written; for "site d'une salle" that puts
        // ColSalleSite into ChampsListeSalle and leaves the other lists' settings as constructed.
        tri.*(c.Tri) = c.Colonne;
        // The subjects case expects false even though the rooms' setting holds the capacity column
        // and the field is Effectif: the kind is examined first, and GL_Matiere reaches the
        // default branch.
        EXPECT_EQ(ListeARetrierApresCommande(c.Genre, c.Champ, tri), c.Attendu);
    }
}
