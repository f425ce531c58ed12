/*
 * Prepares what a mailing sends to each resource: page images for the message body, a printable
 * version, PDF files and calendar files, each handed to the resource manager under a name built
 * from the resource. PreparerDocuments does this for a whole printout with its own image factory,
 * while PreparerDocumentsGroupe does it for one group with the caller's factory and does not
 * finish it. FGroupes carries the page counts from one group to the next. The image and PDF steps
 * borrow the report by swapping its target, and scope guards put the former one back on every way
 * out.
 */
#include "printing/cibleemail/CibleMailImprimanteOV.h"

#include "business/parcours/GardeCurseur.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "printing/cibleemail/GestionnaireEmailRessource.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "printing/cibles/CibleRapportEcran.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/options/OptionsCible.h"
#include "printing/dessin/ListeDocuments.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/rapport/CiblesRapportOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"

#include <QBuffer>
#include <QByteArray>
#include <QScopeGuard>

#include <set>

namespace orv {

namespace {

using G = TypeGenreRessourceGrilleImp;

// The rule of attachment names: ASCII only, spaces made "_", none of the eleven characters a
// file name or a header parameter cannot hold.
QString NomDeFichierSur(const QString& ANom)
{
    // Characters outside ASCII are dropped, not transliterated: "Zoé B/C" becomes "Zo_BC", and a
    // name written wholly in another script becomes empty.
    static const QString interdits = QStringLiteral("?*,\"~/\\<>:|");
    QString resultat;
    for (const QChar c : ANom) {
        if (c.unicode() > 127 || c.unicode() < 32 || interdits.contains(c))
            continue;
        resultat += c == u' ' ? QChar(u'_') : c;
    }
    return resultat;
}

} // namespace

TCibleMailImprimanteOV::TCibleMailImprimanteOV(TRapport& ARapport, IImprimanteCourante& AImprimante, TBaseXiOV& ABase,
                                               IEnvoiCourrielsImp* AEnvoi, const IImprimantes& AImprimantes,
                                               IDialoguesCible& ADialogues)
    : TCibleRapportMailImprimante(ARapport, AImprimante, FairePossede<TOptionsEmailOV>(AImprimante)), FBase(ABase),
      FEnvoi(AEnvoi), FImprimantes(AImprimantes), FDialogues(ADialogues)
{
}

// The cast is unchecked: it relies on the constructor giving the base class a TOptionsEmailOV.
TOptionsEmailOV& TCibleMailImprimanteOV::OptionsEmailOV() const
{
    return static_cast<TOptionsEmailOV&>(Options());
}

QString TCibleMailImprimanteOV::MsgEnvoiIndisponible()
{
    return QStringLiteral("L'envoi d'e-mails n'est pas encore disponible dans cette version d'Orvanel.");
}

QString TCibleMailImprimanteOV::MsgAucunCourrier()
{
    return QStringLiteral("Aucun courrier n'a été envoyé.");
}

// A teacher or a student gets the first name after the last name when there is one, and the other
// genres listed the last name alone. A zero or unknown number, or a genre not listed, gives an
// empty name, to which callers still add their suffix.
QString TCibleMailImprimanteOV::NomFichierRessource(uint32_t ANumeroRessource, TypeGenreRessourceGrilleImp AGenre) const
{
    QString nom;
    switch (AGenre) {
    case G::ProfesseurImp:
    case G::ClasseImp:
    case G::TDImp:
    case G::OptionImp:
    case G::SalleImp:
        if (ANumeroRessource != 0 && FBase.XiRessource()->Existe(ANumeroRessource)) {
            const TypeRessource r = FBase.XiRessource()->Get(ANumeroRessource);
            nom = r.Genre == TypeGenreRessource::Professeur && !r.Prenom.isEmpty() ? r.Nom + u' ' + r.Prenom : r.Nom;
        }
        break;
    case G::EleveImp:
        if (ANumeroRessource != 0 && FBase.XiEleve()->Existe(ANumeroRessource)) {
            const TypeEleve e = FBase.XiEleve()->Get(ANumeroRessource);
            nom = e.Prenom.isEmpty() ? e.Nom : e.Nom + u' ' + e.Prenom;
        }
        break;
    default:
        break;
    }
    return NomDeFichierSur(nom);
}

QString TCibleMailImprimanteOV::LegendePage(int32_t, uint32_t, bool)
{
    return {};
}

// The callers pass 0 for the body images, 1 for the printable version and 2 for the PDF files; the
// calendar files ask for no permission. Nothing is refused here.
bool TCibleMailImprimanteOV::EtapeAutorisee(int32_t) const
{
    return true;
}

void TCibleMailImprimanteOV::AjouterImagesPages(TGestionnaireEmailRessource& AGestionnaire, bool AVersionImprimable)
{
    // This factory lives only for the call, so it is finished here, before it goes out of scope.
    TFabriqueImagesPages fabrique(FLimitesImages);
    AjouterImagesPages(AGestionnaire, AVersionImprimable, fabrique);
    fabrique.Terminer();
}

void TCibleMailImprimanteOV::AjouterImagesPages(TGestionnaireEmailRessource& AGestionnaire, bool AVersionImprimable,
                                                TFabriqueImagesPages& AFabrique)
{
    TRapport& rapport = Rapport();
    TCibleRapport* cible = rapport.CibleRapport();
    const TypeCibleRapport type = rapport.GetTypeCibleRapport();
    // The pages are laid out as the preview's, in the options' image rendering: a mailing needs
    // no printer.
    TCibleRapportEcran ecran(rapport, FImprimantes);
    ecran.OptionsImage().RenduImage.Assign(OptionsEmailOV().RenduImage);
    // Declared after ecran, so it runs before ecran is destroyed: the pages are released and the
    // report is given its former target back while the temporary one still exists, even if
    // generation throws.
    const auto restaurer = qScopeGuard([&] {
        rapport.LibererPages();
        rapport.SetCibleRapport(cible, type);
    });
    rapport.SetCibleRapport(&ecran, TypeCibleRapport::impCibleMail);
    rapport.TitreInfoProgression(QStringLiteral("Génération en cours... ") +
                                 (AVersionImprimable ? QStringLiteral("pour version imprimable") : QStringLiteral("pour e-mail")));
    // Pages laid out earlier for another target are dropped first, so that the ones numbered below
    // all come from this layout.
    rapport.LibererPages();
    rapport.GenererPages();
    rapport.ValiderGenerationPage();
    // Laid out a group at a time, the pages are named as over the whole printout.
    int32_t decalage = 0;
    if (FGroupes) {
        int32_t& pages = AVersionImprimable ? FGroupes->PagesImprimables : FGroupes->PagesCorps;
        // The total before this group is the offset of its pages: after a group of 3 pages, page 1
        // of the next is named with 4. Body and printable version keep separate totals, as each is
        // laid out on its own.
        decalage = pages;
        pages += rapport.NumeroDernierePage();
        // A counting pass still needs the layout above to know the number of pages, but draws
        // nothing.
        if (FGroupes->PagesSeulementComptees)
            return;
    }
    std::set<uint32_t> vues;
    for (int32_t page = 1; page <= rapport.NumeroDernierePage(); ++page) {
        uint32_t ressource = 0;
        TypeGenreRessourceGrilleImp genre{};
        // A page without a resource is left out, yet it keeps its number: the names of later pages
        // do not close the gap.
        if (!RessourceDePage(page, ressource, genre))
            continue;
        // True on the first page met for this resource in this call; only the legend of a body
        // image uses it.
        const bool premiere = vues.insert(ressource).second;
        const QString base = NomFichierRessource(ressource, genre) + u'_' + QString::number(decalage + page);
        TFabriqueImagesPages::TReception recevoir;
        if (AVersionImprimable)
            recevoir = [&AGestionnaire, ressource, nom = base + QStringLiteral(".mhtml")](QByteArray APng) {
                AGestionnaire.AjouterImagesDeRessource(ressource, std::nullopt, APng, nom, QString(), QStringLiteral(".mhtml"));
            };
        else
            recevoir = [&AGestionnaire, ressource, nom = base + QStringLiteral(".png"),
                        legende = LegendePage(page, ressource, premiere)](QByteArray APng) {
                AGestionnaire.AjouterImagesDeRessource(ressource, APng, std::nullopt, nom, legende, QStringLiteral(".png"));
            };
        // The interruption is looked at while the threads draw; no step is counted.
        rapport.Progresser(0);
        AFabrique.Ajouter(rapport.GetPage(page), rapport.TailleImagePage(uint32_t(page)), std::move(recevoir));
    }
}

bool TCibleMailImprimanteOV::AjouterPiecesJointesPDF(TGestionnaireEmailRessource& AGestionnaire, TFabriqueImagesPages& AFabrique)
{
    TRapport& rapport = Rapport();
    TCibleRapport* cible = rapport.CibleRapport();
    const TypeCibleRapport type = rapport.GetTypeCibleRapport();
    TCibleRapportPDF pdf(rapport, FImprimantes, FDialogues);
    const TOptionsEmailOV& options = OptionsEmailOV();
    pdf.OptionsPDF().RenduImage.Assign(options.RenduImage);
    pdf.OptionsPDF().PDFModifiable = options.PDFModifiable;
    pdf.OptionsPDF().PDFImprimable = options.PDFImprimable;
    // One document a resource is what lets the loop below take the recipient from a document's
    // first page, and name the file without a page number.
    pdf.OptionsPDF().UnDocumentParRessource = true;
    const auto restaurer = qScopeGuard([&] {
        pdf.LibererPDF();
        rapport.LibererPages();
        rapport.SetCibleRapport(cible, type);
    });
    // The guard is already set, so a refusal also releases the pages and restores the target.
    if (!EtapeAutorisee(2))
        return false;
    rapport.SetCibleRapport(&pdf, TypeCibleRapport::impCiblePDF);
    rapport.TitreInfoProgression(QStringLiteral("Génération en cours... ") +
                                 TxtOuDefaut(u"SupEmailEmploiCreationPieceJointePDF", QStringLiteral("création des pièces jointes PDF")));
    rapport.LibererPages();
    rapport.GenererPages();
    rapport.ValiderGenerationPage();
    pdf.InitPDF(false);
    bool ajoute = false;
    const TListeDocuments& documents = pdf.ListeDocuments();
    for (int32_t d = 0; d < documents.Count(); ++d) {
        const TDocument& document = *documents.GetDocument(d);
        // An empty document is passed over before its first page is read.
        if (document.Pages().Count() == 0)
            continue;
        uint32_t ressource = 0;
        TypeGenreRessourceGrilleImp genre{};
        if (!RessourceDePage(document.Pages()[0].FNumeroPage, ressource, genre))
            continue;
        QBuffer flux;
        flux.open(QIODevice::WriteOnly);
        if (pdf.GenererUnDocumentPDF(document, &flux)) {
            // The bytes are already complete, so nothing is left to draw; they go through the
            // factory like the images, and reach the manager by the same kind of callback.
            AFabrique.AjouterFait(flux.data(), [&AGestionnaire, ressource,
                                                nom = NomFichierRessource(ressource, genre) + QStringLiteral(".pdf")](QByteArray APdf) {
                AGestionnaire.AjouterPieceJointeDeRessource(ressource, APdf, nom, QStringLiteral(".pdf"));
            });
            ajoute = true;
        }
    }
    return ajoute;
}

// The result is true once a body or printable step has run, even if no page had a resource,
// whereas the PDF and calendar steps count only if they attached something.
bool TCibleMailImprimanteOV::PreparerDocuments(TGestionnaireEmailRessource& AGestionnaire)
{
    const TOptionsEmailOV& options = OptionsEmailOV();
    bool prepare = false;
    TFabriqueImagesPages fabrique(FLimitesImages);
    if (options.ApercuDansEditeur && EtapeAutorisee(0)) {
        AjouterImagesPages(AGestionnaire, false, fabrique);
        prepare = true;
    }
    if ((options.Documents & impTypeMHTML) && EtapeAutorisee(1)) {
        AjouterImagesPages(AGestionnaire, true, fabrique);
        prepare = true;
    }
    if (options.Documents & impTypePDF)
        prepare |= AjouterPiecesJointesPDF(AGestionnaire, fabrique);
    // The calendars are handed to the manager directly: everything before them first.
    fabrique.Terminer();
    if (options.Documents & impTypeICAL)
        prepare |= AjouterPiecesJointesICal(AGestionnaire);
    return prepare;
}

void TCibleMailImprimanteOV::PreparerDocumentsGroupe(TGestionnaireEmailRessource& AGestionnaire, TFabriqueImagesPages& AFabrique)
{
    const TOptionsEmailOV& options = OptionsEmailOV();
    if (options.ApercuDansEditeur && EtapeAutorisee(0))
        AjouterImagesPages(AGestionnaire, false, AFabrique);
    if ((options.Documents & impTypeMHTML) && EtapeAutorisee(1))
        AjouterImagesPages(AGestionnaire, true, AFabrique);
    // The PDF and calendar names hold no running page number, so a counting pass has nothing to
    // gain from them.
    if (FGroupes && FGroupes->PagesSeulementComptees)
        return;
    if (options.Documents & impTypePDF)
        (void)AjouterPiecesJointesPDF(AGestionnaire, AFabrique);
    // Passing the factory sends the calendars through it after the earlier documents, so there is
    // no need to finish it here as PreparerDocuments does.
    if (options.Documents & impTypeICAL)
        (void)AjouterPiecesJointesICal(AGestionnaire, &AFabrique);
}

// In a printout made by groups, the last page of a group is not the end unless the group is the
// last: page 3 of a first group of 3 gives false. Without groups, the report's last page is
// enough.
bool TCibleMailImprimanteOV::EstDernierePageDuTout(int32_t ANumeroPage) const
{
    return ANumeroPage == Rapport().NumeroDernierePage() && (!FGroupes || FGroupes->DernierGroupe);
}

// Without a factory the files go straight to the manager, so the caller must have finished any
// pending work first. Returns true only if at least one file was attached.
bool TCibleMailImprimanteOV::AjouterPiecesJointesICal(TGestionnaireEmailRessource& AGestionnaire, TFabriqueImagesPages* AFabrique)
{
    const std::vector<std::pair<uint32_t, uint32_t>> entrees = EntreesEtRessources();
    if (entrees.empty())
        return false;
    // The calendar target writes its folder back into these options, which are the mail's own.
    TOptionsImpressionCommunOV communes;
    TCibleRapportICALOV ical(Rapport(), FDialogues, communes, TypeLibellesAffichage{});
    ical.OptionsICAL().GestionFuseauHoraire = OptionsEmailOV().GestionFuseauHoraire;
    // The calendars read the printed ranks in the relation table's current order: the order the
    // print ranks its rows in.
    TXiRelationRessources& relations = *FBase.XiRelationRessources();
    const TGardeCurseur garde{relations._Courant()};
    relations._Courant()->AccederAuPremier(relations.FIndexParGenre1TrisNom1Genre2EtNom2);
    ical.InitIcal();
    // Set after InitIcal and declared after ical, so the release comes before the target is
    // destroyed, whichever way the loop ends.
    const auto liberer = qScopeGuard([&] { ical.LibererIcal(); });
    bool ajoute = false;
    for (const auto& [entree, ressource] : entrees) {
        QStringList flux;
        // An entry that fails or yields no text is skipped, and the others still get their file.
        if (!ical.GenererUnDocumentICAL({entree}, flux) || flux.isEmpty())
            continue;
        QString nom = NomFichierRessource(ressource, GenreImp()) + QStringLiteral(".ics");
        if (AFabrique)
            AFabrique->AjouterFait(flux.join(QString()).toUtf8(), [&AGestionnaire, r = ressource, nom](QByteArray AIcs) {
                AGestionnaire.AjouterPieceJointeDeRessource(r, AIcs, nom, QStringLiteral(".ics"));
            });
        else
            AGestionnaire.AjouterPieceJointeDeRessource(ressource, flux.join(QString()).toUtf8(), nom, QStringLiteral(".ics"));
        ajoute = true;
    }
    return ajoute;
}

} // namespace orv
