#include "values/temps/Duree.h"

#include "core/outils/MethodesMathematique.h"
#include "core/serialisation/Formatter.h"
#include "values/numerique/DeclarationTypeValeur.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace orv {

namespace {

// Two durations are the same when they differ by no more than the default resolution of 64-bit
// floats (1e-12) relative to the smaller magnitude, at least 1e-12: sums of minutes computed in
// different orders must not compare different.
bool MemeValeur(double A, double B)
{
    const double resolution = 1e-12;
    const double epsilon = std::max(std::min(std::fabs(A), std::fabs(B)) * resolution, resolution);
    return std::fabs(A - B) <= epsilon;
}

// The regrading works on quarter-minutes and quarter-centi-hours, which whole minutes and whole
// centi-hours always fall on; snapping the float to the grid keeps 2 centi-hours at exactly 1
// minute instead of a hair above it.
double SurLaGrille(double c)
{
    const double r = std::nearbyint(c);
    return std::fabs(c - r) <= 1e-9 * std::max(1.0, std::fabs(c)) ? r : c;
}

} // namespace

void TypeDuree::DefinirEnUnites(int32_t AUnitesParJour, int64_t ANombre)
{
    FValeur = double(ANombre) / AUnitesParJour;
}

void TypeDuree::DefinirEnUnitesReelles(int32_t AUnitesParJour, double ANombre)
{
    FValeur = ANombre / AUnitesParJour;
}

int32_t TypeDuree::EnUnites(int32_t AUnitesParJour) const
{
    return TMethodesMathematique::ReelEnEntier(FValeur * AUnitesParJour, TypeArrondi::ArrondiAuPlusProche);
}

bool TypeDuree::EstNaN() const { return std::isnan(FValeur); }
bool TypeDuree::EstInfini() const { return std::isinf(FValeur); }

int32_t TypeDuree::EnCentiemesDHeure() const
{
    TypeDuree regradee = *this;
    if (!std::isnan(FValeur) && std::fabs(FValeur) <= 2147483647.0 / 5760) {
        // Blocks of 3 minutes (12 quarter-minutes) become blocks of 5 centi-hours (20 quarters);
        // inside a block, whole minutes land where rounding puts them: 0, 1, 2 -> 0, 2, 3.
        const double c = SurLaGrille(FValeur * 5760);
        const int32_t d = TMethodesMathematique::PartieEntiere(c / 12);
        const double e = c - 12.0 * d;
        double reste;
        if (e < 3)
            reste = e;
        else if (e < 4)
            reste = 5 * e - 12;
        else if (e < 8)
            reste = e + 4;
        else if (e < 9)
            reste = 5 * e - 28;
        else
            reste = e + 8;
        regradee.FValeur = (20.0 * d + reste) / 9600;
    }
    return regradee.EnUnites(CentiemesDHeureParJour);
}

void TypeDuree::DefinirEnCentiemesDHeure(double ACentiemes)
{
    const double w = ACentiemes / CentiemesDHeureParJour;
    if (std::isnan(w) || std::fabs(w) > 2147483647.0 / 9600) {
        FValeur = w;
        return;
    }
    const double c = SurLaGrille(ACentiemes * 4); // w x 9600
    const int32_t d = TMethodesMathematique::PartieEntiere(c / 20);
    const double e = c - 20.0 * d;
    double reste;
    if (e < 3)
        reste = e;
    else if (e < 8)
        reste = (e + 12) / 5;
    else if (e < 12)
        reste = e - 4;
    else if (e < 17)
        reste = (e + 28) / 5;
    else
        reste = e - 8;
    FValeur = (12.0 * d + reste) / 5760;
}

bool operator==(const TypeDuree& A, const TypeDuree& B)
{
    return MemeValeur(A.FValeur, B.FValeur);
}

bool operator<(const TypeDuree& A, const TypeDuree& B)
{
    return !MemeValeur(A.FValeur, B.FValeur) && A.FValeur < B.FValeur;
}

int TComparerDuree::ComparerDurees(const TypeDuree& A, const TypeDuree& B)
{
    if (std::bit_cast<uint64_t>(A.FValeur) == std::bit_cast<uint64_t>(B.FValeur))
        return 0;
    if (MemeValeur(A.FValeur, B.FValeur))
        return 0;
    return A.FValeur < B.FValeur ? -1 : 1;
}

int32_t TComparerDuree::ComparerDurees(const void* a, const void* b)
{
    return ComparerDurees(*static_cast<const TypeDuree*>(a), *static_cast<const TypeDuree*>(b));
}

TComparateur_ TComparerDuree::GetComparateur()
{
    return static_cast<TComparateur_>(&TComparerDuree::ComparerDurees);
}

int32_t TSerializerDuree::SerialiserDuree(TypeModeSerialisation AMode, void* AContenu,
                                          IFormatterTypesSimples* AFormatter)
{
    auto& duree = *static_cast<TypeDuree*>(AContenu);
    switch (AMode) {
    case TypeModeSerialisation::mSerialise:
        return AFormatter->WriteDouble(duree.FValeur);
    case TypeModeSerialisation::mDeserialise: {
        double valeur = 0;
        const int32_t resultat = AFormatter->ReadDouble(valeur);
        if (resultat >= 0)
            duree.FValeur = valeur;
        return resultat;
    }
    }
    return 0;
}

const TTypeInfo* TypeInfoDuree()
{
    static const TTypeInfo ti = [] {
        TTypeInfo t = EnregistrementTypeValeur(QStringLiteral("TypeDuree"), 8,
                                               {DefaultComparer::De<TComparerDuree>(),
                                                DefaultSerializer::De<TSerializerDuree>()});
        t.Champs.push_back({QStringLiteral("FValeur"), TypeInfoDouble(), 0, 8});
        return t;
    }();
    return &ti;
}

} // namespace orv
