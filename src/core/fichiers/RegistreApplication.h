#pragma once
// The program's own key in the settings store and what it keeps there:
//
//   Software\Sarvex\<application>\<major>.<minor>\ (then:)
//     Session        "Base 1" … "Base 20" (recent bases, most recent first),
//                    "NombreBasesMemorisees", and values of other screens
//     Main Window    "FullSize", "Top", "Left", "Height", "Width"
//     Windows\…      dialog placements (user root only)
//
// Session values and the main window belong to the machine: they are written under the
// machine root when it can be written and under the user root otherwise, and read first from
// where they are written. Nothing here raises.

#include "core/fichiers/ObjRegistre.h"
#include "core/objet/TypeVersion.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv {

inline constexpr int NombreMaxBasesMemorisees = 20;

// The program-wide registry object; none before InitialiserRegistre and after LibererRegistre.
ObjRegistre::TRegistre* RegistreApplication();
QString CleRegistreApplication();
int32_t NombreBasesMemorisees();
void DefinirNombreBasesMemorisees(int32_t ANombre);

// AVersion carries the application's name and numbers. Start-up passes a maximum of 10.
void InitialiserRegistre(const TypeVersion& AVersion, int32_t AMaximum);
void LibererRegistre();

void EcrireValeurSession(const QString& ANom, const QString& AValeur);
// Empty when absent from both roots.
QString LireValeurSession(const QString& ANom);

QString LireBaseMemorisee(int32_t ANumero);
// Puts the path at the head of the remembered bases ("Base 1"); a path already listed moves
// up instead of being listed twice; at most 20 are kept. Paths are compared as the file
// system names them: the same file reached through "." or ".." or a link is one entry, while
// "Cours.orv" and "cours.orv" are two.
void MemoriserBase(const QString& AChemin);
// The stored number, else half the maximum; written back.
void LireNombreBasesMemorisees(int32_t AMaximum);
void EcrireNombreBasesMemorisees();

// Initial path of the dialogs that create, convert or choose a base: the most recent base,
// or a pattern "<folder>/*<extension>"; with AVideSiMasque a pattern gives "".
QString CheminBaseParDefaut(const QString& AExtension, const QString& APrefixe, bool AVideSiMasque);

// The main window's state as stored: maximised, and its normal bounds.
struct TypeEtatFenetre
{
    bool Maximisee = false;
    int32_t Top = 0;
    int32_t Left = 0;
    int32_t Height = 0;
    int32_t Width = 0;
};
void SauverFenetrePrincipale(const TypeEtatFenetre& AFenetre);
// AFenetre holds the window's current state and receives the state to apply: each stored
// number replaces the current one, and the window is maximised unless "FullSize" is "0".
void RestaurerFenetrePrincipale(TypeEtatFenetre& AFenetre);

// A rectangle by its edges (right and bottom excluded), as placements are stored.
struct TypeRectangle
{
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    int32_t Largeur() const { return Right - Left; }
    int32_t Hauteur() const { return Bottom - Top; }
    bool Contient(const TypeRectangle& A) const
    {
        return A.Left >= Left && A.Top >= Top && A.Right <= Right && A.Bottom <= Bottom;
    }
    bool operator==(const TypeRectangle&) const = default;
};

struct TypePlacementFenetre
{
    bool Maximisee = false;
    TypeRectangle Normale;
};

// What positioning by code needs of the screen: the screen, the desktop's work area, and the
// main and owner forms when there are.
struct TypeContextePlacement
{
    TypeRectangle Ecran;
    TypeRectangle Bureau;
    bool AvecFormePrincipale = false;
    TypeRectangle FormePrincipale;
    bool AvecProprietaire = false;   // the owner is a form
    TypeRectangle Proprietaire;
};

// Stored under the user root, value named ANomClasse + ASuffixe.
void SauverPositionFenetre(const QString& ANomClasse, const TypePlacementFenetre& APlacement,
                           const QStringList& AChemin, const QString& ASuffixe);
// True when a stored placement was applied to APlacement; otherwise APlacement (holding the
// window's current placement) is positioned by ACode keeping its size: 0 leaves it, 1-3 the
// desktop's corner (0, 0), 4 the screen's centre, 5 the desktop's, 6 the main form's, 7 the
// owner form's (else the main form's); answers false.
bool RestaurerPositionFenetre(const QString& ANomClasse, int32_t ACode, const QStringList& AChemin,
                              const QString& ASuffixe, const TypeContextePlacement& AContexte,
                              TypePlacementFenetre& APlacement);

} // namespace orv
