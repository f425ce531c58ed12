#pragma once
// TDictionnaireFlux: named byte streams that travel together (files carried with a call). It owns
// its streams; on the wire (binary formatter only) it is the number of entries, then each entry
// in name order, its name and its stream; reading empties it first and leaves each stream read
// at its start.
//
//   TDictionnaireFlux d;
//   d.AjouterCopie("lettre.rtf", flux);      // a copy is kept
//   d.Ajouter("memo.txt", std::move(possede)); // the dictionary becomes its owner
//   d.GetTaille();                            // the sum of the streams' sizes
//
// Threads: one thread at a time.

#include "core/objet/MetaClasseHorsLigne.h"
#include "core/serialisation/FluxSerialisable.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>

namespace orv {

class TDictionnaireFlux : public TObjetSerialisable
{
public:
    ORV_META_CLASSE_DECLAREE(TDictionnaireFlux, TObjetSerialisable)
    TDictionnaireFlux() = default;
    ~TDictionnaireFlux() override;

    // The stream joins under that name, replacing the stream of the same name: owned, or a copy
    // of its content (the caller keeps AFlux).
    void Ajouter(const QString& ANom, Possede<TFluxSerialisable> AFlux);
    void AjouterCopie(const QString& ANom, const TFluxSerialisable& AFlux);
    void Supprimer(const QString& ANom);
    // None when the name is unknown.
    TFluxSerialisable* Get(const QString& ANom) const;
    int64_t GetTaille() const;
    int32_t Nombre() const { return int32_t(FAssociationNomFlux.size()); }

    // The formatter must be binary (EInvalidCast otherwise).
    void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

private:
    std::map<QString, Possede<TFluxSerialisable>> FAssociationNomFlux;
};

// Registers the class by name (the module initialiser calls it).
void InitialiserUnite_DictionnaireFlux();

} // namespace orv
