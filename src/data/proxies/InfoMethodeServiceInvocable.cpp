#include "data/proxies/InfoMethodeServiceInvocable.h"

#include "core/serialisation/Formatter.h"
#include "core/trace/Tracable.h"
#include "data/proxies/PassageParametre.h"

#include <algorithm>

namespace orv {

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
    NombreCases = 0;
    for (int32_t i = 0; i < FInfoParametres->GetNombreParametres(); ++i)
        NombreCases = std::max(NombreCases, FInfoParametres->Parametre(i)->FOffset / int32_t(proxies::cTailleCase) + 1);
    // A number-and-genre serialiser finds its genre parameter by full name.
    EnregistrerEtLierParametres(*FInfoParametres);
}

void TInfoMethodeServiceInvocable::TracerInfoInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    EcrireBlocTexte(AFormatter, QStringLiteral("Classe"), NomDeClasse(this));
    EcrireBlocTexte(AFormatter, QStringLiteral("Nom"), Nom);
    AFormatter->WriteStartingBlock(QStringLiteral("Parametres"));
    FInfoParametres->TracerInfoInvocation(AFormatter, AFormat);
    AFormatter->WriteEndingBlock();
}

} // namespace orv
