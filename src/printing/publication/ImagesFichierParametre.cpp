// The pictures a parameter file lists, read and deleted.

#include "printing/publication/ImagesFichierParametre.h"

#include "printing/publication/JournalPublication.h"
#include "printing/publication/NomsFichiersWeb.h"
#include "printing/publication/RepertoirePublication.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace orv {

namespace {

// isFile keeps folders and absent files out, so true means that a file was there and has been
// removed.
bool Supprimer(const QString& AChemin)
{
    return QFileInfo(AChemin).isFile() && QFile::remove(AChemin);
}

// The pictures listed up to the end of the text or its first fault, and that fault.
struct TLectureImages
{
    TypeImagesListees Images;
    TStatut Statut;
};

TLectureImages Lister(const QByteArray& AFichierParametre)
{
    TLectureImages lues;
    TypeImagesListees& images = lues.Images;
    QXmlStreamReader lecteur(AFichierParametre);
    // Depth 1 is the document element, 2 the lists, 3 their pictures.
    int profondeur = 0;
    // Where pictures are appended: one of the two lists in lues, or null outside them, so that the
    // entries of any other list are ignored.
    QStringList* liste = nullptr;
    while (!lecteur.atEnd()) {
        const QXmlStreamReader::TokenType jeton = lecteur.readNext();
        if (jeton == QXmlStreamReader::StartElement) {
            ++profondeur;
            if (profondeur == 2) {
                if (lecteur.name() == u"ListeFichierPNG")
                    liste = &images.Png;
                else if (lecteur.name() == u"ListeFichierGIF")
                    liste = &images.Gif;
                else
                    liste = nullptr;
            } else if (profondeur == 3 && liste) {
                liste->append(lecteur.attributes().value(QStringLiteral("nom")).toString());
            }
        } else if (jeton == QXmlStreamReader::EndElement) {
            // The closing tag still has its element's depth, hence the test before the decrement.
            if (profondeur == 2)
                liste = nullptr;
            --profondeur;
        }
    }
    // The names gathered so far stay in lues beside the failure, for the caller to use or drop.
    if (lecteur.hasError())
        lues.Statut = TStatut::Echec(lecteur.errorString());
    return lues;
}

} // namespace

TStatutOu<TypeImagesListees> LireImagesListees(const QByteArray& AFichierParametre)
{
    TLectureImages lues = Lister(AFichierParametre);
    // All or nothing here: after a fault the partial lists are dropped, unlike in the deletion
    // below.
    if (!lues.Statut)
        return lues.Statut;
    // A member is not moved implicitly on return, so without std::move the lists would be copied.
    return std::move(lues.Images);
}

uint32_t SupprimerImageContenuDansFichierParametre(const TRepertoirePublication& ARepertoire, TypeGenreRessource AGenre,
                                                   const QByteArray& AFichierParametre)
{
    // The pictures listed before a fault are deleted still: a file cut short leaves none behind.
    const TLectureImages lues = Lister(AFichierParametre);
    if (!lues.Statut)
        JournaliserAnomaliePublication(QStringLiteral("Fichier de paramètres illisible : ") + lues.Statut.Message());
    const TypeImagesListees& images = lues.Images;
    const QDir dossier(ARepertoire.RepertoireGenre(AGenre));
    uint32_t supprimes = 0;
    auto supprimer = [&](const QString& ANom, const QStringList& AExtensions) {
        // Checked before a path is built, so a refused name never reaches the disk; it costs one
        // journal entry and the next names go on.
        if (!EstNomFichierWeb(ANom)) {
            JournaliserAnomaliePublication(QStringLiteral("Image ignorée, nom refusé : \"%1\"").arg(ANom));
            return;
        }
        // An empty extension is skipped. Were the root's extension gif too, the second try would
        // find no file left, so nothing counts twice.
        for (const QString& extension : AExtensions)
            if (!extension.isEmpty() && Supprimer(dossier.filePath(ANom + u'.' + extension)))
                ++supprimes;
    };
    for (const QString& nom : images.Gif)
        supprimer(nom, {QStringLiteral("gif"), ARepertoire.ExtensionRacine()});
    for (const QString& nom : images.Png)
        supprimer(nom, {QStringLiteral("png")});
    return supprimes;
}

void SupprimerFichierParametreEtAssocies(const TRepertoirePublication& ARepertoire, TypeGenreRessource AGenre,
                                         const QString& AFichierParametre)
{
    QFile fichier(AFichierParametre);
    // The list must be read before the file goes, since the pictures' names are taken from it. If
    // it cannot be opened the pictures stay, and its own deletion is tried all the same.
    if (fichier.open(QIODevice::ReadOnly)) {
        const QByteArray contenu = fichier.readAll();
        // Closed before the deletion below, as Windows refuses to remove a file still held open
        // this way.
        fichier.close();
        SupprimerImageContenuDansFichierParametre(ARepertoire, AGenre, contenu);
    }
    Supprimer(AFichierParametre);
}

void SupprimerFichiersAvecExtension(const QString& ARepertoire, const QString& AExtension)
{
    const QDir dossier(ARepertoire);
    // The list is complete before the loop starts, so deleting does not disturb the walk;
    // subfolders are not entered.
    for (const QFileInfo& entree :
         dossier.entryInfoList({QStringLiteral("*.") + AExtension}, QDir::Files | QDir::Hidden | QDir::System))
        Supprimer(entree.filePath());
}

} // namespace orv
