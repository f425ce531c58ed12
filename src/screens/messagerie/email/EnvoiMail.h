#pragma once
// TEnvoiMail: the sending of the e-mail window. One HTML mail (the subject, the body turned into
// a page, the attached files) goes to the people of two recipient lists (the first of any kind,
// the second students) through one batch of the mail layer; several recipients go in hidden copy
// when the mail settings say so. The result is told once, here, with how many of each kind had
// an address. An empty subject is first confirmed when the user's setting asks for it.
//
//   TEnvoiMail::EnvoyerTout(monde, &professeurs, &eleves, false, pieces, "Bonjour", "Réunion");
//
// Threads: the user-interface thread only.

#include <QString>
#include <QStringList>

namespace orv {

class IMondeEmail;
class TEnvoiCourriersImagesHtml;
class TListeDestinataires;
class TResultatEnvoiCourriersHtml;
template <class T>
class TStatutOu;

class TEnvoiMail
{
public:
    TEnvoiMail() = delete;

    // True when the mail may go: a subject, the warning off, or the user answered Yes (his box
    // checked then turns the warning off; any other answer leaves it on).
    static bool TestEtGereObjetVide(IMondeEmail& AMonde, const QString& AObjet);
    // Sends one mail to the lists (either may be null); false when nothing was sent, or, with
    // AResultatSurErreurSeul, when the result is an error (then the only time it is shown).
    static bool EnvoyerTout(IMondeEmail& AMonde, const TListeDestinataires* AListeProfesseur,
                            const TListeDestinataires* AListeEleve, bool AResultatSurErreurSeul,
                            const QStringList& APiecesJointes, const QString& AContenu, const QString& AObjet);
    // Adds that mail to a batch under way (a list that is null or empty gives nobody).
    static bool AjouterUnCourrier(IMondeEmail& AMonde, TEnvoiCourriersImagesHtml& AEnvoi,
                                  const TListeDestinataires* AListeProfesseur, const QStringList& APiecesJointes,
                                  const QString& AContenu, const QString& AObjet,
                                  const TListeDestinataires* AListeEleve);
    // The batch's answer with the counts of people with an address, kind by kind; nothing for a
    // cancelled connection (AInterrompu).
    static void AfficherResultat(IMondeEmail& AMonde, const TStatutOu<TResultatEnvoiCourriersHtml>& AEnvoi,
                                 bool AInterrompu, const TListeDestinataires* AListeProfesseur,
                                 const TListeDestinataires* AListeEleve);
    // The body as the mail's page text: "&", "<" and ">" as entities, each line end "<br>".
    static QString IntroductionHtml(const QString& AContenu);
    // How many people of the lists have an address.
    static int NombreAvecAdresse(IMondeEmail& AMonde, const TListeDestinataires* AListe);
};

} // namespace orv
