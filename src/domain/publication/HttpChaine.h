#pragma once
// THttpChaine: the text forms of the values of the publication settings, shared by the web
// publishing, the display settings and the stored layout of the settings table, and the
// decoding of fields out of delimited texts. Numbers and dates go through the program's fixed
// French settings (decimal ",", dates "/"), never the machine's.
//
//   THttpChaine::TColorToString(0xFF0000)            -> "#0000FF" (blue: red, green, blue pairs)
//   THttpChaine::TDateTimeToString(d, true)          -> "05/03/2012 08:30:00" ("05/03/2012" at 0:00)
//   QString t = "12;34";
//   THttpChaine::DecodageInformation(t, ";")         -> "12", t is now "34"
//
// Readers of single values never raise: a text they cannot read gives 0, false, left alignment,
// the empty set, the zero date, or for a colour the default colour (the unreadable text is
// logged under "orv.publication", so that one damaged setting does not stop the publishing).
// Threads: class functions only, usable from any thread.

#include "data/sql/Couleur.h"
#include "domain/publication/TypesHttp.h"
#include "platform/rtl/DateTime.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>

namespace orv {

// The colour a setting that cannot be read stands for: black, as a missing value.
inline constexpr TColor CouleurHttpParDefaut = 0;

class THttpChaine
{
public:
    THttpChaine() = delete;

    // "true" / "false"; reading: "1" and "true" in any case are true, anything else false.
    static QString BooleanToString(bool AValeur);
    static bool StringToBoolean(const QString& AChaine);
    // Decimal, padded with leading "0" up to ALargeur; a text that is not a number reads as 0.
    static QString CardinalToString(uint32_t AValeur, int32_t ALargeur = 0);
    static uint32_t StringToCardinal(const QString& AChaine);
    static QString DoubleToString(double AValeur);
    static double StringToDouble(const QString& AChaine);
    // "#" then two hexadecimal digits each for red, green and blue (the colour value's low byte
    // first). Reading drops every "#" and takes the three pairs in reverse order as one
    // hexadecimal number; an empty or non-hexadecimal text gives ADefaut (logged when not empty).
    static QString TColorToString(TColor ACouleur);
    static TColor StringToTColor(const QString& AChaine, TColor ADefaut = CouleurHttpParDefaut);
    // "taLeftJustify", "taRightJustify", "taCenter"; an unknown text reads as left.
    static QString TAlignmentToString(TAlignment AAlignement);
    static TAlignment StringToTAlignment(const QString& AChaine);
    // The names "fsBold", "fsItalic", "fsUnderline", "fsStrikeOut" of the styles present, joined;
    // reading looks for each name anywhere in the text.
    static QString TFontStylesToString(const TFontStyles& AStyles);
    static TFontStyles StringToTFontStyles(const QString& AChaine);
    // 52 characters "1" or "0", one per week 1 to 52; a shorter text leaves the missing weeks out.
    static QString TypeDomaineToString(const TypeDomaine& ADomaine);
    static TypeDomaine StringToTypeDomaine(const QString& AChaine);
    // The bracketed short form ("[1..5,7]"); a text that cannot be read gives the empty set.
    static QString TypeDomaineToStringCourte(const TypeDomaine& ADomaine);
    static TypeDomaine StringCourteToTypeDomaine(const QString& AChaine);
    // ANombre characters "1" or "0" for the elements 1 to ANombre (at most 87); reading sets
    // element i + 1 when character i is "1", for the first ANombre characters at most.
    static QString TypeEnsembleToString(const TypeEnsemble& AEnsemble, int32_t ANombre);
    static TypeEnsemble StringToTypeEnsemble(const QString& AChaine, int32_t ANombre);
    static QString TypeChampsDeBitsToString(const TypeChampsDeBits& AChamps);
    // Day, month and year separated by "/", each of at least two digits; with AAvecHeure and a
    // time that is not midnight, a blank and hh:nn:ss.
    static QString TDateTimeToString(TDateTime ADate, bool AAvecHeure);
    // The date up to the first blank ("." or "/" between day, month and year), with AAvecHeure
    // the time after it (hours, minutes, seconds separated by ":", the missing ones 0); any
    // failure gives the zero date.
    static TDateTime StringToTDateTime(const QString& AChaine, bool AAvecHeure);
    // Every "." and "," as the decimal separator; every "." and "/" as the date separator.
    static QString FormaterNombre(const QString& AChaine);
    static QString FormaterDate(const QString& AChaine);
    // The number that starts at ADebut (from 1): digits and at most one "." or ","; 0 when there
    // is none.
    static double ExtraireNombre(const QString& AChaine, int32_t ADebut);

    // The next field of AChaine, up to the first whole occurrence of ASeparateur; AChaine keeps
    // what follows the separator, or becomes empty when there is none (an empty separator takes
    // the whole text).
    static QString DecodageInformation(QString& AChaine, const QString& ASeparateur);
    // Each decoder takes the next field off AChaine and answers whether it could read it.
    static bool DecoderString(QString& AChaine, const QString& ASeparateur, QString& AValeur);
    static bool DecoderInteger(QString& AChaine, const QString& ASeparateur, int32_t& AValeur);
    // As DecoderInteger, false as well for a negative number.
    static bool DecoderCardinal(QString& AChaine, const QString& ASeparateur, uint32_t& AValeur);
    // A field equal to ATexte gives ADefaut (the field is taken off as well); otherwise as
    // DecoderCardinal.
    static bool DecoderCardinalAvecDefaut(QString& AChaine, const QString& ASeparateur, uint32_t& AValeur,
                                          const QString& ATexte, uint32_t ADefaut);
    // An empty field is no connection: 0 and true; otherwise as DecoderCardinal.
    static bool DecoderNumeroConnexion(QString& AChaine, const QString& ASeparateur, uint32_t& AValeur);
    // "1" or "true", "0" or "false" (any case); any other field answers false and leaves AValeur.
    static bool DecoderBoolean(QString& AChaine, const QString& ASeparateur, bool& AValeur);
    // The field read by StringToTDateTime with its time (an unreadable field gives the zero
    // date); true.
    static bool DecoderDate(QString& AChaine, const QString& ASeparateur, TDateTime& AValeur);
};

} // namespace orv
