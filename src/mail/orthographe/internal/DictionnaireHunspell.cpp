/*
 * Opens a Hunspell dictionary and converts words between QString and the dictionary's bytes.
 * Ouvrir checks the two files, loads them and settles the encoding once in TImpl; EstCorrect and
 * Suggestions then convert by that flag.
 */
#include "mail/orthographe/internal/DictionnaireHunspell.h"

#include <hunspell.hxx>

#include <QFileInfo>
#include <QFile>

#include <utility>
#include <string>

namespace orv {

struct TDictionnaireHunspell::TImpl
{
    Possede<Hunspell> Correcteur;
    bool Utf8 = true;

    std::string VersDictionnaire(const QString& AMot) const
    {
        // The letter "é" takes two bytes in UTF-8 and one in Latin-1, so bytes in the wrong
        // encoding would make accented words miss their entries.
        const QByteArray b = Utf8 ? AMot.toUtf8() : AMot.toLatin1();
        return std::string(b.constData(), size_t(b.size()));
    }
    QString DepuisDictionnaire(const std::string& AMot) const
    {
        return Utf8 ? QString::fromUtf8(AMot.data(), qsizetype(AMot.size()))
                    : QString::fromLatin1(AMot.data(), qsizetype(AMot.size()));
    }
};

Possede<TDictionnaireHunspell> TDictionnaireHunspell::Ouvrir(const QString& AChemin)
{
    const QString aff = AChemin + QStringLiteral(".aff");
    const QString dic = AChemin + QStringLiteral(".dic");
    // Hunspell answers every word misspelt for files it could not read: they are checked first.
    if (!QFileInfo(aff).isReadable() || !QFileInfo(dic).isReadable() || !QFileInfo(aff).isFile() ||
        !QFileInfo(dic).isFile())
        return nullptr;
    auto impl = FairePossede<TImpl>();
    // encodeName gives the paths in the form the file system uses; the temporary byte arrays
    // behind the two pointers live until the end of this statement.
    impl->Correcteur = FairePossede<Hunspell>(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData());
    // The dictionaries Debian ships are UTF-8; an older one may still be in ISO 8859-1.
    const QByteArray encodage = QByteArray::fromStdString(impl->Correcteur->get_dict_encoding()).toUpper();
    // The name was put in upper case, so "utf-8" matches too; a name other than these two selects
    // Latin-1.
    impl->Utf8 = encodage == "UTF-8" || encodage == "UTF8";
    // The constructor is private, so a general making function could not call it; hence the plain
    // new, owned at once.
    return Possede<TDictionnaireHunspell>(new TDictionnaireHunspell(std::move(impl)));
}

TDictionnaireHunspell::TDictionnaireHunspell(Possede<TImpl> AImpl) : FImpl(std::move(AImpl)) {}

// Defined in this source because TImpl is complete only here, and destroying FImpl needs the
// complete type.
TDictionnaireHunspell::~TDictionnaireHunspell() = default;

bool TDictionnaireHunspell::EstCorrect(const QString& AMot) const
{
    return FImpl->Correcteur->spell(FImpl->VersDictionnaire(AMot));
}

QStringList TDictionnaireHunspell::Suggestions(const QString& AMot) const
{
    QStringList r;
    for (const std::string& s : FImpl->Correcteur->suggest(FImpl->VersDictionnaire(AMot)))
        r << FImpl->DepuisDictionnaire(s);
    return r;
}

} // namespace orv
