/*
 * Hands a whole base file to a dynamically loaded library and writes the answered image back over
 * it. Compacter walks the list from BibliothequesCandidates and stops at the first library that
 * accepts the file's version: that one either succeeds or ends the opening with an exception, and
 * later ones are not tried. The backup is written between conversion and truncation, so the former
 * content is stored elsewhere before the base file is touched. Scoped objects release the library,
 * the file and the progress indicator, also when an exception leaves.
 */
#include "data/cycle/CompactageNetBase.h"

#include "runtime/application/CmdLine.h"
#include "runtime/application/JournauxEvenements.h"
#include "runtime/application/ProceduresAttente.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/InformationApplication.h"
#include "core/serialisation/Stream.h"
#include "data/base/OutilsErreurs.h"
#include "data/cycle/BibliothequeConversion.h"
#include "data/cycle/Messages.h"
#include "data/fichier/FichierReseau.h"
#include "platform/rtl/Format.h"
#include "platform/system/FichierEntier.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace orv {

namespace {

// A loaded library, freed with its owner.
class TBibliothequeChargee
{
public:
    // RTLD_NOW resolves undefined symbols here, so a library with a missing dependency fails to
    // load instead of failing during a conversion. RTLD_LOCAL keeps its exports out of global
    // lookup, since the candidates share the same names. A failed load leaves a null handle and
    // raises nothing.
    explicit TBibliothequeChargee(const QString& AChemin)
        : FPoignee(dlopen(QFile::encodeName(AChemin).constData(), RTLD_NOW | RTLD_LOCAL))
    {
    }
    ~TBibliothequeChargee()
    {
        if (FPoignee)
            dlclose(FPoignee);
    }
    TBibliothequeChargee(const TBibliothequeChargee&) = delete;
    TBibliothequeChargee& operator=(const TBibliothequeChargee&) = delete;

    bool Chargee() const { return FPoignee != nullptr; }
    template <class F>
    F Fonction(const char* ANom) const
    {
        // Null for an unloaded library as well as for an absent export, so callers test just the
        // pointer. dlsym does not check signatures: F must match the export.
        return FPoignee ? reinterpret_cast<F>(dlsym(FPoignee, ANom)) : nullptr;
    }

private:
    void* FPoignee;
};

// The indicator in the compaction's mode and title for the time of the compaction.
class TProgressionCompactage
{
public:
    // The indicator may be null, and one without IProgressionTitree is simply shown and hidden.
    explicit TProgressionCompactage(IProgression* AProgression)
        : FProgression(AProgression), FTitree(dynamic_cast<IProgressionTitree*>(AProgression))
    {
        if (FTitree) {
            FModeAvant = FTitree->GetMode();
            FTitree->SetMode(2);
            FTitree->SetTitre(cycle::TitreCompactage);
        }
        if (FProgression)
            FProgression->Afficher();
    }
    ~TProgressionCompactage()
    {
        if (FProgression)
            FProgression->Masquer();
        if (FTitree)
            FTitree->SetMode(FModeAvant);
    }
    TProgressionCompactage(const TProgressionCompactage&) = delete;
    TProgressionCompactage& operator=(const TProgressionCompactage&) = delete;

private:
    IProgression* FProgression;
    IProgressionTitree* FTitree;
    int32_t FModeAvant = 0;
};

[[noreturn]] void AbandonnerLecture(TypeCauseAbandonLecture ACause, const QString& AMessage)
{
    IPtr<IErreur> e = base::NouvelleErreur(AMessage);
    EExceptionAbandonLecture ex(ACause, e.get());
    ex.FTitre = cycle::TitreOuvertureImpossible;
    throw ex;
}

void JournaliserCompactage(const QString& AInfos)
{
    if (IPtr<IJournauxEvenements> journaux = DonnerExtension<IJournauxEvenements>())
        journaux->TracerEvenement(cycle::CategorieJournalCompactage, cycle::PrioriteAvertissement, AInfos, QString(), 1);
}

// Writes the bytes into a new file of that name, whole and flushed to the disk, or nothing; a
// name taken meanwhile is never written over.
bool EcrireCopieSauvegarde(const QString& ANom, const QByteArray& AContenu)
{
    return bool(EnregistrerFichierEntier(ANom, AContenu, 0600, false));
}

} // namespace

TCompactageNetBase::TCompactageNetBase(const QString& ADossierInstallation)
    : FDossierInstallation(ADossierInstallation.isEmpty() ? QCoreApplication::applicationDirPath() : ADossierInstallation)
{
}

QStringList TCompactageNetBase::BibliothequesCandidates() const
{
    QStringList r;
    const QDir dossier(FDossierInstallation);
    for (const QString& nom : dossier.entryList({QStringLiteral("libVedeVudu*.so")}, QDir::Files, QDir::Name))
        r.append(dossier.absoluteFilePath(nom));
    QString option;
    if (TCmdLine::ValeurParam(QStringLiteral("DllVedeVudu"), option) && !option.isEmpty()) {
        // The option names a file of the program's folder, never a library elsewhere.
        const QFileInfo info(QDir::isAbsolutePath(option) ? option : dossier.absoluteFilePath(option));
        // Folders are compared in canonical form: "../ailleurs/x.so" resolves to the folder
        // "ailleurs" and is refused. isFile comes first because canonicalPath is empty for a
        // folder that does not exist.
        if (info.isFile() && info.absoluteDir().canonicalPath() == dossier.canonicalPath())
            r.append(info.absoluteFilePath());
        else
            JournaliserCompactage(Format(cycle::MsgBibliothequeHorsInstallation, {option}));
    }
    return r;
}

QString TCompactageNetBase::NomCopieSauvegarde(const QString& ANomFichier)
{
    const QFileInfo info(ANomFichier);
    const QString nom = info.fileName();
    // "x.orv" gives "x_CMD" and "lycee.v2.orv" gives "lycee.v2_CMD"; a name whose only dot is its
    // first character is kept whole, otherwise nothing would remain before the suffix.
    const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
    const QString racine = info.absolutePath() + QLatin1Char('/') + (point > 0 ? nom.left(point) : nom) +
                           QStringLiteral("_CMD");
    QString candidat = racine + QStringLiteral(".bak");
    // With x_CMD.bak and x_CMD1.bak present, n reaches 2 and x_CMD2.bak is answered. Nothing is
    // reserved here: if the name is taken before the copy is written, EcrireCopieSauvegarde fails
    // and the base file stays as it was.
    for (int n = 1; QFileInfo::exists(candidat); ++n)
        candidat = racine + QString::number(n) + QStringLiteral(".bak");
    return candidat;
}

bool TCompactageNetBase::Compacter(const QString& ANomFichier, TypeProduitSarvex AProduit, IProgression* AProgression,
                                   const TypeVersion& AVersion)
{
    for (const QString& chemin : BibliothequesCandidates()) {
        // The library lives for one turn of the loop: its function pointers and the image it owns
        // must not be used beyond it. A candidate that does not load, lacks the export or declines
        // the version is passed over without a message.
        TBibliothequeChargee bibliotheque(chemin);
        auto versionEstGeree = bibliotheque.Fonction<TFonctionVersionEstGeree>("VersionEstGeree");
        if (!versionEstGeree ||
            !versionEstGeree(uint8_t(AProduit), AVersion.NoVersion, AVersion.NoSousVersion, AVersion.NoRelease,
                             AVersion.NoSousRelease))
            continue;
        auto convertir = bibliotheque.Fonction<TFonctionConvertir>("Convertir");
        auto libererMemoire = bibliotheque.Fonction<TFonctionLibererMemoire>("LibererMemoire");
        bool reussi = false;
        QString copie;
        bool ecritureEchouee = false;
        if (convertir && libererMemoire) {
            try {
                // The exclusive mode is held from the read to the last write, so the saved and
                // converted image is still the file's content when it is truncated. The lock ends
                // with the try block, before Compacter returns.
                TFichierReseau fichier(ANomFichier, TypeModeOuvertureFichier::GOF_LectureEcritureExclusive, nullptr,
                                       false, false, false);
                TStream* flux = fichier.Formatter()->GetStream();
                const int64_t taille = flux->GetSize();
                QByteArray image(qsizetype(taille), Qt::Uninitialized);
                flux->SetPosition(0);
                if (flux->Read(image.data(), taille) == taille) {
                    TProgressionCompactage progression(AProgression);
                    void* converti = nullptr;
                    int32_t tailleConvertie = 0;
                    if (convertir(image.constData(), taille, &converti, &tailleConvertie) && converti &&
                        tailleConvertie >= 0) {
                        copie = NomCopieSauvegarde(ANomFichier);
                        if (EcrireCopieSauvegarde(copie, image)) {
                            try {
                                flux->SetSize(0);
                                flux->SetPosition(0);
                                reussi = flux->Write(converti, tailleConvertie) == tailleConvertie && fichier.Vider();
                            } catch (...) {
                                // Caught here rather than by the outer handler so that
                                // ecritureEchouee is still set: after SetSize(0) the file may be
                                // empty or partial, and the user must be given the backup's name.
                                reussi = false;
                            }
                            ecritureEchouee = !reussi;
                        }
                    }
                    // Also runs after a refused conversion, when converti may still be null, and
                    // before the library is closed.
                    libererMemoire(converti);
                }
            } catch (...) {
                reussi = false;
            }
        }
        if (reussi)
            return true;
        // After a backup the user is told where the former content is kept.
        if (ecritureEchouee)
            AbandonnerLecture(TypeCauseAbandonLecture::ErreurInconnue,
                              Format(cycle::MsgCompactageEcritureEchouee, {ANomFichier, copie}));
        // Missing exports, a file that cannot be opened or read whole, a refused conversion and a
        // failed backup end here, before the base file has been changed.
        AbandonnerLecture(TypeCauseAbandonLecture::ErreurInconnue, cycle::MsgInstallationNePermetPas);
    }
    QString versionApplication;
    if (IPtr<IInformationApplication> info = DonnerInformationApplication())
        versionApplication = info->GetVersion().EnChaine(false, 4, QString());
    AbandonnerLecture(TypeCauseAbandonLecture::CommandeSurConversion,
                      Format(cycle::MsgPasCorrectementCompactee, {AVersion.EnChaine(false, 1, QString()), versionApplication}));
}

} // namespace orv
