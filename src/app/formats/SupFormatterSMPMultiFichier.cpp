/*
 * Recognises the old format and reports its version from the first 24 bytes, which LireEnteteSMP
 * reads for both tasks. Loading the parameters is left to the file object, if it implements
 * INetFichierParametres.
 */
#include "app/formats/SupFormatterSMPMultiFichier.h"

#include "core/serialisation/Stream.h"
#include "data/base/NetFichier.h"

namespace orv {

namespace {

struct TEnteteSMP
{
    uint16_t Mots[12] = {};
};

// The first 24 bytes of the stream, its position kept; false when they cannot be read.
bool LireEnteteSMP(TStream* AFlux, TEnteteSMP& AEntete)
{
    if (!AFlux || AFlux->GetSize() < TSupFormatterSMPMultiFichier::TailleEntete)
        return false;
    const int64_t position = AFlux->GetPosition();
    uint8_t octets[TSupFormatterSMPMultiFichier::TailleEntete];
    bool lu = false;
    // An exception counts as an unreadable header, so the position is still restored below.
    try {
        lu = AFlux->SetPosition(0) && AFlux->Read(octets, sizeof octets) == int64_t(sizeof octets);
    } catch (...) {
        lu = false;
    }
    AFlux->SetPosition(position);
    if (!lu)
        return false;
    // Low byte first, whatever the machine's order: bytes 05 00 give 5.
    for (int i = 0; i < 12; ++i)
        AEntete.Mots[i] = uint16_t(octets[2 * i] | (octets[2 * i + 1] << 8));
    return true;
}

} // namespace

bool TSupFormatterSMPMultiFichier::EstConcerneEnLecture(uint16_t, const QString&, IFormatter* AFormatter)
{
    TEnteteSMP e;
    if (!AFormatter || !LireEnteteSMP(AFormatter->GetStream(), e))
        return false;
    // The signature 0x0848 is 2120 as a version number, so the first comparison refuses it.
    return e.Mots[0] <= 7 && e.Mots[1] <= 1 && e.Mots[2] < 100 && e.Mots[11] < 100;
}

IPtr<IErreur> TSupFormatterSMPMultiFichier::LireEnteteFichier()
{
    if (auto* parametres = dynamic_cast<INetFichierParametres*>(GetNetFichier()))
        return parametres->LireParametres(this);
    return {};
}

int32_t TSupFormatterSMPMultiFichier::InfosVersionFichier(TypeVersion& AVersion, TypeProduitSarvex& AProduit)
{
    AProduit = GetProduitSarvex();
    AVersion.Vider();
    TEnteteSMP e;
    if (!LireEnteteSMP(GetStream(), e))
        return -1;
    AVersion.NoVersion = e.Mots[0];
    AVersion.NoSousVersion = e.Mots[1];
    AVersion.NoRelease = e.Mots[2];
    // Compares the numbers just stored, so it must come after them: 3.0.5 gives 0, 3.1.2 keeps its
    // word.
    AVersion.NoSousRelease = AVersion.EstInferieureANumeros(3, 1, 0, 0, 2) ? 0 : e.Mots[11];
    return 1;
}

} // namespace orv
