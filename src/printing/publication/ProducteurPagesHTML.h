#pragma once
// The shared files through which a browser shows a publication: the index page, one page per
// published genre, two style sheets and the display script (templates of the program), the six
// generated scripts listing what the genre folders hold (genres, resources, periods, grids with
// their footnotes) and "_infos.xml". Run after every publication or deletion; it rescans the
// genre folders, so that the lists describe what is on disk.
//
//   TProducteurPagesHTML producteur(TypeGenreRessource::Professeur, repertoire, base, version);
//   if (TStatut s = producteur.GenereStructureGeneral(); !s) ...
//   producteur.FichiersIgnores()            // parameter files that could not be read
//
// Names, titles and footnotes go into the scripts as JavaScript literals and are inserted into
// the page as text; what goes into the pages is HTML-escaped. A parameter file that is not XML
// is skipped and journalled, and the rest is produced. Every file is written whole, in UTF-8
// with a byte-order mark.

#include "printing/publication/FichiersWeb.h"

#include "platform/rtl/Statut.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv {

enum class TypeGenreRessource : uint8_t;
class IDialoguesPublication;
class TRepertoirePublication;

class TProducteurPagesHTML
{
public:
    // The version is the program's, as four numbers separated by ".".
    TProducteurPagesHTML(TypeGenreRessource AGenreGenere, const TRepertoirePublication& ARepertoire,
                         const IRessourcesPublication& ARessources, QString AVersion);

    // The moment written as the last update; the current time by default.
    void SetMaintenant(const QDateTime& AMaintenant) { FMaintenant = AMaintenant; }

    // Writes every shared file. Nothing when the genre's folder cannot be created; the first
    // write that failed otherwise (the others are still written).
    TStatut GenereStructureGeneral();
    // The parameter files skipped because they could not be read, with the reason.
    const QStringList& FichiersIgnores() const { return FFichiersIgnores; }

    // The kinds of generated scripts.
    enum class TypeScript : uint8_t { Bandeau, Genre, Ressource, Periode, Grille, Signature };
    // The text of a generated script, its tags replaced.
    QString TexteScriptJS(TypeScript AGenre);
    // A page template with its header placeholders replaced.
    QString RemplacerBalisesEntete(const QString& ATexte) const;

    // The file name of a generated script.
    static QString NomScript(TypeScript AGenre);
    // The text of a template of the program by its resource name ("PubHtmlIndex", ...): read by
    // its byte-order mark, as Windows-1252 without one.
    static QString Modele(const QString& ANom);

private:
    void GenererPagesStatiques();
    void GenererListesJS();
    QStringList LignesScript(TypeScript AGenre) const;
    QString RemplacerBalise(const QString& ANom);
    QString ListeGenresPublies() const;
    QString ListeChoixRessources() const;
    QString ListeRessourcesPubliees() const;
    QString ListePeriodesPubliees() const;
    QString ListeGrillesPubliees();
    void Ecrire(const QString& AChemin, const QString& ATexte);
    std::vector<TypeGenreRessource> GenresPresents() const;

    TypeGenreRessource FGenreGenere;
    const TRepertoirePublication& FRepertoire;
    const IRessourcesPublication& FRessources;
    QString FVersion;
    QDateTime FMaintenant;
    TXiFichierWebImage FImages;
    TXiFichierWebImpression FParametres;
    QStringList FFichiersIgnores;
    TStatut FStatut;
};

// Regenerates the shared files after a publication or a deletion of the genre, and tells the
// user which parameter files were skipped and why a file could not be written.
TStatut GenererPages(TypeGenreRessource AGenre, const TRepertoirePublication& ARepertoire,
                     const IRessourcesPublication& ARessources, const QString& AVersion, IDialoguesPublication& ADialogues);

// The information file "_infos.xml": the version of the program that wrote the publication.
QByteArray TexteFichierInfos(const QString& AVersion);

} // namespace orv
