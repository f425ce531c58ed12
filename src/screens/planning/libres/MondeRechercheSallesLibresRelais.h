#pragma once
// TMondeRechercheSallesLibresRelais: the free-room screen's world that lasts as long as the
// program, answering through the world of the open base of the moment. A screen made while a base
// was open may outlive it (the displays are released after the base closes, and may be kept for
// the next one): through the relay it never reaches a freed world; without one every question
// gets an empty answer and nothing is searched nor placed.
//
//   TMondeRechercheSallesLibresRelais relais([&] { return mondeDeLaBase.get(); });
//
// Threads: the user-interface thread only.

#include "screens/planning/libres/MondeRechercheSallesLibres.h"

#include <functional>

namespace orv {

class TMondeRechercheSallesLibresRelais : public IMondeRechercheSallesLibres
{
public:
    // AMonde: the world of the open base, null between bases.
    explicit TMondeRechercheSallesLibresRelais(std::function<IMondeRechercheSallesLibres*()> AMonde)
        : FMondeCourant(std::move(AMonde))
    {
    }

    uint32_t PlacesParJour() const override;
    uint32_t PlacesParHeure() const override;
    QString DureeEnChaine(uint32_t APlaces) const override;
    TypeDomaine SemainesVerrouillees() const override;
    TypeDomaine SemainesTraitement() const override;
    TTempsJoursHoraires TempsJoursHoraires() const override;
    TypeGenreListe GenreListeCourant() const override;
    uint32_t NombreSelectionnes() const override;
    std::optional<TDemandeSelectionnee> DemandeSelectionnee() const override;
    TEtatFicheCoursSalles EtatFicheCours() const override;
    bool DroitSallesCoursProteges() const override;
    bool ModeModification() const override;
    bool DroitVisualisationReservationSalle() const override;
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
    TypeChampsDuTriSallesLibres ChampTri() const override;
    bool LibresAuMoinsUneSemaine() const override;
    void DefinirLibresAuMoinsUneSemaine(bool AValeur) override;
    uint32_t ModeleCoursCourant() const override;
    void DefinirModeleCoursCourant(uint32_t AModele) override;
    uint8_t PerimetreSalles() const override;
    void DefinirPerimetreSalles(uint8_t APerimetre) override;
    uint32_t DureeRecherche() const override;
    void DefinirDureeRecherche(uint32_t ADuree) override;
    TFicheRechercheSalles PreparerFiche(TypeRechercheSalle AMode, const TypeDomaine& ASemaines, uint32_t ADuree) override;
    void DefinirDureeFiche(uint32_t ADuree) override;
    void ChangerDomaineRecherche(TypeRechercheSalle AMode, const TypeDomaine& ASemaines) override;
    void InitialiserRechercheSalles() override;
    void LibererRechercheSalles() override;
    bool RechercherPlacesLibres(TypeRechercheSalle AMode, const std::vector<uint32_t>& ASousFamilles, uint32_t AEffectif, bool AToutesRubriques, bool ASemaineParSemaine, uint32_t ASite) override;
    uint32_t NombreSallesLibres(uint32_t APlace, bool ASemaineParSemaine, bool& ACouvert) const override;
    TXiPlaceLibre* TablePlace(uint32_t APlace) const override;
    TXiSalleLibre* SallesLibres() const override;
    TSalleAffichee Salle(const TypeSalleLibre& ALigne) const override;
    bool DiagnosticIncompatible(uint32_t APlace) const override;
    void DefinirPlaceChoisie(uint32_t APlace) override;
    void CumulerSallesChoisies() override;
    TypeDomaine DomaineSallesExistantes() const override;
    QString TexteCumulSallesExistantes() const override;
    TypeDomaine DomaineSallesChoisies() const override;
    QString TexteCumulSalles() const override;
    bool DeplacerCoursALaPlaceChoisie(TypeRechercheSalle AMode, uint32_t AModele, uint32_t& ASalle) override;
    void MontrerCoursPlace(TypeGenreListe AGenre, uint32_t ASalle) override;
    void AfficherFicheCoursFlottante(bool AVisible) override;

private:
    IMondeRechercheSallesLibres* FMonde() const { return FMondeCourant ? FMondeCourant() : nullptr; }

    std::function<IMondeRechercheSallesLibres*()> FMondeCourant;
};

} // namespace orv
