/*
 * Answers the e-mail window's questions by looking up numbered articles in the open base's tables,
 * and turns a missing article into an empty answer rather than an error. Tag values are built as
 * text from course queries, with one composite tag made by calling the same method again for its
 * parts. Template changes are handed to routines that take the base, while user settings go
 * straight to the parameters object. The e-mail options, the settings dialog and the waiting box
 * are the state held here: the first two are created on first use and then kept, the last lives
 * from its display to its hiding.
 */
#include "app/mondes/messagerie/MondeEmailProgramme.h"

#include "app/mondes/messagerie/ValeursBalisesDemande.h"

#include "controls/socle/MessageOzm.h"
#include "domain/cours/Cours.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/Matiere.h"
#include "domain/messages/MailType.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/referentiel/Civilite.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/ressources/Ressource.h"
#include "mail/modeles/ClientMailsTypes.h"
#include "mail/reglages/MagasinParametresSmtp.h"
#include "mail/reglages/OptionsEmailCommun.h"
#include "presentation/confirmations/EcrConfi.h"
#include "printing/aides/BalisesImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "runtime/application/Dialogues.h"
#include "screens/messagerie/reglages/DemandeParametresInternet.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesElevesCours.h"
#include "timetable/visu/RequetesVisuCours.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/Responsable.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QFileDialog>

namespace orv {

namespace {

// Looks up an article's content, with null for a missing table, for number 0, which stands for no
// article, and for a number the table does not know. The pointer leads inside the article, so use
// it at once and do not store it.
template <class T, class Table>
const T* Article(Table* ATable, uint32_t ANumero)
{
    const auto* a = ATable && ANumero != 0 ? ATable->GetArticle(ANumero) : nullptr;
    return a ? &a->Contenu : nullptr;
}

// Two texts with one blank between them when both are there.
QString Joindre(const QString& A, const QString& B)
{
    if (A.isEmpty())
        return B;
    return B.isEmpty() ? A : A + u' ' + B;
}

} // namespace

TMondeEmailProgramme::TMondeEmailProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                           IPtr<IDefinitionImpressionOV> ACatalogue, std::function<QWidget*()> AFenetre,
                                           TTableUtilisateursEmail AUtilisateurs)
    : FBase(ABase), FParametres(AParametres), FCatalogue(std::move(ACatalogue)), FFenetre(std::move(AFenetre)),
      FUtilisateurs(std::move(AUtilisateurs))
{
}

// Defined here because the header only forward-declares TDemandeParametresInternet, and the
// unique_ptr that owns it needs the complete type to delete it.
TMondeEmailProgramme::~TMondeEmailProgramme() = default;

// A person who is found comes back with true as the first value. An unknown number, or a resource
// of the wrong genre, leaves the switch and gives the empty value at the end.
TPersonneEmail TMondeEmailProgramme::Personne(TGenreDestinataire AGenre, uint32_t ANumero)
{
    using G = TGenreDestinataire;
    switch (AGenre) {
    case G::DestEleve:
        if (const TypeEleve* e = Article<TypeEleve>(FBase.XiEleve(), ANumero))
            return {true, e->Nom, e->Prenom, e->Email};
        break;
    case G::DestParent:
        if (const TypeResponsable* r = Article<TypeResponsable>(FBase.XiResponsable(), ANumero))
            return {true, r->Nom, r->Prenoms, r->EMail};
        break;
    case G::DestResponsableSalle:
        // The room stands for its manager, whose name the base does not keep.
        if (const TypeRessource* r = Article<TypeRessource>(FBase.XiRessource(), ANumero);
            r && r->Genre == TypeGenreRessource::Salle)
            return {true, QString(), QString(), r->EmailResponsable};
        break;
    case G::DestUtilisateur:
        // The copy stands for a user of the users base, whose name and address are there.
        if (const TUtilisateurEmail u = UtilisateurDeCopie(FBase, FUtilisateurs ? FUtilisateurs() : nullptr, ANumero); u.Existe)
            return {true, u.Nom, QString(), u.Email};
        break;
    case G::DestProfesseur:
    case G::DestEquipePedagogique:
        // Teachers and rooms share the resource table, so the number alone proves nothing: without
        // the genre test a room's number would be answered as a teacher.
        if (const TypeRessource* r = Article<TypeRessource>(FBase.XiRessource(), ANumero);
            r && r->Genre == TypeGenreRessource::Professeur)
            return {true, r->Nom, r->Prenom, r->Email};
        break;
    }
    return {};
}

bool TMondeEmailProgramme::ElevesGeres()
{
    // A base without configuration parameters counts as one that does not manage students.
    return FBase.ParametresConfiguration() && FBase.ParametresConfiguration()->FGestionParEleves;
}

std::vector<uint32_t> TMondeEmailProgramme::ElevesDeRessource(uint32_t ARessource)
{
    return FBase.XiRelationRessourceEleve()->NumerosElevesDeRessourceNumero(ARessource);
}

TMembresCoursEmail TMondeEmailProgramme::MembresDuCours(uint32_t ACours)
{
    TMembresCoursEmail m;
    // An unknown course gives three empty lists, before any query is run on it.
    if (!Article<TypeCours>(FBase.XiCours(), ACours))
        return m;
    const TRequetesCours& requetes = *FBase.RequetesCours();
    // The full domain is used so that the recipients do not depend on the weeks the user is
    // displaying, unlike the texts made by RessourcesDuCours.
    m.Professeurs = requetes.ListeRessourcesDeCoursNumero(ACours, DomainePlein, {TypeGenreRessource::Professeur});
    m.Salles = requetes.ListeRessourcesDeCoursNumero(ACours, DomainePlein, {TypeGenreRessource::Salle});
    // Eleves stays empty when the base does not manage students, so an empty list does not prove
    // that the course has none.
    if (ElevesGeres())
        m.Eleves = FBase.RequetesElevesCours()->NumerosElevesDeCoursNumero(ACours, DomainePlein);
    return m;
}

std::optional<TDemandeurEmail> TMondeEmailProgramme::Demandeur(uint32_t ADemande)
{
    const TypeDemandeReservation* d = Article<TypeDemandeReservation>(FBase.XiDemandeReservation(), ADemande);
    if (!d)
        return std::nullopt;
    // The number has a meaning only together with the flag before it, which tells whether the
    // requester is a user.
    return TDemandeurEmail{d->GenreDemandeur == TypeDemandeurDemandeReservation::ddrUtilisateur, d->NumeroDemandeur};
}

QString TMondeEmailProgramme::RessourcesDuCours(uint32_t ACours, TypeGenreRessource AGenre) const
{
    QStringList textes;
    // Restricted to the displayed weeks: a teacher who takes the course only in other weeks is
    // left out of the text, though MembresDuCours still lists that teacher.
    const std::vector<uint32_t> ressources =
        FBase.RequetesCours()->ListeRessourcesDeCoursNumero(ACours, FParametres.DomaineAffichage(), {AGenre});
    for (const uint32_t n : ressources) {
        const TypeRessource* r = Article<TypeRessource>(FBase.XiRessource(), n);
        if (!r)
            continue;
        if (AGenre == TypeGenreRessource::Professeur) {
            const TypeCivilite* c = Article<TypeCivilite>(FBase.XiCivilite(), r->NumeroCivilite);
            // The title is joined to the name first, then the first name is added. With no title,
            // name "A" and first name "B" give "A B"; with title "M." and no first name the result
            // is "M. A", without a stray blank.
            textes << Joindre(Joindre(c ? c->Nom.EnChaine() : QString(), r->Nom), r->Prenom);
        } else {
            textes << r->Nom;
        }
    }
    // No resource gives an empty text, which ValeurBalise relies on to skip a part.
    return textes.join(QStringLiteral("\r\n"));
}

QString TMondeEmailProgramme::ValeurBalise(TypeGenreBalise AGenre, TypeImpBalise AType, uint32_t ANumero)
{
    // The course tags read the course on the user's display weeks, the booking-request tags the
    // request.
    if (AGenre == TypeGenreBalise::GenreDemandeResa || AGenre == TypeGenreBalise::GenreEnsembleResa)
        return ValeurBaliseDemande(FBase, AType, ANumero);
    // Any other genre has no value here. From this point on ANumero is a course number, whereas
    // the branch above reads it as a request's.
    if (AGenre != TypeGenreBalise::GenreCoursImp && AGenre != TypeGenreBalise::GenreEnsemble)
        return {};
    const TypeCours* cours = Article<TypeCours>(FBase.XiCours(), ANumero);
    if (!cours)
        return {};
    const TRequetesVisuCours& visu = *FBase.RequetesVisuCours();
    // A course whose subject is missing gives an empty text, so the composite tag simply drops
    // that line.
    const auto matiere = [&] {
        const TypeMatiere* m = Article<TypeMatiere>(FBase.XiMatiere(), cours->NumeroMatiere);
        return m ? m->Libelle : QString();
    };
    switch (AType) {
    case TypeImpBalise::BaliseImpMatiere: return matiere();
    // The day, start and end tags share one call and differ by its three flags: the first alone
    // for the day, the second for the start, the third for the end. BaliseMelPlace sets all three.
    case TypeImpBalise::BaliseImpJour: return visu.StrPlaceDuCours(ANumero, true, false, false);
    // The first of the course's dates on those weeks: the start of the first of its runs of
    // dates ("14 déc. au 06 févr., …").
    case TypeImpBalise::BaliseImpPeriode:
        // For "14 déc. au 06 févr., 20 févr. au 10 mars", the first cut keeps "14 déc. au 06
        // févr." and the second "14 déc.". A text without a separator passes through whole, so a
        // single date also works. Both cuts depend on the exact separators, blanks included, that
        // StrDebutDateDuCours writes.
        return visu.StrDebutDateDuCours(ANumero, FParametres.DomaineAffichage())
            .section(QStringLiteral(", "), 0, 0)
            .section(QStringLiteral(" au "), 0, 0);
    case TypeImpBalise::BaliseMelDureeCours: return visu.StrDureeDuCours(ANumero);
    case TypeImpBalise::BaliseMelPlace: return visu.StrPlaceDuCours(ANumero, true, true, true);
    case TypeImpBalise::BaliseMelHDebut: return visu.StrPlaceDuCours(ANumero, false, true, false);
    case TypeImpBalise::BaliseMelHFin: return visu.StrPlaceDuCours(ANumero, false, false, true);
    case TypeImpBalise::BaliseMelProfesseursCours: return RessourcesDuCours(ANumero, TypeGenreRessource::Professeur);
    case TypeImpBalise::BaliseMelSallesCours: return RessourcesDuCours(ANumero, TypeGenreRessource::Salle);
    case TypeImpBalise::BaliseMelPromotionsCours: {
        QStringList promotions;
        // The order of this list is the order in the text: classes, then TD, then options. Empty
        // groups are skipped so that they leave no blank line.
        for (const TypeGenreRessource g : {TypeGenreRessource::Classe, TypeGenreRessource::TD, TypeGenreRessource::Option})
            if (const QString t = RessourcesDuCours(ANumero, g); !t.isEmpty())
                promotions << t;
        return promotions.join(QStringLiteral("\r\n"));
    }
    case TypeImpBalise::BaliseMelCours: {
        // Each part that is there, one after the other, separated by a line end.
        QStringList parties;
        // Calls this method again for each part, in the order the lines will have. BaliseMelCours
        // must never be added to this list, or the call would not end; the promotions tag recurses
        // no further.
        for (const TypeImpBalise t : {TypeImpBalise::BaliseImpMatiere, TypeImpBalise::BaliseMelProfesseursCours,
                                      TypeImpBalise::BaliseMelPromotionsCours, TypeImpBalise::BaliseMelSallesCours,
                                      TypeImpBalise::BaliseImpPeriode, TypeImpBalise::BaliseMelPlace})
            if (const QString partie = ValeurBalise(AGenre, t, ANumero); !partie.isEmpty())
                parties << partie;
        return parties.join(QStringLiteral("\r\n"));
    }
    default: return {};
    }
}

std::vector<uint32_t> TMondeEmailProgramme::ModelesEmail(TypeCategorieModeleMail ACategorie)
{
    std::vector<uint32_t> numeros;
    TXiMailTypeOV* table = FBase.XiMailType();
    if (!table)
        return numeros;
    // The category is stored as an integer, hence the cast before comparing. The numbers keep the
    // order in which the table lists them, and no match gives an empty list.
    for (const uint32_t n : table->NumerosArticles())
        if (const TypeMailType* m = Article<TypeMailType>(table, n); m && m->_Categorie == int32_t(ACategorie))
            numeros.push_back(n);
    return numeros;
}

std::optional<TModeleEmail> TMondeEmailProgramme::ModeleEmail(uint32_t ANumero)
{
    const TypeMailType* m = Article<TypeMailType>(FBase.XiMailType(), ANumero);
    if (!m)
        return std::nullopt;
    return TModeleEmail{m->Libelle, m->Objet, m->Texte};
}

TStatutOu<uint32_t> TMondeEmailProgramme::CreerModeleEmail(TypeCategorieModeleMail ACategorie, const QString& ALibelle)
{
    // As with the four changes below, the routine's status goes back unchanged, so the caller has
    // to look at it to learn of a refusal.
    return CreerMailType(FBase, ACategorie, ALibelle);
}

TStatut TMondeEmailProgramme::SupprimerModeleEmail(uint32_t ANumero)
{
    return SupprimerMailType(FBase, ANumero);
}

TStatut TMondeEmailProgramme::ModifierLibelleModeleEmail(uint32_t ANumero, const QString& ALibelle)
{
    return ModifierLibelleMailType(FBase, ANumero, ALibelle);
}

TStatut TMondeEmailProgramme::ModifierObjetModeleEmail(uint32_t ANumero, const QString& AObjet)
{
    return ModifierObjetMailType(FBase, ANumero, AObjet);
}

TStatut TMondeEmailProgramme::ModifierTexteModeleEmail(uint32_t ANumero, const QString& ATexte)
{
    return ModifierTexteMailType(FBase, ANumero, ATexte);
}

bool TMondeEmailProgramme::AfficherTestMailObjetVide()
{
    return FParametres.AfficherTestMailObjetVide();
}

void TMondeEmailProgramme::SetAfficherTestMailObjetVide(bool AValeur)
{
    FParametres.SetAfficherTestMailObjetVide(AValeur);
}

bool TMondeEmailProgramme::FermerFenetreEnvoiAlerteParEMail()
{
    return FParametres.FermerFenetreEnvoiAlerteParEMail();
}

void TMondeEmailProgramme::SetFermerFenetreEnvoiAlerteParEMail(bool AValeur)
{
    FParametres.SetFermerFenetreEnvoiAlerteParEMail(AValeur);
}

TOptionsEmailCommun& TMondeEmailProgramme::OptionsEmail()
{
    // Created once and never replaced, so the returned reference stays good for the life of this
    // object. Changes made through it are what EnregistrerOptionsEmail later writes.
    if (!FOptions) {
        FOptions = std::make_unique<TOptionsEmailCommun>();
        if (FCatalogue)
            FOptions->LireOptions(FCatalogue->OptionsImpressionCommunOV().OptionsEmail());
    }
    return *FOptions;
}

void TMondeEmailProgramme::EnregistrerOptionsEmail()
{
    // Options that were never asked for cannot have been changed through this object, so there is
    // nothing to write.
    if (!FOptions || !FCatalogue)
        return;
    // The options must be put in the catalogue's tree before SauverProprietes runs, since that
    // call is what saves the tree.
    FOptions->EcrireOptions(FCatalogue->OptionsImpressionCommunOV().OptionsEmail());
    // Kept in the user's print settings of the open base; a base without them keeps the options
    // for the session.
    (void)FCatalogue->SauverProprietes();
}

QString TMondeEmailProgramme::RepertoirePDF()
{
    return FCatalogue ? FCatalogue->OptionsImpressionCommunOV().RepertoirePDF : QString();
}

bool TMondeEmailProgramme::TousEnCopieCachee()
{
    // Read again at each call and not kept here, so a change made in the settings dialog meanwhile
    // is taken into account.
    return LireParametresSmtp().TousEnCopieCachee;
}

IDemandeParametresSmtp& TMondeEmailProgramme::DemandeParametresSmtp()
{
    // The window is asked for once, when the dialog object is created; later calls reuse that
    // object even if Fenetre() would by then answer another window.
    if (!FDemandeParametres)
        FDemandeParametres = std::make_unique<TDemandeParametresInternet>(Fenetre());
    return *FDemandeParametres;
}

void TMondeEmailProgramme::Informer(const QString& AMessage)
{
    (void)OzmMessage(true, AMessage, QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
}

void TMondeEmailProgramme::Alerter(const QString& AMessage)
{
    (void)OzmMessage(true, AMessage, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

TypeReponseEmail TMondeEmailProgramme::ConfirmerAvecCase(const QString& ATitre, const QString& AMessage,
                                                         const QString& ALibelleCase, bool& ACoche)
{
    const int32_t reponse =
        AfficherConfirmationAvecCase(&FBase, AMessage, ALibelleCase, true, true, ACoche, ATitre, false);
    if (reponse == mrYes)
        return TypeReponseEmail::Oui;
    // Any code other than mrYes and mrNo becomes Annuler, so an unexpected answer is never taken
    // for consent.
    return reponse == mrNo ? TypeReponseEmail::Non : TypeReponseEmail::Annuler;
}

void TMondeEmailProgramme::AfficherProgression(const QString& ATitre)
{
    // The new box takes the place of the one held before. The result may be null, and the work
    // then goes on without a waiting box.
    FProgression = DonnerDialoguesApplication().CreerFichePatience(ATitre, ATitre, false, false, false);
    if (FProgression)
        FProgression->Afficher();
}

void TMondeEmailProgramme::MasquerProgression()
{
    // Hidden first, then released. Calling this with no box on display does nothing, so it can end
    // a task whether or not a box was shown.
    if (FProgression)
        FProgression->Masquer();
    FProgression.reset();
}

QStringList TMondeEmailProgramme::ChoisirFichiers(const QString& ATitre, const QString& AFiltre, const QString& ABouton,
                                                  const QString& ADossier)
{
    QFileDialog dialogue(Fenetre(), ATitre, ADossier, AFiltre);
    // Lets the user pick several files, which must already exist. exec() blocks until the dialog
    // closes, and a cancelled choice gives an empty list.
    dialogue.setFileMode(QFileDialog::ExistingFiles);
    dialogue.setLabelText(QFileDialog::Accept, ABouton);
    return dialogue.exec() == QDialog::Accepted ? dialogue.selectedFiles() : QStringList();
}

} // namespace orv
