#pragma once
// What every command of the menus reads of the program: the current list and display, the
// selection of each list, the connected user's rights, the in-place input of the lists, and the
// common refreshes. The start-up fills it with the program's; tests hand spies. An empty entry
// reads as nothing (no display, no selection, no right) and does nothing.
//
//   TMondeMenus m;
//   m.GenreListe = [] { return TypeGenreListe::GL_Cours; };
//   if (m.Id(0) == u"PLANNINGS") ...

#include "domain/enums/Enumerations.h"
#include "users/base/DroitsFonctionnels.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

struct TMondeMenus
{
    std::function<TypeGenreListe()> GenreListe;
    // The identifier of the current display at that level: 0 the work group, 1 the tab, 2 the
    // display itself.
    std::function<QString(int ANiveau)> Identifiant;
    // The selected numbers of that list (relations for the resource lists).
    std::function<std::vector<uint32_t>(TypeGenreListe AGenre)> Selection;
    // Ends the in-place input of the current list; true when one was open.
    std::function<bool()> TerminerSaisie;
    std::function<TypeDroitsFonctionnels()> Droits;
    // The user's setting of confirmations: off, a question counts as answered Yes.
    std::function<bool()> Confirmations;
    // Refreshes the rows of that list's selection.
    std::function<void(TypeGenreListe AGenre)> MettreAJourLignes;
    std::function<void()> RafraichirAffichageCourant;
    // The same, the primary list rebuilt.
    std::function<void()> RafraichirAvecListePrimaire;
    // Switches to a display by its three identifiers.
    std::function<void(const QString& AGroupe, const QString& AOnglet, const QString& AAffichage, bool AForcer)> Permuter;

    TypeGenreListe Genre() const { return GenreListe ? GenreListe() : TypeGenreListe::GL_Aucune; }
    QString Id(int ANiveau) const { return Identifiant ? Identifiant(ANiveau) : QString(); }
    std::vector<uint32_t> SelectionDe(TypeGenreListe AGenre) const { return Selection ? Selection(AGenre) : std::vector<uint32_t>(); }
    bool AvecConfirmation() const { return !Confirmations || Confirmations(); }
    TypeDroitsFonctionnels DroitsConnecte() const { return Droits ? Droits() : TypeDroitsFonctionnels(); }
    // True when an in-place input was open: the command's click only ended it.
    bool SaisieTerminee() const { return TerminerSaisie && TerminerSaisie(); }
    void RafraichirLignes(TypeGenreListe AGenre) const
    {
        if (MettreAJourLignes)
            MettreAJourLignes(AGenre);
    }
};

// The message of a command whose work cannot run on this system.
void SignalerCommandeIndisponible();
// Runs AAction, or shows that the command is not available here when it is empty.
template <typename F, typename... A>
void ExecuterOuSignaler(const F& AAction, A&&... AArguments)
{
    if (AAction)
        AAction(std::forward<A>(AArguments)...);
    else
        SignalerCommandeIndisponible();
}

} // namespace orv
