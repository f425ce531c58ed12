/*
 * Reads and writes trees of print settings as XML documents held by a format service, which the
 * context supplies. Reading goes from a format's number to its stream, its bytes, the parsed
 * document and then the tree; writing goes the other way and ends by changing the format of that
 * genre and name or creating it. Number 0 stands for "no such format" throughout. Service calls
 * run inside StatutDeAppel, so a raised exception reaches the caller as a failed status. Nothing
 * is cached here: each operation asks the service and the table again.
 */
#include "printing/listes/FormatsImpression.h"

#include "core/proprietes/DocumentXML.h"
#include "core/proprietes/Proprietes.h"
#include "core/proprietes/SauvegardeurXML.h"
#include "core/serialisation/FluxSerialisable.h"
#include "domain/documents/FormatImpression.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutException.h"
#include "printing/listes/Messages.h"
#include "services/referentiel/InterfacesReferentiel.h"

#include <QDomDocument>
#include <QDomElement>

#include <utility>

namespace orv {

namespace {

// The root element written by DocumentFormat and required by each reader; a document with another
// root is refused.
const QString ElementFormat = QStringLiteral("FormatImpression");
const QString AttributNom = QStringLiteral("nom");

// Upper-case hexadecimal padded with zeros on the left: 6699 over 8 digits gives "00001A2B". A
// value with more digits than the width is kept whole.
QString Hexadecimal(uint32_t AValeur, int ALargeur)
{
    return QString::number(AValeur, 16).toUpper().rightJustified(ALargeur, QLatin1Char('0'));
}

} // namespace

TFormatsImpression::TFormatsImpression(TContexteFormatsImpression AContexte) : FContexte(std::move(AContexte)) {}

TFormatsImpression::~TFormatsImpression() = default;

// Genre 3 and ident 6699 give the folder followed by "\03_00001A2B.imp". This name is also the key
// by which the user's format is found again, so a change of its form would leave the formats
// already saved unfound.
QString TFormatsImpression::NomFormatPerso(uint8_t AGenre, uint32_t AIdent)
{
    return TXiFormatImpression::DossierFormatsPerso()
           + QStringLiteral("\\%1_%2.imp").arg(Hexadecimal(AGenre, 2), Hexadecimal(AIdent, 8));
}

QString TFormatsImpression::NomFormatPersoUtilisateur() const
{
    // Without a callback for the connected user both stay 0, and the name ends in
    // "00_00000000.imp".
    uint8_t genre = 0;
    uint32_t ident = 0;
    if (FContexte.UtilisateurConnecte)
        FContexte.UtilisateurConnecte(genre, ident);
    return NomFormatPerso(genre, ident);
}

// Raises rather than answering null, so callers can dereference the result at once; it must
// therefore be called inside StatutDeAppel, as the methods below do.
IPtr<IServiceFormatImpression> TFormatsImpression::Service() const
{
    IPtr<IServiceFormatImpression> service = FContexte.Service ? FContexte.Service() : IPtr<IServiceFormatImpression>();
    if (!service)
        throw EArgumentException(QStringLiteral("Aucun service des formats d'impression"));
    return service;
}

TStatut TFormatsImpression::CreerFormatImpression(const QString& ANom, TypeGenreFormatImpression AGenre,
                                                  TFluxSerialisable& AFlux)
{
    // The service reports failure by raising, so reaching the end of the lambda means success. The
    // other service calls below follow the same pattern.
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        Service()->Creer(ANom, AGenre, &AFlux);
        return TStatut::Succes();
    });
}

TStatut TFormatsImpression::ModifierNomFormatImpression(uint32_t ANumero, const QString& ANom)
{
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        Service()->ModifierNom(ANumero, ANom);
        return TStatut::Succes();
    });
}

TStatut TFormatsImpression::RecupererFluxFormatImpression(uint32_t ANumero, Possede<TFluxSerialisable>& AFlux)
{
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        Service()->RecupererStreamFichier(ANumero, AFlux);
        // A call that returns without a stream counts as a failure too, which lets LireOctets use
        // the stream after testing the status alone.
        return AFlux ? TStatut::Succes() : TStatut::Echec(LoadResString(FormatsImpression_RS_FormatIntrouvable));
    });
}

TStatut TFormatsImpression::ModifierFluxFormatImpression(uint32_t ANumero, TFluxSerialisable& AFlux)
{
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        Service()->ModifierStreamFichier(ANumero, &AFlux);
        return TStatut::Succes();
    });
}

TStatut TFormatsImpression::SupprimerFormatImpression(uint32_t ANumero)
{
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        Service()->Supprimer(ANumero);
        return TStatut::Succes();
    });
}

bool TFormatsImpression::FormatImpressionLisible(uint32_t ANumero)
{
    if (ANumero == 0)
        return false;
    // Starts as false, and the answer also needs a successful status, so a failed call never
    // passes for a readable format.
    bool synchrone = false;
    const TStatut s = StatutDeAppel(MsgEchecSansRaison(), [&] {
        Service()->VerifierStreamFichier(ANumero, synchrone);
        return TStatut::Succes();
    });
    return s && synchrone;
}

uint32_t TFormatsImpression::NumeroFormatPersoUtilisateur() const
{
    // Without a table the answer is 0, which the readers treat as a missing format.
    if (!FContexte.Table)
        return 0;
    return FContexte.Table->NumeroArticleDeGenreEtNomDuFormat(TypeGenreFormatImpression::GFI_FormatPerso,
                                                             NomFormatPersoUtilisateur());
}

bool TFormatsImpression::FormatPersoLisible()
{
    return FormatImpressionLisible(NumeroFormatPersoUtilisateur());
}

TStatut TFormatsImpression::LireOctets(uint32_t ANumero, QByteArray& AOctets)
{
    // Cleared first, so a failure leaves no bytes from an earlier read.
    AOctets.clear();
    if (ANumero == 0)
        return TStatut::Echec(LoadResString(FormatsImpression_RS_FormatIntrouvable));
    Possede<TFluxSerialisable> flux;
    if (TStatut s = RecupererFluxFormatImpression(ANumero, flux); !s)
        return s;
    AOctets = flux->Donnees();
    return TStatut::Succes();
}

// The first check that fails gives the answer: readable according to the service, then bytes
// obtained, then a document of the right kind. Number 0 stops at the first check, so it is
// reported as not synchronised rather than not found.
TStatut TFormatsImpression::EtatFormat(uint32_t ANumero)
{
    if (!FormatImpressionLisible(ANumero))
        return TStatut::Echec(LoadResString(FormatsImpression_RS_FormatNonSynchrone));
    QByteArray octets;
    if (TStatut s = LireOctets(ANumero, octets); !s)
        return s;
    return VerifierDocumentFormat(octets);
}

TStatut TFormatsImpression::VerifierDocumentFormat(const QByteArray& AOctets)
{
    QDomDocument document;
    if (TStatut s = LireDocumentXML(AOctets, document); !s)
        return TStatut::Echec(LoadResString(FormatsImpression_RS_DocumentIllisible).arg(s.Message()));
    // Only the root's name is checked; a document that passes may still fail when
    // LireDocumentFormat builds its tree.
    if (document.documentElement().tagName() != ElementFormat)
        return TStatut::Echec(LoadResString(FormatsImpression_RS_DocumentAutre));
    return TStatut::Succes();
}

QByteArray TFormatsImpression::DocumentFormat(const TProprietes& AProprietes)
{
    QDomDocument document;
    QDomElement racine = document.createElement(ElementFormat);
    document.appendChild(racine);
    TSauvegardeurXML::EcrireXML(&AProprietes, racine);
    QByteArray octets = TexteDocumentXML(document);
    // The declaration is written without "standalone"; the format's files carry it.
    static const QByteArray declaration = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    const qsizetype p = octets.indexOf(declaration);
    // The declaration is replaced only at the head of the document. An offset up to 3 leaves room
    // for a UTF-8 byte order mark, which takes three bytes, while a match further on would belong
    // to the content. If none is found, the bytes stay as they are.
    if (p >= 0 && p <= 3)
        octets.replace(p, declaration.size(),
                       QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"));
    return octets;
}

TStatut TFormatsImpression::LireDocumentFormat(const QByteArray& AOctets, TProprietes& AProprietes)
{
    // Emptied before parsing, so both early failures leave an empty tree and not the caller's old
    // settings.
    AProprietes.Vider();
    // The document parsed once, then checked as VerifierDocumentFormat does.
    QDomDocument document;
    if (TStatut s = LireDocumentXML(AOctets, document); !s)
        return TStatut::Echec(LoadResString(FormatsImpression_RS_DocumentIllisible).arg(s.Message()));
    const QDomElement racine = document.documentElement();
    if (racine.tagName() != ElementFormat)
        return TStatut::Echec(LoadResString(FormatsImpression_RS_DocumentAutre));
    // A tree that cannot be understood is dropped whole: half a print's settings would be
    // applied as if they were all.
    TStatut s = StatutDeAppel(MsgEchecSansRaison(), [&] {
        (void)TSauvegardeurXML::LireXML(AProprietes, racine);
        return TStatut::Succes();
    });
    if (!s) {
        AProprietes.Vider();
        return TStatut::Echec(LoadResString(FormatsImpression_RS_DocumentIllisible).arg(s.Message()));
    }
    return TStatut::Succes();
}

// The pointer is never null, even on failure, and LireSousProprietesFormatImpression relies on
// this.
Possede<TProprietes> TFormatsImpression::LireProprietesFormatImpression(uint32_t ANumero)
{
    auto arbre = FairePossede<TProprietes>();
    // This form answers the tree alone: a format missing or unreadable gives an empty tree, and the
    // print keeps its defaults (the callers that tell the reason use the form that answers it).
    (void)LireProprietesFormatImpression(ANumero, *arbre);
    return arbre;
}

TStatut TFormatsImpression::LireProprietesFormatImpression(uint32_t ANumero, TProprietes& AProprietes)
{
    // Needed here as well as in LireDocumentFormat, which is not reached when the bytes cannot be
    // read.
    AProprietes.Vider();
    QByteArray octets;
    if (TStatut s = LireOctets(ANumero, octets); !s)
        return s;
    return LireDocumentFormat(octets, AProprietes);
}

Possede<TProprietes> TFormatsImpression::LireProprietesFormatPerso()
{
    return LireProprietesFormatImpression(NumeroFormatPersoUtilisateur());
}

// Unlike the whole-tree form, this answers null when the path is empty, absent or malformed, or
// the format cannot be read; callers must test the result.
Possede<TProprietes> TFormatsImpression::LireSousProprietesFormatImpression(uint32_t ANumero,
                                                                                     const QString& AChemin)
{
    Possede<TProprietes> arbre = LireProprietesFormatImpression(ANumero);
    // A malformed path (a leading ".") raises in the tree: it names no subtree.
    Possede<TProprietes> sous;
    (void)StatutDeAppel(MsgEchecSansRaison(), [&] {
        if (!AChemin.isEmpty() && arbre->ProprieteExiste(AChemin))
            sous = arbre->DetacherSousPropriete(AChemin);
        return TStatut::Succes();
    });
    return sous;
}

// Gives the "nom" attribute of each direct child of the root, in document order; a child without
// one adds an empty string. A format that cannot be read gives an empty list, the same as a format
// with no entries.
void TFormatsImpression::ListerImpressionsDuFormat(uint32_t ANumero, QStringList& AImpressions)
{
    AImpressions.clear();
    QByteArray octets;
    if (ANumero == 0 || !LireOctets(ANumero, octets))
        return;
    QDomDocument document;
    if (!LireDocumentXML(octets, document))
        return;
    const QDomElement racine = document.documentElement();
    if (racine.tagName() != ElementFormat)
        return;
    for (QDomElement e = racine.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        AImpressions.append(e.attribute(AttributNom));
}

TStatut TFormatsImpression::EcrireFormat(const QString& ANom, TypeGenreFormatImpression AGenre,
                                         const TProprietes& AProprietes)
{
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        TFluxSerialisable flux;
        flux.SetDonnees(DocumentFormat(AProprietes));
        // Genre and name together identify a format: a number found means its stream is replaced,
        // 0 means a new format is created. Without a table the lookup gives 0, so the call always
        // creates.
        const uint32_t numero =
            FContexte.Table ? FContexte.Table->NumeroArticleDeGenreEtNomDuFormat(AGenre, ANom) : 0;
        return numero != 0 ? ModifierFluxFormatImpression(numero, flux) : CreerFormatImpression(ANom, AGenre, flux);
    });
}

bool TFormatsImpression::EcrireProprietesModele(const QString& ANomModele, const TProprietes& AProprietes)
{
    return EcrireFormat(ANomModele, TypeGenreFormatImpression::GFI_Modele, AProprietes).EstSucces();
}

// Replaces one print's subtree inside a template: the whole tree is read, the part under AChemin
// exchanged, and the whole written back. With subtrees "A" and "B" stored, saving "B" rewrites "A"
// unchanged. An empty path is refused, as it names no part.
bool TFormatsImpression::EcrireSousProprietesModele(const QString& ANomModele, const QString& AChemin,
                                                    const TProprietes& AProprietes)
{
    if (AChemin.isEmpty())
        return false;
    Possede<TProprietes> arbre;
    const TStatut s = StatutDeAppel(MsgEchecSansRaison(), [&] {
        const uint32_t numero = FContexte.Table ? FContexte.Table->GetNumeroModeleDeNom(ANomModele) : 0;
        // An unreadable template starts again from an empty tree: its other prints are lost
        // either way, and the print being saved is kept.
        arbre = numero != 0 && FormatImpressionLisible(numero) ? LireProprietesFormatImpression(numero)
                                                                : FairePossede<TProprietes>();
        // The old subtree goes first, so a setting missing from the new one does not survive under
        // the path.
        if (arbre->ProprieteExiste(AChemin))
            (void)arbre->Supprimer(AChemin, false);
        // The tree receives a copy, and the caller's properties stay its own.
        arbre->Affecter(AChemin, TypeValeurProp::DepuisProprietes(AProprietes.CreerCopie()));
        return TStatut::Succes();
    });
    // Nothing is written unless the exchange succeeded. The status must be tested first, because
    // the tree may still be null if the lookup raised.
    return s && EcrireProprietesModele(ANomModele, *arbre);
}

// Replaces the user's format as a whole, with no merging by path, under the same genre and name
// that NumeroFormatPersoUtilisateur looks up.
TStatut TFormatsImpression::EcrireProprietesFormatPerso(const TProprietes& AProprietes)
{
    return EcrireFormat(NomFormatPersoUtilisateur(), TypeGenreFormatImpression::GFI_FormatPerso, AProprietes);
}

} // namespace orv
