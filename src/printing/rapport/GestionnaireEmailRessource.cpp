/*
 * Collects the documents of each printed resource and turns them into mails. AjouterPiece and
 * AjouterCorps fill maps keyed by resource number, ConstruireCourriers then picks the recipients
 * according to the genre of the mailing, and EnvoyerTout hands the result to the sender. The calls
 * must come in that order, since a document added after ConstruireCourriers is not in the mails
 * already built.
 */
#include "printing/rapport/GestionnaireEmailRessource.h"

#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "printing/rapport/OptionsEmailOV.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

using G = TypeGenreRessourceGrilleImp;

QString NomPrenom(const QString& ANom, const QString& APrenom)
{
    return APrenom.isEmpty() ? ANom : ANom + u' ' + APrenom;
}

} // namespace

TGestionnaireEmailRessource::TGestionnaireEmailRessource(const TBaseXiOV& ABase, const TOptionsEmailOV& AOptions,
                                                         TypeGenreRessourceGrilleImp AGenre)
    : FBase(ABase), FOptions(AOptions), FGenre(AGenre)
{
}

void TGestionnaireEmailRessource::AjouterPiece(uint32_t ARessource, TPieceJointeImp APiece)
{
    // Tested before the operator[] below, which creates the entry. The map sorts by number, so
    // FOrdre keeps the order of arrival: pieces for 15, 12, then 15 again give 15, 12.
    if (!FPieces.count(ARessource))
        FOrdre.push_back(ARessource);
    FPieces[ARessource].push_back(std::move(APiece));
}

void TGestionnaireEmailRessource::AjouterCorps(uint32_t ARessource, const QString& AHtml)
{
    // Does not enter the resource in FOrdre: footnotes without any document produce no mail.
    FCorps[ARessource] += AHtml;
}

const std::vector<TPieceJointeImp>& TGestionnaireEmailRessource::PiecesDe(uint32_t ARessource) const
{
    // Static, so that the returned reference stays valid after the call. Looking up an unknown
    // resource adds nothing to the map.
    static const std::vector<TPieceJointeImp> aucune;
    const auto it = FPieces.find(ARessource);
    return it == FPieces.end() ? aucune : it->second;
}

QString TGestionnaireEmailRessource::NomRessource(uint32_t ARessource) const
{
    // Students are looked up in their own table, the other genres in the resource table. An
    // unknown number gives an empty name.
    if (FGenre == G::EleveImp)
        return FBase.XiEleve()->Existe(ARessource)
                   ? NomPrenom(FBase.XiEleve()->Get(ARessource).Nom, FBase.XiEleve()->Get(ARessource).Prenom)
                   : QString();
    if (!FBase.XiRessource()->Existe(ARessource))
        return {};
    const TypeRessource r = FBase.XiRessource()->Get(ARessource);
    return NomPrenom(r.Nom, r.Prenom);
}

void TGestionnaireEmailRessource::AjouterCourrier(uint32_t ARessource, const QString& AAdresse, const QString& ANom)
{
    // The one place where recipients without an address are dropped, for all genres.
    if (AAdresse.isEmpty())
        return;
    TCourrielImp c;
    c.NumeroRessource = ARessource;
    c.Genre = FGenre;
    c.Destinataire = AAdresse;
    c.NomDestinataire = ANom;
    const QString nom = NomRessource(ARessource);
    // Names the resource, not the recipient: each student of a class reads the class name. With an
    // empty name the subject has no dash.
    c.Sujet = nom.isEmpty() ? FOptions.Sujet : FOptions.Sujet + QStringLiteral(" - ") + nom;
    QString corps = QStringLiteral("<html><body>");
    // Escaping comes first, otherwise the line-break tags put in for newlines would be escaped too
    // and show as text.
    if (!FOptions.Corps.isEmpty())
        corps += QStringLiteral("<p>") + FOptions.Corps.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
                 QStringLiteral("</p>");
    // The reference uses the piece's name, so pictures in the same mail need distinct names.
    for (const TPieceJointeImp& p : PiecesDe(ARessource))
        if (p.DansLeCorps)
            corps += QStringLiteral("<p><img src=\"cid:%1\"></p>").arg(p.Nom.toHtmlEscaped());
    // Already HTML, so inserted as it is, after all the pictures and in the order it was added.
    if (const auto it = FCorps.find(ARessource); it != FCorps.end())
        corps += it->second;
    c.CorpsHtml = corps + QStringLiteral("</body></html>");
    c.Pieces = PiecesDe(ARessource);
    FCourriers.push_back(std::move(c));
}

void TGestionnaireEmailRessource::ConstruireCourriers()
{
    // Lets the mails be built again without doubling them.
    FCourriers.clear();
    for (const uint32_t r : FOrdre) {
        switch (FGenre) {
        case G::ProfesseurImp:
            AjouterCourrier(r, AdresseEmailProfesseur(FBase, r), NomRessource(r));
            break;
        case G::EleveImp:
            AjouterCourrier(r, AdresseEmailEleve(FBase, r), NomRessource(r));
            break;
        // The mail goes to a person but carries the documents of r. If class 40 has students 7 and
        // 8 and only 7 has an address, one mail is built, with NumeroRessource 40. A student
        // listed under two classes gets two mails.
        case G::ClasseImp:
        case G::TDImp:
        case G::OptionImp: {
            if (FOptions.AvecDestinataire(impDestEleve))
                if (const auto it = FOptions.TableRessourceEleves.find(r); it != FOptions.TableRessourceEleves.end())
                    for (const uint32_t e : it->second)
                        if (FBase.XiEleve()->Existe(e))
                            AjouterCourrier(r, AdresseEmailEleve(FBase, e),
                                            NomPrenom(FBase.XiEleve()->Get(e).Nom, FBase.XiEleve()->Get(e).Prenom));
            // The chosen numbers are checked against the base: one that no longer exists, or is
            // not a teacher, is skipped.
            if (FOptions.AvecDestinataire(impDestProfesseur))
                if (const auto it = FOptions.TableRessourceProfsSelectionnes.find(r);
                    it != FOptions.TableRessourceProfsSelectionnes.end())
                    for (const uint32_t p : it->second)
                        if (FBase.XiRessource()->Existe(p) &&
                            FBase.XiRessource()->GenreRessourceNumero(p) == TypeGenreRessource::Professeur)
                            AjouterCourrier(r, AdresseEmailProfesseur(FBase, p), NomPrenom(FBase.XiRessource()->Get(p).Nom,
                                                                                            FBase.XiRessource()->Get(p).Prenom));
            break;
        }
        // Other genres get no mail, even when they have documents.
        default:
            break;
        }
    }
}

int32_t TGestionnaireEmailRessource::EnvoyerTout(IEnvoiCourrielsImp& AEnvoi)
{
    // The sender is not called for an empty list. The mails are kept afterwards, so a second call
    // sends them again.
    return FCourriers.empty() ? 0 : AEnvoi.Envoyer(FCourriers);
}

} // namespace orv
