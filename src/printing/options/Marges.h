#pragma once
// Margins and gutters of the print settings: up to four lengths in one unit (centimetres by
// default, pixels or inches), even slots horizontal and odd slots vertical, each also read in
// pixels of the pages being generated. The classes below name the slots they use.
//
//   TMarges m;                  // 0 cm on every side
//   m.SetGauche(1);
//   m.GaucheEnPixels();         // 236 at 600 pixels per inch
//   m.SetGaucheEnPixels(50);    // the whole set is now in pixels

#include "printing/plateforme/ConvertisseurUnitesImp.h"

#include <array>
#include <cstdint>

namespace orv {

class TMargesBase
{
public:
    virtual ~TMargesBase() = default;

    TypeUniteImp Unite = TypeUniteImp::impCentimetre;

    long double Marge(int ASlot) const { return FMarges[size_t(ASlot)]; }
    void SetMarge(int ASlot, long double AValeur) { FMarges[size_t(ASlot)] = AValeur; }
    // The slot's length in pixels of the pages being generated (an even slot horizontally).
    int32_t GetMargeEnPixels(int ASlot) const;
    // The unit and the four slots of any margin set.
    void Assign(const TMargesBase& ASource);

protected:
    std::array<long double, 4> FMarges{};
};

// The space below or above something.
class TMargeVerticale : public TMargesBase
{
public:
    long double Vertical() const { return FMarges[1]; }
    void SetVertical(long double AValeur) { FMarges[1] = AValeur; }
    int32_t VerticalEnPixels() const { return GetMargeEnPixels(1); }
};

class TGouttieres : public TMargesBase
{
public:
    long double Horizontal() const { return FMarges[0]; }
    void SetHorizontal(long double AValeur) { FMarges[0] = AValeur; }
    long double Vertical() const { return FMarges[1]; }
    void SetVertical(long double AValeur) { FMarges[1] = AValeur; }
    int32_t HorizontalEnPixels() const { return GetMargeEnPixels(0); }
    int32_t VerticalEnPixels() const { return GetMargeEnPixels(1); }
};

class TMarges : public TMargesBase
{
public:
    long double Gauche() const { return FMarges[0]; }
    long double Haut() const { return FMarges[1]; }
    long double Droite() const { return FMarges[2]; }
    long double Bas() const { return FMarges[3]; }
    void SetGauche(long double AValeur) { FMarges[0] = AValeur; }
    void SetHaut(long double AValeur) { FMarges[1] = AValeur; }
    void SetDroite(long double AValeur) { FMarges[2] = AValeur; }
    void SetBas(long double AValeur) { FMarges[3] = AValeur; }

    int32_t GaucheEnPixels() const { return GetMargeEnPixels(0); }
    int32_t HautEnPixels() const { return GetMargeEnPixels(1); }
    int32_t DroiteEnPixels() const { return GetMargeEnPixels(2); }
    int32_t BasEnPixels() const { return GetMargeEnPixels(3); }
    // Stores the pixels in the slot and turns the whole set to pixels without converting the
    // other slots: callers set all four.
    void SetMargeEnPixels(int ASlot, int32_t AValeur);
    void SetGaucheEnPixels(int32_t AValeur) { SetMargeEnPixels(0, AValeur); }
    void SetHautEnPixels(int32_t AValeur) { SetMargeEnPixels(1, AValeur); }
    void SetDroiteEnPixels(int32_t AValeur) { SetMargeEnPixels(2, AValeur); }
    void SetBasEnPixels(int32_t AValeur) { SetMargeEnPixels(3, AValeur); }

    TypeMillimetres GetMargeEnMillimetres(int ASlot) const { return EnMillimetres(FMarges[size_t(ASlot)], ASlot % 2 == 0); }
    TypeMillimetres GaucheEnMillimetres() const { return GetMargeEnMillimetres(0); }
    TypeMillimetres HautEnMillimetres() const { return GetMargeEnMillimetres(1); }
    TypeMillimetres DroiteEnMillimetres() const { return GetMargeEnMillimetres(2); }
    TypeMillimetres BasEnMillimetres() const { return GetMargeEnMillimetres(3); }
    // A length in the set's unit, in millimetres (pixels through the screen's).
    TypeMillimetres EnMillimetres(long double ADim, bool AEstHorizontale) const;
};

class TMargesHautEtBas : public TMargesBase
{
public:
    long double Haut() const { return FMarges[1]; }
    long double Bas() const { return FMarges[3]; }
    void SetHaut(long double AValeur) { FMarges[1] = AValeur; }
    void SetBas(long double AValeur) { FMarges[3] = AValeur; }
    int32_t HautEnPixels() const { return GetMargeEnPixels(1); }
    int32_t BasEnPixels() const { return GetMargeEnPixels(3); }
};

} // namespace orv
