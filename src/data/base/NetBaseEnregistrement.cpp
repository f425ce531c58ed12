// Saving, save-as, copies, archives and deletion of a base and of its companion files (TNetBase).

#include "core/serialisation/CompresseurZip.h"
#include "core/serialisation/Stream.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/Progression.h"
#include "data/base/Messages.h"
#include "data/base/NetBase.h"
#include "data/base/OutilsErreurs.h"
#include "data/fichier/EcritureEntiere.h"
#include "data/fichier/SystemeFichiers.h"
#include "platform/rtl/Format.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace orv {

namespace {

// The permission bits a copy of a base's file may have (never wider than the file, nor than 0600:
// a base's files hold its users' settings and web passwords); 0600 when it cannot be read.
unsigned ModePermissions(const QString& ANom)
{
    struct stat infos = {};
    // Masking with 0600 drops the execute bit and everything granted to group and others: a file
    // in 0644 gives 0600, one in 0400 gives 0400.
    return ::stat(QFile::encodeName(ANom).constData(), &infos) == 0 ? unsigned(infos.st_mode) & 0600 : 0600;
}

// Copies a file of the base beside its target and over it once whole: a previous copy is never
// removed or emptied first, and the copy is never wider than the file. The refusal says why
// ("Disque plein" first).
IPtr<IErreur> CopierFichierDeBase(const QString& ASource, const QString& ACible, TSystemeFichiers* AFichiers)
{
    QFile source(ASource);
    if (!source.open(QIODevice::ReadOnly))
        return base::NouvelleErreur(Format(base::MsgErreurCopieFichier, {ASource, ACible}));
    // The write reports failure by throwing, whereas the callers expect an error object they can
    // return or collect, so nothing thrown while reading or writing leaves this function.
    try {
        TMemoryStream contenu;
        // The whole content is held in memory before the target is touched, so memory use grows
        // with the size of the file copied.
        contenu.SetDonnees(source.readAll());
        EcrireFichierEntier(ACible, contenu, contenu.GetSize(), ModePermissions(ASource), AFichiers);
    } catch (const Exception& e) {
        return base::NouvelleErreur(e.Message());
    } catch (...) {
        return base::NouvelleErreur(Format(base::MsgErreurCopieFichier, {ASource, ACible}));
    }
    return {};
}

// The extension of a file name with its dot (from the last dot), empty without one.
QString ExtensionCompagnon(const QString& ANomFichier)
{
    // The test is > 0 and not >= 0, so a name whose only dot comes first has no extension:
    // "a.b.ini" gives ".ini", ".ini" gives an empty string.
    const qsizetype point = ANomFichier.lastIndexOf(QLatin1Char('.'));
    return point > 0 ? ANomFichier.mid(point) : QString();
}

QString SansExtensionCompagnon(const QString& ANomFichier)
{
    // Cuts at the same dot as ExtensionCompagnon, so the two results put end to end always give
    // the name back: "a.b.ini" gives "a.b", and ".ini" comes back whole.
    const qsizetype point = ANomFichier.lastIndexOf(QLatin1Char('.'));
    return point > 0 ? ANomFichier.left(point) : ANomFichier;
}

bool ContientSansCasse(const QStringList& AListe, const QString& AValeur)
{
    // Serves for extensions as well as for full paths; an empty list contains nothing.
    for (const QString& v : AListe)
        if (v.compare(AValeur, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The name a companion file of the base N takes for the base N2: the first occurrence of N's
// folder and trimmed base name replaced by N2's.
QString NomCompagnonPour(const QString& ACompagnon, const QString& AAncienNom, const QString& ANouveauNom)
{
    const QString ancien = TNetBase::DossierBase(AAncienNom);
    const QString nouveau = TNetBase::DossierBase(ANouveauNom);
    QString r = ACompagnon;
    // The search ignores case because ChercherFichiersBase does too: a companion found on disk may
    // be written in another case than the base's name. With "/d/a" to be replaced by "/e/b",
    // "/d/A.ini" becomes "/e/b.ini". When nothing matches, the name comes back unchanged, which
    // CopierFichiersBase recognises as nothing to do.
    const qsizetype i = r.indexOf(ancien, 0, Qt::CaseInsensitive);
    if (i >= 0)
        r.replace(i, ancien.size(), nouveau);
    return r;
}

QStringList NomsFichiersPropres(const TNetBase& ABase)
{
    // This list is handed to ChercherFichiersBase so that the base's own files, which are saved,
    // copied or zipped by their own methods, are not handled a second time as companions.
    QStringList r;
    for (int32_t i = 0; i < ABase.GetNbNetFichiers(); ++i)
        r.append(ABase.GetNetFichier(i)->GetNomFichier());
    return r;
}

// The folder of a file name exists (the disk is there to write on).
bool DisquePret(const QString& ANomFichier)
{
    // Only the parent folder is tested; the file itself need not exist yet.
    return QFileInfo(QFileInfo(ANomFichier).absolutePath()).isDir();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Saving

void TNetBase::SauvegarderBaseAvecInfosUtilisateurs(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                                    IGestionResultatVerrouillageFichier* AGestionnaire,
                                                    TypeOptionGestionInfosUtilisateurs AOption,
                                                    IProgression* AProgression)
{
    IPtr<IErreur> erreur;
    DefinirTitreProgression(AProgression, base::MsgTitreEnregistrement);
    // The handler given by the caller replaces the base's own just for the duration of EcrireBase.
    // The former one is kept here and put back on both ways out, with or without an exception; a
    // null AGestionnaire leaves the current handler in place.
    const IPtr<IGestionResultatVerrouillageFichier> garde = FGestionnaireResultatVerrouillageFichiers;
    if (AGestionnaire)
        FGestionnaireResultatVerrouillageFichiers = IPtr<IGestionResultatVerrouillageFichier>(AGestionnaire);
    try {
        erreur = EcrireBase(AProgression);
    } catch (...) {
        FGestionnaireResultatVerrouillageFichiers = garde;
        throw;
    }
    // Put back before the error test below, since that test may throw.
    FGestionnaireResultatVerrouillageFichiers = garde;
    // A write that reported errors is a failed save: the user is told, the base stays modified.
    if (erreur)
        base::LeverAvecResultat<EExceptionEcritureFichier>(base::ErreurEnregistrementIncomplet(FNomBase, erreur.get()).get());
    // oguForcerEcriture writes the settings whatever the base says, oguEcritureSiGere asks
    // GereInfosUtilisateur first, and another option writes none.
    if (AOption == TypeOptionGestionInfosUtilisateurs::oguForcerEcriture ||
        (AOption == TypeOptionGestionInfosUtilisateurs::oguEcritureSiGere && GereInfosUtilisateur(false))) {
        // By now the base's files have been written without error, so trouble with the settings
        // does not turn the save into a failed one.
        try {
            SauvegarderInfosUtilisateurDansFichier(AGenreUtilisateur, AIdentUtilisateur, AProgression);
        } catch (...) {
        }
    }
}

Possede<TNetBase> TNetBase::CreateCopie()
{
    // This version has no copy to give. EnregistrerSous lets the exception out, while
    // EnregistrerUneCopieSous turns it into a returned error; CopierBase does not need a copy
    // object.
    throw EInvalidOperation(QStringLiteral("CreateCopie"));
}

bool TNetBase::DemanderNomEnregistrerSous(const QString&, QString& ANom, bool& ASupprimerResiduels)
{
    // Answering false means that the user gave up, so here EnregistrerSous raises
    // EExceptionAbandonUtilisateur whenever it has to ask for a name.
    ANom.clear();
    ASupprimerResiduels = false;
    return false;
}

IPtr<IErreur> TNetBase::EnregistrerSous(const TypeStrategiesOuverture& AModes, IProgression* AProgression,
                                        IGestionResultatVerrouillageFichier* AGestionnaire,
                                        const TInfosFichierEnregistrerSous* AChoix, bool ADossierUtilisateurs,
                                        bool AExclusion, const QStringList& AExtensions, uint32_t AIdentUtilisateur,
                                        uint8_t AGenreUtilisateur)
{
    // The error returned gathers only the failures to copy companions. Giving up, failing to lock
    // the new files or failing to save all leave by an exception, so a null result means that the
    // companions went through too.
    IPtr<IErreur> erreur;
    // Kept because SetNomBase changes FNomBase during the hand-over, and the companions' new names
    // are worked out from the former one.
    const QString ancienNom = FNomBase;
    // Read now because the list may be extended or cleared below; when it was not empty at the
    // start, no companion is copied at the end.
    const bool obsoletesAuDepart = !FFichiersObsoletes.isEmpty();
    QString fichierInfos;
    QStringList compagnons;
    // A base that has never had a name has no companions to look for.
    if (!ancienNom.isEmpty()) {
        fichierInfos = GetNomFichierInfosUtilisateur(AGenreUtilisateur, AIdentUtilisateur);
        const QStringList propres = NomsFichiersPropres(*this);
        compagnons = ChercherFichiersBase(ancienNom, AExtensions, &propres, ADossierUtilisateurs, AExclusion);
    }

    // The new files are opened through a separate copy, so this base keeps its name and its own
    // files until the new ones are all open. A failure or a refusal in the loop below leaves it as
    // it was.
    Possede<TNetBase> copie = CreateCopie();
    copie->ActiverEtatBase(TypeEtatBase::ebCopiePourEnregistrerSous);
    const TypeStrategiesOuverture modes = AModes.empty() ? copie->StrategiesOuvertureParDefaut() : AModes;

    QString nouveauNom;
    bool memeNom = false;
    bool seuleExtensionDiffere = false;
    // Goes round again only when the name was asked for: a failed lock leads back to the question.
    // A name fixed by AChoix gets a single try.
    for (;;) {
        bool suppression = false;
        const bool demander = !AChoix || AChoix->FChoixUtilisateur;
        if (demander) {
            if (!DemanderNomEnregistrerSous(AChoix ? AChoix->FInitialDir : QString(), nouveauNom, suppression))
                base::LeverAvecErreur<EExceptionAbandonUtilisateur>(QString());
        } else {
            nouveauNom = AChoix->FNomFichierControle;
            suppression = AChoix->FSuppressionFichiersResiduels;
        }
        // Made absolute so that the comparison with the former name, and the companions' targets
        // later, do not depend on how the name was typed.
        nouveauNom = QFileInfo(nouveauNom).absoluteFilePath();
        if (nouveauNom.compare(ancienNom, Qt::CaseInsensitive) == 0) {
            // Saving under the same name is a plain save: the copy is left unopened, and the
            // hand-over, the companions and the recent list are skipped.
            memeNom = true;
            break;
        }
        // True from "/d/a.old" to "/d/a.new". Both names then share the same companions, and the
        // list of obsolete files is treated differently below.
        seuleExtensionDiffere = SansExtensionCompagnon(nouveauNom).compare(SansExtensionCompagnon(ancienNom),
                                                                             Qt::CaseInsensitive) == 0;
        try {
            copie->SetNomBase(nouveauNom, false);
            copie->VerrouillerFichiers(modes, 0, AGestionnaire);
            // The files just locked have to be closed before they can be deleted, then are locked
            // again, this time as new ones. SupprimerBase also empties the users' folder belonging
            // to the new name.
            if (suppression) {
                copie->FermerFichiers();
                (void)copie->SupprimerBase();
                copie->VerrouillerFichiers(modes, 0, AGestionnaire);
            }
            // A file still closed after the locking counts as a failure, because the hand-over
            // would give it to the base as it is.
            for (int32_t i = 0; i < copie->GetNbNetFichiers(); ++i)
                if (!copie->GetNetFichier(i)->EstOuvert())
                    base::LeverAvecErreur<EExceptionVerrouillageFichier>(
                        Format(base::MsgImpossibleOuvrirFichier, {copie->GetNetFichier(i)->GetNomFichier()}));
            break;
        } catch (...) {
            // The same copy serves for the next try, so whatever it managed to open must be
            // released first.
            copie->FermerFichiers();
            // With no one to ask, another turn would try the same name again, so the exception
            // goes to the caller.
            if (!demander)
                throw;
        }
    }

    // Called on both ways out, so that the base does not stay in this state after an exception.
    const auto finir = [&] { DesactiverEtatBase(TypeEtatBase::ebEnEnregistrerSous); };
    try {
        if (!memeNom) {
            // Hand-over: the base releases its former files and takes the copy's open files,
            // locked under the new name.
            ActiverEtatBase(TypeEtatBase::ebEnEnregistrerSous);
            // When only the extension changes and obsolete files are already listed, the former
            // main file joins them; the list is then kept rather than cleared below.
            if (seuleExtensionDiffere && !FFichiersObsoletes.isEmpty() && !ancienNom.isEmpty())
                FFichiersObsoletes.append(ancienNom);
            // The order matters: the base lets go of its former files before it changes name, and
            // only then receives the files opened under the new one.
            FermerFichiers();
            SetNomBase(nouveauNom, false);
            // SetFichier(nullptr) takes the open file out of the copy and the outer call gives it
            // to the base, so each file has one holder at a time and is not reopened on the way.
            // Files are paired by index, up to the shorter of the two lists.
            for (int32_t i = 0; i < GetNbNetFichiers() && i < copie->GetNbNetFichiers(); ++i)
                (void)GetNetFichier(i)->SetFichier(copie->GetNetFichier(i)->SetFichier(nullptr));
            // The opening mode goes with the files, since CopierBase later chooses its way of
            // copying from it.
            FModeOuvertureFichier = copie->ModeOuvertureFichier();
            if (!FFichiersObsoletes.isEmpty()) {
                // Files listed as obsolete are not carried over to the new name. This must come
                // before the list is cleared just below.
                compagnons.removeIf([&](const QString& n) { return ContientSansCasse(FFichiersObsoletes, n); });
                if (!seuleExtensionDiffere)
                    FFichiersObsoletes.clear();
            }
        }
        if (AProgression)
            AProgression->Afficher();
        // Throws when the base could not be written, so the companions are copied only after a
        // successful save.
        SauvegarderBaseAvecInfosUtilisateurs(AGenreUtilisateur, AIdentUtilisateur, AGestionnaire,
                                             TypeOptionGestionInfosUtilisateurs::oguEcritureSiGere, AProgression);
        if (!ancienNom.isEmpty() && !memeNom && !obsoletesAuDepart) {
            // The users' settings file is left out when the copy manages such settings, so that
            // the former file does not land over the one the save wrote, or when the base asks for
            // them not to be copied.
            if (copie->GereInfosUtilisateur(false) || SansCopieInfosUtilisateur())
                compagnons.removeIf([&](const QString& n) { return n.compare(fichierInfos, Qt::CaseInsensitive) == 0; });
            for (const QString& c : compagnons) {
                const QString cible = NomCompagnonPour(c, ancienNom, nouveauNom);
                // A companion may come from the users' folder, whose counterpart under the new
                // name may not exist yet.
                QDir().mkpath(QFileInfo(cible).absolutePath());
                // One failed companion does not stop the others; its error is added to those
                // returned.
                if (IPtr<IErreur> e = CopierFichierDeBase(c, cible, SystemeFichiers()))
                    CollecterErreur(e.get(), erreur, Format(base::MsgErreurEcritureBase, {FNomBase}));
            }
        }
        if (!memeNom)
            FaireApresEnregistrerSous(ancienNom, AProgression);
        if (AProgression)
            AProgression->Masquer();
        if (!memeNom)
            MemoriserBaseRecente();
    } catch (...) {
        finir();
        throw;
    }
    finir();
    return erreur;
}

IPtr<IErreur> TNetBase::EnregistrerUneCopieSous(const QString& ANomFichier, bool ASupprimerFichiersResiduels,
                                                const QStringList& AExtensions, bool ADossierUtilisateurs,
                                                bool AExclusion)
{
    // The base keeps its name, its open files and its locks throughout: only a second object takes
    // the new name. Writing onto the base's own name is refused below for that reason.
    const QString nom = QFileInfo(ANomFichier).absoluteFilePath();
    if (nom.compare(FNomBase, Qt::CaseInsensitive) == 0)
        return base::NouvelleErreur(base::MsgCopieMemeFichier);
    if (!DisquePret(nom))
        return base::NouvelleErreur(Format(base::MsgDisqueNonPret, {nom}));
    try {
        Possede<TNetBase> copie = CreateCopie();
        copie->SetNomBase(nom, false);
        // The copy writes through the same file system object as the base.
        copie->DefinirSystemeFichiers(FSystemeFichiers);
        // Each file is written beside its target and renamed over it once whole: a previous copy
        // (the automatic save's) stays whole until the new one is complete, and is never
        // emptied or removed first. A copy is never wider than the base's file.
        IPtr<IErreur> cumul;
        // Stops at the first file in error, so the files after it keep their previous copy.
        for (int32_t i = 0; i < copie->GetNbNetFichiers() && !cumul; ++i) {
            TNetFichier* fichier = copie->GetNetFichier(i);
            // The limit comes from the base's file of the same index; a file without a counterpart
            // gets 0600.
            const unsigned mode = i < GetNbNetFichiers() ? GetNetFichier(i)->ModeMaximalCopie() : 0600;
            IPtr<IErreur> e;
            try {
                e = fichier->EcrireCopie(fichier->GetNomFichier(), mode, nullptr);
            } catch (const EExceptionNet& ex) {
                e = base::ErreurDeException(ex);
                // An exception may carry no error object; its message is then used, because a null
                // error would pass for success.
                if (!e)
                    e = base::NouvelleErreur(ex.Message());
            }
            CollecterErreur(e.get(), cumul, Format(base::MsgErreurEcritureBase, {nom}));
        }
        // Leaving here keeps the settings found under the target name: they are removed only once
        // each file of the copy has been written.
        if (cumul)
            return cumul;
        // The users' settings left under that name by a former base are not this base's.
        if (ASupprimerFichiersResiduels)
            for (const QFileInfo& f : QDir(DossierUtilisateurs(nom)).entryInfoList(QDir::Files | QDir::Hidden))
                QFile::remove(f.absoluteFilePath());
    } catch (...) {
        return base::NouvelleErreur(base::MessageDeException(std::current_exception()));
    }
    // Companions follow only if the base's first file is open, some were asked for, and more than
    // the extension differs: from "a.x" to "a.y" the companions would be their own targets. The
    // result is ignored, since the copy of the base is already complete without them.
    if (!FNetFichiers.empty() && FNetFichiers.front()->EstOuvert() && (!AExtensions.isEmpty() || ADossierUtilisateurs || AExclusion) &&
        SansExtensionCompagnon(nom).compare(SansExtensionCompagnon(FNomBase), Qt::CaseInsensitive) != 0)
        (void)CopierFichiersBase(FNomBase, nom, ADossierUtilisateurs, AExclusion, AExtensions, false);
    return {};
}

IPtr<IErreur> TNetBase::CopierBase(const QString& ANouveauNom, const QStringList& AExtensions,
                                   bool ADossierUtilisateurs, bool AExclusion)
{
    try {
        const bool plusieurs = FNetFichiers.size() > 1;
        // Any mode other than exclusive read-write lets the files be copied by the system; under
        // exclusive opening f->CopierFichier is told not to.
        const bool parLeSysteme = FModeOuvertureFichier != TypeModeOuvertureFichier::GOF_LectureEcritureExclusive;
        // All the files are asked first and copied in a second pass, so a refusal from one of them
        // comes before anything has been written.
        for (const auto& f : FNetFichiers)
            if (IPtr<IErreur> e = f->CopierFichierPossible(ANouveauNom, plusieurs))
                return e;
        for (const auto& f : FNetFichiers)
            if (IPtr<IErreur> e = f->CopierFichier(ANouveauNom, parLeSysteme, plusieurs))
                return e;
        if (!AExtensions.isEmpty() || ADossierUtilisateurs || AExclusion) {
            const QStringList propres = NomsFichiersPropres(*this);
            for (const QString& c : ChercherFichiersBase(FNomBase, AExtensions, &propres, ADossierUtilisateurs, AExclusion)) {
                const QString cible = NomCompagnonPour(c, FNomBase, ANouveauNom);
                QDir().mkpath(QFileInfo(cible).absolutePath());
                // Unlike EnregistrerSous, stops at the first companion that fails; those already
                // copied stay in place.
                if (IPtr<IErreur> e = CopierFichierDeBase(c, cible, SystemeFichiers()))
                    return e;
            }
        }
    } catch (...) {
        return base::NouvelleErreur(base::MessageDeException(std::current_exception()));
    }
    return {};
}

// ---------------------------------------------------------------------------------------------
// Companion files

QStringList TNetBase::ChercherFichiersBase(const QString& ANom, const QStringList& AExtensions,
                                           const QStringList* AFichiersPropres, bool ADossierUtilisateurs,
                                           bool AExclusion)
{
    QStringList r;
    const QFileInfo info(ANom);
    const QString dossier = info.absolutePath();
    // A companion has exactly this name once its last extension is removed: for "a.dat", "A.ini"
    // matches but "a.b.ini" does not, as it leaves "a.b".
    const QString base = SansExtensionCompagnon(info.fileName());
    if (!AExtensions.isEmpty() || AExclusion) {
        // Hidden files count as well, and sorting by name gives the same order from one call to
        // the next.
        const QStringList entrees = QDir(dossier).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        for (const QString& entree : entrees) {
            if (SansExtensionCompagnon(entree).compare(base, Qt::CaseInsensitive) != 0)
                continue;
            const bool dansListe = ContientSansCasse(AExtensions, ExtensionCompagnon(entree));
            // AExclusion reverses the meaning of the list. With ".ini" in it, false keeps "a.ini"
            // alone, while true keeps "a.log" and drops "a.ini". With an empty list, true keeps
            // everything that bears the base's name. The extensions must be given with their dot,
            // as ExtensionCompagnon returns them.
            if (AExclusion == dansListe)
                continue;
            const QString complet = dossier + QLatin1Char('/') + entree;
            // Compared as full paths, so the names in AFichiersPropres must be absolute too.
            if (AFichiersPropres && ContientSansCasse(*AFichiersPropres, complet))
                continue;
            r.append(complet);
        }
    }
    if (ADossierUtilisateurs) {
        // Here neither the name, the extensions nor the list of own files filter anything: each
        // file directly in the users' folder is taken, without going down into subfolders.
        const QString dossierUtilisateurs = DossierUtilisateurs(ANom);
        for (const QFileInfo& f : QDir(dossierUtilisateurs).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
            r.append(f.absoluteFilePath());
    }
    return r;
}

IPtr<IErreur> TNetBase::CopierFichiersBase(const QString& AAncienNom, const QString& ANouveauNom,
                                           bool ADossierUtilisateurs, bool AExclusion, const QStringList& AExtensions,
                                           bool ADeplacer)
{
    // No list of own files is passed, so the base's own files are included when their extension is
    // selected. The work goes by names alone and stops at the first failure, leaving the files
    // before it copied or moved.
    for (const QString& c : ChercherFichiersBase(AAncienNom, AExtensions, nullptr, ADossierUtilisateurs, AExclusion)) {
        const QString cible = NomCompagnonPour(c, AAncienNom, ANouveauNom);
        // An unchanged name would make the file its own target, and a move would then delete it
        // before renaming it.
        if (cible == c)
            continue;
        QDir().mkpath(QFileInfo(cible).absolutePath());
        if (ADeplacer) {
            // QFile::rename does not overwrite an existing file, so the target has to go first.
            if (QFileInfo::exists(cible))
                QFile::remove(cible);
            if (!QFile::rename(c, cible))
                return base::NouvelleErreur(Format(base::MsgErreurRenommageFichier, {c, cible}));
        } else if (IPtr<IErreur> e = CopierFichierDeBase(c, cible, nullptr)) {
            return e;
        }
    }
    return {};
}

bool TNetBase::ZipperBase(TCompresseurZip& AZip)
{
    bool tous = true;
    // The call stands before "&& tous" so that it is made even after a failure: the archive
    // receives all it can, and the result tells whether anything is missing.
    for (const auto& f : FNetFichiers)
        tous = f->ZipperFichier(AZip) && tous;
    return tous;
}

bool TNetBase::ZipperBase(TCompresseurZip& AZip, const QStringList& AExtensions, bool ADossierUtilisateurs,
                          bool AExclusion)
{
    bool tous = ZipperBase(AZip);
    // The own files were added by the call above; leaving them out of the search avoids a second
    // entry for them.
    const QStringList propres = NomsFichiersPropres(*this);
    for (const QString& c : ChercherFichiersBase(FNomBase, AExtensions, &propres, ADossierUtilisateurs, AExclusion))
        tous = AZip.AjouterFichier(c, true) && tous;
    return tous;
}

bool TNetBase::ZipperFichiersBase(const QString& ANom, TCompresseurZip& AZip, bool ADossierUtilisateurs,
                                  bool AExclusion, const QStringList& AExtensions)
{
    // Callers have a single exception type to handle: an EExceptionNet goes through as it is,
    // anything else becomes one with the same message.
    try {
        bool tous = true;
        for (const QString& c : ChercherFichiersBase(ANom, AExtensions, nullptr, ADossierUtilisateurs, AExclusion))
            tous = AZip.AjouterFichier(c, true) && tous;
        return tous;
    } catch (const EExceptionNet&) {
        throw;
    } catch (...) {
        base::LeverAvecErreur<EExceptionNet>(base::MessageDeException(std::current_exception()));
    }
}

// ---------------------------------------------------------------------------------------------
// Deletion

bool TNetBase::SupprimerFichiersBase(const QString& ANom, const QStringList& AExtensions, bool ADossierUtilisateurs,
                                     bool AExclusion)
{
    // Goes on after a failure, removing what it can. With nothing to delete the answer is true.
    bool tous = true;
    for (const QString& c : ChercherFichiersBase(ANom, AExtensions, nullptr, ADossierUtilisateurs, AExclusion))
        tous = QFile::remove(c) && tous;
    return tous;
}

bool TNetBase::SupprimerFichiers()
{
    // Stops at the first refusal, unlike SupprimerFichiersBase, so the files after it remain.
    for (const auto& f : FNetFichiers)
        if (!f->SupprimerFichier())
            return false;
    return true;
}

bool TNetBase::SupprimerBase()
{
    // The users' settings are removed only once the base's own files are gone, so a base that
    // could not be deleted keeps them.
    if (!SupprimerFichiers())
        return false;
    // Without a name there is no users' folder to look in. A settings file that resists does not
    // change the result, which speaks for the base's own files.
    if (!FNomBase.isEmpty())
        for (const QFileInfo& f : QDir(DossierUtilisateurs(FNomBase)).entryInfoList(QDir::Files | QDir::Hidden))
            QFile::remove(f.absoluteFilePath());
    return true;
}

void TNetBase::SupprimerFichiersObsoletes(const QStringList& ANoms)
{
    // The results are not looked at: a file that cannot be removed stays, and the loop moves on to
    // the next.
    for (const QString& nom : ANoms) {
        const QFileInfo info(nom);
        if (info.isSymLink() && info.isDir())
            QDir().rmdir(nom);
        else
            QFile::remove(nom);
    }
}

void TNetBase::SerialiserBase(IBinaryFormatter* AFormatter, bool AWithExceptions)
{
    // Checked before the first file is serialised, so a refusal leaves the formatter without a
    // partial base. Without AWithExceptions no check is made.
    if (AWithExceptions && !VerifierValiditeFichiersOuverts(true))
        base::LeverAvecErreur<EExceptionEcritureFichier>(base::MsgFichierOuvertInvalide);
    // Neither a count nor names are written here, so the order of FNetFichiers is part of the
    // format.
    for (const auto& f : FNetFichiers)
        f->SerialiserFichier(AFormatter);
}

int64_t TNetBase::GetTailleBase() const
{
    // Summed on 64 bits, so a total above 4 GB still fits; a base without files gives 0.
    int64_t total = 0;
    for (const auto& f : FNetFichiers)
        total += f->GetTailleFichier();
    return total;
}

} // namespace orv
