/*
 * Keeps the rows of the external files table and the files on disk in step. Renaming, deleting and
 * full changes first put the file's present bytes in a staging folder, under the row's Ident;
 * RollBack writes those copies back, and SupprimerRollBackInformations drops them. Creating,
 * renaming and deleting also run in a transaction, so that a failed disk step takes the row change
 * back. Cleaning walks the folders of the kinds that allow it and removes the files that no row
 * names.
 */
#include "domain/fichierexterne/ServiceFichierExterne.h"

#include "core/serialisation/FluxSerialisable.h"
#include "data/base/ResultatsBase.h"
#include "domain/fichierexterne/CheminsFichierExterne.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "domain/fichierexterne/Messages.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "data/reseau/SessionDeTravail.h"
#include "platform/system/FichierEntier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace orv {

using namespace fichierexterne;
using C = TypeCompteRenduActionFichierExterne;

namespace {

// encodeName gives the bytes Qt itself uses for a file name, so std::filesystem and Qt reach the
// same file. CheminQtService is the reverse.
std::filesystem::path CheminSystemeService(const QString& AChemin)
{
    return std::filesystem::path(QFile::encodeName(AChemin).toStdString());
}

QString CheminQtService(const std::filesystem::path& AChemin)
{
    return QFile::decodeName(QByteArray::fromStdString(AChemin.native()));
}

// The stream's whole content, whatever its position.
const QByteArray& OctetsDuFlux(TFluxSerialisable* AStream)
{
    // Static, so the returned reference stays valid. A null stream counts as empty content:
    // writing it gives a file of zero bytes.
    static const QByteArray vide;
    return AStream ? AStream->Donnees() : vide;
}

// A transaction rolled back when the operation leaves without ending it.
class TTransactionGardee
{
public:
    explicit TTransactionGardee(IPtr<ITransactionBase> ATransaction) : FTransaction(std::move(ATransaction)) {}
    ~TTransactionGardee()
    {
        if (FTransaction) {
            // An exception leaving a destructor would end the process, above all while another one
            // is unwinding the stack, so a failed rollback is swallowed.
            try {
                FTransaction->Rollback();
            } catch (...) {
            }
        }
    }
    TTransactionGardee(const TTransactionGardee&) = delete;
    TTransactionGardee& operator=(const TTransactionGardee&) = delete;

    void Commit()
    {
        // Moved out before the call, so the destructor no longer sees the transaction even when
        // Commit throws. Commit or Rollback may be called once in all, since the pointer is then
        // gone.
        IPtr<ITransactionBase> t = std::move(FTransaction);
        t->Commit();
    }
    void Rollback()
    {
        IPtr<ITransactionBase> t = std::move(FTransaction);
        t->Rollback();
    }

private:
    IPtr<ITransactionBase> FTransaction;
};

} // namespace

TServiceFichierExterne::TServiceFichierExterne(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABaseXi,
                                               IControleBase* AControleBase, TXiFichierExterne* ATableFichierExterne)
    : TServicesBaseTransactionnel(AListeProxies, ABaseXi), FTableFichierExterne(ATableFichierExterne),
      FControleBase(AControleBase)
{
}

void TServiceFichierExterne::DefinirProxies()
{
    EnregistrerProxy(IServiceFichierExterne::IID, CreerPartage<TProxyServiceLocal>(), VisibiliteServicesGestion);
}

// An empty result makes DeposerCopieTransaction raise, which refuses the change, whereas RollBack
// and SupprimerRollBackInformations simply return.
QString TServiceFichierExterne::RepertoireTransaction() const
{
    const QString racine = FTableFichierExterne->GetRacineRepertoireTransaction();
    if (racine.isEmpty())
        return QString();
    // Empty when the folder would not lie under its root: the callers then keep no copy.
    return JoindreSousRacine(racine, NomRepertoireTransaction()).ValeurOu(QString());
}

// Raises the base's own missing-row result, not CRFEX_ArticleInexistant. It does not return, and
// callers rely on that when they use the row afterwards without another check.
void TServiceFichierExterne::DeclencherArticleInexistant(uint32_t ANumero)
{
    const IPtr<TResultatBaseArticleInexistant> r =
        CreerPartage<TResultatBaseArticleInexistant>(nullptr, FTableFichierExterne, ANumero);
    throw EResultat(static_cast<IResultat*>(r.get()));
}

void TServiceFichierExterne::VerifierNom(const QString& ANomFichierRelatif)
{
    // A check only: the normalised form is dropped and the row keeps the name as given.
    // SupprimerFichiersObsoletes normalises it again before comparing.
    if (const TStatutOu<QString> normalise = NormaliserCheminRelatif(ANomFichierRelatif); !normalise)
        TResultatFichierExterne::RaiseException(C::CRFEX_ErreurIndetermine, normalise.Message());
}

std::optional<QByteArray> TServiceFichierExterne::SauvegarderContenu(uint32_t ANumero)
{
    // An empty optional means there is nothing to stage: either the control reports
    // GetSauverModifications, or no file exists at the path. A file that exists but cannot be read
    // raises instead, so the caller stops before changing it.
    if (FControleBase && FControleBase->GetSauverModifications())
        return std::nullopt;
    const TypeFichierExterne f = FTableFichierExterne->Get(ANumero);
    const TStatutOu<QString> physique = FTableFichierExterne->CheminPhysique(f.Genre, f.CheminRelatif);
    if (!physique)
        TResultatFichierExterne::RaiseException(C::CRFEX_ErreurCopieFlux, MsgDepotImpossible().arg(physique.Message()));
    const QString& chemin = physique.Valeur();
    if (!QFileInfo(chemin).exists())
        return std::nullopt;
    // The bytes on disk as they are: what an abandon must put back, in step with the row or not.
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        TResultatFichierExterne::RaiseException(C::CRFEX_ErreurCopieFlux, MsgDepotImpossible().arg(chemin));
    QByteArray octets = fichier.readAll();
    // readAll returns the bytes it got even when a read fails midway; without this test a
    // truncated copy could be staged and later restored as the full content.
    if (fichier.error() != QFileDevice::NoError)
        TResultatFichierExterne::RaiseException(C::CRFEX_ErreurCopieFlux, MsgDepotImpossible().arg(chemin));
    return octets;
}

void TServiceFichierExterne::DeposerCopieTransaction(uint32_t AIdent, const QByteArray& AContenu)
{
    const QString dossier = RepertoireTransaction();
    if (dossier.isEmpty() || !QDir().mkpath(dossier))
        TResultatFichierExterne::RaiseException(C::CRFEX_ErreurCopieFlux,
                                                MsgDepotImpossible().arg(dossier.isEmpty() ? NomRepertoireTransaction() : dossier));
    // The copy is named by the row's Ident in decimal, so Ident 42 gives a file "42". RollBack
    // turns that name back into a row number, and skips names that are not numbers.
    const QString copie = dossier + QLatin1Char('/') + QString::number(AIdent);
    const QFileInfo info(copie);
    // The first copy wins. If a file goes from A to B and then to C, the second call brings B but
    // finds the copy and leaves it, so an abandon restores A. The link test is needed because
    // exists() follows links and is false for a dangling one.
    if (info.exists() || info.isSymLink())
        return;
    // Whole and flushed, or nothing; a copy that arrived meanwhile is never written over.
    if (TStatut s = EnregistrerFichierEntier(copie, AContenu, 0600, false); !s)
        TResultatFichierExterne::RaiseException(C::CRFEX_ErreurCopieFlux, MsgDepotImpossible().arg(s.Message()));
}

// Call this before the row or the file changes: the path, the bytes and the Ident are all read
// from their present state.
void TServiceFichierExterne::MettreDeCote(uint32_t ANumero)
{
    if (const std::optional<QByteArray> contenu = SauvegarderContenu(ANumero))
        DeposerCopieTransaction(FTableFichierExterne->Get(ANumero).Ident, *contenu);
}

void TServiceFichierExterne::EcrireFichierPhysique(uint32_t AGenre, const QString& ANomFichierRelatif,
                                                   TFluxSerialisable* AStream)
{
    const TStatutOu<QString> physique = FTableFichierExterne->CheminPhysique(AGenre, ANomFichierRelatif);
    if (!physique)
        TResultatFichierExterne::RaiseException(C::CRFEX_ErreurCopieFlux, physique.Message());
    const QString& chemin = physique.Valeur();
    const QString dossier = QFileInfo(chemin).absolutePath();
    // mkpath also succeeds when the folder is already there, so this fails only when the folder
    // cannot be made. It is what lets a relative name contain new sub-folders.
    if (!QDir().mkpath(dossier))
        TResultatFichierExterne::RaiseException(C::CRFEX_ErreurCreationRepertoire, dossier);
    // The new content replaces the file only once it is complete and flushed; a refusal says why
    // ("Disque plein" first) and names the file.
    if (TStatut s = EnregistrerFichierEntier(chemin, OctetsDuFlux(AStream)); !s)
        TResultatFichierExterne::RaiseException(C::CRFEX_ErreurCopieFlux, s.Message());
}

// False covers a path that cannot be used as well as a failed removal, including a file already
// gone. Nothing is staged here.
bool TServiceFichierExterne::SupprimerFichierDuRow(uint32_t ANumero)
{
    const QString chemin = FTableFichierExterne->CheminComplet(ANumero);
    return !chemin.isEmpty() && QFile::remove(chemin);
}

void TServiceFichierExterne::CreerFichier(const QString& ANomFichierRelatif, uint32_t AGenre, TFluxSerialisable* AStream,
                                          uint32_t& ANumeroCree)
{
    // Zeroed first and set only after the commit, so a caller that catches a failure never holds
    // the number of a row that was rolled back.
    ANumeroCree = 0;
    VerifierNom(ANomFichierRelatif);
    AvantEcritureFichier(ANomFichierRelatif, AStream);
    TTransactionGardee transaction(CreerTransaction(false));
    const QByteArray& octets = OctetsDuFlux(AStream);
    uint32_t numero = 0;
    // The row comes before the file: if the write raises, the guard rolls the row back. In the
    // other order, a refused row would leave a file that nothing lists.
    CreerEnregistrement(ANomFichierRelatif, AGenre, octets.size(), CheckSumFichierExterne(octets), numero);
    EcrireFichierPhysique(AGenre, ANomFichierRelatif, AStream);
    transaction.Commit();
    ANumeroCree = numero;
}

void TServiceFichierExterne::CreerEnregistrement(const QString& ANomFichierRelatif, uint32_t AGenre, int64_t ATaille,
                                                 const QString& ACheckSum, uint32_t& ANumeroCree)
{
    // Writes the row alone and opens no transaction of its own; CreerFichier and
    // CreerEnregistrementFichier call it inside theirs.
    ANumeroCree = 0;
    VerifierNom(ANomFichierRelatif);
    TypeFichierExterne f;
    f.Genre = AGenre;
    f.CheminRelatif = ANomFichierRelatif;
    f.Taille = ATaille;
    f.Checksum = ACheckSum;
    ANumeroCree = FTableFichierExterne->CreerCS(f);
}

void TServiceFichierExterne::CreerEnregistrementFichier(const QString& ANomFichierRelatif, uint32_t AGenre,
                                                        TFluxSerialisable* AStream, uint32_t& ANumeroCree)
{
    // Zero is also the answer when no regular file is found at the path, which is not raised as an
    // error.
    ANumeroCree = 0;
    // A refused path is no file to record, as a missing file is not: no row, whatever the reason.
    const QString chemin = FTableFichierExterne->CheminPhysique(AGenre, ANomFichierRelatif).ValeurOu(QString());
    if (chemin.isEmpty() || !QFileInfo(chemin).isFile())
        return;
    AvantEcritureFichier(ANomFichierRelatif, AStream);
    TTransactionGardee transaction(CreerTransaction(false));
    // Size and checksum come from the stream; the file on disk is only tested for its presence.
    const QByteArray& octets = OctetsDuFlux(AStream);
    uint32_t numero = 0;
    CreerEnregistrement(ANomFichierRelatif, AGenre, octets.size(), CheckSumFichierExterne(octets), numero);
    transaction.Commit();
    ANumeroCree = numero;
}

bool TServiceFichierExterne::ModifierEnregistrement(uint32_t ANumeroFichierExterne, TFluxSerialisable* AStream)
{
    TypeFichierExterne f;
    // A null stream gets the same refusal as an unknown row. Past this point OctetsDuFlux would
    // take it for empty content and the row would record a size of 0.
    if (!AStream || !FTableFichierExterne->TryGet(ANumeroFichierExterne, f))
        DeclencherArticleInexistant(ANumeroFichierExterne);
    const QByteArray& octets = OctetsDuFlux(AStream);
    f.Taille = octets.size();
    f.Checksum = CheckSumFichierExterne(octets);
    FTableFichierExterne->ModifierCS(ANumeroFichierExterne, f);
    return true;
}

void TServiceFichierExterne::ModifierNomFichier(uint32_t ANumeroFichierExterne, const QString& ANomFichierRelatif)
{
    TypeFichierExterne f;
    if (!FTableFichierExterne->TryGet(ANumeroFichierExterne, f))
        DeclencherArticleInexistant(ANumeroFichierExterne);
    VerifierNom(ANomFichierRelatif);
    // Staged before anything changes: a change that could not be undone is not made.
    MettreDeCote(ANumeroFichierExterne);
    TTransactionGardee transaction(CreerTransaction(false));
    // Kept aside because f is about to carry the new name, while the renaming on disk needs both.
    const QString ancien = f.CheminRelatif;
    f.CheminRelatif = ANomFichierRelatif;
    FTableFichierExterne->ModifierCS(ANumeroFichierExterne, f);
    // The renaming follows the row change, so a row refused by the table leaves the file under its
    // old name, and a failed renaming rolls the row back before the error is raised.
    if (!RenommerFichierPhysique(ancien, ANomFichierRelatif, f.Genre)) {
        transaction.Rollback();
        TResultatFichierExterne::RaiseException(C::CRFEX_ErreurRenommageFichierPhysique, ANomFichierRelatif);
    }
    transaction.Commit();
}

void TServiceFichierExterne::ModifierFichier(uint32_t ANumeroFichierExterne, TFluxSerialisable* AStream,
                                             bool AFichierPhysiqueSeulement)
{
    TypeFichierExterne f;
    if (!FTableFichierExterne->TryGet(ANumeroFichierExterne, f))
        DeclencherArticleInexistant(ANumeroFichierExterne);
    AvantEcritureFichier(f.CheminRelatif, AStream);
    // With AFichierPhysiqueSeulement, only the bytes on disk change: no staging and no row update.
    // RollBack uses this form to put a staged copy back.
    if (!AFichierPhysiqueSeulement)
        MettreDeCote(ANumeroFichierExterne);
    EcrireFichierPhysique(f.Genre, f.CheminRelatif, AStream);
    // The row is updated after the write, so a write that raises leaves the old size and checksum,
    // which still describe the old content.
    if (!AFichierPhysiqueSeulement) {
        const QByteArray& octets = OctetsDuFlux(AStream);
        f.Taille = octets.size();
        f.Checksum = CheckSumFichierExterne(octets);
        FTableFichierExterne->ModifierCS(ANumeroFichierExterne, f);
    }
}

bool TServiceFichierExterne::RenommerFichierPhysique(const QString& AAncienFichierRelatif,
                                                     const QString& ANouveauFichierRelatif, uint32_t AGenre)
{
    // A refused path is a refused renaming; the caller tells it as any failed renaming.
    const QString ancien = FTableFichierExterne->CheminPhysique(AGenre, AAncienFichierRelatif).ValeurOu(QString());
    const QString nouveau = FTableFichierExterne->CheminPhysique(AGenre, ANouveauFichierRelatif).ValeurOu(QString());
    if (ancien.isEmpty() || nouveau.isEmpty())
        return false;
    // rename does not create folders, so the new name's folder must exist first.
    if (!QDir().mkpath(QFileInfo(nouveau).absolutePath()))
        return false;
    std::error_code e;
    // The error_code form reports a failure without throwing, so the caller can roll back and
    // raise its own outcome. A move to another file system fails here too, since rename does not
    // copy.
    std::filesystem::rename(CheminSystemeService(ancien), CheminSystemeService(nouveau), e);
    return !e;
}

// Records the absence of the file as size 0 with an empty checksum, keeping the row and its path.
// An unknown number is ignored.
void TServiceFichierExterne::GestionFichierPhysiqueAbsent(uint32_t ANumeroFichierExterne)
{
    TypeFichierExterne f;
    if (!FTableFichierExterne->TryGet(ANumeroFichierExterne, f))
        return;
    f.Taille = 0;
    f.Checksum.clear();
    FTableFichierExterne->ModifierCS(ANumeroFichierExterne, f);
}

void TServiceFichierExterne::SupprimerFichier(uint32_t ANumeroFichierExterne, bool AAccepteFichierPhysiqueAbsent)
{
    if (!FTableFichierExterne->GetArticle(ANumeroFichierExterne))
        DeclencherArticleInexistant(ANumeroFichierExterne);
    MettreDeCote(ANumeroFichierExterne);
    TTransactionGardee transaction(CreerTransaction(false));
    // Both paths are read now because the row is gone after DetruireCS, and the error message
    // still needs the relative one.
    const QString chemin = FTableFichierExterne->CheminComplet(ANumeroFichierExterne);
    const QString relatif = FTableFichierExterne->Get(ANumeroFichierExterne).CheminRelatif;
    // The row goes first, in the operation's transaction: a row that may not be deleted (still
    // referenced) leaves the file in place, and a file that stays brings the row back.
    FTableFichierExterne->DetruireCS(ANumeroFichierExterne);
    if (chemin.isEmpty() || !QFile::remove(chemin)) {
        // An empty path counts as a file that still exists, since nothing shows that it is gone.
        // With AAccepteFichierPhysiqueAbsent, a file already missing gives false here and the
        // row's deletion is committed; without it, the same case rolls back and raises.
        const bool existeEncore = chemin.isEmpty() || QFileInfo(chemin).exists() || QFileInfo(chemin).isSymLink();
        if (!AAccepteFichierPhysiqueAbsent || existeEncore) {
            transaction.Rollback();
            TResultatFichierExterne::RaiseException(C::CRFEX_ErreurSuppressionFichierPhysique, relatif);
        }
    }
    transaction.Commit();
}

// Deletes the file and keeps the row, with no staged copy for RollBack to restore. An unknown row
// gives false rather than an exception.
bool TServiceFichierExterne::SupprimerFichierPhysique(uint32_t ANumeroFichierExterne)
{
    if (!FTableFichierExterne->GetArticle(ANumeroFichierExterne))
        return false;
    return SupprimerFichierDuRow(ANumeroFichierExterne);
}

// Deletes the row alone, leaving the file on disk and opening no transaction.
void TServiceFichierExterne::SupprimerArticle(uint32_t ANumeroFichierExterne)
{
    if (!FTableFichierExterne->GetArticle(ANumeroFichierExterne))
        DeclencherArticleInexistant(ANumeroFichierExterne);
    FTableFichierExterne->DetruireCS(ANumeroFichierExterne);
}

// AChemins must hold relative paths in the form MakeCheminRelatif returns, and AReserves cleaned
// full paths; in another form, a listed file would look obsolete or a reserved folder would be
// entered.
void TServiceFichierExterne::NettoyerRepertoire(const QString& ARepertoire, const QString& ARacine,
                                                const std::set<QString>& AChemins, const std::set<QString>& AReserves)
{
    std::error_code e;
    std::filesystem::directory_iterator it(CheminSystemeService(ARepertoire),
                                           std::filesystem::directory_options::skip_permission_denied, e);
    std::vector<std::filesystem::path> entrees;
    // The entries are listed before any is removed, because changing a folder during its iteration
    // leaves it unspecified which entries are seen. A listing error ends the loop, and the entries
    // found so far are still handled.
    for (; !e && it != std::filesystem::directory_iterator(); it.increment(e))
        entrees.push_back(it->path());
    for (const std::filesystem::path& p : entrees) {
        std::error_code e2;
        // symlink_status describes the link itself, so a link to a folder is not a directory here
        // and goes to the else branch.
        const std::filesystem::file_status statut = std::filesystem::symlink_status(p, e2);
        const QString chemin = CheminQtService(p);
        // A folder is walked where it lies; a link is never followed, only removed as an entry.
        if (std::filesystem::is_directory(statut)) {
            // Another kind's folder or the staging folder holds files this kind does not list.
            if (AReserves.count(QDir::cleanPath(chemin)) != 0)
                continue;
            NettoyerRepertoire(chemin, ARacine, AChemins, AReserves);
            std::filesystem::remove(p, e2); // only when empty
        } else {
            // Only a file found under the kind's root and named by no row goes; the relative
            // path is empty for anything that is not strictly under the root.
            const QString relatif = TXiFichierExterne::MakeCheminRelatif(chemin, ARacine);
            if (!relatif.isEmpty() && AChemins.count(relatif) == 0)
                std::filesystem::remove(p, e2);
        }
    }
}

void TServiceFichierExterne::SupprimerFichiersObsoletes()
{
    // The folders that belong to no kind's cleaning: every kind's own folder (a kind stored at
    // the root holds the others' folders) and the staging folder.
    std::set<QString> dossiersGenres;
    for (const auto& [genre, infos] : FTableFichierExterne->GetAssociationGenreInformations())
        if (const QString racine = FTableFichierExterne->RacineGenreConfinee(genre); !racine.isEmpty())
            dossiersGenres.insert(QDir::cleanPath(racine));
    if (const QString depot = RepertoireTransaction(); !depot.isEmpty())
        dossiersGenres.insert(QDir::cleanPath(depot));
    for (uint32_t genre :
         FTableFichierExterne->GetListeGenreFichiersExternes(TypeOptionGenreFichierExterne::OGFEX_ASynchroniser)) {
        const TInfosGenreFichierExterne* infos = FTableFichierExterne->GetConfiguration()->GetInfosGenre(genre);
        // Deletion takes both options: OGFEX_ASynchroniser selected the kind in the loop above,
        // and this one allows its unlisted files to be removed.
        if (!infos || !infos->Options.Contient(TypeOptionGenreFichierExterne::OGFEX_SuppressionFichiersObsoletes))
            continue;
        const QString racine = FTableFichierExterne->RacineGenreConfinee(genre);
        if (racine.isEmpty())
            continue;
        // A refused path names no file to keep: it protects nothing from the cleaning.
        std::set<QString> chemins;
        for (uint32_t n : FTableFichierExterne->GetListeFichiersExternesDuGenre(genre))
            chemins.insert(CheminRelatifEnDonnee(
                NormaliserCheminRelatif(FTableFichierExterne->Get(n).CheminRelatif).ValeurOu(QString())));
        // The kind's own folder is taken off the reserved set and the others stay. With one kind
        // at /base and another at /base/x, cleaning the first skips /base/x, whose files its rows
        // do not list; the second kind handles them in its own turn, if its options allow it.
        std::set<QString> reserves = dossiersGenres;
        reserves.erase(QDir::cleanPath(racine));
        NettoyerRepertoire(racine, racine, chemins, reserves);
    }
}

void TServiceFichierExterne::SupprimerRollBackInformations()
{
    const QString dossier = RepertoireTransaction();
    if (dossier.isEmpty())
        return;
    // A folder that does not exist sets e, so the loop does not run and there is nothing to
    // remove.
    std::error_code e;
    std::filesystem::directory_iterator it(CheminSystemeService(dossier), e);
    std::vector<std::filesystem::path> fichiers;
    for (; !e && it != std::filesystem::directory_iterator(); it.increment(e))
        fichiers.push_back(it->path());
    for (const std::filesystem::path& p : fichiers) {
        std::error_code e2;
        // Only direct entries that are not folders go; the staging folder itself stays. A failed
        // removal is ignored.
        if (!std::filesystem::is_directory(std::filesystem::symlink_status(p, e2)))
            std::filesystem::remove(p, e2);
    }
}

void TServiceFichierExterne::RollBack()
{
    const QString dossier = RepertoireTransaction();
    if (dossier.isEmpty())
        return;
    std::error_code e;
    std::filesystem::directory_iterator it(CheminSystemeService(dossier), e);
    std::vector<std::filesystem::path> fichiers;
    for (; !e && it != std::filesystem::directory_iterator(); it.increment(e))
        fichiers.push_back(it->path());
    for (const std::filesystem::path& p : fichiers) {
        try {
            std::error_code e2;
            // Only regular files are taken for copies: a link or a folder in the staging folder is
            // not read.
            if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(p, e2)))
                continue;
            bool estNombre = false;
            const uint32_t ident = CheminQtService(p.filename()).toUInt(&estNombre);
            // The copy goes to the path its row has now, so the rows must already be back to their
            // earlier state. An Ident that gives row number 0 has no place to be restored to and
            // is skipped.
            const uint32_t numero = estNombre ? FTableFichierExterne->IdentEnNumero(ident) : 0;
            if (numero == 0)
                continue;
            QFile copie(CheminQtService(p));
            if (!copie.open(QIODevice::ReadOnly))
                continue;
            TFluxSerialisable flux;
            flux.SetDonnees(copie.readAll());
            ModifierFichier(numero, &flux, true);
        } catch (...) {
            // A copy that cannot be restored does not stop the others.
        }
    }
    // Comes last because it deletes the copies the loop reads.
    SupprimerRollBackInformations();
}

} // namespace orv
