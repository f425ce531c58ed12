#pragma once
// The list part of a display as the display engine keeps it for each kind of list: the list
// screen showing that kind, or the null display (AffichageListeParDefaut.h) when none does.
// Commands that act on "the current list" reach its selection through it.

#include "core/objet/Interface.h"
#include "domain/enums/Enumerations.h"
#include "values/conteneurs/Ensemble.h"

#include <cstdint>
#include <vector>

class QRect;

namespace orv {

class TSXSkinListe;
struct TypeInfoRetaillage;

struct IAffichageListeOV : virtual IInterface
{
    ORV_INTERFACE("{3E7C2B94-51A8-4D6F-8C0B-7A2E9F4D1C63}")
    // The list control, or nullptr.
    virtual TSXSkinListe* Liste() = 0;
    virtual void InitialiserListe() = 0;
    virtual void MettreAJourColonnes() = 0;
    virtual void MettreAJourLignes() = 0;
    virtual TypeGenreListe GenreListe() = 0;
    // Lays the list out in ARect, which it may narrow.
    virtual void RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect) = 0;
    virtual TEMPLATE_ENSEMBLE<uint32_t> GetSelection() = 0;
    virtual void SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection) = 0;
    virtual void SupprimerSelection() = 0;
    virtual void ActualiserListe() = 0;
    virtual void DesactiverListe() = 0;
    virtual void CreerDefautPopupListe() = 0;
    // The selection in the order of the list's lines.
    virtual std::vector<uint32_t> GetSelectionTriee() = 0;
    virtual void ToutSelectionner() = 0;
};

} // namespace orv
