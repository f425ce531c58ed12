#pragma once
// IMondeImpressionOccupationMatiere: what the print of the weekly hours by subject asks of the
// program beside the services of every print dialog without a column list: the counts of the
// promotions of the three data choices, those promotions in display order, the user's display
// period and what the printed lists read (TSourceOccupationMatiere). The program answers over the
// open base and the user's settings; tests hand a small base of their own.
//
// Threads: the user-interface thread only.

#include "screens/impression/ficheliste/MondeImpressionRapport.h"
#include "printing/listes/DecompteImp.h"
#include "screens/impression/rapports/ValeursOccupationMatiere.h"
#include "platform/rtl/DateTime.h"
#include "printing/plateforme/CouleursImpression.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

struct TSourceOccupationMatiere
{
    // The values of the promotions over the period (CalculerOccupationMatiere with the user's
    // settings).
    std::function<TOccupationMatiere(const std::vector<uint32_t>& APromotions, const TypeDomaine& ADomaine)> Calculer;
    // Empty for a promotion that no longer exists.
    std::function<QString(uint32_t APromotion)> NomPromotion;
    // The document of a list that starts with that promotion (its unique key text).
    std::function<QString(uint32_t APromotion)> NomDocument;
    // A subject's name by the user's display labels.
    std::function<QString(uint32_t AMatiere)> NomMatiere;
    TDateTime PremiereDate;
    bool SemainesCalendaires = false;
    // The skin's dark colour, behind the totals.
    TColor CouleurFonce = 0x00804000;
};

class IMondeImpressionOccupationMatiere : public IMondeImpressionRapport
{
public:
    virtual TypeDecompteDonneesImp Decompte() = 0;
    virtual std::vector<uint32_t> PromotionsAImprimer(TypeChoixDonneesImp AChoix) = 0;
    virtual TypeDomaine DomaineAffichage() = 0;
    // Outlives the dialog's runs.
    virtual const TSourceOccupationMatiere& Source() = 0;
};

} // namespace orv
