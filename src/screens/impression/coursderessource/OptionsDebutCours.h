#pragma once
// TOptionsDebutCours: the options of the course-start print besides those of every printed
// list: one resource a page, and the colours of the period column's ruler (the weeks taught,
// the month bands and every second band). The colours' defaults are handed in (the skin's dark
// colour for the weeks taught); RetablirCouleurs puts them back.
//
//   TOptionsDebutCours o(CouleursDebutCoursParDefaut(JeuxCouleursReference()));
//   o.LireProps(reglages);   // a key that is absent leaves its field

#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/plateforme/CouleursImpression.h"

namespace orv {

struct TJeuxCouleurs;

struct TCouleursDebutCours
{
    TColor Presence = 0;
    TColor Fond = 0x00FFFFFF;
    TColor Alternee = 0x00C8C8C8;
};

// The skin's dark colour for the weeks taught, white bands alternating with a light grey.
TCouleursDebutCours CouleursDebutCoursParDefaut(const TJeuxCouleurs& ACouleurs);

class TOptionsDebutCours : public TOptionsImprimableListe
{
public:
    explicit TOptionsDebutCours(TCouleursDebutCours ADefauts = {});

    bool FAvecSautDePage = false;
    TColor FCouleurPresence = 0;
    TColor FCouleurFond = 0;
    TColor FCouleurAlternee = 0;

    void RetablirCouleurs();
    const TCouleursDebutCours& CouleursParDefaut() const { return FDefauts; }

    // After the keys of every list: "UneRessourceParPage", "CouleurPresence", "CouleurFond",
    // "CouleurAlternee"; a key that is absent leaves its field.
    void LireProps(const TProprietes& AProps) override;
    void EcrireProps(TProprietes& AProps) const override;

private:
    TCouleursDebutCours FDefauts;
};

} // namespace orv
