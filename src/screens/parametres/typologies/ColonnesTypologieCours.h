#pragma once
// The four columns in which course types are listed and edited, on the course types page and in
// the small types editor: colour ("1"), name ("2"), duration ("3") and compulsory presence
// ("ColAppelOblig"). Their titles stand in the first of the list's two title rows (the second
// holds the duration pencil); the name and presence cells of the default type take the list's
// read-only grey unless selected.
//
//   AjouterColonnesTypologieCours(*liste, contexte, hintCouleur);
//
// The edits, outside the creation row: the colour dialog; the name typed in place (13
// characters at most, the default type refused with "EcrEtatModifImpossibleDefaut", a name
// already used told with "SupConstCe_nom_est_déjà_dans_la_liste.10"); the duration chooser; the
// presence dialog, carried over to the type's courses when the user agrees. In the creation row
// the name creates the type (its input opens again after a refused name), the presence edits
// the type just created, and the colour and duration do nothing.
//
// Threads: the user-interface thread only.

#include "data/sql/Couleur.h"
#include "presentation/typologies/TypologiesCours.h"
#include "screens/parametres/typologies/AppelObligatoireConfirme.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

class IDialoguesApplication;
class TBaseXiOV;
class TSXSkinListe;

// What the columns ask of the screen they sit in.
struct TContexteColonnesTypologies
{
    // The base whose course types the columns show and edit.
    std::function<TBaseXiOV&()> Base;
    // The course type of a grid row (0 for none: title, creation or empty row).
    std::function<uint32_t(int32_t ARow)> TypologieDeLigne;
    // The colour dialog on the colour; true when validated.
    std::function<bool(TColor& ACouleur)> ChoisirCouleur;
    // A duration in two-place steps; false when none was chosen.
    std::function<bool(uint32_t& ADuree)> ChoisirDuree;
    TSaisieAppelObligatoire SaisirAppelObligatoire;
    // After a change: the list and what shows the types.
    std::function<void()> Rafraichir;
    // The information boxes of the edits (the default type, a name already used).
    std::function<void(const QString& ATexte)> Informer;
    // The dialogues the presence column tells and asks through (the count, the carry-over).
    std::function<IDialoguesApplication&()> Dialogues;
};

inline constexpr const char* ColonneTypologieCouleur = "1";
inline constexpr const char* ColonneTypologieNom = "2";
inline constexpr const char* ColonneTypologieDuree = "3";
inline constexpr const char* ColonneTypologiePresence = "ColAppelOblig";

// Adds the four columns, in that order. With AAvecPresenceEnCreation the creation walk goes
// through the four in their order (the presence dialog opening for the type just created);
// otherwise it starts on the name and the presence does nothing there. The context outlives the
// list.
void AjouterColonnesTypologieCours(TSXSkinListe& AListe, const TContexteColonnesTypologies& AContexte,
                                   const QString& AHintCouleur, bool AAvecPresenceEnCreation);

// The rectangle of the duration column's second title row in the list's coordinates (empty
// when the list has no such column), where the duration pencil sits.
struct TRectCrayon
{
    int Gauche = 0, Haut = 0, Largeur = 0, Hauteur = 0;
};
TRectCrayon ZoneCrayonDuree(const TSXSkinListe& AListe);

} // namespace orv
