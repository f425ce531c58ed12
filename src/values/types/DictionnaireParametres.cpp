/*
 * Looks parameters up by name and hands out their values with a check of the parameter's class.
 * The public accessors are one-line calls that choose the parameter class; the work is in two
 * private templates, Get being built on TryGet. An absent name is reported as false by TryGet and
 * becomes an exception in Get, while a wrong class raises EInvalidCast through both.
 */
#include "values/types/DictionnaireParametres.h"

#include "core/serialisation/Erreur.h"
#include "core/serialisation/NetException.h"

namespace orv {

void TDictionnaireParametres::AjouterParametres(const QList<IPtr<ICustomParametre>>& AParametres)
{
    // A null pointer is skipped, since its name could not be asked for. When two parameters share
    // a name, the later one replaces the earlier.
    for (const IPtr<ICustomParametre>& p : AParametres)
        if (p)
            insert(p->GetNom(), p);
}

TCustomParametre* TDictionnaireParametres::GetParametre(const QString& ANomParametre) const
{
    // Returns nullptr both for an absent name and for an entry holding a null pointer, so the
    // caller cannot tell them apart here.
    const auto it = constFind(ANomParametre);
    if (it == constEnd() || !it.value())
        return nullptr;
    return it.value()->GetObjetParametre();
}

// Defined in this source file, so P is instantiated by the accessors below; another parameter
// class needs its own accessor here.
template <class P>
bool TDictionnaireParametres::TryGet(const QString& ANomParametre, typename P::TypeValeur& AValeur) const
{
    const auto it = constFind(ANomParametre);
    if (it == constEnd())
        return false;
    // A name present with a null pointer ends in the same exception as a wrong class, not in
    // false. AValeur is assigned after the check, so it keeps its value when the exception is
    // raised.
    auto* p = dynamic_cast<P*>(it.value() ? it.value()->GetObjetParametre() : nullptr);
    if (!p)
        throw EInvalidCast(QStringLiteral("Transtypage de classe invalide"));
    AValeur = p->GetValeur();
    return true;
}

template <class P>
typename P::TypeValeur TDictionnaireParametres::Get(const QString& ANomParametre) const
{
    typename P::TypeValeur v{};
    if (!TryGet<P>(ANomParametre, v)) {
        // The smart pointer keeps the error object alive while the exception is built from its raw
        // pointer.
        IPtr<IResultat> erreur(CreerPartage<TErreur>(QStringLiteral("Nom de paramètres inconnu")));
        throw EExceptionLectureFichier(erreur.get());
    }
    return v;
}

bool TDictionnaireParametres::TryGetBoolean(const QString& N, bool& V) const { return TryGet<TParametreBooleen>(N, V); }
bool TDictionnaireParametres::TryGetInteger(const QString& N, int32_t& V) const { return TryGet<TParametreInteger>(N, V); }
bool TDictionnaireParametres::TryGetCardinal(const QString& N, uint32_t& V) const { return TryGet<TParametreCardinal>(N, V); }
bool TDictionnaireParametres::TryGetChaine(const QString& N, QString& V) const { return TryGet<TParametreString>(N, V); }
bool TDictionnaireParametres::TryGetReal(const QString& N, double& V) const { return TryGet<TParametreReal>(N, V); }
bool TDictionnaireParametres::TryGetDateTime(const QString& N, TDateTime& V) const { return TryGet<TParametreDateTime>(N, V); }
bool TDictionnaireParametres::TryGetInt64(const QString& N, int64_t& V) const { return TryGet<TParametreInt64>(N, V); }
bool TDictionnaireParametres::TryGetDomaine(const QString& N, TypeDomaine& V) const { return TryGet<TParametreDomaine>(N, V); }

bool TDictionnaireParametres::GetBoolean(const QString& N) const { return Get<TParametreBooleen>(N); }
int32_t TDictionnaireParametres::GetInteger(const QString& N) const { return Get<TParametreInteger>(N); }
uint32_t TDictionnaireParametres::GetCardinal(const QString& N) const { return Get<TParametreCardinal>(N); }
QString TDictionnaireParametres::GetChaine(const QString& N) const { return Get<TParametreString>(N); }
double TDictionnaireParametres::GetReal(const QString& N) const { return Get<TParametreReal>(N); }
TDateTime TDictionnaireParametres::GetDateTime(const QString& N) const { return Get<TParametreDateTime>(N); }
int64_t TDictionnaireParametres::GetInt64(const QString& N) const { return Get<TParametreInt64>(N); }
TypeDomaine TDictionnaireParametres::GetDomaine(const QString& N) const { return Get<TParametreDomaine>(N); }

} // namespace orv
