// The parameter file of a published resource, written and read.

#include "printing/publication/OutilsHTMLEmploi.h"

#include "printing/publication/GrillesPubliees.h"

#include "core/proprietes/DocumentXML.h"
#include "core/proprietes/Proprietes.h"
#include "core/proprietes/SauvegardeurXML.h"
#include "platform/rtl/Possede.h"
#include "printing/grille/OptionsImprimableGrille.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"

#include <QDomDocument>

#include <exception>

namespace orv {

namespace {

const QString Copyright = QStringLiteral("Orvanel, tous droits réservés");

// QDom elements are handles on shared nodes: the returned one changes the document itself, and
// passing the parent by value copies no tree. The parent must belong to a document, which creates
// the element.
QDomElement Enfant(QDomNode AParent, const QString& ANom)
{
    QDomElement e = AParent.ownerDocument().createElement(ANom);
    AParent.appendChild(e);
    return e;
}

// A value already in the target wins, and a key missing from the source adds nothing. The presence
// test comes first, so GetAvecException is asked for a key that exists.
void CopierSiAbsent(const TProprietes& ASource, TProprietes& ACible, const QString& ACle)
{
    if (ASource.ProprieteExiste(ACle) && !ACible.ProprieteExiste(ACle))
        ACible.Ajouter(ACle, ASource.GetAvecException(ACle));
}

} // namespace

// The three option pointers must be set: they are dereferenced without a test. The options are
// first turned into property trees, then each tree is written below its own element. The rest of
// the document is built directly from the base's parameters and the grids.
QByteArray TOutilsHTMLEmploi::EcrireFichierParametre(const TypeParametresEmploi& AParametres,
                                                     const TypeParametresBasePublication& ABase,
                                                     const TListeGrillesPubliees& AGrilles)
{
    TProprietes rapport;
    TProprietes grille;
    TProprietes image;
    AParametres.OptionsRapport->EcrireProps(rapport);
    AParametres.OptionsGrille->EcrireProps(grille);
    AParametres.OptionsImage->EcrireProps(image);

    QDomDocument document;
    QDomElement racine = document.createElement(QStringLiteral("Document"));
    document.appendChild(racine);
    QDomElement orvanel = Enfant(racine, QStringLiteral("Orvanel"));
    orvanel.setAttribute(QStringLiteral("Version"), ABase.Version);
    orvanel.setAttribute(QStringLiteral("Copyright"), Copyright);

    QDomElement base = Enfant(racine, QStringLiteral("ParametreBase"));
    QDomElement jours = Enfant(base, QStringLiteral("JoursOuvres"));
    // Looping over the numbers 1 to 7 rather than over the list writes the days in ascending
    // order, once each, and drops other numbers: {5, 1, 1, 9} gives days 1 and 5.
    for (uint8_t jour = 1; jour <= 7; ++jour)
        for (uint8_t ouvre : ABase.JoursOuvres)
            if (ouvre == jour) {
                Enfant(jours, QStringLiteral("JourOV")).setAttribute(QStringLiteral("no"), QString::number(jour));
                break;
            }
    QDomElement grilleBase = Enfant(base, QStringLiteral("Grille"));
    grilleBase.setAttribute(QStringLiteral("G_XiB.ParametresTemps.PlacesParJour"), QString::number(ABase.PlacesParJour));
    grilleBase.setAttribute(QStringLiteral("G_XiB.ParametresTemps.PlacesParHeure"), QString::number(ABase.PlacesParHeure));

    QDomElement publication = Enfant(racine, QStringLiteral("ParametrePublication"));
    // LireFichierParametre looks up these three element names; both sides must change together.
    TSauvegardeurXML::EcrireXML(&rapport, Enfant(publication, QStringLiteral("Rapport")));
    TSauvegardeurXML::EcrireXML(&grille, Enfant(publication, QStringLiteral("Grille")));
    TSauvegardeurXML::EcrireXML(&image, Enfant(publication, QStringLiteral("Image")));

    QDomElement liste = Enfant(racine, QStringLiteral("ListeFichierPNG"));
    for (int i = 0; i < AGrilles.Count(); ++i) {
        const TGrillePubliee& g = AGrilles.GetElement(i);
        // A grid without footnotes still gets its element, so the list names every picture of the
        // file.
        QDomElement fichier = Enfant(liste, QStringLiteral("FichierPng"));
        fichier.setAttribute(QStringLiteral("nom"), g.FFichierImage);
        const TypePublicationRenvois& renvois = g.FRenvoisGrille.FTabRenvois;
        for (int32_t b = 0; b < renvois.FCount; ++b) {
            QDomElement bloc = Enfant(fichier, QStringLiteral("Renvois"));
            bloc.setAttribute(QStringLiteral("titre"), renvois.GetTexte(b));
            bloc.setAttribute(QStringLiteral("fontNom"), g.FRenvoisGrille.FPolice.Nom);
            // The font belongs to the grid's footnotes as a whole and is repeated on each block,
            // so that a block can be read alone.
            bloc.setAttribute(QStringLiteral("fontTaille"), QString::number(double(g.FRenvoisGrille.FPolice.TailleSouhaitee)));
            const QStringList lignes = renvois.GetLignes(b);
            for (qsizetype l = 0; l < lignes.size(); ++l) {
                QDomElement ligne = Enfant(bloc, QStringLiteral("Ligne"));
                // Numbers start at 1 and restart with each block.
                ligne.setAttribute(QStringLiteral("numero"), QString::number(l + 1));
                // As a text node the line may hold "&" or "<": the document escapes them on
                // output.
                ligne.appendChild(document.createTextNode(lignes[l]));
            }
        }
    }
    return TexteDocumentXML(document, TDeclarationXML::Autonome);
}

// Works in three steps: parse, complete the trees, load the options. The option objects are loaded
// one after the other, so after a failure in the last step some may already hold the file's
// values.
TStatut TOutilsHTMLEmploi::LireFichierParametre(TypeParametresEmploi& AParametres, const QByteArray& AFichier)
{
    QDomDocument document;
    if (TStatut s = LireDocumentXML(AFichier, document); !s)
        return s;
    // The name of the root is not tested; what identifies the file is this child.
    const QDomElement publication = document.documentElement().firstChildElement(QStringLiteral("ParametrePublication"));
    if (publication.isNull())
        return TStatut::Echec(QStringLiteral("Le fichier de paramètres n'a pas d'élément \"ParametrePublication\"."));
    TProprietes rapport;
    TProprietes grille;
    TProprietes image;
    // The property code reports its errors by exceptions; they are turned into a status here so
    // that callers have one kind of failure to handle.
    try {
        // A missing element leaves its tree empty and is not an error.
        auto lire = [&](const QString& ANom, TProprietes& AArbre) {
            const QDomElement e = publication.firstChildElement(ANom);
            if (!e.isNull())
                TSauvegardeurXML::LireXML(AArbre, e);
        };
        lire(QStringLiteral("Rapport"), rapport);
        lire(QStringLiteral("Grille"), grille);
        lire(QStringLiteral("Image"), image);
        TProprietes imprimable;
        // The element's presence is kept apart from its content: without it the migration receives
        // a null pointer and skips the steps that need it.
        const bool avecImprimable = !publication.firstChildElement(QStringLiteral("Imprimable")).isNull();
        if (avecImprimable)
            lire(QStringLiteral("Imprimable"), imprimable);
        // Has to run before the three LireProps, which must see the completed trees.
        MigrerProprietesPublication(rapport, grille, image, avecImprimable ? &imprimable : nullptr);
        AParametres.OptionsRapport->LireProps(rapport);
        AParametres.OptionsGrille->LireProps(grille);
        AParametres.OptionsImage->LireProps(image);
    } catch (const std::exception& e) {
        return TStatut::Echec(QString::fromUtf8(e.what()));
    }
    return TStatut::Succes();
}

// Runs on every file that is read, so it recognises what to do by the keys present and not by a
// version number. Copies go to keys that are absent.
void TOutilsHTMLEmploi::MigrerProprietesPublication(TProprietes& ARapport, TProprietes& AGrille, TProprietes& AImage,
                                                     const TProprietes* AImprimable)
{
    CopierSiAbsent(ARapport, AImage, QStringLiteral("Orientation"));
    if (AImprimable) {
        CopierSiAbsent(*AImprimable, AGrille, QStringLiteral("EstRenvoisParBloc"));
        CopierSiAbsent(*AImprimable, AGrille, QStringLiteral("GestionRenvois"));
        // The font is taken over as a whole or not at all: a grid with its own "Police" gets no
        // part of the printable's. The empty node is added first, and the three values are then
        // placed below it.
        if (AImprimable->ProprieteExiste(QStringLiteral("Police")) && !AGrille.ProprieteExiste(QStringLiteral("Police"))) {
            AGrille.Ajouter(QStringLiteral("Police"), TypeValeurProp::DepuisProprietes(FairePossede<TProprietes>()));
            for (const char* cle : {"Police.Nom", "Police.TailleMin", "Police.TailleSouhaitee"})
                CopierSiAbsent(*AImprimable, AGrille, QLatin1String(cle));
        }
    }
    const QString debut = QStringLiteral("RenduGrille.JourDebut");
    const QString fin = QStringLiteral("RenduGrille.JourFin");
    // Both bounds are needed; one alone gives no interval, and nothing is changed.
    if (AGrille.ProprieteExiste(debut) && AGrille.ProprieteExiste(fin)) {
        const uint32_t premier = AGrille.Get(debut, uint32_t(0));
        const uint32_t dernier = AGrille.Get(fin, uint32_t(0));
        const QString jours = QStringLiteral("RenduGrille.JoursUtiles");
        if (!AGrille.ProprieteExiste(jours))
            AGrille.Ajouter(jours, TypeValeurProp::DepuisProprietes(FairePossede<TProprietes>()));
        // Each day is stored under its number with that number as value: bounds 2 and 4 give Jour2
        // = 2, Jour3 = 3 and Jour4 = 4. The limit of 7 also ends the loop for a very large last
        // day. A first day after the last adds no day.
        for (uint32_t d = premier; d <= dernier && d <= 7; ++d)
            AGrille.Affecter(jours + QStringLiteral(".Jour") + QString::number(d), TypeValeurProp::DepuisCardinal(d));
    }
}

} // namespace orv
