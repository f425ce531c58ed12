#pragma once
// The value encodings of the stored parameter blocks over a formatter: each read or write
// answers its value or raises (a formatter whose exceptions are off answers -1, turned into the
// same file-reading error), so that the readers stop at the first short read.

#include "core/serialisation/Formatter.h"
#include "platform/rtl/DateTime.h"

#include <QString>

#include <cstdint>

namespace orv::detail {

class TFluxParametres
{
public:
    explicit TFluxParametres(IFormatter* AFormatter) : F(AFormatter) {}

    bool Booleen();
    uint8_t Octet();
    uint16_t Mot();
    uint32_t Cardinal();
    int32_t Entier();
    double Reel();
    int64_t Int64();
    QString Chaine();
    // The string trimmed of blanks and control characters at both ends.
    QString ChaineNettoyee();
    void Tampon(void* AValeur, int32_t ATaille);
    // Bytes left in the stream that holds the section.
    int64_t OctetsRestants() const;

    void EcrireBooleen(bool AValeur);
    void EcrireOctet(uint8_t AValeur);
    void EcrireMot(uint16_t AValeur);
    void EcrireCardinal(uint32_t AValeur);
    void EcrireEntier(int32_t AValeur);
    void EcrireReel(double AValeur);
    void EcrireInt64(int64_t AValeur);
    void EcrireChaine(const QString& AValeur);
    void EcrireTampon(const void* AValeur, int32_t ATaille);

    IFormatter* Formatter() const { return F; }

private:
    static void Verifier(int32_t AResultat);
    IFormatter* F;
};

// Leading and trailing blanks and control characters removed.
QString SansBlancsParametres(const QString& ATexte);
// Raises EExceptionLectureFichier with AMessage.
[[noreturn]] void RefuserLectureParametres(const QString& AMessage);

} // namespace orv::detail
