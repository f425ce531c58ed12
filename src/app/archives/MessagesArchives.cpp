/*
 * Supplies the wording of the archive commands in two families. The Txt functions ask the
 * translation layer on each call and carry their French text as a fallback; the Msg functions
 * return fixed French text and never look anything up. Most of the variable parts are "%s" gaps
 * that the caller fills by position, as VerifierLimitesRestauration does with Format, so the order
 * of the gaps in a sentence is a contract with its callers. TexteOctets turns byte counts into the
 * short sizes that go into some of those gaps.
 */
#include "app/archives/MessagesArchives.h"

#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <iterator>

namespace orv::archives {

namespace {

// The one way from a key to its text here. A misspelt key raises no error: the French fallback
// simply appears in every language, so a key must match the dictionary's letter for letter.
QString TexteArchives(const char* ACle, const QString& ADefaut)
{
    return TxtOuDefaut(QString::fromUtf8(ACle), ADefaut);
}

} // namespace

QString TxtFichiersOrvanel() { return TexteArchives("EcrZipFichiersOrvanel", QStringLiteral("Bases Orvanel")); }
QString TxtChoixBaseArchiver()
{
    return TexteArchives("EcrZipChoixBaseArchiver", QStringLiteral("Choisissez la base à archiver"));
}
QString TxtDesirezEnregistrerBase()
{
    return TexteArchives("EcrZipDesirezEnregistrerBase",
                         QStringLiteral("La base a été modifiée. Désirez-vous l'enregistrer avant de l'archiver ?"));
}
QString TxtFichiersArchives() { return TexteArchives("EcrZipFichiersArchives", QStringLiteral("Archives")); }
QString TxtChoixRepertoire()
{
    return TexteArchives("EcrZipChoixRepertoire", QStringLiteral("Choisissez le nom de l'archive"));
}
QString TxtOptionsFichierExterne()
{
    return TexteArchives("EcrZipOptionsFichierExterne", QStringLiteral("Fichiers annexes à archiver"));
}
QString TxtAvecDocJoint() { return TexteArchives("EcrZipAvecDocJoint", QStringLiteral("Documents joints")); }
QString TxtAvecLettreType() { return TexteArchives("EcrZipAvecLettreType", QStringLiteral("Lettres types")); }
QString TxtAvecCourrier() { return TexteArchives("EcrZipAvecCourrier", QStringLiteral("Courriers envoyés")); }
// The gap for the file name belongs to the text itself, so a translation under this key has to
// keep its "%s" too.
QString TxtEstPresentSurDisqueDesirezEcraser()
{
    return TexteArchives("EcrZipEstPresentSurDisqueDesirezEcraser",
                         QStringLiteral("Le fichier %s est présent sur le disque. Désirez-vous l'écraser ?"));
}
QString TxtCompactageEnCours() { return TexteArchives("EcrZipCompactageEnCours", QStringLiteral("Compactage en cours...")); }
// This key does not begin with "EcrZip" like the others here, so a search on that prefix misses
// it.
QString TxtBaseEnCoursDUtilisation()
{
    return TexteArchives("EcrAffEnvoiBaseAssistanceBaseEnCoursDUtilisation",
                         QStringLiteral("La base est en cours d'utilisation par un autre programme. Fermez-la puis "
                                        "recommencez."));
}
QString TxtArchivageImpossible() { return TexteArchives("EcrZipArchivageImpossible", QStringLiteral("Archivage impossible")); }
QString TxtChoixUneArchiveRecuperer()
{
    return TexteArchives("EcrZipChoixUneArchiveRecuperer", QStringLiteral("Choisissez l'archive à récupérer"));
}
QString TxtArchive() { return TexteArchives("EcrZipArchive", QStringLiteral("_recuperee")); }
QString TxtChoixRepDecompacterArchive()
{
    return TexteArchives("EcrZipChoixRepDecompacterArchive", QStringLiteral("Choisissez le nom de la base récupérée"));
}
QString TxtDecompactageBaseCours()
{
    return TexteArchives("EcrZipDecompactageBaseCours", QStringLiteral("Décompactage de la base en cours..."));
}
QString TxtRecuperationImpossible()
{
    return TexteArchives("EcrZipRecuperationImpossible", QStringLiteral("Récupération impossible"));
}

// The last gap takes a reason that ends the sentence after the colon. That is why the reasons in
// this file, such as "lecture impossible", begin with a small letter; a new one should follow suit
// to read well in its frame.
QString MsgArchiveNonEcrite() { return QStringLiteral("L'archive %s n'a pas pu être écrite : %s"); }
QString MsgFichiersBaseNonLus() { return QStringLiteral("des fichiers de la base %s n'ont pas pu être lus."); }
QString MsgCheminInterdit()
{
    return QStringLiteral("L'archive contient un fichier dont le chemin sort du dossier de la base : %s. "
                          "Rien n'a été récupéré.");
}
QString MsgDossierNonCree() { return QStringLiteral("Le dossier %s n'a pas pu être créé."); }
QString MsgFichierNonEcrit() { return QStringLiteral("Le fichier %s n'a pas pu être écrit : %s"); }
QString MsgArchiveSansBase() { return QStringLiteral("L'archive %s ne contient aucune base."); }

// The gaps are filled in the order archive, count, limit. Counts arrive already turned into text,
// so they are "%s" like the names.
QString MsgLimiteEntrees()
{
    return QStringLiteral("L'archive %s est refusée : elle contient %s fichiers, au-delà de la limite de %s fichiers "
                          "par archive.");
}
QString MsgLimiteTailleEntree()
{
    return QStringLiteral("L'archive %s est refusée : son fichier %s annonce %s, au-delà de la limite de %s par "
                          "fichier.");
}
QString MsgLimiteTailleTotale()
{
    return QStringLiteral("L'archive %s est refusée : ses fichiers annoncent %s en tout, au-delà de la limite de %s "
                          "par archive.");
}
// The ratio is a text gap, not a number, because the caller puts "∞" there when the stored size is
// 0.
QString MsgLimiteRapport()
{
    return QStringLiteral("L'archive %s est refusée : son fichier %s se décompresse %s fois plus gros qu'il n'est "
                          "stocké, au-delà de la limite de %s fois.");
}
QString MsgLimiteRapportArchive()
{
    return QStringLiteral("L'archive %s est refusée : ses fichiers se décompressent %s fois plus gros qu'ils ne sont "
                          "stockés, au-delà de la limite de %s fois.");
}
QString MsgEspaceInsuffisant()
{
    return QStringLiteral("Disque plein : le dossier %s n'a pas la place de la base récupérée (%s nécessaires, %s "
                          "libres).");
}
QString MsgDisquePlein()
{
    return QStringLiteral("Disque plein : le dossier %s n'a plus de place pour écrire le fichier %s.");
}
QString MsgRienRecupere() { return QStringLiteral("Rien n'a été récupéré."); }
QString MsgDossierALaPlace() { return QStringLiteral("un dossier porte déjà ce nom"); }
QString MsgFichierEnCoursDUtilisation() { return QStringLiteral("il est en cours d'utilisation"); }

// Divides by 1,024 until the value is below 1,024 or the last unit is reached, then rounds. 1,536
// gives 1.5 and "1,5 Ko"; 536,870,912 is divided three times in all and gives "512 Mo". Below
// 1,024 the count is shown exactly.
QString TexteOctets(int64_t AOctets)
{
    static const char* const unites[] = {"Ko", "Mo", "Go", "To"};
    if (AOctets < 1024)
        return QStringLiteral("%1 octets").arg(AOctets);
    double valeur = double(AOctets) / 1024.0;
    size_t unite = 0;
    // The first division is already done, so unite = 0 stands for "Ko". The second condition keeps
    // the index inside the table: beyond "To" the number just grows.
    while (valeur >= 1024.0 && unite + 1 < std::size(unites)) {
        valeur /= 1024.0;
        ++unite;
    }
    // One decimal, in the French way, only when it says something.
    QString texte = QString::number(valeur, 'f', valeur < 10.0 ? 1 : 0);
    // The ".0" has to go before the point becomes a comma, or it would no longer be found: 1,024
    // bytes give "1.0", then "1 Ko". QString::number writes a point whatever the locale, so the
    // comma is put in by hand.
    if (texte.endsWith(QStringLiteral(".0")))
        texte.chop(2);
    texte.replace(QLatin1Char('.'), QLatin1Char(','));
    return texte + QLatin1Char(' ') + QLatin1String(unites[unite]);
}

// The reader's failures come in two layers: these five frames name the archive or the entry, and
// the short reasons below fill their last gap. The "SansNom" frames leave out the archive's name,
// for a reader that has none to give, such as one built on an open device.
QString MsgArchiveNonOuverte() { return QStringLiteral("L'archive %s ne peut pas être ouverte : %s"); }
QString MsgArchiveIllisible() { return QStringLiteral("L'archive %s est illisible : %s"); }
QString MsgArchiveSansNomIllisible() { return QStringLiteral("L'archive est illisible : %s"); }
QString MsgEntreeIllisible() { return QStringLiteral("Le fichier %s de l'archive %s est illisible : %s"); }
QString MsgEntreeSansNomIllisible() { return QStringLiteral("Le fichier %s de l'archive est illisible : %s"); }
QString MsgPasUneArchive() { return QStringLiteral("ce n'est pas une archive zip"); }
QString MsgLectureImpossible() { return QStringLiteral("lecture impossible"); }
QString MsgEntreeNonEcrite() { return QStringLiteral("Le fichier %s de l'archive n'a pas pu être écrit."); }
// A reason with a gap of its own: the size has to be filled in before the reason goes into a
// frame, since the frame's own gaps are filled by position as well.
QString MsgEntreeDepasseSaTaille()
{
    return QStringLiteral("données compressées abîmées, qui dépassent les %s que le fichier annonce");
}
QString MsgArchiveMultiVolume() { return QStringLiteral("les archives en plusieurs volumes ne sont pas prises en charge"); }
QString MsgArchiveZip64() { return QStringLiteral("le format zip64 n'est pas pris en charge"); }
// The reader's tests look for fragments of these reasons ("répertoire est abîmé", "trop",
// "chiffrés", "méthode", "CRC"), so rewording one means changing the expected text there too.
// "abîmé" is found in "abîmées" as well, which lets one test accept either damage reason.
QString MsgRepertoireAbime() { return QStringLiteral("son répertoire est abîmé"); }
QString MsgTropDEntrees() { return QStringLiteral("elle contient trop de fichiers"); }
QString MsgEntreeInconnue() { return QStringLiteral("fichier inconnu"); }
QString MsgEntreeChiffree() { return QStringLiteral("les fichiers chiffrés ne sont pas pris en charge"); }
QString MsgMethodeInconnue() { return QStringLiteral("méthode de compression non prise en charge"); }
QString MsgEntreeTropGrande() { return QStringLiteral("fichier trop grand"); }
QString MsgEntreeAbimee() { return QStringLiteral("données compressées abîmées"); }
QString MsgControleFaux() { return QStringLiteral("le contrôle d'intégrité (CRC) ne correspond pas"); }

} // namespace orv::archives
