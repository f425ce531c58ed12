#include "screens/messagerie/email/EnvoiMail.h"

#include "controls/socle/MessageOzm.h"
#include "mail/donnees/DonneesPublipostage.h"
#include "mail/envoi/EnvoiCourriersHtml.h"
#include "mail/envoi/EnvoiCourriersHtmlOV.h"
#include "mail/publipostage/ListeDestinataires.h"
#include "platform/rtl/Exception.h"
#include "screens/messagerie/email/Messages.h"
#include "screens/messagerie/email/MondeEmail.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <exception>

namespace orv {

namespace {

using G = TGenreDestinataire;

QString Rogner(const QString& AAdresse)
{
    int debut = 0;
    int fin = int(AAdresse.size());
    while (debut < fin && AAdresse[debut].unicode() <= 32) {
        ++debut;
    }
    while (fin > debut && AAdresse[fin - 1].unicode() <= 32) {
        --fin;
    }
    return AAdresse.mid(debut, fin - debut);
}

// The recipient's text of a person, empty when he has no address.
QString AdresseDe(IMondeEmail& AMonde, G AGenre, uint32_t ANumero)
{
    const TPersonneEmail p = AMonde.Personne(AGenre, ANumero);
    const QString adresse = Rogner(p.Email);
    if (!p.Existe || adresse.isEmpty()) {
        return {};
    }
    // A room stands for its manager, whose name the base does not keep.
    if (AGenre == G::DestResponsableSalle) {
        return TCourrierHtml::FormerAdresseEMail(QString(), QString(), adresse);
    }
    return TCourrierHtml::FormerAdresseEMail(p.Prenom, p.Nom, adresse);
}

QStringList Adresses(IMondeEmail& AMonde, const TListeDestinataires* AListe)
{
    QStringList adresses;
    if (AListe) {
        for (int i = 0; i < AListe->NombreDestinataire(); ++i) {
            const QString a = AdresseDe(AMonde, AListe->GenreDuDestinataire(i), AListe->NumeroDestinataire(i));
            if (!a.isEmpty()) {
                adresses.push_back(a);
            }
        }
    }
    return adresses;
}

int NombreAvecAdresseDuGenre(IMondeEmail& AMonde, const TListeDestinataires& AListe, G AGenre, int& ANombre)
{
    int avec = 0;
    ANombre = 0;
    for (int i = 0; i < AListe.NombreDestinataire(); ++i) {
        if (AListe.GenreDuDestinataire(i) == AGenre) {
            ++ANombre;
            if (!AdresseDe(AMonde, AGenre, AListe.NumeroDestinataire(i)).isEmpty()) {
                ++avec;
            }
        }
    }
    return avec;
}

} // namespace

QString TEnvoiMail::IntroductionHtml(const QString& AContenu)
{
    QString texte = AContenu;
    texte.replace(QLatin1Char('&'), QLatin1String("&amp;"))
        .replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('>'), QLatin1String("&gt;"));
    texte.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texte.replace(QLatin1Char('\n'), QLatin1String("<br>\r\n"));
    return texte;
}

int TEnvoiMail::NombreAvecAdresse(IMondeEmail& AMonde, const TListeDestinataires* AListe)
{
    return int(Adresses(AMonde, AListe).size());
}

bool TEnvoiMail::TestEtGereObjetVide(IMondeEmail& AMonde, const QString& AObjet)
{
    if (!AObjet.isEmpty() || !AMonde.AfficherTestMailObjetVide()) {
        return true;
    }
    bool coche = false;
    const TypeReponseEmail reponse = AMonde.ConfirmerAvecCase(
        email::TxtConfirmezEnvoi(), email::TxtPasObjet() + QStringLiteral("\r\n\r\n"), email::TxtNePlusAfficher(), coche);
    AMonde.SetAfficherTestMailObjetVide(reponse == TypeReponseEmail::Oui ? !coche : true);
    return reponse != TypeReponseEmail::Non;
}

bool TEnvoiMail::AjouterUnCourrier(IMondeEmail& AMonde, TEnvoiCourriersImagesHtml& AEnvoi,
                                   const TListeDestinataires* AListeProfesseur, const QStringList& APiecesJointes,
                                   const QString& AContenu, const QString& AObjet,
                                   const TListeDestinataires* AListeEleve)
{
    TCourrierImagesHtml* courrier = AEnvoi.AjouterCourrierImagesHtml();
    courrier->SetTitre(AObjet);
    courrier->SetIntroductionHtml(IntroductionHtml(AContenu));
    for (const QString& fichier : APiecesJointes) {
        QFile f(fichier);
        if (f.exists() && f.open(QIODevice::ReadOnly)) {
            courrier->AjouterPieceJointe(&f, QFileInfo(fichier).fileName());
        }
    }
    const QStringList eleves = Adresses(AMonde, AListeEleve);
    const QStringList autres = Adresses(AMonde, AListeProfesseur);
    const auto type = eleves.size() + autres.size() > 1 && AMonde.TousEnCopieCachee()
                          ? TCourrierHtml::TypeDestinataire::EnCopieCachee
                          : TCourrierHtml::TypeDestinataire::Direct;
    for (const QString& a : eleves) {
        courrier->AjouterDestinataire(a, type);
    }
    for (const QString& a : autres) {
        courrier->AjouterDestinataire(a, type);
    }
    return true;
}

bool TEnvoiMail::EnvoyerTout(IMondeEmail& AMonde, const TListeDestinataires* AListeProfesseur,
                             const TListeDestinataires* AListeEleve, bool AResultatSurErreurSeul,
                             const QStringList& APiecesJointes, const QString& AContenu, const QString& AObjet)
{
    if (!TestEtGereObjetVide(AMonde, AObjet)) {
        return false;
    }
    bool resultat = true;
    AMonde.AfficherProgression(email::TxtEnvoiEmail());
    try {
        TEnvoiCourriersImagesHtml lot(TEnvoiCourriersHtmlOV::NomApplication(), TEnvoiCourriersHtmlOV::NomProduitEtVersion(),
                                      AMonde.DemandeParametresSmtp());
        AjouterUnCourrier(AMonde, lot, AListeProfesseur, APiecesJointes, AContenu, AObjet, AListeEleve);
        const TStatutOu<TResultatEnvoiCourriersHtml> r = lot.EnvoyerTout();
        AMonde.MasquerProgression();
        if (!AResultatSurErreurSeul) {
            AfficherResultat(AMonde, r, lot.Interrompu(), AListeProfesseur, AListeEleve);
        } else if (EnvoiCourriersEnErreur(r)) {
            AfficherResultat(AMonde, r, lot.Interrompu(), AListeProfesseur, AListeEleve);
            resultat = false;
        }
    } catch (const EEnvoiCourriersAnnule&) {
        // The user gave up completing the settings: nothing was sent, nothing to tell.
        AMonde.MasquerProgression();
        resultat = false;
    } catch (const Exception& e) {
        AMonde.MasquerProgression();
        AMonde.Alerter(e.Message());
        resultat = false;
    } catch (const std::exception& e) {
        AMonde.MasquerProgression();
        AMonde.Alerter(QString::fromUtf8(e.what()));
        resultat = false;
    }
    return resultat;
}

void TEnvoiMail::AfficherResultat(IMondeEmail& AMonde, const TStatutOu<TResultatEnvoiCourriersHtml>& AEnvoi,
                                  bool AInterrompu, const TListeDestinataires* AListeProfesseur,
                                  const TListeDestinataires* AListeEleve)
{
    if (!AEnvoi && AInterrompu) {
        return;
    }
    QString texte = TexteEnvoiCourriers(AEnvoi);
    const bool erreur = EnvoiCourriersEnErreur(AEnvoi);
    if (!erreur) {
        const auto ajouter = [&](const QString& ALibelle, int AAvec, int ANombre) {
            texte += QStringLiteral("\r\n\r\n%1 : %2 / %3").arg(ALibelle).arg(AAvec).arg(ANombre);
        };
        if (AListeProfesseur) {
            const std::array<std::pair<G, QString>, 5> genres{{{G::DestResponsableSalle, email::TxtResponsablesDeSalle()},
                                                               {G::DestEquipePedagogique, email::TxtEquipePedagogique()},
                                                               {G::DestProfesseur, email::TxtEnseignants()},
                                                               {G::DestUtilisateur, email::TxtUtilisateurs()},
                                                               {G::DestParent, email::TxtParents()}}};
            for (const auto& [genre, libelle] : genres) {
                int nombre = 0;
                const int avec = NombreAvecAdresseDuGenre(AMonde, *AListeProfesseur, genre, nombre);
                if (nombre > 0) {
                    ajouter(libelle, avec, nombre);
                }
            }
        }
        if (AListeEleve) {
            int nombre = 0;
            const int avec = NombreAvecAdresseDuGenre(AMonde, *AListeEleve, AListeEleve->GenreParDefaut(), nombre);
            ajouter(email::TxtEtudiants(), avec, nombre);
        }
    }
    if (erreur) {
        AMonde.Alerter(texte);
    } else {
        AMonde.Informer(texte);
    }
}

} // namespace orv
