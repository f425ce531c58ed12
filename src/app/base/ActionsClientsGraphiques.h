#pragma once
// What the graphical client does when a table of the open base changes, in the layers that keep
// its display data: the resources to bring up to date, the connected user's visibility rows,
// the computed flags of courses, the course sheet, the occupation rates and the translated
// labels. The table notifications (TNotifiableOV_ClientsGraphiques) decide when; this interface
// does the work, so that the program hands in its screens' layers and tests a recorder.

#include <cstdint>

namespace orv {

// The kinds of element that have a visibility row per user.
enum class TypeElementVisibilite : uint8_t
{
    Ressource,
    Cursus,
    Eleve,
    Matiere,
    Module,
    ModeleCours,
    Famille,
    Calendrier,
};

struct IActionsClientsGraphiques
{
    virtual ~IActionsClientsGraphiques() = default;

    // The resource's display is to be brought up to date.
    virtual void MarquerRessource(uint32_t ARessource) = 0;
    virtual void MarquerToutesRessources() = 0;
    // Every resource of the courses the family relation touches.
    virtual void MarquerRessourcesCoursFamille(uint32_t ARelationFamille) = 0;

    virtual void MettreAJourTauxOccupationRessources() = 0;
    virtual void AppliquerModificationTraduction() = 0;

    // The parent's extracted flag given to the family of the child course.
    virtual void ModifierEstExtraitFamilleCours(uint32_t ACours, bool AEstExtrait) = 0;
    // The course's computed flags, in this order after a change: visible for the user, inside
    // the current period, sort values.
    virtual void MettreAJourVisualisableCours(uint32_t ACours) = 0;
    virtual void MettreAJourDansDomaineCours(uint32_t ACours) = 0;
    virtual void MettreAJourTriCours(uint32_t ACours) = 0;

    // The course sheet: whether it shows the course, and the deleted courses it must check.
    virtual bool FicheCoursContient(uint32_t ACours) = 0;
    virtual void AjouterCoursSupprimeAVerifier(uint32_t ACours) = 0;

    // The connected user's visibility rows.
    virtual void AjouterVisibilite(TypeElementVisibilite AGenre, uint32_t ANumero) = 0;
    virtual void SupprimerVisibilite(TypeElementVisibilite AGenre, uint32_t ANumero) = 0;
    virtual void RendreCalendrierVisible(uint32_t ACalendrier) = 0;
    virtual void MettreAJourVisibiliteRelationRessources(uint32_t ARelation, bool AFiltrageDonneesActif) = 0;

    // The connected user's settings.
    virtual bool FiltrageDonneesActif() = 0;
    virtual uint32_t NumeroCalendrierCourant() = 0;
    virtual void SetNumeroCalendrierCourant(uint32_t ACalendrier) = 0;
};

// The display half of the actions, doing nothing: for a client that keeps no display up to date
// (the program's visibility bookkeeping, benches and tests); the visibility and settings half
// stays to be given.
class TActionsAffichageMuettes : public IActionsClientsGraphiques
{
public:
    void MarquerRessource(uint32_t) override {}
    void MarquerToutesRessources() override {}
    void MarquerRessourcesCoursFamille(uint32_t) override {}
    void MettreAJourTauxOccupationRessources() override {}
    void AppliquerModificationTraduction() override {}
    void ModifierEstExtraitFamilleCours(uint32_t, bool) override {}
    void MettreAJourVisualisableCours(uint32_t) override {}
    void MettreAJourDansDomaineCours(uint32_t) override {}
    void MettreAJourTriCours(uint32_t) override {}
    bool FicheCoursContient(uint32_t) override { return false; }
    void AjouterCoursSupprimeAVerifier(uint32_t) override {}
};

} // namespace orv
