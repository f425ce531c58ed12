#pragma once
// TModuleCorrecteurOrthographique: the spell checker every letter and e-mail editor shares. It
// checks in one language at a time (French at first), each language with its own Hunspell
// dictionary (TDictionnairesCorrecteur, the Debian ones by default), opened when first needed.
// TSingletonCorrecteurOrthographique holds the one module of the program, made on first use.
//
//   ChoisirLangueCorrecteur(TypeLangueCorrecteurOrthographique::LCO_IT);
//   for (const TMotFautif& m : DonnerCorrecteurOrthographique().MotsFautifs(texte, &ignore)) ...
//
// Threads: the user-interface thread.

#include "platform/rtl/Possede.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace orv {

class TBaliseIgnore;
class TDictionnaireHunspell;

enum class TypeLangueCorrecteurOrthographique : uint8_t { LCO_FR, LCO_IT, LCO_NL, LCO_DE };

inline constexpr int NombreLanguesCorrecteur = 4;

// The dictionary of each language: the path of its ".aff" and ".dic" files without their
// extension, by language in the enumeration's order.
struct TDictionnairesCorrecteur
{
    std::array<QString, NombreLanguesCorrecteur> Chemins{
        QStringLiteral("/usr/share/hunspell/fr_FR"),
        QStringLiteral("/usr/share/hunspell/it_IT"),
        QStringLiteral("/usr/share/hunspell/nl_NL"),
        QStringLiteral("/usr/share/hunspell/de_DE"),
    };
};

// A misspelt word of a text: its first character and its length.
struct TMotFautif
{
    int Debut = 0;
    int Longueur = 0;
    bool operator==(const TMotFautif&) const = default;
};

class TModuleCorrecteurOrthographique
{
public:
    explicit TModuleCorrecteurOrthographique(TDictionnairesCorrecteur ADictionnaires = {});
    ~TModuleCorrecteurOrthographique();
    TModuleCorrecteurOrthographique(const TModuleCorrecteurOrthographique&) = delete;
    TModuleCorrecteurOrthographique& operator=(const TModuleCorrecteurOrthographique&) = delete;

    // A value outside the enumeration is taken for French.
    void SetLangue(TypeLangueCorrecteurOrthographique ALangue);
    TypeLangueCorrecteurOrthographique Langue() const { return FLangue; }
    // "FR", "IT", "NL" or "DE": the language of the editor's commands.
    QString CodeLangue() const;
    // The dictionary of the current language.
    QString CheminDictionnaire() const;
    // Another choice of dictionaries: those opened are closed, reopened when next needed.
    void SetDictionnaires(const TDictionnairesCorrecteur& ADictionnaires);

    // Whether the current language's dictionary could be opened. Without one nothing is
    // reported misspelt: a missing dictionary must not underline every word.
    bool Disponible() const;
    bool EstCorrect(const QString& AMot) const;
    QStringList Suggestions(const QString& AMot) const;

    // The misspelt words of ATexte, in order. A merge tag of AIgnore (from its "«" to its "»")
    // is passed over whole, as is a word AIgnore knows; words without a letter are not checked.
    QList<TMotFautif> MotsFautifs(const QString& ATexte, const TBaliseIgnore* AIgnore) const;

private:
    const TDictionnaireHunspell* Dictionnaire() const;

    TDictionnairesCorrecteur FDictionnaires;
    TypeLangueCorrecteurOrthographique FLangue = TypeLangueCorrecteurOrthographique::LCO_FR;
    // Opened on first use, per language; FEssaye says an opening was tried (and may have failed).
    mutable std::array<Possede<TDictionnaireHunspell>, NombreLanguesCorrecteur> FOuverts;
    mutable std::array<bool, NombreLanguesCorrecteur> FEssaye{};
};

class TSingletonCorrecteurOrthographique
{
public:
    // The program's module, made (in French) on the first call.
    static TModuleCorrecteurOrthographique& GetModuleCorrecteurOrthographique();
    // Frees the module: at program end, and in tests so that each starts from a new one.
    static void FinaliserClasse();
};

TModuleCorrecteurOrthographique& DonnerCorrecteurOrthographique();
void ChoisirLangueCorrecteur(TypeLangueCorrecteurOrthographique ALangue);

} // namespace orv
