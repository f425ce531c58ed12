/*
 * Turns a list of files that could not be locked into one message and an exception carrying it.
 * The text is worked out from names and the files' state on disk at that moment, apart from the
 * base object, so it can be computed without one. The signalling method gathers the names, shows
 * the text if asked and always ends by throwing.
 */
#include "app/base/GestionnaireResultatVerrouillageFichier.h"

#include "app/base/Messages.h"
#include "core/serialisation/NetException.h"
#include "data/base/NetBase.h"
#include "data/base/NetFichier.h"
#include "data/base/OutilsErreurs.h"
#include "platform/rtl/Format.h"
#include "runtime/application/Dialogues.h"

#include <QFileInfo>

namespace orv {

namespace {

bool EstEnLectureSeule(const QString& ANom)
{
    const QFileInfo info(ANom);
    // A missing file has no permission bits either and would otherwise count as read-only.
    if (!info.exists() || info.isDir())
        return false;
    // The permission bits (of a link's target), which hold for the administrator too.
    const auto ecriture = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // One write bit, whoever it belongs to, is enough for the file not to count: mode 0444 is
    // read-only, 0464 is not.
    return (info.permissions() & ecriture) == 0;
}

} // namespace

int32_t NombreFichiersEnLectureSeule(const QStringList& AFichiersEnEchec)
{
    int32_t n = 0;
    for (const QString& nom : AFichiersEnEchec)
        if (EstEnLectureSeule(nom))
            ++n;
    return n;
}

QString TexteEchecVerrouillage(const QStringList& AFichiersEnEchec, const QString& APremierFichierBase,
                               int32_t ANombreFichiersBase)
{
    if (AFichiersEnEchec.isEmpty())
        return QString();
    const QString premier = AFichiersEnEchec.front();
    // Only the first failed file is tested for existence, and before the counts: its absence
    // decides the text even when later files are read-only.
    if (!QFileInfo(premier).exists())
        return Format(appbase::MsgDroitEcritureInsuffisant(), {premier});
    const int32_t lectureSeule = NombreFichiersEnLectureSeule(AFichiersEnEchec);
    // With 3 files in the base, 2 failed and 1 of them read-only, the text says 1/3 read-only and
    // leaves out the other failure.
    if (lectureSeule >= 1)
        return lectureSeule == ANombreFichiersBase
                   ? Format(appbase::MsgTousFichiersBaseEnLectureSeule(), {APremierFichierBase})
                   : Format(appbase::MsgFichiersEnLectureSeule(), {lectureSeule, ANombreFichiersBase, APremierFichierBase});
    const int32_t echecs = int32_t(AFichiersEnEchec.size());
    return echecs == ANombreFichiersBase
               ? Format(appbase::MsgTousFichiersBaseEnCoursUtilisation(), {APremierFichierBase})
               : Format(appbase::MsgFichiersEnCoursUtilisation(), {echecs, ANombreFichiersBase, APremierFichierBase});
}

TGestionnaireResultatVerrouillageFichier::TGestionnaireResultatVerrouillageFichier(IDialoguesApplication* ADialogues)
    : FDialogues(ADialogues)
{
}

void TGestionnaireResultatVerrouillageFichier::SignalerEchecVerrouillage(
    TNetBase* ANetBase, const std::vector<TNetFichier*>& AFichiersEnEchec, bool AAfficherMessage)
{
    QStringList echecs;
    // A null entry becomes an empty name, so it keeps its place and still counts as a failure.
    for (TNetFichier* f : AFichiersEnEchec)
        echecs.append(f ? f->GetNomFichier() : QString());
    // File 0 may be asked for only when the base has at least one file.
    const bool avecFichiers = ANetBase && ANetBase->GetNbNetFichiers() > 0;
    const QString premier = avecFichiers ? ANetBase->GetNetFichier(0)->GetNomFichier() : QString();
    const QString texte =
        TexteEchecVerrouillage(echecs, premier, ANetBase ? ANetBase->GetNbNetFichiers() : 0);
    // With no failed file there is nothing to show, but the method must not return, so an
    // exception without text leaves before the message box.
    if (texte.isEmpty())
        throw EExceptionVerrouillageFichier(QString());
    if (AAfficherMessage) {
        IDialoguesApplication& dialogues = FDialogues ? *FDialogues : DonnerDialoguesApplication();
        dialogues.OzmMessage(texte, QString(), TOzMMsgDlgType::MDTAlerte, TOzMMsgDlgButtons(MDBOK));
    }
    base::LeverAvecErreur<EExceptionVerrouillageFichier>(texte);
}

} // namespace orv
