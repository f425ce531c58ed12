/*
 * Runs a mailing as two passes over one report and one printable: an optional paper pass, then the
 * mails. Each pass rebuilds the rows through the printable's builder, opening its print pointer
 * before the rows are built and leaving a scope guard to close it on every way out. Neither pass
 * tells the user that data is lacking; each raises a flag, and the launch decides once both are
 * over.
 */
#include "screens/impression/coursderessource/CibleMailImprimanteCoursDeRessource.h"

#include "printing/dessin/ExceptionsImpression.h"
#include "printing/moteur/Rapport.h"
#include "printing/cibleemail/GestionnaireEmailRessource.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "screens/impression/coursderessource/ImprimableCoursDeRessource.h"

#include <QScopeGuard>

#include <stdexcept>

namespace orv {

TRapportOldListeOV& TCibleMailImprimanteCoursDeRessource::RapportOldListe() const
{
    // A wrong report type throws rather than giving null, so callers can use the reference
    // untested.
    auto* rapport = dynamic_cast<TRapportOldListeOV*>(&Rapport());
    if (!rapport)
        throw std::logic_error("the courses-of-a-resource mailing runs on an older-style list report");
    return *rapport;
}

TImprimableCoursDeRessource& TCibleMailImprimanteCoursDeRessource::Imprimable() const
{
    auto* imprimable = dynamic_cast<TImprimableCoursDeRessource*>(&RapportOldListe().GetImprimableOldListe());
    if (!imprimable)
        throw std::logic_error("the courses-of-a-resource mailing prints the courses of a resource");
    return *imprimable;
}

bool TCibleMailImprimanteCoursDeRessource::RessourceDePage(int32_t ANumeroPage, uint32_t& ARessource,
                                                          TypeGenreRessourceGrilleImp& AGenre)
{
    TConstructeurImpression* constructeur = Imprimable().Constructeur();
    // The page number is tested before the unsigned conversion, which would turn -1 into
    // 4294967295.
    if (!constructeur || ANumeroPage < 1)
        return false;
    const TypeRessourceImp r = constructeur->RessourcePageNumero(uint32_t(ANumeroPage));
    ARessource = r.Numero;
    AGenre = r.Genre;
    // Number 0 means the page belongs to no resource; the outputs have been written all the same,
    // so callers must go by the result.
    return r.Numero != 0;
}

bool TCibleMailImprimanteCoursDeRessource::Lancer()
{
    // Pages and count of an earlier launch go first, so a run that stops early reports 0 mails.
    Rapport().LibererPages();
    FNombreEnvoyes = 0;
    bool aucuneDonneePapier = false;
    bool aucuneDonneeMail = false;
    bool imprime = false;
    if (OptionsEmailOV().Mode != TypeModeEmail::impMail)
        imprime = ImprimerPartieImprimee(aucuneDonneePapier);
    // The mails are attempted whatever the paper pass returned, since the two cover separate
    // needs.
    const bool envoye = EnvoyerCourriers(aucuneDonneeMail);
    // Nothing printed nor mailed for want of data: said as every print says it, rather than
    // nothing happening at all.
    if (!imprime && !envoye && aucuneDonneeMail &&
        (aucuneDonneePapier || OptionsEmailOV().Mode == TypeModeEmail::impMail))
        (void)TExceptionImpression::Traiter(EExceptionImpressionAucuneDonnee());
    return imprime || envoye;
}

bool TCibleMailImprimanteCoursDeRessource::ImprimerPartieImprimee(bool& AAucuneDonnee)
{
    TRapportOldListeOV& rapport = RapportOldListe();
    TImprimableCoursDeRessource& imprimable = Imprimable();
    TCibleRapport* cible = rapport.CibleRapport();
    const TypeCibleRapport type = rapport.GetTypeCibleRapport();
    // Declared before the target is switched, so a return or an exception alike puts the caller's
    // target back and leaves the mail pass no paper pages. The builder is tested because
    // PrepareImpression may throw before there is one.
    const auto restaurer = qScopeGuard([&] {
        rapport.LibererPages();
        if (imprimable.Constructeur())
            imprimable.Constructeur()->FermerPointeurImpression();
        rapport.SetCibleRapport(cible, type);
    });
    rapport.SetCibleRapport(this, TypeCibleRapport::impCibleMail);
    rapport.TitreInfoProgression(QStringLiteral("Génération en cours..."));
    try {
        imprimable.PrepareImpression();
        // The builder is used untested from here on, so PrepareImpression has to come first.
        imprimable.Constructeur()->OuvrirPointeurImpression();
        imprimable.Configurer(TypeCibleEmail::impCiblePourImpressionMail);
        rapport.RecupereInfosBande();
        imprimable.ConstruireImpression(TypeCibleEmail::impCiblePourImpressionMail);
        rapport.CreerEtat(int32_t(imprimable.Constructeur()->NombreLignesImpression()));
        // The qualified call runs the printer target's own launch; an unqualified one would come
        // back to this class's override and recurse without end.
        return TCibleRapportImprimante::Lancer();
    } catch (const EExceptionImpressionAucuneDonnee&) {
        AAucuneDonnee = true;
        return false;
    }
}

bool TCibleMailImprimanteCoursDeRessource::PreparerDocument()
{
    TRapportOldListeOV& rapport = RapportOldListe();
    TImprimableCoursDeRessource& imprimable = Imprimable();
    rapport.RecupereInfosBande();
    imprimable.PrepareImpression();
    imprimable.Constructeur()->OuvrirPointeurImpression();
    imprimable.Configurer(TypeCibleEmail::impCiblePourEmail);
    rapport.RecupereInfosBande();
    imprimable.ConstruireImpression(TypeCibleEmail::impCiblePourEmail);
    const uint32_t lignes = imprimable.Constructeur()->NombreLignesImpression();
    // Without rows no report state is created, and the caller takes the false as a lack of data.
    if (lignes == 0)
        return false;
    return rapport.CreerEtat(int32_t(lignes));
}

TypeGenreRessourceGrilleImp TCibleMailImprimanteCoursDeRessource::GenreImp() const
{
    return GenreImprimeDeListe(Imprimable().GenreListe());
}

bool TCibleMailImprimanteCoursDeRessource::EnvoyerCourriers(bool& AAucuneDonnee)
{
    TImprimableCoursDeRessource& imprimable = Imprimable();
    const auto fermer = qScopeGuard([&] {
        if (imprimable.Constructeur())
            imprimable.Constructeur()->FermerPointeurImpression();
    });
    // Lack of data can arrive as a false result or as an exception; both end in the same flag.
    try {
        if (!PreparerDocument()) {
            AAucuneDonnee = true;
            return false;
        }
    } catch (const EExceptionImpressionAucuneDonnee&) {
        AAucuneDonnee = true;
        return false;
    }
    // Tested after the rows, so a run without data is reported as such, not as a missing sender.
    // The flag stays down here, which keeps the launch from adding a second message.
    if (!Envoi()) {
        TExceptionImpression::AfficherMessage(MsgEnvoiIndisponible());
        return false;
    }
    TGestionnaireEmailRessource gestionnaire(Base(), OptionsEmailOV(), GenreImprimeDeListe(imprimable.GenreListe()),
                                             CarnetAdresses());
    PreparerDocuments(gestionnaire);
    // Settings cancelled while grouping the mails: nothing is sent.
    if (!gestionnaire.ConstruireCourriers(*Envoi()))
        return false;
    Rapport().TitreInfoProgression(QStringLiteral("Envoi e-mails en cours ..."));
    const std::optional<int32_t> envoyes = gestionnaire.EnvoyerTout(*Envoi());
    // No result from the sending counts as 0 mails, hence as a failed mail pass.
    FNombreEnvoyes = envoyes.value_or(0);
    return FNombreEnvoyes > 0;
}

} // namespace orv
