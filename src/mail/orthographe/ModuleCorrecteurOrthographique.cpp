/*
 * Spell checks text through one lazily opened Hunspell dictionary per language. Each public check
 * goes through Dictionnaire(), which picks the slot of the current language and opens it at the
 * first request. MotsFautifs first records the spans of known merge tags, then walks the word
 * boundaries and passes the remaining words to EstCorrect. The free functions at the end act on a
 * single shared module, so a language chosen there holds for every caller that uses it.
 */
#include "mail/orthographe/ModuleCorrecteurOrthographique.h"

#include "mail/orthographe/internal/DictionnaireHunspell.h"
#include "mail/rubriques/BaliseIgnore.h"

#include <QTextBoundaryFinder>

namespace orv {

namespace {

int Indice(TypeLangueCorrecteurOrthographique ALangue)
{
    const int i = int(ALangue);
    // Keeps every array access in range: a language cast from 9 gives index 0, French.
    return i >= 0 && i < NombreLanguesCorrecteur ? i : 0;
}

bool ContientLettre(QStringView AMot)
{
    for (const QChar c : AMot)
        if (c.isLetter())
            return true;
    return false;
}

Possede<TModuleCorrecteurOrthographique>& Instance()
{
    static Possede<TModuleCorrecteurOrthographique> module;
    return module;
}

} // namespace

TModuleCorrecteurOrthographique::TModuleCorrecteurOrthographique(TDictionnairesCorrecteur ADictionnaires)
    : FDictionnaires(std::move(ADictionnaires))
{
}

// Defined here because the header only forward-declares TDictionnaireHunspell, whose full type is
// needed to destroy the owned dictionaries.
TModuleCorrecteurOrthographique::~TModuleCorrecteurOrthographique() = default;

void TModuleCorrecteurOrthographique::SetLangue(TypeLangueCorrecteurOrthographique ALangue)
{
    FLangue = TypeLangueCorrecteurOrthographique(Indice(ALangue));
}

QString TModuleCorrecteurOrthographique::CodeLangue() const
{
    static const char* const codes[NombreLanguesCorrecteur] = {"FR", "IT", "NL", "DE"};
    return QString::fromLatin1(codes[Indice(FLangue)]);
}

QString TModuleCorrecteurOrthographique::CheminDictionnaire() const
{
    return FDictionnaires.Chemins[size_t(Indice(FLangue))];
}

void TModuleCorrecteurOrthographique::SetDictionnaires(const TDictionnairesCorrecteur& ADictionnaires)
{
    FDictionnaires = ADictionnaires;
    for (int i = 0; i < NombreLanguesCorrecteur; ++i) {
        FOuverts[size_t(i)] = nullptr;
        // Cleared along with the pointer; left true, it would make the null slot count as a failed
        // opening and the new path would never be tried.
        FEssaye[size_t(i)] = false;
    }
}

const TDictionnaireHunspell* TModuleCorrecteurOrthographique::Dictionnaire() const
{
    const size_t i = size_t(Indice(FLangue));
    if (!FEssaye[i]) {
        // Set before the result is known, so a failed opening is not repeated for each word. The
        // failure holds until SetDictionnaires.
        FEssaye[i] = true;
        FOuverts[i] = TDictionnaireHunspell::Ouvrir(FDictionnaires.Chemins[i]);
    }
    return FOuverts[i].get();
}

bool TModuleCorrecteurOrthographique::Disponible() const
{
    return Dictionnaire() != nullptr;
}

bool TModuleCorrecteurOrthographique::EstCorrect(const QString& AMot) const
{
    const TDictionnaireHunspell* d = Dictionnaire();
    return !d || d->EstCorrect(AMot);
}

QStringList TModuleCorrecteurOrthographique::Suggestions(const QString& AMot) const
{
    const TDictionnaireHunspell* d = Dictionnaire();
    return d ? d->Suggestions(AMot) : QStringList();
}

QList<TMotFautif> TModuleCorrecteurOrthographique::MotsFautifs(const QString& ATexte, const TBaliseIgnore* AIgnore) const
{
    QList<TMotFautif> r;
    if (!Disponible())
        return r;
    // The known tags, passed over whole whatever words their names hold.
    QList<TMotFautif> balises;
    if (AIgnore) {
        for (qsizetype i = ATexte.indexOf(QChar(0x00AB)); i >= 0; i = ATexte.indexOf(QChar(0x00AB), i + 1)) {
            if (const int n = AIgnore->ExecuteIgnore(ATexte, int(i)); n > 0) {
                balises.append(TMotFautif{int(i), n});
                // Resumes the search just after the tag: one at 33 of length 13 sets i to 45, and
                // the next search starts at 46.
                i += n - 1;
            }
        }
    }
    const auto dansBalise = [&balises](int APosition) {
        for (const TMotFautif& b : balises)
            if (APosition >= b.Debut && APosition < b.Debut + b.Longueur)
                return true;
        return false;
    };
    QTextBoundaryFinder mots(QTextBoundaryFinder::Word, ATexte);
    for (;;) {
        const int debut = int(mots.position());
        // Read before toNextBoundary moves the finder, since the reasons describe its current
        // position.
        const bool estDebut = (mots.boundaryReasons() & QTextBoundaryFinder::StartOfItem) != 0;
        const qsizetype fin = mots.toNextBoundary();
        // The finder returns -1 once no boundary is left, which ends the walk.
        if (fin < 0)
            break;
        if (!estDebut || dansBalise(debut))
            continue;
        const QString mot = ATexte.mid(debut, int(fin) - debut);
        // A piece such as "2024" has no letter and is never looked up.
        if ((AIgnore && AIgnore->ExecuteWordIgnorePostCheck(mot)) || !ContientLettre(mot))
            continue;
        if (!EstCorrect(mot))
            r.append(TMotFautif{debut, int(fin) - debut});
    }
    return r;
}

TModuleCorrecteurOrthographique& TSingletonCorrecteurOrthographique::GetModuleCorrecteurOrthographique()
{
    Possede<TModuleCorrecteurOrthographique>& m = Instance();
    if (!m)
        m = FairePossede<TModuleCorrecteurOrthographique>();
    return *m;
}

void TSingletonCorrecteurOrthographique::FinaliserClasse()
{
    // References obtained earlier must not be used after this; the next request makes a new
    // module, in French.
    Instance() = nullptr;
}

TModuleCorrecteurOrthographique& DonnerCorrecteurOrthographique()
{
    return TSingletonCorrecteurOrthographique::GetModuleCorrecteurOrthographique();
}

void ChoisirLangueCorrecteur(TypeLangueCorrecteurOrthographique ALangue)
{
    DonnerCorrecteurOrthographique().SetLangue(ALangue);
}

} // namespace orv
