#pragma once
// The program's answers to the free-room search and to the placing at the chosen place: the
// connected user's settings and protections, the rooms of the open base, the room list's
// selection, the room rows' weeks kept in memory (the screen draws them and edits the focused
// row's alone), the booking-request list's selection, the skinned waiting box of the search and
// the booking subject, created when the base has none.
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "editing/libres/MondeSallesLibres.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TBaseXiOV;
class TypeFicheCours;
struct IProgression;

class TMondeSallesLibresProgramme : public IMondeSallesLibres
{
public:
    // ABase and AFicheRecherche (the search sheet) outlive this object.
    TMondeSallesLibresProgramme(TBaseXiOV& ABase, TypeFicheCours& AFicheRecherche);

    TypeDomaine PeriodeActive() const override;
    TypePonderationsCalculateur Ponderations() const override;
    TypeEtatCours EtatPourCoursPoseManuellement() const override;
    bool TestsAleatoiresEnCours() const override { return false; }
    bool CoursProtege(uint32_t ACours) const override;
    bool RessourceProtegee(uint32_t ARessource) const override;
    bool SalleVisible(uint32_t ASalle) const override;
    uint32_t SiteDeSalle(uint32_t ASalle) const override;
    std::vector<uint32_t> RubriquesDeSalle(uint32_t ASalle) const override;
    bool FiltreFamillesActif() const override;
    std::vector<uint32_t> SelectionListeSalles() const override;
    void MarquerSalleExtraite(uint32_t ASalle) override;
    Possede<IEditeurSemainesSalle> CreerEditeur() override;
    ~TMondeSallesLibresProgramme() override;
    TMondeSallesLibresProgramme(const TMondeSallesLibresProgramme&) = delete;
    TMondeSallesLibresProgramme& operator=(const TMondeSallesLibresProgramme&) = delete;

    void MontrerPatience(const QString& ACaption) override;
    void MasquerPatience() override;
    bool PatienceVisible() const { return bool(FPatience); }
    uint32_t PremiereDemandeSelectionnee() const override;
    uint32_t MatiereReservation() override;
    TStatutOu<uint32_t> CreerCoursSelonFiche(uint32_t AModele) override;
    void VerifierLiensSalles(uint32_t) override {}

private:
    TBaseXiOV& FBase;
    TypeFicheCours& FFicheRecherche;
    IPtr<IProgression> FPatience;
};

} // namespace orv
