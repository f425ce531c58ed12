#pragma once
// The creation form's reading over the open base and the connected user's settings: the time
// grid, the locked weeks, the characteristics lists in their display order, the course
// templates the user may apply, and his remembered choices. The processing weeks and the
// captions come from the caller (they belong to the screens above).
// Threads: the user-interface thread only.

#include "operations/creation/ContexteCreationCours.h"

#include <functional>

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;

class TParametresCreationCoursBase : public IParametresCreationCours
{
public:
    // AParametres may be null (no settings: defaults, nothing remembered).
    TParametresCreationCoursBase(TBaseXiOV& ABase, TParametresUtilisateur* AParametres);

    std::function<TypeDomaine()> Traitement;
    std::function<QString(const TRubrique*)> Libelle;
    std::function<QString(uint32_t)> Nom;
    // The settings window the form's "..." buttons open (nothing when empty).
    std::function<void(const QString&, const QString&)> Parametres;

    TypeDomaine DomaineTraitement() override;
    TypeDomaine DomaineVerrouillage() override;
    uint32_t PlacesParJour() override;
    uint32_t NombreJours() override;
    QString PremierJourTexte() override;
    bool PauseActive() override;
    QString TexteDuree(uint32_t APlaces) override;
    std::vector<TypeElementCreation> Typologies() override;
    std::vector<TypeElementCreation> Ponderations() override;
    std::vector<TypeElementCreation> Sites() override;
    std::vector<TypeElementCreation> ModelesApplicables() override;
    bool LireModele(uint32_t ANumero, TypeModeleCours& AModele) override;
    uint32_t DureeTypologie(uint32_t ATypologie) override;
    uint32_t TypologieAucun() override;
    uint32_t PonderationDefaut() override;
    uint32_t NumeroTypologie() override;
    uint32_t NumeroPonderation() override;
    uint32_t ModeleCourant() override;
    TypeGenreDisponibilite GenreAffectationDispo() override;
    void RetenirChoix(uint32_t ATypologie, uint32_t APonderation, uint32_t AModele) override;
    void RetenirGenreAffectationDispo(TypeGenreDisponibilite AGenre) override;
    void OuvrirParametres(const QString& AGroupe, const QString& AOnglet) override
    {
        if (Parametres)
            Parametres(AGroupe, AOnglet);
    }
    uint32_t UtilisateurConnecte() override;
    QString LibelleRubrique(const TRubrique* ARubrique) override;
    QString NomRessource(uint32_t ARessource) override;
    uint32_t CalendrierRessource(uint32_t ARessource) override;
    uint32_t SiteSalle(uint32_t ARessource) override;

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur* FParametres;
};

} // namespace orv
