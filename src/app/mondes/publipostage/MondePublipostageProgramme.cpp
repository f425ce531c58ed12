/*
 * Gives the mail merge what it needs from the open base: letter templates, user rights, print and
 * mail options, the contents of the current display, and the recording of sent letters. An output
 * starts with the user's options, runs through a report built for that single output, and comes
 * back as the list of letters that count as sent, which can then be archived and counted on
 * absences. Labels take two routes, printed directly from a list of people or through the
 * catalogue's label dialog. The print catalogue may be absent, and its users here test for that.
 */
#include "app/mondes/publipostage/MondePublipostageProgramme.h"

#include "app/mondes/messagerie/DialogueEmailImpression.h"
#include "app/mondes/messagerie/EmailDeBase.h"
#include "app/mondes/messagerie/SourceDonneesPublipostageProgramme.h"
#include "app/mondes/publipostage/DestinatairesEtiquettesPublipostage.h"
#include "data/basexi/ListeNetBases.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/serialisation/FluxSerialisable.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/composition/CompositionAffichage.h"
#include "domain/cours/RelationCours.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/eleves/Eleve.h"
#include "domain/messages/LettreType.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Ressource.h"
#include "mail/courrier/CourrierOV.h"
#include "mail/donnees/DonneesPublipostage.h"
#include "mail/donnees/SourceDonneesPublipostage.h"
#include "mail/modeles/ClientLettresEnvoyees.h"
#include "mail/publipostage/EtablissementMessage.h"
#include "mail/publipostageimpression/RapportPublipostage.h"
#include "mail/publipostage/absences/ClientAbsences.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Locale.h"
#include "screens/impression/apercu/LancerApercu.h"
#include "printing/cibleemail/DialogueEmailImp.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "printing/cibles/DialoguesCible.h"
#include "printing/communs/TableRessourcesImp.h"
#include "printing/etiquettes/ImpressionEtiquettes.h"
#include "printing/etiquettes/RenduEtiquetteOV.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/plateforme/ImprimanteCourante.h"
#include "printing/plateforme/Imprimantes.h"
#include "printing/rapport/OptionsWrapperImpressionOV.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/messagerie/reglages/DemandeParametresInternet.h"
#include "screens/personnes/fiche/FicheAffichageInfosEleve.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QApplication>
#include <QDateTime>
#include <QWidget>

#include <algorithm>

namespace orv {

namespace {

using G = TypeGenreIndividuMessage;

} // namespace

// The catalogue is moved into FCatalogue, and the data source is then built from that member, not
// from the emptied parameter. FCatalogue must therefore stay declared before FSource, since
// members are initialised in declaration order.
TMondePublipostageProgramme::TMondePublipostageProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                         IPtr<IDefinitionImpressionOV> ACatalogue)
    : THoteEcranProgramme(ABase, AParametres), DialoguesFichiers(&DialoguesCibleSysteme()), DialogueEmail(nullptr),
      FParametres(AParametres), FCatalogue(std::move(ACatalogue)), FDialogueEmail(FairePossede<TDialogueEmailImpression>()),
      FSource(FairePossede<TSourceDonneesPublipostageProgramme>(ABase, AParametres, FCatalogue))
{
    // DialogueEmail is a plain pointer to the dialog that FDialogueEmail owns; it is set in the
    // body, once the owner is sure to exist.
    DialogueEmail = FDialogueEmail.get();
}

TMondePublipostageProgramme::~TMondePublipostageProgramme() = default;

// ---- IMondePublipostage

std::vector<TModeleCourrierPublipostage> TMondePublipostageProgramme::ModelesCourrier()
{
    // Templates come back in the table's order and Rang alone carries the sorted position, so a
    // caller wanting the display order has to sort by it.
    std::vector<TModeleCourrierPublipostage> modeles;
    TXiLettreType* table = Base().XiLettreType();
    if (!table)
        return modeles;
    for (const uint32_t n : table->NumerosArticles()) {
        const auto* a = table->GetArticle(n);
        if (!a)
            continue;
        TModeleCourrierPublipostage m;
        m.Numero = n;
        m.Titre = a->Contenu.Libelle;
        m.Genre = EntierStockeEnEnum<G>(a->Contenu._GenreDestinataire);
        m.Categorie = EntierStockeEnEnum<TypeCategorieMessage>(a->Contenu._Categorie);
        m.ProposeParDefaut = a->Contenu.ProposeeParDefaut;
        modeles.push_back(m);
    }
    // The rank in the templates' display order: by title.
    std::vector<size_t> ordre(modeles.size());
    // Indexes are sorted instead of the templates themselves. Titles B, A, C give ordre 1, 0, 2
    // and hence ranks 2, 1, 3; the stable sort leaves equal titles in table order.
    for (size_t i = 0; i < ordre.size(); ++i)
        ordre[i] = i;
    std::stable_sort(ordre.begin(), ordre.end(), [&modeles](size_t A, size_t B) {
        return AnsiCompareStr(modeles[A].Titre, modeles[B].Titre) < 0;
    });
    for (size_t rang = 0; rang < ordre.size(); ++rang)
        modeles[ordre[rang]].Rang = uint32_t(rang + 1);
    return modeles;
}

bool TMondePublipostageProgramme::ModeleLisible(uint32_t ANumero)
{
    TXiLettreType* table = Base().XiLettreType();
    const auto* a = table ? table->GetArticle(ANumero) : nullptr;
    // A template with no file is refused here, before a letter is built for nothing.
    if (!a || !a->Contenu.FichierPresent)
        return false;
    // The only real test is to load the letter. A library exception during the load means
    // unreadable, so one damaged template does not stop the caller.
    try {
        TCourrierOV lettre(TContexteRubriques{&Base(), {}, {}});
        return lettre.LireCourrierDeLettreTypeNumero(ANumero);
    } catch (const Exception&) {
        return false;
    }
}

bool TMondePublipostageProgramme::DroitImpression()
{
    const TypeDroitsFonctionnels droits = DonnerDroitsFonctionnelsUtilisateurConnecte(Base());
    // Either right is enough, so a user limited to PDF still passes; CiblePdfDisponible then tests
    // the PDF right by itself.
    return droits.ActivationImpressions || droits.ActivationGenerationPDF;
}

bool TMondePublipostageProgramme::AvecEtiquettes()
{
    IDefinitionImpressionOV* catalogue = Catalogue();
    // The setting lives in the catalogue's common print options, not in this world, so it outlasts
    // the world. Without a catalogue it reads as false and a change is dropped.
    return catalogue && catalogue->OptionsImpressionCommunOV().PublipostageAvecEtiquettes;
}

void TMondePublipostageProgramme::DefinirAvecEtiquettes(bool AValeur)
{
    if (IDefinitionImpressionOV* catalogue = Catalogue())
        catalogue->OptionsImpressionCommunOV().PublipostageAvecEtiquettes = AValeur;
}

bool TMondePublipostageProgramme::CibleEmailDisponible()
{
    return DonnerDroitsFonctionnelsUtilisateurConnecte(Base()).ActivationEnvoiMails;
}

bool TMondePublipostageProgramme::CiblePdfDisponible()
{
    return DonnerDroitsFonctionnelsUtilisateurConnecte(Base()).ActivationGenerationPDF;
}

namespace {

// "Imprimer/Mailer" on the mail options: no "A l'attention de", no choice of teachers.
bool ChoisirOptionsMail(const TBaseXiOV& ABase, IDialogueEmailImp* ADialogue, IDefinitionImpressionOV* ACatalogue,
                        TOptionsEmailOV& AOptions)
{
    // No dialog means no question: the options stand as they are and the output goes on.
    if (!ADialogue)
        return true;
    TDemandeEmailImp demande;
    demande.ImpressionPermise = DonnerDroitsFonctionnelsUtilisateurConnecte(ABase).ActivationImpressions;
    demande.AvecOptionTexteImpression = false;
    demande.AvecSelectionProfesseurs = false;
    if (ACatalogue)
        demande.Carnet = &ACatalogue->OptionsImpressionCommunOV().OptionsEmail();
    return ADialogue->Choisir(AOptions, demande, QApplication::activeWindow());
}

} // namespace

bool TMondePublipostageProgramme::ChoisirOptionsEmail(TOptionsEmailPublipostage& AOptions)
{
    // The user works on a local set of options, so a cancel leaves AOptions untouched. Recipients
    // and mode are the two values copied in, and the same two are copied back.
    TOptionsEmailOV options(ImprimantesSysteme());
    options.SetDestinataires(AOptions.Destinataires);
    options.Mode = AOptions.Mode;
    if (!ChoisirOptionsMail(Base(), DialogueEmail, Catalogue(), options))
        return false;
    AOptions.Destinataires = options.Destinataires;
    AOptions.Mode = options.Mode;
    return true;
}

// Builds a report for this one output, picks its target, previews or prints, then collects the
// letters that left. A missing run or a refused target returns the result before any letter is
// collected.
TResultatSortiePublipostage TMondePublipostageProgramme::SortirCourriers(const TSortiePublipostage& ASortie)
{
    TResultatSortiePublipostage resultat;
    if (!ASortie.Publipostage)
        return resultat;
    IDefinitionImpressionOV* catalogue = Catalogue();
    // Created at the first output and kept in a member: the report receives a plain pointer to it,
    // so it has to outlive the report. Later outputs reuse it, with the window that was active the
    // first time.
    if (!FDemandeSmtp)
        FDemandeSmtp = FairePossede<TDemandeParametresInternet>(QApplication::activeWindow());

    TServicesRapportPublipostage services;
    const INetBase* net = NetBaseDeLaBase(Base());
    // The file name is read only from a loaded base; otherwise the report's identity carries an
    // empty name.
    services.Identite = TIdentiteRapportOV{TEtablissement::StrNomEtablissementPrincipal(Base()),
                                           net && net->GetEstChargee() ? net->NomFichier() : QString(),
                                           OptionsImpressionOV().TraceCadre};
    services.Contexte.Base = &Base();
    // The rights are looked up when the report asks, not when the services are filled, and missing
    // rights count as not being an administrator.
    services.Contexte.EstAdministrateurDuProfil = [] {
        const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
        return droits && droits->EstAdministrateurDuProfil(droits->NumeroProfilServeurCourant());
    };
    services.Contexte.Aujourdhui = [] { return QDate::currentDate(); };
    services.Imprimante = &ImprimanteCouranteSysteme();
    services.OptionsCommunes = catalogue ? &catalogue->OptionsImpressionCommunOV() : nullptr;
    services.Imprimantes = &ImprimantesSysteme();
    services.Dialogues = DialoguesFichiers;
    services.DemandeSmtp = FDemandeSmtp.get();
    // The services are moved into the report, so they must be complete by this point and not be
    // read afterwards.
    TRapportPublipostage rapport(std::move(services));
    rapport.SetInfosPublipostageOV(ASortie.Publipostage);

    // Any target that is neither e-mail nor PDF falls through to the printer.
    const TypeCibleRapport cible = ASortie.Cible == TypeCiblePublipostage::Email ? TypeCibleRapport::impCibleMail
                                   : ASortie.Cible == TypeCiblePublipostage::Pdf ? TypeCibleRapport::impCiblePDF
                                                                                 : TypeCibleRapport::impCibleImprimante;
    // The target is settled before the mail options are filled and before any output, so a refusal
    // sends nothing.
    if (!rapport.ChoisirCible(cible)) {
        Message(QStringLiteral("Cette sortie des courriers n'est pas disponible."), QString());
        return resultat;
    }
    if (cible == TypeCibleRapport::impCibleMail) {
        rapport.GetOptionsMail().SetDestinataires(ASortie.OptionsEmail.Destinataires);
        rapport.GetOptionsMail().Mode = ASortie.OptionsEmail.Mode;
    }
    if (ASortie.Apercu) {
        // Printing from the preview by e-mail asks the print-or-mail choice first.
        std::function<bool()> dialogue;
        // The function writes straight into the options of the local report and holds a reference
        // to it, so it must not be kept beyond this call.
        if (cible == TypeCibleRapport::impCibleMail)
            dialogue = [this, &rapport] { return ChoisirOptionsMail(Base(), DialogueEmail, Catalogue(), rapport.GetOptionsMail()); };
        // For print and PDF the function passed is empty, which means there is no question to ask
        // before printing from the preview.
        resultat.Faite = AfficherApercuRapport(rapport, QApplication::activeWindow(), std::move(dialogue));
    } else {
        resultat.Faite = rapport.Imprimer();
    }
    for (const TLettrePublipostage* l : rapport.LettresParties()) {
        // After a failed or cancelled output only the mails the server accepted went out: the
        // pages laid out for a preview or a print that failed never left.
        if (!l->Flux || (!resultat.Faite && l->Envoi != TypeEnvoiLettre::elAcceptee))
            continue;
        // The letters belong to the report, which ends with this method, so what the caller needs
        // is moved to its own record. With three letters that have a stream, one of them accepted,
        // a failed output returns that one and a successful output returns all three.
        TLettreSortie lettre;
        lettre.Destinataire = l->Destinataire;
        lettre.Flux = l->Flux->Donnees();
        lettre.Envoyee = true;
        resultat.Lettres.push_back(std::move(lettre));
    }
    return resultat;
}

QString TMondePublipostageProgramme::NomFichierArchive(G AGenre)
{
    return TCourrierOV::GetNomFichierArchiveDeGenreDestinataire(AGenre);
}

TStatut TMondePublipostageProgramme::EnregistrerLettreEnvoyee(const TLettreEnvoyeePublipostage& ALettre)
{
    // The stream is rewound after the write because writing leaves the position at the end, where
    // a reader would find no bytes.
    TFluxSerialisable flux;
    (void)flux.Write(ALettre.Flux.constData(), ALettre.Flux.size());
    (void)flux.Seek(0, TSeekOrigin::soBeginning);
    // The letter is recorded for the archive; nothing after it needs its number.
    return CreerLettreEnvoyee(Base(), ALettre.NomFichier, &flux, ALettre.Genre, ALettre.NomDestinataire, ALettre.NumeroDestinataire,
                              ALettre.Genre, ALettre.NomDestinataire, QString(), ALettre.NumeroDestinataire,
                              ALettre.Categorie, TDateTime::DepuisQDateTime(QDateTime::currentDateTime()).Valeur(),
                              ALettre.LibelleLettreType, ALettre.NumeroLettreType)
        .Statut();
}

TStatut TMondePublipostageProgramme::IncrementerCompteurLettresAbsence(uint32_t AAbsence)
{
    TXiAbsenceEleve* table = Base().XiAbsenceEleve();
    const auto* a = table ? table->GetArticle(AAbsence) : nullptr;
    // An absence that no longer exists has no counter to update, so this is a success and not an
    // error for the caller.
    if (!a)
        return TStatut::Succes();
    // The new total is written, not an increment: a stored count of 2 is read and 3 is sent.
    if (!ModifierCompteurLettresEnvoyeesAbsence(Base(), AAbsence, a->Contenu.CompteurLettresEnvoyees + 1))
        return TStatut::Echec(QStringLiteral("Le nombre de courriers envoyés pour cette absence n'a pas pu être mis à jour."));
    return TStatut::Succes();
}

void TMondePublipostageProgramme::ImprimerEtiquettes(const std::vector<TPersonneEtiquette>& APersonnes)
{
    // Leaving early keeps an empty list from starting a print.
    if (APersonnes.empty())
        return;
    IDefinitionImpressionOV* catalogue = Catalogue();
    const INetBase* net = NetBaseDeLaBase(Base());
    const TIdentiteRapportOV identite{TEtablissement::StrNomEtablissementPrincipal(Base()),
                                      net && net->GetEstChargee() ? net->NomFichier() : QString(),
                                      OptionsImpressionOV().TraceCadre};
    TImpressionEtiquettes etiquettes(identite, ImprimanteCouranteSysteme(), &Base());
    // Saved settings are applied when the catalogue has some under this name; otherwise the label
    // print keeps its defaults.
    if (catalogue)
        if (const TProprietes* reglages = catalogue->GetProprietes(QStringLiteral("EtiquettesPublipostage")))
            etiquettes.LireOptions(*reglages);
    // This comes after the saved settings are read, so nothing in them can undo it.
    etiquettes.RenduEtiquette().SetNomPaysIgnoreDuPublipostage();
    TTableRessourcesImp table(int32_t(APersonnes.size()));
    // Genres go through the same conversion as the label dialog's recipients, so here too anyone
    // who is neither student nor parent is printed as a teacher.
    for (const TPersonneEtiquette& p : APersonnes)
        table.AjouterElement(p.Numero, GenreImpressionPublipostage(p.Genre));
    (void)etiquettes.LancerImpression(&table, false);
}

void TMondePublipostageProgramme::ConfigurerEtiquettes()
{
    // This is the same catalogue entry as OuvrirImpressionEtiquettes, but with no data, so no
    // recipients are handed to it.
    if (IDefinitionImpressionOV* catalogue = Catalogue())
        (void)catalogue->Imprimer({QStringLiteral("SPECIAL"), QStringLiteral("ETIQUETTE")}, nullptr);
}

QString TMondePublipostageProgramme::IdentifiantAffichage(int32_t ANiveau)
{
    const IPtr<IMoteurAffichage> moteur = DonnerExtension<IMoteurAffichage>();
    // With no display engine registered the identifier is empty, which compares unequal to the
    // names the label frame looks for.
    return moteur ? moteur->DonnerIDAffichageCourant(ANiveau) : QString();
}

// ---- IMondeActionsPublipostage

ISourceDonneesPublipostage& TMondePublipostageProgramme::Source() { return *FSource; }

// The orv:: prefix is essential: without it the name would resolve to this method, which would
// call itself without end.
TypeGenreListe TMondePublipostageProgramme::GenreListeCourante() { return orv::GenreListeCourante(); }

bool TMondePublipostageProgramme::AvecComposantes(TypeGenreListe AGenre)
{
    const std::optional<TypeGenreRessource> genre = GenreRessourceDeListe(AGenre);
    // A list whose genre matches no resource genre has no such setting and answers false.
    return genre && FParametres.GetAvecComposantes(*genre);
}

// Goes from the display engine to its composition, then to the client zone, and searches all the
// widgets nested in it. The first student record found decides the answer; a missing link on the
// way, or no record at all, means false.
bool TMondePublipostageProgramme::ResponsablesAffiches()
{
    const IPtr<IMoteurAffichage> moteur = DonnerExtension<IMoteurAffichage>();
    auto* composition = moteur ? dynamic_cast<TCompositionAffichage*>(moteur->GetCompositionAffichage()) : nullptr;
    QWidget* zone = composition ? composition->PanelZoneClientDyn() : nullptr;
    if (!zone)
        return false;
    // By dynamic_cast: the record screen has no meta-object of its own, so a search of the
    // children by its class would answer the first widget of the zone, whatever it is.
    for (const QWidget* enfant : zone->findChildren<QWidget*>())
        if (const auto* fiche = dynamic_cast<const TFicheAffichageInfosEleve*>(enfant))
            return fiche->EstAffichageResponsableActif();
    return false;
}

TypeDomaine TMondePublipostageProgramme::SemainesTravail() { return FParametres.DomaineAffichage(); }

// Keeps the student's absences that share at least one week with ADomaine. An absence over weeks
// 10 to 12 is kept for a domain of 12 and 13, and left out for 13 and 14.
std::vector<uint32_t> TMondePublipostageProgramme::AbsencesEleve(uint32_t AEleve, const TypeDomaine& ADomaine)
{
    std::vector<uint32_t> absences;
    TXiAbsenceEleve* table = Base().XiAbsenceEleve();
    if (!table)
        return absences;
    for (const uint32_t n : table->NumerosArticlesDEleveNumero(AEleve)) {
        const auto* a = table->GetArticle(n);
        // An absence whose last week precedes its first covers no interval, so it is skipped
        // before the range of weeks is built.
        if (!a || a->Contenu.SemaineFin < a->Contenu.SemaineDebut)
            continue;
        const TypeDomaine semaines(TypeDomaine::BitsIntervalle(a->Contenu.SemaineDebut, a->Contenu.SemaineFin));
        if (!TypeDomaine::Intersection(semaines, ADomaine).EstVide())
            absences.push_back(n);
    }
    return absences;
}

bool TMondePublipostageProgramme::GestionParEleves()
{
    // A base without configuration parameters counts as not managed by students.
    return Base().ParametresConfiguration() && Base().ParametresConfiguration()->FGestionParEleves;
}

uint32_t TMondePublipostageProgramme::NombreEleves()
{
    return Base().XiEleve() ? uint32_t(Base().XiEleve()->NumerosArticles().size()) : 0;
}

std::vector<uint32_t> TMondePublipostageProgramme::RessourcesCours(uint32_t ACours, const TypeDomaine& ADomaine)
{
    std::vector<uint32_t> ressources;
    TXiRelationCours* relations = Base().XiRelationCours();
    if (!relations)
        return ressources;
    // The search for relations is limited to these six genres, so a genre missing from the list is
    // not reported for the course.
    const TypeListeGenreRessource tous{TypeGenreRessource::Professeur, TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
                                       TypeGenreRessource::TD,         TypeGenreRessource::Option, TypeGenreRessource::Salle};
    // Several relations can point to the same resource, and each resource is kept once, in the
    // order first met: relations to 5, 8, 5 give 5, 8.
    for (const uint32_t n : relations->ListeRelationsDuCours(ACours, tous, ADomaine))
        if (const auto* r = relations->GetArticle(n); r && std::find(ressources.begin(), ressources.end(), r->Contenu.NumeroRessource) == ressources.end())
            ressources.push_back(r->Contenu.NumeroRessource);
    return ressources;
}

// Tells whether at least one promotion or room, according to the current list, has staff. Other
// list genres answer false at once, and the search stops at the first resource with someone.
bool TMondePublipostageProgramme::RessourcesAvecIntervenants()
{
    const std::optional<TypeGenreRessource> genre = GenreRessourceDeListe(GenreListeCourante());
    if (!genre || (*genre != TypeGenreRessource::Classe && *genre != TypeGenreRessource::Salle))
        return false;
    const std::optional<TEquipeAffichee> equipe = FSource->EquipeAffichee();
    // With no team displayed the search is not made for the whole year; this value and the
    // components setting are read once and hold for every resource tested.
    const bool pourAnnee = equipe && equipe->PourAnnee;
    const bool composantes = AvecComposantes(GenreListeCourante());
    for (const uint32_t n : Base().XiRessource()->NumerosArticles())
        if (const auto* a = Base().XiRessource()->GetArticle(n); a && a->Contenu.Genre == *genre)
            if (!FSource->Intervenants(n, composantes, pourAnnee).empty())
                return true;
    return false;
}

bool TMondePublipostageProgramme::SalleAvecEmail()
{
    // One room with an address is enough, so the loop stops there; a base with no such room is
    // read to the end.
    for (const uint32_t n : Base().XiRessource()->NumerosArticles())
        if (const auto* a = Base().XiRessource()->GetArticle(n);
            a && a->Contenu.Genre == TypeGenreRessource::Salle && EstAdresseEmailRenseignee(a->Contenu.Email))
            return true;
    return false;
}

bool TMondePublipostageProgramme::OuvrirImpressionEtiquettes(TInfosPublipostage& AInfos)
{
    // The label dialog prints the run's recipients: the run goes in as the dialog's data.
    IDefinitionImpressionOV* catalogue = Catalogue();
    // The adapter lives on the stack and refers to both the run and this world, so the dialog must
    // be done with it when Imprimer returns. The function passed lets it tell the staff displays
    // apart when it builds the recipient frame.
    TDestinatairesEtiquettesPublipostage destinataires(AInfos, [this](int32_t ANiveau) { return IdentifiantAffichage(ANiveau); });
    // Without a catalogue nothing opens and the answer is false, the same as when Imprimer itself
    // answers false.
    return catalogue && catalogue->Imprimer({QStringLiteral("SPECIAL"), QStringLiteral("ETIQUETTE")}, &destinataires);
}

} // namespace orv
