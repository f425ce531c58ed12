#include "runtime/application/SauvegardeAutomatique.h"

#include "platform/rtl/Possede.h"
#include "runtime/application/ApplicationSarvex.h"
#include "runtime/application/Dialogues.h"
#include "runtime/application/Horloge.h"
#include "runtime/application/Messages.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace orv {

namespace {

std::function<IBaseSauvegardeAutomatique*()> GBaseCourante;

constexpr int64_t KUnJourMs = 86400000;

// The folder as the file system would reach it: "." and ".." gone, the links of the part that
// exists resolved, the part still to be created appended.
QString CheminReelSauvegarde(const QString& ADossier)
{
    QString existant = QDir::cleanPath(QDir(ADossier).absolutePath());
    QString reste;
    while (!QFileInfo(existant).exists()) {
        const QFileInfo info(existant);
        const QString parent = info.path();
        if (parent == existant)
            break;
        reste = reste.isEmpty() ? info.fileName() : info.fileName() + QLatin1Char('/') + reste;
        existant = parent;
    }
    QString reel = QFileInfo(existant).canonicalFilePath();
    if (reel.isEmpty())
        reel = existant;
    return reste.isEmpty() ? reel : QDir::cleanPath(reel + QLatin1Char('/') + reste);
}

bool EstDansLeDossier(const QString& ADossier, const QString& ARacine)
{
    if (ARacine.isEmpty())
        return false;
    const QString racine = CheminReelSauvegarde(ARacine);
    return ADossier == racine || ADossier.startsWith(racine.endsWith(QLatin1Char('/')) ? racine : racine + QLatin1Char('/'));
}

} // namespace

bool TSauvegardeAutomatique::RepertoireAdmis(const QString& ARepertoire, const QString& ANomBase)
{
    const QString reel = CheminReelSauvegarde(ARepertoire);
    if (EstDansLeDossier(reel, QFileInfo(ANomBase).absolutePath()))
        return true;
    if (EstDansLeDossier(reel, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)))
        return true;
    if (TApplicationSarvex* a = ApplicationSarvexEnregistree())
        return EstDansLeDossier(reel, a->RepertoireUserApplicationData());
    return false;
}

void TSauvegardeAutomatique::DefinirBaseCourante(std::function<IBaseSauvegardeAutomatique*()> AProc)
{
    GBaseCourante = std::move(AProc);
}

TSauvegardeAutomatique::TSauvegardeAutomatique() : FTimer(FairePossede<QTimer>())
{
    FTimer->setSingleShot(true);
    QObject::connect(FTimer.get(), &QTimer::timeout, FTimer.get(), [this] {
        try {
            SurTimer();
        } catch (...) {
            if (TApplicationSarvex* a = ApplicationSarvexEnregistree())
                a->TraiterException(std::current_exception());
        }
    });
}

TSauvegardeAutomatique::~TSauvegardeAutomatique() = default;

int32_t TSauvegardeAutomatique::FrequenceEnHeures(uint32_t AFrequence)
{
    switch (AFrequence) {
    case 1: return 2;
    case 2: return 4;
    case 3: return 6;
    case 4: return 12;
    case 5: return 24;
    default: return 1;
    }
}

QString TSauvegardeAutomatique::NomCopie(const QString& ANomBase, const QString& ARepertoire)
{
    const QString nom = QFileInfo(ANomBase).completeBaseName() + QStringLiteral("_SAUV.orv");
    return QDir(ARepertoire).filePath(nom);
}

int32_t TSauvegardeAutomatique::IntervalleJusqua(TDateTime ADate, TDateTime AMaintenant)
{
    const double ms = std::round((ADate.Valeur() - AMaintenant.Valeur()) * MSecsPerDay);
    return static_cast<int32_t>(std::clamp<double>(ms, 1000.0, double(KUnJourMs)));
}

void TSauvegardeAutomatique::Armer(TDateTime ADateProchaine)
{
    FTimer->setInterval(IntervalleJusqua(ADateProchaine, THorloge::Maintenant()));
    FTimer->start();
}

void TSauvegardeAutomatique::Demarrer()
{
    FTimer->stop();
    IBaseSauvegardeAutomatique* base = GBaseCourante ? GBaseCourante() : nullptr;
    if (!base)
        return;
    const TypeSauvegardeAutomatique p = base->SauvegardeAutomatique();
    if (p.Active)
        Armer(p.DateProchaine);
}

void TSauvegardeAutomatique::SurTimer()
{
    FTimer->stop();
    IBaseSauvegardeAutomatique* base = GBaseCourante ? GBaseCourante() : nullptr;
    if (!base)
        return;
    TypeSauvegardeAutomatique p = base->SauvegardeAutomatique();
    if (!p.Active)
        return;
    const TDateTime maintenant = THorloge::Maintenant();
    if (p.DateProchaine <= maintenant) {
        const int32_t frequence = FrequenceEnHeures(p.Frequence);
        p.DateProchaine = maintenant + (FSauvegardeEnMinutes ? frequence / 1440.0 : frequence / 24.0);
        base->SetSauvegardeAutomatiqueDateProchaine(p.DateProchaine);

        const QString nomBase = base->NomBase();
        if (p.Repertoire.isEmpty()) {
            p.Repertoire = QFileInfo(nomBase).absolutePath();
            base->SetSauvegardeAutomatiqueRepertoire(p.Repertoire);
        }
        // The folder comes with the base, which may have been received from anyone: outside the
        // base's folder and the user's data folder it is neither created nor written to. The
        // copy goes beside the base and the user is told; the base's setting is left as it is.
        if (!RepertoireAdmis(p.Repertoire, nomBase)) {
            const QString texte = QString::fromUtf8(KMsgRepertoireSauvegardeRefuse).arg(p.Repertoire);
            p.Repertoire = QFileInfo(nomBase).absolutePath();
            DonnerDialoguesApplication().OzmMessageAvecDelai(texte, QString(), 5000, TOzMMsgDlgType::MDTAlerte, MDBOK);
        }
        try {
            if (QDir().mkpath(p.Repertoire)) {
                base->CreerCopieDeLaBase(NomCopie(nomBase, p.Repertoire), false,
                                         Txt_(u"SupSauvegardeAutomatiqueTitreMssg"));
            } else {
                const QString texte = Txt_(u"SupArchivageEtSauvegardeRepertoireDeSauvegarde") + QLatin1Char(' ')
                                      + p.Repertoire + QLatin1Char(' ')
                                      + Txt_(u"SupArchivageEtSauvegardeNAPuEtreCree");
                DonnerDialoguesApplication().OzmMessageAvecDelai(texte, QString(), 5000, TOzMMsgDlgType::MDTAlerte,
                                                                 MDBOK);
            }
        } catch (...) {
            // One failed copy (a full disk, a base being written) must not end the automatic
            // save for the rest of the session: the next date is armed before the error goes
            // on to the handler.
            Armer(p.DateProchaine);
            throw;
        }
    }
    // Armed again until the date comes: a tick that comes early only re-arms.
    Armer(p.DateProchaine);
}

} // namespace orv
