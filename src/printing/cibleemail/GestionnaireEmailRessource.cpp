/*
 * Keeps the documents printed for each resource and turns them into mails for the chosen kinds of
 * recipient. The streams pile up in FTableStreams while FOrdre remembers the order in which
 * resources first came. Building a mail takes two steps: CourrielSansDocuments finds the
 * recipients, then CompleterCourriel fills in texts, images and attachments. ConstruireCourriers
 * runs both over everything kept and leaves the result in FCourriers for EnvoyerTout; the steps
 * can also be called resource by resource, with OublierDocuments dropping the streams afterwards.
 * Cancelling the mail settings, asked for through TypeGroupe, stops the building.
 */
#include "printing/cibleemail/GestionnaireEmailRessource.h"

#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>

namespace orv {

namespace {

using G = TypeGenreRessourceGrilleImp;

// Counted in QString characters, without the dots and the extension that NomPieceJointe adds.
constexpr int32_t LongueurMaxNomPieceJointe = 200;

// The three genres whose recipients come from the per-resource tables of the options instead of
// from the resource itself.
bool EstPromotionCourrier(G AGenre)
{
    return AGenre == G::ClasseImp || AGenre == G::TDImp || AGenre == G::OptionImp;
}

// Callers test for an empty address first: nothing is refused here, and a repeated address is
// added again.
void AjouterDestinataire(TCourrielImp& ACourrier, const QString& APrenom, const QString& ANom, const QString& AAdresse,
                         TypeDestinataireEmailImp AType)
{
    ACourrier.Destinataires.push_back({APrenom.trimmed(), ANom.trimmed(), AAdresse.trimmed(), AType});
}

// The name of the attached documents of a kind, else the element's own name less its extension.
QString NomDocument(const QString& ANomImprimable, const TListeStream::TElement& AElement)
{
    if (!ANomImprimable.trimmed().isEmpty())
        return ANomImprimable.trimmed();
    // The extension comes off because NomPieceJointe puts it back: "Durand.pdf" gives "Durand"
    // here, where keeping it would end in "Durand.pdf.pdf".
    return AElement.NomImage.endsWith(AElement.Extension) ? AElement.NomImage.chopped(AElement.Extension.size())
                                                           : AElement.NomImage;
}

} // namespace

TGestionnaireEmailRessource::TGestionnaireEmailRessource(const TBaseXiOV& ABase, const TOptionsEmailOV& AOptions,
                                                         TypeGenreRessourceGrilleImp AGenreImp,
                                                         const std::map<QString, QString>& ACarnet)
    : FBase(ABase), FOptions(AOptions), FGenreImp(AGenreImp), FCarnet(ACarnet)
{
}

// Adds one element to the resource's documents and answers whether the resource already had some.
// FOrdre holds each key of FTableStreams once, in order of first arrival; OublierDocuments and
// ConstruireCourriers rely on the two staying in step.
bool TGestionnaireEmailRessource::AjouterImagesDeRessource(uint32_t ANumeroRessource, const std::optional<QByteArray>& AFluxImage,
                                                           const std::optional<QByteArray>& AFluxImageImprimable,
                                                           const QString& ANomImage, const QString& ALegende,
                                                           const QString& AExtension)
{
    // Read before the operator[] below, which creates the entry and would make the answer true for
    // a new resource.
    const bool deja = FTableStreams.count(ANumeroRessource) != 0;
    if (!deja)
        FOrdre.push_back(ANumeroRessource);
    FTableStreams[ANumeroRessource].Ajouter({AFluxImage, AFluxImageImprimable, ANomImage, ALegende, AExtension});
    return deja;
}

bool TGestionnaireEmailRessource::AjouterPieceJointeDeRessource(uint32_t ANumeroRessource, const QByteArray& AStream,
                                                                const QString& ANomFichier, const QString& AExtension)
{
    // With no body image, RemplirCourrier can use the element only as a printable document,
    // whatever ApercuDansEditeur says.
    return AjouterImagesDeRessource(ANumeroRessource, std::nullopt, AStream, ANomFichier, QString(), AExtension);
}

// Null when nothing is kept for the resource. The pointer is into FTableStreams, so it dies once
// OublierDocuments or ConstruireCourriers removes the entry.
const TListeStream* TGestionnaireEmailRessource::DocumentsDe(uint32_t ANumeroRessource) const
{
    const auto it = FTableStreams.find(ANumeroRessource);
    return it == FTableStreams.end() ? nullptr : &it->second;
}

// Cuts the first address off the string and returns it trimmed: "a; b" returns "a" and leaves "
// b", then returns "b" and leaves nothing. Each call on a non-empty string shortens it, so the
// callers' loops end. An empty result is possible, as from ";;b", and callers must skip it.
QString TGestionnaireEmailRessource::ExtraireEmail(QString& AChaineAdresses)
{
    const qsizetype fin = AChaineAdresses.indexOf(u';');
    QString adresse;
    if (fin < 0) {
        adresse = AChaineAdresses;
        AChaineAdresses.clear();
    } else {
        adresse = AChaineAdresses.left(fin);
        AChaineAdresses.remove(0, fin + 1);
    }
    return adresse.trimmed();
}

QString TGestionnaireEmailRessource::RemplacerRCParDelimiteur(const QString& ATexte)
{
    QString texte = ATexte;
    // The pair goes first: "a\r\nb" becomes "a;b", while replacing the single characters first
    // would give "a;;b".
    texte.replace(QStringLiteral("\r\n"), QStringLiteral(";"));
    texte.replace(u'\r', u';');
    texte.replace(u'\n', u';');
    return texte;
}

QString TGestionnaireEmailRessource::TexteEnHtml(const QString& ATexte)
{
    QString html;
    html.reserve(ATexte.size());
    // One pass over the source text, so that the ampersand of an entity just written is not
    // escaped again.
    for (const QChar c : ATexte) {
        if (c == u'&')
            html += QStringLiteral("&amp;");
        else if (c == u'<')
            html += QStringLiteral("&lt;");
        else if (c == u'>')
            html += QStringLiteral("&gt;");
        else
            html += c;
    }
    // The memos give bare line feeds: they count as CR LF.
    html.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // With pairs already reduced to "\n", both "a\nb" and "a\r\nb" give "a<br>\r\nb". The tags are
    // added after the escaping, which would otherwise turn them into visible text.
    html.replace(u'\n', QStringLiteral("<br>\r\n"));
    return html;
}

QString TGestionnaireEmailRessource::NomPieceJointe(const QString& ANom, const QString& AExtension)
{
    // A name of exactly 200 characters is kept whole; one of 250 with ".pdf" is cut to 200 + 3 + 4
    // = 207.
    if (ANom.size() > LongueurMaxNomPieceJointe)
        return ANom.left(LongueurMaxNomPieceJointe) + QStringLiteral("...") + AExtension;
    return ANom + AExtension;
}

// Chooses how the recipients of one mail are addressed. None means the user cancelled, and the
// caller must give up the whole building.
std::optional<TypeDestinataireEmailImp> TGestionnaireEmailRessource::TypeGroupe(int32_t ANombreCandidats,
                                                                                IEnvoiCourrielsImp& AEnvoi)
{
    // A lone candidate is addressed directly without asking for the settings, and so is an empty
    // list.
    if (ANombreCandidats < 2)
        return TypeDestinataireEmailImp::Direct;
    // The settings are asked once a mailing: a cancelled dialog stops it.
    if (!FTousEnCopieCachee) {
        // Only a real answer is remembered; after a cancel the optional stays empty and a later
        // call would ask again.
        FTousEnCopieCachee = AEnvoi.TousEnCopieCachee();
        if (!FTousEnCopieCachee)
            return std::nullopt;
    }
    return *FTousEnCopieCachee ? TypeDestinataireEmailImp::EnCopieCachee : TypeDestinataireEmailImp::Direct;
}

// Fills the texts and documents for one kind of recipient. Images and attachments are appended, so
// a mail must pass here only once or they appear twice. The streams go in by value, which lets the
// mail outlive ADocuments.
void TGestionnaireEmailRessource::RemplirCourrier(TCourrielImp& ACourrier, TypeEmailDestinataireImp ADest,
                                                  const TListeStream& ADocuments, const TTableBalises& ABalises) const
{
    const TOptionsEmailOV::TypeTextesMail& textes = FOptions.TextesDeDestinataire(ADest);
    ACourrier.GenreDestinataire = ADest;
    ACourrier.Sujet = TOptionsEmailOV::RemplacerBalises(FBase, textes.Objet, ABalises);
    ACourrier.IntroductionHtml = TexteEnHtml(TOptionsEmailOV::RemplacerBalises(FBase, textes.Contenu, ABalises));
    const QString nomImprimable = TOptionsEmailOV::RemplacerBalises(FBase, textes.NomImprimable, ABalises);
    for (const TListeStream::TElement& e : ADocuments.Elements()) {
        // Independent of the printable stream: an element holding both streams can appear in the
        // body and also be attached.
        if (FOptions.ApercuDansEditeur && e.FluxImage)
            ACourrier.ImagesCorps.push_back({*e.FluxImage, e.NomImage, e.Legende, FOptions.AjusterDansEditeur});
        if (!e.FluxImageImprimable)
            continue;
        // A document is taken only if its format is among the chosen ones and its extension
        // matches exactly, lower case included; other elements are passed over.
        if ((FOptions.Documents & impTypeMHTML) && e.Extension == QStringLiteral(".mhtml")) {
            // All MHTML elements feed one printable version, so the name is set again for each and
            // the last one stands. PDF and calendar elements each become an attachment of their
            // own.
            ACourrier.NomVersionImprimable = NomPieceJointe(NomDocument(nomImprimable, e), e.Extension);
            ACourrier.ImagesImprimables.push_back({*e.FluxImageImprimable, e.NomImage, e.Legende, false});
        } else if ((FOptions.Documents & impTypePDF) && e.Extension == QStringLiteral(".pdf")) {
            ACourrier.Pieces.push_back({NomPieceJointe(NomDocument(nomImprimable, e), e.Extension),
                                        QStringLiteral("application/pdf"), *e.FluxImageImprimable});
        } else if ((FOptions.Documents & impTypeICAL) && e.Extension == QStringLiteral(".ics")) {
            ACourrier.Pieces.push_back({NomPieceJointe(NomDocument(nomImprimable, e), e.Extension),
                                        QStringLiteral("text/calendar"), *e.FluxImageImprimable});
        }
    }
}

// Finds the recipients only, so it needs no documents yet. False means the user cancelled the
// settings; true with an empty ACourriel means that nobody can be written to for this resource and
// kind. Combinations of printed genre and recipient kind not handled below end that way too.
bool TGestionnaireEmailRessource::CourrielSansDocuments(TypeEmailDestinataireImp ADest, uint32_t ARessource,
                                                        IEnvoiCourrielsImp& AEnvoi, std::optional<TCourrielImp>& ACourriel)
{
    ACourriel.reset();
    const TypeEmailDestinataireImp dest = ADest;
    const uint32_t r = ARessource;
    TCourrielImp c;
    c.NumeroRessource = r;
    c.Genre = FGenreImp;
    c.GenreDestinataire = dest;
    switch (dest) {
    case impDestEleve:
    case impDestProfesseur:
        if (FGenreImp == G::ProfesseurImp && dest == impDestProfesseur) {
            const QString adresse = AdresseEmailProfesseur(FBase, r);
            if (!adresse.isEmpty() && FBase.XiRessource()->Existe(r)) {
                const TypeRessource p = FBase.XiRessource()->Get(r);
                AjouterDestinataire(c, p.Prenom, p.Nom, adresse, TypeDestinataireEmailImp::Direct);
            }
        } else if (FGenreImp == G::EleveImp && dest == impDestEleve) {
            const QString adresse = AdresseEmailEleve(FBase, r);
            if (!adresse.isEmpty() && FBase.XiEleve()->Existe(r)) {
                const TypeEleve e = FBase.XiEleve()->Get(r);
                AjouterDestinataire(c, e.Prenom, e.Nom, adresse, TypeDestinataireEmailImp::Direct);
            }
        } else if (EstPromotionCourrier(FGenreImp)) {
            const auto& table = dest == impDestProfesseur ? FOptions.TableRessourceProfsSelectionnes
                                                          : FOptions.TableRessourceEleves;
            const auto it = table.find(r);
            if (it == table.end())
                break;
            // The count covers everyone listed, before those without an address are left out:
            // three listed teachers of whom one has an address still follow the group setting.
            const std::optional<TypeDestinataireEmailImp> type = TypeGroupe(int32_t(it->second.size()), AEnvoi);
            if (!type)
                return false;
            for (const uint32_t n : it->second) {
                if (dest == impDestProfesseur) {
                    // Numbers in the table that no longer exist, or that are not teachers, are
                    // skipped before Get is called on them.
                    if (!FBase.XiRessource()->Existe(n) ||
                        FBase.XiRessource()->GenreRessourceNumero(n) != TypeGenreRessource::Professeur)
                        continue;
                    const TypeRessource p = FBase.XiRessource()->Get(n);
                    if (!p.Email.trimmed().isEmpty())
                        AjouterDestinataire(c, p.Prenom, p.Nom, p.Email, *type);
                } else if (FBase.XiEleve()->Existe(n)) {
                    const TypeEleve e = FBase.XiEleve()->Get(n);
                    if (!e.Email.trimmed().isEmpty())
                        AjouterDestinataire(c, e.Prenom, e.Nom, e.Email, *type);
                }
            }
        }
        break;
    case impDestResponsableSalle: {
        if (FGenreImp != G::SalleImp)
            break;
        QString texte = AdressesEmailSalle(FBase, r);
        QStringList adresses;
        while (!texte.isEmpty())
            if (const QString a = ExtraireEmail(texte); !a.isEmpty())
                adresses << a;
        // Here the empty pieces are already gone, so the count is that of the real addresses.
        const std::optional<TypeDestinataireEmailImp> type = TypeGroupe(int32_t(adresses.size()), AEnvoi);
        if (!type)
            return false;
        const QString nom = FBase.XiRessource()->Existe(r) ? FBase.XiRessource()->Get(r).Nom : QString();
        for (const QString& a : adresses)
            AjouterDestinataire(c, QString(), nom, a, *type);
        break;
    }
    case impDestResponsableEtudiant: {
        if (FGenreImp != G::EleveImp)
            break;
        const std::optional<TypeDestinataireEmailImp> type = TypeGroupe(NombreParentsDestinataires(FBase, r), AEnvoi);
        if (!type)
            return false;
        for (const TypeParentDestinataire& p : ParentsDestinataires(FBase, r))
            AjouterDestinataire(c, p.Prenoms, p.Nom, p.Email, *type);
        break;
    }
    // These recipients do not depend on the resource: each printed resource gives a mail to the
    // same addresses. The type comes from the list an address stands in, so TypeGroupe is not
    // consulted.
    case impDestAutre:
        for (const TypeDestinataireEmailImp type :
             {TypeDestinataireEmailImp::Direct, TypeDestinataireEmailImp::EnCopie, TypeDestinataireEmailImp::EnCopieCachee}) {
            QString texte = FOptions.AdressesParType(type);
            while (!texte.isEmpty()) {
                const QString a = ExtraireEmail(texte);
                // An address is used only if the address book has it as a key, spelled identically
                // after trimming; the book supplies the name.
                if (const auto it = FCarnet.find(a); !a.isEmpty() && it != FCarnet.end())
                    AjouterDestinataire(c, QString(), it->second, a, type);
            }
        }
        break;
    }
    if (!c.Destinataires.empty())
        ACourriel = std::move(c);
    return true;
}

// Second step, for a mail made by CourrielSansDocuments, whose resource number and recipient kind
// it reads back. False, with the mail untouched, when no documents are kept for the resource.
bool TGestionnaireEmailRessource::CompleterCourriel(TCourrielImp& ACourriel) const
{
    const TListeStream* documents = DocumentsDe(ACourriel.NumeroRessource);
    if (!documents)
        return false;
    RemplirCourrier(ACourriel, ACourriel.GenreDestinataire, *documents, {{ACourriel.NumeroRessource, FGenreImp}});
    return true;
}

void TGestionnaireEmailRessource::OublierDocuments(uint32_t ARessource)
{
    // FOrdre is searched only if the table had the entry, which guarantees that find succeeds;
    // erasing at end() would be undefined.
    if (FTableStreams.erase(ARessource) != 0)
        FOrdre.erase(std::find(FOrdre.begin(), FOrdre.end(), ARessource));
}

// Builds every mail from the kept documents, then forgets those documents whether it succeeds or
// is cancelled. Mails are grouped by recipient kind, then by order of printing: kinds A and B with
// resources 1 and 2 give A1, A2, B1, B2.
bool TGestionnaireEmailRessource::ConstruireCourriers(IEnvoiCourrielsImp& AEnvoi)
{
    FCourriers.clear();
    // Built aside, so that a cancel halfway leaves FCourriers empty and not partly filled.
    std::vector<TCourrielImp> courriers;
    const auto annuler = [&] {
        FTableStreams.clear();
        FOrdre.clear();
        return false;
    };
    for (int32_t d = 0; d < NombreTypesDestinataire; ++d) {
        const auto dest = TypeEmailDestinataireImp(d);
        if (!FOptions.AvecDestinataire(dest))
            continue;
        for (const uint32_t r : FOrdre) {
            std::optional<TCourrielImp> c;
            if (!CourrielSansDocuments(dest, r, AEnvoi, c))
                return annuler();
            if (!c)
                continue;
            (void)CompleterCourriel(*c);
            courriers.push_back(std::move(*c));
        }
    }
    FCourriers = std::move(courriers);
    FTableStreams.clear();
    FOrdre.clear();
    return true;
}

// Zero without calling the sender when there is nothing to send, which differs from none, the
// user's cancel. FCourriers is left as it is, until ConstruireCourriers next replaces it.
std::optional<int32_t> TGestionnaireEmailRessource::EnvoyerTout(IEnvoiCourrielsImp& AEnvoi)
{
    if (FCourriers.empty())
        return 0;
    return AEnvoi.Envoyer(FCourriers);
}

} // namespace orv
