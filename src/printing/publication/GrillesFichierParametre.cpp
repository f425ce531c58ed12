// The grids a parameter file lists, read for the page producer.

#include "printing/publication/GrillesFichierParametre.h"

#include <QXmlStreamReader>

namespace orv {

// Walks the text once, telling elements apart by depth: inside the list, what stands at depth 3 is
// taken for a grid, 4 for a footnote block and 5 for a line, whatever its tag name.
TStatutOu<std::vector<TypeGrilleLue>> LireGrillesFichierParametre(const QByteArray& AFichier)
{
    std::vector<TypeGrilleLue> grilles;
    QXmlStreamReader lecteur(AFichier);
    // 1: document element, 2: the list, 3: a grid, 4: a footnote block, 5: a line.
    int profondeur = 0;
    bool dansListe = false;
    while (!lecteur.atEnd()) {
        const QXmlStreamReader::TokenType jeton = lecteur.readNext();
        if (jeton == QXmlStreamReader::EndElement) {
            // Tested before the decrement: an end tag still has the depth of its own element, so 2
            // here means the list itself closes.
            if (profondeur == 2)
                dansListe = false;
            --profondeur;
            continue;
        }
        if (jeton != QXmlStreamReader::StartElement)
            continue;
        ++profondeur;
        const QXmlStreamAttributes attributs = lecteur.attributes();
        if (profondeur == 2) {
            dansListe = lecteur.name() == u"ListeFichierPNG";
        } else if (dansListe && profondeur == 3) {
            grilles.push_back({attributs.value(QStringLiteral("nom")).toString(), {}});
        } else if (dansListe && profondeur == 4) {
            TypeRenvoisLus renvois;
            renvois.Titre = attributs.value(QStringLiteral("titre")).toString();
            renvois.FontNom = attributs.value(QStringLiteral("fontNom")).toString();
            // A missing or non-numeric size reads as 0.
            renvois.FontTaille = attributs.value(QStringLiteral("fontTaille")).toInt();
            // back() exists, since depth 4 is reached only inside a depth 3 element that has
            // already added its grid.
            grilles.back().Renvois.push_back(std::move(renvois));
        } else if (dansListe && profondeur == 5) {
            const QString numero = attributs.value(QStringLiteral("numero")).toString();
            // Takes the text of nested elements too, where the default behaviour would raise an
            // error; so nothing deeper than a line reaches the loop.
            const QString texte = lecteur.readElementText(QXmlStreamReader::IncludeChildElements);
            --profondeur; // readElementText consumed the end of the element
            grilles.back().Renvois.back().Lignes.push_back({numero, texte});
        }
    }
    // Grids read before the fault are dropped.
    if (lecteur.hasError())
        return TStatut::Echec(QStringLiteral("%1 (ligne %2, colonne %3)")
                                  .arg(lecteur.errorString())
                                  .arg(lecteur.lineNumber())
                                  .arg(lecteur.columnNumber()));
    return grilles;
}

} // namespace orv
