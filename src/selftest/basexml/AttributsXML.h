#pragma once
// The attribute rules of the XML test bases: one routine per value kind serves both directions
// (AMode true writes, false reads). A scalar is written when it differs from its default or when
// forced; absent on reading it takes the default, unless forced (then it stays as it was). Each
// answers true in write mode and, in read mode, whether the attribute was present. The scalar
// routines do nothing on a null element; the set routines skip only reading.
//
//   LireEcrireAttributCardinal(ecrire, QStringLiteral("duree"), noeud, false, 0, FDuree);
//
// A malformed integer, boolean or date raises EConvertError with the platform's text.
// Dates have one fixed form, "dd/MM/yyyy", whatever the machine's settings.

#include "selftest/basexml/EnsemblesTextes.h"

#include "platform/rtl/DateTime.h"
#include "values/temps/Domaine.h"

#include <QDomElement>
#include <QString>

#include <cstdint>

namespace orv {

bool LireEcrireNoeud(bool AMode, bool ACreer, const QString& ANom, QDomElement& ANoeud, QDomElement& AParent);

bool LireEcrireAttributCardinal(bool AMode, const QString& ANom, QDomElement& ANoeud, bool AForce, uint32_t ADefaut,
                                uint32_t& AValeur);
bool LireEcrireAttributEntier(bool AMode, const QString& ANom, QDomElement& ANoeud, bool AForce, int32_t ADefaut,
                              int32_t& AValeur);
bool LireEcrireAttributBooleen(bool AMode, const QString& ANom, QDomElement& ANoeud, bool AForce, bool ADefaut,
                               bool& AValeur);
bool LireEcrireAttributChaine(bool AMode, const QString& ANom, QDomElement& ANoeud, bool AForce, const QString& ADefaut,
                              QString& AValeur);
bool LireEcrireAttributDomaine(bool AMode, const QString& ANom, QDomElement& ANoeud, bool AForce,
                               const TypeDomaine& ADefaut, TypeDomaine& AValeur);
bool LireEcrireAttributEnsemble(bool AMode, const QString& ANom, QDomElement& ANoeud, EnsembleCardinal& AValeur);
bool LireEcrireAttributEnsembles(bool AMode, const QString& ANom, QDomElement& ANoeud, TEnsemblesCardinal& AValeur);

// The value readers behind the routines, for attributes that have no default.
uint32_t TexteXMLVersCardinal(const QString& ATexte);
int32_t TexteXMLVersEntier(const QString& ATexte);
bool TexteXMLVersBooleen(const QString& ATexte);
QString DateVersTexteXML(const TDateTime& ADate);
TDateTime TexteXMLVersDate(const QString& ATexte);

} // namespace orv
