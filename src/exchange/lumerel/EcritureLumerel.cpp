/*
 * Builds the export's files and puts them into a folder, answering a status instead of raising for
 * the failures it catches. GenererFichiersLumerel has the flows built from the context, then hands
 * them to EcrireFluxDansRepertoire. That one goes through the flows twice: first writing each into
 * a temporary folder, then renaming each onto its target, with the file it replaces kept under a
 * .bak name.
 */
#include "exchange/lumerel/FichiersLumerel.h"

#include "core/serialisation/Stream.h"
#include "exchange/dbase/ExceptionsDBase.h"
#include "exchange/dbase/FluxImportExport.h"
#include "exchange/lumerel/ContexteExportLumerel.h"
#include "exchange/lumerel/Messages.h"
#include "exchange/texte/FichierSortieExport.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <exception>

namespace orv {

namespace {

QString Texte(const char* AMessage) { return QString::fromUtf8(AMessage); }

QString CheminBak(const QString& ACible)
{
    // Only the last suffix is replaced: "a.b.dbf" gives "a.b.bak", in the same folder as the
    // target.
    const QFileInfo info(ACible);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".bak"));
}

TStatut EchecEcriture(const QString& ARaison)
{
    return TStatut::Echec(TxtOuDefaut(u"SupDBaseErreurEcriture", QString::fromUtf8(MessagesLumerel::ErreurEcriture)) + QLatin1Char('\n') + ARaison);
}

} // namespace

TStatut EcrireFluxDansRepertoire(ICollectionFluxImportExport& AFlux, const QString& ARepertoire)
{
    const QDir dossier(ARepertoire);
    // Every file is first written whole beside its target, in a folder of the same file system,
    // so that the set is put in place by renames only once all of it is there.
    QTemporaryDir temporaire(dossier.filePath(QStringLiteral(".export-lumerel-XXXXXX")));
    // The temporary folder is deleted with whatever is left in it when this object goes out of
    // scope, so the early returns need no cleaning.
    if (!temporaire.isValid())
        return EchecEcriture(Format(Texte(MessagesLumerel::RepertoireTemporaire), {ARepertoire}));
    for (const IPtr<IFluxImportExport>& flux : AFlux.GetEnumerator()) {
        TFichierSortieExport fichier(temporaire.filePath(flux->GetNom()));
        TStream* contenu = flux->GetStream();
        // A flow without a stream still gives an empty file, which the second loop needs for its
        // rename.
        if (contenu != nullptr)
            fichier.Flux().CopyFrom(*contenu, 0);
        try {
            fichier.Valider();
        } catch (const Exception& e) {
            return EchecEcriture(e.Message());
        }
    }
    for (const IPtr<IFluxImportExport>& flux : AFlux.GetEnumerator()) {
        const QString cible = dossier.filePath(flux->GetNom());
        if (QFileInfo::exists(cible)) {
            const QString bak = CheminBak(cible);
            // QFile::rename does not overwrite an existing file. The old backup therefore goes
            // first, then the target moves aside, and only then can the new file take its name.
            if (QFileInfo::exists(bak))
                QFile::remove(bak);
            if (!QFile::rename(cible, bak))
                return EchecEcriture(Format(Texte(MessagesLumerel::FichierNonRemplace), {cible}));
        }
        if (!QFile::rename(temporaire.filePath(flux->GetNom()), cible))
            return EchecEcriture(Format(Texte(MessagesLumerel::FichierNonRemplace), {cible}));
    }
    return TStatut::Succes();
}

TStatut GenererFichiersLumerel(TContexteExportLumerel& AContexte, const QString& ARepertoire)
{
    IPtr<ICollectionFluxImportExport> flux;
    try {
        flux = ConstruireFluxLumerel(AContexte);
    } catch (const Exception& e) {
        return EchecEcriture(e.Message());
    } catch (const std::exception& e) {
        return EchecEcriture(QString::fromLocal8Bit(e.what()));
    }
    // No flows at all is a failure with its own message, and must be caught before the pointer is
    // dereferenced.
    if (!flux)
        return EchecEcriture(Texte(MessagesLumerel::AucunFichier));
    return EcrireFluxDansRepertoire(*flux, ARepertoire);
}

} // namespace orv
