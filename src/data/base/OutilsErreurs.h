#pragma once
// Small helpers shared by the database object, its files and its stored tables to make errors
// and to turn exceptions into error results (gathering them: CollecteErreur.h).
//
//   LeverAvecErreur<EExceptionLectureFichier>(QStringLiteral("..."));   // raises with a TErreur

#include "core/serialisation/CollecteErreur.h"
#include "core/serialisation/NetException.h"

#include <QString>

#include <exception>

namespace orv::base {

// A new error result with that message.
IPtr<IErreur> NouvelleErreur(const QString& AMessage);

// The error an exception stands for: the result it carries when it is an error, else an error
// with its message.
IPtr<IErreur> ErreurDeException(const EResultat& AException);
IPtr<IErreur> ErreurDeException(std::exception_ptr AException);

// A failed save of the base of that name ("... n'a pas pu être enregistrée complètement ..."),
// with its cause below.
IPtr<IErreur> ErreurEnregistrementIncomplet(const QString& ANomBase, IErreur* ACause);

// The message of any exception ("erreur inconnue" for one that is not a std::exception).
QString MessageDeException(std::exception_ptr AException);

// Raises E carrying a new error with that message.
template <class E>
[[noreturn]] void LeverAvecErreur(const QString& AMessage)
{
    IPtr<IErreur> e = NouvelleErreur(AMessage);
    throw E(e.get());
}

// Raises E carrying that error (E's message is the error's).
template <class E>
[[noreturn]] void LeverAvecResultat(IErreur* AErreur)
{
    throw E(static_cast<IResultat*>(AErreur));
}

} // namespace orv::base
