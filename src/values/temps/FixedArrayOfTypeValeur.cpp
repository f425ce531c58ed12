/*
 * Keeps one 32-bit value per school week and applies reads, additions and removals to one week or
 * to a set of weeks. Single-week methods reach their slot through Case, which checks the number,
 * while most set methods walk the set's bit mask and index FValeurs directly. Two-word methods
 * split a slot into signed halves, work on each half and pack them again. Removals share one
 * countdown rule, and their set forms collect the weeks for which it answered false.
 */
#include "values/temps/FixedArrayOfTypeValeur.h"

#include "core/outils/MethodesMathematique.h"
#include "platform/rtl/Exception.h"

#include <algorithm>
#include <limits>

namespace orv {

namespace {

// Calls AFaire(week) for every week 1..52 of the set.
template <class F>
void PourChaqueSemaine(const TypeDomaine& ADomaine, F AFaire)
{
    // Bit n of the mask stands for week n. Each turn handles the lowest set bit and v & (v - 1)
    // clears it: 0b0110 gives week 1, then week 2, then stops. The callbacks index s - 1 without a
    // check, so the mask must hold no bit outside 1 to 52.
    for (uint64_t v = ADomaine.Masquee(); v; v &= v - 1)
        AFaire(uint32_t(std::countr_zero(v)));
}

int32_t Assembler(int16_t AMot1, int16_t AMot2)
{
    // Going through uint16_t stops a negative word 1 from spreading its sign over word 2: (-2, 7)
    // packs to 0x0007FFFE.
    return int32_t((uint32_t(uint16_t(AMot2)) << 16) | uint16_t(AMot1));
}

// Runs a counter down: false when AValeur used it up.
template <class T>
bool EnleverDe(T& ACompteur, T AValeur)
{
    // A counter already at 0 or below answers true, so false marks only the call that brings it to
    // zero.
    if (ACompteur <= 0)
        return true;
    if (AValeur >= ACompteur) {
        ACompteur = 0;
        return false;
    }
    // A negative AValeur raises the counter, so the difference is taken in 64 bits and capped at
    // the top of T. No lower cap is needed: AValeur is below the counter here, so the rest is at
    // least 1.
    const int64_t reste = int64_t(ACompteur) - AValeur;
    ACompteur = T(std::min<int64_t>(reste, std::numeric_limits<T>::max()));
    return true;
}

} // namespace

int32_t& TFixedArrayOfTypeValeur::Case(uint32_t ASemaine)
{
    // Week 0 must be refused before the subtraction below, which would wrap around to a huge
    // index.
    if (ASemaine < 1 || ASemaine > 52)
        throw ERangeError(QStringLiteral("Semaine %1 hors de l'année scolaire (1 à 52).").arg(ASemaine));
    return FValeurs[ASemaine - 1];
}

const int32_t& TFixedArrayOfTypeValeur::Case(uint32_t ASemaine) const
{
    // Shares the range check with the other overload; the cast is harmless because Case itself
    // writes nothing.
    return const_cast<TFixedArrayOfTypeValeur*>(this)->Case(ASemaine);
}

int32_t TFixedArrayOfTypeValeur::Valeur(uint32_t ASemaine) const { return Case(ASemaine); }

void TFixedArrayOfTypeValeur::SetValeur(uint32_t ASemaine, int32_t AValeur) { Case(ASemaine) = AValeur; }

int32_t TFixedArrayOfTypeValeur::ValeurExtreme(const TypeDomaine& ADomaine, bool AMaximum) const
{
    // Starts from the bound that any value can replace, so an empty set returns that bound.
    int32_t extreme = AMaximum ? MoinsInfini : PlusInfini;
    PourChaqueSemaine(ADomaine, [&](uint32_t s) {
        extreme = AMaximum ? std::max(extreme, FValeurs[s - 1]) : std::min(extreme, FValeurs[s - 1]);
    });
    return extreme;
}

void TFixedArrayOfTypeValeur::Initialiser(int32_t AValeurInitiale, const TypeDomaine& ADomaineFiltre)
{
    // Weeks outside the set lose their old value too, whereas the Copier overloads that take a set
    // leave such weeks untouched.
    FValeurs.fill(0);
    PourChaqueSemaine(ADomaineFiltre, [&](uint32_t s) { FValeurs[s - 1] = AValeurInitiale; });
}

void TFixedArrayOfTypeValeur::Initialiser(int16_t AValeurMot1, int16_t AValeurMot2, const TypeDomaine& ADomaineFiltre)
{
    Initialiser(Assembler(AValeurMot1, AValeurMot2), ADomaineFiltre);
}

void TFixedArrayOfTypeValeur::Copier(const TFixedArrayOfTypeValeur& ASource) { FValeurs = ASource.FValeurs; }

void TFixedArrayOfTypeValeur::Copier(const TFixedArrayOfTypeValeur& ASource, const TypeDomaine& ADomaine)
{
    PourChaqueSemaine(ADomaine, [&](uint32_t s) { FValeurs[s - 1] = ASource.FValeurs[s - 1]; });
}

void TFixedArrayOfTypeValeur::Copier(const TFixedArrayOfTypeValeur& ASource, const TypeDomaine& ADomaine,
                                     int32_t AValeurEntiere)
{
    PourChaqueSemaine(ADomaine, [&](uint32_t s) {
        // PlusInfini is a wildcard here, so this overload cannot pick out just the weeks whose
        // source value is PlusInfini.
        if (AValeurEntiere == PlusInfini || ASource.FValeurs[s - 1] == AValeurEntiere)
            FValeurs[s - 1] = ASource.FValeurs[s - 1];
    });
}

void TFixedArrayOfTypeValeur::RemplacerValeurEntiere(int32_t AAncienneValeur, int32_t ANouvelleValeur,
                                                     const TypeDomaine& ADomaineFiltre)
{
    PourChaqueSemaine(ADomaineFiltre, [&](uint32_t s) {
        if (FValeurs[s - 1] == AAncienneValeur)
            FValeurs[s - 1] = ANouvelleValeur;
    });
}

void TFixedArrayOfTypeValeur::Ajouter(int32_t AValeur, uint32_t ASemaine)
{
    TMethodesMathematique::IncrementerSansDebordement(Case(ASemaine), AValeur);
}

void TFixedArrayOfTypeValeur::Ajouter(int32_t AValeur, const TypeDomaine& ADomaine)
{
    PourChaqueSemaine(ADomaine, [&](uint32_t s) { TMethodesMathematique::IncrementerSansDebordement(FValeurs[s - 1], AValeur); });
}

void TFixedArrayOfTypeValeur::Ajouter(const TFixedArrayOfTypeValeur& AValeurs, const TypeDomaine& ADomaine)
{
    PourChaqueSemaine(ADomaine,
                      [&](uint32_t s) { TMethodesMathematique::IncrementerSansDebordement(FValeurs[s - 1], AValeurs.FValeurs[s - 1]); });
}

void TFixedArrayOfTypeValeur::Ajouter(int16_t AValeurMot1, int16_t AValeurMot2, uint32_t ASemaine)
{
    int32_t& v = Case(ASemaine);
    // The halves are added apart, so an overflow in word 1 never carries into word 2: 32000 + 1000
    // stops at 32767 and word 2 sees only its own increment.
    int16_t mot1 = int16_t(uint32_t(v) & 0xFFFFu);
    int16_t mot2 = int16_t(uint32_t(v) >> 16);
    TMethodesMathematique::IncrementerSansDebordement(mot1, AValeurMot1);
    TMethodesMathematique::IncrementerSansDebordement(mot2, AValeurMot2);
    v = Assembler(mot1, mot2);
}

void TFixedArrayOfTypeValeur::Ajouter(int16_t AValeurMot1, int16_t AValeurMot2, const TypeDomaine& ADomaine)
{
    PourChaqueSemaine(ADomaine, [&](uint32_t s) { Ajouter(AValeurMot1, AValeurMot2, s); });
}

void TFixedArrayOfTypeValeur::PrendreMaxValeurEntiere(const TFixedArrayOfTypeValeur& AValeurs,
                                                      const TypeDomaine& ADomaine)
{
    // Compares whole signed integers. For slots holding two words, word 2 therefore decides first,
    // as it is the high half.
    PourChaqueSemaine(ADomaine,
                      [&](uint32_t s) { FValeurs[s - 1] = std::max(FValeurs[s - 1], AValeurs.FValeurs[s - 1]); });
}

bool TFixedArrayOfTypeValeur::Enlever(int32_t AValeur, uint32_t ASemaine)
{
    return EnleverDe(Case(ASemaine), AValeur);
}

TypeDomaine TFixedArrayOfTypeValeur::Enlever(int32_t AValeur, const TypeDomaine& ADomaine)
{
    TypeDomaine epuisees;
    PourChaqueSemaine(ADomaine, [&](uint32_t s) {
        if (!EnleverDe(FValeurs[s - 1], AValeur))
            epuisees.Ajouter(s);
    });
    return epuisees;
}

bool TFixedArrayOfTypeValeur::EnleverBits(uint32_t ABits, uint32_t ASemaine)
{
    int32_t& v = Case(ASemaine);
    // A week without bits answers true, so the set overload does not report it as newly emptied.
    if (v == 0)
        return true;
    v = int32_t(uint32_t(v) & ~ABits);
    return v != 0;
}

TypeDomaine TFixedArrayOfTypeValeur::EnleverBits(uint32_t ABits, const TypeDomaine& ADomaine)
{
    TypeDomaine videes;
    PourChaqueSemaine(ADomaine, [&](uint32_t s) {
        if (!EnleverBits(ABits, s))
            videes.Ajouter(s);
    });
    return videes;
}

bool TFixedArrayOfTypeValeur::Enlever(int16_t AValeurMot1, int16_t AValeurMot2, uint32_t ASemaine)
{
    int32_t& v = Case(ASemaine);
    int16_t mot1 = int16_t(uint32_t(v) & 0xFFFFu);
    int16_t mot2 = int16_t(uint32_t(v) >> 16);
    // A word 1 at 0 or below also answers true, so word 2 is still counted down: removing (1, 3)
    // from (0, 10) leaves (0, 7).
    bool reste = EnleverDe(mot1, AValeurMot1);
    if (reste)
        reste = EnleverDe(mot2, AValeurMot2);
    v = Assembler(mot1, mot2);
    return reste;
}

TypeDomaine TFixedArrayOfTypeValeur::Enlever(int16_t AValeurMot1, int16_t AValeurMot2, const TypeDomaine& ADomaine)
{
    TypeDomaine epuisees;
    PourChaqueSemaine(ADomaine, [&](uint32_t s) {
        if (!Enlever(AValeurMot1, AValeurMot2, s))
            epuisees.Ajouter(s);
    });
    return epuisees;
}

} // namespace orv
