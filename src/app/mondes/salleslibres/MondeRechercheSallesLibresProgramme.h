#pragma once
// TMondeRechercheSallesLibresProgramme: the free-room screen's world over the open base. It owns
// the search sheet (a course sheet of its own beside the main one), the course operations' record
// over it and the program's answers to the search (MondeSallesLibresProgramme.h); it
// reads the base's week, the current list and its selection, the connected user's rights and
// settings, and shows the course once placed through the program's displays. Start-up makes one
// when a base has opened and frees it before the base closes.
//
//   TMondeRechercheSallesLibresProgramme monde({*base, operations, ecransListes});
//   TFicRechercheSallesLibres::Enregistrer(TRegistreClassesCadres::Programme(), [&] { return &monde; });
//
// Threads: the user-interface thread only.
//
// `app/mondes/salleslibres` holds the program's world (`TMondeRechercheSallesLibresProgramme`): it
// owns the search sheet beside the main course sheet and answers over the open base, the lists'
// state and the connected user; its family (`CreerEcransSallesLibres`), added by start-up,
// registers the screen's frame class, makes that world when a base has opened and frees it before
// the base closes, once the displays made over it are gone, and between bases the free-room display
// shows the registry's labelled placeholder. Each screen is handed that world and lives no longer
// than its base. The world shows the program's skinned endless waiting box while a search runs
// (hidden on every path, also when the search raises), and gives a booking its subject: the base's
// subject named "Réservation de salles" (whatever its code), created through the subject service
// when the base has none, so that booking from the room list works on a fresh base. The developers'
// grid colours are one process-wide record, like the other debug options; a colour text of its
// option file that is not a number keeps the key's built-in colour and is reported in the log
// ("orv.options"), so that a hand-edited file never stops the grids painting. The course grid
// controller (`TActionneurGrilleCours`) reaches the program through a third interface,
// `IMondeActionneurGrilleCours` (rights, connection mode, course creation and deletion, subjects,
// diagnoses of a resource), beside the placement operations' world; the frames, menus and list
// screens it does not see come through small interfaces of their own (`IFrameGrillePopup`,
// `IFrameGrilleDepot`, `IEcransSuppressionSelection`).

#include "platform/rtl/Possede.h"
#include "screens/planning/libres/MondeRechercheSallesLibresSurRecherche.h"

#include <memory>

namespace orv {

class TBaseXiOV;
class TContexteOperationsCoursProgramme;
class TMondeSallesLibresProgramme;
class TypeFicheCours;
struct IEcransExtraction;

// The room families of the base the connected user sees, by name, with their sub-families.
std::vector<TFamilleSalles> FamillesSallesDeBase(TBaseXiOV& ABase);

// What the world reads of start-up; all outlive it.
struct TSourcesMondeSallesLibres
{
    TBaseXiOV& Base;
    TContexteOperationsCoursProgramme& Operations;
    // The main course sheet as the lists load it, and its floating window.
    IEcransExtraction& Listes;
};

// Holds what the search's part of the world is built over, made before it.
struct TSupportRechercheSallesLibres
{
    explicit TSupportRechercheSallesLibres(const TSourcesMondeSallesLibres& ASources);
    ~TSupportRechercheSallesLibres();

    Possede<TypeFicheCours> FicheRecherche;
    Possede<TContexteOperationsCours> OperationsRecherche;
    Possede<TMondeSallesLibresProgramme> Environnement;
};

class TMondeRechercheSallesLibresProgramme : private TSupportRechercheSallesLibres,
                                             public TMondeRechercheSallesLibresSurRecherche
{
public:
    // The operations' main course sheet must exist (a base has been read): the search sheet is
    // made over its context.
    explicit TMondeRechercheSallesLibresProgramme(const TSourcesMondeSallesLibres& ASources);
    ~TMondeRechercheSallesLibresProgramme() override;
    TMondeRechercheSallesLibresProgramme(const TMondeRechercheSallesLibresProgramme&) = delete;
    TMondeRechercheSallesLibresProgramme& operator=(const TMondeRechercheSallesLibresProgramme&) = delete;

    TypeFicheCours& FicheRecherche() { return *TSupportRechercheSallesLibres::FicheRecherche; }

    // ---- the week of the base
    uint32_t PlacesParJour() const override;
    uint32_t PlacesParHeure() const override;
    QString DureeEnChaine(uint32_t APlaces) const override;
    TypeDomaine SemainesVerrouillees() const override;
    TypeDomaine SemainesTraitement() const override;
    TTempsJoursHoraires TempsJoursHoraires() const override;
    TypeDomaine SemainesFeriees() const override;

    // ---- the current list and the connected user
    TypeGenreListe GenreListeCourant() const override;
    uint32_t NombreSelectionnes() const override;
    std::optional<TDemandeSelectionnee> DemandeSelectionnee() const override;
    TEtatFicheCoursSalles EtatFicheCours() const override;
    bool DroitSallesCoursProteges() const override;
    bool ModeModification() const override;
    bool DroitVisualisationReservationSalle() const override;

    // ---- the criteria's sources
    std::vector<TFamilleSalles> FamillesSalles() const override;
    bool SitesActifs() const override;
    std::vector<TSiteSalles> Sites() const override;
    uint32_t RangSiteCoursCourant() const override;
    std::vector<TModeleCoursSalles> ModelesCours() const override;
    uint32_t DureeSansTypologie() const override;
    void OuvrirParametresModelesCours() override;
    uint32_t NombreSallesSelection() const override;
    uint32_t NombreSallesExtraites() const override;
    uint32_t NombreSalles() const override;

    // ---- the user's settings and the state kept between showings
    TypeChampsDuTriSallesLibres ChampTri() const override;
    bool SemainesCalendaires() const override;
    bool PlacementSurJourFerie() const override;
    bool LibresAuMoinsUneSemaine() const override;
    void DefinirLibresAuMoinsUneSemaine(bool AValeur) override;
    uint32_t ModeleCoursCourant() const override;
    void DefinirModeleCoursCourant(uint32_t AModele) override;
    uint32_t DureeRecherche() const override;
    void DefinirDureeRecherche(uint32_t ADuree) override;

    // ---- the search sheet and the search
    TFicheRechercheSalles PreparerFiche(TypeRechercheSalle AMode, const TypeDomaine& ASemaines,
                                        uint32_t ADuree) override;
    void LibererRechercheSalles() override;
    TSalleAffichee Salle(const TypeSalleLibre& ALigne) const override;

    // ---- placing
    void MontrerCoursPlace(TypeGenreListe AGenre, uint32_t ASalle) override;
    void AfficherFicheCoursFlottante(bool AVisible) override;

private:
    TypeFicheCours* FicheCoursPrincipale() const;
    std::vector<uint32_t> SelectionListe(TypeGenreListe AGenre) const;

    TSourcesMondeSallesLibres FSources;
    // In places; 0 while none was chosen in this base.
    uint32_t FDureeRecherche = 0;
};

} // namespace orv
