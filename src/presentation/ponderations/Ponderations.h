#pragma once
// Weightings over the base handed in (ABase): the client wrappers of the weighting service, whether a
// weighting is in use, the confirmed deletion of weightings, the texts of a weighting in each
// display format and the in-place edit of a weighting's value from the weighting list.
//
// A weighting's Valeur is the worth of one hour of course in tenths of a second: 36000 is a
// coefficient of 1. The wrappers never raise (a failure of the service gives false). Nothing
// here opens a message box: the deletion and the in-place edit answer a TStatut with the reason,
// and the screens tell it (screens/parametres/ponderations, screens/planning/traitements).
// Threads: the user-interface thread only.

#include "platform/rtl/Statut.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
struct TypePonderation;

enum class TypeFormatPonderationStr : uint8_t {
    FPDefaut,                  // the user's default format
    FPValeur,                  // 54000
    FPSoixantiemesDHeure,      // 90
    FPHeureMinuteSeconde,      // hours, minutes, seconds and tenths as far as needed
    FPHeureMinute,             // hours and minutes
    FPFraction,                // 54000/36000
    FPFractionSimplifiee,      // 3/2
    FPNumerateurSimplifie,     // 3
    FPDenominateurSimplifie,   // 2
    FPReelAvec3Decimales,      // 1,500
    FPReelAvecIndicateurApprox // 1,500, or 0,333… when rounded
};

using TNumerosPonderation = std::vector<uint32_t>;

// ---- user setting

// The user's default display format; a new user's is FPFractionSimplifiee. Process-wide, reset
// with the base's globals.
TypeFormatPonderationStr FormatParDefautDAffichagePonderations();
void DefinirFormatParDefautDAffichagePonderations(TypeFormatPonderationStr AFormat);

// The approximation mark: the Windows-1252 character 0x85 ("…").
QString IndicateurApproximation();

// ---- texts

// The text of the weighting in the format (FPDefaut: the user's default); a value outside the
// formats leaves AResultat unchanged.
void FormaterPonderation(const TypePonderation& APonderation, TypeFormatPonderationStr AFormat, QString& AResultat);
void FormaterPonderation(const TypePonderation& APonderation, uint8_t AFormat, QString& AResultat);
// Empty with ASansDefaut for the default weighting.
QString LibellePonderationCourante(TBaseXiOV& ABase, TypeFormatPonderationStr AFormat, bool ASansDefaut);
// Empty when the weighting does not exist.
QString LibellePonderation(TBaseXiOV& ABase, uint32_t ANumeroPonderation, TypeFormatPonderationStr AFormat,
                           bool ASansDefaut);
// The current course's weighting in the user's default format.
void LibellePonderationCoursCourant(TBaseXiOV& ABase, bool ASansDefaut, QString& AResultat);

// ---- service wrappers

// Creates the weighting; the weighting table is positioned on it.
bool CreerPonderation(TBaseXiOV& ABase, uint32_t AValeur);
bool ModifierValeurPonderation(TBaseXiOV& ABase, uint32_t ANumeroPonderation, uint32_t AValeur);
bool ModifierValeurPonderationCourante(TBaseXiOV& ABase, uint32_t AValeur);
// Success for nothing to delete; otherwise a failure, with the service's reason, when it raises or
// answers an error.
TStatut SupprimerPonderations(TBaseXiOV& ABase, const TNumerosPonderation& APonderations);

// ---- use and deletion

// Referenced by a course template or a course.
bool PonderationEstUtilisee(TBaseXiOV& ABase, uint32_t ANumeroPonderation);
bool PonderationCouranteEstUtilisee(TBaseXiOV& ABase);

// What the screens show before deleting weightings: the text, whether it asks (else an alert
// titled Titre) and the weightings to delete (those in use or refused by the table set aside).
struct TypeMessageSuppressionPonderations
{
    QString Texte;
    QString Titre;
    bool Question = false;
    TNumerosPonderation ASupprimer;
};
TypeMessageSuppressionPonderations MessageSuppressionPonderations(TBaseXiOV& ABase,
                                                                  const TNumerosPonderation& APonderations);

// ---- in-place edit

// The weighting list as the edit sees it (the list layer implements it).
class IListePonderations
{
public:
    virtual ~IListePonderations() = default;
    // The list is creating a row.
    virtual bool EnCreation() = 0;
    // The weighting of the list's current row.
    virtual uint32_t NumeroLigneCourante() = 0;
};

// The weighting entry dialog, handed in by the screen that edits (its world answers the
// program's dialog; tests hand their own).
class IDialogueSaisiePonderation
{
public:
    virtual ~IDialogueSaisiePonderation() = default;
    // Shows the value; true when the user validated, AValeur then holding the value entered.
    virtual bool Saisir(uint32_t& AValeur) = 0;
};
// Edits the current weighting's value (or a new one in creation mode) through ADialogue;
// AAccepte tells whether the list keeps the row, ADeplace whether the row moved up in value
// order. A successful change recomputes every resource's occupation. Opens no message box: a
// weighting the table will not change (the dialog then does not open) or a value the service
// refuses (one already in the list) answers a failure whose message the screen tells
// (EditerValeurPonderation, screens/parametres/ponderations); a dialog not validated is a success
// that changed nothing.
TStatut SaisirValeurPonderation(TBaseXiOV& ABase, IDialogueSaisiePonderation& ADialogue, IListePonderations& AListe,
                                bool& AAccepte, bool& ADeplace);

// Back to a new user's setting (tests, a new base).
void ReinitialiserPonderations();

} // namespace orv
