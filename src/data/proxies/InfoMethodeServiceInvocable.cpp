/*
 * Describes one service method and its parameters, and moves that description through a formatter.
 * The number of slots is not written: reading works it out again from the parameters' offsets,
 * then links the parameters to one another. An exception during reading can leave the object
 * partly filled.
 */
#include "data/proxies/InfoMethodeServiceInvocable.h"

#include "core/serialisation/Formatter.h"
#include "core/trace/Tracable.h"
#include "data/proxies/PassageParametre.h"
#include "platform/rtl/Exception.h"

#include <algorithm>

namespace orv {

namespace {
// More slots than any operation has parameters.
constexpr int32_t cCasesMax = 256;
} // namespace

// The constructor that takes a name delegates to this one, so the parameter list exists whichever
// is used.
TInfoMethodeServiceInvocable::TInfoMethodeServiceInvocable()
    : FInfoParametres(Creer<TListeInfoParametresServiceInvocable>())
{
}

TInfoMethodeServiceInvocable::TInfoMethodeServiceInvocable(const QString& ANom) : TInfoMethodeServiceInvocable()
{
    Nom = ANom;
}

TInfoMethodeServiceInvocable::~TInfoMethodeServiceInvocable() = default;

void TInfoMethodeServiceInvocable::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    // DeserialiserTout reads the fields in this same order with the same types; a field added to
    // one must go at the same place in the other.
    AFormatter->WriteString(Nom);
    AFormatter->WriteWord(TaillePile);
    AFormatter->WriteBool(ResultatDansEax);
    AFormatter->WriteInteger(AutorisationsSpeciales);
    FInfoParametres->SerialiserTout(AFormatter, AFormat);
}

void TInfoMethodeServiceInvocable::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    Nom.clear();
    AFormatter->ReadString(Nom);
    AFormatter->ReadWord(TaillePile);
    AFormatter->ReadBool(ResultatDansEax);
    AFormatter->ReadInteger(AutorisationsSpeciales);
    FInfoParametres->DeserialiserTout(AFormatter, AFormat);
    // Slots read from outside: whole slots of a frame of bounded size, or the description is refused.
    NombreCases = 0;
    for (int32_t i = 0; i < FInfoParametres->GetNombreParametres(); ++i) {
        const int32_t offset = FInfoParametres->Parametre(i)->FOffset;
        // Refuses an offset that is negative, falls inside a slot or lies beyond the last slot
        // allowed. Slot 255 is accepted and slot 256 is not, so NombreCases cannot exceed 256.
        if (offset < 0 || offset % int32_t(proxies::cTailleCase) != 0 || offset / int32_t(proxies::cTailleCase) >= cCasesMax)
            throw EReadError(QStringLiteral("Erreur de lecture du flux"));
        // The highest slot decides, whatever the order of the parameters: slots 1 and 2 give 3.
        // Without parameters it stays 0.
        NombreCases = std::max(NombreCases, offset / int32_t(proxies::cTailleCase) + 1);
    }
    // A number-and-genre serialiser finds its genre parameter by full name.
    EnregistrerEtLierParametres(*FInfoParametres);
}

void TInfoMethodeServiceInvocable::TracerInfoInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    EcrireBlocTexte(AFormatter, QStringLiteral("Classe"), NomDeClasse(this));
    EcrireBlocTexte(AFormatter, QStringLiteral("Nom"), Nom);
    // The parameters' own trace goes inside this block, which must be closed after it for the
    // nesting to hold.
    AFormatter->WriteStartingBlock(QStringLiteral("Parametres"));
    FInfoParametres->TracerInfoInvocation(AFormatter, AFormat);
    AFormatter->WriteEndingBlock();
}

// The meta-classes of the classes of InfoMethodeServiceInvocable.h, made here once.
ORV_META_CLASSE_DEFINIE(TInfoMethodeServiceInvocable, TObjetSerialisable)

} // namespace orv
