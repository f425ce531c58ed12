#pragma once
// Formatters of durations: hours and minutes (12 345h07), decimal hours (8,50) and a debugging
// form that spells out days, hours, minutes, seconds and milliseconds. Readings never raise:
// they answer an error object and leave a NaN duration.

#include "core/objet/IPtr.h"
#include "core/objet/MetaClasseHorsLigne.h"
#include "core/serialisation/Erreur.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/VarRec.h"
#include "values/temps/Duree.h"

#include <QString>

#include <initializer_list>

namespace orv {

// A failed reading of a duration: an error result whose message names the text and the
// reason. Freed by its last reference; it travels through formatters as any error does.
class TErreurChaineEnDuree : public TErreur
{
public:
    ORV_META_CLASSE_DECLAREE(TErreurChaineEnDuree, TErreur)
    // An error read back from a stream: the message comes with it.
    TErreurChaineEnDuree() = default;
    // "Impossible de convertir en durée la chaîne "<AChaine>"." then, when given, a space and
    // AMessage.
    explicit TErreurChaineEnDuree(const QString& AChaine, const QString& AMessage = QString());
    // The same with AMessage formatted from AFormat and its arguments.
    static IPtr<TErreurChaineEnDuree> CreateFmt(const QString& AChaine, const QString& AFormat,
                                                std::initializer_list<TVarRec> AArguments);
};

using TErreurChaineEnDureePtr = IPtr<TErreurChaineEnDuree>;

class TCustomFormateurDuree
{
public:
    virtual ~TCustomFormateurDuree() = default;

    virtual QString DureeEnChaine(const TypeDuree& ADuree) const = 0;
    // No error object on success; otherwise the error, ADuree then being a NaN.
    virtual TErreurChaineEnDureePtr TryChaineEnDuree(const QString& AChaine, TypeDuree& ADuree) const = 0;

    // The duration read, or ADefaut when the reading fails.
    TypeDuree ChaineEnDureeDef(const QString& AChaine, const TypeDuree& ADefaut) const;
    // The duration read; raises an Exception carrying the error's message when it fails.
    TypeDuree ChaineEnDuree(const QString& AChaine) const;
};

// Hours and minutes: "8h30", "12 347h07", "- 1h30". Reading accepts "8h30", "8 h 30", "(8h30)",
// "-0h45", "45", "1 234h"; hours come before minutes, each at most once, and a bare number is
// minutes below 60.
class TFormateurDureeEnHeuresEtMinutes : public TCustomFormateurDuree
{
public:
    TFormateurDureeEnHeuresEtMinutes(const QString& AUniteHeures, const QString& AUniteMinutes,
                                     const QString& ASeparateurMilliers);

    QString DureeEnChaine(const TypeDuree& ADuree) const override;
    TErreurChaineEnDureePtr TryChaineEnDuree(const QString& AChaine, TypeDuree& ADuree) const override;

private:
    QString FUniteHeures;
    QString FUniteMinutes;
    QString FSeparateurMilliers;
    QString FMasqueUnites;
    QString FMasqueSeparateurMilliers;
};

// Decimal hours with the number settings given: 8,50 for eight and a half hours.
class TFormateurDureeEnNombreDecimalDHeures : public TCustomFormateurDuree
{
public:
    explicit TFormateurDureeEnNombreDecimalDHeures(const TFormatSettings& AReglages = FormatSettingsFrancais());

    QString DureeEnChaine(const TypeDuree& ADuree) const override;
    TErreurChaineEnDureePtr TryChaineEnDuree(const QString& AChaine, TypeDuree& ADuree) const override;

private:
    TFormatSettings FReglages;
};

// "1.5 soit 1 jour 12 heures"; "NAN", "+ infini", "- infini", "0". Reading takes the number
// before the first space.
class TFormateurDureePourDebogage : public TCustomFormateurDuree
{
public:
    QString DureeEnChaine(const TypeDuree& ADuree) const override;
    TErreurChaineEnDureePtr TryChaineEnDuree(const QString& AChaine, TypeDuree& ADuree) const override;
};

} // namespace orv
