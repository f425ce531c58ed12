/*
 * Binds a formatter to a stored-data file's stream and finds which format class can read a given
 * stream or file. The registry reads the first 16-bit word, asks its reading classes in list
 * order, then has the chosen class build a temporary reader that extracts version and product. The
 * overload taking a file name opens the file, delegates to the stream overload and turns
 * exceptions into a code, whereas the stream overload lets them through.
 */
#include "core/serialisation/NetFormatter.h"

#include "core/serialisation/Stream.h"
#include "platform/rtl/Possede.h"

#include <QFileInfo>

namespace orv {

// A null file, or a file without a formatter, gives a formatter over a null stream instead of a
// failure here.
TNetFormatter::TNetFormatter(INetFichier* ANetFichier, TEncodage AEncodageFichier)
    : TBinaryFormatter(AEncodageFichier, true,
                       ANetFichier && ANetFichier->GetFormatterFichier()
                           ? ANetFichier->GetFormatterFichier()->GetStream()
                           : nullptr,
                       false),
      FNetFichier(ANetFichier)
{
    if (ANetFichier)
        if (auto f = ANetFichier->GetFormatterFichier())
            f->SetEncodage(AEncodageFichier);
}

// AFormatter must not be null. FNetFichier stays null, so GetNetFichier answers null for such a
// reader.
TNetFormatter::TNetFormatter(TDepuisStream, IFormatter* AFormatter)
    : TBinaryFormatter(AFormatter->GetEncodage(), true, AFormatter->GetStream(), false)
{
}

IPtr<IErreur> TNetFormatter::LireDonnee(IPtr<IInterface>& ADonnee)
{
    // Clearing the output keeps a caller from taking the item of an earlier call for a new one.
    ADonnee = nullptr;
    return {};
}

IPtr<IErreur> TNetFormatter::LireCommande(IPtr<IInterface>& ACommande)
{
    ACommande = nullptr;
    return {};
}

// --- TListeNetFormatterClass -------------------------------------------------------------------

namespace {
// Puts a stream back where it was, also when a recognition test or a version reading raises.
class TPositionGardee
{
public:
    explicit TPositionGardee(TStream* AStream) : FStream(AStream), FPosition(AStream->GetPosition()) {}
    ~TPositionGardee() { FStream->SetPosition(FPosition); }
    TPositionGardee(const TPositionGardee&) = delete;
    TPositionGardee& operator=(const TPositionGardee&) = delete;

private:
    TStream* FStream;
    int64_t FPosition;
};
} // namespace

void TListeNetFormatterClass::AfterConstruction()
{
    TObjetInterfacable::AfterConstruction();
    InitialiserFormatters();
}

TNetFormatterClass TListeNetFormatterClass::DonnerClasseLecture(INetFichier* ANetFichier)
{
    if (!ANetFichier)
        return nullptr;
    return DonnerClasseLecture(ANetFichier->GetFormatterFichier().get(), ANetFichier->GetSuffixe());
}

TNetFormatterClass TListeNetFormatterClass::DonnerClasseLecture(IFormatter* AFormatter, const QString& ASuffixe)
{
    if (!AFormatter)
        return nullptr;
    // Zero stands for no signature: a missing stream or one under two bytes still goes to the
    // classes, which may accept on the suffix alone.
    uint16_t signature = 0;
    TStream* flux = AFormatter->GetStream();
    if (flux && flux->GetSize() >= 2) {
        // The guard ends with this block, so the first class is asked with the stream back at the
        // caller's position.
        TPositionGardee garde(flux);
        flux->SetPosition(0);
        uint16_t lu = 0;
        if (AFormatter->ReadWord(lu) >= 0)
            signature = lu;
    }
    // List order decides: when two classes accept the same file, the earlier one reads it.
    for (TNetFormatterClass c : std::as_const(FNetFormattersClassLecture))
        if (c && c->EstConcerneEnLecture(signature, ASuffixe, AFormatter))
            return c;
    return nullptr;
}

int32_t TListeNetFormatterClass::LireInfosVersionFichier(IFormatter* AFormatter, const QString& ASuffixe,
                                                         TypeProduitSarvex& AProduit, TypeVersion& AVersion,
                                                         TNetFormatterClass& AClasse)
{
    // Outputs are reset before the search, so a stream nobody recognises leaves no stale version
    // or class. AProduit is not touched in that case.
    AVersion.Vider();
    AClasse = nullptr;
    AClasse = DonnerClasseLecture(AFormatter, ASuffixe);
    if (!AClasse)
        return -1;
    // Declared before the reader, so the position is restored after the reader is destroyed, even
    // when the version reading raises.
    TPositionGardee garde(AFormatter->GetStream());
    Possede<TNetFormatter> lecteur = AClasse->CreerDepuisStream(AFormatter);
    return lecteur->InfosVersionFichier(AVersion, AProduit);
}

int32_t TListeNetFormatterClass::LireInfosVersionFichier(const QString& ANomFichier, TNetFormatterClass& AClasse,
                                                         TypeProduitSarvex& AProduit, TypeVersion& AVersion)
{
    AVersion.Vider();
    AClasse = nullptr;
    const QFileInfo info(ANomFichier);
    // A directory also answers -3, since only an existing regular file passes.
    if (ANomFichier.isEmpty() || !info.exists() || !info.isFile())
        return -3;
    try {
        // Opened as it is: no wait, no overwrite, no creation.
        TFileStream flux(ANomFichier, fmOpenRead);
        TBinaryFormatter formatter(TEncodage::UTF8(), true, &flux, false);
        // QFileInfo gives the last extension without its dot: "base.old.ovb" becomes ".ovb", and a
        // name without extension gives an empty suffix.
        const QString suffixe = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
        return LireInfosVersionFichier(&formatter, suffixe, AProduit, AVersion, AClasse);
    } catch (...) {
        // AClasse may already be set here, when the class was found and its version reading then
        // raised.
        return -2;
    }
}

} // namespace orv
