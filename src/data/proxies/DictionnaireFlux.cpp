/*
 * Keeps named streams in a sorted map and moves them all through a binary formatter. Writing and
 * reading follow the same sequence, a count and then name and stream pairs, so a change to one
 * must be made in the other. Both check the formatter before anything else, so a wrong one raises
 * with nothing written and the present entries intact.
 */
#include "data/proxies/DictionnaireFlux.h"

#include "core/objet/MetaInfo.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/FluxSerialisable.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"

namespace orv {

namespace {
// The cast gives null for a null formatter too, which therefore raises the same exception.
IBinaryFormatter* Binaire(IFormatter* AFormatter)
{
    IBinaryFormatter* b = dynamic_cast<IBinaryFormatter*>(AFormatter);
    if (!b)
        throw EInvalidCast(QStringLiteral("TDictionnaireFlux : formateur binaire attendu"));
    return b;
}
} // namespace

TDictionnaireFlux::~TDictionnaireFlux() = default;

void TDictionnaireFlux::Ajouter(const QString& ANom, Possede<TFluxSerialisable> AFlux)
{
    // A null stream is replaced by an empty one, so the name still has a stream that Get can
    // return.
    if (!AFlux)
        AFlux = FairePossede<TFluxSerialisable>();
    FAssociationNomFlux[ANom] = std::move(AFlux);
}

void TDictionnaireFlux::AjouterCopie(const QString& ANom, const TFluxSerialisable& AFlux)
{
    // The copy is complete before the old entry goes, so AFlux may be the very stream held under
    // ANom.
    auto copie = FairePossede<TFluxSerialisable>();
    copie->SetDonnees(AFlux.Donnees());
    FAssociationNomFlux[ANom] = std::move(copie);
}

void TDictionnaireFlux::Supprimer(const QString& ANom)
{
    // An unknown name is ignored.
    FAssociationNomFlux.erase(ANom);
}

// The stream still belongs to the dictionary: the pointer is no longer valid once its name is
// replaced or removed, or the dictionary is read again.
TFluxSerialisable* TDictionnaireFlux::Get(const QString& ANom) const
{
    const auto i = FAssociationNomFlux.find(ANom);
    return i == FAssociationNomFlux.end() ? nullptr : i->second.get();
}

int64_t TDictionnaireFlux::GetTaille() const
{
    int64_t taille = 0;
    for (const auto& [nom, flux] : FAssociationNomFlux)
        taille += flux ? flux->GetSize() : 0;
    return taille;
}

void TDictionnaireFlux::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation)
{
    IBinaryFormatter* b = Binaire(AFormatter);
    AFormatter->WriteInteger(Nombre());
    for (const auto& [nom, flux] : FAssociationNomFlux) {
        AFormatter->WriteString(nom);
        // Stands in for a null entry, so that the number of pairs matches the count already
        // written.
        TFluxSerialisable vide;
        b->WriteStream(flux ? flux.get() : &vide);
    }
}

void TDictionnaireFlux::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation)
{
    IBinaryFormatter* b = Binaire(AFormatter);
    FAssociationNomFlux.clear();
    int32_t nombre = 0;
    AFormatter->ReadInteger(nombre);
    // A count of zero or less reads nothing. A name read twice keeps its last stream, and Nombre
    // is then lower than the count read.
    for (int32_t i = 0; i < nombre; ++i) {
        QString nom;
        AFormatter->ReadString(nom);
        auto flux = FairePossede<TFluxSerialisable>();
        b->ReadStream(flux.get());
        flux->SetPosition(0);
        FAssociationNomFlux[nom] = std::move(flux);
    }
}

void InitialiserUnite_DictionnaireFlux()
{
    EnregistrerClasse<TDictionnaireFlux>();
}

// The meta-classes of the classes of DictionnaireFlux.h, made here once.
ORV_META_CLASSE_DEFINIE(TDictionnaireFlux, TObjetSerialisable)

} // namespace orv
