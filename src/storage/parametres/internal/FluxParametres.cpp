/*
 * Wraps a formatter so that callers get values directly instead of result codes. Each typed read
 * passes its result through Verifier, which raises on failure, while the write methods forward the
 * value unchanged. The wrapper's one field is the formatter pointer, so several wrappers over one
 * formatter share its position.
 */
#include "storage/parametres/internal/FluxParametres.h"

#include "core/serialisation/Stream.h"
#include "data/base/OutilsErreurs.h"
#include "platform/rtl/Exception.h"
#include "storage/parametres/Messages.h"

namespace orv::detail {

// Drops every code unit up to U+0020 at both ends, tabs and line ends included; inner blanks and
// the no-break space U+00A0 stay. For " a b " the bounds go from 0 and 5 to 1 and 4, giving "a b".
// An all-blank text brings debut up to fin and gives an empty string.
QString SansBlancsParametres(const QString& ATexte)
{
    qsizetype debut = 0;
    qsizetype fin = ATexte.size();
    while (debut < fin && ATexte.at(debut).unicode() <= u' ')
        ++debut;
    while (fin > debut && ATexte.at(fin - 1).unicode() <= u' ')
        --fin;
    return ATexte.mid(debut, fin - debut);
}

void RefuserLectureParametres(const QString& AMessage)
{
    base::LeverAvecErreur<EExceptionLectureFichier>(AMessage);
}

// Only a negative result is a failure; zero and positive results pass.
void TFluxParametres::Verifier(int32_t AResultat)
{
    if (AResultat < 0)
        RefuserLectureParametres(stockageparametres::MsgFinInattendueParametres());
}

bool TFluxParametres::Booleen()
{
    bool v = false;
    Verifier(F->ReadBool(v));
    return v;
}
uint8_t TFluxParametres::Octet()
{
    uint8_t v = 0;
    Verifier(F->ReadByte(v));
    return v;
}
uint16_t TFluxParametres::Mot()
{
    uint16_t v = 0;
    Verifier(F->ReadWord(v));
    return v;
}
uint32_t TFluxParametres::Cardinal()
{
    uint32_t v = 0;
    Verifier(F->ReadCardinal(v));
    return v;
}
int32_t TFluxParametres::Entier()
{
    int32_t v = 0;
    Verifier(F->ReadInteger(v));
    return v;
}
double TFluxParametres::Reel()
{
    double v = 0;
    Verifier(F->ReadDouble(v));
    return v;
}
int64_t TFluxParametres::Int64()
{
    int64_t v = 0;
    Verifier(F->ReadInt64(v));
    return v;
}
QString TFluxParametres::Chaine()
{
    QString v;
    Verifier(F->ReadString(v));
    return v;
}
QString TFluxParametres::ChaineNettoyee()
{
    return SansBlancsParametres(Chaine());
}
// AValeur must have room for ATaille bytes.
void TFluxParametres::Tampon(void* AValeur, int32_t ATaille)
{
    Verifier(F->ReadBuffer(AValeur, ATaille));
}
// A size of 120 at position 100 gives 20. Zero means either the end of the stream or no stream at
// all.
int64_t TFluxParametres::OctetsRestants() const
{
    TStream* s = F->GetStream();
    return s ? s->GetSize() - s->GetPosition() : 0;
}

void TFluxParametres::EcrireBooleen(bool AValeur)
{
    F->WriteBool(AValeur);
}
void TFluxParametres::EcrireOctet(uint8_t AValeur)
{
    F->WriteByte(AValeur);
}
void TFluxParametres::EcrireMot(uint16_t AValeur)
{
    F->WriteWord(AValeur);
}
void TFluxParametres::EcrireCardinal(uint32_t AValeur)
{
    F->WriteCardinal(AValeur);
}
void TFluxParametres::EcrireEntier(int32_t AValeur)
{
    F->WriteInteger(AValeur);
}
void TFluxParametres::EcrireReel(double AValeur)
{
    F->WriteDouble(AValeur);
}
void TFluxParametres::EcrireInt64(int64_t AValeur)
{
    F->WriteInt64(AValeur);
}
void TFluxParametres::EcrireChaine(const QString& AValeur)
{
    F->WriteString(AValeur);
}
void TFluxParametres::EcrireTampon(const void* AValeur, int32_t ATaille)
{
    F->WriteBuffer(AValeur, ATaille);
}

} // namespace orv::detail
