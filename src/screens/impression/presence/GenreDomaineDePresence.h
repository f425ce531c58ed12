#pragma once
// TGenreDomaineDePresence: what tells the three presence prints apart (promotions, students,
// teachers): the dialog's name and texts, the list kind of its columns, the columns it must and
// may print, the name of its weeks band column, and the calendar's defaults when the saved
// settings hold none. The dialogs and their printable read it; nothing else differs.
//
//   const TGenreDomaineDePresence& g = GenreDomaineDePresenceEleve();
//   g.Obligatoires.contains(QStringLiteral("ColElevePresents"));   // true
//
// Threads: any; the records are constants.

#include "presentation/colonnes/EnumereListe.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv {

// The layout of the calendar print: one annual grid of days, or a block a month.
enum class TypeCalendrierAImprimer : uint8_t { Annuel, Mensuel };

// A translation key with the text shown when the dictionary lacks it.
struct TTexteDomaineDePresence
{
    const char16_t* Cle = u"";
    const char* Defaut = "";

    QString Texte() const;
};

struct TGenreDomaineDePresence
{
    QString NomFiche;
    TTexteDomaineDePresence TitreFenetre;
    TTexteDomaineDePresence TitreSemaines;
    TTexteDomaineDePresence TitreCalendrier;
    TTexteDomaineDePresence Mensuel;
    TTexteDomaineDePresence Annuel;
    TypeEnumereListe Liste{};
    QStringList Obligatoires;
    QStringList Autorisees;
    // The weeks band column, among the obligatory ones.
    QString ColonnePresents;
    // The code and name columns, drawn as names (a TD or option indented under the components
    // setting).
    QStringList ColonnesNom;
    // The sex column, a picture in colour.
    QString ColonneSexe;
    // The columns right-justified (counts).
    QStringList ColonnesADroite;
    bool AvecNumeroSemaineParDefaut = true;
    TypeCalendrierAImprimer CalendrierParDefaut = TypeCalendrierAImprimer::Mensuel;
    // The months to print are kept with the calendar's settings.
    bool AvecMoisAImprimer = true;
};

const TGenreDomaineDePresence& GenreDomaineDePresenceDiplome();
const TGenreDomaineDePresence& GenreDomaineDePresenceEleve();
const TGenreDomaineDePresence& GenreDomaineDePresenceEnseignant();

} // namespace orv
