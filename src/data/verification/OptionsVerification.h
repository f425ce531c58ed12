#pragma once
// The options of a verification run: whether problems are corrected, whether the run stops at
// the first problem, whether the caller shows the outcome, and whether the user asked for it
// (then it runs even when background checking is off and never gives way to user input). A run
// carries them in an options object, which also holds the flag that stops the run.
//
//   IPtr<IOptionsVerification> o = CreerOptionsVerification({TypeOptionVerification::OV_ArretSurErreur});
//   IPtr<IErreur> e = verificateur->VerifierReferencements(o.get(), nullptr);
//   o->GetStopperVerifications();   // true once the first problem was met
//
// Threads: the options object of a run belongs to the thread of that run.

#include "core/objet/IPtr.h"
#include "core/objet/ObjetInterfacable.h"

#include <QString>

#include <cstdint>
#include <initializer_list>

namespace orv {

enum class TypeOptionVerification : uint8_t
{
    OV_AvecCorrection,
    OV_ArretSurErreur,
    OV_AvecMessage,
    OV_InvocationManuelle,
};

// A set of options: bit n for option n.
struct TypeOptionsVerification
{
    uint8_t Bits = 0;

    TypeOptionsVerification() = default;
    TypeOptionsVerification(std::initializer_list<TypeOptionVerification> AOptions)
    {
        for (TypeOptionVerification o : AOptions)
            Inclure(o);
    }
    void Inclure(TypeOptionVerification AOption) { Bits |= uint8_t(1u << unsigned(AOption)); }
    void Exclure(TypeOptionVerification AOption) { Bits &= uint8_t(~(1u << unsigned(AOption))); }
    bool Contient(TypeOptionVerification AOption) const { return (Bits >> unsigned(AOption)) & 1u; }
    bool EstVide() const { return Bits == 0; }
    friend bool operator==(TypeOptionsVerification a, TypeOptionsVerification b) { return a.Bits == b.Bits; }
};

struct IOptionsVerification : virtual IInterface
{
    ORV_INTERFACE("{42D6FBC5-9476-4D27-B686-6F2DE609E789}")
    virtual TypeOptionsVerification OptionsVerification() = 0;
    virtual bool GetStopperVerifications() = 0;
    virtual void SetStopperVerifications(bool AValeur) = 0;
};

class TImplOptionsVerification : public TObjetInterfacable, public virtual IOptionsVerification
{
public:
    // Made counted (CreerPartage): freed by its last reference.
    explicit TImplOptionsVerification(TypeOptionsVerification AOptions)
        : FOptionsVerification(AOptions)
    {
    }
    ORV_INTERFACES(TObjetInterfacable, IOptionsVerification)

    TypeOptionsVerification OptionsVerification() override { return FOptionsVerification; }
    bool GetStopperVerifications() override { return FStopperVerifications; }
    void SetStopperVerifications(bool AValeur) override { FStopperVerifications = AValeur; }

    bool Contient(TypeOptionVerification AOption) const { return FOptionsVerification.Contient(AOption); }

private:
    TypeOptionsVerification FOptionsVerification;
    bool FStopperVerifications = false;
};

IPtr<IOptionsVerification> CreerOptionsVerification(TypeOptionsVerification AOptions);

// The options of a run over the articles of a table: the corrections already tried on the
// current article, whether to test it again after a correction, whether to go on with the next
// article.
class TOptionsVerificationArticle : public TImplOptionsVerification
{
public:
    explicit TOptionsVerificationArticle(TypeOptionsVerification AOptions) : TImplOptionsVerification(AOptions) {}

    int32_t NumeroCorrection = 0;
    // Corrections tried at most on one article by one verification: a correction that does not
    // cure (a service that refuses or raises) would otherwise be tried without end. Past it the
    // failure stays in the report.
    int32_t NombreMaximalCorrections = 3;
    bool VerifierCorrection = true;
    bool VerifierArticleSuivant = true;
};

// Texts of options for traces.
class TChaineVerification
{
public:
    TChaineVerification() = delete;
    // "OV_AvecCorrection", "OV_ArretSurErreur", "OV_AvecMessage", "Inconnu" for any other.
    static QString StrOptionVerification(TypeOptionVerification AOption);
    // "[" + runs of consecutive options separated by ",", a run of two or more written as its
    // first, "..", its last, + "]".
    static QString StrOptionsVerification(TypeOptionsVerification AOptions);
};

// Whether the options hold the option (false without options).
inline bool AvecOption(IOptionsVerification* AOptions, TypeOptionVerification AOption)
{
    return AOptions && AOptions->OptionsVerification().Contient(AOption);
}

} // namespace orv
