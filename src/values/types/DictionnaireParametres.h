#pragma once
// TDictionnaireParametres: the parameters of a received modification command by name (names
// compared exactly, case-sensitive; a single-value modification uses the empty name).
//
//   int32_t n;
//   if (d.TryGetInteger("Duree", n)) ...      // false, n untouched, when absent
//   n = d.GetInteger("");                      // EExceptionLectureFichier when absent

#include "values/types/Parametres.h"

#include <QHash>

namespace orv {

class TDictionnaireParametres : public QHash<QString, IPtr<ICustomParametre>>
{
public:
    // Adds every parameter under its own name.
    void AjouterParametres(const QList<IPtr<ICustomParametre>>& AParametres);

    TCustomParametre* GetParametre(const QString& ANomParametre) const;

    // A parameter of another class than asked raises EInvalidCast.
    bool TryGetBoolean(const QString& ANomParametre, bool& AValeur) const;
    bool TryGetInteger(const QString& ANomParametre, int32_t& AValeur) const;
    bool TryGetCardinal(const QString& ANomParametre, uint32_t& AValeur) const;
    bool TryGetChaine(const QString& ANomParametre, QString& AValeur) const;
    bool TryGetReal(const QString& ANomParametre, double& AValeur) const;
    bool TryGetDateTime(const QString& ANomParametre, TDateTime& AValeur) const;
    bool TryGetInt64(const QString& ANomParametre, int64_t& AValeur) const;
    bool TryGetDomaine(const QString& ANomParametre, TypeDomaine& AValeur) const;

    // An absent name raises EExceptionLectureFichier "Nom de paramètres inconnu".
    bool GetBoolean(const QString& ANomParametre) const;
    int32_t GetInteger(const QString& ANomParametre) const;
    uint32_t GetCardinal(const QString& ANomParametre) const;
    QString GetChaine(const QString& ANomParametre) const;
    double GetReal(const QString& ANomParametre) const;
    TDateTime GetDateTime(const QString& ANomParametre) const;
    int64_t GetInt64(const QString& ANomParametre) const;
    TypeDomaine GetDomaine(const QString& ANomParametre) const;

private:
    template <class P>
    bool TryGet(const QString& ANomParametre, typename P::TypeValeur& AValeur) const;
    template <class P>
    typename P::TypeValeur Get(const QString& ANomParametre) const;
};

} // namespace orv
