#pragma once
// What the list-column dialog is handed: the catalogue and the list kind it edits, the list
// control that shows them (none when the list is not on screen), whether the teaching-services
// display is the current display, the user's settings it changes, and what to refresh.
//
//   TContexteEditionDesListes c;
//   c.Catalogue = catalogue;
//   c.Genre = TypeEnumereListe::ListeAffichageProf;
//   c.MettreAJourColonnes = [&] { liste->MettreAJourColonnes(); };
//   OuvrirPersonnalisationDesListes(c);
//
// Threads: the user-interface thread only.

#include "presentation/colonnes/EnumereListe.h"
#include "presentation/colonnes/InfosColonne.h"
#include "users/parametres/EnumerationsParametresUtilisateur.h"
#include "values/numerique/Type_GenreService.h"

#include <functional>

namespace orv {

class IListeColonnesCatalogue;
class TCatalogueColonnes;
class TColonnesFamillesServices;
struct TParametresUtilisateurAffichageTri;

struct TContexteEditionDesListes
{
    // Required: the open base's catalogue.
    TCatalogueColonnes* Catalogue = nullptr;
    TypeEnumereListe Genre = TypeEnumereListe::ListeAffichageMatiere;
    // The list being customised and, for the teachers' services, the totals list; null: not on
    // screen (only the catalogue changes).
    IListeColonnesCatalogue* Liste = nullptr;
    IListeColonnesCatalogue* ListeTotaux = nullptr;
    // The screen-size class whose width a reset column takes in the list.
    TypeGenreResolution Resolution = TypeGenreResolution::Taille1024X768;

    // The teaching-services display is the current display, and its kind of services.
    bool AffichageServicesActif = false;
    TypeGenreService GenreService = TypeGenreService::ServiceMatiere;
    // The family columns of the services list (services display only).
    TColonnesFamillesServices* Familles = nullptr;
    // The current list is the promotions' (its partition box is offered).
    bool ListeClassesCourante = false;

    // The user's sort columns, reset when their column is hidden; null: none to check.
    TParametresUtilisateurAffichageTri* Tri = nullptr;
    // The user's family choice of the teachers' services.
    std::function<TypeFamilleServiceProf()> FamilleServiceProf;
    std::function<void(TypeFamilleServiceProf)> DefinirFamilleServiceProf;
    // The user's "partitions in the promotion list".
    std::function<bool()> PartitionDansListe;
    std::function<void(bool)> DefinirPartitionDansListe;

    // The catalogue withdraws what the base does not offer (dummies, unused options).
    std::function<void()> RetirerColonnesNonProposees;
    // The current display's primary list applies its columns again; empty: none.
    std::function<void()> MettreAJourColonnes;
    // The services display computes and builds its columns again (with its family entries).
    std::function<void()> RafraichirServices;
    // The services display lays its panel out again.
    std::function<void()> RetaillerServices;
    // The promotion list shows again (its partitions).
    std::function<void()> RafraichirListeClasses;
    // The current display is laid out again once the dialog is closed.
    std::function<void()> Retailler;
};

// The modal dialog "Personnalisation des listes" over the context: nothing without a catalogue.
// Every change is made inside one catalogue transaction, committed by "Fermer", rolled back by
// "Annuler" or the title bar's cross.
void OuvrirPersonnalisationDesListes(const TContexteEditionDesListes& AContexte);

} // namespace orv
