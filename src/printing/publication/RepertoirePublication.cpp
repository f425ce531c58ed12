// The destination of a web publication and the routines around it.

#include "printing/publication/RepertoirePublication.h"

#include "printing/publication/JournalPublication.h"
#include "printing/publication/Messages.h"
#include "printing/publication/NomsFichiersWeb.h"
#include "printing/publication/TexteMarque.h"

#include "core/fichiers/CheminsFichiers.h"
#include "domain/enums/Enumerations.h"
#include "domain/parametres/NomFichierComplet.h"
#include "platform/rtl/Format.h"
#include "platform/system/FichierEntier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace orv {

namespace {

// The version meta element as the page producer writes it.
const QString AttributNomVersion = QStringLiteral("name=\"versionov\"");
const QString AttributContenu = QStringLiteral("content=\"");
// Both windows leave room for a version of 16 characters: 30 less the 10 of a space and content="
// and the 4 of the closing mark, or 20 less those 4.
constexpr int LongueurApresNom = 30;
constexpr int LongueurApresContenu = 20;

// Drops the last extension alone: "a.b.htm" gives "a.b", and a folder name without a dot comes
// back unchanged.
QString SansExtension(const QString& ANom)
{
    return QFileInfo(ANom).completeBaseName();
}

// The dot is kept, so "page.htm" gives ".HTM" and a name without a dot gives an empty string.
QString ExtensionMajuscule(const QString& ANom)
{
    const qsizetype point = ANom.lastIndexOf(u'.');
    return point < 0 ? QString() : ANom.mid(point).toUpper();
}

// The name must already be in upper case, since only the genre's folder name is converted here.
bool EstNomRepertoireGenre(const QString& ANomMajuscule)
{
    for (TypeGenreRessource genre :
         {TypeGenreRessource::Professeur, TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
          TypeGenreRessource::TD, TypeGenreRessource::Option, TypeGenreRessource::Salle}) {
        const QString dossier = RepertoireGenre(genre);
        // A genre without a folder is skipped; otherwise a file such as ".css", whose base name is
        // empty, would match it.
        if (!dossier.isEmpty() && dossier.toUpper() == ANomMajuscule)
            return true;
    }
    return false;
}

} // namespace

TRepertoirePublication::TRepertoirePublication(QString AFichierRacine, bool AConfirme)
    : FFichierRacine(std::move(AFichierRacine)), FConfirme(AConfirme)
{
}

QString TRepertoirePublication::RepertoireHTML() const
{
    TNomFichierComplet nom;
    nom.FNomComplet = FFichierRacine;
    return nom.RepertoireDuFichier();
}

QString TRepertoirePublication::RepertoireGenre(TypeGenreRessource AGenre) const
{
    // The qualifier reaches the free function, which this method's own name hides. An empty name
    // is passed on as empty, so that a genre without a folder is not taken for the HTML folder
    // itself.
    const QString dossier = orv::RepertoireGenre(AGenre);
    return dossier.isEmpty() ? QString() : QDir(RepertoireHTML()).filePath(dossier);
}

QString TRepertoirePublication::Fichier(const QString& ANom) const
{
    return QDir(RepertoireHTML()).filePath(ANom);
}

QString TRepertoirePublication::ExtensionRacine() const
{
    return QFileInfo(FFichierRacine).suffix();
}

QString FichierRacineEffectif(const QString& AFichierConfigure)
{
    const QString programme = RepertoireApplication();
    const QString defaut = programme + QStringLiteral("Dossier_HTML/");
    // The prefix test is case-sensitive and relies on the program's folder ending with a
    // separator. The write test concerns that folder, not the configured file's own.
    if (!AFichierConfigure.startsWith(defaut) || QFileInfo(programme).isWritable())
        return AFichierConfigure;
    const QString donnees = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Cutting the program's folder off keeps the part below it: with "/opt/app/", the name
    // "/opt/app/Dossier_HTML/Ecole/index.htm" becomes "Dossier_HTML/Ecole/index.htm" under the
    // data folder.
    return QDir(donnees).filePath(AFichierConfigure.mid(programme.size()));
}

bool LireVersionPagesHTML(const TRepertoirePublication& ARepertoire, QString& AVersion)
{
    // Cleared first, so that each early return leaves an empty version and not the caller's
    // earlier value. The result tells whether the root file exists, not whether a version was
    // found.
    AVersion.clear();
    QFile fichier(ARepertoire.FichierRacine());
    if (!QFileInfo::exists(ARepertoire.FichierRacine()))
        return false;
    QString texte;
    if (fichier.open(QIODevice::ReadOnly))
        texte = DecoderSelonMarque(fichier.readAll());
    const qsizetype nom = texte.indexOf(AttributNomVersion);
    if (nom < 0)
        return true;
    // The short window keeps the search on the same meta element: a content attribute further on
    // in the page is not taken for the version. The attribute has to follow the name.
    const QString suite = texte.mid(nom + AttributNomVersion.size(), LongueurApresNom);
    const qsizetype contenu = suite.indexOf(AttributContenu);
    if (contenu < 0)
        return true;
    const QString valeur = suite.mid(contenu + AttributContenu.size(), LongueurApresContenu);
    // The value counts only when closed by a quote, a space and "/>" within the window; with any
    // other ending the version stays empty.
    const qsizetype fin = valeur.indexOf(QStringLiteral("\" />"));
    if (fin >= 0)
        AVersion = valeur.left(fin);
    return true;
}

void TraiterPagesHTMLObsoletes(const TRepertoirePublication& ARepertoire, bool ARenommer,
                               IDialoguesPublication& ADialogues)
{
    QString version;
    // Confirmation is tested first, so the root file of an unconfirmed destination is not even
    // read. A missing root file leaves nothing to set aside, and a version made of blanks counts
    // as none.
    if (!ARepertoire.Confirme() || !LireVersionPagesHTML(ARepertoire, version) || !version.trimmed().isEmpty())
        return;
    const QString titre = LoadResString(Publication_RS_PagesModifieesTitre);
    if (!ARenommer) {
        ADialogues.Alerter(titre, LoadResString(Publication_RS_PagesObsoletesSupervisees));
        return;
    }
    const QString dossier = ARepertoire.RepertoireHTML();
    // The HTML folder has no final separator, so the suffix extends its name: "site" gives
    // "site_ancien" beside it, not a folder inside it.
    const QString ancien = dossier + QStringLiteral("_ancien");
    // An existing "_ancien" folder is left as it is and the failure is told instead. On success
    // the whole folder moves, root file included, so the HTML folder is gone until it is created
    // again.
    if (!QFileInfo::exists(ancien) && QDir().rename(dossier, ancien))
        ADialogues.Alerter(titre, Format(LoadResString(Publication_RS_RenommageReussi), {ancien}));
    else
        ADialogues.Alerter(titre, Format(LoadResString(Publication_RS_RenommageEchoue), {dossier}));
}

bool PublicationPresente(const QString& ARepertoire)
{
    return QFileInfo::exists(QDir(ARepertoire).filePath(QStringLiteral("_bandeau.js")));
}

void CopierFichiersGenre(const QString& ASource, const QString& ADestination)
{
    const QDir source(ASource);
    // Only files are listed, so subfolders of a genre folder are not copied. Hidden and system
    // files are included.
    for (const QFileInfo& entree : source.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString extension = ExtensionMajuscule(entree.fileName());
        // The prefix test accepts both ".htm" and ".html"; a script or style sheet lying in a
        // genre folder is left out.
        if (extension == QStringLiteral(".XML") || extension == QStringLiteral(".GIF") ||
            extension == QStringLiteral(".PNG") || extension.startsWith(QStringLiteral(".HTM"))) {
            // A copy that fails leaves the earlier file; the others are still copied.
            (void)CopierFichierEntier(entree.filePath(), QDir(ADestination).filePath(entree.fileName()));
        }
    }
}

void CopierPublication(const TRepertoirePublication& AAncien, const TRepertoirePublication& ANouveau)
{
    const QString nouveau = ANouveau.RepertoireHTML();
    QDir().mkpath(nouveau);
    // The copy is offered as a convenience: a file that cannot be copied is left out of the new
    // folder (the next publication writes the pages there), and the others are still copied.
    (void)CopierFichierEntier(AAncien.FichierRacine(), ANouveau.FichierRacine());
    const QDir ancien(AAncien.RepertoireHTML());
    for (const QFileInfo& entree : ancien.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        // The root file was copied above under its new name; without this test, a root file named
        // like a genre would be copied a second time under the old one.
        if (entree.absoluteFilePath() == QFileInfo(AAncien.FichierRacine()).absoluteFilePath())
            continue;
        // Applies to folders and files alike: the folder "enseignants" and the page
        // "enseignants.htm" both give "ENSEIGNANTS".
        const bool estGenre = EstNomRepertoireGenre(SansExtension(entree.fileName()).toUpper());
        const QString cible = QDir(nouveau).filePath(entree.fileName());
        if (entree.isDir()) {
            // The genre test comes before mkpath, so a folder that is not a genre's leaves no
            // empty copy behind.
            if (estGenre && QDir().mkpath(cible))
                CopierFichiersGenre(entree.filePath(), cible);
            continue;
        }
        const QString extension = ExtensionMajuscule(entree.fileName());
        // Left out when it cannot be copied, as the root file above.
        if (extension == QStringLiteral(".JS") || extension == QStringLiteral(".CSS") || estGenre)
            (void)CopierFichierEntier(entree.filePath(), cible);
    }
}

bool VerifierRepertoireDestination(const TRepertoirePublication& ARepertoire, bool ASupervision,
                                   IDialoguesPublication& ADialogues)
{
    const QString dossier = ARepertoire.RepertoireHTML();
    QString texte;
    // Tested before anything touches the disk: mkpath in the next branch would otherwise create a
    // folder at an unconfirmed place.
    if (!ARepertoire.Confirme()) {
        texte = Format(LoadResString(Publication_RS_RacineNonConfirmee),
                       {QDir::toNativeSeparators(ARepertoire.FichierRacine())});
        JournaliserAnomaliePublication(texte);
    } else if (QFileInfo(dossier).isDir() || (!dossier.isEmpty() && QDir().mkpath(dossier))) {
        return true;
    } else {
        texte = Format(LoadResString(Publication_RS_RepertoireIntrouvable), {dossier});
    }
    if (ASupervision) {
        ADialogues.Alerter(LoadResString(Publication_RS_GestionImpossible), texte);
    } else {
        ADialogues.Alerter(LoadResString(Publication_RS_GenerationImpossible), texte);
        // The result stays false even if the user picks another folder in the dialog: ARepertoire
        // keeps its own root file, so a new destination needs a new object and a new check.
        ADialogues.ModifierRepertoireDestination();
    }
    return false;
}

} // namespace orv
