#pragma once
// Weekly vectors: one signed 32-bit integer per week 1..52 of the school year, combined week by
// week and filtered by a week set (the grid of unavailabilities works out weeks of presence
// with them).
//
// Week sets are defined in a library built after this one, so the vector is written over the
// week-set type: that type only has to give its weeks as a 64-bit mask (week n at bit n) and to
// be built back from one, through a specialisation of TraitsSemainesDomaine. The plain 64-bit
// mask is usable as it is.

#include <array>
#include <cstdint>
#include <limits>
#include <span>

namespace orv {

// How a week-set type exposes its weeks:
//   static uint64_t Semaines(const D&)      the weeks, week n at bit n (other bits are ignored)
//   static D DepuisSemaines(uint64_t)        a week set holding exactly the weeks given
template <class D>
struct TraitsSemainesDomaine;

template <>
struct TraitsSemainesDomaine<uint64_t>
{
    static uint64_t Semaines(uint64_t ADomaine) { return ADomaine; }
    static uint64_t DepuisSemaines(uint64_t ASemaines) { return ASemaines; }
};

namespace vecteur_semaine {

inline constexpr int NombreSemaines = 52;
// Weeks 1..52: bits 1 to 52.
inline constexpr uint64_t MasqueSemaines = ((uint64_t(1) << 53) - 1) & ~uint64_t(1);

// Raises ERangeError for a week outside 1..52; out of line, so that the message and the
// exception types stay in the library's source (the check itself is inlined in every access).
[[noreturn]] void LeverSemaineHorsAnnee(int32_t ASemaine);

inline void VerifierSemaine(int32_t ASemaine)
{
    if (ASemaine < 1 || ASemaine > NombreSemaines)
        LeverSemaineHorsAnnee(ASemaine);
}

template <class D>
uint64_t Masque(const D& ADomaine)
{
    return TraitsSemainesDomaine<D>::Semaines(ADomaine) & MasqueSemaines;
}

inline bool Contient(uint64_t AMasque, int ASemaine)
{
    return ((AMasque >> ASemaine) & 1u) != 0;
}

} // namespace vecteur_semaine

// One value for each week 1..52; element 0 is week 1.
using TypeIntegerParSemaine = std::array<int32_t, vecteur_semaine::NombreSemaines>;

template <class TDomaine>
class _TEMPLATE_VECTEUR
{
public:
    enum TypeOperation : uint8_t { opAjouter, opSoustraire, opMultiplier, opMin, opMax };

    _TEMPLATE_VECTEUR() { Vider(); }

    void Vider() { FTab.fill(0); }

    // Value of a week 1..52 (ERangeError outside).
    int32_t Valeur(int32_t ASemaine) const
    {
        vecteur_semaine::VerifierSemaine(ASemaine);
        return FTab[size_t(ASemaine - 1)];
    }
    int32_t operator[](int32_t ASemaine) const { return Valeur(ASemaine); }

    void Incrementer(int32_t ASemaine, int32_t AValeur)
    {
        vecteur_semaine::VerifierSemaine(ASemaine);
        Appliquer(opAjouter, FTab[size_t(ASemaine - 1)], AValeur);
    }
    void Decrementer(int32_t ASemaine, int32_t AValeur)
    {
        vecteur_semaine::VerifierSemaine(ASemaine);
        Appliquer(opSoustraire, FTab[size_t(ASemaine - 1)], AValeur);
    }
    void Incrementer(const TDomaine& ADomaine, int32_t AValeur) { OpererScalaire(opAjouter, AValeur, ADomaine); }
    void Decrementer(const TDomaine& ADomaine, int32_t AValeur) { OpererScalaire(opSoustraire, AValeur, ADomaine); }

    void Ajouter(const _TEMPLATE_VECTEUR& AAutre) { OpererAutre(opAjouter, AAutre, vecteur_semaine::MasqueSemaines); }
    void Ajouter(const _TEMPLATE_VECTEUR& AAutre, const TDomaine& ADomaine)
    {
        OpererAutre(opAjouter, AAutre, vecteur_semaine::Masque(ADomaine));
    }
    void Soustraire(const _TEMPLATE_VECTEUR& AAutre) { OpererAutre(opSoustraire, AAutre, vecteur_semaine::MasqueSemaines); }
    void Soustraire(const _TEMPLATE_VECTEUR& AAutre, const TDomaine& ADomaine)
    {
        OpererAutre(opSoustraire, AAutre, vecteur_semaine::Masque(ADomaine));
    }
    void Multiplier(int32_t AValeur) { OpererMasque(opMultiplier, AValeur, vecteur_semaine::MasqueSemaines, 1); }

    void GarderMin(const _TEMPLATE_VECTEUR& AAutre) { OpererAutre(opMin, AAutre, vecteur_semaine::MasqueSemaines); }
    void GarderMin(const _TEMPLATE_VECTEUR& AAutre, const TDomaine& ADomaine)
    {
        OpererAutre(opMin, AAutre, vecteur_semaine::Masque(ADomaine));
    }
    void GarderMax(const _TEMPLATE_VECTEUR& AAutre) { OpererAutre(opMax, AAutre, vecteur_semaine::MasqueSemaines); }
    void GarderMax(const _TEMPLATE_VECTEUR& AAutre, const TDomaine& ADomaine)
    {
        OpererAutre(opMax, AAutre, vecteur_semaine::Masque(ADomaine));
    }
    void GarderMin(int32_t AValeur) { OpererMasque(opMin, AValeur, vecteur_semaine::MasqueSemaines, 1); }
    void GarderMin(int32_t AValeur, const TDomaine& ADomaine) { OpererScalaire(opMin, AValeur, ADomaine); }
    void GarderMax(int32_t AValeur) { OpererMasque(opMax, AValeur, vecteur_semaine::MasqueSemaines, 1); }
    void GarderMax(int32_t AValeur, const TDomaine& ADomaine) { OpererScalaire(opMax, AValeur, ADomaine); }

    // Element k of AValeurs (from 0) combines with week APremiereSemaine + k, for the weeks of
    // ADomaine, up to week 52 and the end of the values.
    void OpererVecteur(TypeOperation AOperation, std::span<const int32_t> AValeurs,
                       int32_t APremiereSemaine, const TDomaine& ADomaine)
    {
        const uint64_t masque = vecteur_semaine::Masque(ADomaine);
        for (size_t k = 0; k < AValeurs.size(); ++k) {
            const int64_t semaine = int64_t(APremiereSemaine) + k;
            if (semaine > vecteur_semaine::NombreSemaines)
                break;
            if (semaine >= 1 && vecteur_semaine::Contient(masque, int(semaine)))
                Appliquer(AOperation, FTab[size_t(semaine - 1)], AValeurs[k]);
        }
    }

    // Combines AValeur into every week of ADomaine from APremiereSemaine to 52.
    void OpererScalaire(TypeOperation AOperation, int32_t AValeur, const TDomaine& ADomaine,
                        int32_t APremiereSemaine = 1)
    {
        OpererMasque(AOperation, AValeur, vecteur_semaine::Masque(ADomaine), APremiereSemaine);
    }

    // True with the common value when every week of the set holds the same one; true with 0
    // for an empty set.
    bool ValeurHomogene(const TDomaine& ADomaine, int32_t& AValeur) const
    {
        const uint64_t masque = vecteur_semaine::Masque(ADomaine);
        AValeur = 0;
        bool premiere = true;
        for (int s = 1; s <= vecteur_semaine::NombreSemaines; ++s) {
            if (!vecteur_semaine::Contient(masque, s))
                continue;
            const int32_t v = FTab[size_t(s - 1)];
            if (premiere) {
                AValeur = v;
                premiere = false;
            } else if (v != AValeur) {
                return false;
            }
        }
        return true;
    }

    TDomaine OuEstPlusGrand(int32_t AValeur) const { return Ou([&](int32_t v, int) { return v > AValeur; }); }
    TDomaine OuEstPlusPetit(int32_t AValeur) const { return Ou([&](int32_t v, int) { return v < AValeur; }); }
    TDomaine OuEstEgal(int32_t AValeur) const { return Ou([&](int32_t v, int) { return v == AValeur; }); }
    TDomaine OuEstPlusGrand(const _TEMPLATE_VECTEUR& AAutre) const
    {
        return Ou([&](int32_t v, int s) { return v > AAutre.FTab[size_t(s - 1)]; });
    }
    TDomaine OuEstPlusPetit(const _TEMPLATE_VECTEUR& AAutre) const
    {
        return Ou([&](int32_t v, int s) { return v < AAutre.FTab[size_t(s - 1)]; });
    }

    // Largest value over the weeks of the set; the smallest integer for an empty set.
    int32_t Maximum(const TDomaine& ADomaine) const
    {
        const uint64_t masque = vecteur_semaine::Masque(ADomaine);
        int32_t m = std::numeric_limits<int32_t>::min();
        for (int s = 1; s <= vecteur_semaine::NombreSemaines; ++s)
            if (vecteur_semaine::Contient(masque, s) && FTab[size_t(s - 1)] > m)
                m = FTab[size_t(s - 1)];
        return m;
    }

    friend bool operator==(const _TEMPLATE_VECTEUR& a, const _TEMPLATE_VECTEUR& b) { return a.FTab == b.FTab; }

    // Weeks 1..52 at indexes 0..51.
    TypeIntegerParSemaine FTab;

private:
    // Sums and products wrap around on 32 bits, as the stored values always did.
    static void Appliquer(TypeOperation AOperation, int32_t& ACible, int32_t AValeur)
    {
        switch (AOperation) {
        case opAjouter: ACible = int32_t(uint32_t(ACible) + uint32_t(AValeur)); break;
        case opSoustraire: ACible = int32_t(uint32_t(ACible) - uint32_t(AValeur)); break;
        case opMultiplier: ACible = int32_t(uint32_t(ACible) * uint32_t(AValeur)); break;
        case opMin: if (AValeur < ACible) ACible = AValeur; break;
        case opMax: if (AValeur > ACible) ACible = AValeur; break;
        }
    }

    void OpererMasque(TypeOperation AOperation, int32_t AValeur, uint64_t AMasque, int32_t APremiereSemaine)
    {
        for (int s = APremiereSemaine < 1 ? 1 : int(APremiereSemaine); s <= vecteur_semaine::NombreSemaines; ++s)
            if (vecteur_semaine::Contient(AMasque, s))
                Appliquer(AOperation, FTab[size_t(s - 1)], AValeur);
    }

    void OpererAutre(TypeOperation AOperation, const _TEMPLATE_VECTEUR& AAutre, uint64_t AMasque)
    {
        for (int s = 1; s <= vecteur_semaine::NombreSemaines; ++s)
            if (vecteur_semaine::Contient(AMasque, s))
                Appliquer(AOperation, FTab[size_t(s - 1)], AAutre.FTab[size_t(s - 1)]);
    }

    template <class Predicat>
    TDomaine Ou(Predicat APredicat) const
    {
        uint64_t masque = 0;
        for (int s = 1; s <= vecteur_semaine::NombreSemaines; ++s)
            if (APredicat(FTab[size_t(s - 1)], s))
                masque |= uint64_t(1) << s;
        return TraitsSemainesDomaine<TDomaine>::DepuisSemaines(masque);
    }
};

class TMethodesIntegerParSemaine
{
public:
    TMethodesIntegerParSemaine() = delete;

    // The weeks of ADomaine whose value is strictly above ASeuil.
    template <class TDomaine>
    static TDomaine DomaineDepassantSeuil(const TypeIntegerParSemaine& AValeurs, int32_t ASeuil,
                                         const TDomaine& ADomaine)
    {
        const uint64_t masque = vecteur_semaine::Masque(ADomaine);
        uint64_t resultat = 0;
        for (int s = 1; s <= vecteur_semaine::NombreSemaines; ++s)
            if (vecteur_semaine::Contient(masque, s) && AValeurs[size_t(s - 1)] > ASeuil)
                resultat |= uint64_t(1) << s;
        return TraitsSemainesDomaine<TDomaine>::DepuisSemaines(resultat);
    }
};

} // namespace orv
