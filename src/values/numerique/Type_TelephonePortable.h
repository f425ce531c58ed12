#pragma once
// Mobile telephone numbers of users and contacts, with the normalisation of their country code
// and the tolerant comparison of labels typed by users.

#include "core/serialisation/TypeInfo.h"

#include <QString>

namespace orv {

struct TypeTelephonePortable
{
    QString Indicatif; // country calling code, without "+"
    QString Numero;

    // Its descriptor, TypeInfoTelephonePortable().
    static const TTypeInfo* TypeInfo();

    friend bool operator==(const TypeTelephonePortable&, const TypeTelephonePortable&) = default;
};

// The stored form of a mobile number.
struct TypeNetTelephonePortable
{
    QString Indicatif;
    QString Numero;

    friend bool operator==(const TypeNetTelephonePortable&, const TypeNetTelephonePortable&) = default;
};

// The text without its first character when that character is "+"; only one "+" goes, and a
// space before it keeps it.
QString IndicatifSansPlus(const QString& ATexte);

// A number read from its stored form: older files kept the country code with its "+".
TypeTelephonePortable TelephonePortableDepuisNet(const TypeNetTelephonePortable& ANet);

// True when the two texts differ once their ends are stripped of blanks and control
// characters, ignoring case and accents (punctuation counts).
bool TextesDifferents(const QString& ATexte1, const QString& ATexte2);

// The descriptor of "TypeTelephonePortable" (a record of two strings), for generic code.
const TTypeInfo* TypeInfoTelephonePortable();

} // namespace orv
