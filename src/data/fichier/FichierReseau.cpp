/*
 * Opens, creates, copies and replaces files whose stream is read and written through a formatter.
 * Ouvrir prepares the name on disk, then OuvrirFlux builds the shared stream and the formatter
 * that owns it. During a replacement FNomTemporaire holds the original's set-aside name and
 * doubles as the flag that one is in progress, while FOriginal keeps the original locked.
 * TerminerRemplacement or AnnulerRemplacement ends that state, and both do nothing when the name
 * is empty.
 */
#include "data/fichier/FichierReseau.h"

#include "core/serialisation/BinaryFormatter.h"
#include "data/fichier/CauseCreation.h"
#include "data/fichier/internal/FluxFichierPartage.h"
#include "data/fichier/Messages.h"
#include "data/fichier/SystemeFichiers.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Guid.h"
#include "platform/rtl/Possede.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace orv {

namespace {

std::atomic<int32_t> GPauseAttenteMs{50};
std::atomic<int32_t> GDureeMaxAttenteMs{10000};

struct TypeAccesEtRefus
{
    TypeAccesPartage Acces;
    TypeRefusPartage Refus;
};

// Splits a stream mode into access and sharing: 34 (0x22) has 2 in its low bits, so read and
// write, and 0x20 above, so others may not write. 64 (0x40) falls to the default and denies
// nothing.
TypeAccesEtRefus AccesEtRefusDe(uint16_t AModeFlux)
{
    TypeAccesEtRefus r{TypeAccesPartage::Lecture, TypeRefusPartage::Aucun};
    if ((AModeFlux & 0x3) != 0)
        r.Acces = TypeAccesPartage::LectureEcriture;
    switch (AModeFlux & 0xF0) {
    case 0x10: r.Refus = TypeRefusPartage::Tout; break;
    case 0x20: r.Refus = TypeRefusPartage::Ecriture; break;
    default: r.Refus = TypeRefusPartage::Aucun; break;
    }
    return r;
}

// Uses lstat, so a symbolic link counts as existing even when its target is missing.
bool ExisteSurDisque(const QString& ANom)
{
    struct stat infos = {};
    return ::lstat(QFile::encodeName(ANom).constData(), &infos) == 0;
}

// Creates an empty file under the name; false when it cannot (it may exist already).
bool CreerFichierVide(TSystemeFichiers* AFichiers, const QString& ANom, bool AExclusif, unsigned AMode = 0666)
{
    // Without O_TRUNC, a file that another process created in the meantime keeps its content when
    // AExclusif is false.
    int flags = O_WRONLY | O_CREAT | O_CLOEXEC;
    if (AExclusif)
        flags |= O_EXCL;
    const int fd = AFichiers->Ouvrir(ANom, flags, AMode);
    if (fd < 0)
        return false;
    AFichiers->Fermer(fd);
    return true;
}

// Runs AEssai until it succeeds, or once when not waiting; when waiting, again every pause
// until the bound is reached. The last failure goes on.
template <class F>
void EssayerAvecAttente(bool AAttendre, F AEssai)
{
    QElapsedTimer chrono;
    chrono.start();
    for (;;) {
        try {
            AEssai();
            return;
        } catch (const Exception&) {
            const TypeAttenteOuverture attente = TFichierReseau::AttenteOuverture();
            // Gives up when the next pause would pass the bound: with 50 and 10000, a failure at
            // 9960 ms is rethrown, as 10010 exceeds 10000. The settings are read again at each
            // failure, so a change also reaches a wait in progress.
            if (!AAttendre || chrono.elapsed() + attente.PauseMs > attente.DureeMaxMs)
                throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(attente.PauseMs));
        }
    }
}

} // namespace

uint16_t ModeFluxDe(TypeModeOuvertureFichier AMode)
{
    switch (AMode) {
    case TypeModeOuvertureFichier::GOF_LectureSeule: return 0x00 | 0x40;
    case TypeModeOuvertureFichier::GOF_LectureEcriture: return 0x02 | 0x20;
    case TypeModeOuvertureFichier::GOF_LectureEcritureExclusive: return 0x02 | 0x10;
    case TypeModeOuvertureFichier::GOF_Aucun:
    case TypeModeOuvertureFichier::GOF_LectureSeuleExclusive: return 0x00 | 0x20;
    }
    // Reached only by a value outside the enumerators, which gets read access with writing denied.
    return 0x20;
}

TypeClasseFormatterFichier ClasseBinaryFormatter()
{
    return TClasseFormatterFichierDe<TBinaryFormatter>::Classe();
}

TypeAttenteOuverture TFichierReseau::AttenteOuverture()
{
    return TypeAttenteOuverture{GPauseAttenteMs.load(), GDureeMaxAttenteMs.load()};
}

void TFichierReseau::DefinirAttenteOuverture(const TypeAttenteOuverture& AAttente)
{
    // A pause of at least 1 ms keeps the retries from spinning. A bound of 0 allows no retry,
    // since 0 + 1 already exceeds it.
    GPauseAttenteMs = std::max<int32_t>(1, AAttente.PauseMs);
    GDureeMaxAttenteMs = std::max<int32_t>(0, AAttente.DureeMaxMs);
}

TFichierReseau::TFichierReseau(TStream* AStream, bool AOwnedStream, TypeClasseFormatterFichier AFormatterClass)
    : FClasseFormatter(AFormatterClass ? AFormatterClass : ClasseBinaryFormatter()), FFichiers(TSystemeFichiers::Reel())
{
    FDelegueFormatter = FClasseFormatter->Creer(AStream, AOwnedStream, static_cast<IInterface*>(this));
}

TFichierReseau::TFichierReseau(const QString& AFileName, TypeModeOuvertureFichier AModeOuverture,
                               TypeClasseFormatterFichier AFormatterClass, bool ACreerSiInexistant,
                               bool AEcraserFichier, bool AAttendreOuverture, TSystemeFichiers* AFichiers,
                               unsigned AModeCreation)
    : FClasseFormatter(AFormatterClass ? AFormatterClass : ClasseBinaryFormatter()),
      FFichiers(TSystemeFichiers::OuReel(AFichiers)), FNomFichier(QFileInfo(AFileName).absoluteFilePath())
{
    Ouvrir(AModeOuverture, ACreerSiInexistant, AEcraserFichier, AAttendreOuverture, AModeCreation);
}

TFichierReseau::TFichierReseau(TFichierReseau* AFichierReseau, const QString& AFileName,
                               TypeModeOuvertureFichier AModeOuverture, bool ACreerSiInexistant, bool AEcraserFichier,
                               bool AAttendreOuverture, TypeClasseFormatterFichier AFormatterClass,
                               TSystemeFichiers* AFichiers)
    : FClasseFormatter(AFormatterClass                   ? AFormatterClass
                       : AFichierReseau && AFichierReseau->FClasseFormatter ? AFichierReseau->FClasseFormatter
                                                                            : ClasseBinaryFormatter()),
      FFichiers(TSystemeFichiers::OuReel(AFichiers)), FNomFichier(QFileInfo(AFileName).absoluteFilePath())
{
    Ouvrir(AModeOuverture, ACreerSiInexistant, AEcraserFichier, AAttendreOuverture);
    try {
        // A missing or empty source skips the copy, so an existing file opened without replacement
        // then keeps its bytes.
        TStream* source = AFichierReseau && AFichierReseau->Formatter() ? AFichierReseau->Formatter()->GetStream()
                                                                         : nullptr;
        if (source && source->GetSize() > 0) {
            TStream* cible = FDelegueFormatter->GetStream();
            // The 0 asks for the whole source, as the comparison with its full size shows; a
            // shorter copy is an error.
            if (cible->CopyFrom(*source, 0) != source->GetSize())
                throw EWriteError(fichier::MsgEcritureImpossible().arg(FNomFichier));
            // An existing file kept (not replaced) must not keep its old bytes after the copy.
            cible->SetSize(cible->GetPosition());
        }
        TerminerRemplacement();
    } catch (...) {
        // A constructor that throws does not run its own destructor, so the replacement must be
        // undone here. If TerminerRemplacement has already undone it, this call finds no temporary
        // name and returns.
        AnnulerRemplacement();
        FDelegueFormatter.reset();
        throw;
    }
}

TFichierReseau::~TFichierReseau()
{
    AnnulerRemplacement();
    // Freed here while the other members still live: it is declared before the names and
    // FOriginal, so it would otherwise be destroyed after them.
    FDelegueFormatter.reset();
}

void TFichierReseau::OuvrirFlux(TypeModeOuvertureFichier AMode)
{
    const TypeAccesEtRefus ar = AccesEtRefusDe(ModeFluxDe(AMode));
    auto flux = FairePossede<TFluxFichierPartage>(FNomFichier, ar.Acces, ar.Refus, FFichiers);
    // The local pointer keeps the stream until Creer returns, so a throw there still frees it.
    // FDelegueFormatter is set only on success, which lets a waiting opening call this again.
    FDelegueFormatter = FClasseFormatter->Creer(flux.get(), true, static_cast<IInterface*>(this));
    flux.release(); // the formatter owns it now
}

void TFichierReseau::Ouvrir(TypeModeOuvertureFichier AMode, bool ACreerSiInexistant, bool AEcraserFichier,
                            bool AAttendreOuverture, unsigned AModeCreation)
{
    const QString& nom = FNomFichier;
    // Three cases: a missing file is created empty, an existing one to be replaced is moved aside,
    // and an existing one to be kept goes straight to the opening below.
    if (!ExisteSurDisque(nom)) {
        if (!ACreerSiInexistant)
            throw EFCreateError(fichier::MsgImpossibleCreerFichier().arg(nom));
        if (!CreerFichierVide(FFichiers, nom, false, AModeCreation))
            throw ErreurCreationFichier(nom, errno);
    } else if (AEcraserFichier) {
        // The original stays ours from now on: nobody else has it open, and nobody may open it
        // until the replacement is finished or undone.
        EssayerAvecAttente(AAttendreOuverture, [&] {
            FOriginal = FairePossede<TFluxFichierPartage>(nom, TypeAccesPartage::Lecture, TypeRefusPartage::Tout,
                                                          FFichiers);
        });
        const QFileInfo info(nom);
        const QString extension = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
        // Staying in the same folder makes this a plain rename. Only the last suffix is kept:
        // a.tar.gz becomes the GUID followed by .gz.
        const QString temporaire = info.absolutePath() + QLatin1Char('/') + TGUID::Nouveau().ToString() + extension;
        if (!FFichiers->Renommer(nom, temporaire, true)) {
            FOriginal.reset();
            throw EFCreateError(fichier::MsgImpossibleCreerFichier().arg(nom));
        }
        // Set only once the rename has succeeded; from here AnnulerRemplacement has something to
        // undo.
        FNomTemporaire = temporaire;
        // Exclusive creation detects a file that took the name since the rename, instead of
        // opening that file as ours.
        if (!CreerFichierVide(FFichiers, nom, true, AModeCreation)) {
            // Someone else's file took the name meanwhile: it stays, the original comes back
            // only if the name is free again.
            FFichiers->Renommer(FNomTemporaire, nom, false);
            FNomTemporaire.clear();
            FOriginal.reset();
            throw EFCreateError(fichier::MsgImpossibleCreerFichier().arg(nom));
        }
    }
    try {
        EssayerAvecAttente(AAttendreOuverture, [&] { OuvrirFlux(AMode); });
    } catch (...) {
        // Also needed because the constructors call this method and their destructor will not run.
        // Outside a replacement it changes nothing, so a file just created empty stays.
        AnnulerRemplacement();
        throw;
    }
}

void TFichierReseau::AnnulerRemplacement()
{
    if (FNomTemporaire.isEmpty())
        return;
    // The order matters: the new file is closed, then removed to free the name, then the original
    // returns. FOriginal is released last, so the original stays locked until it has its name
    // back. The formatter is gone afterwards, and Formatter() returns null.
    FDelegueFormatter.reset();
    FFichiers->Supprimer(FNomFichier);
    // Should another file stand under the name, the original stays under its temporary name.
    FFichiers->Renommer(FNomTemporaire, FNomFichier, false);
    FNomTemporaire.clear();
    FOriginal.reset();
}

void TFichierReseau::TerminerRemplacement()
{
    if (FNomTemporaire.isEmpty())
        return;
    auto* flux = FDelegueFormatter ? dynamic_cast<TFluxFichierPartage*>(FDelegueFormatter->GetStream()) : nullptr;
    // The flush comes before the original is deleted, so that one complete content is on the disk
    // at each moment. A failure here still has the original to restore.
    if (!flux || !flux->Vider()) {
        AnnulerRemplacement();
        throw EWriteError(fichier::MsgEcritureImpossible().arg(FNomFichier));
    }
    FOriginal.reset();
    if (!FFichiers->Supprimer(FNomTemporaire)) {
        AnnulerRemplacement();
        throw EFCreateError(fichier::MsgImpossibleCreerFichier().arg(FNomFichier));
    }
    FNomTemporaire.clear();
}

void TFichierReseau::RenommerSur(const QString& ACible)
{
    const QString cible = QFileInfo(ACible).absoluteFilePath();
    auto* flux = FDelegueFormatter ? dynamic_cast<TFluxFichierPartage*>(FDelegueFormatter->GetStream()) : nullptr;
    // The rename is the last operand, so it runs only when the earlier checks pass: a file stream,
    // no replacement under way, and a known name. A refusal therefore leaves the disk and both
    // stored names unchanged.
    if (!flux || RemplacementEnCours() || FNomFichier.isEmpty() || !FFichiers->Renommer(FNomFichier, cible, true))
        throw EFCreateError(fichier::MsgImpossibleCreerFichier().arg(cible));
    FNomFichier = cible;
    // The stream keeps its own copy of the name, which must follow FNomFichier.
    flux->DefinirNomFichier(cible);
    // The rename itself reaches the disk with its folder.
    (void)FFichiers->ViderDossier(QFileInfo(cible).absolutePath());
}

bool TFichierReseau::TrouverInterface(const TGUID& AIID, IInterface** AObjet)
{
    if (TObjetInterfacable::TrouverInterface(AIID, AObjet))
        return true;
    // Only these three interfaces are passed on to the formatter; without one, they are refused
    // like an unknown identifier, with a null result.
    if (FDelegueFormatter && (AIID == IFormatter::IID || AIID == IFormatterTypesSimples::IID
                              || AIID == IBinaryFormatter::IID))
        return FDelegueFormatter->TrouverInterface(AIID, AObjet);
    *AObjet = nullptr;
    return false;
}

bool TFichierReseau::EstSurDisque() const
{
    return FDelegueFormatter && dynamic_cast<TFluxFichierPartage*>(FDelegueFormatter->GetStream()) != nullptr;
}

bool TFichierReseau::Vider()
{
    auto* flux = FDelegueFormatter ? dynamic_cast<TFluxFichierPartage*>(FDelegueFormatter->GetStream()) : nullptr;
    // Also true when there is no formatter, so success does not prove that a file was flushed;
    // EstSurDisque tells the cases apart.
    return !flux || flux->Vider();
}

bool TFichierReseau::IsValidHandleFichier()
{
    try {
        auto* flux = FDelegueFormatter ? dynamic_cast<TFluxFichierPartage*>(FDelegueFormatter->GetStream()) : nullptr;
        if (!flux)
            return false;
        struct stat infos = {};
        // fstat asks the open handle, not the name, so a file renamed or removed since its opening
        // still answers true. Exceptions become false.
        return ::fstat(flux->Handle(), &infos) == 0;
    } catch (...) {
        return false;
    }
}

} // namespace orv
