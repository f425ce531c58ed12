#pragma once
// The texts of the cursus that other screens, services and printouts show: the nature of a
// subject in a cursus, and the cursus a promotion, TD or option follows with their calendar
// periods. They read the base and the user's labels of the context and keep no state.
//
//   const TContexteCursus c{base, parametres, {}};
//   TStrRessourceCursus::StrCursusDeLaPromotion(c, promo);  // "Toute l'année : L1 - Licence 1, Semestre 2 : L1S2"
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>

namespace orv {

struct TContexteCursus;

class TStrMatiereCursus
{
public:
    // "Au choix" for an optional subject, "Obligatoire" otherwise; empty when there is no such
    // subject in a cursus.
    static QString StrNatureDuMatiereCursus(const TContexteCursus& AContexte, uint32_t ANumeroMatiereCursus);
};

class TStrRessourceCursus
{
public:
    // The cursus of a promotion, TD or option, one text per period (the whole year first, then
    // P1 to P5), each "period : cursus" when its link names a calendar, joined by ", "; empty
    // for another kind of resource or no resource.
    static QString StrCursusDeLaPromotion(const TContexteCursus& AContexte, uint32_t ANumeroRessource);
    // One link: "<calendar> period : cursus" when it names a calendar that exists, else the
    // cursus alone; empty when there is no such link.
    static QString StrNomCursusEtPeriode(const TContexteCursus& AContexte, uint32_t ANumeroRessourceCursus);
};

} // namespace orv
