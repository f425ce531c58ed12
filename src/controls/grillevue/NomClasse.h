#pragma once
// The class of an object as its type names it, without the namespace: for trace texts and the
// messages that name a class.

#include <QString>

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace orv::grillevue {

template<typename T>
QString NomClasse(const T& AObjet)
{
    const char* brut = typeid(AObjet).name();
    int etat = 0;
    char* nom = abi::__cxa_demangle(brut, nullptr, nullptr, &etat);
    QString r = QString::fromLatin1(etat == 0 && nom ? nom : brut);
    std::free(nom);
    const qsizetype i = r.lastIndexOf(QStringLiteral("::"));
    return i >= 0 ? r.mid(i + 2) : r;
}

} // namespace orv::grillevue
