#pragma once
// TModificationTraductionOV: the establishment's words written into every interface text. The
// customisations of the base map a key (a tagged word such as "$R§enseignant") to the custom
// word; applied in replace mode the word gives way to the custom word in brackets
// («Créer un [Professeur]»), in completion mode the custom word follows it
// («Créer un enseignant [professeur]»). A text that is exactly a key becomes the bare custom
// word. Only whole words are replaced (separators: blank ! " ' ( ) , . : ; ?), the letter case
// of the occurrence is carried over, and the tags are removed last.
//
// The dictionary is always rewritten from freshly loaded texts, so that applying twice never
// stacks brackets:
//
//   TContexteModificationTraduction contexte;
//   contexte.ChargerModule = [] { return ChargerModuleDeLaLangue(); };
//   contexte.Personnalisations = [&] { return personnalisationsDeLaBase; };
//   TModificationTraductionOV::AppliquerModificationTraduction(contexte);
//
// Threads: the user-interface thread only (the dictionary is rewritten without its lock).

#include <QString>

#include <functional>
#include <map>

namespace orv {

class TLibellesPersonnalisables;

// The base's customisations: key -> custom word (keys compared exactly), and the mode.
struct TPersonnalisationsLibelles
{
    std::map<QString, QString> Traductions;
    bool AvecRemplacement = true;
};

// What the rewriting needs of the program; every member may be left empty.
struct TContexteModificationTraduction
{
    // Loads the resource module of the language in use again; whether it was loaded.
    std::function<bool()> ChargerModule;
    // The customisations of the open base (none between bases).
    std::function<TPersonnalisationsLibelles()> Personnalisations;
    // Receives the tagged keys of the module just loaded.
    TLibellesPersonnalisables* Libelles = nullptr;
    // Menus, displays, column titles and buttons take their texts again.
    std::function<void()> RafraichirInterface;
    // Runs the work under a waiting box with that caption (the work alone when empty).
    std::function<void(const QString& ALegende, const std::function<void()>& ATravail)> AvecAttente;
};

namespace TModificationTraductionOV {

inline const QString Tag = QStringLiteral("$R\u00A7");

// Space ! " ' ( ) , . : ; ? (nothing at or above 256).
bool EstSeparateur(QChar ACaractere);
// The replacement in the case of the occurrence: all upper, all lower, or its first letter (the
// one after a leading "[") upper and the rest lower.
QString AdapterCasse(const QString& AOccurrence, const QString& ARemplacement);
// Every whole-word occurrence of the key (compared without regard to case) replaced.
QString RemplacerMotsEntiers(const QString& ATexte, const QString& AClef, const QString& ARemplacement);
// One customisation applied to one text.
void AppliquerTraductionAuTexte(const QString& AClef, const QString& ATraduction, bool AAvecRemplacement,
                                QString& ATexte);
// Every "$R§" removed (matched exactly).
void EnleverTags(QString& ATexte);
// Every customisation in key order, then the tags removed.
void AppliquerPersonnalisations(const TPersonnalisationsLibelles& APersonnalisations, QString& ATexte);

// The tags removed from every text of the dictionary.
void EnleverTousLesTags(const TContexteModificationTraduction& AContexte);
// Reloads the module and applies the customisations to every text of the dictionary; false,
// with nothing applied and nothing refreshed, when the module could not be loaded.
bool AppliquerModificationTraduction(const TContexteModificationTraduction& AContexte);

} // namespace TModificationTraductionOV

} // namespace orv
