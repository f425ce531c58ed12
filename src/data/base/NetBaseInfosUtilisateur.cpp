// The users' settings files kept beside a base (TNetBase).

#include "runtime/application/ProceduresAttente.h"
#include "data/base/Messages.h"
#include "data/base/NetBase.h"
#include "data/fichier/FichierReseau.h"

#include <QDir>
#include <QFileInfo>

namespace orv {

namespace {

// Surrounding blanks and control characters removed.
QString SansBlancsNiControles(const QString& ATexte)
{
    qsizetype debut = 0;
    qsizetype fin = ATexte.size();
    // Everything up to U+0020 counts as blank. A text made only of blanks ends with both bounds
    // equal, so the second loop does not run and the result is empty.
    while (debut < fin && ATexte.at(debut).unicode() <= 0x20)
        ++debut;
    while (fin > debut && ATexte.at(fin - 1).unicode() <= 0x20)
        --fin;
    return ATexte.mid(debut, fin - debut);
}

// Kind on two hexadecimal digits, identifier on eight, zero-padded. Upper case is applied before
// the extension is joined, so the extension keeps its own case: kind 1, identifier 255 and "util"
// give 01_000000FF.util.
QString NomFichierUtilisateur(const QString& ADossierUtilisateurs, uint8_t AGenre, uint32_t AIdent,
                              const QString& AExtension)
{
    return ADossierUtilisateurs + QLatin1Char('/') +
           QStringLiteral("%1_%2.").arg(uint32_t(AGenre), 2, 16, QLatin1Char('0')).arg(AIdent, 8, 16, QLatin1Char('0')).toUpper() +
           AExtension;
}

} // namespace

// The folder stands beside the base file and bears its name without the last suffix:
// /d/agenda.v2.x gives /d/agenda.v2. A name whose only dot comes first is kept whole, since
// cutting there would leave nothing.
QString TNetBase::DossierBase(const QString& ANomBase)
{
    const QFileInfo info(ANomBase);
    const QString nom = info.fileName();
    const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
    return info.absolutePath() + QLatin1Char('/') + SansBlancsNiControles(point > 0 ? nom.left(point) : nom);
}

QString TNetBase::DossierUtilisateurs(const QString& ANomBase)
{
    return DossierBase(ANomBase) + QLatin1Char('/') + base::DossierUtilisateursBase;
}

QString TNetBase::GetNomFichierInfosUtilisateur(uint8_t AGenre, uint32_t AIdent)
{
    return NomFichierUtilisateur(DossierUtilisateurs(FNomBase), AGenre, AIdent, QStringLiteral("util"));
}

QString TNetBase::GetNomFichierImpressionUtilisateur(uint8_t AGenre, uint32_t AIdent)
{
    return NomFichierUtilisateur(DossierUtilisateurs(FNomBase), AGenre, AIdent, QStringLiteral("imp"));
}

// The path is returned whether or not the folder is asked for; only a caller about to write needs
// to pass true.
QString TNetBase::GetNomFichierParametresAutoICAL(bool ACreerDossier)
{
    const QFileInfo info(FNomBase);
    const QString nom = info.fileName();
    const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
    const QString dossier = info.absolutePath() + QLatin1Char('/') + (point > 0 ? nom.left(point) : nom) +
                            QLatin1Char('/') + base::DossierIcalBase;
    if (ACreerDossier)
        QDir().mkpath(dossier);
    return dossier + QStringLiteral("/ExportAutoIcal.xml");
}

// A missing file is a normal case and gives initialised settings. The steps after loading run in
// every case, since an exception from the reading stops at the catch.
void TNetBase::ChargerInfosUtilisateurDepuisFichier(uint8_t AGenre, uint32_t AIdent, IProgression* AProgression)
{
    DefinirTitreProgression(AProgression, base::MsgTitreChargementParametresUtilisateur);
    const QString nom = GetNomFichierInfosUtilisateur(AGenre, AIdent);
    if (QFileInfo(nom).isFile()) {
        // A file held by another process is waited for, within the bounded wait of shared
        // files; what cannot be read leaves the settings as far as they were read.
        try {
            TFichierReseau fichier(nom, TypeModeOuvertureFichier::GOF_LectureSeule, nullptr, false, false, true);
            (void)LireInfosUtilisateur(fichier.Formatter(), AProgression);
            DeclencherEvenement(TypeEvenementNetBase::evt_FinLectureParametresUtilisateurs);
        } catch (...) {
        }
    } else {
        (void)InitialiserInfosUtilisateur();
    }
    DeclencherEvenement(TypeEvenementNetBase::evt_FinLectureParametresUtilisateurs);
    (void)FaireApresChargementUtilisateur();
}

// The target folder is created first, as it may not exist yet for this base. Exceptions go up to
// the caller.
void TNetBase::CopierInfosUtilisateurEnMemoireSous(const QString& ANomFichier, IProgression* AProgression)
{
    DefinirTitreProgression(AProgression, base::MsgTitreEnregistrementParametresUtilisateur);
    QDir().mkpath(QFileInfo(ANomFichier).absolutePath());
    TFichierReseau fichier(ANomFichier, TypeModeOuvertureFichier::GOF_LectureEcriture, nullptr, true, true, false);
    (void)EcrireInfosUtilisateur(fichier.Formatter());
    // Reached only when the settings were written in full: an exception from the writing skips it.
    fichier.TerminerRemplacement();
}

// Uses the same name as the loading, so a given kind and identifier find their own settings again.
void TNetBase::SauvegarderInfosUtilisateurDansFichier(uint8_t AGenre, uint32_t AIdent, IProgression* AProgression)
{
    CopierInfosUtilisateurEnMemoireSous(GetNomFichierInfosUtilisateur(AGenre, AIdent), AProgression);
}

// The settings are saved before FermerBase, because their path is built from FNomBase and
// FermerBase hands an empty name to SetNomBase. A failed save is swallowed so that the base is
// closed all the same.
void TNetBase::FermerBaseAvecGestionParamUser(bool AEcrireParametresUtilisateur, uint8_t AGenre,
                                              IProgression* AProgression, uint32_t AIdent)
{
    if (AEcrireParametresUtilisateur && GereInfosUtilisateur(false)) {
        try {
            SauvegarderInfosUtilisateurDansFichier(AGenre, AIdent, AProgression);
        } catch (...) {
        }
    }
    FermerBase();
}

} // namespace orv
