#pragma once
// What the initial articles of a new users base take from outside: the supervisor's first
// password and the single-workstation profile's port. The program builds in no password: the
// supervisor's comes from the machine's settings, kept there enciphered only (the 56
// hexadecimal digits of the stored form, value "MotDePasseInitialSuperviseur" of the key
// CleReglages), and is empty when the setting is absent or unreadable.
//
//   TParametresArticlesInitiauxUTI p = TParametresArticlesInitiauxUTI::DepuisReglages();

#include "values/numerique/MotDePasseCrypte.h"

#include <QString>

namespace orv {

struct TParametresArticlesInitiauxUTI
{
    static inline const QString CleReglages = QStringLiteral("Software\\Sarvex\\Orvanel\\Utilisateurs");
    static inline const QString NomMotDePasseSuperviseur = QStringLiteral("MotDePasseInitialSuperviseur");

    TypeMotDePasseCrypte MotDePasseSuperviseur; // the enciphered empty text by default
    QString PortMonoProfil = QStringLiteral("49500");

    static TParametresArticlesInitiauxUTI DepuisReglages();
};

} // namespace orv
