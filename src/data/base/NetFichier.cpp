#include "data/base/NetFichier.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/CompresseurZip.h"
#include "core/serialisation/NetException.h"
#include "core/serialisation/Stream.h"
#include "data/base/AvertissementEcriture.h"
#include "data/base/ContexteSerialisationNetBase.h"
#include "data/base/Messages.h"
#include "data/base/NetBase.h"
#include "data/base/NetFormatterJournal.h"
#include "data/base/OutilsErreurs.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/JournauxEvenements.h"
#include "runtime/application/SauvegardeAutomatique.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/fichier/EcritureEntiere.h"
#include "data/fichier/Messages.h"
#include "data/fichier/RestesFichier.h"
#include "data/reseau/CommandeModification.h"
#include "data/reseau/Comportements.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Guid.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>


namespace orv {

namespace {

// The name with its extension (from the last dot of the file part) replaced by the suffix.
QString NomAvecSuffixe(const QString& ANom, const QString& ASuffixe)
{
    if (ANom.isEmpty())
        return ANom;
    const qsizetype separateur = ANom.lastIndexOf(QLatin1Char('/'));
    const qsizetype point = ANom.lastIndexOf(QLatin1Char('.'));
    const QString sansExtension = point > separateur ? ANom.left(point) : ANom;
    return sansExtension + ASuffixe;
}

// The extension of a name with its dot, empty when it has none.
QString ExtensionDe(const QString& ANom)
{
    const qsizetype separateur = ANom.lastIndexOf(QLatin1Char('/'));
    const qsizetype point = ANom.lastIndexOf(QLatin1Char('.'));
    return point > separateur ? ANom.mid(point) : QString();
}

// The permission bits a copy of the file may have at most: the file's own, never wider than
// 0600. A base holds its users' web passwords in clear (the stored layout keeps them so): its
// copies are the user's alone whatever the umask.
unsigned ModeMaximalDe(const QString& ANom)
{
    struct stat infos = {};
    if (ANom.isEmpty() || ::stat(QFile::encodeName(ANom).constData(), &infos) != 0)
        return 0600;
    return unsigned(infos.st_mode) & 0600;
}

// The mode of the file created under the name: a file replaced keeps its own (a base shared on
// purpose stays so), a new base is 0600 for the same reason as its copies.
unsigned ModeCreationDe(const QString& ANom)
{
    struct stat infos = {};
    if (ANom.isEmpty() || ::stat(QFile::encodeName(ANom).constData(), &infos) != 0)
        return 0600;
    return unsigned(infos.st_mode) & 0666;
}

TStream* FluxDe(TFichierReseau* AFichier)
{
    return AFichier && AFichier->Formatter() ? AFichier->Formatter()->GetStream() : nullptr;
}

// The one place where a failure that stopped the reading of a file is raised: the steps below
// let it go up as it was made. What ends a reading on purpose (commands that need a conversion,
// an abandon, a missing file) goes on as it is; any other failure becomes the file's reading
// error: the errors gathered before it, then the failure's own error, under the file's context.
[[noreturn]] void LeverEchecLecture(std::exception_ptr AEchec, IPtr<IErreur> ACumul, const QString& AContexte)
{
    try {
        std::rethrow_exception(AEchec);
    } catch (const EExceptionLectureCommandesSurConversion&) {
        throw;
    } catch (const EExceptionAbandonLecture&) {
        throw;
    } catch (const EExceptionFichierManquant&) {
        throw;
    } catch (const EExceptionFormatFichierInconnu& ex) {
        CollecterErreur(base::ErreurDeException(ex), ACumul, AContexte);
        base::LeverAvecResultat<EExceptionFormatFichierInconnu>(ACumul.get());
    } catch (...) {
        CollecterErreur(base::ErreurDeException(std::current_exception()), ACumul, AContexte);
        base::LeverAvecResultat<EExceptionLectureFichier>(ACumul.get());
    }
}

// The copy beside the file that already holds these bytes, else empty.
QString CopieQueueExistante(const QString& ANomFichier, const QByteArray& AQueue)
{
    // An opening killed between the copy and the cut finds its own end already kept: the same
    // bytes are never kept twice.
    const QFileInfo info(ANomFichier);
    const QDir dossier = info.absoluteDir();
    const QStringList noms = dossier.entryList({info.fileName() + QStringLiteral(".queue-*")},
                                               QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QString& n : noms) {
        QFile f(dossier.filePath(n));
        if (f.size() == AQueue.size() && f.open(QIODevice::ReadOnly) && f.readAll() == AQueue)
            return dossier.filePath(n);
    }
    return {};
}

// Writes a new copy beside the file; its name, or empty when it could not be made.
QString GarderQueue(const QString& ANomFichier, const QByteArray& AQueue, TSystemeFichiers* AFichiers)
{
    // The copy of the end: a new file beside the base, never wider than the base itself nor 0600.
    const unsigned mode = ModeMaximalDe(ANomFichier);
    const QString racine = ANomFichier + QStringLiteral(".queue-")
                           + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int i = 1; i < 100; ++i) {
        const QString nom = i == 1 ? racine : racine + QLatin1Char('-') + QString::number(i);
        const int fd = AFichiers->Ouvrir(nom, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return {};
        }
        const bool ecrite = AFichiers->EcrireTout(fd, AQueue.constData(), AQueue.size()) && AFichiers->Vider(fd);
        AFichiers->Fermer(fd);
        if (!ecrite) {
            AFichiers->Supprimer(nom);
            return {};
        }
        (void)AFichiers->ViderDossier(QFileInfo(nom).absolutePath());
        return nom;
    }
    return {};
}

} // namespace

TSystemeFichiers* TNetFichier::SystemeFichiers() const
{
    return FNetBase ? FNetBase->SystemeFichiers() : TSystemeFichiers::Reel();
}

TNetFichier::TNetFichier(TNetBase* ANetBase, TypeClasseFormatterFichier AFormatterClass, const QString& ASuffixe)
    : FSuffixe(ASuffixe),
      FFormatterClass(AFormatterClass ? AFormatterClass : ClasseBinaryFormatter()), FNetBase(ANetBase)
{
    FContexteSerialisation = CreerPartage<TContexteSerialisationNetBase>(ANetBase);
}

TNetFichier::~TNetFichier()
{
    if (FNetBase)
        FNetBase->NotifierDestructionNetFichier(this);
    FNetFormatterLecture.reset();
    FNetFormatterEcriture.reset();
    for (TCustomNetDonnee* d : FNetDonnees)
        d->OnDelete().Remove(TOnDeleteCustomNetDonnee::De<&TNetFichier::SurDestructionDonnee>(this));
    FNetDonnees.clear();
    FFichier.reset();
    FContexteSerialisation.reset();
}

IPtr<IFormatter> TNetFichier::GetFormatterFichier()
{
    if (!FFichier || !FFichier->Formatter())
        return {};
    return IPtr<IFormatter>(static_cast<IFormatter*>(FFichier->Formatter()));
}

// ---------------------------------------------------------------------------------------------
// Name, data items

void TNetFichier::SetSuffixe(const QString& ASuffixe)
{
    FSuffixe = ASuffixe;
    FNomFichier = NomAvecSuffixe(FNomFichier, FSuffixe);
}

IPtr<IErreur> TNetFichier::SetNomFichier(const QString& ANomFichier, bool AAffecterSuffixe)
{
    if (ANomFichier.isEmpty())
        return {};
    if (AAffecterSuffixe) {
        const QString extension = ExtensionDe(ANomFichier);
        if (!extension.isEmpty())
            FSuffixe = extension;
    }
    FNomFichier = NomAvecSuffixe(ANomFichier, FSuffixe);
    return {};
}

Possede<TFichierReseau> TNetFichier::SetFichier(Possede<TFichierReseau> AFichier)
{
    Possede<TFichierReseau> ancien = std::move(FFichier);
    FFichier = std::move(AFichier);
    return ancien;
}

TCustomNetDonnee* TNetFichier::GetNetDonnee(int32_t AIndice) const
{
    if (AIndice < 0 || AIndice >= GetNombreDonnees())
        return nullptr;
    return FNetDonnees[size_t(AIndice)];
}

void TNetFichier::AjouterNetDonnee(TCustomNetDonnee* ANetDonnee)
{
    if (!ANetDonnee)
        return;
    FNetDonnees.push_back(ANetDonnee);
    ANetDonnee->OnDelete().Add(TOnDeleteCustomNetDonnee::De<&TNetFichier::SurDestructionDonnee>(this));
}

void TNetFichier::EnleverNetDonnee(TCustomNetDonnee* ANetDonnee)
{
    std::erase(FNetDonnees, ANetDonnee);
}

void TNetFichier::ActiverEnvoiPartiel()
{
    for (TCustomNetDonnee* d : FNetDonnees)
        d->SetEnvoiPartiel(true);
}

void TNetFichier::DesactiverEnvoiPartiel()
{
    for (TCustomNetDonnee* d : FNetDonnees)
        d->SetEnvoiPartiel(false);
}

void TNetFichier::SetEnvoiPartiel(bool AValeur)
{
    if (AValeur == FEnvoiPartiel)
        return;
    FEnvoiPartiel = AValeur;
    if (AValeur)
        ActiverEnvoiPartiel();
    else
        DesactiverEnvoiPartiel();
}

void TNetFichier::SetVersionCreation(uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease,
                                     uint32_t ASousRelease)
{
    FVersionCreation = TypeVersion::FaireVersion(AVersion, ASousVersion, ARelease, ASousRelease);
}

// ---------------------------------------------------------------------------------------------
// The physical file

bool TNetFichier::LeFichierExiste() const
{
    return !FNomFichier.isEmpty() && QFileInfo(FNomFichier).isFile();
}

bool TNetFichier::SupprimerFichier()
{
    const QFileInfo info(FNomFichier);
    if (FNomFichier.isEmpty() || (!info.exists() && !info.isSymLink()))
        return true;
    if (QFile::remove(FNomFichier))
        return true;
    return info.isSymLink() && info.isDir() && QDir().rmdir(FNomFichier);
}

IPtr<IErreur> TNetFichier::CreerFichier(TypeModeOuvertureFichier AModeOuverture)
{
    FFichier.reset();
    // A file replaced keeps its mode; a new one is private.
    const bool prive = FNetBase && FNetBase->FichiersPrives();
    const unsigned mode = prive ? 0600u : ModeCreationDe(FNomFichier);
    auto fichier = FairePossede<TFichierReseau>(FNomFichier, AModeOuverture, FFormatterClass, true, true, false,
                                                SystemeFichiers(), mode);
    // The file is created empty: an existing one is replaced at once.
    fichier->TerminerRemplacement();
    FFichier = std::move(fichier);
    FModeOuverture = AModeOuverture;
    FErreurOuverture = nullptr;
    return {};
}

IPtr<IErreur> TNetFichier::OuvrirFichier(TypeModeOuvertureFichier AModeOuverture, bool AAttendreOuverture)
{
    if (FFichier)
        return {};
    FErreurOuverture = nullptr;
    if (!LeFichierExiste()) {
        FErreurOuverture = base::NouvelleErreur(Format(base::MsgFichierInexistant, {FNomFichier}));
        return FErreurOuverture;
    }
    try {
        FFichier = FairePossede<TFichierReseau>(FNomFichier, AModeOuverture, FFormatterClass, false, false,
                                                AAttendreOuverture, SystemeFichiers());
        FModeOuverture = AModeOuverture;
    } catch (...) {
        // The cause stays with the file: a reading that follows a refused opening says why, and
        // says it first (the system's refusal already names the file and what was refused).
        const QString cause = base::MessageDeException(std::current_exception());
        IPtr<IErreur> e = base::NouvelleErreur(cause.isEmpty() ? Format(base::MsgImpossibleOuvrirFichier, {FNomFichier}) : cause);
        FErreurOuverture = e;
        return e;
    }
    return {};
}

void TNetFichier::FermerFichier()
{
    FFichier.reset();
}

void TNetFichier::Flush()
{
    FNecessiteFlush = false;
    if (FFichier && !ViderCompte(*FFichier))
        base::LeverAvecErreur<EExceptionEcritureFichierPhysique>(Format(base::MsgFlushImpossible, {FNomFichier}));
}

bool TNetFichier::ViderCompte(TFichierReseau& AFichier)
{
    ++FNombreVidages;
    return AFichier.Vider();
}

int64_t TNetFichier::GetTailleFichier() const
{
    if (TStream* flux = FluxDe(FFichier.get()))
        return flux->GetSize();
    return QFileInfo(FNomFichier).size();
}

int32_t TNetFichier::GetTailleEntete()
{
    TNetFormatterClass classe = FListeNetFormatterClass ? FListeNetFormatterClass->GetNetFormatterEcriture() : nullptr;
    return classe ? classe->GetTailleEnteteFichier() : 0;
}

bool TNetFichier::IsValidHandleFichier() const
{
    return FFichier && FFichier->IsValidHandleFichier();
}

void TNetFichier::VerifierValiditeFichierOuvert(bool ATentativeCorrection)
{
    if (IsValidHandleFichier())
        return;
    if (!ATentativeCorrection)
        base::LeverAvecErreur<EExceptionEcritureFichier>(base::MsgFichierOuvertInvalide);
    TypeModeOuvertureFichier mode = FModeOuverture;
    if (mode == TypeModeOuvertureFichier::GOF_Aucun && FNetBase)
        mode = FNetBase->ModeOuvertureFichier();
    if (mode == TypeModeOuvertureFichier::GOF_Aucun)
        mode = TypeModeOuvertureFichier::GOF_LectureEcriture;
    FFichier.reset();
    try {
        FFichier = FairePossede<TFichierReseau>(FNomFichier, mode, FFormatterClass, false, false, false,
                                                SystemeFichiers());
        FModeOuverture = mode;
    } catch (...) {
        IPtr<IErreur> e = base::NouvelleErreur(base::MsgReouvertureImpossible);
        e->Add(base::NouvelleErreur(base::MessageDeException(std::current_exception())).get());
        base::LeverAvecResultat<EExceptionEcritureFichier>(e.get());
    }
}

IPtr<IErreur> TNetFichier::CopierFichier(const QString& ANomCopie, bool ACopieOS, bool AForcerSuffixe)
{
    const QString cible = AForcerSuffixe ? NomAvecSuffixe(ANomCopie, FSuffixe) : ANomCopie;
    const IPtr<IErreur> echec = base::NouvelleErreur(Format(base::MsgImpossibleCopierFichier, {FNomFichier, cible}));
    // Written beside the target and renamed over it once whole: a previous copy stays as it was
    // until then.
    try {
        if (ACopieOS && LeFichierExiste()) {
            TFichierReseau source(FNomFichier, TypeModeOuvertureFichier::GOF_LectureSeule, FFormatterClass, false, false,
                                  false, SystemeFichiers());
            TStream* flux = FluxDe(&source);
            flux->SetPosition(0);
            EcrireFichierEntier(cible, *flux, flux->GetSize(), ModeMaximalDe(FNomFichier), SystemeFichiers());
            return {};
        }
        if (!ACopieOS && FFichier) {
            TStream* source = FluxDe(FFichier.get());
            const int64_t position = source->GetPosition();
            source->SetPosition(0);
            try {
                EcrireFichierEntier(cible, *source, source->GetSize(), ModeMaximalDe(FNomFichier), SystemeFichiers());
            } catch (...) {
                source->SetPosition(position);
                throw;
            }
            source->SetPosition(position);
            return {};
        }
    } catch (...) {
        echec->Add(base::NouvelleErreur(base::MessageDeException(std::current_exception())).get());
        return echec;
    }
    return echec;
}

unsigned TNetFichier::ModeMaximalCopie() const
{
    return ModeMaximalDe(FNomFichier);
}

IPtr<IErreur> TNetFichier::CopierFichierPossible(const QString& ANomCopie, bool AForcerSuffixe)
{
    const QString cible = AForcerSuffixe ? NomAvecSuffixe(ANomCopie, FSuffixe) : ANomCopie;
    if (!FichierEntierPossible(cible, SystemeFichiers()))
        return base::NouvelleErreur(Format(base::MsgImpossibleCopierFichier, {FNomFichier, cible}));
    return {};
}

void TNetFichier::SerialiserFichier(IBinaryFormatter* AFormatter)
{
    bool ouvertIci = false;
    if (!FFichier) {
        if (OuvrirFichier(TypeModeOuvertureFichier::GOF_LectureSeule, true))
            return;
        ouvertIci = true;
    }
    try {
        TStream* flux = FluxDe(FFichier.get());
        flux->SetPosition(0);
        AFormatter->WriteStream(flux);
    } catch (...) {
        if (ouvertIci)
            FermerFichier();
        throw;
    }
    if (ouvertIci)
        FermerFichier();
}

bool TNetFichier::ZipperFichier(TCompresseurZip& AZip)
{
    if (!LeFichierExiste() || !FFichier)
        return false;
    TStream* flux = FluxDe(FFichier.get());
    flux->SetPosition(0);
    return AZip.AjouterFichierDepuisStream(QFileInfo(FNomFichier).fileName(), flux, false);
}

// ---------------------------------------------------------------------------------------------
// Reading

bool TNetFichier::EstALire()
{
    const TypeVersion version = FNetBase ? FNetBase->GetVersion() : TypeVersion();
    if (FNetDonnees.empty() || EstFichierParametres())
        return FVersionCreation.EstInferieureOuEgaleA(version, 3);
    for (TCustomNetDonnee* d : FNetDonnees)
        if (d->VersionCreation().EstInferieureOuEgaleA(version, 3))
            return true;
    return false;
}

IPtr<IErreur> TNetFichier::Lire(IBinaryFormatter* AFormatter, QStringList* AListeDonneesLues,
                                IProgression* AProgression)
{
    IPtr<IErreur> erreur;
    FDebutQueueIllisible = -1;
    FCopieQueue.clear();
    FTroncatureEnAttente = false;
    if (!EstALire()) {
        erreur = base::NouvelleErreur(
            Format(base::MsgFichierPasALire, {FNomFichier, FNetBase->GetVersion().EnChaine(false, 4, QString())}));
        return erreur;
    }
    if (!AFormatter && !FFichier) {
        IPtr<IErreur> e = base::NouvelleErreur(Format(base::MsgErreurLectureFichier, {FNomFichier}));
        if (FErreurOuverture)
            e->Add(FErreurOuverture.get());
        base::LeverAvecResultat<EExceptionLectureFichier>(e.get());
    }
    TMemoryStream image;
    if (AFormatter) {
        AFormatter->ReadStream(&image);
        if (image.GetSize() == 0)
            return erreur;
    } else {
        TStream* flux = FluxDe(FFichier.get());
        const int64_t taille = flux->GetSize();
        flux->SetPosition(0);
        if (image.CopyFrom(*flux, taille) != taille)
            base::LeverAvecErreur<EExceptionLectureFichier>(Format(base::MsgLectureIncomplete, {FNomFichier}));
    }
    image.SetPosition(0);
    erreur = LireImage(image, AListeDonneesLues, AProgression);
    if (!AFormatter)
        SupprimerRestes();
    if (FDebutQueueIllisible < 0)
        return erreur;
    IPtr<IErreur> avertissement =
        AFormatter ? base::NouvelleErreur(Format(base::MsgQueueIllisibleFlux, {FNomFichier, QString::number(FDebutQueueIllisible)}))
                   : TraiterQueueIllisible(image);
    CollecterErreur(avertissement.get(), erreur, Format(base::MsgErreurLectureFichier, {FNomFichier}));
    return erreur;
}

IPtr<IErreur> TNetFichier::TraiterQueueIllisible(TStream& AImage)
{
    const QString debut = QString::number(FDebutQueueIllisible);
    // Nothing is appended after bytes no reader passes: the file is cut back once the end is
    // kept, now when it is open for writing, else before the first append.
    FTroncatureEnAttente = true;
    const bool ecriture = FModeOuverture == TypeModeOuvertureFichier::GOF_LectureEcriture
                          || FModeOuverture == TypeModeOuvertureFichier::GOF_LectureEcritureExclusive;
    // A reader that may not write leaves the base's folder as it is: the end stays in the file
    // until an opening for writing keeps it beside the base and cuts it.
    if (!ecriture)
        return base::NouvelleErreur(Format(base::MsgQueueIllisibleLectureSeule, {FNomFichier, debut}));
    const int64_t taille = AImage.GetSize() - FDebutQueueIllisible;
    QByteArray queue(taille, Qt::Uninitialized);
    AImage.SetPosition(FDebutQueueIllisible);
    if (AImage.Read(queue.data(), taille) == taille) {
        FCopieQueue = CopieQueueExistante(FNomFichier, queue);
        if (FCopieQueue.isEmpty())
            FCopieQueue = GarderQueue(FNomFichier, queue, SystemeFichiers());
    }
    if (!FCopieQueue.isEmpty())
        (void)TronquerQueueIllisible();
    if (FCopieQueue.isEmpty())
        return base::NouvelleErreur(Format(base::MsgQueueIllisibleSansCopie, {FNomFichier, debut}));
    return base::NouvelleErreur(Format(base::MsgQueueIllisible, {FNomFichier, debut, FCopieQueue}));
}

void TNetFichier::SupprimerRestes()
{
    if (FModeOuverture != TypeModeOuvertureFichier::GOF_LectureEcriture
        && FModeOuverture != TypeModeOuvertureFichier::GOF_LectureEcritureExclusive)
        return;
    TStream* flux = FluxDe(FFichier.get());
    if (!flux)
        return;
    TSystemeFichiers* fs = SystemeFichiers();
    const TypeRestesFichier restes = RestesFichier(FNomFichier, fs);
    // The temporaries of the automatic save's copy beside the base count as well: a copy killed
    // before its rename leaves one that nothing else would ever remove.
    const QString copie = TSauvegardeAutomatique::NomCopie(FNomFichier, QFileInfo(FNomFichier).absolutePath());
    QStringList supprimes;
    for (const QString& t : restes.Temporaires + RestesFichier(copie, fs).Temporaires)
        if (fs->Supprimer(t))
            supprimes.append(t);
    if (!restes.Originaux.isEmpty()) {
        // A moved-aside file is this file's when its headers are the same bytes (signature, version,
        // data items, identifier): one of another base in the same folder stays.
        const int32_t taille = GetTailleEntete();
        QByteArray entete(taille, Qt::Uninitialized);
        const int64_t position = flux->GetPosition();
        flux->SetPosition(0);
        const bool lu = taille > 0 && flux->Read(entete.data(), taille) == taille;
        flux->SetPosition(position);
        for (const QString& o : restes.Originaux) {
            QFile candidat(o);
            if (lu && candidat.open(QIODevice::ReadOnly) && candidat.read(taille) == entete && fs->Supprimer(o))
                supprimes.append(o);
        }
    }
    IPtr<IJournauxEvenements> journaux = DonnerExtension<IJournauxEvenements>();
    for (const QString& s : supprimes)
        if (journaux)
            journaux->TracerEvenement(base::MsgSourceJournal, base::MsgPrioriteAnomalie, base::MsgRestesSupprimes,
                                      Format(base::MsgDetailResteSupprime, {s, FNomFichier}), 1);
}

bool TNetFichier::TronquerQueueIllisible()
{
    TStream* flux = FluxDe(FFichier.get());
    if (!flux || FDebutQueueIllisible < 0)
        return false;
    try {
        if (flux->GetSize() > FDebutQueueIllisible)
            flux->SetSize(FDebutQueueIllisible);
    } catch (...) {
        return false;
    }
    if (!ViderCompte(*FFichier))
        return false;
    FTroncatureEnAttente = false;
    return true;
}

IPtr<IErreur> TNetFichier::LireEnteteEtParametres()
{
    IPtr<IErreur> erreur;
    TStream* flux = FluxDe(FFichier.get());
    if (!flux)
        base::LeverAvecErreur<EExceptionLectureFichier>(Format(base::MsgErreurLectureFichier, {FNomFichier}));
    TNetFormatterClass classe = FListeNetFormatterClass ? FListeNetFormatterClass->DonnerClasseLecture(this) : nullptr;
    if (!classe)
        base::LeverAvecErreur<EExceptionFormatFichierInconnu>(base::MsgFormatFichierInconnu);
    const int64_t position = flux->GetPosition();
    flux->SetPosition(0);
    const auto terminer = [&] {
        FNetBase->SetTranslateurNomNetDonnee(nullptr);
        FNetFormatterLecture.reset();
        flux->SetPosition(position);
    };
    try {
        FNetFormatterLecture = classe->Creer(this);
        FNetFormatterLecture->SetContexte(FContexteSerialisation.get());
        FNetBase->SetTranslateurNomNetDonnee(
            IPtr<INetTranslateurNomNetDonnee>(static_cast<INetTranslateurNomNetDonnee*>(FNetFormatterLecture.get())));
        erreur = LireEnteteFichier();
    } catch (...) {
        terminer();
        throw;
    }
    terminer();
    return erreur;
}

IPtr<IErreur> TNetFichier::LireImage(TStream& AImage, QStringList* AListeDonneesLues,
                                     IProgression* AProgression)
{
    Possede<TFichierReseau> garde = std::move(FFichier);
    FFichier = FairePossede<TFichierReseau>(&AImage, false, FFormatterClass);
    const auto terminer = [&] {
        FNetBase->SetTranslateurNomNetDonnee(nullptr);
        FNetFormatterLecture.reset();
        FFichier = std::move(garde);
    };
    const QString contexte = Format(base::MsgErreurLectureFichier, {FNomFichier});
    IPtr<IErreur> cumul;
    try {
        CollecterErreur(AvantLecture(), cumul, contexte);
        TNetFormatterClass classe = FListeNetFormatterClass ? FListeNetFormatterClass->DonnerClasseLecture(this) : nullptr;
        if (!classe)
            base::LeverAvecErreur<EExceptionFormatFichierInconnu>(base::MsgFormatFichierInconnu);
        const bool depuisStream = FNetBase->EtatActif(TypeEtatBase::ebEnChargementDepuisStream);
        if (depuisStream && EstFichierParametres())
            FNetBase->SetProduitLu(classe->GetProduitSarvex());
        FNetFormatterLecture = classe->Creer(this);
        FNetFormatterLecture->SetContexte(FContexteSerialisation.get());
        if (!depuisStream || FNetBase->EtatActif(TypeEtatBase::ebEnChargementDepuisStreamFormatFichier))
            FNetBase->SetTranslateurNomNetDonnee(
                IPtr<INetTranslateurNomNetDonnee>(static_cast<INetTranslateurNomNetDonnee*>(FNetFormatterLecture.get())));
        CollecterErreur(LireEnteteFichier(), cumul, contexte);
        if (AProgression && depuisStream && EstFichierParametres())
            FNetBase->DefinirMaximumProgression(AProgression, FNetBase->GetNbNetFichiers() + FNetBase->GetNbNetTables());
        CollecterErreur(LireDonneesFichier(AListeDonneesLues, AProgression), cumul, contexte);
        CollecterErreur(LireCommandesFichier(), cumul, contexte);
        CollecterErreur(ApresLecture(), cumul, contexte);
    } catch (...) {
        terminer();
        LeverEchecLecture(std::current_exception(), cumul, contexte);
    }
    terminer();
    return cumul;
}

IPtr<IErreur> TNetFichier::LireEnteteFichier()
{
    return FNetFormatterLecture->LireEnteteFichier();
}

IPtr<IErreur> TNetFichier::LireDonneesFichier(QStringList* AListeDonneesLues, IProgression* AProgression)
{
    // A failure that stops the reading goes up as it is: LireImage raises it, once, for the file.
    IPtr<IErreur> erreur;
    while (FNetFormatterLecture->EstSectionDonnees()) {
        IPtr<IInterface> donnee;
        IPtr<IErreur> e = FNetFormatterLecture->LireDonnee(donnee);
        if (AListeDonneesLues)
            if (auto* d = dynamic_cast<TCustomNetDonnee*>(donnee.get()))
                AListeDonneesLues->append(d->NomDonnee());
        CollecterErreur(e, erreur, base::MsgErreurLectureDonnees);
        if (AProgression)
            FNetBase->AvancerProgression(AProgression);
    }
    return erreur;
}

IPtr<IErreur> TNetFichier::LireCommandesFichier()
{
    IPtr<IErreur> erreur;
    const QString contexte = Format(base::MsgErreurLectureCommandes, {FNomFichier});
    bool premiere = true;
    // A later version does not convert a file that still carries commands.
    const auto verifierVersion = [&] {
        if (!premiere)
            return;
        premiere = false;
        const TypeVersion version = FNetBase->GetVersion();
        if (version.EstInferieureA(FNetBase->GetVersionEcriture(), 3))
            base::LeverAvecErreur<EExceptionLectureCommandesSurConversion>(
                Format(base::MsgCommandesSurConversion, {version.EnChaine(false, 3, QString())}));
    };
    const auto executer = [&](IInterface* ALue) {
        IPtr<IResultat> resultat;
        if (auto* commande = dynamic_cast<TCommandeModification*>(ALue))
            commande->Executer(TComportementLocal::Classe(), 0, resultat);
        if (resultat && resultat->GetEstUneErreur())
            CollecterErreur(Supports<IErreur>(resultat.get()).get(), erreur, contexte);
    };
    // A failure that stops the reading goes up as it is: LireImage raises it, once, for the file.
    if (auto* journal = dynamic_cast<INetFormatterJournal*>(FNetFormatterLecture.get())) {
        // Commit by commit: every record of a commit is read whole before any is replayed.
        std::vector<IPtr<IInterface>> commandes;
        int64_t queue = -1;
        for (;;) {
            const TypeLectureCommit lu = journal->LireCommit(commandes, queue);
            if (lu == TypeLectureCommit::Fin)
                break;
            if (lu == TypeLectureCommit::QueueIllisible) {
                FDebutQueueIllisible = queue;
                break;
            }
            verifierVersion();
            for (const IPtr<IInterface>& c : commandes)
                executer(c.get());
        }
    } else {
        while (FNetFormatterLecture->EstSectionCommandes()) {
            verifierVersion();
            IPtr<IInterface> lue;
            CollecterErreur(FNetFormatterLecture->LireCommande(lue), erreur, contexte);
            executer(lue.get());
        }
    }
    return erreur;
}

// ---------------------------------------------------------------------------------------------
// Writing

IPtr<IErreur> TNetFichier::EcrireCopie(const QString& ACible, unsigned AModeMaximal, IProgression* AProgression)
{
    const TypeCopie copie{ACible, AModeMaximal};
    return EcrireUneFois(nullptr, &copie, AProgression);
}

IPtr<IErreur> TNetFichier::Ecrire(IBinaryFormatter* AFormatter, IProgression* AProgression, bool ATentativeCorrection)
{
    try {
        return EcrireUneFois(AFormatter, nullptr, AProgression);
    } catch (const EExceptionEcritureFichierPhysique&) {
        if (!ATentativeCorrection)
            throw;
    }
    VerifierValiditeFichierOuvert(true);
    return Ecrire(AFormatter, AProgression, false);
}

IPtr<IErreur> TNetFichier::EcrireUneFois(IBinaryFormatter* AFormatter, const TypeCopie* ACopie,
                                         IProgression* AProgression)
{
    if (!AFormatter && !ACopie && !FFichier)
        VerifierValiditeFichierOuvert(true);
    TMemoryStream image;
    Possede<TFichierReseau> garde = std::move(FFichier);
    FFichier = FairePossede<TFichierReseau>(&image, false, FFormatterClass);
    const auto terminer = [&] {
        FNetFormatterEcriture.reset();
        FFichier = std::move(garde);
    };
    const QString contexte = Format(base::MsgErreurEcritureFichier, {FNomFichier});
    IPtr<IErreur> cumul;
    // An image built with errors (warnings aside) is incomplete: it replaces neither the file
    // nor a copy, the former one stays whole, and the errors are answered.
    bool incomplete = false;
    try {
        CollecterErreur(AvantEcriture(), cumul, contexte);
        TNetFormatterClass classe = FListeNetFormatterClass ? FListeNetFormatterClass->GetNetFormatterEcriture() : nullptr;
        if (!classe) {
            cumul = base::NouvelleErreur(base::MsgAucuneClasseEcriture);
        } else {
            FNetFormatterEcriture = classe->Creer(this);
            FNetFormatterEcriture->SetContexte(FContexteSerialisation.get());
            image.SetPosition(0);
            CollecterErreur(EcrireEnteteFichier(), cumul, contexte);
            CollecterErreur(EcrireDonneesFichier(AProgression), cumul, contexte);
            CollecterErreur(ApresEcriture(), cumul, contexte);
            FNetFormatterEcriture.reset();
            incomplete = !AFormatter && ContientErreurBloquante(cumul.get());
            if (AFormatter) {
                image.SetPosition(0);
                AFormatter->WriteStream(&image);
            } else if (incomplete) {
                // Nothing goes to disk: the former file or copy stays whole.
            } else if (ACopie) {
                image.SetPosition(0);
                try {
                    EcrireFichierEntier(ACopie->Nom, image, image.GetSize(), ACopie->ModeMaximal, SystemeFichiers());
                } catch (const EExceptionNet&) {
                    throw;
                } catch (...) {
                    base::LeverAvecErreur<EExceptionEcritureFichierPhysique>(
                        base::MessageDeException(std::current_exception()));
                }
            } else {
                RemplacerFichierPhysique(image, garde);
            }
        }
    } catch (const EExceptionEcritureFichierPhysique& ex) {
        terminer();
        CollecterErreur(base::ErreurDeException(ex).get(), cumul, contexte);
        base::LeverAvecResultat<EExceptionEcritureFichierPhysique>(cumul.get());
    } catch (const EExceptionNet& ex) {
        terminer();
        CollecterErreur(base::ErreurDeException(ex).get(), cumul, contexte);
        base::LeverAvecResultat<EExceptionEcritureFichier>(cumul.get());
    } catch (...) {
        terminer();
        CollecterErreur(base::NouvelleErreur(base::MessageDeException(std::current_exception())).get(), cumul, contexte);
        base::LeverAvecResultat<EExceptionEcritureFichier>(cumul.get());
    }
    terminer();
    return cumul;
}

void TNetFichier::RemplacerFichierPhysique(TStream& AImage, Possede<TFichierReseau>& AFichier)
{
    const int64_t taille = AImage.GetSize();
    AImage.SetPosition(0);
    if (!AFichier->EstSurDisque()) {
        // A file over a stream of the caller's (a memory image): rewritten in place.
        TStream* actuel = FluxDe(AFichier.get());
        try {
            actuel->SetSize(0);
            actuel->SetPosition(0);
            if (actuel->CopyFrom(AImage, taille) != taille)
                base::LeverAvecErreur<EExceptionEcritureFichierPhysique>(Format(base::MsgCopieIncomplete, {FNomFichier}));
        } catch (const EExceptionEcritureFichierPhysique&) {
            throw;
        } catch (...) {
            base::LeverAvecErreur<EExceptionEcritureFichierPhysique>(base::MessageDeException(std::current_exception()));
        }
        return;
    }
    // On disk: the new content goes to a file beside the base, flushed, then renamed over it, so
    // that the former content stays whole until the new one is complete.
    const QFileInfo info(AFichier->NomFichier());
    const QString cible = info.isSymLink() ? info.canonicalFilePath() : info.absoluteFilePath();
    const QFileInfo infoCible(cible);
    const QString temporaire = infoCible.absolutePath() + QLatin1Char('/') + QLatin1Char('.') + infoCible.fileName()
                               + QLatin1Char('.') + TGUID::Nouveau().ToString() + QStringLiteral(".tmp");
    Possede<TFichierReseau> nouveau;
    try {
        // Created private, then given the base's own mode once written: nobody may open the
        // temporary of a private base meanwhile. The base of secrets stays 0600.
        nouveau = FairePossede<TFichierReseau>(temporaire, FModeOuverture == TypeModeOuvertureFichier::GOF_Aucun
                                                                   ? TypeModeOuvertureFichier::GOF_LectureEcriture
                                                                   : FModeOuverture,
                                                   FFormatterClass, true, false, false, SystemeFichiers(), 0600);
        if (FluxDe(nouveau.get())->CopyFrom(AImage, taille) != taille) {
            // A full disk says so first, so the user knows to free space and save again.
            const int cause = errno;
            if (cause == ENOSPC || cause == EDQUOT)
                base::LeverAvecErreur<EExceptionEcritureFichierPhysique>(fichier::MsgDisquePlein().arg(cible));
            base::LeverAvecErreur<EExceptionEcritureFichierPhysique>(Format(base::MsgCopieIncomplete, {FNomFichier}));
        }
        struct stat infos = {};
        const bool prive = FNetBase && FNetBase->FichiersPrives();
        if (!prive && ::stat(QFile::encodeName(cible).constData(), &infos) == 0)
            (void)::chmod(QFile::encodeName(temporaire).constData(), infos.st_mode & 0666);
        if (!ViderCompte(*nouveau))
            base::LeverAvecErreur<EExceptionEcritureFichierPhysique>(Format(base::MsgFlushImpossible, {FNomFichier}));
        nouveau->RenommerSur(cible);
    } catch (...) {
        const std::exception_ptr cause = std::current_exception();
        nouveau.reset();
        QFile::remove(temporaire);
        try {
            std::rethrow_exception(cause);
        } catch (const EExceptionEcritureFichierPhysique&) {
            throw;
        } catch (...) {
            IPtr<IErreur> e = base::NouvelleErreur(Format(base::MsgRemplacementImpossible, {FNomFichier}));
            e->Add(base::NouvelleErreur(base::MessageDeException(std::current_exception())).get());
            base::LeverAvecResultat<EExceptionEcritureFichierPhysique>(e.get());
        }
    }
    // The base is the new file from now on; the former one is let go (with its sharing). It
    // holds no journal: an unreadable end of the former one is gone with it.
    AFichier = std::move(nouveau);
    FTroncatureEnAttente = false;
}

IPtr<IErreur> TNetFichier::EcrireEnteteFichier()
{
    return FNetFormatterEcriture->EcrireEnteteFichier();
}

IPtr<IErreur> TNetFichier::EcrireDonneesFichier(IProgression* AProgression)
{
    IPtr<IErreur> erreur;
    const QString contexte = Format(base::MsgErreurEcritureDonnees, {FNomFichier});
    try {
        for (TCustomNetDonnee* d : FNetDonnees) {
            CollecterErreur(FNetFormatterEcriture->EcrireDonnee(static_cast<IInterface*>(static_cast<INetEnvoiPartiel*>(d))),
                            erreur, contexte);
            if (AProgression)
                FNetBase->AvancerProgression(AProgression);
        }
    } catch (const EExceptionNet& ex) {
        CollecterErreur(base::ErreurDeException(ex).get(), erreur, contexte);
        base::LeverAvecResultat<EExceptionEcritureFichier>(erreur.get());
    } catch (...) {
        CollecterErreur(base::NouvelleErreur(base::MessageDeException(std::current_exception())).get(), erreur, contexte);
        base::LeverAvecResultat<EExceptionEcritureFichier>(erreur.get());
    }
    return erreur;
}

IPtr<IErreur> TNetFichier::EcrireCommandes(const std::vector<TCommandeModification*>& ACommandes)
{
    IPtr<IErreur> erreur;
    if (!FFichier)
        base::LeverAvecErreur<EExceptionEcritureFichier>(Format(base::MsgErreurEcritureCommandes, {FNomFichier}));
    TMemoryStream image;
    Possede<TFichierReseau> garde = std::move(FFichier);
    FFichier = FairePossede<TFichierReseau>(&image, false, FFormatterClass);
    const auto terminer = [&] {
        FNetFormatterEcriture.reset();
        FFichier = std::move(garde);
        FNecessiteFlush = true;
    };
    try {
        TNetFormatterClass classe = FListeNetFormatterClass ? FListeNetFormatterClass->GetNetFormatterEcriture() : nullptr;
        if (!classe) {
            erreur = base::NouvelleErreur(base::MsgAucuneClasseEcriture);
        } else {
            FNetFormatterEcriture = classe->Creer(this);
            FNetFormatterEcriture->SetContexte(FContexteSerialisation.get());
            if (auto* journal = dynamic_cast<INetFormatterJournal*>(FNetFormatterEcriture.get())) {
                // The records of the commit as one whole: a reader takes all of them or none.
                std::vector<IInterface*> commandes;
                for (TCommandeModification* c : ACommandes)
                    commandes.push_back(static_cast<IInterface*>(static_cast<ICommandeModification*>(c)));
                journal->EcrireCommit(commandes);
            } else {
                const QString contexte = Format(base::MsgErreurEcritureCommandes, {FNomFichier});
                for (TCommandeModification* c : ACommandes)
                    CollecterErreur(FNetFormatterEcriture->EcrireCommande(
                                        static_cast<IInterface*>(static_cast<ICommandeModification*>(c))),
                                    erreur, contexte);
            }
            // Never after bytes that no reader passes: the unreadable end read at the opening
            // goes first (it was kept beside the file).
            if (FTroncatureEnAttente) {
                std::swap(FFichier, garde);
                const bool coupee = !FCopieQueue.isEmpty() && TronquerQueueIllisible();
                std::swap(FFichier, garde);
                if (!coupee)
                    base::LeverAvecErreur<EExceptionEcritureFichier>(Format(base::MsgQueueNonGardee, {FNomFichier}));
            }
            // One append; a failed one is cut back, so that the file never keeps part of a record.
            TStream* fichier = FluxDe(garde.get());
            const int64_t tailleAvant = fichier->GetSize();
            const int64_t taille = image.GetSize();
            image.SetPosition(0);
            bool complet = false;
            int cause = 0;
            try {
                fichier->Seek(0, TSeekOrigin::soEnd);
                complet = fichier->CopyFrom(image, taille) == taille;
                cause = complet ? 0 : errno;
            } catch (...) {
                complet = false;
            }
            if (!complet) {
                try {
                    fichier->SetSize(tailleAvant);
                } catch (...) {
                    // The file stays longer than before: its reading stops at the broken record.
                }
                // A full disk says so first: the user frees space and saves again.
                if (cause == ENOSPC || cause == EDQUOT)
                    base::LeverAvecErreur<EExceptionEcritureFichier>(fichier::MsgDisquePlein().arg(FNomFichier));
                base::LeverAvecErreur<EExceptionEcritureFichier>(Format(base::MsgErreurEcritureCommandes, {FNomFichier}));
            }
        }
    } catch (const EExceptionEcritureFichier&) {
        terminer();
        throw;
    } catch (const EExceptionEcritureCommande&) {
        terminer();
        throw;
    } catch (const EStreamError& ex) {
        terminer();
        base::LeverAvecErreur<EExceptionEcritureFichier>(ex.Message());
    } catch (...) {
        terminer();
        throw EExceptionEcritureFichier();
    }
    terminer();
    return erreur;
}

} // namespace orv
