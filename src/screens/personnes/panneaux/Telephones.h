#pragma once
// A person's telephone numbers (fixed, mobile, office), the mobile's dialling prefix and the
// consent to SMS, as every telephone panel holds them. The host writes them and reads them
// back; each published setter trims the text (characters below 33 at both ends) and tells
// SurModification only when the stored value changes.

#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>

namespace orv {

enum class TypeGenreTelephone : uint8_t
{
    TGTFixe = 0,
    TGTPortable = 1,
    TGTBureau = 2,
};

// A set of kinds, one bit a kind.
class TypeGenresTelephones
{
public:
    constexpr TypeGenresTelephones() = default;
    constexpr TypeGenresTelephones(std::initializer_list<TypeGenreTelephone> AGenres)
    {
        for (TypeGenreTelephone g : AGenres)
            FBits = uint8_t(FBits | Bit(g));
    }
    static constexpr TypeGenresTelephones Tous()
    {
        return {TypeGenreTelephone::TGTFixe, TypeGenreTelephone::TGTPortable, TypeGenreTelephone::TGTBureau};
    }
    constexpr bool Contient(TypeGenreTelephone AGenre) const { return (FBits & Bit(AGenre)) != 0; }
    constexpr bool EstVide() const { return FBits == 0; }
    constexpr bool operator==(const TypeGenresTelephones&) const = default;

private:
    static constexpr uint8_t Bit(TypeGenreTelephone AGenre) { return uint8_t(1u << uint8_t(AGenre)); }
    uint8_t FBits = 0;
};

inline constexpr TypeGenreTelephone GenresTelephone[] = {TypeGenreTelephone::TGTFixe, TypeGenreTelephone::TGTPortable,
                                                          TypeGenreTelephone::TGTBureau};

// One number of the panels (named apart from the records' TypeTelephone, which holds a person's numbers).
struct TypeNumeroTelephonePanneau
{
    QString numero;
    QString indicatif;
};

class TTelephones
{
public:
    std::function<void(TTelephones&)> SurModification;

    const QString& FixeNumero() const { return FFixe.numero; }
    const QString& MobileNumero() const { return FMobile.numero; }
    const QString& MobileIndicatif() const { return FMobile.indicatif; }
    const QString& BureauNumero() const { return FBureau.numero; }
    bool AccepteSMS() const { return FSMS; }
    void SetFixeNumero(const QString& AValeur) { Changer(FFixe.numero, AValeur); }
    void SetMobileNumero(const QString& AValeur) { Changer(FMobile.numero, AValeur); }
    void SetMobileIndicatif(const QString& AValeur) { Changer(FMobile.indicatif, AValeur); }
    void SetBureauNumero(const QString& AValeur) { Changer(FBureau.numero, AValeur); }
    void SetAccepteSMS(bool AValeur);

    // The three numbers (prefixes) are empty once trimmed.
    bool AucunTelephone() const;
    bool AucunIndicatif() const;

    const QString& NumeroDuGenre(TypeGenreTelephone AGenre) const { return Telephone(AGenre).numero; }
    const QString& IndicatifDuGenre(TypeGenreTelephone AGenre) const { return Telephone(AGenre).indicatif; }
    // Store the trimmed text without telling SurModification.
    void SetNumeroDuGenre(TypeGenreTelephone AGenre, const QString& AValeur);
    void SetIndicatifDuGenre(TypeGenreTelephone AGenre, const QString& AValeur);

private:
    void Changer(QString& AChamp, const QString& AValeur);
    void Notifier();
    const TypeNumeroTelephonePanneau& Telephone(TypeGenreTelephone AGenre) const;
    TypeNumeroTelephonePanneau& Telephone(TypeGenreTelephone AGenre);

    TypeNumeroTelephonePanneau FFixe;
    TypeNumeroTelephonePanneau FMobile;
    TypeNumeroTelephonePanneau FBureau;
    bool FSMS = false;
};

} // namespace orv
