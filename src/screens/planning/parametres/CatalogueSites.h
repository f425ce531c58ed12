#pragma once
// ICatalogueSites: the sites of the open base as the sites page edits them: the sites in name
// order with their colour and default flag, the travels between two sites with their delays,
// and the site parameters (mode of site changes, breaks 1 to 3, maximum changes a day). Every
// change goes through the site service; a change of a site, a travel or a parameter answers a
// TStatut whose refusal carries the service's reason for the page to tell once. The program's
// answer (CatalogueSitesProgramme.h) is the business layer's TSites; tests hand a fake.
//
// Threads: the user-interface thread only.

#include "data/sql/Couleur.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/Statut.h"
#include "timetable/parametres/ParametresSite.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class TSites;

class ICatalogueSites
{
public:
    virtual ~ICatalogueSites() = default;

    // ---- sites, ranked 1 to GetNombreSites() in name order
    virtual uint32_t GetNombreSites() const = 0;
    virtual uint32_t GetNumeroSite(uint32_t AOrdreTri) const = 0;
    virtual QString GetNomSite(uint32_t ANumeroSite) const = 0;
    virtual TColor GetCouleurSite(uint32_t ANumeroSite) const = 0;
    virtual bool EstUnSiteParDefaut(uint32_t ANumeroSite) const = 0;
    virtual bool EstSiteUtilise(uint32_t ANumeroSite) const = 0;
    virtual TStatut Creer(const QString& ANom, TColor ACouleur) = 0;
    virtual TStatut SetNomSite(uint32_t ANumeroSite, const QString& ANom) = 0;
    virtual TStatut SetCouleurSite(uint32_t ANumeroSite, TColor ACouleur) = 0;
    virtual TStatut Supprimer(uint32_t ANumeroSite) = 0;
    // A refusal says why (the service's reason), for the page to tell.
    virtual TStatut ModifierParDefaut(uint32_t ANumeroSite) = 0;

    // ---- travels: numbers 1 to GetNombreTrajets() may hold holes, 0 is none
    virtual std::vector<uint32_t> NumerosTrajets() const = 0;
    virtual QString GetNomSiteA(uint32_t ANumeroTrajet) const = 0;
    virtual QString GetNomSiteB(uint32_t ANumeroTrajet) const = 0;
    virtual int32_t GetDureeTrajet(uint32_t ANumeroTrajet) const = 0;
    virtual TStatut SetDureeTrajet(uint32_t ANumeroTrajet, int32_t ADuree) = 0;
    // The text of a delay value.
    virtual QString StrDureeTrajet(int32_t ADuree) const = 0;

    // ---- site parameters
    virtual TypeGenreActivation GetGenreActivation() const = 0;
    virtual TStatut SetGenreActivation(TypeGenreActivation AGenre) = 0;
    virtual bool GetActivationPause(int32_t APause) const = 0;
    virtual TStatut SetActivationPause(int32_t APause, bool AActive) = 0;
    virtual uint32_t GetPlacePause(int32_t APause) const = 0;
    virtual TStatut SetPlacePause(int32_t APause, uint32_t APlace) = 0;
    virtual uint32_t GetMaxChangements(TypeGenreRessource AGenre) const = 0;
    virtual TStatut SetMaxChangements(TypeGenreRessource AGenre, uint32_t AValeur) = 0;
};


} // namespace orv
