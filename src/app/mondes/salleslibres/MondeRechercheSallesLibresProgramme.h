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
