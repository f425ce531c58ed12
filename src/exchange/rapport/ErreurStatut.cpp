/*
 * Wraps an existing error in a status with flags, and streams such a status as the inherited error
 * data plus one byte. Writing and reading mirror each other, so the order and width must change in
 * both together.
 */
#include "exchange/rapport/ErreurStatut.h"

#include "core/serialisation/Formatter.h"
#include "runtime/traduction/TxtOuDefaut.h"

namespace orv {

ORV_META_CLASSE_DEFINIE(TErreurStatut, TErreur)

TErreurStatut::TErreurStatut(const QString& AMessage, TypeErreurStatuts AErreurStatuts)
    : TErreur(AMessage), FErreurStatut(AErreurStatuts)
{
}

IPtr<IErreurStatut> TErreurStatut::FactoryFromIErreur(IErreur* AErreur, TypeErreurStatuts AErreurStatuts)
{
    if (AErreur == nullptr)
        return nullptr;
    IPtr<IErreurStatut> statut = CreerPartage<TErreurStatut>(
        TxtOuDefaut(u"TErreurStatutErreurDepuisSystemeBaseDeDonnees",
                    QStringLiteral("Erreur remontée par le système de base de données")),
        AErreurStatuts);
    statut->Add(AErreur);
    return statut;
}

void TErreurStatut::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    // {TS_ERREUR, TS_TRACEUSER} sets bits 2 and 7, so the byte written after the base part is 4 +
    // 128 = 132.
    TErreur::SerialiserTout(AFormatter, AFormat);
    AFormatter->WriteByte(FErreurStatut.Octet());
}

void TErreurStatut::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    // Reading the base part first leaves the stream positioned on the flags byte.
    TErreur::DeserialiserTout(AFormatter, AFormat);
    uint8_t octet = 0;
    AFormatter->ReadByte(octet);
    FErreurStatut = TypeErreurStatuts::DepuisOctet(octet);
}

} // namespace orv
