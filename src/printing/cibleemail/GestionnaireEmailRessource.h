#pragma once
// TGestionnaireEmailRessource: the mails of a mailing of printed resources. The documents each
// resource gets are gathered first (body images, printable images, PDF and iCalendar files); then
// one mail is built per resource and chosen kind of recipient, in the order of the kinds: the
// teacher or student printed, the chosen teachers or the students of a class, the people
// responsible for a room, the parents of a student who receive its information, and the other
// addresses known in the address book. Subjects, texts and document names have their print tags
// replaced by the resource's names. A mail with two or more candidate recipients goes in hidden
// copy when the user's mail settings say so. The mails are sent at once through the mail floor's
// sender, or one at a time as each resource's documents are made (CourrielSansDocuments, then
// CompleterCourriel once they are).
//
//   TGestionnaireEmailRessource g(base, options, TypeGenreRessourceGrilleImp::ProfesseurImp, carnet);
//   g.AjouterPieceJointeDeRessource(durand, pdf, QStringLiteral("Durand.pdf"), QStringLiteral(".pdf"));
//   if (g.ConstruireCourriers(envoi))
//       g.EnvoyerTout(envoi);
//
// Threads: the user-interface thread only.

#include "printing/cibleemail/EnvoiCourrielsImp.h"
#include "printing/cibleemail/ListeStream.h"

#include <map>

namespace orv {

class TBaseXiOV;

class TGestionnaireEmailRessource
{
public:
    // The base, the options and the address book (address → name: the other addresses must be
    // found there) outlive the object.
    TGestionnaireEmailRessource(const TBaseXiOV& ABase, const TOptionsEmailOV& AOptions, TypeGenreRessourceGrilleImp AGenreImp,
                                const std::map<QString, QString>& ACarnet);

    // Append an element to the resource's documents (the list made on first use); true when the
    // resource already had documents.
    bool AjouterImagesDeRessource(uint32_t ANumeroRessource, const std::optional<QByteArray>& AFluxImage,
                                  const std::optional<QByteArray>& AFluxImageImprimable, const QString& ANomImage,
                                  const QString& ALegende, const QString& AExtension);
    bool AjouterPieceJointeDeRessource(uint32_t ANumeroRessource, const QByteArray& AStream, const QString& ANomFichier,
                                       const QString& AExtension);
    // The resources that have documents, in the order they got their first.
    const std::vector<uint32_t>& Ressources() const { return FOrdre; }
    const TListeStream* DocumentsDe(uint32_t ANumeroRessource) const;

    // One mail per resource and chosen kind with at least one recipient; the documents are
    // dropped afterwards. False, building nothing, when the user cancelled the mail settings that
    // grouped mails asked for.
    bool ConstruireCourriers(IEnvoiCourrielsImp& AEnvoi);
    const std::vector<TCourrielImp>& Courriers() const { return FCourriers; }

    // The same one mail at a time, for mails sent as their documents are made: the mail of the
    // resource for that kind of recipient with its recipients, subject and texts to come (unset
    // when it has nobody); false when the user cancelled the mail settings grouped mails asked for.
    bool CourrielSansDocuments(TypeEmailDestinataireImp ADest, uint32_t ARessource, IEnvoiCourrielsImp& AEnvoi,
                               std::optional<TCourrielImp>& ACourriel);
    // The mail filled from its resource's documents; false when the resource has none.
    bool CompleterCourriel(TCourrielImp& ACourriel) const;
    // The resource's documents dropped once its mails are made.
    void OublierDocuments(uint32_t ARessource);
    // The number of mails sent; none when the user cancelled the settings the batch asked for.
    std::optional<int32_t> EnvoyerTout(IEnvoiCourrielsImp& AEnvoi);

    // The first address of a ";"-separated text, trimmed, removed from the text with its separator.
    static QString ExtraireEmail(QString& AChaineAdresses);
    // Every line break (CR LF, CR or LF) replaced by ";".
    static QString RemplacerRCParDelimiteur(const QString& ATexte);
    // "&", "<" and ">" escaped (quotes kept), every CR LF followed by "<br>".
    static QString TexteEnHtml(const QString& ATexte);
    // The name cut to 200 characters followed by "..." when longer, then its extension.
    static QString NomPieceJointe(const QString& ANom, const QString& AExtension);

private:
    using TTableBalises = std::vector<std::pair<uint32_t, TypeGenreRessourceGrilleImp>>;
    // Whether a mail of ANombreCandidats recipients puts them in hidden copy; none: cancelled.
    std::optional<TypeDestinataireEmailImp> TypeGroupe(int32_t ANombreCandidats, IEnvoiCourrielsImp& AEnvoi);
    void RemplirCourrier(TCourrielImp& ACourrier, TypeEmailDestinataireImp ADest, const TListeStream& ADocuments,
                         const TTableBalises& ABalises) const;

    const TBaseXiOV& FBase;
    const TOptionsEmailOV& FOptions;
    TypeGenreRessourceGrilleImp FGenreImp;
    const std::map<QString, QString>& FCarnet;
    std::vector<uint32_t> FOrdre;
    std::map<uint32_t, TListeStream> FTableStreams;
    std::vector<TCourrielImp> FCourriers;
    std::optional<bool> FTousEnCopieCachee;
};

} // namespace orv
