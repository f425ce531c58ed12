#pragma once
// The validation errors of the import fields. Each says what auto-correction would do with the
// value (its solution), so that the import preview can show it beside the message; a real run
// reports them as tuple errors. Messages are the fields' resource strings, filled in; a line
// break is a carriage return and a line feed.

#include "exchange/moteur/ExceptionsImportExport.h"
#include "platform/rtl/VarRec.h"

#include <QString>

#include <cstdint>
#include <initializer_list>

namespace orv {

struct TResourceString;

// In this order: nothing to do, the value will be changed (trimmed, cut, filtered, brought to
// the nearest step), ignored and the default used, replaced by the default, nothing can be
// done, the import is impossible.
enum class TypeSolutionErreurImportation : uint8_t {
    SEI_OK,
    SEI_Modification,
    SEI_AIgnorer,
    SEI_ValeurDefaut,
    SEI_PasDeSolution,
    SEI_ImportImpossible
};

inline constexpr const char* KSautDeLigneImport = "\r\n";

class EExceptionImportStatut : public EExceptionImportExport
{
public:
    // The message already written (the collected messages of a list).
    EExceptionImportStatut(TypeSolutionErreurImportation ASolution, const QString& AMessage, const QString& AValeur);
    // The message of a resource string filled with AArguments.
    EExceptionImportStatut(TypeSolutionErreurImportation ASolution, const TResourceString& AFormat,
                           std::initializer_list<TVarRec> AArguments, const QString& AValeur);
    const char* NomClasse() const override { return "EExceptionImportStatut"; }

    TypeSolutionErreurImportation Solution() const { return FSolution; }
    // The text concerned.
    const QString& Valeur() const { return FValeur; }

private:
    TypeSolutionErreurImportation FSolution;
    QString FValeur;
};

// Leading or trailing spaces (SEI_Modification); the value is the raw text between quotes.
class EExceptionImportExportTrim : public EExceptionImportStatut
{
public:
    explicit EExceptionImportExportTrim(const QString& ATexte);
    const char* NomClasse() const override { return "EExceptionImportExportTrim"; }
};

// An empty value for a field that can never be empty (SEI_PasDeSolution); the value is the
// field's name.
class EExceptionImportExportChaineObligatoireVide : public EExceptionImportStatut
{
public:
    explicit EExceptionImportExportChaineObligatoireVide(const QString& ANomChamp);
    const char* NomClasse() const override { return "EExceptionImportExportChaineObligatoireVide"; }
};

// An empty value the default will replace (SEI_ValeurDefaut); the value is the field's name.
class EExceptionImportExportChaineVide : public EExceptionImportStatut
{
public:
    explicit EExceptionImportExportChaineVide(const QString& ANomChamp);
    const char* NomClasse() const override { return "EExceptionImportExportChaineVide"; }
};

// Longer than the field takes (SEI_Modification: it will be cut).
class EExceptionImportExportChaineTropLongue : public EExceptionImportStatut
{
public:
    EExceptionImportExportChaineTropLongue(const QString& AValeur, int32_t ALongueurMax);
    const char* NomClasse() const override { return "EExceptionImportExportChaineTropLongue"; }

    int32_t LongueurMax() const { return FLongueurMax; }

private:
    int32_t FLongueurMax;
};

// Shorter than the field needs (SEI_AIgnorer: the default will be used).
class EExceptionImportExportChaineTropCourte : public EExceptionImportStatut
{
public:
    EExceptionImportExportChaineTropCourte(const QString& AValeur, int32_t ALongueurMin);
    const char* NomClasse() const override { return "EExceptionImportExportChaineTropCourte"; }

    int32_t LongueurMin() const { return FLongueurMin; }

private:
    int32_t FLongueurMin;
};

// Characters other than digits and "+" in a telephone number (SEI_Modification: removed).
class EExceptionImportExportCaractereIncorrect : public EExceptionImportStatut
{
public:
    explicit EExceptionImportExportCaractereIncorrect(const QString& ATexte);
    const char* NomClasse() const override { return "EExceptionImportExportCaractereIncorrect"; }
};

// A text outside the accepted ones (SEI_ValeurDefaut); the value is the list of accepted texts.
class EExceptionImportExportEnumere : public EExceptionImportStatut
{
public:
    explicit EExceptionImportExportEnumere(const QString& AListeValeurs);
    const char* NomClasse() const override { return "EExceptionImportExportEnumere"; }
};

// A text that is no duration (SEI_ValeurDefaut); AValeur is without its sign.
class EExceptionImportExportDureeIncorrecte : public EExceptionImportStatut
{
public:
    explicit EExceptionImportExportDureeIncorrecte(const QString& AValeur);
    const char* NomClasse() const override { return "EExceptionImportExportDureeIncorrecte"; }
};

// A value outside its bounds (SEI_ValeurDefaut); an absent bound is the empty string.
class EExceptionImportExportHorsBornes : public EExceptionImportStatut
{
public:
    EExceptionImportExportHorsBornes(const QString& AValeur, const QString& AValMin, const QString& AValMax);
    const char* NomClasse() const override { return "EExceptionImportExportHorsBornes"; }

    const QString& ValMin() const { return FValMin; }
    const QString& ValMax() const { return FValMax; }
    // "La valeur est hors bornes.", a line break and the sentence of the bounds given.
    static QString Texte(const QString& AValMin, const QString& AValMax);

private:
    QString FValMin;
    QString FValMax;
};

// A duration that is no multiple of the time step (SEI_Modification: brought to the nearest).
class EExceptionImportExportDureeMultiplePasHoraire : public EExceptionImportStatut
{
public:
    EExceptionImportExportDureeMultiplePasHoraire(const QString& AValeur, const QString& APasHoraire);
    const char* NomClasse() const override { return "EExceptionImportExportDureeMultiplePasHoraire"; }

    const QString& PasHoraire() const { return FPasHoraire; }

private:
    QString FPasHoraire;
};

// A text that is no date (SEI_ValeurDefaut); AExemple is a correct date (today's).
class EExceptionImportExportFormatDate : public EExceptionImportStatut
{
public:
    EExceptionImportExportFormatDate(const QString& AValeur, const QString& AExemple);
    const char* NomClasse() const override { return "EExceptionImportExportFormatDate"; }
};

// A text that is no integer (SEI_ValeurDefaut).
class EExceptionImportExportFormatEntier : public EExceptionImportStatut
{
public:
    explicit EExceptionImportExportFormatEntier(const QString& AValeur);
    const char* NomClasse() const override { return "EExceptionImportExportFormatEntier"; }
};

// A text that is no real number (SEI_ValeurDefaut).
class EExceptionImportExportFormatDouble : public EExceptionImportStatut
{
public:
    explicit EExceptionImportExportFormatDouble(const QString& AValeur);
    const char* NomClasse() const override { return "EExceptionImportExportFormatDouble"; }
};

} // namespace orv
