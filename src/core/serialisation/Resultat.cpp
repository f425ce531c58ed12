#include "core/serialisation/Resultat.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "platform/rtl/Possede.h"

namespace orv {

IResultats TResultat::Descendants()
{
    // The descendants of every child are gathered first, then copied into one array.
    QList<IResultats> parFils;
    parFils.reserve(FFils.size());
    qsizetype total = FFils.size();
    for (const auto& fils : FFils) {
        parFils.append(fils->Descendants());
        total += parFils.last().size();
    }
    IResultats r;
    r.reserve(total);
    for (qsizetype i = 0; i < FFils.size(); ++i) {
        r.append(FFils.at(i));
        r.append(parFils.at(i));
    }
    return r;
}

void TResultat::DeclencherException()
{
    if (GetEstAnnulation())
        throw EResultatAnnulation(static_cast<IResultat*>(this));
    throw EResultat(static_cast<IResultat*>(this));
}

void TResultat::Add(IResultat* AResultat)
{
    if (AResultat)
        FFils.append(IPtr<IResultat>(AResultat));
}

void TResultat::AddTo(IResultat* AResultat)
{
    if (AResultat)
        AResultat->Add(this);
}

void TResultat::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
    AFormatter->WriteInteger(static_cast<int32_t>(FFils.size()));
    for (const auto& fils : FFils)
        AFormatter->SerialiserInterface(fils.get(), AFormat);
}

void TResultat::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
    int32_t nombre = 0;
    AFormatter->ReadInteger(nombre);
    if (nombre > 0 && Supports<IBinaryFormatter>(static_cast<IInterface*>(AFormatter))) {
        // Each child takes at least the 4-byte count of its class name: a larger number cannot
        // be in the stream, and would only spin through reads that find nothing.
        if (nombre > AFormatter->GetStream()->TailleRestante() / 4) {
            if (AFormatter->GetWithExceptions())
                throw TCustomFormatter::CreerErreurLecture();
            nombre = 0;
        }
    }
    for (int32_t i = 0; i < nombre; ++i) {
        // A child that is not a result is dropped with its reference.
        if (auto r = Supports<IResultat>(AFormatter->DeserialiserInterface(AFormat)))
            Add(r.get());
    }
}

// --- EResultat ---------------------------------------------------------------------------------

EResultat::EResultat(IResultat* AResultat)
    : EExceptionSerialisable(AResultat ? AResultat->GetStrMessage() : QString()), FResultat(AResultat)
{
}

void EResultat::AjouterResultatParent(IResultat* AResultat)
{
    if (!AResultat)
        throw EArgumentException(QStringLiteral("EResultat.AjouterResultatParent : résultat parent absent"));
    AResultat->Add(FResultat.get());
    FResultat = AResultat;
    SetMessage(AResultat->GetStrMessage());
}

bool EResultat::TrouverInterface(const TGUID& AIID, IInterface** AObjet)
{
    if (AIID == IExceptionAvecResultat::IID) {
        *AObjet = static_cast<IExceptionAvecResultat*>(this);
        return true;
    }
    return EExceptionSerialisable::TrouverInterface(AIID, AObjet);
}

void EResultat::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    EExceptionSerialisable::SerialiserTout(AFormatter, AFormat);
    AFormatter->SerialiserInterface(FResultat.get(), AFormat);
}

void EResultat::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    EExceptionSerialisable::DeserialiserTout(AFormatter, AFormat);
    if (auto r = Supports<IResultat>(AFormatter->DeserialiserInterface(AFormat))) {
        FResultat = r;
        SetMessage(r->GetStrMessage());
    } else {
        FResultat = nullptr;
    }
}

void EResultat::DeclarerInstanciateurs(TClasse AClasse, IMetaInfoClasse* AMetaInfoClasse)
{
    AttacherInstanciateur(AMetaInfoClasse, IInstanciateur::IID, CreerPartage<TInstanciateurEResultat>(AClasse));
}

Possede<TObject> TInstanciateurEResultat::Instancier()
{
    return FClasse ? FClasse->Creer() : nullptr;
}

// The meta-classes of the classes of Resultat.h, made here once.
ORV_META_CLASSE_DEFINIE(TResultat, TObjetSerialisable)
ORV_META_CLASSE_DEFINIE(EResultat, EExceptionSerialisable)

} // namespace orv
