#pragma once
// String values of the settings store, in the machine root (LireClef, EcrireClef) or the user
// root (LireUserClef, EcrireUserClef). Nothing raises: every operation clears, then records,
// its failure (WasError, ErrorMessage).

#include <QString>

namespace orv::ObjRegistre {

class TRegistre
{
public:
    TRegistre() = default;

    QString LireClef(const QString& Path, const QString& Key);
    QString LireUserClef(const QString& Path, const QString& Key);
    void EcrireClef(const QString& Path, const QString& Key, const QString& Value);
    void EcrireUserClef(const QString& Path, const QString& Key, const QString& Value);

    bool WasError() const { return fWasError; }
    const QString& ErrorMessage() const { return fErrorMessage; }

private:
    bool fWasError = false;
    QString fErrorMessage;

    QString Lire(bool AMachine, const QString& APath, const QString& AKey);
    void Ecrire(bool AMachine, const QString& APath, const QString& AKey, const QString& AValue);
    void PositionnerErreur(const QString& AMessage = QString());
};

} // namespace orv::ObjRegistre
