/*
 * Gives errors their message, their stored form and a way to group them. Several failures are
 * gathered by calling AjouterDansErreur on each with the same pointer, and MessageErreurComplet
 * then flattens the resulting tree into one text.
 */
#include "core/serialisation/Erreur.h"

namespace orv {

void TErreur_::AjouterDansErreur(IPtr<IErreur>& AErreur, const QString& AMessage)
{
    // Only the first call uses AMessage; later calls with the same pointer find the parent in
    // place and just add a child.
    if (!AErreur)
        AErreur = CreerPartage<TErreur>(AMessage);
    AErreur->Add(this);
}

void TErreur::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    TErreur_::SerialiserTout(AFormatter, AFormat);
    AFormatter->WriteString(FMessage);
}

void TErreur::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    TErreur_::DeserialiserTout(AFormatter, AFormat);
    // The old message is dropped first, so it cannot survive a read that leaves the string alone.
    FMessage.clear();
    AFormatter->ReadString(FMessage);
}

QString MessageErreurComplet(IErreur* AErreur, const QString& ASeparateur)
{
    if (!AErreur)
        return QString();
    QString r = AErreur->GetStrMessage();
    // "A" with descendants "B" and "C" and the separator "; " gives "A; B; C".
    for (const auto& d : AErreur->Descendants())
        r += ASeparateur + d->GetStrMessage();
    return r;
}

// The meta-classes of the classes of Erreur.h, made here once.
ORV_META_CLASSE_DEFINIE(TErreur_, TResultat)
ORV_META_CLASSE_DEFINIE(TErreur, TErreur_)
ORV_META_CLASSE_DEFINIE(TErreurAnnulation, TErreur)

} // namespace orv
