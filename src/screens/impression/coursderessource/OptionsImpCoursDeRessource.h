#pragma once
// The options both presentations of the courses-of-a-resource print share: the period printed
// (its dates and weeks), black and white, the components' courses of a grouping, and what the
// period heading shows (dates, week numbers). Only the last three are kept with the dialog's
// settings; the dialog sets the period and black and white before each print.
//
//   TOptionsImpCoursDeRessource o(parametres.DomaineAffichage());
//   o.LireProps(reglages);

#include "platform/rtl/DateTime.h"
#include "values/temps/Domaine.h"

namespace orv {

class TProprietes;

class TOptionsImpCoursDeRessource
{
public:
    // The weeks the user displays, for the printed period's weeks until the dialog sets them.
    explicit TOptionsImpCoursDeRessource(const TypeDomaine& ADomaineAffichage) : Domaine(ADomaineAffichage) {}
    virtual ~TOptionsImpCoursDeRessource() = default;

    TDateTime FDateDebut;
    TDateTime FDateFin;
    TypeDomaine Domaine;
    bool NoirEtBlanc = false;
    bool BPourRegroupementCoursComposante = false;
    bool AvecDate = false;
    bool AvecNumeroSemaine = false;

    // "AvecRegroupementCoursComposante", "AvecDate", "AvecNumeroSemaine"; false when absent.
    virtual void LireProps(const TProprietes& AProprietes);
    virtual void EcrireProps(TProprietes& AProprietes) const;
};

} // namespace orv
