/*
 * Gives blocks of settings their link to the persistence, their notifications and the typed
 * parameters that carry a modification. Notifying and subscribing build the event name with the
 * same function, so the two sides cannot drift apart. Calls about transactions and commands are
 * forwarded to the persistence when there is one; without it a block behaves as purely local.
 */
#include "values/types/ParametresBase.h"

namespace orv {

QStringList TPublisherParametresBase::Evenement(const TParametresBase* AParametreBase, TypeOperation AOperation,
                                                const QString& ANomParametre)
{
    QStringList e{QString(cEvenementParamBase)};
    // A null block gives an empty class name, not a shorter list, so the operation stays in third
    // place.
    e.append(AParametreBase ? AParametreBase->ClassType().Nom() : QString());
    if (AOperation != TypeOperation::cNotifGenerique) {
        e.append(ComposanteEvenement(AOperation));
        if (!ANomParametre.isEmpty())
            e.append(ANomParametre);
    }
    return e;
}

void TPublisherParametresBase::NotifierParametreBase(const TParametresBase* AParametreBase, TypeOperation AOperation,
                                                     const QString& ANomParametre, void* AArg)
{
    Notifier(Evenement(AParametreBase, AOperation, ANomParametre), AArg);
}

bool TPublisherParametresBase::GestionAbonnementParametreBase(bool AAbonner, const TypeCallbackNotification& ACallback,
                                                              const TParametresBase* AParametreBase,
                                                              const QString& ANomParametre, TypeOperation AOperation)
{
    return AbonnerOuDesabonner(AAbonner, Evenement(AParametreBase, AOperation, ANomParametre), ACallback);
}

TParametresBase::TParametresBase()
{
    // The lock lives until the constructor ends and so covers the whole run of declarations;
    // DeclarerClassesParametres takes none itself.
    TVerrouMetaInfo verrou;
    // Inside the class this name means the static member with eight classes, which hides the free
    // function of the same name.
    DeclarerClassesParametres();
}

// These eight classes are the ones the Make functions below create; a class added to one list
// belongs in the other.
void TParametresBase::DeclarerClassesParametres()
{
    TParametreBooleen::DeclarerMetaInfoClasse();
    TParametreInteger::DeclarerMetaInfoClasse();
    TParametreCardinal::DeclarerMetaInfoClasse();
    TParametreString::DeclarerMetaInfoClasse();
    TParametreReal::DeclarerMetaInfoClasse();
    TParametreDateTime::DeclarerMetaInfoClasse();
    TParametreInt64::DeclarerMetaInfoClasse();
    TParametreDomaine::DeclarerMetaInfoClasse();
}

void TParametresBase::Assign(const TParametresBase&) {}

void TParametresBase::CheckInitTransaction()
{
    if (FPersistanceParametresBase)
        FPersistanceParametresBase->CheckInitTransaction();
}

bool TParametresBase::GestionLocale()
{
    // With no persistence the answer is true, so a setter that tests it skips NetModifier and
    // changes just its own field.
    return FPersistanceParametresBase ? FPersistanceParametresBase->GestionLocale() : true;
}

void TParametresBase::NetModifier(int32_t AIdentifiantMethode, const QList<IPtr<ICustomParametre>>& AParametres,
                                  bool AForcerEcriture)
{
    if (FPersistanceParametresBase)
        FPersistanceParametresBase->NetModifier(AIdentifiantMethode, AParametres, AForcerEcriture);
}

void TParametresBase::AddParametre(QList<IPtr<ICustomParametre>>& AParametres, const IPtr<ICustomParametre>& AParametre,
                                   int32_t& ANbChangement)
{
    // Refused before the array is touched, since a negative index would pass the size test below
    // and reach outside the array.
    if (ANbChangement < 0)
        throw ERangeError(QStringLiteral("Indice de paramètre négatif"));
    // A loop, because the index may lie well past the end: an empty array and index 25 grow to 10,
    // 20, then 30. The unused tail holds null pointers, so ANbChangement, not the array size,
    // tells how many parameters were stored.
    while (AParametres.size() <= ANbChangement)
        AParametres.resize(AParametres.size() + 10);
    AParametres[ANbChangement] = AParametre;
    ++ANbChangement;
}

// The Make functions take the value first and the name second, the reverse of CreerParametre.
IPtr<ICustomParametre> TParametresBase::MakeBoolean(bool V, const QString& N) { return TParametreBooleen::CreerParametre(N, V); }
IPtr<ICustomParametre> TParametresBase::MakeInteger(int32_t V, const QString& N) { return TParametreInteger::CreerParametre(N, V); }
IPtr<ICustomParametre> TParametresBase::MakeCardinal(uint32_t V, const QString& N) { return TParametreCardinal::CreerParametre(N, V); }
IPtr<ICustomParametre> TParametresBase::MakeChaine(const QString& V, const QString& N) { return TParametreString::CreerParametre(N, V); }
IPtr<ICustomParametre> TParametresBase::MakeReel(double V, const QString& N) { return TParametreReal::CreerParametre(N, V); }
IPtr<ICustomParametre> TParametresBase::MakeDateTime(TDateTime V, const QString& N) { return TParametreDateTime::CreerParametre(N, V); }
IPtr<ICustomParametre> TParametresBase::MakeInt64(int64_t V, const QString& N) { return TParametreInt64::CreerParametre(N, V); }
IPtr<ICustomParametre> TParametresBase::MakeDomaine(const TypeDomaine& V, const QString& N) { return TParametreDomaine::CreerParametre(N, V); }

// The meta-classes of the classes of ParametresBase.h, made here once.
ORV_META_CLASSE_DEFINIE(TParametresBase, TObjetInterfacable)

} // namespace orv
