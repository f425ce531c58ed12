/*
 * Keeps the on/off state of background checking and writes the object's trace. Every later change
 * of state passes through SetVerificationActive, so listeners hear of a problem found and of a
 * switch by the owner in the same way. The static helpers query an interface for IVerifiable
 * before using it.
 */
#include "data/verification/Verifiable.h"

namespace orv {

TCustomVerifiable::TCustomVerifiable(TypeOptionsVerification AOptionsTacheDeFond, IInterface* AConteneur)
    : TObjetInterfacable(AConteneur), FOptionsVerificationTacheDeFond(AOptionsTacheDeFond)
{
}

void TCustomVerifiable::SignalerProblemes(IOptionsVerification* AOptions, IErreur* AResultat)
{
    // Neither argument is read: any report switches checking off.
    SetVerificationActive(false);
}

void TCustomVerifiable::SetVerificationActive(bool AValeur)
{
    // Setting the current value again fires nothing, so a failing manual check on an object
    // already off stays silent.
    if (AValeur == FVerificationActive)
        return;
    // Stored before the event, so a handler that reads the state sees the new one.
    FVerificationActive = AValeur;
    if (OnVerificationActiveChange)
        OnVerificationActiveChange(this);
}

QString TCustomVerifiable::TracerAttributs(TCustomTraceur* ATraceur)
{
    if (!GetTraceActive())
        return QString();
    if (!ATraceur)
        ATraceur = TTraceurParDefaut::Traceur();
    QString r = ATraceur->TracerAttribut(QStringLiteral("VerificationActive"),
                                         FVerificationActive ? QStringLiteral("True") : QStringLiteral("False"));
    r += ATraceur->TracerAttribut(QStringLiteral("Options "),
                                  TChaineVerification::StrOptionsVerification(FOptionsVerificationTacheDeFond));
    return r;
}

QString TCustomVerifiable::Tracer(bool AComplet, TCustomTraceur* ATraceur)
{
    if (!GetTraceActive())
        return QString();
    if (!ATraceur)
        ATraceur = TTraceurParDefaut::Traceur();
    QString r = ATraceur->TracerDebutParagraphe(QStringLiteral("classe"), NomDeClasse(this));
    // Raised for the content and put back before the closing tag, so the caller's tracer ends at
    // the level it started from.
    ATraceur->SetIndentation(ATraceur->Indentation() + 1);
    r += TracerAttributs(ATraceur);
    r += TracerElements(AComplet, ATraceur);
    ATraceur->SetIndentation(ATraceur->Indentation() - 1);
    r += ATraceur->TracerFinParagraphe(QStringLiteral("classe"));
    return r;
}

QString TCustomVerifiable::TraceDebug()
{
    return GetTraceActive() ? Tracer(false, nullptr) : QString();
}

bool TCustomVerifiable::InstanceVerifiable(IInterface* AObjet)
{
    return Supports<IVerifiable>(AObjet) != nullptr;
}

IPtr<IErreur> TCustomVerifiable::VerifierInstance(IInterface* AObjet, IOptionsVerification* AOptions)
{
    if (IPtr<IVerifiable> v = Supports<IVerifiable>(AObjet))
        return v->Verifier(AOptions);
    return {};
}

} // namespace orv
