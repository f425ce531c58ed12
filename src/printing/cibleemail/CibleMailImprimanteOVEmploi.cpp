/*
 * Runs a timetable mailing from the choice of entries to the paper copies. Lancer fixes the list
 * of printed entries, has EnvoyerCourriers mail them and, when the mode asks for paper,
 * ImprimerCopies print them; both narrow the report's sources through RestreindreSources, and
 * Lancer puts the original sources back. While pages are laid out for the mails, the
 * page-to-resource table and the captions tell whose pages they are and which footnotes go with
 * them. The report's options, its sources and FGroupes are shared state changed for the length of
 * a step, so each change is paired with a scope guard that also runs on an exception.
 */
#include "printing/cibleemail/CibleMailImprimanteOVEmploi.h"

#include "business/parcours/GardeCurseur.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "printing/communs/MembresRessources.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/communs/RangsRelationsImp.h"
#include "printing/communs/TableCardinalObjet.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/grillesimprimees/ImprimableEmploi.h"
#include "printing/grillesimprimees/RessourcesGrilles.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsRapport.h"
#include "printing/rapport/AccesRapport.h"
#include "printing/cibleemail/FileCourrielsPrets.h"
#include "printing/cibleemail/GestionnaireEmailRessource.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/TableauIndices.h"

#include <QScopeGuard>
#include <QTextDocumentFragment>

#include <algorithm>

namespace orv {

namespace {

using G = TypeGenreRessourceGrilleImp;

// For these genres an entry stands for a group with several recipients: Lancer then prepares the
// list of students of each resource, and ImprimerCopies prints one copy per recipient instead of
// one job for the whole list.
bool EstPromotion(G AGenre)
{
    return AGenre == G::ClasseImp || AGenre == G::TDImp || AGenre == G::OptionImp;
}

QString NomDuDestinataire(const QString& ANom, const QString& APrenom)
{
    return APrenom.isEmpty() ? ANom : ANom + u' ' + APrenom;
}

} // namespace

// Fills the table RessourceDePage reads, in one walk of the grids and one pass over the pages. The
// report must be laid out already, since the grids' printed page numbers are read here.
void TCibleMailImprimanteOVEmploi::ConstruirePagesRessources()
{
    // A page's resource is that of the first grid in walk order that ended on it, else that of
    // the closest earlier page where one ended: one entry a page, filled forward, so a page is
    // found without a search (a tree of the pages cost a node each, scattered in memory).
    const TRessourcesGrilles& grilles = DonnerRessourcesGrilles(Rapport());
    const int32_t dernierePage = Rapport().NumeroDernierePage();
    // The page number is the index, so entry 0 belongs to no page and the table holds one entry
    // more than there are pages. A resource of 0 means none.
    FPagesRessources.assign(size_t(std::max(dernierePage, 0)) + 1, 0);
    std::vector<bool> finDeGrille(FPagesRessources.size(), false);
    // The walk order holds numbers counted from 1, the grids are stored from 0.
    for (const int32_t n : grilles.OrdreParcours()) {
        const TypeRessourceGrilleImp& grille = grilles.Grilles()[size_t(n - 1)];
        const int32_t page = grille.NumeroPageImprimee;
        if (page < 1)
            continue;
        // A grid may carry a page number past the last page known to the report; both tables grow
        // together so that they keep the same size.
        if (size_t(page) >= FPagesRessources.size()) {
            FPagesRessources.resize(size_t(page) + 1, 0);
            finDeGrille.resize(size_t(page) + 1, false);
        }
        if (!finDeGrille[size_t(page)]) {
            finDeGrille[size_t(page)] = true;
            FPagesRessources[size_t(page)] = grille.NumeroRessourceGrille;
        }
    }
    // Example: four pages, with grids ending on page 2 (resource 7, then resource 9) and on page 4
    // (resource 9). The walk leaves 0,0,7,0,9 and this pass gives 0,0,7,7,9: page 3 takes page 2's
    // resource, and page 1 keeps 0 because no grid ended on it or before it.
    for (size_t p = 1; p < FPagesRessources.size(); ++p)
        if (!finDeGrille[p])
            FPagesRessources[p] = FPagesRessources[p - 1];
    // The address of page 1 and the page count identify the generation the table was built from.
    // The address is compared, not followed, so it may outlive the page.
    FPremierePageIndexee = Rapport().GetPage(1);
    FNombrePagesIndexees = dernierePage;
}

// Asking for page 1 rebuilds the table even when the address and the count match: a page freed and
// laid out again can get the same address, which would leave an old table in use. Pages are
// therefore to be asked for starting with page 1 after each generation.
bool TCibleMailImprimanteOVEmploi::RessourceDePage(int32_t ANumeroPage, uint32_t& ARessource, TypeGenreRessourceGrilleImp& AGenre)
{
    // The same as the grid sources' GetRessourcesPrincipalPageNumero (the first grid in walk
    // order that ended on the page, else on the closest earlier page), without walking every
    // grid for every page.
    if (ANumeroPage == 1 || FPremierePageIndexee != Rapport().GetPage(1) ||
        FNombrePagesIndexees != Rapport().NumeroDernierePage())
        ConstruirePagesRessources();
    // The genre is set even when the result is false.
    AGenre = DonnerRessourcesGrilles(Rapport()).GenreImp();
    ARessource = 0;
    // A page past the end takes the last entry: with five entries, page 6 reads index 4.
    if (ANumeroPage >= 1 && !FPagesRessources.empty())
        ARessource = FPagesRessources[std::min(size_t(ANumeroPage), FPagesRessources.size() - 1)];
    return ARessource != 0;
}

// The footnotes are chosen by resource when they are cumulated at the end, and by page in the two
// other modes that show them. They come as HTML and leave as trimmed plain text.
QString TCibleMailImprimanteOVEmploi::LegendePage(int32_t ANumeroPage, uint32_t ARessource, bool APremierePageRessource)
{
    TRapport& rapport = Rapport();
    const TRessourcesGrilles& grilles = DonnerRessourcesGrilles(rapport);
    TImprimableEmploi& emploi = DonnerImprimableEmploi(rapport);
    QString html;
    switch (DonnerOptionsEmploi(rapport).GestionRenvois) {
    case TypeGestionRenvoisImp::impRenvoisCumulesALaFin: {
        // The footnotes of a resource's grids are taken once and kept: they show beside its
        // first page and again on the last page of the print.
        if (!FRenvoisParRessource.count(ARessource)) {
            std::vector<uint32_t> numeros;
            for (const int32_t g : grilles.GetSourceGrillesDeRessourceNumero(ARessource))
                numeros.push_back(uint32_t(g));
            // The index operator creates the entry before the call fills it, so a resource without
            // footnotes is remembered as well and not asked for again.
            emploi.GetRenvoisHTML(numeros, true, FRenvoisParRessource[ARessource]);
        }
        // The last page is that of the whole printout, not of the group being laid out: when
        // resources are laid out one at a time, the last page of each group must not count as the
        // end.
        if (APremierePageRessource || EstDernierePageDuTout(ANumeroPage))
            html = FRenvoisParRessource[ARessource];
        break;
    }
    case TypeGestionRenvoisImp::impRenvoisSousBloc:
    case TypeGestionRenvoisImp::impRenvoisApresPage: {
        std::vector<uint32_t> numeros;
        for (const int32_t g : grilles.GetNumerosSourceGrillesSurPageImprimeeNumero(ANumeroPage))
            numeros.push_back(uint32_t(g));
        emploi.GetRenvoisHTML(numeros, true, html);
        break;
    }
    case TypeGestionRenvoisImp::impRenvoisAucun:
        break;
    }
    return html.isEmpty() ? QString() : QTextDocumentFragment::fromHtml(html).toPlainText().trimmed();
}

TypeGenreRessourceGrilleImp TCibleMailImprimanteOVEmploi::GenreImp() const
{
    return DonnerGenreImp(Rapport());
}

// The printable version keeps the report's own layout. The body changes five options for the
// duration of the inherited call; they can be put back on return although pictures may still be
// encoding, because the drawing threads work from copies of the pages.
void TCibleMailImprimanteOVEmploi::AjouterImagesPages(TGestionnaireEmailRessource& AGestionnaire, bool AVersionImprimable,
                                                      TFabriqueImagesPages& AFabrique)
{
    if (AVersionImprimable) {
        TCibleMailImprimanteOV::AjouterImagesPages(AGestionnaire, AVersionImprimable, AFabrique);
        return;
    }
    // The body shows one grid a page, its footnotes in the mail's HTML.
    TRapport& rapport = Rapport();
    TOptionsImprimableEmploi& emploi = DonnerOptionsEmploi(rapport);
    TOptionsRapport& options = rapport.Options();
    const bool delegues = emploi.RenvoisSontDelegues;
    const bool repetition = emploi.AutoriserRepetitionGrilles;
    const bool optimiser = emploi.OptimiserNbGrillesParPage;
    const int32_t grilles = emploi.NbGrillesMaxParPage;
    const int32_t massicotage = options.NbRepetitionsPourMassicotage;
    // Set up before the first change, so a layout that throws leaves the options as found. The
    // kept footnotes are dropped both here and before the call, so they serve one step and no
    // later layout.
    const auto restaurer = qScopeGuard([&] {
        emploi.RenvoisSontDelegues = delegues;
        emploi.AutoriserRepetitionGrilles = repetition;
        emploi.OptimiserNbGrillesParPage = optimiser;
        emploi.NbGrillesMaxParPage = grilles;
        options.NbRepetitionsPourMassicotage = massicotage;
        FRenvoisParRessource.clear();
    });
    emploi.RenvoisSontDelegues = true;
    emploi.AutoriserRepetitionGrilles = false;
    emploi.OptimiserNbGrillesParPage = true;
    emploi.NbGrillesMaxParPage = 1;
    options.NbRepetitionsPourMassicotage = 1;
    FRenvoisParRessource.clear();
    TCibleMailImprimanteOV::AjouterImagesPages(AGestionnaire, AVersionImprimable, AFabrique);
}

// The preview allows the same early page breaks as Lancer, and the option returns to its former
// value once the inherited preview returns.
void TCibleMailImprimanteOVEmploi::LancerApercu()
{
    TOptionsImprimableEmploi& emploi = DonnerOptionsEmploi(Rapport());
    const bool saut = emploi.AutoriserSautPageAnticipe;
    const auto restaurer = qScopeGuard([&] { emploi.AutoriserSautPageAnticipe = saut; });
    emploi.AutoriserSautPageAnticipe = true;
    TCibleMailImprimanteOV::LancerApercu();
}

std::vector<std::pair<uint32_t, uint32_t>> TCibleMailImprimanteOVEmploi::EntreesEtRessources() const
{
    std::vector<std::pair<uint32_t, uint32_t>> r;
    // An entry whose number is 0 has no resource and is left out, so the result may be shorter
    // than the sources.
    for (const uint32_t entree : DonnerRessourcesGrilles(Rapport()).GetInfosSources()->Items())
        if (const uint32_t numero = NumeroDeLEntree(entree))
            r.emplace_back(entree, numero);
    return r;
}

// For students the entry already is the student number; for the other genres it is a rank, turned
// into a resource number through the base. Callers must not mix the two: sources take entries,
// while the mail manager and the options' tables take numbers.
uint32_t TCibleMailImprimanteOVEmploi::NumeroDeLEntree(uint32_t AEntree) const
{
    return DonnerGenreImp(Rapport()) == G::EleveImp ? AEntree : RessourceDuRang(Base(), AEntree);
}

// Returns entries, not resource numbers, in the order of the list, so that the result can go
// straight to RestreindreSources.
std::vector<uint32_t> TCibleMailImprimanteOVEmploi::RessourcesATraiter(const std::vector<uint32_t>& AListe,
                                                                       TypeCibleEmail ACible) const
{
    const G genre = DonnerGenreImp(Rapport());
    // Held over the whole loop, so that the current records of the resource and student tables are
    // put back after the lookups.
    const TGardeCurseur garde{Base().XiRessource()->_Courant(), Base().XiEleve()->_Courant()};
    std::vector<uint32_t> gardees;
    for (const uint32_t entree : AListe) {
        const uint32_t numero = NumeroDeLEntree(entree);
        if (numero != 0 && OptionsEmailOV().RessourceATraiter(Base(), numero, genre, ACible))
            gardees.push_back(entree);
    }
    return gardees;
}

// Replaces the report's sources and does not put them back: that is left to Lancer's guard, so the
// method must run beneath it. The pages already laid out are not touched either.
void TCibleMailImprimanteOVEmploi::RestreindreSources(const std::vector<uint32_t>& AEntrees)
{
    TTableauIndices table(TTableauIndices::TaillePageDefaut);
    for (const uint32_t e : AEntrees)
        table.AjouterUnIndiceNonTrie(e);
    DonnerRessourcesGrilles(Rapport()).SetInfosSources(table);
}

// The order matters: the students of each resource are gathered first, then the mails go out, then
// the paper copies. The result is true when either of the last two did something.
bool TCibleMailImprimanteOVEmploi::Lancer()
{
    TRapport& rapport = Rapport();
    rapport.LibererPages();
    TOptionsImprimableEmploi& emploi = DonnerOptionsEmploi(rapport);
    TRessourcesGrilles& grilles = DonnerRessourcesGrilles(rapport);
    const bool saut = emploi.AutoriserSautPageAnticipe;
    const Possede<TTableauIndices> origine = grilles.GetInfosSources();
    const auto restaurer = qScopeGuard([&] {
        emploi.AutoriserSautPageAnticipe = saut;
        grilles.SetInfosSources(*origine);
    });
    emploi.AutoriserSautPageAnticipe = true;
    FNombreEnvoyes = 0;
    // Taken before anything narrows the sources. After the mailing the report holds just the last
    // resource laid out, and the paper copies would otherwise be chosen from that one alone.
    const std::vector<uint32_t> liste = origine->Items();
    TOptionsEmailOV& options = OptionsEmailOV();
    // ImprimerCopies reads this table to print one copy per student. It is cleared first so that
    // resources of an earlier launch do not linger.
    if (EstPromotion(grilles.GenreImp()) && options.AvecDestinataire(impDestEleve)) {
        TTableCardinalObjet table;
        TMembresRessources::ConstruireElevesParRessource(Base(), *origine, table, emploi.GetDomaineActif());
        options.TableRessourceEleves.clear();
        uint32_t cle = 0;
        TObject* valeur = nullptr;
        for (bool b = table.PremierCouple(cle, valeur); b; b = table.CoupleSuivant(cle, valeur))
            options.TableRessourceEleves[cle] = static_cast<TTableauIndices*>(valeur)->Items();
    }
    if (liste.empty())
        return false;
    // No value means the run was given up: no paper is printed and no message shown. A value of
    // false lets the paper copies go on.
    const std::optional<bool> envoye = EnvoyerCourriers(liste);
    if (!envoye)
        return false;
    bool imprime = false;
    if (options.Mode != TypeModeEmail::impMail)
        imprime = ImprimerCopies(liste);
    // Shown even when paper copies were printed, since it speaks of the mails alone.
    if (!*envoye)
        TExceptionImpression::AfficherMessage(Envoi() ? MsgAucunCourrier() : MsgEnvoiIndisponible());
    return *envoye || imprime;
}

// Gives true when at least one mail went out, false when there was nobody to mail, no sender or no
// mail sent, and no value when a question was cancelled or the session could not be opened or gave
// no result.
std::optional<bool> TCibleMailImprimanteOVEmploi::EnvoyerCourriers(const std::vector<uint32_t>& AListe)
{
    TRapport& rapport = Rapport();
    TOptionsRapport& options = rapport.Options();
    const bool date = options.AvecDate;
    const bool page = options.AvecPage;
    // Runs before the paper copies start, so they get the date and page number back, and with
    // FGroupes unset they are laid out as a whole printout again.
    const auto restaurer = qScopeGuard([&] {
        options.AvecDate = date;
        options.AvecPage = page;
        FGroupes.reset();
    });
    const std::vector<uint32_t> gardees = RessourcesATraiter(AListe, TypeCibleEmail::impCiblePourEmail);
    if (gardees.empty() || !Envoi())
        return false;
    options.AvecDate = false;
    options.AvecPage = false;
    const TOptionsEmailOV& email = OptionsEmailOV();
    TGestionnaireEmailRessource gestionnaire(Base(), email, DonnerGenreImp(rapport), CarnetAdresses());
    // Every recipient is known first: the hidden-copy question is asked before anything is sent.
    std::vector<TypeEmailDestinataireImp> genres;
    for (int32_t d = 0; d < NombreTypesDestinataire; ++d)
        if (email.AvecDestinataire(TypeEmailDestinataireImp(d)))
            genres.push_back(TypeEmailDestinataireImp(d));
    // A trial pass: the mails made here are dropped and made again in the sending loop. A refusal
    // at this point stops the run before a session exists.
    for (const TypeEmailDestinataireImp dest : genres)
        for (const uint32_t entree : gardees) {
            std::optional<TCourrielImp> c;
            if (!gestionnaire.CourrielSansDocuments(dest, NumeroDeLEntree(entree), *Envoi(), c))
                return std::nullopt;
        }
    Possede<ISessionCourrielsImp> session =
        Envoi()->OuvrirSession(email.ApercuDansEditeur && (email.Documents & impTypeMHTML) && EtapeAutorisee(1));
    if (!session)
        return std::nullopt;
    // Each resource's pages are laid out, drawn and encoded as one group, its mail sent as soon
    // as they are made while the next groups are made: the mails go in the order of the kinds of
    // recipient, then of the printout (the groups are made again for each kind: no kind's mails
    // wait for another's), their pages numbered as over the whole printout.
    TFabriqueImagesPages fabrique(LimitesImagesPages());
    TFileCourrielsPrets file(*session, LimitesImagesPages().AvanceCourriels());
    try {
        // A connection never made: nothing is laid out, the session's result tells why.
        const bool ouverte = bool(session->Statut());
        // Once this tests false it is not assigned again, so a failure holds for the remaining
        // resources and for the remaining kinds of recipient.
        TStatut envoi;
        // Once the session can send no more, the mails being made and those waiting are handed
        // in all the same, and every later one without its pages: each is counted among the
        // failures with its recipients instead of vanishing from the result.
        const auto remettreApresEchec = [&] {
            // The fabric is finished first because that is what drops the last mails into the
            // queue; emptying the queue before would leave them there.
            fabrique.Terminer();
            (void)file.EnvoyerPrets();
        };
        for (size_t g = 0; g < genres.size() && ouverte; ++g) {
            // The page count starts again for each kind of recipient. Example: after groups of 2
            // and 3 body pages, the third resource's first page is numbered 6; in the next kind's
            // pass the first resource starts at 1 again.
            FGroupes = TNumerotationGroupes{};
            for (size_t i = 0; i < gardees.size(); ++i) {
                const uint32_t ressource = NumeroDeLEntree(gardees[i]);
                std::optional<TCourrielImp> courriel;
                (void)gestionnaire.CourrielSansDocuments(genres[g], ressource, *Envoi(), courriel);
                if (!envoi) {
                    if (courriel)
                        (void)session->Envoyer(*courriel);
                    continue;
                }
                FGroupes->DernierGroupe = i + 1 == gardees.size();
                // A resource without a mail of this kind still takes its place in the numbering,
                // so its pages are laid out and counted. It takes no place in the queue.
                FGroupes->PagesSeulementComptees = !courriel;
                RestreindreSources({gardees[i]});
                if (!courriel) {
                    PreparerDocumentsGroupe(gestionnaire, fabrique);
                    continue;
                }
                // Waits for room before laying out another group, which is what bounds the memory.
                // A mail that is ready is sent; otherwise the fabric hands back one piece of work,
                // which may be the one that completes a mail.
                while (file.Pleine() && envoi)
                    if (file.AUnPret())
                        envoi = file.EnvoyerPrets();
                    else if (!fabrique.RendreUn())
                        break; // nothing out: no group can be waiting (never met)
                // The session failed during the wait, so this resource's mail is handed in without
                // its documents, like the later ones.
                if (!envoi) {
                    remettreApresEchec();
                    (void)session->Envoyer(*courriel);
                    continue;
                }
                // Takes a place in the queue before the work starts. The function given to the
                // fabric below must release it exactly once, with a mail or without.
                file.GroupeDonne();
                PreparerDocumentsGroupe(gestionnaire, fabrique);
                // Behind the group's documents: its mail is made once they all are.
                fabrique.AjouterFait({}, [&gestionnaire, &file, ressource, c = std::move(*courriel)](QByteArray) mutable {
                    // Both branches settle the place taken above; leaving it taken for a mail that
                    // could not be completed would keep the queue full. The function refers to the
                    // manager and the queue, so the fabric has to be finished while both still
                    // exist.
                    if (gestionnaire.CompleterCourriel(c))
                        file.Deposer(std::move(c));
                    else
                        file.DeposerSansCourrier();
                    // The next kind's pass makes this resource's documents again, so keeping them
                    // would only add to the memory held.
                    gestionnaire.OublierDocuments(ressource);
                });
                envoi = file.EnvoyerPrets();
                if (!envoi)
                    remettreApresEchec();
            }
        }
        // Despite its name this is also the normal end: the last groups are still in the fabric or
        // in the queue when the loops finish, and their mails leave here.
        if (ouverte)
            remettreApresEchec();
    } catch (...) {
        // Clean-up only (the same exception goes on): the mails already sent are told.
        FNombreEnvoyes = session->Terminer().value_or(0);
        throw;
    }
    FPlusGrandeAttenteCourriels = file.PlusGrandeAttente();
    const std::optional<int32_t> envoyes = session->Terminer();
    if (!envoyes)
        return std::nullopt;
    FNombreEnvoyes = *envoyes;
    return FNombreEnvoyes > 0;
}

// Prints the entries as a job of their own, under a temporary heading. The heading is put back and
// the pages freed on return, but the sources stay narrowed to these entries.
bool TCibleMailImprimanteOVEmploi::ImprimerEntrees(const std::vector<uint32_t>& AEntrees, const QString& AAttention)
{
    if (AEntrees.empty())
        return false;
    TRapport& rapport = Rapport();
    TImprimableEmploi& imprimable = DonnerImprimableEmploi(rapport);
    const QString entete = imprimable.Entete();
    const auto restaurer = qScopeGuard([&] {
        imprimable.SetEntete(entete);
        rapport.LibererPages();
    });
    if (!AAttention.isEmpty())
        imprimable.SetEntete(QStringLiteral("A l'attention de ") + AAttention);
    RestreindreSources(AEntrees);
    // Frees the pages of the previous sources, so that the job holds the pages of these entries
    // alone.
    rapport.LibererPages();
    rapport.GenererPages();
    if (rapport.NumeroDernierePage() == 0)
        return false;
    rapport.ValiderGenerationPage();
    // The qualified call matters: a plain Lancer() would reach this class's own override and start
    // the whole mailing again from within the printing.
    return TCibleRapportImprimante::Lancer();
}

// Promotions, TD parts and options get one job per recipient, each able to carry an attention
// line; the other genres get a single job for the whole list.
bool TCibleMailImprimanteOVEmploi::ImprimerCopies(const std::vector<uint32_t>& AListe)
{
    TRapport& rapport = Rapport();
    TCibleRapport* cible = rapport.CibleRapport();
    const TypeCibleRapport type = rapport.GetTypeCibleRapport();
    const auto restaurer = qScopeGuard([&] { rapport.SetCibleRapport(cible, type); });
    rapport.SetCibleRapport(this, TypeCibleRapport::impCibleMail);
    rapport.TitreInfoProgression(QStringLiteral("Génération en cours ..."));
    const TOptionsEmailOV& options = OptionsEmailOV();
    const std::vector<uint32_t> liste = RessourcesATraiter(AListe, TypeCibleEmail::impCiblePourImpressionMail);
    const G genre = DonnerGenreImp(rapport);
    // In this mode paper goes to everybody. Example: of three students, one has an address; three
    // copies are printed in this mode, two in the other printing mode.
    const bool double_ = options.Mode == TypeModeEmail::impImprimerDoubleMail;
    const TGardeCurseur garde{Base().XiRessource()->_Courant(), Base().XiEleve()->_Courant()};
    bool resultat = false;
    if (EstPromotion(genre)) {
        for (const uint32_t entree : liste) {
            const uint32_t ressource = NumeroDeLEntree(entree);
            if (options.AvecDestinataire(impDestEleve))
                if (const auto it = options.TableRessourceEleves.find(ressource); it != options.TableRessourceEleves.end())
                    for (const uint32_t e : it->second) {
                        if (!Base().XiEleve()->Existe(e) || (!double_ && !AdresseEmailEleve(Base(), e).isEmpty()))
                            continue;
                        const TypeEleve eleve = Base().XiEleve()->Get(e);
                        // The print call is evaluated whatever the result so far, so each
                        // remaining recipient gets a copy; a short-circuit "or" would stop after
                        // the first success.
                        resultat |= ImprimerEntrees({entree}, options.TexteImpression ? NomDuDestinataire(eleve.Nom, eleve.Prenom) : QString());
                    }
            if (options.AvecDestinataire(impDestProfesseur))
                if (const auto it = options.TableRessourceProfsSelectionnes.find(ressource);
                    it != options.TableRessourceProfsSelectionnes.end())
                    for (const uint32_t p : it->second) {
                        // The number is checked to exist and to be a teacher before the record is
                        // read, and a teacher with an address is skipped unless paper goes to
                        // everybody.
                        if (!Base().XiRessource()->Existe(p) ||
                            Base().XiRessource()->GenreRessourceNumero(p) != TypeGenreRessource::Professeur ||
                            (!double_ && !AdresseEmailProfesseur(Base(), p).isEmpty()))
                            continue;
                        const TypeRessource prof = Base().XiRessource()->Get(p);
                        resultat |= ImprimerEntrees({entree}, options.TexteImpression ? NomDuDestinataire(prof.Nom, prof.Prenom) : QString());
                    }
        }
    } else if ((genre == G::EleveImp &&
                (options.AvecDestinataire(impDestEleve) || options.AvecDestinataire(impDestResponsableEtudiant))) ||
               (genre == G::ProfesseurImp && options.AvecDestinataire(impDestProfesseur)) ||
               (genre == G::SalleImp && options.AvecDestinataire(impDestResponsableSalle))) {
        // No address is tested here: the choice was already made by RessourcesATraiter for the
        // paper target.
        resultat = ImprimerEntrees(liste, QString());
    }
    return resultat;
}

} // namespace orv
